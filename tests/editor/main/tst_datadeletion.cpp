// Deleting a history-data group or a recipe from the project tree, with the
// real objects that show them: the objects of the deleted entry go after a
// question each (a No stops the command where it stands), the others move
// down to their entry's new place and take its items, ratios and
// components again, the tree rows are renumbered, and every object left is
// written to the panel's frame file.
#include "AddressCheck.h"
#include "DataBaseEstimate.h"
#include "DialogTestKit.h"
#include "HisdataSampleSet.h"
#include "MainWindow.h"
#include "ProjectTree.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "charts/HistoryChart.h"
#include "datatables/HistoryDataTable.h"
#include "recipes/RecipeSelectBox.h"
#include "recipes/RecipeShowTable.h"
#include "xycurvesbars/LocusChart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each entry of an item's names gets the same text, so an item name the tests expect holds
// whichever of the entries is read.
StcHisdataSample Group(const QString& name, const QStringList& items)
{
    StcHisdataSample group;
    group.name = name;
    for (const QString& itemName : items) {
        StcHisdataItem item;
        for (QString& text : item.names)
            text = itemName;
        group.items << item;
    }
    return group;
}

// Ratio and part names are repeated over all their entries, as in Group. The default parts are
// cleared first, so the recipe holds exactly the parts passed in, and ratioCount is taken from the
// list so that it can't differ from the names.
StcRecipe Recipe(const QString& name, const QStringList& ratios, const QStringList& parts, bool exchanged)
{
    StcRecipe recipe;
    recipe.name = name;
    recipe.ratioCount = qint16(ratios.size());
    for (QStringList& names : recipe.ratioNames)
        names = ratios;
    recipe.parts.clear();
    for (const QString& partName : parts) {
        StcRecipePart part;
        for (QString& text : part.names)
            text = partName;
        recipe.parts << part;
    }
    recipe.UpdateOffsets(0);
    recipe.exchangeTable = exchanged;
    return recipe;
}

// The object's V109 panel record, as the frame file holds it.
QByteArray PanelRecord(const QGraphicsItem* object)
{
    // Returns an empty array when the type's writer reports anything but 0. CheckFrameFile counts
    // that as a failure.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // Has to come before the first write, so that the whole record goes out under the pinned
    // stream settings.
    PanelFormat::Pin(s);
    const ObjectType* type = ObjectTypeRegistry::Find(object->type());
    // Must be the same version as CheckFrameFile passes to CompileToFile, because the two results
    // are compared byte for byte.
    const RecordContext context = RecordContext::ForPanel(109);
    if (type->writePanelRecord(object, s, context) != 0)
        return QByteArray();
    return bytes;
}

} // namespace

// Lets the answer lists travel as a QTest data column. The macro specialises a global template, so
// it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<QMessageBox::StandardButton>)

