// The drop-down box, the recipe selection box and the recipe display
// table: their place in the
// object-type registry and their address roles, project records (round
// trip, the drop-down box's form before text libraries, damaged records
// refused), the drop-down box's option lists as the count choice grows and
// shrinks them, and panel records against golden bytes built from the
// record tables (kept as fixtures for the panel's reader tests), with the
// build's warnings for an option value the panel would get as 0 and for a
// selection box the oldest panels cannot take, and the build refusing a
// selection box whose recipe is gone.
#include "EditorGlobals.h"
#include "MultiLang.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StcTextLib.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "AddressCheck.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "recipes/DropDownBox.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeShowTable.h"

#include <QPainter>
#include <QtTest>

namespace {

const VersionOrdinals RecipedisplaysOrdinals = {{"V103T01", 40}, {"V103T03", 60}, {"V105", 100}, {"V110", 250}};

// A drop-down box record: 40, 50, 120 x 30, number 12; three options and
// the error row, a library named "Lib" where the version stores one.
QByteArray DropDownRecord(bool library, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 40.0 << 50.0 << 120.0 << 30.0 << qint16(12);
        s << QBrush(QColor(1, 1, 1)) << QBrush(QColor(2, 2, 2)) << QColor(3, 3, 3) << qint8(0);
        s << QString("first") << qint8(2) << qint8(1);
        LocalAddr(s, true, "HW", "100");
        s << qint8(9) << qint8(1) << true;   // rows shown, display language (dropped), same texts
        if (library)
            s << true << qint32(2) << QString("Lib");
        for (int lang = 0; lang < 6; ++lang)
            Style(s, lang == 1 ? "Times New Roman" : "Arial", qint8(20 + lang), false, QColor(4, 5, 6), 1, 4);
        s << QStringList{"10", "70000", "30", " "};
        for (int lang = 0; lang < 6; ++lang)
            s << QStringList{QString("a%1").arg(lang), "b", "c", "err"};
        s << true << false;
        LocalAddr(s, false, "HW_Bit", "9.1");
        // touch bit 2.1 (active 0), no ban sign, no levels, re-login
        s << true;
        LocalAddr(s, false, "HW_Bit", "2.1");
        s << false << false << false << qint8(0) << true;
        // notification bit 4.0, no register
        s << true;
        LocalAddr(s, false, "HW_Bit", "4.0");
        s << true << false;
        LocalAddr(s, true, "", "");
        s << qint8(0) << QString();
        // display: bit 1.0
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        s << end;
    });
}

// ---- Panel record fields, written from the panel record table ----

// The drop-down boxes of the panel records.
struct DropDownCase
{
    QString name;
    quint8 dataType = 0;
    bool sameText = false;
    QStringList values;
    bool touchLevel = false;
};

QList<DropDownCase> DropDownCases()
{
    DropDownCase u16;
    u16.name = "dropdown_u16";
    u16.values = QStringList{"0", "1", "65535", " "};
    DropDownCase u32;
    u32.name = "dropdown_u32";
    u32.dataType = 1;
    u32.sameText = true;
    u32.values = QStringList{"70000", "4294967295", " "};
    u32.touchLevel = true;
    return {u16, u32};
}

// Styles of the two languages in use: Arial 20 px and Times New Roman 18
// px with 2 px spacing (TwoFonts), the second language's colour the text
// colour the panel starts with.
DropDownBox* PanelDropDown(QGraphicsScene* scene, const DropDownCase& c)
{
    auto* box = new DropDownBox(QRectF(-60, -15, 120, 30));
    scene->addItem(box);
    box->setPos(300, 200.5);
    box->SetBrushColor(QColor(10, 20, 30));
    box->dataType = c.dataType;
    box->SetOptionIndex(c.values.size() - 2, nullptr);
    box->values = c.values;
    box->texts[1][0] = "Eins";
    box->marking.sameText = c.sameText;
    box->rowsShown = 7;
    box->writeAddr.addrText = "100";
    box->face.styles[0].font = PanelFont("Arial", 20, 0);
    box->face.styles[1].font = PanelFont("Times New Roman", 18, 0);
    box->face.styles[1].letterSpacing = 2;
    box->face.styles[0].color = QColor(1, 2, 3);
    box->face.styles[1].color = QColor(200, 100, 50);
    if (c.touchLevel) {
        box->conditions.touchGradeCtrl = {true, 0x81};
        box->conditions.reloginOnLowLevel = true;
    }
    return box;
}

