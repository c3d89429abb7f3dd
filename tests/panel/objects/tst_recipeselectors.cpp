// The recipe selection box on the panel (object kind 12), from the
// editor's golden records read through the object factory to the end
// marker after them: the drop-down form offering the ratios of its recipe
// group by the names of the record or of the recipe store, showing the
// ratio its group's register holds, the operator's choice made the store's
// current group and ratio, the count following the store's group, the
// language switch, the display condition; and the list form, which only
// shows the names.
#include "ConditionRights.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PanelServices.h"
#include "PanelState.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "recipes/ReSelList.h"
#include "recipes/RecipeSelBox.h"
#include "recipes/RecipeSelList.h"

#include <QFile>
#include <QtTest>

using namespace RecipeParamBytes;

namespace {

// Group 1 of the store, the one the records name: `ratios` ratios named
// "T0", "T1", ... in the first language.
QByteArray Store(quint16 ratios)
{
    Group first;
    first.ratios = 1;
    first.elements = {Element{0, 1, 200, 0, 5, 0}};
    first.ratioNames = QStringList{"A"};
    Group bound = first;
    bound.ratios = ratios;
    bound.ratioNames.clear();
    for (int i = 0; i < ratios; ++i)
        bound.ratioNames << QString("T%1").arg(i);
    return RecipeParam({first, bound});
}

quint8 LevelOne()
{
    return 0x01;
}

quint8 LevelTwo()
{
    return 0x02;
}

} // namespace

class TestRecipeSelectors : public QObject
{
    Q_OBJECT

    QWidget* m_Page = nullptr;
    Recipe m_Store;
    PanelServices m_Services;

    // The objects of the fixture `name` read to the end marker after it.
    template<typename Object>
    Object* Read(const QString& name)
    {
        QFile fixture(PanelFixtures::Path("recipes/" + name));
        if (!fixture.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray list = fixture.readAll() + char(PanelFormat::EndMarker);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
            return nullptr;
        const QList<Object*> objects = m_Page->findChildren<Object*>();
        return objects.size() == 1 ? objects.first() : nullptr;
    }

    void UseStore(quint16 ratios)
    {
        const QByteArray bytes = Store(ratios);
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        QVERIFY(m_Store.Init(s));
    }

    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        Languages(2);
        ShowLanguage(0);
        ConditionRights::Install(&LevelOne);
        m_Services = PanelServices::Process();
        m_Services.recipes = &m_Store;
        UseStore(3);
        m_Page = new QWidget;
        m_Page->resize(800, 480);
    }

    void cleanup()
    {
        delete m_Page;
        m_Page = nullptr;
        ConditionRights::Install(nullptr);
    }