class TestDataDeletion : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // In each of these arrays the index is the group or recipe the object was placed on by
    // MakeProject, and it stays so after a deletion: m_Charts[1] is still the chart of G1 when its
    // hisdataIndex has become 0. The pointers are also read after a deletion, where a null scene()
    // tells that the object was taken out, so the tests count on removal not freeing the object.
    HistoryChart* m_Charts[2] = {};
    HistoryDataTable* m_HistoryTables[2] = {};
    RecipeSelectBox* m_Boxes[2] = {};
    RecipeShowTable* m_RecipeTables[2] = {};
    LocusChart* m_Locus[2] = {};

    HMI* Root() const { return m_Project.Root(); }
    static MainWindow* Window() { return MainWindow::GetInstance(); }

    // Two groups and two recipes, and on frame 1 a history chart and a
    // history-data table on each group and a selection box, a display table
    // and a locus chart on each recipe (control numbers 1 and 2).
    void MakeProject()
    {
        // The two entries differ in names and in sizes (two items against three, one ratio against
        // two, one part against three), so an object moved to index 0 can't pass its checks with
        // the data of the deleted entry.
        Root()->hisdataSampleSet->groups = {Group("G0", {"a0", "b0"}), Group("G1", {"a1", "b1", "c1"})};
        Root()->recipeDataSet->recipes = {Recipe("R0", {"r0"}, {"p0"}, false),
                                          Recipe("R1", {"s0", "s1"}, {"q0", "q1", "q2"}, true)};
        for (int i = 0; i < 2; ++i) {
            // The rows start at y 20 and 240. The lowest object of a row, the locus chart, ends at
            // y + 140, so the first row ends at 160 and the two don't overlap.
            const double y = 20 + 220 * i;
            m_Charts[i] = m_Project.Place(new HistoryChart(QRectF(0, 0, 200, 120)), QPointF(10, y));
            m_Charts[i]->hisdataIndex = i;
            m_Charts[i]->FollowGroup(Root()->hisdataSampleSet->groups.at(i));
            // Item 1 exists in both groups and differs from the 0 expected after a deletion, so
            // the reset of the pens can be seen. It is set after FollowGroup so that the value
            // stands whatever that call leaves in the pens.
            for (StcHisCurvePen& pen : m_Charts[i]->curveStyle)
                pen.itemIndex = 1;
            m_HistoryTables[i] = m_Project.Place(new HistoryDataTable(QRectF(0, 0, 200, 100)), QPointF(220, y));
            m_HistoryTables[i]->BindGroup(Root()->hisdataSampleSet->groups.at(i), i);
            m_Boxes[i] = m_Project.Place(new RecipeSelectBox(QRectF(0, 0, 100, 30)), QPointF(430, y));
            m_Boxes[i]->recipeIndex = i;
            m_RecipeTables[i] = m_Project.Place(new RecipeShowTable(QRectF(0, 0, 150, 100)), QPointF(540, y));
            m_RecipeTables[i]->BindRecipe(i);
            m_Locus[i] = m_Project.Place(new LocusChart(QRectF(0, 0, 100, 100)), QPointF(430, y + 40));
            m_Locus[i]->recipeGroup = qint16(i);
            // The number shows up in the questions: objects of entry 0 get 1 and are asked about
            // as "0001".
            for (GraphicsItem* object : QList<GraphicsItem*>{m_Charts[i], m_HistoryTables[i], m_Boxes[i],
                                                            m_RecipeTables[i], m_Locus[i]})
                object->SetControlNo(i + 1);
        }
        // The groups and recipes were written straight into the data sets, so the tree is rebuilt
        // here to have the rows that the tests compare.
        Tree()->ClearTree();
        Tree()->LoadTree(false);
    }

    QStringList Questions() const
    {
        QStringList texts;
        for (const FakeUiService::Shown& shown : m_Project.Ui()->messages)
            texts << shown.text;
        return texts;
    }

    // Every object still in a screen is written to the frame file, and
    // none of those taken out.
    void CheckFrameFile(const QList<const GraphicsItem*>& kept, const QList<const GraphicsItem*>& gone)
    {
        // A failing check returns from this helper only, not from the test that called it, so the
        // tests call it as their last step.
        QCOMPARE(AddressCheck::CheckDataBindings(*Root()), 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("frame_0");
        QCOMPARE(m_Project.FrameOne()->CompileToFile(path, RecordContext::ForPanel(109)), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const GraphicsItem* object : kept) {
            const QByteArray record = PanelRecord(object);
            // The test for an empty record is needed because contains() is true for an empty
            // array, which would let an object that couldn't be written pass.
            QVERIFY2(!record.isEmpty() && bytes.contains(record), qPrintable(ObjectTypeRegistry::DisplayName(object->type())));
        }
        for (const GraphicsItem* object : gone)
            QVERIFY2(!object->scene(), qPrintable(ObjectTypeRegistry::DisplayName(object->type())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        Window()->show();
    }

    void init()
    {
        // The project has to be open before MakeProject, which fills its data sets and places
        // objects on its frame. Nothing in this set-up may leave backup flag 4 or 5 set, as the
        // tests read both as the effect of the delete command.
        m_Project.Open();
        g_PrjOpened = true;
        g_CurLang = "Chinese";
        m_Project.Settle();
        MakeProject();
    }

    void cleanup()
    {
        // Both estimates are waited for before the tree is cleared and the project closed.
        Root()->dataBaseEstimate->Wait(DataBaseEstimate::History);
        Root()->dataBaseEstimate->Wait(DataBaseEstimate::Recipe);
        // Keeps the row chosen by one test from carrying over into the next.
        Window()->treeChildIndex = -1;
        Tree()->ClearTree();
        g_PrjOpened = false;
        m_Project.Close();
    }

    // ---- History-data groups ----

    void deletingAGroup_data()
    {
        // The first answer is for the command's own question, the rest are for the objects in the
        // order they are asked about.
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<int>("questions");   // the object questions asked
        QTest::addColumn<bool>("chartGone");  // the chart of group 0
        QTest::addColumn<bool>("tableGone");  // the table of group 0
        QTest::addColumn<bool>("deleted");
        using B = QMessageBox::StandardButton;
        // Three answers make two object questions: one for the command, then the chart, then the
        // table.
        QTest::newRow("yes to both objects") << QList<B>{B::Yes, B::Yes, B::Yes} << 2 << true << true << true;
        QTest::newRow("no to the chart") << QList<B>{B::Yes, B::No} << 1 << false << false << false;
        // The chart goes as soon as its question is answered, so it stays gone although the No for
        // the table keeps the group.
        QTest::newRow("yes to the chart, no to the table")
            << QList<B>{B::Yes, B::Yes, B::No} << 2 << true << false << false;
        QTest::newRow("no to the first question") << QList<B>{B::No} << 0 << false << false << false;
    }
    void deletingAGroup()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(int, questions);
        QFETCH(bool, chartGone);
        QFETCH(bool, tableGone);
        QFETCH(bool, deleted);
        m_Project.Ui()->answers = answers;
        // Picks the group by its index, without a click on the tree row.
        Window()->treeChildIndex = 0;
        Window()->actHisdataDel_triggered();

        const QStringList asked = Questions();
        // The 1 is the command's own question, which is asked even when its answer is No.
        QCOMPARE(asked.size(), 1 + questions);
        QCOMPARE(asked.first(), QString("是否删除所选历史数据组？"));
        const QString objectQuestion = "使用了该历史数据组，删除后该控件将自动删除，是否确定删除？";
        if (questions >= 1)
            QCOMPARE(asked.at(1), "001:F1-历史趋势图0001" + objectQuestion);
        if (questions >= 2)
            QCOMPARE(asked.at(2), "001:F1-历史数据显示表0001" + objectQuestion);
        QCOMPARE(!m_Charts[0]->scene(), chartGone);
        QCOMPARE(!m_HistoryTables[0]->scene(), tableGone);
        // Flag 5 follows the objects and flag 4 the list. With Yes to the chart and No to the
        // table, 5 is set and 4 is not.
        QCOMPARE(QNProject::IsBackupModified(5), chartGone || tableGone);
        QCOMPARE(QNProject::IsBackupModified(4), deleted);

        const QList<StcHisdataSample>& groups = Root()->hisdataSampleSet->groups;
        if (!deleted) {
            // Nothing moved: the second group's objects still show it.
            QCOMPARE(groups.size(), 2);
            QCOMPARE(m_Charts[1]->hisdataIndex, 1);
            QCOMPARE(m_Charts[1]->curveStyle[0].itemIndex, qint8(1));
            QCOMPARE(m_HistoryTables[1]->hisdataIndex, 1);
            QCOMPARE(RowTexts(Tree()->itemHisdata), (QStringList{"00:G0", "01:G1"}));
            return;
        }
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().name, QString("G1"));
        QCOMPARE(RowTexts(Tree()->itemHisdata), QStringList{"00:G1"});
        // G1 was at index 1 and is at 0 once G0 is gone, so its chart has to follow.
        QCOMPARE(m_Charts[1]->hisdataIndex, 0);
        // MakeProject had set these pens to item 1. Moving the chart to its group's new place puts
        // all of them back to item 0.
        for (const StcHisCurvePen& pen : m_Charts[1]->curveStyle)
            QCOMPARE(pen.itemIndex, qint8(0));
        QCOMPARE(m_HistoryTables[1]->hisdataIndex, 0);
        QCOMPARE(m_HistoryTables[1]->historyDataName, (QStringList{"a1", "b1", "c1"}));
        // One flag for each of G1's three items, all shown.
        QCOMPARE(m_HistoryTables[1]->historyDataShow, (QList<bool>{true, true, true}));
        // Undo brings nothing back.
        QVERIFY(!Stack()->canUndo());
        CheckFrameFile({m_Charts[1], m_HistoryTables[1], m_Boxes[0], m_Boxes[1], m_RecipeTables[0],
                        m_RecipeTables[1], m_Locus[0], m_Locus[1]},
                       {m_Charts[0], m_HistoryTables[0]});
    }

    // The second group's objects stay and keep showing it; the first
    // group's objects move to nothing below them.
    void deletingTheSecondGroup()
    {
        m_Project.Ui()->answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
        Window()->treeChildIndex = 1;
        Window()->actHisdataDel_triggered();
        QVERIFY(!m_Charts[1]->scene() && !m_HistoryTables[1]->scene());
        QCOMPARE(m_Charts[0]->hisdataIndex, 0);
        // The chart's index stays 0, yet its pens still go from item 1 back to item 0, so the
        // reset isn't limited to charts whose index changes.
        QCOMPARE(m_Charts[0]->curveStyle[5].itemIndex, qint8(0));
        QCOMPARE(m_HistoryTables[0]->historyDataName, (QStringList{"a0", "b0"}));
        QCOMPARE(RowTexts(Tree()->itemHisdata), QStringList{"00:G0"});
    }

    // ---- Recipes ----

    void deletingARecipe_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QStringList>("gone");  // of recipe 0's objects: box, table, locus
        QTest::addColumn<bool>("deleted");
        using B = QMessageBox::StandardButton;
        QTest::newRow("yes to every object")
            << QList<B>{B::Yes, B::Yes, B::Yes, B::Yes} << QStringList{"box", "table", "locus"} << true;
        QTest::newRow("no to the selection box") << QList<B>{B::Yes, B::No} << QStringList{} << false;
        // Box and table are already gone when the locus chart gets its No, and they stay gone
        // while the recipe is kept.
        QTest::newRow("no to the locus chart")
            << QList<B>{B::Yes, B::Yes, B::Yes, B::No} << QStringList{"box", "table"} << false;
    }
    void deletingARecipe()
    {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, gone);
        QFETCH(bool, deleted);
        m_Project.Ui()->answers = answers;
        m_Project.FrameOne()->clearSelection();
        // Starts with an unrelated object selected, so the checks below can tell that asking about
        // an object replaces the selection.
        m_Charts[1]->setSelected(true);
        Window()->treeChildIndex = 0;
        Window()->actRecipeDel_triggered();

        const QStringList asked = Questions();
        // Each data row lists exactly as many answers as there are questions, the command's own
        // included.
        QCOMPARE(asked.size(), answers.size());
        QCOMPARE(asked.first(), QString("是否删除所选配方？"));
        const QString objectQuestion = "使用了该配方，删除后该控件将自动删除，是否确定删除？";
        const QStringList names = {"配方选择框", "配方显示表", "刀槽轨迹图"};
        // Entry 0 is the command's question, so object question i matches name i - 1: the box is
        // at 1, the table at 2 and the locus chart at 3.
        for (int i = 1; i < asked.size(); ++i)
            QCOMPARE(asked.at(i), "001:F1-" + names.at(i - 1) + "0001" + objectQuestion);
        QCOMPARE(!m_Boxes[0]->scene(), gone.contains("box"));
        QCOMPARE(!m_RecipeTables[0]->scene(), gone.contains("table"));
        QCOMPARE(!m_Locus[0]->scene(), gone.contains("locus"));
        // No flag of its own for a recipe object, only for the list.
        QVERIFY(!QNProject::IsBackupModified(5));
        QCOMPARE(QNProject::IsBackupModified(4), deleted);

        const QList<StcRecipe>& recipes = Root()->recipeDataSet->recipes;
        if (!deleted) {
            // The object the last question was about is selected; the
            // locus chart joins the display table's selection.
            const bool locus = gone.contains("table");
            // If the table is gone, the No was for the locus chart. Otherwise it was for the box,
            // the first object asked about.
            QVERIFY(locus ? m_Locus[0]->isSelected() : m_Boxes[0]->isSelected());
            QVERIFY(!m_Charts[1]->isSelected());
            QCOMPARE(recipes.size(), 2);
            QCOMPARE(m_Boxes[1]->recipeIndex, 1);
            QCOMPARE(int(m_RecipeTables[1]->recipeGroup), 1);
            QCOMPARE(int(m_Locus[1]->recipeGroup), 1);
            return;
        }
        QCOMPARE(recipes.size(), 1);
        QCOMPARE(RowTexts(Tree()->itemRecipe), QStringList{"00:R1"});
        QCOMPARE(m_Boxes[1]->recipeIndex, 0);
        QCOMPARE(int(m_Locus[1]->recipeGroup), 0);
        RecipeShowTable* table = m_RecipeTables[1];
        QCOMPARE(int(table->recipeGroup), 0);
        // Ratios, flags, components and the exchange setting must all be those of R1, which
        // differs from R0 in each of them.
        QCOMPARE(table->ratioNames, (QStringList{"s0", "s1"}));
        QCOMPARE(table->shownFlags, (QList<bool>{true, true}));
        QCOMPARE(table->componentNames, (QStringList{"q0", "q1", "q2"}));
        QVERIFY(table->exchanged);
        CheckFrameFile({m_Charts[0], m_Charts[1], m_HistoryTables[0], m_HistoryTables[1], m_Boxes[1],
                        m_RecipeTables[1], m_Locus[1]},
                       {m_Boxes[0], m_RecipeTables[0], m_Locus[0]});
    }

    // A table below the deleted recipe keeps the ratios its user chose.
    void aTableBelowTheDeletedRecipeKeepsItsChoice()
    {
        // R0 has one ratio, hence one flag. False differs from the true that a table gets when it
        // takes its ratios again, so a needless refresh would show.
        m_RecipeTables[0]->shownFlags = {false};
        m_Project.Ui()->answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
        Window()->treeChildIndex = 1;
        Window()->actRecipeDel_triggered();
        QVERIFY(!m_RecipeTables[1]->scene());
        QCOMPARE(int(m_RecipeTables[0]->recipeGroup), 0);
        QCOMPARE(m_RecipeTables[0]->shownFlags, QList<bool>{false});
        QCOMPARE(RowTexts(Tree()->itemRecipe), QStringList{"00:R0"});
    }

    // A locus chart may stand without a recipe: the deletion of the last
    // recipe leaves the one that showed another.
    void aLocusChartOnNoRecipeIsNotAsked()
    {
        // With -1 the chart matches no recipe index.
        m_Locus[0]->recipeGroup = -1;
        m_Project.Ui()->answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
        Window()->treeChildIndex = 0;
        Window()->actRecipeDel_triggered();
        // The command, the box and the table are asked about, so the fourth answer is left over.
        QCOMPARE(Questions().size(), 3);
        QVERIFY(m_Locus[0]->scene());
        // The index is below the deleted one, so it must not be lowered to -2 or turned into a
        // valid recipe.
        QCOMPARE(int(m_Locus[0]->recipeGroup), -1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestDataDeletion)
#include "tst_datadeletion.moc"