QByteArray DropDownGolden(const DropDownCase& c)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(2) << QRect(240, 186, 120, 30);
        const int valueClass = c.dataType == 1 ? 2 : 0;
        WordTriple(s, valueClass, 100);
        const int rows = c.values.size();
        QStringList first, second;
        for (int row = 0; row < rows; ++row) {
            first << QString::number(row);
            second << (row == 0 ? "Eins" : "Lang2");
        }
        if (c.sameText)
            s << QList<QStringList>{first} << QList<QFont>{PanelFont("Arial", 20, 0)};
        else
            s << QList<QStringList>{first, second} << TwoFonts();
        QList<QVariant> values;
        for (const QString& v : c.values) {
            if (c.dataType == 1)
                values << QVariant(v.trimmed().isEmpty() ? 0u : v.toUInt());
            else
                values << QVariant(v.trimmed().isEmpty() ? 0 : v.toInt());
        }
        s << values << qint8(7) << QString("#0a141e") << QString("#c86432");
        s << qint8(0);
        if (c.touchLevel)
            s << qint8(1) << qint8(17) << qint8(0x81);
        else
            s << qint8(0);
        s << qint8(0);
    });
}

// A recipe selection box record: 40, 50, 120 x 30, number 12; recipe 3, a
// list of 9 rows, press time 4.
QByteArray SelectBoxRecord(qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 40.0 << 50.0 << 120.0 << 30.0 << qint16(12);
        s << qint32(3) << false;
        Style(s, "Times New Roman", 20, true, QColor(4, 5, 6), 1, 4);
        s << QBrush(QColor(7, 8, 9)) << qint8(9);
        s << true;
        LocalAddr(s, false, "HW_Bit", "2.1");
        s << false << false << false << qint8(0) << true;
        s << true;
        LocalAddr(s, false, "HW_Bit", "4.0");
        s << true << false;
        LocalAddr(s, true, "", "");
        s << qint8(0) << QString();
        s << qint8(4);
        s << true;
        LocalAddr(s, false, "HW_Bit", "1.0");
        s << true << false << qint8(0);
        s << end;
    });
}

// The selection boxes of the panel records.
struct SelectCase
{
    QString name;
    bool list = false;
    bool editable = true;
};

QList<SelectCase> SelectCases()
{
    SelectCase box;
    box.name = "recipeselect";
    SelectCase locked;
    locked.name = "recipeselect_locked";
    locked.editable = false;
    SelectCase list;
    list.name = "recipeselect_list";
    list.list = true;
    return {box, locked, list};
}

// Two recipes; the second, bound, has the ratios "R0", "R1", "R2" in the
// first language and "S0" .. "S2" in the second.
void AddRecipes(HMI* root, bool editable)
{
    StcRecipe first;
    first.name = "First";
    StcRecipe second;
    second.name = "Second";
    second.ratioCount = 3;
    second.editableInHmi = editable;
    for (int lang = 0; lang < 6; ++lang)
        second.ratioNames[lang] = QStringList{"R0", "R1", "R2"};
    second.ratioNames[1] = QStringList{"S0", "S1", "S2"};
    root->recipeDataSet->recipes << first << second;
}

RecipeSelectBox* PanelSelectBox(QGraphicsScene* scene, const SelectCase& c)
{
    auto* box = new RecipeSelectBox(QRectF(-60, -15, 120, 30));
    scene->addItem(box);
    box->setPos(300, 200.5);
    box->recipeIndex = 1;
    box->boxStyle = !c.list;
    box->listRows = 4;
    box->minPressTime = 3;
    box->face.styles[0].font = PanelFont("Arial", 20, 0);
    box->face.styles[0].letterSpacing = 2;
    box->face.styles[0].color = QColor(1, 2, 3);
    box->SetBrushColor(QColor(10, 20, 30));
    box->conditions.showGradeCtrl = {true, 0x05};
    return box;
}

QByteArray SelectGolden(const QString& target, const SelectCase& c)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(12) << !c.list << QRect(240, 186, 120, 30);
        s << qint8(1) << qint8(0x05);   // display: levels 1 and 3
        s << qint8(0) << qint8(0);      // no touch condition, no notification
        s << qint8(3) << qint8(1);
        if (AtLeast(target, "V105"))
            s << c.editable;
        s << QList<QStringList>{{"R0", "R1", "R2"}, {"S0", "S1", "S2"}};
        if (c.list)
            s << qint8(4);
        s << QList<QFont>{PanelFont("Arial", 20, 2)} << QColor(1, 2, 3) << QColor(10, 20, 30);
    });
}

// The recipe display tables of the panel records: recipe "Second" of three
// ratios (the second hidden) and three components, on 400 x 150 with four
// rows, columns 80 pixels wide where fixed.
struct TableCase
{
    QString name;
    bool fixed = true;
    bool exchanged = false;
    bool editable = false;
};

QList<TableCase> TableCases()
{
    TableCase plain;
    plain.name = "recipetable";
    TableCase exchanged;
    exchanged.name = "recipetable_exchanged";
    exchanged.exchanged = true;
    TableCase editable;
    editable.name = "recipetable_editable";
    editable.editable = true;
    return {plain, exchanged, editable};
}

