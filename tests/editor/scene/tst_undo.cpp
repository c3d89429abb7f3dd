// Undo recording of the edits made in a frame: a seeded random run of every
// recorded operation, taken back and repeated step by step, must leave the
// objects' records exactly as they were after each step; and the rules of
// the single commands (skipped first redo, no merging, selection after
// group and ungroup, objects inside groups, copies owned by the command,
// objects reclaimed when a command is discarded).
#include "AddShapeCommand.h"
#include "AddShapesCommand.h"
#include "ControlShapeCommand.h"
#include "EditShapeCommand.h"
#include "EditingHelpers.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ModifyShapeCommand.h"
#include "MoveShapeCommand.h"
#include "QNProject.h"
#include "ResizeShapeCommand.h"
#include "ShapeMimeData.h"
#include "SizeHandleRect.h"
#include "StackingOrder.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

namespace {

constexpr int OtherType = 65545;

// The scene as its file holds it: the records of its objects, bottom first.
QByteArray SceneBytes(const QGraphicsScene* scene)
{
    return Frame::WriteItemRecords(TopLevel(scene));
}

// Drives random edits on a frame through the frame's signals and the main
// window's commands, as the drawing tools and menus do.
class RandomEditor
{
public:
    RandomEditor(Frame* frame, quint32 seed)
        : m_Frame(frame)
        , m_Random(seed)
    {
    }

    // One random operation; returns its name.
    QString Step()
    {
        switch (m_Random.bounded(13)) {
        case 0: case 1: Add(); return "add";
        case 2: MoveOne(); return "move one";
        case 3: MoveSelection(); return "move selection";
        case 4: Resize(); return "resize";
        case 5: Delete(); return "delete";
        case 6: Group(); return "group";
        case 7: Ungroup(); return "ungroup";
        case 8: PasteInProcess(); return "paste";
        case 9: PasteBytes(); return "paste bytes";
        case 10: Swap(); return "property swap";
        case 11: Cut(); return "cut";
        default: Replace(); return "replace";
        }
    }

private:
    int Int(int from, int to) { return from + int(m_Random.bounded(to - from + 1)); }

    QList<QGraphicsItem*> Some(QList<QGraphicsItem*> items, int most)
    {
        QList<QGraphicsItem*> chosen;
        const int n = qMin(items.size(), Int(1, most));
        for (int i = 0; i < n; ++i)
            chosen << items.takeAt(int(m_Random.bounded(items.size())));
        return chosen;
    }

    QList<QGraphicsItem*> Singles() const
    {
        QList<QGraphicsItem*> singles;
        for (QGraphicsItem* item : TopLevel(m_Frame)) {
            if (dynamic_cast<RecordRect*>(item))
                singles << item;
        }
        return singles;
    }

    // Whether an object can grow to twice its size on every side and stay
    // well inside the screen, so that no position clamp takes part.
    bool HasRoom(const QGraphicsItem* item) const
    {
        const QRectF r = item->sceneBoundingRect();
        return m_Frame->sceneRect().contains(r.adjusted(-2 * r.width(), -2 * r.height(), 2 * r.width(), 2 * r.height()));
    }

    void Add()
    {
        const int type = m_Random.bounded(2) ? RecordShapeType : OtherType;
        const double w = 2 * Int(4, 20), h = 2 * Int(4, 15);
        auto* shape = new RecordRect(type, QRectF(-w / 2, -h / 2, w, h));
        shape->SetControlNo(qint16(FrameEditForm::ControlNoForCopy(type, 1)));
        shape->text = QString::number(Int(0, 999));
        m_Frame->addItem(shape);
        shape->setPos(Int(150, 650), Int(120, 360));
        Window()->RegisterItem(shape);
        Q_EMIT m_Frame->itemAdded(shape);
    }

    QPointF RandomOffset() { return QPointF(Int(-30, 30), Int(-30, 30)); }

