// The main window's editing commands: multiple copy with advancing
// addresses and its limits, delete, select all, the change flags they
// mark, and the free control numbers that copies take.
#include "ControlNumbers.h"
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "QNProject.h"
#include "ShapeMimeData.h"
#include "SizeHandleRect.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

namespace {

using Cells = QMap<QString, QString>; // "row,column" -> address text

} // namespace

// Drives the main window's editing commands on a real frame and checks what they leave in four
// places: the frame's top-level items, the undo stack, the backup-modified flag and the selection.
// Before a test runs, init opens a fresh root with one empty frame, and cleanup empties the undo
// stack and closes the root again. Objects are placed by helpers that push no undo step, so the
// stack counts in the tests stem from the commands alone. The later tests count selection signals
// and compare the editor's free control numbers with a plain walk over the numbers in use.
class TestEditCommands : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Both pointers are replaced by init before each test, so nothing may keep an object or a
    // frame from one test to the next.
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    FrameEditForm* Editor() const { return m_Root->editForm; }

    // A 40 x 20 object whose top-left corner is at `topLeft`, bound to the
    // panel word HW<address>.
    RecordRect* AddSource(const QPointF& topLeft, const QString& address)
    {
        auto* shape = new RecordRect(RecordShapeType);
        shape->addr.connection = 0;
        shape->addr.regName = QStringLiteral("HW");
        shape->addr.addrText = address;
        m_Frame->addItem(shape);
        // An item's position is its centre, so half of the 40 x 20 size is added: a top-left
        // corner of (100, 100) gives the position (120, 110).
        shape->setPos(topLeft + QPointF(20, 10));
        // Adding to the frame does not replace this step: registration enters the object in the
        // editor's control list, from which the free numbers for copies are worked out.
        Window()->RegisterItem(shape);
        return shape;
    }

    // The copies' addresses by their place in the grid.
    Cells Grid(const RecordRect* source) const
    {
        Cells cells;
        const QPointF origin = source->pos();
        for (QGraphicsItem* item : TopLevel(m_Frame)) {
            if (item == source)
                continue;
            const QPointF d = item->pos() - origin;
            // A cell is the object plus the spacing of 10: 40 + 10 = 50 across and 20 + 10 = 30
            // down. A copy at an offset of (50, 60) is therefore row 2, column 1.
            const int column = qRound(d.x() / 50), row = qRound(d.y() / 30);
            // Two copies in one cell would leave a single entry here; the caller's count of
            // selected items reveals such a pair. The cast relies on the frame holding nothing but
            // RecordRect objects at top level.
            cells.insert(QStringLiteral("%1,%2").arg(row).arg(column), static_cast<RecordRect*>(item)->addr.addrText);
        }
        return cells;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        RegisterRecordShapes({RecordShapeType});
        Window()->show();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        m_Root->ShowEditForm();
        m_Frame = Editor()->NewFrame(1, QStringLiteral("F1"));
        // Cleared last, so that a mark left by opening the root or adding the frame is not taken
        // for the work of the command under test.
        QNProject::ClearBackupModified();
    }

    void cleanup()
    {
        // The undo steps go first, while the frame they act on still exists. It also lets the next
        // test count its steps from 0.
        Stack()->clear();
        CloseTestRoot(m_Root);
    }

    // ---- Multiple copy ----

    // Copies spaced 10 apart (cells of 50 x 30); the source at row 0,
    // column 0 keeps HW100.
    void multipleCopyAdvancesAddresses_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("increment");
        QTest::addColumn<QPointF>("topLeft");
        QTest::addColumn<Cells>("expected");
        const QPointF free(100, 100);
        // Along rows the address is 100 + increment * (row * columns + column): row 2, column 1 is
        // the fifth copy, so 100 + 2 * 5 = 110.
        QTest::newRow("3 x 2 along rows, by 2")
            << 3 << 2 << false << 2 << free
            << Cells{{"0,1", "102"}, {"1,0", "104"}, {"1,1", "106"}, {"2,0", "108"}, {"2,1", "110"}};
        // Down columns the address is 100 + increment * (column * rows + row): row 0, column 1
        // follows the three cells of the first column, so 100 + 2 * 3 = 106.
        QTest::newRow("3 x 2 down columns, by 2")
            << 3 << 2 << true << 2 << free
            << Cells{{"0,1", "106"}, {"1,0", "102"}, {"1,1", "108"}, {"2,0", "104"}, {"2,1", "110"}};
        QTest::newRow("interval 0 keeps the address")
            << 1 << 3 << false << 0 << free << Cells{{"0,1", "100"}, {"0,2", "100"}};
        // Rows 0 and 1 end at 440 and 470; row 2 would end at 500 > 480.
        QTest::newRow("third row past the bottom")
            << 3 << 2 << false << 1 << QPointF(100, 420)
            << Cells{{"0,1", "101"}, {"1,0", "102"}, {"1,1", "103"}};
        // Columns end at 800 and 850: only the source's column fits.
        QTest::newRow("second column past the edge")
            << 2 << 2 << true << 1 << QPointF(760, 100) << Cells{{"1,0", "101"}};
        // No copy is made, yet the command still succeeds, pushes its one undo step and marks the
        // frame as changed, since the checks below hold for this row too.
        QTest::newRow("one by one") << 1 << 1 << false << 1 << free << Cells{};
    }
    void multipleCopyAdvancesAddresses()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, vertical);
        QFETCH(int, increment);
        QFETCH(QPointF, topLeft);
        QFETCH(Cells, expected);
        RecordRect* source = AddSource(topLeft, QStringLiteral("100"));
        source->setSelected(true);
        QVERIFY(Window()->MultiCopy(rows, columns, 10, 10, vertical, increment));
        QCOMPARE(Grid(source), expected);
        QCOMPARE(source->addr.addrText, QStringLiteral("100"));
        // One step for all copies, which are selected with the source.
        QCOMPARE(Stack()->count(), 1);
        // The extra one is the source, which stays selected beside its copies.
        QCOMPARE(m_Frame->selectedItems().size(), expected.size() + 1);
        QVERIFY(QNProject::IsBackupModified(0));
        Stack()->undo();
        // Comparing pointers shows that undo leaves the very same source object, not an equal one.
        QCOMPARE(TopLevel(m_Frame), QList<QGraphicsItem*>{source});
    }

    // An address that would leave its register's range stops the whole
    // command before anything is added.
    void multipleCopyOutOfRangeAddsNothing()
    {
        // Must exist before the command runs, so that the warning is recorded in its list and can
        // be read below.
        FakeUiService ui;
        // The three copies would need 65534, 65535 and 65536. The command refuses them all, not
        // only those that do not fit.
        RecordRect* source = AddSource(QPointF(100, 100), QStringLiteral("65533"));
        source->setSelected(true);
        QVERIFY(!Window()->MultiCopy(2, 2, 10, 10, false, 1));
        QCOMPARE(TopLevel(m_Frame).size(), 1);
        QCOMPARE(Stack()->count(), 0);
        // A copy that was registered but never put on the frame would show up only here.
        QCOMPARE(Editor()->ControlList(RecordShapeType).size(), 1);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(ui.messages.first().text, QStringLiteral("复制的控件地址会超范围！\n建议修改复制个数"));
    }

    // Copies of an object without an address are made; there is nothing
    // to advance.
    void multipleCopyWithoutAddress()
    {
        // Connection and register name are still filled in by AddSource; an empty address text
        // alone makes the address count as not set.
        RecordRect* source = AddSource(QPointF(100, 100), QString());
        source->setSelected(true);
        QVERIFY(Window()->MultiCopy(2, 2, 10, 10, false, 1));
        QCOMPARE(TopLevel(m_Frame).size(), 4);
        for (QGraphicsItem* item : TopLevel(m_Frame))
            QVERIFY(!static_cast<RecordRect*>(item)->addr.IsSet());
    }

    // A 5 x 5 grid numbers its 24 copies 0..24 without the source's 0.
    void multipleCopyTakesFreeNumbers()
    {
        RecordRect* source = AddSource(QPointF(10, 10), QStringLiteral("0"));
        source->setSelected(true);
        // With a spacing of 1 the cells are 41 x 21, so the last copy ends at (10 + 4 * 41 + 40,
        // 10 + 4 * 21 + 20) = (214, 114) and no cell is dropped at an edge.
        QVERIFY(Window()->MultiCopy(5, 5, 1, 1, false, 1));
        QList<int> numbers;
        for (QGraphicsItem* item : TopLevel(m_Frame))
            numbers << static_cast<RecordRect*>(item)->GetControlNo();
        // Sorting leaves open which copy gets which number; a number used twice still fails,
        // because the list keeps duplicates.
        std::sort(numbers.begin(), numbers.end());
        QList<int> expected;
        for (int i = 0; i < 25; ++i)
            expected << i;
        QCOMPARE(numbers, expected);
    }

    // ---- Delete and select all ----

    void deleteNeedsASelection()
    {
        RecordRect* a = AddSource(QPointF(100, 100), QString());
        Window()->on_actDelete_triggered();
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(!QNProject::IsBackupModified(0));
        a->setSelected(true);
        // The form's action reaches the command.
        auto* action = Window()->findChild<QAction*>(QStringLiteral("actDelete"));
        QVERIFY(action);
        action->trigger();
        QCOMPARE(Stack()->count(), 1);
        // The deleted object has left the scene but still exists, as undo must be able to bring it
        // back; that is why it can be asked for its scene.
        QVERIFY(!a->scene());
        QVERIFY(QNProject::IsBackupModified(0));
    }

    void selectAllLeavesGroupMembers()
    {
        RecordRect* a = AddSource(QPointF(100, 100), QString());
        RecordRect* b = AddSource(QPointF(200, 100), QString());
        RecordRect* c = AddSource(QPointF(300, 100), QString());
        // This direct call pushes no undo step, which the count of 1 in SelectOnlyGroupable
        // depends on.
        GraphicsItemGroup* group = m_Frame->CreateItemGroup({a, b}, true);
        Window()->on_actSelectAll_triggered();
        QVERIFY(group->isSelected() && c->isSelected());
        QVERIFY(!a->isSelected() && !b->isSelected());
        // Grouping changes the frame's file: the frame is left to save.
        SelectOnlyGroupable(c);
        QVERIFY(QNProject::IsBackupModified(0));
    }

    // ---- The selection's signal ----

    // A command on many objects reports its new selection once, so that the
    // text bar and the fields, which read the whole selection, follow it
    // once; a command that leaves the selection as it was reports nothing.
    void commandsSignalTheSelectionOnce_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("selected");
        const QStringList none;
        QTest::newRow("select all") << none << "select all" << 1 << 20;
        QTest::newRow("select all again") << QStringList{"all"} << "select all" << 0 << 20;
        QTest::newRow("delete") << QStringList{"all"} << "delete" << 1 << 0;
        QTest::newRow("delete, undo") << QStringList{"all", "delete"} << "undo" << 1 << 20;
        QTest::newRow("delete, redo") << QStringList{"all", "delete", "undo"} << "redo" << 1 << 0;
        // The 3 x 4 grid has 12 cells: the source and 11 copies, all selected. Undo returns the
        // selection to the source alone.
        QTest::newRow("multiple copy") << QStringList{"first"} << "multiple copy" << 1 << 12;
        QTest::newRow("multiple copy, undo") << QStringList{"first", "multiple copy"} << "undo" << 1 << 1;
        QTest::newRow("paste") << QStringList{"copy"} << "paste" << 1 << 20;
        // Undoing a paste leaves nothing selected: the originals, deselected by the paste, are not
        // selected again. Undoing a delete, in contrast, selects the restored objects.
        QTest::newRow("paste, undo") << QStringList{"copy", "paste"} << "undo" << 1 << 0;
        QTest::newRow("paste, redo") << QStringList{"copy", "paste", "undo"} << "redo" << 1 << 20;
        QTest::newRow("paste of record bytes") << QStringList{"copy", "bytes only"} << "paste" << 1 << 20;
        QTest::newRow("group") << QStringList{"half"} << "group" << 1 << 1;
        QTest::newRow("group, undo") << QStringList{"half", "group"} << "undo" << 1 << 10;
        QTest::newRow("group, redo") << QStringList{"half", "group", "undo"} << "redo" << 1 << 1;
        QTest::newRow("ungroup") << QStringList{"half", "group"} << "ungroup" << 1 << 10;
    }
    void commandsSignalTheSelectionOnce()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, command);
        QFETCH(int, emitted);
        QFETCH(int, selected);
        QList<QGraphicsItem*> objects;
        for (int i = 0; i < 20; ++i)
            objects << AddSource(QPointF(10 + (i % 5) * 50, 10 + (i / 5) * 30), QString::number(i));
        // Steps are looked up by the names used in the data rows. An unknown name yields an empty
        // function, and calling that throws, so names here and there must match exactly.
        const QMap<QString, std::function<void()>> steps{
            {"all", [&] { SelectOnly(m_Frame, objects); }},
            {"first", [&] { SelectOnly(m_Frame, {objects.first()}); }},
            {"half", [&] { SelectOnly(m_Frame, objects.mid(0, 10)); }},
            {"copy", [&] {
                 SelectOnly(m_Frame, objects);
                 Window()->on_actCopy_triggered();
             }},
            // The clipboard as another editor leaves it: the record bytes.
            {"bytes only", [&] {
                 auto* foreign = new QMimeData;
                 // The bytes are copied out before the new data is set, because setting it
                 // replaces the clipboard's old contents. The clipboard then owns the new object.
                 foreign->setData(ShapeMimeData::Format,
                                  QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format));
                 QApplication::clipboard()->setMimeData(foreign);
                 m_Frame->clearSelection();
             }},
            {"select all", [] { Window()->on_actSelectAll_triggered(); }},
            {"delete", [] { Window()->on_actDelete_triggered(); }},
            {"multiple copy", [] { QVERIFY(Window()->MultiCopy(3, 4, 1, 1, false, 1)); }},
            {"paste", [] { Window()->on_actPaste_triggered(); }},
            {"group", [] { Window()->on_actGroup_triggered(); }},
            {"ungroup", [] { Window()->on_actUngroup_triggered(); }},
            {"undo", [] { Stack()->undo(); }},
            {"redo", [] { Stack()->redo(); }},
        };
        for (const QString& step : before)
            steps.value(step)();
        // Created after the preparing steps, so that their own selection signals are not counted.
        QSignalSpy spy(m_Frame, &QGraphicsScene::selectionChanged);
        steps.value(command)();
        QCOMPARE(spy.count(), emitted);
        QCOMPARE(m_Frame->selectedItems().size(), selected);
    }

    // ---- Free control numbers ----

    // The set gives what walking the numbers gives, for any numbers in use.
    void freeNumbersMatchAWalk_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::newRow("none") << QList<int>{};
        QTest::newRow("from 0 without gaps") << QList<int>{0, 1, 2, 3};
        // The repeated 3 must count as one number in use, and 2 is the only gap below 4.
        QTest::newRow("gap") << QList<int>{0, 1, 3, 3, 4};
        QTest::newRow("starts late") << QList<int>{5, 9};
        QTest::newRow("out of range only") << QList<int>{-4, 10000, 32000};
        QList<int> all;
        for (int i = 0; i < ControlNumbers::Limit; ++i)
            all << i;
        QTest::newRow("all taken") << all;
        // The fixed seed gives the same numbers in every run. The upper bound is exclusive, so
        // they lie between -20 and 10029, with repeats, gaps and values outside the range.
        QRandomGenerator random(7);
        QList<int> scattered;
        for (int i = 0; i < 3000; ++i)
            scattered << int(random.bounded(-20, 10030));
        QTest::newRow("scattered") << scattered;
    }
    void freeNumbersMatchAWalk()
    {
        QFETCH(QList<int>, used);
        for (int i = 0; i < used.size(); ++i) {
            auto* shape = new RecordRect(RecordShapeType);
            // Set before the object is registered, so that the editor's list records this number.
            // Values in the rows must fit 16 bits, or the object's number would differ from the
            // one in the list of used numbers.
            shape->SetControlNo(qint16(used.at(i)));
            m_Frame->addItem(shape);
            Window()->RegisterItem(shape);
        }
        // The right-hand side works from the plain list, independently of the editor's records.
        // Asking for a number does not reserve it, so all modes are tried against the same state.
        for (int mode : {-1, 0, 1, 2, 5})
            QCOMPARE(FrameEditForm::ControlNoForCopy(RecordShapeType, mode), GraphicsItem::ControlNoForMode(mode, used));
        // The same after the lists are rebuilt from the screens.
        Editor()->UpdateControlList_Tick();
        for (int mode : {1, 3})
            QCOMPARE(FrameEditForm::ControlNoForCopy(RecordShapeType, mode), GraphicsItem::ControlNoForMode(mode, used));
    }

private:
    // Groups the given object with a new one through the command. It needs an empty undo stack, as
    // it expects exactly one step. A failed check here returns only from this helper; the calling
    // test goes on.
    void SelectOnlyGroupable(RecordRect* c)
    {
        m_Frame->clearSelection();
        c->setSelected(true);
        AddSource(QPointF(500, 100), QString())->setSelected(true);
        Window()->on_actGroup_triggered();
        QCOMPARE(Stack()->count(), 1);
    }
};

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