void AddTableRecipe(HMI* root, const TableCase& c)
{
    StcRecipe first;
    StcRecipe second;
    second.name = "Second";
    second.ratioCount = 3;
    second.editableInHmi = c.editable;
    second.exchangeTable = c.exchanged;
    second.ratioNames[0] = QStringList{"R0", "R1", "R2"};
    second.ratioNames[1] = QStringList{"S0", "S1"};   // one name short
    for (int k = 0; k < 3; ++k) {
        second.parts[k].names[0] = QString("P%1").arg(k);
        second.parts[k].names[1] = QString("Q%1").arg(k);
    }
    root->recipeDataSet->recipes << first << second;
}

RecipeShowTable* PanelTable(QGraphicsScene* scene, const TableCase& c)
{
    auto* table = new RecipeShowTable(QRectF(-200, -75, 400, 150));
    scene->addItem(table);
    table->setPos(300, 200.5);
    table->BindRecipe(1);
    table->shownFlags[1] = false;
    table->fixedWidthOn = c.fixed;
    table->columnTitles[0] = "Name";
    table->columnTitles[1] = "Nom";
    table->titleStyles[0].font = PanelFont("Arial", 20, 0);
    table->titleStyles[1].font = PanelFont("Arial", 18, 0);
    table->borderColour = QColor(1, 2, 3);
    table->dataStyle.color = QColor(4, 5, 6);
    table->SetBrushColor(QColor(7, 8, 9));
    return table;
}

void Shorts(QDataStream& s, const QList<int>& values)
{
    QList<qint16> list;
    for (int v : values)
        list << qint16(v);
    s << list;
}

// The title families and sizes of the two languages as the record writes
// them after the colours.
struct TitleFonts
{
    QStringList families{"Arial", "Arial"};
    QStringList sizes{"20", "18"};
};

QByteArray TableGolden(const QString& target, const TableCase& c, const TitleFonts& titles = TitleFonts())
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(13) << QRect(100, 126, 400, 150);
        s << qint8(0);   // always shown
        s << qint16(1);
        Shorts(s, c.editable ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1, 3});
        s << QList<QStringList>{{"Name", "Nom"}, {"R0", "S0"}, {"R1", "S1"}, {"R2", ""},
                                {"P0", "Q0"}, {"P1", "Q1"}, {"P2", "Q2"}};
        Shorts(s, c.editable ? QList<int>() : QList<int>{2});
        if (!AtLeast(target, "V106")) {
            // the fixed width, or the width shared by the shown ratios and two
            s << qint16(c.fixed ? 80 : 100) << qint16(30) << qint16(2);
        } else {
            // the shown ratios and, exchanged, the three components fill 400 pixels
            const QList<int> ratios = c.exchanged ? QList<int>{80, 80, 160} : QList<int>{80, 80, 240};
            const QList<int> active = c.exchanged ? QList<int>{80, 80, 80, 160} : ratios;
            Shorts(s, target == "V106" ? ratios : active);
            s << qint16(29) << qint16(3);
        }
        s << QColor(7, 8, 9) << QColor(1, 2, 3) << QColor(0, 255, 155) << QColor(Qt::blue) << QColor(4, 5, 6);
        s << QString("16") << titles.families << titles.sizes;
    });
}

} // namespace