    void MoveOne()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        QGraphicsItem* item = Some(top, 1).first();
        const QPointF before = item->pos();
        item->setPos(before + RandomOffset());
        Q_EMIT m_Frame->itemMoved(item, item->pos() - before, {});
    }

    void MoveSelection()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        SelectOnly(m_Frame, Some(top, 4));
        const QPointF offset = RandomOffset();
        QList<QPointF> offsets;
        for (QGraphicsItem* item : m_Frame->selectedItems()) {
            const QPointF before = item->pos();
            item->setPos(before + offset);
            offsets << item->pos() - before;
        }
        Q_EMIT m_Frame->itemMoved(nullptr, offset, offsets);
    }

    void Resize()
    {
        QList<QGraphicsItem*> candidates;
        for (QGraphicsItem* item : TopLevel(m_Frame)) {
            if (HasRoom(item))
                candidates << item;
        }
        if (candidates.isEmpty())
            return;
        QGraphicsItem* item = Some(candidates, 1).first();
        const int handle = Int(1, 8);
        // Factors whose inverses are exact, as a drag's factors are not.
        const double factors[] = {0.5, 1, 2};
        const QPointF scale(factors[Int(0, 2)], factors[Int(0, 2)]);
        auto stretch = [&](auto* shape) {
            shape->Stretch(handle, scale.x(), scale.y(), shape->GetOppositeHandlePos(handle));
            shape->RecenterGeometry();
        };
        if (auto* group = dynamic_cast<GraphicsItemGroup*>(item))
            stretch(group);
        else
            stretch(static_cast<RecordRect*>(item));
        Q_EMIT m_Frame->itemResize(item, handle, scale);
    }

    void Delete()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        SelectOnly(m_Frame, Some(top, 3));
        Window()->on_actDelete_triggered();
    }

    void Group()
    {
        const QList<QGraphicsItem*> singles = Singles();
        if (singles.size() < 2)
            return;
        SelectOnly(m_Frame, Some(singles, 4));
        Window()->on_actGroup_triggered();
    }

    void Ungroup()
    {
        for (QGraphicsItem* item : TopLevel(m_Frame)) {
            if (dynamic_cast<GraphicsItemGroup*>(item)) {
                SelectOnly(m_Frame, {item});
                Window()->on_actUngroup_triggered();
                return;
            }
        }
    }

    void PasteInProcess()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        SelectOnly(m_Frame, Some(top, 3));
        Window()->on_actCopy_triggered();
        Window()->on_actPaste_triggered();
    }

    void PasteBytes()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        SelectOnly(m_Frame, Some(top, 3));
        Window()->on_actCopy_triggered();
        auto* foreign = new QMimeData;
        foreign->setData(ShapeMimeData::Format, QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format));
        QApplication::clipboard()->setMimeData(foreign);
        Window()->on_actPaste_triggered();
    }

    void Swap()
    {
        const QList<QGraphicsItem*> singles = Singles();
        if (singles.isEmpty())
            return;
        auto* item = static_cast<RecordRect*>(Some(singles, 1).first());
        // The dialog's preview: gone as soon as the dialog closes.
        QScopedPointer<QGraphicsItem> preview(item->Duplicate(1));
        auto* edited = static_cast<RecordRect*>(preview.data());
        edited->text = QStringLiteral("edit %1").arg(Int(0, 999));
        edited->addr.regName = QStringLiteral("LW");
        edited->addr.addrText = QString::number(Int(0, 500));
        Q_EMIT m_Frame->itemEdited({item, edited});
    }

    void Cut()
    {
        const QList<QGraphicsItem*> top = TopLevel(m_Frame);
        if (top.isEmpty())
            return;
        SelectOnly(m_Frame, Some(top, 3));
        Window()->on_actCut_triggered();
    }

    // What creation from the Draw menu records: an object replaced by a new
    // one in its place.
    void Replace()
    {
        const QList<QGraphicsItem*> singles = Singles();
        if (singles.isEmpty())
            return;
        QGraphicsItem* old = Some(singles, 1).first();
        auto* replacement = new RecordRect(OtherType, QRectF(-7, -5, 14, 10));
        replacement->text = QStringLiteral("new");
        Stack()->push(new ModifyShapeCommand({old, replacement}, m_Frame));
    }

    Frame* m_Frame;
    QRandomGenerator m_Random;
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    RecordRect* AddRect(const QPointF& pos, const QRectF& rect = QRectF(-20, -10, 40, 20))
    {
        auto* shape = new RecordRect(RecordShapeType, rect);
        m_Frame->addItem(shape);
        shape->setPos(pos);
        return shape;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        RegisterRecordShapes({RecordShapeType, OtherType});
        Window()->show();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        m_Root->ShowEditForm();
        m_Frame = m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        QVERIFY(Window()->ShownFrame() == m_Frame);
    }

    void cleanup()
    {
        Stack()->clear();
        QApplication::clipboard()->clear();
        CloseTestRoot(m_Root);
    }

    // ---- Everything together ----

    void randomEditsUndoAndRedoExactly_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 17u, 2024u, 65537u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomEditsUndoAndRedoExactly()
    {
        QFETCH(quint32, seed);
        RandomEditor editor(m_Frame, seed);
        QMap<QString, int> counts; // recorded steps per kind of operation
        // states[i]: the records with i commands done.
        QList<QByteArray> states{SceneBytes(m_Frame)};
        auto run = [&](int steps) {
            for (int i = 0; i < steps; ++i) {
                const QString what = editor.Step();
                const QByteArray now = SceneBytes(m_Frame);
                const int index = Stack()->index();
                if (index == states.size() - 1) {
                    // Nothing recorded: nothing may have changed.
                    QVERIFY2(now == states.last(), qPrintable(what + " changed the screen unrecorded"));
                } else {
                    QVERIFY2(index == states.size(), qPrintable(what + " recorded more than one step"));
                    states << now;
                    ++counts[what];
                }
            }
        };
        auto undoTo = [&](int index) {
            while (Stack()->index() > index) {
                Stack()->undo();
                QVERIFY2(SceneBytes(m_Frame) == states.at(Stack()->index()),
                         qPrintable(QStringLiteral("undo to %1").arg(Stack()->index())));
            }
        };

        run(150);
        QVERIFY(states.size() > 60);
        // Take back a stretch and go on elsewhere: the undone commands are
        // discarded with the objects only they held.
        const int middle = states.size() / 2;
        undoTo(middle);
        if (QTest::currentTestFailed())
            return;
        states = states.mid(0, middle + 1);
        run(150);
        if (QTest::currentTestFailed())
            return;

        undoTo(0);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(SceneBytes(m_Frame), states.first());
        while (Stack()->canRedo()) {
            Stack()->redo();
            QVERIFY2(SceneBytes(m_Frame) == states.at(Stack()->index()),
                     qPrintable(QStringLiteral("redo to %1").arg(Stack()->index())));
        }
        QCOMPARE(SceneBytes(m_Frame), states.last());
        // Every kind of operation was recorded.
        QCOMPARE(counts.size(), 12);
        // Clearing the stack reclaims what only the commands held.
        Stack()->clear();
        QCOMPARE(SceneBytes(m_Frame), states.last());
    }

    // ---- Single commands ----

    void movesSkipTheirFirstRedo_data()
    {
        QTest::addColumn<bool>("many");
        QTest::newRow("one object") << false;
        QTest::newRow("selection") << true;
    }
    void movesSkipTheirFirstRedo()
    {
        QFETCH(bool, many);
        RecordRect* a = AddRect(QPointF(100, 100));
        RecordRect* b = AddRect(QPointF(300, 200));
        SelectOnly(m_Frame, {a, b});
        const QList<QGraphicsItem*> order = m_Frame->selectedItems();
        QList<QPointF> offsets{QPointF(5, 7), QPointF(-3, 4)};
        for (int i = 0; i < order.size(); ++i)
            order.at(i)->setPos(order.at(i)->pos() + offsets.at(i));
        const QPointF movedA = a->pos(), movedB = b->pos();
        if (many)
            Stack()->push(new MoveShapeCommand(m_Frame, offsets));
        else
            Stack()->push(new MoveShapeCommand(order.first(), offsets.first()));
        QCOMPARE(a->pos(), movedA);
        QCOMPARE(b->pos(), movedB);
        Stack()->undo();
        QCOMPARE(order.first()->pos(), order.first() == a ? movedA - offsets.first() : movedB - offsets.first());
        if (many)
            QCOMPARE(order.at(1)->pos(), order.at(1) == a ? movedA - offsets.at(1) : movedB - offsets.at(1));
        Stack()->redo();
        QCOMPARE(a->pos(), movedA);
        QCOMPARE(b->pos(), movedB);
    }

    // Repeated resizes and control-point drags stay separate steps.
    void commandsNeverMerge()
    {
        RecordRect* a = AddRect(QPointF(200, 200));
        Stack()->push(new ResizeShapeCommand(a, 5, QPointF(2, 2)));
        Stack()->push(new ResizeShapeCommand(a, 5, QPointF(2, 2)));
        Stack()->push(new ControlShapeCommand(a, 9, QPointF(1, 1), QPointF(0, 0)));
        Stack()->push(new ControlShapeCommand(a, 9, QPointF(2, 2), QPointF(1, 1)));
        QCOMPARE(Stack()->count(), 4);
        QCOMPARE(Stack()->command(0)->id(), 0x4D2);
        QCOMPARE(Stack()->command(2)->id(), 0x4D3);
        QCOMPARE(Stack()->command(0)->text(), QString());
    }

    // A resize is taken back about the handle facing the dragged one.
    void resizeUndoRestoresTheRectangle()
    {
        RecordRect* a = AddRect(QPointF(200, 200));
        const QRectF before = a->sceneBoundingRect();
        a->Stretch(3, 2, 0.5, a->GetOppositeHandlePos(3));
        a->RecenterGeometry();
        const QRectF after = a->sceneBoundingRect();
        // Handle 3 (top right) scales about the bottom-left corner.
        QCOMPARE(after.bottomLeft(), before.bottomLeft());
        QCOMPARE(after.size(), QSizeF(80, 10));
        Q_EMIT m_Frame->itemResize(a, 3, QPointF(2, 0.5));
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(a->sceneBoundingRect(), after);
        Stack()->undo();
        QCOMPARE(a->sceneBoundingRect(), before);
        Stack()->redo();
        QCOMPARE(a->sceneBoundingRect(), after);
    }

    void groupAndUngroupSelection()
    {
        RecordRect* a = AddRect(QPointF(100, 100));
        RecordRect* b = AddRect(QPointF(200, 150));
        SelectOnly(m_Frame, {a, b});
        Window()->on_actGroup_triggered();
        QCOMPARE(Stack()->count(), 1);
        auto* group = dynamic_cast<GraphicsItemGroup*>(a->parentItem());
        QVERIFY(group);
        QCOMPARE(m_Frame->selectedItems(), QList<QGraphicsItem*>{group});

        Stack()->undo();
        QVERIFY(!a->parentItem());
        QVERIFY(!group->scene());
        const QList<QGraphicsItem*> selected = m_Frame->selectedItems();
        QVERIFY(selected.size() == 2 && selected.contains(a) && selected.contains(b));
        QCOMPARE(a->pos(), QPointF(100, 100));
        // Its handles stay with the group while it is out of the scene.
        QCOMPARE(group->childItems().size(), 8);

        Stack()->redo();
        QCOMPARE(a->parentItem(), group);
        QCOMPARE(m_Frame->selectedItems(), QList<QGraphicsItem*>{group});

        // Grouping a selection that holds a group does nothing.
        RecordRect* c = AddRect(QPointF(400, 300));
        SelectOnly(m_Frame, {group, c});
        Window()->on_actGroup_triggered();
        QCOMPARE(Stack()->count(), 1);

        SelectOnly(m_Frame, {group});
        Window()->on_actUngroup_triggered();
        QCOMPARE(Stack()->count(), 2);
        QVERIFY(!a->parentItem());
        QVERIFY(a->isSelected() && b->isSelected() && !group->scene());
        Stack()->undo();
        QCOMPARE(b->parentItem(), group);
        QVERIFY(group->isSelected());
    }

    // Delete never takes an object out of its group: the group goes, and
    // comes back with the object inside.
    void deleteTakesWholeGroups()
    {
        RecordRect* a = AddRect(QPointF(100, 100));
        RecordRect* b = AddRect(QPointF(200, 150));
        GraphicsItemGroup* group = m_Frame->CreateItemGroup({a, b}, true);
        SelectOnly(m_Frame, {group});
        a->setSelected(true); // refused: members are never selected alone
        Window()->on_actDelete_triggered();
        QVERIFY(!group->scene());
        QCOMPARE(a->parentItem(), group);
        Stack()->undo();
        QCOMPARE(group->scene(), m_Frame);
        QCOMPARE(TopLevel(m_Frame), QList<QGraphicsItem*>{group});
    }

    // Objects that overlap nothing return to their exact stacking places.
    void deleteUndoKeepsTheStackingOrder()
    {
        QList<QGraphicsItem*> all;
        for (int i = 0; i < 5; ++i)
            all << AddRect(QPointF(60 + 120 * i, 100 + 40 * (i % 2)));
        SelectOnly(m_Frame, {all.at(0), all.at(2), all.at(3)});
        Window()->on_actDelete_triggered();
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{all.at(1), all.at(4)}));
        Stack()->undo();
        QCOMPARE(TopLevel(m_Frame), all);
    }

    // Items put back into a scene go to their recorded places however many
    // there are and wherever they lie; many between others are placed by
    // adding again what lies above them, which leaves the others' selection
    // as it was. An item the record does not know stays on top.
    void putBackKeepsTheRecordedOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstTaken");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("unrecorded");
        QTest::newRow("few between others") << 20 << 0 << 2 << false;
        QTest::newRow("many between others") << 14000 << 0 << 2 << false;
        QTest::newRow("many from the top") << 14000 << 7000 << 1 << false;
        QTest::newRow("one unrecorded") << 2000 << 0 << 2 << true;
    }
    void putBackKeepsTheRecordedOrder()
    {
        QFETCH(int, count);
        QFETCH(int, firstTaken);
        QFETCH(int, step);
        QFETCH(bool, unrecorded);
        QGraphicsScene scene(0, 0, 800, 480);
        QList<QGraphicsItem*> all;
        for (int i = 0; i < count; ++i) {
            auto* item = scene.addRect(0, 0, 2, 2);
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            item->setPos((i % 300) * 2.5, (i / 300) * 2.5);
            item->setSelected(i % 3 == 1);
            all << item;
        }
        const StackingOrder order(&scene);
        QList<QGraphicsItem*> taken;
        for (int i = firstTaken; i < count; i += step) {
            scene.removeItem(all.at(i));
            taken << all.at(i);
        }
        QList<QGraphicsItem*> expected = all;
        if (unrecorded)
            expected << scene.addRect(0, 0, 1, 1);
        order.PutBack(&scene, taken);
        QCOMPARE(TopLevel(&scene), expected);
        for (int i = 0; i < count; ++i)
            QCOMPARE(all.at(i)->isSelected(), i % 3 == 1);
        QCOMPARE(scene.selectedItems().size(), (count + 1) / 3);
    }

    // The command applies its own copies: the dialog's preview may be gone.
    void editKeepsItsOwnCopies()
    {
        RecordRect* a = AddRect(QPointF(100, 100));
        a->text = QStringLiteral("old");
        a->SetControlNo(7);
        {
            QScopedPointer<QGraphicsItem> preview(a->Duplicate(1));
            static_cast<RecordRect*>(preview.data())->text = QStringLiteral("new");
            Q_EMIT m_Frame->itemEdited({a, preview.data()});
        }
        QCOMPARE(a->text, QStringLiteral("new"));
        QCOMPARE(a->GetControlNo(), qint16(7));
        Stack()->undo();
        QCOMPARE(a->text, QStringLiteral("old"));
        Stack()->redo();
        QCOMPARE(a->text, QStringLiteral("new"));
    }

    // A pasted object sticking out of the screen is placed inside: the
    // clamp moves it in along the axis it sticks out on, and the nudge that
    // makes the clamp act leaves it one unit up and left on the other (the
    // objects are 40 x 20 around their positions in an 800 x 480 frame).
    // Undone and redone, it enters inside again.
    void addedObjectsOutsideAreClamped_data()
    {
        QTest::addColumn<QPointF>("recorded");
        QTest::addColumn<QPointF>("placed");
        QTest::newRow("inside") << QPointF(400, 100) << QPointF(400, 100);
        QTest::newRow("past the right edge") << QPointF(795, 100) << QPointF(780, 99);
        QTest::newRow("past the bottom edge") << QPointF(400, 475) << QPointF(399, 470);
        QTest::newRow("past the left edge") << QPointF(5, 100) << QPointF(20, 99);
        QTest::newRow("past a corner") << QPointF(795, 475) << QPointF(780, 470);
    }

    void addedObjectsOutsideAreClamped()
    {
        QFETCH(QPointF, recorded);
        QFETCH(QPointF, placed);
        auto* shape = new RecordRect(RecordShapeType);
        shape->setPos(recorded);
        Stack()->push(new AddShapesCommand({shape}, m_Frame));
        QCOMPARE(shape->scene(), m_Frame);
        QVERIFY(m_Frame->sceneRect().contains(shape->sceneBoundingRect()));
        QCOMPARE(shape->pos(), placed);
        Stack()->undo();
        Stack()->redo();
        QCOMPARE(shape->scene(), m_Frame);
        QVERIFY(m_Frame->sceneRect().contains(shape->sceneBoundingRect()));
    }

    // An object created from the Draw menu enters at its place, on top.
    void drawMenuCreationToggles()
    {
        RecordRect* below = AddRect(QPointF(200, 200));
        auto* created = new RecordRect(RecordShapeType);
        created->setPos(210, 205);
        Stack()->push(new ModifyShapeCommand({created}, m_Frame));
        QCOMPARE(created->scene(), m_Frame);
        QCOMPARE(created->pos(), QPointF(210, 205));
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{below, created}));
        Stack()->undo();
        QVERIFY(!created->scene());
        Stack()->redo();
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{below, created}));
    }

    // Objects only a discarded command held are deleted with it; objects
    // in the scene are not.
    void discardedCommandsReclaimTheirObjects()
    {
        RecordRect* kept = AddRect(QPointF(100, 100));
        QPointer<RecordRect> added = AddRect(QPointF(300, 100));
        Stack()->push(new AddShapeCommand(added, m_Frame));
        Stack()->undo();
        QVERIFY(added);
        Stack()->push(new AddShapeCommand(kept, m_Frame));
        QVERIFY(!added);

        QPointer<RecordRect> removed = AddRect(QPointF(500, 100));
        SelectOnly(m_Frame, {removed});
        Window()->on_actDelete_triggered();
        QVERIFY(removed);
        Stack()->clear();
        QVERIFY(!removed);
        QCOMPARE(kept->scene(), m_Frame);
    }

    // Edits recorded only while a frame is shown; they mark frame contents.
    void recordingNeedsAShownFrame()
    {
        RecordRect* a = AddRect(QPointF(100, 100));
        QNProject::ClearBackupModified();
        Q_EMIT m_Frame->itemMoved(a, QPointF(1, 1), {});
        QCOMPARE(Stack()->count(), 1);
        QVERIFY(QNProject::IsBackupModified(0));
        m_Root->HideEditForm();
        Q_EMIT m_Frame->itemMoved(a, QPointF(1, 1), {});
        Window()->on_actDelete_triggered();
        QCOMPARE(Stack()->count(), 1);
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
