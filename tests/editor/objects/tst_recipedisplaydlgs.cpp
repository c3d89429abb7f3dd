// The property dialogs of the drop-down box and the recipe selection box,
// driven headless on real objects of a test project: filling, the option
// table as the count and the language change, a text library, the font of
// a language, OK's checks in their order (the registers typed by hand,
// option values as numbers of the data type), the recipe chosen, the
// ratios a recipe table shows, and the way through the dispatcher with
// undo.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "recipes/DropDownBox.h"
#include "recipes/DropDownBoxDlg.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "recipes/RecipeShowTable.h"
#include "recipes/RecipeShowTableDlg.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// Column 0 of this table holds the option values and column 1 the texts of the language chosen in
// cbLang. The last row is the error row, whose value is a single space.
QTableWidget* Table(QDialog* dialog)
{
    return Child<QTableWidget>(dialog, "tableValue");
}

void SetCell(QDialog* dialog, int row, int column, const QString& text)
{
    // item() returns null for a cell outside the table, so the row must exist first. A new box has
    // rows 0 and 1, and row 1 is its error row, so the tests raise cbStateNum before they write an
    // option there.
    Table(dialog)->item(row, column)->setText(text);
}

// Column 0 holds the ratio names as items, column 1 a check box as a cell widget, so the two
// columns are read in different ways.
QTableWidget* RatioTable(QDialog* dialog)
{
    return Child<QTableWidget>(dialog, "tableRecipeRatioShow");
}

// Reads the column from top to bottom with the error row included, so one list comparison checks
// the number of rows as well as their texts.
QStringList Column(QDialog* dialog, int column)
{
    QStringList cells;
    for (int row = 0; row < Table(dialog)->rowCount(); ++row)
        cells << Table(dialog)->item(row, column)->text();
    return cells;
}

// verticalHeaderItem returns null for a row without a header item, so this relies on the dialog
// labelling each row it adds.
QStringList Headers(QDialog* dialog)
{
    QStringList headers;
    for (int row = 0; row < Table(dialog)->rowCount(); ++row)
        headers << Table(dialog)->verticalHeaderItem(row)->text();
    return headers;
}

} // namespace