class TestRecipeDisplays : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }

    void cleanupTestCase() { m_Project.Finish(); }

    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry and address walks ----

    void registration()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(65584);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog
                && t->textAccess && t->textLibUpdate && t->fontTexts);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(65584), QString("CMBtn"));
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(65584));
        auto* box = static_cast<DropDownBox*>(item.data());
        QCOMPARE(box->DisplayName(), QString("下拉框"));
        g_CurLang = "English";
        QCOMPARE(box->DisplayName(), QString("Drop-Down Box"));
        box->errInformOn = true;
        box->conditions.touchBitCtrl.enable = true;
        QStringList used;
        QList<AddressUse> controlUses;
        t->addressRoles(item.data(), AddressWalk(AddressWalk::Collection, 109),
                        [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses& uses) {
                            if (inUse)
                                used << role;
                            if (role == "-控制地址")
                                controlUses = uses.uses;
                        });
        QCOMPARE(used, (QStringList{"-控制地址", "-错误通知地址", "-扩展-控制位"}));
        // written, then read back through the same triple
        QCOMPARE(controlUses.size(), 2);
        QCOMPARE(controlUses.at(0).access, quint8(AddressUse::Write));
        QCOMPARE(controlUses.at(1).access, quint8(AddressUse::Read));
    }

    void aNewBoxHasItsDefaults()
    {
        QScopedPointer<DropDownBox> b(new DropDownBox(QRectF(0, 0, 80, 30)));
        QCOMPARE(b->GetProperties().brush.color(), QColor(Qt::white));
        QCOMPARE(b->values, (QStringList{"0", " "}));
        QCOMPARE(b->texts[0], (QStringList{"0", "1"}));
        QCOMPARE(b->texts[5], (QStringList{"Lang6", "Lang6"}));
        QCOMPARE(Utility::GetAddrText(b->writeAddr), QString("HW0"));
        QCOMPARE(b->rowsShown, quint8(5));
        QVERIFY(b->ListsHold());
    }

    // ---- Project records ----

    void roundTrip()
    {
        QScopedPointer<DropDownBox> source(new DropDownBox(QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        // the most options a box holds: a count beyond a signed byte
        source->SetOptionIndex(254, nullptr);
        source->dataType = 1;
        source->values[3] = "70000";
        source->texts[2][4] = "drei";
        source->marking.useTextLib = true;
        source->marking.textLibName = "Lib";
        source->face.styles[3].color = QColor(7, 8, 9);
        source->errInformOn = true;
        source->errInformAddr.addrText = "3.3";
        source->conditions.informBit.enable = true;
        CompareRoundTrip(source.data());
        QScopedPointer<DropDownBox> copy(static_cast<DropDownBox*>(source->Duplicate(0)));
        QCOMPARE(copy->optionIndex, quint8(254));
        QCOMPARE(copy->RowCount(), 256);
        QVERIFY(copy->ListsHold());
    }

    // Before V103T03 a record has no text library fields.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("library");
        QTest::newRow("V103T01") << "V103T01" << false;
        QTest::newRow("V103T03") << "V103T03" << true;
        QTest::newRow("V110") << "V110" << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, library);
        ScopedVersionTable table(RecipedisplaysOrdinals, version);
        int result = -1;
        bool atEnd = false;
        QScopedPointer<DropDownBox> b(Load<DropDownBox>(DropDownRecord(library), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(b->GetProperties().brush.color(), QColor(2, 2, 2));
        QCOMPARE(b->reservedByte, qint8(0));
        QCOMPARE(b->firstCaption, QString("first"));
        QCOMPARE(b->optionIndex, quint8(2));
        QCOMPARE(b->dataType, quint8(1));
        QCOMPARE(b->writeAddr.addrText, QString("100"));
        QCOMPARE(b->rowsShown, quint8(9));
        QCOMPARE(b->marking.displayLang, quint8(0));
        QVERIFY(b->marking.sameText);
        QCOMPARE(b->marking.useTextLib, library);
        QCOMPARE(b->marking.textLibIndex, library ? 2 : 0);
        QCOMPARE(b->marking.textLibName, library ? QString("Lib") : QString());
        QCOMPARE(b->face.styles[1].font.family(), QString("Times New Roman"));
        QCOMPARE(b->face.styles[5].font.pixelSize(), 25);
        QCOMPARE(b->values, (QStringList{"10", "70000", "30", " "}));
        QCOMPARE(b->texts[4].value(0), QString("a4"));
        QVERIFY(b->errInformOn && !b->errInformValue);
        QCOMPARE(b->errInformAddr.addrText, QString("9.1"));
        QVERIFY(b->conditions.touchBitCtrl.enable && b->conditions.reloginOnLowLevel);
        QCOMPARE(b->conditions.informBit.address.addrText, QString("4.0"));
        QCOMPARE(b->conditions.showBitCtrl.address.addrText, QString("1.0"));
    }

    void aWrongEndMarkerIsRefused()
    {
        ScopedVersionTable table(RecipedisplaysOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<DropDownBox> b(Load<DropDownBox>(DropDownRecord(true, 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
    }

    // ---- The option lists ----

    // The count choice: the error row becomes an option of its own number,
    // new rows get their numbers (from a library where one is used, " "
    // beyond its states), the last row is always the error row " ".
    void theOptionCountGrowsAndShrinks_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("raised to three options")
            << QList<int>{2} << false << QStringList{"0", "1", "2", " "} << QStringList{"0", "1", "2", "3"}
            << QStringList{"Lang2", "Lang2", "Lang2", "Lang2"};
        QTest::newRow("raised and lowered again")
            << QList<int>{2, 0} << false << QStringList{"0", " "} << QStringList{"0", "1"}
            << QStringList{"Lang2", "Lang2"};
        QTest::newRow("lowered keeps the texts of the rows left")
            << QList<int>{3, 1} << false << QStringList{"0", "1", " "} << QStringList{"0", "1", "2"}
            << QStringList{"Lang2", "Lang2", "Lang2"};
        QTest::newRow("library of two states, four rows")
            << QList<int>{2} << true << QStringList{"0", "1", "2", " "} << QStringList{"0", "1", " ", " "}
            << QStringList{"Lang2", "Lang2", " ", " "};
        QTest::newRow("beyond the last option")
            << QList<int>{300, 0} << false << QStringList{"0", " "} << QStringList{"0", "1"}
            << QStringList{"Lang2", "Lang2"};
    }

    void theOptionCountGrowsAndShrinks()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(bool, library);
        QFETCH(QStringList, values);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        StcTextLib lib;
        lib.stateCount = 2;
        lib.texts[0] = QStringList{"L0", "L1"};
        DropDownBoxData d;
        for (int index : indexes) {
            d.SetOptionIndex(index, library ? &lib : nullptr);
            QVERIFY(d.ListsHold());
        }
        QCOMPARE(d.values, values);
        QCOMPARE(d.texts[0], first);
        QCOMPARE(d.texts[1], second);
        QCOMPARE(d.texts[5].size(), values.size());
    }

    // A library chosen again gives every row its text, "" beyond its states.
    void aLibraryGivesEveryRowItsText()
    {
        StcTextLib lib;
        lib.stateCount = 2;
        lib.texts[0] = QStringList{"L0", "L1"};
        lib.texts[1] = QStringList{"M0", "M1"};
        DropDownBoxData d;
        d.SetOptionIndex(2, nullptr);
        d.TakeLibraryTexts(lib);
        QCOMPARE(d.texts[0], (QStringList{"L0", "L1", "", ""}));
        QCOMPARE(d.texts[1], (QStringList{"M0", "M1", "", ""}));
        QCOMPARE(d.firstCaption, QString("L0"));
        QVERIFY(d.ListsHold());
    }

    // A stored object whose lists disagree (an older editor's, a damaged
    // file's) is made to hold the rows its values give.
    void listsThatDisagreeAreMadeToHold_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("firstTexts");
        QTest::addColumn<QStringList>("heldValues");
        QTest::addColumn<QStringList>("heldFirst");
        QTest::newRow("no values") << QStringList() << 0 << QStringList{"0", " "} << QStringList{"0", "1"};
        QTest::newRow("fewer texts than values")
            << QStringList{"5", "6", " "} << 1 << QStringList{"5", "6", " "} << QStringList{"t0", "1", "2"};
        QTest::newRow("more texts than values")
            << QStringList{"5", " "} << 4 << QStringList{"5", " "} << QStringList{"t0", "t1"};
    }

    void listsThatDisagreeAreMadeToHold()
    {
        QFETCH(QStringList, values);
        QFETCH(int, firstTexts);
        QFETCH(QStringList, heldValues);
        QFETCH(QStringList, heldFirst);
        DropDownBoxData d;
        d.optionIndex = 7;
        d.values = values;
        d.texts[0].clear();
        for (int i = 0; i < firstTexts; ++i)
            d.texts[0] << QString("t%1").arg(i);
        if (values.isEmpty())
            d.texts[0].clear();
        d.MakeListsHold();
        QVERIFY(d.ListsHold());
        QCOMPARE(d.values, heldValues);
        QCOMPARE(d.texts[0], heldFirst);
    }

    // ---- Drawing ----

    // The box in its background colour with the register's label in red
    // at its top-left corner, clipped to the box.
    void theBoxIsDrawnWithItsAddress()
    {
        QScopedPointer<DropDownBox> b(new DropDownBox(QRectF(-60, -30, 120, 60)));
        b->writeAddr.addrText = "123";
        const QImage image = PaintedOnBlue(b.data());
        QVERIFY(RedPixels(image, QRect(0, 0, 40, 12)) > 5);
        QVERIFY(WhitePixels(image, QRect(60, 40, 30, 15)) > 300);
        QCOMPARE(image.pixel(0, 40), QColor(127, 157, 185).rgb());
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (const DropDownCase& c : DropDownCases())
                QTest::newRow(qPrintable(QString("%1 %2").arg(c.name, target))) << c.name << QString(target);
        }
    }

    // Golden bytes from the record table, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew); the
    // record is the same for every version.
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        for (const DropDownCase& c : DropDownCases()) {
            if (c.name != name)
                continue;
            DropDownBox* box = PanelDropDown(m_Project.frame, c);
            const QByteArray written = Compile(box, target);
            if (target == "V106")
                QCOMPARE(written, DropDownGolden(c));
            else
                CompareGolden("recipes/" + name + "_" + target + ".bin", DropDownGolden(c), written);
        }
    }

    // An option value that is no number of the data type reaches the panel
    // as 0; the build's first pass says so, naming the object and the value.
    void theFirstPassSaysWhichValueGoesAsZero()
    {
        DropDownCase c = DropDownCases().first();
        c.values = QStringList{"12", "70000", "x", " "};
        DropDownBox* box = PanelDropDown(m_Project.frame, c);
        Utility::ClearMessages();
        const QByteArray record = Compile(box, g_FirstPanelVersion);
        QCOMPARE(OutputTexts(), (QStringList{"CMBtn0000：选项数值“70000”不是16位正整数，按0写入!",
                                             "CMBtn0000：选项数值“x”不是16位正整数，按0写入!"}));
        QVERIFY(record.contains(StreamBytes([](QDataStream& s) {
            s << QList<QVariant>{QVariant(12), QVariant(0), QVariant(0), QVariant(0)};
        })));
        // the later passes say it no more
        Utility::ClearMessages();
        Compile(box, "V109");
        QVERIFY(OutputTexts().isEmpty());
    }

    // ---- The recipe selection box ----

    void selectBoxRegistration()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(65579);
        QVERIFY(t && t->create && t->writePanelRecord && t->addressRoles && t->openPropertyDialog && t->dataBinding
                && t->textAccess && t->fontTexts);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(65579), QString("RSB"));
        QScopedPointer<RecipeSelectBox> box(new RecipeSelectBox(QRectF(0, 0, 80, 30)));
        QCOMPARE(box->DisplayName(), QString("配方选择框"));
        QCOMPARE(box->GetProperties().brush.color(), QColor(192, 192, 192));
        box->recipeIndex = 4;
        const ObjectType::DataBinding binding = t->dataBinding(box.data());
        QCOMPARE(int(binding.kind), int(ObjectType::DataBinding::Recipe));
        QCOMPARE(binding.index, 4);
        QStringList roles;
        t->addressRoles(box.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { roles << role; });
        QCOMPARE(roles, (QStringList{"-扩展-控制位", "-扩展-通知位", "-扩展-通知寄存器", "-显示-控制位"}));
    }

    void selectBoxRecords()
    {
        QScopedPointer<RecipeSelectBox> source(new RecipeSelectBox(QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        source->recipeIndex = 2;
        source->boxStyle = false;
        source->listRows = 11;
        source->minPressTime = 5;
        source->face.styles[0].color = QColor(7, 8, 9);
        source->conditions.informBit.enable = true;
        CompareRoundTrip(source.data());

        ScopedVersionTable table(RecipedisplaysOrdinals, "V103T01");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<RecipeSelectBox> b(Load<RecipeSelectBox>(SelectBoxRecord(), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(b->recipeIndex, 3);
        QVERIFY(!b->boxStyle);
        QCOMPARE(b->face.styles[0].font.family(), QString("Times New Roman"));
        QCOMPARE(b->GetProperties().brush.color(), QColor(7, 8, 9));
        QCOMPARE(b->listRows, quint8(9));
        QCOMPARE(b->minPressTime, quint8(4));
        QVERIFY(b->conditions.touchBitCtrl.enable && b->conditions.reloginOnLowLevel);
        QCOMPARE(b->conditions.showBitCtrl.address.addrText, QString("1.0"));
        QScopedPointer<RecipeSelectBox> damaged(Load<RecipeSelectBox>(SelectBoxRecord(0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
    }

    void selectBoxPanelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V103", "V105", "V106", "V107", "V109"}) {
            for (const SelectCase& c : SelectCases())
                QTest::newRow(qPrintable(QString("%1 %2").arg(c.name, target))) << c.name << QString(target);
        }
    }

    // Golden bytes from the record table; the recipe's editable flag from
    // V105 on, the row count only in the list form.
    void selectBoxPanelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        for (const SelectCase& c : SelectCases()) {
            if (c.name != name)
                continue;
            AddRecipes(m_Project.root, c.editable);
            RecipeSelectBox* box = PanelSelectBox(m_Project.frame, c);
            const QByteArray written = Compile(box, target);
            if (target == "V103" || target == "V106")
                QCOMPARE(written, SelectGolden(target, c));
            else
                CompareGolden("recipes/" + name + "_" + target + ".bin", SelectGolden(target, c), written);
        }
    }

    // The list form draws a line between its rows, each row the height
    // divided by the count cut to whole pixels; a count below two draws the
    // frame alone. The drop-down form draws its button beside the names.
    void aSelectBoxIsDrawnAsItsForm_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("no row") << 0 << QList<int>();
        QTest::newRow("one row") << 1 << QList<int>();
        QTest::newRow("four rows of 7 pixels") << 4 << QList<int>{7, 14, 21};
        QTest::newRow("six rows of 5 pixels") << 6 << QList<int>{5, 10, 15, 20, 25};
    }

    void aSelectBoxIsDrawnAsItsForm()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, lines);
        // 100 x 30 from (10, 15) of the image
        QScopedPointer<RecipeSelectBox> box(new RecipeSelectBox(QRectF(-50, -15, 100, 30)));
        box->boxStyle = false;
        box->listRows = quint8(rows);
        const QImage list = PaintedOnBlue(box.data());
        QList<int> drawn;
        for (int y = 1; y < 30; ++y) {
            if (list.pixel(60, 15 + y) == qRgb(0, 0, 0))
                drawn << y;
        }
        QCOMPARE(drawn, lines);
        QCOMPARE(list.pixel(60, 15), qRgb(0, 0, 0));
        QCOMPARE(list.pixel(60, 45), qRgb(0, 0, 0));
        box->boxStyle = true;
        const QImage dropDown = PaintedOnBlue(box.data());
        QCOMPARE(dropDown.pixel(30, 20), QColor(192, 192, 192).rgb());
        QCOMPARE(dropDown.pixel(100, 20), QColor(180, 200, 250).rgb());
        QCOMPARE(dropDown.pixel(30, 15), QColor(127, 157, 185).rgb());
    }

    // The oldest panels get no selection box, and the build's first pass
    // says so; a box whose recipe is gone is written nowhere, and the build
    // stops before, naming it.
    void aSelectBoxTheBuildCannotWrite()
    {
        AddRecipes(m_Project.root, true);
        RecipeSelectBox* box = PanelSelectBox(m_Project.frame, SelectCases().first());
        Utility::ClearMessages();
        QVERIFY(Compile(box, g_FirstPanelVersion).isEmpty());
        QCOMPARE(OutputTexts(), QStringList{"RSB0000：V103之前版本的触摸屏没有该控件，V102的画面中不含它!"});
        box->recipeIndex = 2;
        QVERIFY(Compile(box, "V109").isEmpty());
        Utility::ClearMessages();
        QCOMPARE(AddressCheck::CheckDataBindings(*m_Project.root), 29);
        const QStringList rows = OutputTexts();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first(), QString("错误: 画面-000:F0-配方选择框0000 的配方02不存在"));
        box->recipeIndex = 1;
        QCOMPARE(AddressCheck::CheckDataBindings(*m_Project.root), 0);
    }

    // ---- The recipe display table ----

    void tableRegistration()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(65580);
        QVERIFY(t && t->create && t->writePanelRecord && t->addressRoles && t->dataBinding && t->textAccess
                && t->fontTexts);
        QScopedPointer<RecipeShowTable> table(new RecipeShowTable(QRectF(0, 0, 200, 100)));
        QCOMPARE(table->DisplayName(), QString("配方显示表"));
        QCOMPARE(table->columnTitles[3], QString("成分名"));
        QCOMPARE(table->titleBgBrush.color(), QColor(0, 255, 155));
        QVERIFY(table->shownFlags.isEmpty());   // the project has no recipe
        QStringList roles;
        t->addressRoles(table.data(), 1, [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { roles << role; });
        QCOMPARE(roles, QStringList{"-显示-控制位"});
    }

    // The columns share the table's width from their natural widths.
    void columnsShareTheWidth_data()
    {
        QTest::addColumn<QList<int>>("natural");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("fitted");
        QTest::newRow("narrow ones and all") << QList<int>{30, 50, 200} << 300.0 << QList<int>{100, 100, 100};
        QTest::newRow("none covered") << QList<int>{120, 130, 140} << 300.0 << QList<int>{120, 130, 140};
        QTest::newRow("the wide one shares too") << QList<int>{200, 30, 20} << 300.0 << QList<int>{100, 100, 100};
        QTest::newRow("equal widths in order") << QList<int>{40, 40} << 101.0 << QList<int>{50, 50};
    }

    void columnsShareTheWidth()
    {
        QFETCH(QList<int>, natural);
        QFETCH(double, width);
        QTEST(RecipeShowTable::FitColumnWidths(natural, width), "fitted");
    }

    void tableRecords()
    {
        AddTableRecipe(m_Project.root, TableCases().first());
        QScopedPointer<RecipeShowTable> source(new RecipeShowTable(QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        source->BindRecipe(1);
        source->shownFlags[2] = false;
        source->fixedWidthOn = true;
        source->visibleRows = 7;
        source->columnTitles[4] = "vier";
        source->titleStyles[2].color = QColor(3, 3, 3);
        source->conditions.showBitCtrl.enable = true;
        CompareRoundTrip(source.data());
        QScopedPointer<RecipeShowTable> copy(static_cast<RecipeShowTable*>(source->Duplicate(0)));
        QCOMPARE(copy->shownFlags, (QList<bool>{true, true, false}));
        QCOMPARE(copy->ratioNames, (QStringList{"R0", "R1", "R2"}));
        QCOMPARE(copy->componentNames, (QStringList{"P0", "P1", "P2"}));
    }

    void tablePanelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V103", "V105", "V106", "V107", "V109"}) {
            for (const TableCase& c : TableCases())
                QTest::newRow(qPrintable(QString("%1 %2").arg(c.name, target))) << c.name << true << QString(target);
        }
        // the widths of the old panels need no measuring
        QTest::newRow("natural widths V105") << "recipetable" << false << "V105";
    }

    // Golden bytes from the record table: the three forms of the widths
    // (before V106, V106 the ratio widths, from V107 on the widths drawn),
    // the hidden ratios only where the panel may not edit the recipe, a
    // name the recipe lacks written empty.
    void tablePanelRecords()
    {
        QFETCH(QString, name);
        QFETCH(bool, fixed);
        QFETCH(QString, target);
        for (TableCase c : TableCases()) {
            if (c.name != name)
                continue;
            c.fixed = fixed;
            AddTableRecipe(m_Project.root, c);
            RecipeShowTable* table = PanelTable(m_Project.frame, c);
            const QByteArray written = Compile(table, target);
            if (target == "V103" || target == "V106" || !fixed)
                QCOMPARE(written, TableGolden(target, c));
            else
                CompareGolden("recipes/" + name + "_" + target + ".bin", TableGolden(target, c), written);
        }
    }

    // The title families as the panel's style sheet takes them: one of no
    // Latin letter in double quotes, SimSun of 16 pixels, upright and not
    // bold, as the panel's 宋体, any other as it is.
    void tableTitleFamilies_data()
    {
        QTest::addColumn<QFont>("first");
        QTest::addColumn<QFont>("second");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("sizes");
        QFont bold = PanelFont("SimSun", 16, 0);
        bold.setBold(true);
        QTest::newRow("宋体 and SimSun 16") << PanelFont("宋体", 20, 0) << PanelFont("SimSun", 16, 0)
                                          << QStringList{"\"宋体\"", "宋体"} << QStringList{"20", "16"};
        QTest::newRow("SimSun 16 bold and 18") << bold << PanelFont("SimSun", 18, 0)
                                             << QStringList{"SimSun", "SimSun"} << QStringList{"16", "18"};
        QTest::newRow("Arial 16") << PanelFont("Arial", 16, 0) << PanelFont("Arial", 18, 0)
                                  << QStringList{"Arial", "Arial"} << QStringList{"16", "18"};
    }

    void tableTitleFamilies()
    {
        QFETCH(QFont, first);
        QFETCH(QFont, second);
        const TableCase c = TableCases().first();
        AddTableRecipe(m_Project.root, c);
        RecipeShowTable* table = PanelTable(m_Project.frame, c);
        table->titleStyles[0].font = first;
        table->titleStyles[1].font = second;
        TitleFonts titles;
        QFETCH(QStringList, families);
        QFETCH(QStringList, sizes);
        titles.families = families;
        titles.sizes = sizes;
        QCOMPARE(Compile(table, "V109"), TableGolden("V109", c, titles));
    }

    // Without fixed widths the first column is measured from its title,
    // but an empty title gives it the fixed width; in a table too narrow
    // to share, every column keeps what it measured.
    void anEmptyTitleTakesTheFixedWidth()
    {
        AddTableRecipe(m_Project.root, TableCases().first());
        QScopedPointer<RecipeShowTable> table(new RecipeShowTable(QRectF(-20, -50, 40, 100)));
        table->BindRecipe(1);
        table->fixedWidth = 90;
        table->columnTitles[table->nameLang] = QString();
        QCOMPARE(table->Layout().ratioWidths.first(), 90);
        table->columnTitles[table->nameLang] = "A long first title";
        const int measured = table->Layout().ratioWidths.first();
        QVERIFY2(measured > 90, qPrintable(QString::number(measured)));
        // the ratios keep their measured widths beside it
        QCOMPARE(table->Layout().ratioWidths.size(), 4);
    }

    // The language the editor draws the titles in is not kept by a load.
    void aLoadDrawsTheFirstLanguage()
    {
        AddTableRecipe(m_Project.root, TableCases().first());
        QScopedPointer<RecipeShowTable> table(new RecipeShowTable(QRectF(-20, -10, 40, 20)));
        table->BindRecipe(1);
        table->editorLang = 2;
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { table->SaveToStream(s); });
        QDataStream in(bytes);
        PanelFormat::Pin(in);
        qint32 type = 0;
        in >> type;
        QScopedPointer<RecipeShowTable> loaded(new RecipeShowTable(QRectF(1, 1, 1, 1)));
        QCOMPARE(loaded->LoadFromStream(in, ReadingContext(nullptr)), 0);
        QCOMPARE(int(loaded->editorLang), 0);
        QCOMPARE(loaded->ratioNames, table->ratioNames);
    }

    // The V108 pass refuses a title of characters its panels lack, naming
    // the table and the language, and counts an error; the oldest panels
    // get no table; a table whose recipe is gone fails the build.
    void whatTheBuildSaysOfATable()
    {
        AddTableRecipe(m_Project.root, TableCases().first());
        m_Project.root->multiLang->entries[1].name = "English";
        RecipeShowTable* table = PanelTable(m_Project.frame, TableCases().first());
        table->columnTitles[1] = QString::fromUtf8("温度℃");
        Utility::ClearMessages();
        const quint16 errors = g_BuildErrorCount;
        QVERIFY(!Compile(table, "V108").isEmpty());
        QCOMPARE(g_BuildErrorCount, quint16(errors + 1));
        QCOMPARE(OutputTexts(), QStringList{QString::fromUtf8("RpSw0000:English: 配方显示表列标题包含非中、英文字符: 温度℃")});
        Utility::ClearMessages();
        table->columnTitles[1] = QString::fromUtf8("温度（摄氏）");
        Compile(table, "V108");
        QVERIFY(OutputTexts().isEmpty());
        QVERIFY(Compile(table, g_FirstPanelVersion).isEmpty());
        QCOMPARE(OutputTexts(), QStringList{"RST0000：V103之前版本的触摸屏没有该控件，V102的画面中不含它!"});
        table->recipeGroup = 5;
        Utility::ClearMessages();
        QCOMPARE(AddressCheck::CheckDataBindings(*m_Project.root), 29);
        QCOMPARE(OutputTexts().size(), 1);
        g_BuildErrorCount = errors;
    }
};

QTEST_MAIN(TestRecipeDisplays)
#include "tst_recipedisplays.moc"