    // Every version's record; the names of a recipe the panel may edit come
    // from the store, the others from the record.
    void goldenBoxesAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("items");
        for (const char* version : {"V105", "V107", "V109"}) {
            QTest::newRow(qPrintable(QString("editable %1").arg(version)))
                << QString("recipeselect_%1.bin").arg(version) << QStringList{"T0", "T1", "T2"};
            QTest::newRow(qPrintable(QString("not editable %1").arg(version)))
                << QString("recipeselect_locked_%1.bin").arg(version) << QStringList{"R0", "R1", "R2"};
        }
    }

    void goldenBoxesAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        RecipeSelBox* box = Read<RecipeSelBox>(file);
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(240, 186, 120, 30));
        QCOMPARE(box->Group(), quint8(1));
        QTEST(Items(box), "items");
        QVERIFY(box->styleSheet().contains("background:#0a141e; color:#010203"));
        QCOMPARE(box->font().family(), QString("Arial"));
        // never barred: nothing lies over the box
        QVERIFY(!box->Overlay());
    }

    // The group's own register: LW64051 for group 1, LW64052 for group 2,
    // LW64050 for group 0 and every other.
    // A damaged record whose place has sides an int cannot hold, or larger
    // than any screen, is refused before the box takes the place: its
    // touch-ban overlay is laid out from the box's size.
    void aPlaceBeyondMeasureIsRefused_data()
    {
        QTest::addColumn<QRect>("place");
        for (const auto& [name, place] : PanelFiles::PlacesBeyondMeasure())
            QTest::newRow(name) << place;
    }

    void aPlaceBeyondMeasureIsRefused()
    {
        QFETCH(QRect, place);
        QFile fixture(PanelFixtures::Path("recipes/recipeselect_V109.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // the selector's record names box or list after its kind
        const QByteArray list =
            PanelFiles::WithPlace(fixture.readAll().append(char(PanelFormat::EndMarker)), place, 3);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context(m_Page);
        context.services = &m_Services;
        QVERIFY(!ObjectFactory::ReadList(s, context));
        const QList<RecipeSelBox*> boxes = m_Page->findChildren<RecipeSelBox*>();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(ObjectFactory::SizeFits(boxes.first()->geometry()));
    }

    void eachGroupHasItsRatioRegister_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("address");
        QTest::newRow("0") << 0 << 64050;
        QTest::newRow("1") << 1 << 64051;
        QTest::newRow("2") << 2 << 64052;
        QTest::newRow("4") << 4 << 64050;
    }

    void eachGroupHasItsRatioRegister()
    {
        QFETCH(int, group);
        QTEST(int(RecipeSelBox::GroupRatioRegister(quint8(group))), "address");
    }

    // A refresh shows the ratio the group's register holds; a number of no
    // ratio (also one negative as a signed word) shows none.
    void aRefreshShowsTheGroupsRatio_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("ratio 2") << 2 << 2;
        QTest::newRow("past the last") << 3 << -1;
        QTest::newRow("40000") << 40000 << -1;
    }

    void aRefreshShowsTheGroupsRatio()
    {
        QFETCH(int, value);
        RecipeSelBox* box = Read<RecipeSelBox>("recipeselect_V109.bin");
        QVERIFY(box);
        SpcData::Writer(64051, quint16(value));
        box->slotTimeUpdate();
        QTEST(box->currentIndex(), "shown");
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(0));   // shown, not chosen
    }

    // The operator's choice, the one already shown too, makes the group and
    // ratio the store's current ones.
    void theChoiceMakesTheRatioCurrent()
    {
        RecipeSelBox* box = Read<RecipeSelBox>("recipeselect_V109.bin");
        QVERIFY(box);
        emit box->activated(2);
        QCOMPARE(SpcData::Read(SysReg::RecipeGroup), quint16(1));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(2));
        QCOMPARE(SpcData::Read(64051), quint16(2));
        QCOMPARE(SpcData::Read(64050), quint16(0));
        box->slotTimeUpdate();
        QCOMPARE(box->currentIndex(), 2);
        SpcData::Writer(SysReg::RecipeRatio, 0);
        emit box->activated(2);
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(2));
    }

    // The box offers as many ratios as the store's group has, whatever its
    // record named.
    void theCountFollowsTheStore()
    {
        UseStore(5);
        RecipeSelBox* box = Read<RecipeSelBox>("recipeselect_locked_V109.bin");
        QVERIFY(box);
        QCOMPARE(Items(box), (QStringList{"T0", "T1", "T2", "T3", "T4"}));
        UseStore(2);
        box->slotTimeUpdate();
        QCOMPARE(Items(box), (QStringList{"T0", "T1"}));
    }

    // A group the store does not hold (no recipe file read) leaves the box
    // the record's names, even where they were to come from the store, on
    // every refresh; a choice still makes the group and ratio current.
    void aGroupTheStoreLacksKeepsTheRecordsNames()
    {
        m_Store.Reset();
        RecipeSelBox* box = Read<RecipeSelBox>("recipeselect_V109.bin");
        QVERIFY(box);
        QCOMPARE(Items(box), (QStringList{"R0", "R1", "R2"}));
        box->slotTimeUpdate();
        QCOMPARE(Items(box), (QStringList{"R0", "R1", "R2"}));
        emit box->activated(1);
        QCOMPARE(SpcData::Read(SysReg::RecipeGroup), quint16(1));
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(1));
    }

    // The names of the language shown: the record's second list, or for
    // names from the store, which has none in that language, the names kept.
    void theLanguageSwitchesTheNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("the record's names") << "recipeselect_locked_V109.bin" << QStringList{"S0", "S1", "S2"};
        QTest::newRow("the store's names") << "recipeselect_V109.bin" << QStringList{"T0", "T1", "T2"};
    }

    void theLanguageSwitchesTheNames()
    {
        QFETCH(QString, file);
        RecipeSelBox* box = Read<RecipeSelBox>(file);
        QVERIFY(box);
        ShowLanguage(1);
        box->slotTimeUpdate();
        QTEST(Items(box), "second");
        ShowLanguage(0);
        box->slotTimeUpdate();
        QCOMPARE(Items(box).first().at(1), QChar('0'));
    }

    // Shown to levels 1 and 3 only.
    void theDisplayConditionHidesIt()
    {
        RecipeSelBox* box = Read<RecipeSelBox>("recipeselect_V109.bin");
        QVERIFY(box);
        m_Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Page));
        box->slotTimeUpdate();
        QVERIFY(!box->isHidden());
        ConditionRights::Install(&LevelTwo);
        box->slotTimeUpdate();
        QVERIFY(box->isHidden());
    }

    // The list shows at most its rows of the record's names; selecting one
    // writes nothing.
    void theListOnlyShowsTheNames()
    {
        RecipeSelList* list = Read<RecipeSelList>("recipeselect_list_V109.bin");
        QVERIFY(list);
        QCOMPARE(list->geometry(), QRect(240, 186, 120, 30));
        QCOMPARE(list->Names()->Rows(), 4);
        QCOMPARE(list->Names()->stringList(), (QStringList{"R0", "R1", "R2"}));
        QCOMPARE(list->Names()->data(list->Names()->index(1), Qt::DisplayRole), QVariant("R1"));
        QVERIFY(!list->Names()->data(list->Names()->index(1), Qt::EditRole).isValid());
        QVERIFY(list->styleSheet().contains("font-family: Arial"));
        list->selectionModel()->select(list->Names()->index(1), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(SpcData::Read(SysReg::RecipeRatio), quint16(0));
        QCOMPARE(SpcData::Read(64051), quint16(0));
    }
};

QTEST_MAIN(TestRecipeSelectors)
#include "tst_recipeselectors.moc"