// QtTest calls init and cleanup around each data row, so each case starts on a newly opened
// project. The dialogs are locals of the tests and are gone before cleanup closes the project they
// work on.
class TestRecipeDisplayDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    DropDownBox* Place(DropDownBox* object)
    {
        // The number ends up in the control ID, padded to four digits behind the prefix of the
        // type: 7 gives "CMBtn0007".
        object->SetControlNo(7);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // The rectangle is 80 x 30 around the object's own origin. The preview check needs a size
    // other than the preview's 100 x 20, or it could not tell the two apart.
    DropDownBox* NewBox() { return Place(new DropDownBox(QRectF(-40, -15, 80, 30))); }

    // An empty message means OK must accept without any message box; otherwise OK must refuse with
    // exactly this one. The whole message list is compared, so leftovers of an earlier refusal
    // must be cleared before a second call. A failing QCOMPARE leaves only this helper, and the
    // calling test runs on.
    void CheckOk(QDialog& dialog, const QString& message)
    {
        const bool accepted = AcceptDialog(dialog);
        QCOMPARE(m_Prj.Ui()->MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(accepted, message.isEmpty());
        // Index 0 exists here: a refusal gets this far only if a message was expected and the list
        // comparison above found it.
        if (!accepted)
            QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // Turns on the second language, which the tests later choose by index 1 in the language
        // combo boxes.
        m_Prj.Root()->multiLang->entries[1].used = true;
    }

    void cleanup() { m_Prj.Close(); }

    void aNewBoxOpensWithItsDefaults()
    {
        DropDownBoxDlg dialog(NewBox());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("CMBtn0007"));
        // Index i stands for i + 1 options: index 0 reads "1" and index 254 is the last, for 255
        // options. The object stores the index, not the number of options.
        QCOMPARE(Combo(&dialog, "cbStateNum")->count(), 255);
        QCOMPARE(Combo(&dialog, "cbStateNum")->currentText(), QString("1"));
        QCOMPARE(Combo(&dialog, "cbDataType")->count(), 2);
        QCOMPARE(Combo(&dialog, "cbDataType")->currentText(), QString("16位正整数"));
        QCOMPARE(Edit(&dialog, "lineControlAddr")->text(), QString("HW0"));
        QCOMPARE(Spin(&dialog, "spinPDownNum")->value(), 5);
        // One option and the error row make two rows; the error row carries the next number, here
        // 1.
        QCOMPARE(Headers(&dialog), (QStringList{"0", "1 (error)"}));
        QCOMPARE(Column(&dialog, 0), (QStringList{"0", " "}));
        QCOMPARE(Column(&dialog, 1), (QStringList{"0", "1"}));
        // the preview is a closed combo box, whatever the object's size
        QCOMPARE(dialog.Preview()->mapRectToScene(dialog.Preview()->GetLocalRect()), QRectF(10, 50, 100, 20));
        // The recorder has to exist before the click, so that the help call lands in it.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        // value() gives an empty string when nothing was recorded, so a missing help call fails
        // the check instead of reading past the end of a list.
        QVERIFY(runner.arguments.value(0).value(0).endsWith("::/Controls/MeterAnimation/DropDownBox.htm"));
    }

    // The count raised and lowered: the rows keep their numbers, the last
    // row is the error row; with the second language shown, new rows show
    // its default text while the first language gets the numbers.
    void theOptionTableFollowsTheCount_data()
    {
        QTest::addColumn<int>("language");
        // These are indexes of cbStateNum chosen one after another, not numbers of options: 2
        // means three options and four rows.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("raised to three")
            << 0 << QList<int>{2} << QStringList{"0", "1", "2", "3 (error)"} << QStringList{"0", "1", "2", " "}
            << QStringList{"0", "1", "2", "3"};
        // Index 2 makes four rows, index 0 cuts them back to two. Row 1 was an option with the
        // value "1" in between and must get the error value " " again, while its text stays "1".
        QTest::newRow("raised and lowered")
            << 0 << QList<int>{2, 0} << QStringList{"0", "1 (error)"} << QStringList{"0", " "}
            << QStringList{"0", "1"};
        QTest::newRow("second language shown")
            << 1 << QList<int>{2} << QStringList{"0", "1", "2", "3 (error)"} << QStringList{"0", "1", "2", " "}
            << QStringList{"Lang2", "Lang2", "Lang2", "Lang2"};
        // Empty lists make the test skip the cell comparisons. What remains are the checks that
        // the lists agree and that the table has as many rows as the data, 256 here.
        QTest::newRow("the most options")
            << 0 << QList<int>{254} << QStringList() << QStringList() << QStringList();
    }

    void theOptionTableFollowsTheCount()
    {
        QFETCH(int, language);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, values);
        QFETCH(QStringList, labels);
        DropDownBox* box = NewBox();
        DropDownBoxDlg dialog(box);
        // The language is switched before the count changes, so the new rows are added while that
        // language is on show.
        Combo(&dialog, "cbLang")->setCurrentIndex(language);
        for (int count : counts)
            Combo(&dialog, "cbStateNum")->setCurrentIndex(count);
        const DropDownBoxData& d = dialog.Value().data;
        // The lists must agree among themselves before the row count taken from them is worth
        // comparing with the table.
        QVERIFY(d.ListsHold());
        QCOMPARE(Table(&dialog)->rowCount(), d.RowCount());
        if (!headers.isEmpty()) {
            QCOMPARE(Headers(&dialog), headers);
            QCOMPARE(Column(&dialog, 0), values);
            QCOMPARE(Column(&dialog, 1), labels);
        }
        QVERIFY(AcceptDialog(dialog));
        box->SetProperties(dialog.Value());
        // optionIndex is a quint8 and QCOMPARE wants the same type on both sides, hence the cast.
        // The largest index, 254, still fits.
        QCOMPARE(int(box->optionIndex), counts.last());
        QCOMPARE(box->values.last(), QString(" "));
    }

    // Cells edited: a value, a text of the language shown; the first
    // language's first text is the object's first caption.
    void editedCellsAreKept()
    {
        DropDownBox* box = NewBox();
        DropDownBoxDlg dialog(box);
        // Index 1 gives two options and the error row, which turns row 1 from the error row into
        // an option whose value can be set.
        Combo(&dialog, "cbStateNum")->setCurrentIndex(1);
        SetCell(&dialog, 1, 0, "42");
        SetCell(&dialog, 0, 1, "Stop");
        // Switching the language refills column 1, so "Stop" has to be stored for the first
        // language by then; it is looked for again after OK.
        Combo(&dialog, "cbLang")->setCurrentIndex(1);
        SetCell(&dialog, 1, 1, "Halt");
        // Row 0 still has its default in the second language, so the text typed for the first did
        // not spill over.
        QCOMPARE(Column(&dialog, 1).value(0), QString("Lang2"));
        QVERIFY(AcceptDialog(dialog));
        box->SetProperties(dialog.Value());
        // The values are one list shared by the languages, while the texts are kept per language.
        QCOMPARE(box->values, (QStringList{"0", "42", " "}));
        QCOMPARE(box->texts[0].value(0), QString("Stop"));
        QCOMPARE(box->texts[1].value(1), QString("Halt"));
        QCOMPARE(box->firstCaption, QString("Stop"));
    }

    // A chosen library gives every row its texts; the count raised then
    // takes " " for the rows beyond its states.
    void aTextLibraryGivesTheTexts()
    {
        StcTextLib lib;
        lib.name = "Two";
        lib.stateCount = 2;
        // Each language gets its own pair, "a0" and "b0", then "a1" and "b1", so a text taken from
        // the wrong language shows up.
        for (int lang = 0; lang < StcTextLib::LangCount; ++lang)
            lib.texts[lang] = QStringList{QString("a%1").arg(lang), QString("b%1").arg(lang)};
        m_Prj.Root()->textLibSet->libs << lib;
        DropDownBoxDlg dialog(NewBox());
        // Ticking the box is enough to take the library, the only one in the set here; no name is
        // chosen.
        Check(&dialog, "ckbUseTextLib")->setChecked(true);
        QCOMPARE(Column(&dialog, 1), (QStringList{"a0", "b0"}));
        QVERIFY(!Check(&dialog, "ckbLangAllSameFirst")->isEnabled());
        // Index 2 makes four rows. The two states of the library cover rows 0 and 1, so rows 2 and
        // 3 get " ".
        Combo(&dialog, "cbStateNum")->setCurrentIndex(2);
        QCOMPARE(Column(&dialog, 1), (QStringList{"a0", "b0", " ", " "}));
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.marking.textLibName, QString("Two"));
        // The second language was never shown, yet its texts must have followed the library and
        // the new count too.
        QCOMPARE(dialog.Value().data.texts[1], (QStringList{"a1", "b1", " ", " "}));
    }

    // The font of the language shown; a family not installed here is shown
    // and kept as stored.
    void theFontOfTheLanguageShown()
    {
        DropDownBox* box = NewBox();
        box->face.styles[1].font.setFamily("Not Installed Sans");
        box->face.styles[1].font.setPixelSize(33);
        DropDownBoxDlg dialog(box);
        Combo(&dialog, "cbFontSize")->setCurrentText("40");
        // The new size is in the dialog's value at once, before OK. It is compared again at the
        // end to show that the visit to the second language left the first alone.
        QCOMPARE(dialog.Value().data.face.styles[0].font.pixelSize(), 40);
        Combo(&dialog, "cbLang")->setCurrentIndex(1);
        QCOMPARE(Combo(&dialog, "cbTextFont")->currentText(), QString("Not Installed Sans"));
        QCOMPARE(Combo(&dialog, "cbFontSize")->currentText(), QString("33"));
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.face.styles[1].font.family(), QString("Not Installed Sans"));
        QCOMPARE(dialog.Value().data.face.styles[1].font.pixelSize(), 33);
        QCOMPARE(dialog.Value().data.face.styles[0].font.pixelSize(), 40);
    }

    // OK's checks in their order; a value no number of the data type would
    // reach the panel as 0 and is refused, the error row's " " is not.
    void ok_data()
    {
        // The lambdas are wrapped in Setup because QtTest checks the type streamed into a column,
        // and a bare lambda has a type of its own.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("defaults") << Setup([](QDialog*) {}) << QString();
        // Both the address and the value of row 0 are wrong here. Only the address is reported,
        // which fixes that it is checked before the values.
        QTest::newRow("control address typed by hand") << Setup([](QDialog* d) {
            Edit(d, "lineControlAddr")->setText("nonsense");
            SetCell(d, 0, 0, "x");
        }) << AddressFailure("基本选项卡-控制地址", true, "nonsense", 0);
        QTest::newRow("a value of no number") << Setup([](QDialog* d) { SetCell(d, 0, 0, "x"); })
                                              << QString("选项选项卡-第0项的数值“x”不是16位正整数!");
        // 70000 is above 65535, the largest 16-bit value. Row 1 is an option only once index 1 is
        // chosen, and the message counts options from 0.
        QTest::newRow("70000 on 16 bits") << Setup([](QDialog* d) {
            Combo(d, "cbStateNum")->setCurrentIndex(1);
            SetCell(d, 1, 0, "70000");
        }) << QString("选项选项卡-第1项的数值“70000”不是16位正整数!");
        QTest::newRow("70000 on 32 bits") << Setup([](QDialog* d) {
            Combo(d, "cbDataType")->setCurrentIndex(1);
            SetCell(d, 0, 0, "70000");
        }) << QString();
        // 4294967295 is 2^32 - 1, the last value accepted; the next case goes one higher and is
        // refused.
        QTest::newRow("the largest 32-bit value") << Setup([](QDialog* d) {
            Combo(d, "cbDataType")->setCurrentIndex(1);
            SetCell(d, 0, 0, "4294967295");
        }) << QString();
        QTest::newRow("past the largest 32-bit value") << Setup([](QDialog* d) {
            Combo(d, "cbDataType")->setCurrentIndex(1);
            SetCell(d, 0, 0, "4294967296");
        }) << QString("选项选项卡-第0项的数值“4294967296”不是32位正整数!");
        QTest::newRow("a negative value") << Setup([](QDialog* d) { SetCell(d, 0, 0, "-1"); })
                                          << QString("选项选项卡-第0项的数值“-1”不是16位正整数!");
        QTest::newRow("touch bit after the values") << Setup([](QDialog* d) {
            Check(d, "ckbTouchBitCtrl")->setChecked(true);
            Edit(d, "editTouchBitCtrl")->setText("x");
        }) << AddressFailure("触摸选项卡-控制位地址", false, "x");
        // The register address is valid and its value is left empty, so the address check passes
        // and the empty value is what stops OK.
        QTest::newRow("notification value") << Setup([](QDialog* d) {
            Check(d, "ckbInformReg")->setChecked(true);
            Edit(d, "editInformRegAddr")->setText("HW5");
        }) << QString("触摸选项卡-通知寄存器-设置值 不能为空!");
    }

    void ok()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        DropDownBoxDlg dialog(NewBox());
        setup(&dialog);
        CheckOk(dialog, message);
    }

    // A refusal leaves the dialog as it was: mended, OK accepts, and the
    // address typed by hand is the one stored. A stored error notification
    // (which no field shows) never bars OK.
    void okAcceptsAgainAfterARefusal()
    {
        DropDownBox* box = NewBox();
        box->errInformOn = true;
        box->errInformAddr = PlcAddr(false, "HW_Bit", "3.1", 0);
        DropDownBoxDlg dialog(box);
        // Typed as plain text, without an address dialog, so OK itself has to turn it into area
        // "HW" and number "120".
        Edit(&dialog, "lineControlAddr")->setText("HW120");
        SetCell(&dialog, 0, 0, "x");
        QVERIFY(!AcceptDialog(dialog));
        SetCell(&dialog, 0, 0, "12");
        QVERIFY(AcceptDialog(dialog));
        // A second OK on a dialog already accepted must accept again, with the parsed address
        // still valid.
        QVERIFY(AcceptDialog(dialog));
        box->SetProperties(dialog.Value());
        QCOMPARE(box->writeAddr, PlcAddr(true, "HW", "120", 0));
        QCOMPARE(box->values.first(), QString("12"));
        QVERIFY(box->errInformOn);
        QCOMPARE(box->errInformAddr.addrText, QString("3.1"));
    }

    // Through the dispatcher: OK is one undo step; Cancel leaves the box.
    void throughTheDispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void throughTheDispatcher()
    {
        QFETCH(bool, confirm);
        DropDownBox* box = NewBox();
        // This is the colour the test project's user interface hands back when the colour buttons
        // below are clicked.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        // The handler is set before OpenPropertyDlg because it acts in place of the user while the
        // dialog is open. Its return value is the dialog's result.
        m_Prj.OnDialog<DropDownBoxDlg>([confirm](DropDownBoxDlg* dialog) {
            Child<QPushButton>(dialog, "btnTextColor")->click();
            Child<QPushButton>(dialog, "btnBgColor")->click();
            Combo(dialog, "cbStateNum")->setCurrentIndex(2);
            Spin(dialog, "spinPDownNum")->setValue(9);
            // Leaving only after the edits gives Cancel real changes to discard. The cast to int
            // keeps both returns of the lambda at one type.
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        // Taken after the box has been placed, so the difference counts only what the dialog adds.
        const int steps = Stack()->count();
        QCOMPARE(Window()->OpenPropertyDlg(box), confirm);
        QCOMPARE(Stack()->count(), steps + (confirm ? 1 : 0));
        // The last of the six languages is checked, as the text colour chosen must reach them all
        // and not just the one shown.
        QCOMPARE(box->face.styles[5].color, confirm ? QColor(1, 2, 3) : QColor(Qt::black));
        QCOMPARE(box->GetProperties().brush.color(), confirm ? QColor(1, 2, 3) : QColor(Qt::white));
        QCOMPARE(box->RowCount(), confirm ? 4 : 2);
        QCOMPARE(box->rowsShown, quint8(confirm ? 9 : 5));
        if (!confirm)
            return;
        // A single undo must take back the options and the colours together.
        Stack()->undo();
        QCOMPARE(box->RowCount(), 2);
        QCOMPARE(box->face.styles[0].color, QColor(Qt::black));
    }

    // ---- The recipe selection box ----

    void aSelectBoxOpensOnItsRecipe()
    {
        StcRecipe first, second;
        first.name = "Dough";
        second.name = "Glaze";
        m_Prj.Root()->recipeDataSet->recipes << first << second;
        auto* box = new RecipeSelectBox(QRectF(-50, -15, 100, 30));
        // The box is bound to the second recipe, so a dialog that merely opened on the first entry
        // would fail the check for "01:Glaze".
        box->recipeIndex = 1;
        box->face.styles[0].font.setFamily("Not Installed Sans");
        box->SetControlNo(7);
        m_Prj.Place(box);
        m_Prj.Settle();
        RecipeSelectBoxDlg dialog(box);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("RpSl0007"));
        QCOMPARE(Combo(&dialog, "cbRecipeGroup")->count(), 2);
        QCOMPARE(Combo(&dialog, "cbRecipeGroup")->itemText(0), QString("00:Dough"));
        QCOMPARE(Combo(&dialog, "cbRecipeGroup")->currentText(), QString("01:Glaze"));
        QCOMPARE(Combo(&dialog, "cbTextFont")->currentText(), QString("Not Installed Sans"));
        QCOMPARE(Combo(&dialog, "cbTextFontSize")->currentText(), QString("25"));
        // The dialog is never shown, so isVisible() would be false for every child. isHidden()
        // tells the widgets hidden on purpose.
        QVERIFY(Child<QWidget>(&dialog, "rdoListBoxStyle")->isHidden());
        QVERIFY(Spin(&dialog, "spinListBoxNumRows")->isHidden());
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QVERIFY(runner.arguments.value(0).value(0).endsWith("::/Controls/GraphicsChart/RecipeSelectBox.htm"));
        Combo(&dialog, "cbRecipeGroup")->setCurrentIndex(0);
        Combo(&dialog, "cbTextFontSize")->setCurrentText("30");
        // an address typed by hand is parsed and kept
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(true);
        Edit(&dialog, "editTouchBitCtrl")->setText("x");
        CheckOk(dialog, AddressFailure("触摸选项卡-控制位地址", false, "x"));
        m_Prj.Ui()->messages.clear();
        // The text has no separator between area and number: "HW_Bit5.2" must come out as area
        // "HW_Bit" and address "5.2".
        Edit(&dialog, "editTouchBitCtrl")->setText("HW_Bit5.2");
        QVERIFY(AcceptDialog(dialog));
        const RecipeSelectBoxData& d = dialog.Value().data;
        QCOMPARE(d.recipeIndex, 0);
        // Changing only the size must not replace the family, which the font list here cannot
        // offer.
        QCOMPARE(d.face.styles[0].font.family(), QString("Not Installed Sans"));
        QCOMPARE(d.face.styles[0].font.pixelSize(), 30);
        QCOMPARE(d.conditions.touchBitCtrl.address, PlcAddr(false, "HW_Bit", "5.2", 0));
        QVERIFY(d.boxStyle);
    }

    // The selection box's OK checks in their order: the touch tab's
    // addresses, its notification value, then the display bit.
    void selectBoxOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        const Setup emptyValue = [](QDialog* d) {
            Check(d, "ckbInformReg")->setChecked(true);
            Edit(d, "editInformRegAddr")->setText("HW5");
        };
        const Setup displayBit = [](QDialog* d) {
            Check(d, "ckbShowBitCtrl")->setChecked(true);
            Edit(d, "editShowBitCtrl")->setText("x");
        };
        QTest::newRow("defaults") << Setup([](QDialog*) {}) << QString();
        // Both faults are set at once, so the message that appears shows which check comes first.
        QTest::newRow("the notification value before the display bit")
            << AllOf({emptyValue, displayBit}) << QString("触摸选项卡-通知寄存器-设置值 不能为空!");
        QTest::newRow("the display bit") << displayBit << AddressFailure("显示选项卡-控制位地址", false, "x");
        // AllOf applies its parts in order, so the typed "x" replaces the valid "HW5" of
        // emptyValue. Three faults are then present and the register address must be the one
        // reported.
        QTest::newRow("the notification register before its value")
            << AllOf({emptyValue, TypedText("editInformRegAddr", "x"), displayBit})
            << AddressFailure("触摸选项卡-通知寄存器地址", true, "x", 0);
    }

    void selectBoxOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        m_Prj.Root()->recipeDataSet->recipes << StcRecipe();
        auto* box = new RecipeSelectBox(QRectF(-50, -15, 100, 30));
        m_Prj.Place(box);
        m_Prj.Settle();
        RecipeSelectBoxDlg dialog(box);
        setup(&dialog);
        CheckOk(dialog, message);
    }

    // A list-style box of an older project shows and keeps its row count.
    void aListStyleBoxShowsItsRows()
    {
        m_Prj.Root()->recipeDataSet->recipes << StcRecipe();
        auto* box = new RecipeSelectBox(QRectF(-50, -15, 100, 30));
        box->boxStyle = false;
        box->listRows = 9;
        m_Prj.Place(box);
        m_Prj.Settle();
        RecipeSelectBoxDlg dialog(box);
        // The same field is hidden for a box in the drop-down form.
        QVERIFY(!Spin(&dialog, "spinListBoxNumRows")->isHidden());
        QCOMPARE(Spin(&dialog, "spinListBoxNumRows")->value(), 9);
        Spin(&dialog, "spinListBoxNumRows")->setValue(12);
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.listRows, quint8(12));
        QVERIFY(!dialog.Value().data.boxStyle);
    }

    // ---- The recipe display table ----

    // Two recipes: "Dough" of three ratios, "Glaze" of two that the panel
    // may edit.
    RecipeShowTable* PlaceTable()
    {
        StcRecipe dough, glaze;
        dough.name = "Dough";
        dough.ratioCount = 3;
        // Only this recipe is locked against editing on the panel. "Glaze" keeps the default,
        // which the tests count on being editable.
        dough.editableInHmi = false;
        dough.ratioNames[0] = QStringList{"a", "b", "c"};
        dough.ratioNames[1] = QStringList{"A", "B", "C"};
        glaze.name = "Glaze";
        glaze.ratioCount = 2;
        glaze.ratioNames[0] = QStringList{"x", "y"};
        m_Prj.Root()->recipeDataSet->recipes << dough << glaze;
        auto* table = new RecipeShowTable(QRectF(-100, -50, 200, 100));
        table->SetControlNo(7);
        m_Prj.Place(table);
        m_Prj.Settle();
        return table;
    }

    // The cast gives null when the cell holds no check box, so the row must be below the table's
    // current row count.
    static QCheckBox* Ratio(QDialog* dialog, int row)
    {
        return qobject_cast<QCheckBox*>(RatioTable(dialog)->cellWidget(row, 1));
    }

    // The ratios shown: "全选" off keeps the first, OK refuses none, an
    // editable recipe shows them all and locks the choice.
    void aTableShowsTheRatiosChosen()
    {
        RecipeShowTableDlg dialog(PlaceTable());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("RpSw0007"));
        QCOMPARE(RatioTable(&dialog)->rowCount(), 3);
        QCOMPARE(RatioTable(&dialog)->item(1, 0)->text(), QString("b"));
        QVERIFY(Child<QLabel>(&dialog, "lbRemark")->isHidden());
        Check(&dialog, "ckbEnShowAllRatio")->setChecked(false);
        QVERIFY(Ratio(&dialog, 0)->isChecked() && !Ratio(&dialog, 1)->isChecked() && !Ratio(&dialog, 2)->isChecked());
        // The first ratio is the one left ticked by the switch above, so clearing it leaves none
        // and OK has to refuse.
        Ratio(&dialog, 0)->setChecked(false);
        CheckOk(dialog, "配方选项卡至少选择显示一条配方!");
        m_Prj.Ui()->messages.clear();
        Ratio(&dialog, 2)->setChecked(true);
        QVERIFY(AcceptDialog(dialog));
        // The flags follow the rows: only the third ratio was ticked.
        QCOMPARE(dialog.Value().data.shownFlags, (QList<bool>{false, false, true}));
        Combo(&dialog, "cbRecipeGroup")->setCurrentIndex(1);
        QCOMPARE(RatioTable(&dialog)->rowCount(), 2);
        QVERIFY(!Child<QLabel>(&dialog, "lbRemark")->isHidden());
        QVERIFY(!RatioTable(&dialog)->isEnabled());
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.recipeGroup, quint8(1));
        // The flags are made anew for the two ratios of "Glaze"; the earlier choice of false,
        // false, true must not carry over.
        QCOMPARE(dialog.Value().data.shownFlags, (QList<bool>{true, true}));
    }

    // The names of the language chosen, the titles of each language kept
    // across a switch, the display bit typed by hand parsed.
    void aTableKeepsItsTitlesAndNames()
    {
        RecipeShowTableDlg dialog(PlaceTable());
        Edit(&dialog, "editRecipePartColTitle")->setText("Teil");
        // "Teil" has to be stored before the field is refilled for the second language; it is
        // checked after OK.
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(1);
        QVERIFY(Child<QWidget>(&dialog, "btnColumnTitleColor")->isHidden());
        Edit(&dialog, "editRecipePartColTitle")->setText("Part");
        // The language of the ratio names is chosen apart from that of the titles, so each needs
        // its own switch.
        Combo(&dialog, "cbRecipeRatioLang")->setCurrentIndex(1);
        QCOMPARE(RatioTable(&dialog)->item(2, 0)->text(), QString("C"));
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        Edit(&dialog, "editShowBitCtrl")->setText("HW_Bit7.1");
        QVERIFY(AcceptDialog(dialog));
        const RecipeShowTableData& d = dialog.Value().data;
        QCOMPARE(d.columnTitles[0], QString("Teil"));
        QCOMPARE(d.columnTitles[1], QString("Part"));
        QCOMPARE(d.ratioNames, (QStringList{"A", "B", "C"}));
        QCOMPARE(d.conditions.showBitCtrl.address, PlcAddr(false, "HW_Bit", "7.1", 0));
    }
};

// Dialogs need a QApplication, which QTEST_MAIN creates in a Qt Widgets test. The moc output is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestRecipeDisplayDialogs)
#include "tst_recipedisplaydlgs.moc"
