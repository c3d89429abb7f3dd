// Frames and pop-up windows as editing scenes (tools, arrow keys, rubber
// band, context-menu objects, background and grid), the screen container
// with its screen and per-type object lists, and the names of objects in
// pick lists.
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "GraphicsRectItem.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MainWindow.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "SizeHandleRect.h"
#include "StcGrid.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QFile>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QtTest>

namespace {

// A bare object that reports a given type number, standing for an object
// class of that number.
class TypedShape : public BareShape
{
public:
    // The default rectangle is centred on the origin, so pos() is the middle of the object. A
    // shape placed at (100, 100) covers 90..110 on both axes, and the coordinates in the tests
    // below are worked out from that.
    explicit TypedShape(int type, const QRectF& localRect = QRectF(-10, -10, 20, 20))
        : BareShape(localRect)
        , m_Type(type)
    {
    }
    int type() const override { return m_Type; }

private:
    int m_Type;
};

// A drawing tool that counts what the frame hands it; optionally it lets
// Qt's own scene handling select and drag, as the selection tool does.
class RecordingTool : public DrawTool
{
public:
    // Nothing in the tests hands the tool to a frame; constructing it with a kind has to be enough
    // for the frame to find it when DrawTool::s_CurShapeKind holds the same number.
    explicit RecordingTool(int kind)
        : DrawTool(kind)
    {
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override
    {
        ++presses;
        DrawTool::mousePressEvent(event, scene);
        // The cast relies on the tool being used with Frame scenes and their subclasses. Without
        // this call the press ends at the tool and Qt selects nothing.
        if (standardHandling)
            static_cast<Frame*>(scene)->DefaultMouseEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, QGraphicsScene* scene) override
    {
        ++moves;
        DrawTool::mouseMoveEvent(event, scene);
    }
    // Releases, double clicks and keys are counted and go no further, while presses and moves also
    // run the DrawTool handlers.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*, QGraphicsScene*) override { ++releases; }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, QGraphicsScene*) override { ++doubleClicks; }
    void keyPressEvent(QKeyEvent*, QGraphicsScene*) override { ++keys; }

    int presses = 0, moves = 0, releases = 0, doubleClicks = 0, keys = 0;
    // Off by default. Each test gets a new tool from init(), so switching it on in one test does
    // not carry over to the next.
    bool standardHandling = false;
};

// Stands for the main window: one slot per scene signal, counting calls.
class SceneReceiver : public QObject
{
    Q_OBJECT
public:
    // Keyed by a short label for each slot. operator[] creates a missing entry as 0, so the first
    // call counts to 1, and value() gives 0 for a slot that was not called.
    QMap<QString, int> calls;

public Q_SLOTS:
    // FrameEditForm cannot know this local class, so its slots can be found only at run time
    // through the meta-object. Their names and parameter types are therefore part of the test:
    // renaming one means losing its connection.
    void ShowCursorPos(qreal, qreal) { ++calls["cursor"]; }
    void itemAdded(QGraphicsItem*) { ++calls["added"]; }
    void itemEdited(QList<QGraphicsItem*>) { ++calls["edited"]; }
    void itemMoved(QGraphicsItem*, QPointF, QList<QPointF>) { ++calls["moved"]; }
    void itemResize(QGraphicsItem*, int, QPointF) { ++calls["resize"]; }
    void itemControl(QGraphicsItem*, int, QPointF, QPointF) { ++calls["control"]; }
    void OnSceneContextMenuShow() { ++calls["menu"]; }
    // This is the slot that answers the scene's selectionChanged signal; the other labels follow
    // their signals' names more closely.
    void showTextAttribute() { ++calls["text"]; }
};

// A scene that lets the test emit the frame's signals.
class EmittingFrame : public Frame
{
public:
    using Frame::Frame;
    // Emits each of the eight signals once, one for every label counted by SceneReceiver. The null
    // items and empty lists do no harm, because the receiver's slots ignore their arguments.
    void EmitAll()
    {
        Q_EMIT sendCursorPos(1, 2);
        Q_EMIT itemAdded(nullptr);
        Q_EMIT itemEdited({});
        Q_EMIT itemMoved(nullptr, QPointF(), {});
        Q_EMIT itemResize(nullptr, 1, QPointF());
        Q_EMIT itemControl(nullptr, 9, QPointF(), QPointF());
        Q_EMIT ContextMenuRequest();
        Q_EMIT selectionChanged();
    }
};

// Delivers the event straight to the scene, past the view, so positions are scene coordinates and
// no widget mapping is involved. sendEvent returns after the event has been handled, which is why
// the event can live on the stack.
void SendMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(Qt::LeftButton);
    // buttons() describes the state after the event, so a release reports no button held, while a
    // press, move or double click reports the left one.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    // The button-down position is the event's own position, for a move too. The start of a drag is
    // therefore known only from the press sent before it.
    event.setButtonDownScenePos(Qt::LeftButton, pos);
    QCoreApplication::sendEvent(scene, &event);
}

// Sends a key press; true when the scene left it accepted, that is did not
// hand it to Qt's own key handling (which ignores it without a focus item).
bool PressKeyAccepted(QGraphicsScene* scene, int key)
{
    // A new key event starts out accepted. The result is false only if something on the way
    // ignores it, so true also covers a key that the scene swallowed without doing anything.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

// The event is built without the auto-repeat flag, so it counts as the real end of a key press.
// The arrow key tests depend on it, as the frame reports a finished move on release.
void ReleaseKey(QGraphicsScene* scene, int key)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

void RightClick(QGraphicsScene* scene, const QPointF& pos)
{
    // A frame shown in the editor gets the main window's context menu,
    // which is closed as soon as it runs.
    QTimer::singleShot(0, [] {
        // The timer is set before the event is sent because a running menu holds up sendEvent in
        // its own event loop, and the shot fires inside that loop. Where no menu opened, the
        // pointer is null and nothing is closed.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    QCoreApplication::sendEvent(scene, &event);
}

// The scene takes ownership in addItem, so callers don't delete the shape unless deletion is what
// they test. The position is set once the shape is in the scene, as it is when an object is moved
// in the editor.
TypedShape* AddShape(QGraphicsScene* scene, int type, const QPointF& pos)
{
    auto* shape = new TypedShape(type);
    scene->addItem(shape);
    shape->setPos(pos);
    return shape;
}

// Draws at one pixel per scene unit. The scenes here start at (0, 0), so image.pixel(x, y) is
// scene point (x, y), and an 800 x 480 frame gives an 800 x 480 image.
QImage Render(QGraphicsScene* scene)
{
    const QRectF area = scene->sceneRect();
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. Clearing it keeps leftover memory from passing for
    // something the scene painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

// The thin grid pen leaves light grey pixels: anything but white is marked.
bool IsMarked(QRgb pixel)
{
    // qGray ignores alpha, so a fully transparent pixel has grey value 0 and counts as marked too.
    // Low counts therefore also show that the frame painted a white background there.
    return qGray(pixel) < 255;
}

// Both ends are included: rows 0 to 478 are 479 pixels. The column and the rows must lie inside
// the image.
int MarkedInColumn(const QImage& image, int x, int fromY, int toY)
{
    int count = 0;
    for (int y = fromY; y <= toY; ++y)
        count += IsMarked(image.pixel(x, y)) ? 1 : 0;
    return count;
}

int MarkedInRow(const QImage& image, int y, int fromX, int toX)
{
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
        count += IsMarked(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Makes comparisons independent of list order and turns the pointers into QGraphicsItem*, the type
// of the expected sets. Duplicates collapse, so a test that cares about them has to look at the
// list itself.
QSet<QGraphicsItem*> AsSet(const QList<GraphicsItem*>& objects)
{
    QSet<QGraphicsItem*> set;
    for (GraphicsItem* object : objects)
        set.insert(object);
    return set;
}

} // namespace

// Qt Test runs the private slots in order, calling init() and cleanup() around every data row as
// well as every plain test. Each row thus starts with a newly opened project and no frames left
// from the one before.
class TestFrameScene : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Shared by all tests and removed at the end. Files written for one row are still there in the
    // next, so a test that checks whether a file appears must delete it first.
    QScopedPointer<QTemporaryDir> m_Dir;
    // Valid between init() and cleanup(). It gives access to the editor, whose frames and windows
    // go away with the project.
    HMI* m_Root = nullptr;
    RecordingTool* m_Tool = nullptr;

    FrameEditForm* Editor() const { return m_Root->editForm; }

    // A frame of 800 x 480 in the open project, shown in the editing area.
    Frame* NewFrame(int number = 1)
    {
        return Editor()->NewFrame(number, QStringLiteral("F%1").arg(number));
    }

    // The format follows from the file name's extension. The tests use PNG, which is lossless, so
    // colours read back from a rendering can be compared exactly.
    QString WritePicture(const QString& name, const QImage& image)
    {
        const QString path = m_Dir->filePath(name);
        image.save(path);
        return path;
    }

private Q_SLOTS:
    // MakeWorkDirs takes no path of its own, so the folders have to be set from the test's
    // application directory before it is called.
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_Dir.reset(new QTemporaryDir);
        QNProject::InitFolders(m_App->Path());
        QNProject::MakeWorkDirs();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        m_Tool = new RecordingTool(0);
        // Both values are static and outlive a test. Without the reset, kind 57 from the mouse
        // event test or drag mode 2 from the rubber band test would still be in force here.
        DrawTool::s_CurShapeKind = 0;
        DrawTool::s_DragMode = 0;
    }

    // Runs after a failed test too, so the tool and the project are released even when a check
    // returned early.
    void cleanup()
    {
        delete m_Tool;
        m_Tool = nullptr;
        CloseTestRoot(m_Root);
    }

    // ---- The frame scene ----

    void mouseEventsGoToTheToolOfTheCurrentKind_data()
    {
        QTest::addColumn<int>("kind");
        // How often the tool should see each event: 1 when its kind is current, 0 otherwise.
        QTest::addColumn<int>("handled");
        QTest::newRow("tool registered") << 0 << 1;
        QTest::newRow("no tool for the kind") << 57 << 0;
    }

    void mouseEventsGoToTheToolOfTheCurrentKind()
    {
        QFETCH(int, kind);
        QFETCH(int, handled);
        Frame* frame = NewFrame();
        DrawTool::s_CurShapeKind = kind;
        QSignalSpy cursor(frame, &Frame::sendCursorPos);

        SendMouse(frame, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
        SendMouse(frame, QEvent::GraphicsSceneMouseMove, QPointF(30, 40));
        SendMouse(frame, QEvent::GraphicsSceneMouseRelease, QPointF(30, 40));
        SendMouse(frame, QEvent::GraphicsSceneMouseDoubleClick, QPointF(30, 40));
        const bool otherKeyAccepted = PressKeyAccepted(frame, Qt::Key_A);
        // Two keys are sent but the tool may count just one. If A reached it as well, keys would
        // be 2 instead of 1.
        PressKeyAccepted(frame, Qt::Key_Escape);

        QCOMPARE(m_Tool->presses, handled);
        QCOMPARE(m_Tool->moves, handled);
        QCOMPARE(m_Tool->releases, handled);
        QCOMPARE(m_Tool->doubleClicks, handled);
        // Escape only; other keys reach neither the tool nor Qt's handling.
        QCOMPARE(m_Tool->keys, handled);
        QVERIFY(otherKeyAccepted);
        // The cursor position is reported with or without a tool.
        QCOMPARE(cursor.count(), 1);
        // Four mouse events gave one report, so the move alone emits the signal; its arguments are
        // the move's scene position.
        QCOMPARE(cursor.at(0).at(0).toReal(), 30.0);
        QCOMPARE(cursor.at(0).at(1).toReal(), 40.0);
    }

    void standardHandlingSelectsThePressedObject()
    {
        Frame* frame = NewFrame();
        // The shape covers 90..110, so the press at (105, 105) hits it away from its centre.
        TypedShape* shape = AddShape(frame, 65545, QPointF(100, 100));
        m_Tool->standardHandling = true;
        SendMouse(frame, QEvent::GraphicsSceneMousePress, QPointF(105, 105));
        QVERIFY(shape->isSelected());
    }

    void rubberBandNarrowsLeftwards_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        // Mode 1 lets a leftwards band narrow the selection. Mode 2 leaves the selection alone,
        // although its row follows the same path from (300, 300) to (50, 50).
        QTest::addColumn<int>("dragMode");
        QTest::addColumn<bool>("onlyInside");
        QTest::newRow("leftwards") << QPointF(300, 300) << QPointF(50, 50) << 1 << true;
        QTest::newRow("rightwards") << QPointF(50, 50) << QPointF(300, 300) << 1 << false;
        QTest::newRow("leftwards while moving") << QPointF(300, 300) << QPointF(50, 50) << 2 << false;
    }

    void rubberBandNarrowsLeftwards()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, dragMode);
        QFETCH(bool, onlyInside);
        Frame* frame = NewFrame();
        // Covers 140..160 on both axes, entirely within the band of 50..300, so it stays selected
        // whichever way the band is drawn.
        TypedShape* inside = AddShape(frame, 65545, QPointF(150, 150));
        TypedShape* touched = AddShape(frame, 65545, QPointF(300, 200)); // 290..310 across the band's edge
        TypedShape* outside = AddShape(frame, 65545, QPointF(500, 400));

        SendMouse(frame, QEvent::GraphicsSceneMousePress, from);
        // What the view's own band selects: every object it touches.
        inside->setSelected(true);
        touched->setSelected(true);
        // Set between press and move because the press also runs DrawTool's own handler; this way
        // the wanted mode is certain to hold when the move arrives, which is when the selection is
        // narrowed.
        DrawTool::s_DragMode = dragMode;
        SendMouse(frame, QEvent::GraphicsSceneMouseMove, to);

        QVERIFY(inside->isSelected());
        QCOMPARE(touched->isSelected(), !onlyInside);
        // This shape covers 490..510 by 390..410, clear of the band, and was not selected by hand.
        // The check shows that narrowing does not add objects.
        QVERIFY(!outside->isSelected());
    }

    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<int>("key");
        // The expected movement for one key press, one scene unit in the key's direction. The test
        // multiplies it by the number of presses.
        QTest::addColumn<QPointF>("step");
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(-1, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, 1);
    }

    void arrowKeysMoveTheSelection()
    {
        QFETCH(int, key);
        QFETCH(QPointF, step);
        Frame* frame = NewFrame();
        TypedShape* a = AddShape(frame, 65545, QPointF(100, 100));
        TypedShape* b = AddShape(frame, 65545, QPointF(200, 200));
        TypedShape* c = AddShape(frame, 65545, QPointF(300, 300));
        a->setSelected(true);
        b->setSelected(true);
        QList<QPointF> offsets;
        QPointF offset;
        int moved = 0;
        connect(frame, &Frame::itemMoved, this, [&](QGraphicsItem* item, QPointF o, QList<QPointF> list) {
            // A null item means the move belongs to the whole selection, with the single offsets
            // in the list. If this check fails it returns from the lambda before the count goes
            // up, so the count checks below fail as well.
            QVERIFY(!item);
            offset = o;
            offsets = list;
            ++moved;
        });

        // Three presses without a release, as when the key is held down. The objects follow at
        // once, for Left from x 100 to 97, but nothing is reported until the key is let go.
        for (int i = 0; i < 3; ++i)
            PressKeyAccepted(frame, key);
        QCOMPARE(a->pos(), QPointF(100, 100) + 3 * step);
        QCOMPARE(b->pos(), QPointF(200, 200) + 3 * step);
        QCOMPARE(c->pos(), QPointF(300, 300));
        QCOMPARE(moved, 0);

        ReleaseKey(frame, key);
        QCOMPARE(moved, 1);
        QCOMPARE(offset, 3 * step);
        // One entry per selected object. The unselected c stood still and has no entry.
        QCOMPARE(offsets, (QList<QPointF>{3 * step, 3 * step}));

        // The next move is summed from the release on; a release that
        // follows no arrow key reports nothing.
        PressKeyAccepted(frame, key);
        // One press since the last release, so the reported offset must be one step. A sum that
        // was not cleared would give four.
        ReleaseKey(frame, key);
        QCOMPARE(moved, 2);
        QCOMPARE(offset, step);
        ReleaseKey(frame, Qt::Key_Shift);
        QCOMPARE(moved, 2);
    }

    void arrowKeyWithNothingSelectedReportsNothing()
    {
        Frame* frame = NewFrame();
        AddShape(frame, 65545, QPointF(100, 100));
        int count = 0;
        // A Qt functor connection may take fewer arguments than the signal has, and only the
        // number of calls matters here.
        connect(frame, &Frame::itemMoved, this, [&] { ++count; });
        PressKeyAccepted(frame, Qt::Key_Right);
        ReleaseKey(frame, Qt::Key_Right);
        QCOMPARE(count, 0);
    }

    // An object held at the scene's edge moves less than the keys asked; its
    // recorded move is what it really went, so that undo puts every object
    // back where it was.
    void arrowKeysAtTheEdgeRecordWhatReallyMoved_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("atEdge");
        QTest::addColumn<QPointF>("inside");
        QTest::addColumn<QPointF>("step");
        // 20 x 20 objects around their positions in an 800 x 480 frame;
        // three steps, of which the one at the edge can take one.
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(11, 200) << QPointF(400, 200) << QPointF(-1, 0);
        // At x 789 the object covers 779..799. The first press brings it to 780..800, flush with
        // the frame's right side, and the next two leave it there, while the other object goes
        // from 400 to 403.
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(789, 200) << QPointF(400, 200) << QPointF(1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(100, 11) << QPointF(100, 200) << QPointF(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(100, 469) << QPointF(100, 200) << QPointF(0, 1);
    }

    void arrowKeysAtTheEdgeRecordWhatReallyMoved()
    {
        QFETCH(int, key);
        QFETCH(QPointF, atEdge);
        QFETCH(QPointF, inside);
        QFETCH(QPointF, step);
        Frame* frame = NewFrame();
        TypedShape* edge = AddShape(frame, 65545, atEdge);
        TypedShape* middle = AddShape(frame, 65545, inside);
        edge->setSelected(true);
        middle->setSelected(true);
        QList<QPointF> offsets;
        connect(frame, &Frame::itemMoved, this,
                [&](QGraphicsItem*, QPointF, QList<QPointF> list) { offsets = list; });

        for (int i = 0; i < 3; ++i)
            PressKeyAccepted(frame, key);
        ReleaseKey(frame, key);

        const QList<QGraphicsItem*> selected = frame->selectedItems();
        // The offsets must match the selection one to one, which also makes the indexing in the
        // loop below valid.
        QCOMPARE(offsets.size(), selected.size());
        for (int i = 0; i < selected.size(); ++i) {
            // selectedItems() promises no particular order, so each object's start is looked up by
            // pointer. The selection has not changed since the release, which lets index i name
            // the same object in both lists.
            const QPointF start = selected.at(i) == edge ? atEdge : inside;
            // This is the sum an undo does. In the left row the object at the edge ends at 10 with
            // offset -1, giving 11 again; an offset of -3 would give 13 and push it away from
            // where it started.
            QCOMPARE(selected.at(i)->pos() - offsets.at(i), start);
        }
        // The loop above would also pass if nothing had moved and all offsets were zero. These two
        // checks pin down the real distances: three steps for the free object, one for the other.
        QCOMPARE(middle->pos(), inside + 3 * step);
        QCOMPARE(edge->pos(), atEdge + step);
    }

    void arrowKeyAtTheEdgeReachesQtsKeyHandling_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<int>("key");
        // True when the key event comes back ignored, which is how PressKeyAccepted sees that Qt's
        // own handling had it.
        QTest::addColumn<bool>("passedOn");
        // The objects are 20 x 20 around their position in an 800 x 480 frame.
        QTest::newRow("up to the top") << QPointF(100, 11) << int(Qt::Key_Up) << true;
        // The contrast to the row before. From y 11 one press takes the object's top side from 1
        // to 0, the frame's edge, and the key is passed on; from y 200 there is room left and the
        // frame keeps the key.
        QTest::newRow("up in the middle") << QPointF(100, 200) << int(Qt::Key_Up) << false;
        QTest::newRow("down to the bottom") << QPointF(100, 469) << int(Qt::Key_Down) << true;
        QTest::newRow("left to the left edge") << QPointF(11, 200) << int(Qt::Key_Left) << true;
        QTest::newRow("right to the right edge") << QPointF(789, 200) << int(Qt::Key_Right) << true;
        QTest::newRow("right in the middle") << QPointF(400, 200) << int(Qt::Key_Right) << false;
    }

    void arrowKeyAtTheEdgeReachesQtsKeyHandling()
    {
        QFETCH(QPointF, start);
        QFETCH(int, key);
        QFETCH(bool, passedOn);
        Frame* frame = NewFrame();
        TypedShape* shape = AddShape(frame, 65545, start);
        shape->setSelected(true);
        QCOMPARE(!PressKeyAccepted(frame, key), passedOn);
    }

    void contextMenuCollectsTheObjectsUnderTheCursor()
    {
        Frame* frame = NewFrame();
        TypedShape* below = AddShape(frame, 65545, QPointF(100, 100));
        TypedShape* b = AddShape(frame, 65556, QPointF(100, 100));
        TypedShape* c = AddShape(frame, 65556, QPointF(300, 300));
        TypedShape* d = AddShape(frame, 65556, QPointF(340, 300));
        // The groups are nested on purpose: outer holds b and inner, and inner holds c and d. A
        // click on b must therefore go down two levels to list all the members.
        GraphicsItemGroup* inner = frame->CreateItemGroup({c, d}, true);
        GraphicsItemGroup* outer = frame->CreateItemGroup({b, inner}, true);
        QVERIFY(outer && outer->scene() == frame);
        QSignalSpy request(frame, &Frame::ContextMenuRequest);

        // A member of a group stands for its whole group, nested groups
        // expanded, each object once, bottom first.
        RightClick(frame, QPointF(100, 100));
        QCOMPARE(request.count(), 1);
        // c and d lie around x 300, far from the click, and are listed because they share the
        // outer group with b. The groups themselves don't appear.
        QCOMPARE(frame->menuItems, (QList<QGraphicsItem*>{below, b, c, d}));

        // Outside the screen (in the view's margin) nothing happens.
        RightClick(frame, QPointF(820, 100));
        QCOMPARE(request.count(), 1);
        // The list still has the four objects of the previous click, so a click outside the screen
        // does not clear it either.
        QCOMPARE(frame->menuItems.size(), 4);

        // A selected object's handles add nothing.
        below->setSelected(true);
        RightClick(frame, QPointF(91, 91)); // on handle 1 of the lower object
        // Needed because the loop below would pass on an empty list without checking anything.
        QVERIFY(!frame->menuItems.isEmpty());
        for (QGraphicsItem* item : qAsConst(frame->menuItems))
            QVERIFY(item->type() != SizeHandleRect::Type);

        // A deleted object leaves the list at once.
        RightClick(frame, QPointF(100, 100));
        // No click follows the deletion, so the object's removal itself has to take it out of the
        // list. Otherwise menuItems would keep a dangling pointer.
        delete below;
        QCOMPARE(frame->menuItems, (QList<QGraphicsItem*>{b, c, d}));
    }

    void selectedItemsAreListedBottomFirst()
    {
        Frame* frame = NewFrame();
        TypedShape* a = AddShape(frame, 65545, QPointF(100, 100));
        TypedShape* b = AddShape(frame, 65545, QPointF(200, 100));
        TypedShape* c = AddShape(frame, 65545, QPointF(300, 100));
        c->setSelected(true);
        a->setSelected(true);
        // Objects with equal z values stack in the order they were added, which would put a before
        // c. The lower z value moves c beneath a, so the expected order follows stacking and not
        // creation.
        c->setZValue(-1);
        QCOMPARE(frame->GetSelectedItems(), (QList<QGraphicsItem*>{c, a}));
        Q_UNUSED(b)
    }

    void groupsJoinTheSceneOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("membersInScene");
        QTest::addColumn<bool>("addToScene");
        QTest::addColumn<bool>("groupInScene");
        QTest::newRow("scene objects, added") << true << true << true;
        QTest::newRow("loose objects, not added") << false << false << false;
        QTest::newRow("loose objects, added") << false << true << true;
    }

    void groupsJoinTheSceneOnlyWhenAsked()
    {
        QFETCH(bool, membersInScene);
        QFETCH(bool, addToScene);
        QFETCH(bool, groupInScene);
        Frame* frame = NewFrame();
        auto* a = new TypedShape(65545);
        auto* b = new TypedShape(65545);
        a->setPos(100, 100);
        b->setPos(200, 100);
        if (membersInScene) {
            frame->addItem(a);
            frame->addItem(b);
            a->setSelected(true);
        }
        // A size handle is passed along with the two shapes to show that it is dropped: the member
        // list below has just a and b, in the order given.
        GraphicsItemGroup* group = frame->CreateItemGroup({a, b, a->GetHandles().first()}, addToScene);
        QCOMPARE(group->scene() == frame, groupInScene);
        QCOMPARE(group->Members(), (QList<QGraphicsItem*>{a, b}));
        // Matters in the row where a was selected before grouping; becoming a member clears the
        // selection.
        QVERIFY(!a->isSelected());
        // Centred on its members.
        QCOMPARE(group->mapToScene(group->GetLocalRect().center()), QPointF(150, 100));
        // A group left out of the scene has no owner but this test. One in the scene is freed with
        // the frame.
        if (!group->scene())
            delete group;
    }

    // Objects grouped against the screen's edges stay where they are; the
    // group covers them, not the marks they carry.
    void aGroupAtTheEdgeKeepsItsMembersInPlace_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        // 20 x 20 objects around their positions in an 800 x 480 frame.
        QTest::newRow("at the left edge") << QPointF(10, 200) << QPointF(60, 220);
        QTest::newRow("at the top edge") << QPointF(300, 10) << QPointF(330, 60);
        // Centred at (790, 470), the object covers 780..800 by 460..480 and is flush with two
        // sides at once.
        QTest::newRow("in the bottom right corner") << QPointF(790, 470) << QPointF(740, 430);
        QTest::newRow("in the middle") << QPointF(300, 200) << QPointF(340, 230);
    }

    void aGroupAtTheEdgeKeepsItsMembersInPlace()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        Frame* frame = NewFrame();
        TypedShape* a = AddShape(frame, 65545, first);
        TypedShape* b = AddShape(frame, 65545, second);
        // Taken before anything is selected, so these are the plain places of the objects, against
        // which every later step is compared.
        const QRectF aBefore = a->sceneBoundingRect(), bBefore = b->sceneBoundingRect();
        // Selecting the objects first gives them their handles, so the group is formed while there
        // are marks that its rectangle must leave out.
        a->setSelected(true);
        b->setSelected(true);

        GraphicsItemGroup* group = frame->CreateItemGroup({a, b}, true);
        QCOMPARE(a->sceneBoundingRect(), aBefore);
        QCOMPARE(b->sceneBoundingRect(), bBefore);
        // The group's rectangle is the union of its members. For the left edge row that is 0..20
        // by 190..210 joined with 50..70 by 210..230, giving 0..70 by 190..230.
        QCOMPARE(group->mapRectToScene(group->GetLocalRect()), aBefore | bBefore);
        // Selected, the group centres itself again.
        group->setSelected(true);
        QCOMPARE(a->sceneBoundingRect(), aBefore);
        QCOMPARE(b->sceneBoundingRect(), bBefore);
    }

    void backgroundPainting_data()
    {
        QTest::addColumn<int>("commonNo");
        QTest::addColumn<QString>("sheet");
        // 1 paints BgColor and 0 paints the picture. With a common screen number set, the sheet is
        // painted instead, even though those rows have 1 here.
        QTest::addColumn<int>("colorOrImage");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        const QColor bg(200, 0, 0);
        QTest::newRow("colour") << -1 << "" << 1 << "" << bg << bg;
        QTest::newRow("picture stretched") << -1 << "" << 0 << "halves.png" << QColor(Qt::blue) << QColor(Qt::green);
        // A picture that can't be loaded gives white, not the frame's BgColor, which is red in
        // every row.
        QTest::newRow("picture missing") << -1 << "" << 0 << "missing.png" << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("common screen") << 3 << "halves.png" << 1 << "" << QColor(Qt::blue) << QColor(Qt::green);
        QTest::newRow("common screen missing") << 3 << "missing.png" << 1 << "" << QColor(Qt::white)
                                               << QColor(Qt::white);
    }

    void backgroundPainting()
    {
        QFETCH(int, commonNo);
        QFETCH(QString, sheet);
        QFETCH(int, colorOrImage);
        QFETCH(QString, picture);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        // One blue and one green pixel. Stretched over 800 x 480, blue fills the left and green
        // the right, so a single sample on each side shows both the stretching and the direction.
        QImage halves(2, 1, QImage::Format_RGB32);
        halves.setPixel(0, 0, qRgb(0, 0, 255));
        halves.setPixel(1, 0, qRgb(0, 255, 0));
        WritePicture("halves.png", halves);

        StcFrameProp prop;
        prop.BgColor = QColor(200, 0, 0);
        prop.ColorOrImage = quint8(colorOrImage);
        // No frame number 3 exists in this project, so the sheet file is not drawn anew and the
        // one given in sheetPath is what gets painted.
        prop.commonNo = qint16(commonNo);
        prop.sheetPath = sheet.isEmpty() ? QString() : m_Dir->filePath(sheet);
        prop.picPath = picture.isEmpty() ? QString() : m_Dir->filePath(picture);
        Frame* frame = Editor()->NewFrame(1, "F1", prop);
        const QImage image = Render(frame);
        QCOMPARE(image.size(), QSize(800, 480));
        // The samples at x 100 and 700 stay well clear of the seam at 400, where scaling may blend
        // the two colours.
        QCOMPARE(QColor(image.pixel(100, 240)), left);
        QCOMPARE(QColor(image.pixel(700, 240)), right);
        // Near the top on purpose. A picture that kept its 2:1 shape would be 800 x 400 and could
        // leave this row uncovered.
        QCOMPARE(QColor(image.pixel(100, 5)), left);
    }

    void gridLines()
    {
        Frame* frame = NewFrame();
        // The grid is made larger than the 800 x 480 frame, yet the closing lines are expected on
        // the frame's own last column and row.
        frame->SetGrid(new StcGrid(3200, 2400));
        const QImage image = Render(frame);
        // Dashed lines every 20 units from 0 (more than half of each line
        // drawn), little between them, solid lines on the last column and row.
        for (int x : {0, 20, 400, 780})
            QVERIFY2(MarkedInColumn(image, x, 0, 478) > 240, qPrintable(QString::number(x)));
        // A column between the lines still crosses the 24 horizontal ones at 0, 20, up to 460, so
        // its count cannot be 0. The limit of 48 allows two pixels for each crossing.
        for (int x : {10, 790})
            QVERIFY2(MarkedInColumn(image, x, 0, 478) < 48, qPrintable(QString::number(x)));
        for (int y : {0, 20, 460})
            QVERIFY2(MarkedInRow(image, y, 0, 798) > 400, qPrintable(QString::number(y)));
        // The same reckoning for rows: 40 vertical lines from 0 to 780 at two pixels each give 80.
        // Scanning stops at 798 to stay off the solid last column.
        for (int y : {10, 470})
            QVERIFY2(MarkedInRow(image, y, 0, 798) < 80, qPrintable(QString::number(y)));
        QCOMPARE(MarkedInColumn(image, 799, 0, 479), 480);
        QCOMPARE(MarkedInRow(image, 479, 0, 799), 800);
        // Without a grid the last column must be plain white. The count of 0 also proves that the
        // 480 marks found before came from the grid.
        frame->SetGrid(nullptr);
        QCOMPARE(MarkedInColumn(Render(frame), 799, 0, 479), 0);
    }

    // ---- The pop-up window scene ----

    void newPopupWindow()
    {
        // The editor is the parent from the start, but the window appears in popupList only after
        // NewPopupForm. The values checked before that call are the ones a new window begins with.
        auto* popup = new PopupForm(7, "W7", Editor());
        QCOMPARE(popup->Number(), 7);
        QCOMPARE(popup->Name(), QString("W7"));
        QCOMPARE(popup->width, 240);
        QCOMPARE(popup->height, 180);
        QCOMPARE(popup->xpos, 0);
        QCOMPARE(popup->ypos, 0);
        QVERIFY(popup->IsDisplayCenter);
        QVERIFY(popup->EnableTitleBar);
        QVERIFY(popup->EnableCloseButton);
        QCOMPARE(popup->FormTitle, QString("窗口"));
        QCOMPARE(popup->Prop().ColorOrImage, quint8(1));
        QCOMPARE(popup->Prop().BgColor, QColor(240, 200, 100, 255));
        QCOMPARE(popup->Prop().commonNo, qint16(-1));

        Editor()->NewPopupForm(popup);
        QCOMPARE(popup->sceneRect(), QRectF(0, 0, 240, 180));
        QCOMPARE(Editor()->popupList, (QList<PopupForm*>{popup}));
        QCOMPARE(Editor()->curPopupIndex, 0);
        // curScreenKind tells what the view shows: 0 for a frame, 1 for a pop-up window, and 2
        // after ShowPopupForm is called with true, as at the end of this test.
        QCOMPARE(Editor()->curScreenKind, 1);
        QCOMPARE(Editor()->view->scene(), static_cast<QGraphicsScene*>(popup));
        // No margin around a window.
        QCOMPARE(Editor()->view->sceneRect(), QRectF(0, 0, 240, 180));
        QCOMPARE(QColor(Render(popup).pixel(120, 90)), QColor(240, 200, 100));

        Editor()->ShowPopupForm(popup, true);
        QCOMPARE(Editor()->curScreenKind, 2);
    }

    void windowsInheritTheFrameEditing()
    {
        auto* popup = new PopupForm(1, "W1", Editor());
        Editor()->NewPopupForm(popup);
        TypedShape* shape = AddShape(popup, 65545, QPointF(100, 100));
        shape->setSelected(true);
        int moved = 0;
        // The signal is Frame's own and the window is used as a Frame, so the move and its single
        // report on release come from the shared scene code.
        connect(popup, &Frame::itemMoved, this, [&] { ++moved; });
        PressKeyAccepted(popup, Qt::Key_Down);
        ReleaseKey(popup, Qt::Key_Down);
        QCOMPARE(shape->pos(), QPointF(100, 101));
        QCOMPARE(moved, 1);
    }

    // ---- The screen container ----

    void newFrameTakesTheProjectScreenSize()
    {
        // The size must be set before the frame is made, since the new scene takes it over. The
        // view then adds 50 to the width and 100 to the height: 1024 x 600 becomes 1074 x 700.
        m_Root->hmiParam->width = 1024;
        m_Root->hmiParam->height = 600;
        StcFrameProp prop;
        prop.BgColor = Qt::cyan;
        prop.screenKind = 1;
        // A first frame is added so that the second one gets index 1; with a single frame an index
        // stuck at 0 would go unnoticed.
        NewFrame(1);
        Frame* frame = Editor()->NewFrame(4, "Second", prop);
        QCOMPARE(frame->parent(), static_cast<QObject*>(Editor()));
        QCOMPARE(frame->Number(), 4);
        QCOMPARE(frame->Name(), QString("Second"));
        QCOMPARE(frame->Prop().BgColor, QColor(Qt::cyan));
        QCOMPARE(frame->Prop().screenKind, quint8(1));
        QCOMPARE(frame->sceneRect(), QRectF(0, 0, 1024, 600));
        QCOMPARE(Editor()->frameList.size(), 2);
        QCOMPARE(Editor()->frameList.last(), frame);
        QCOMPARE(Editor()->curFrameIndex, 1);
        QCOMPARE(Editor()->curScreenKind, 0);
        QCOMPARE(Editor()->view->scene(), static_cast<QGraphicsScene*>(frame));
        // A margin to scroll past the right and bottom edges.
        QCOMPARE(Editor()->view->sceneRect(), QRectF(0, 0, 1074, 700));
    }

    void scenesConnectOncePerSignal()
    {
        // The frame stands alone, without the editor as parent, so ConnectScene is the only thing
        // here that links it to the receiver.
        EmittingFrame frame(1, "F1", StcFrameProp(), nullptr);
        SceneReceiver receiver;
        FrameEditForm::ConnectScene(&frame, &receiver);
        // Connecting twice is the point of the test. If the second call added connections, one
        // round of signals would count 2 for every label.
        FrameEditForm::ConnectScene(&frame, &receiver);
        frame.EmitAll();
        const QStringList names{"cursor", "added", "edited", "moved", "resize", "control", "menu", "text"};
        for (const QString& name : names)
            QVERIFY2(receiver.calls.value(name) == 1, qPrintable(name));

        // A receiver without these slots gets no connection.
        QObject plain;
        FrameEditForm::ConnectScene(&frame, &plain);
        frame.EmitAll();
        // The second round raises each count from 1 to 2, so connecting another receiver left the
        // existing connections as they were.
        for (const QString& name : names)
            QVERIFY2(receiver.calls.value(name) == 2, qPrintable(name));
    }

    void commonScreenBackdrop_data()
    {
        QTest::addColumn<int>("commonNo");
        QTest::addColumn<int>("commonKind");
        QTest::addColumn<bool>("saveable");
        QTest::addColumn<bool>("rendered");
        QTest::newRow("common screen") << 5 << 1 << true << true;
        // Frame 5 exists here but its screenKind is 0, so it can't serve as a backdrop. The next
        // row has a common screen, but asks for number 9, which no frame has.
        QTest::newRow("not a common screen") << 5 << 0 << true << false;
        QTest::newRow("no frame of that number") << 9 << 1 << true << false;
        QTest::newRow("picture cannot be saved") << 5 << 1 << false << false;
    }

    void commonScreenBackdrop()
    {
        QFETCH(int, commonNo);
        QFETCH(int, commonKind);
        QFETCH(bool, saveable);
        QFETCH(bool, rendered);
        // The common frame is created first, because the second frame looks for it and draws its
        // picture while being created.
        StcFrameProp commonProp;
        commonProp.screenKind = quint8(commonKind);
        commonProp.BgColor = QColor(0, 128, 0);
        Editor()->NewFrame(5, "Common", commonProp);

        // The second path leads into folders that do not exist, so writing the picture must fail.
        const QString sheet = saveable ? m_Dir->filePath("sheet.png") : m_Dir->filePath("no/such/folder/sheet.png");
        // The folder is shared by all rows. A sheet left by an earlier row would make the
        // existence check below pass or fail for the wrong reason.
        QFile::remove(sheet);
        StcFrameProp prop;
        prop.screenKind = 2;
        prop.commonNo = qint16(commonNo);
        prop.sheetPath = sheet;
        // Red serves as a marker: no row expects it, since a frame that names a common screen
        // shows either the backdrop or white.
        prop.BgColor = QColor(200, 0, 0);
        Frame* user = Editor()->NewFrame(2, "User", prop);

        QCOMPARE(QFile::exists(sheet), rendered);
        // The path is cleared in one case alone, when the common screen was found but its picture
        // could not be written. Where no common screen was found, the path stays as given.
        const bool cleared = commonKind == 1 && commonNo == 5 && !saveable;
        QCOMPARE(user->Prop().sheetPath, cleared ? QString() : sheet);
        // The backdrop takes the place of the frame's own colour.
        QCOMPARE(QColor(Render(user).pixel(400, 240)), rendered ? QColor(0, 128, 0) : QColor(Qt::white));
    }

    void typeListsAreRebuiltFromAllScreens()
    {
        Frame* frame = NewFrame();
        TypedShape* bitButton = AddShape(frame, 65556, QPointF(100, 100));
        TypedShape* line = AddShape(frame, 65542, QPointF(200, 100));
        TypedShape* grouped = AddShape(frame, 65556, QPointF(300, 100));
        TypedShape* groupedRect = AddShape(frame, 65545, QPointF(340, 100));
        // Grouped objects must still be listed under their own types, so these two are put into a
        // group before the rebuild.
        frame->CreateItemGroup({grouped, groupedRect}, true);
        auto* plainRect = new GraphicsRectItem(QRectF(0, 0, 20, 20));
        frame->addItem(plainRect);
        auto* popup = new PopupForm(1, "W1", Editor());
        Editor()->NewPopupForm(popup);
        TypedShape* xyChart = AddShape(popup, 65600, QPointF(50, 50));
        auto* sysWindow = new PopupForm(2, "S2", Editor());
        // Appended by hand, so this window is not shown and not in popupList. The rebuild has to
        // go through sysWindowList as well to find its object.
        Editor()->sysWindowList.append(sysWindow);
        TypedShape* locus = AddShape(sysWindow, 65637, QPointF(50, 50));
        bitButton->SetControlNo(3);
        grouped->SetControlNo(7);

        // Called directly to avoid waiting for the timer.
        Editor()->UpdateControlList_Tick();
        QCOMPARE(AsSet(Editor()->ControlList(65556)), (QSet<QGraphicsItem*>{bitButton, grouped}));
        QCOMPARE(AsSet(Editor()->ControlList(65542)), (QSet<QGraphicsItem*>{line}));
        QCOMPARE(AsSet(Editor()->ControlList(65545)), (QSet<QGraphicsItem*>{groupedRect}));
        QCOMPARE(AsSet(Editor()->ControlList(65600)), (QSet<QGraphicsItem*>{xyChart}));
        QCOMPARE(AsSet(Editor()->ControlList(65637)), (QSet<QGraphicsItem*>{locus}));
        // Plain rectangles, groups and handles have no list.
        QVERIFY(Editor()->ControlList(GraphicsRectItem::Type).isEmpty());
        QVERIFY(Editor()->ControlList(GraphicsItemGroup::Type).isEmpty());
        QVERIFY(Editor()->ControlList(SizeHandleRect::Type).isEmpty());
        QList<int> numbers = Editor()->UsedControlNumbers(65556);
        // Sorted so that the check does not depend on the order in which the screens and objects
        // are visited.
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{3, 7}));

        // A deleted object is gone from its list before the next rebuild.
        delete bitButton;
        // No rebuild is called in between, so the deletion itself must take the object off its
        // list; otherwise reading the numbers below would touch freed memory.
        QCOMPARE(AsSet(Editor()->ControlList(65556)), (QSet<QGraphicsItem*>{grouped}));
        QCOMPARE(Editor()->UsedControlNumbers(65556), (QList<int>{7}));
    }

    void newObjectsAreToppedUpBetweenRebuilds_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("bit button") << 65556;
        QTest::newRow("xy trend chart") << 65600;
        QTest::newRow("xy curve chart") << 65601;
        QTest::newRow("roll text") << 65636;
    }

    void newObjectsAreToppedUpBetweenRebuilds()
    {
        QFETCH(int, type);
        Frame* frame = NewFrame();
        Editor()->UpdateControlList_Tick();
        // The object is in no scene yet, so the test owns it. The scoped pointer frees it when a
        // failed check returns early.
        QScopedPointer<TypedShape> pasted(new TypedShape(type));
        MainWindow::GetInstance()->RegisterItem(pasted.data());
        QCOMPARE(Editor()->ControlList(type), (QList<GraphicsItem*>{pasted.data()}));
        // An object of a type without a list is not registered.
        TypedShape plain(GraphicsRectItem::Type);
        MainWindow::GetInstance()->RegisterItem(&plain);
        QVERIFY(Editor()->ControlList(GraphicsRectItem::Type).isEmpty());
        // The rebuild lists what the screens hold.
        Editor()->UpdateControlList_Tick();
        // The registered object is in none of the screens, so a rebuild drops it again.
        // Registering only bridges the time until the next rebuild.
        QVERIFY(Editor()->ControlList(type).isEmpty());
        // take() gives up ownership at the moment the scene gains it. With data() instead, the
        // object would be deleted twice.
        frame->addItem(pasted.take());
        Editor()->UpdateControlList_Tick();
        QCOMPARE(Editor()->ControlList(type).size(), 1);
    }

    void theTimerRebuildsTheLists()
    {
        Frame* frame = NewFrame();
        QCOMPARE(Editor()->listTimer->interval(), 200);
        QVERIFY(Editor()->listTimer->isActive());
        TypedShape* drawn = AddShape(frame, 65556, QPointF(100, 100));
        // The event loop has not run since the shape was added, so the timer cannot have fired and
        // the list must still be empty.
        QVERIFY(Editor()->ControlList(65556).isEmpty());
        // The macro runs the event loop while it waits, which lets the timer fire. One second is
        // five intervals, leaving room on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(Editor()->ControlList(65556), (QList<GraphicsItem*>{drawn}), 1000);
    }

    void aDeletedScreenLeavesItsList()
    {
        Frame* first = NewFrame(1);
        Frame* second = NewFrame(2);
        auto* popup = new PopupForm(3, "W3", Editor());
        Editor()->NewPopupForm(popup);
        auto* sysWindow = new PopupForm(4, "S4", Editor());
        Editor()->sysWindowList.append(sysWindow);
        AddShape(second, 65556, QPointF(100, 100));
        // All three screens are deleted directly, without telling the editor, and the window
        // deleted next was the one last given to the view. Each list must drop its entry by
        // itself.
        delete second;
        delete popup;
        delete sysWindow;
        QCOMPARE(Editor()->frameList, (QList<Frame*>{first}));
        QVERIFY(Editor()->popupList.isEmpty());
        QVERIFY(Editor()->sysWindowList.isEmpty());
        // The rebuild walks through all the screen lists, so an entry left behind would be used
        // after its deletion. The object on the second frame went away with its scene.
        Editor()->UpdateControlList_Tick();
        QVERIFY(Editor()->ControlList(65556).isEmpty());
    }

    // ---- Object names in pick lists ----

    void objectListNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // The name is a prefix for the type followed by the object's number, padded with zeros to
        // at least four digits: 3 becomes 0003.
        QTest::newRow("bit button") << 65556 << 3 << "BBtn0003";
        QTest::newRow("locus chart") << 65637 << 0 << "Locus0000";
        // Four digits are a minimum, so 10000 is written in full and not cut.
        QTest::newRow("all numbers taken") << 65556 << 10000 << "BBtn10000";
        // The number is held in 16 bits and shown unsigned, so -1 comes out as 65535.
        QTest::newRow("negative number") << 65556 << -1 << "BBtn65535";
        QTest::newRow("frame button") << 65558 << 7 << "SBtn0007";
        // Gives the same prefix as the type in the row above, so a name alone does not identify
        // the type.
        QTest::newRow("message display") << 65597 << 7 << "SBtn0007";
        QTest::newRow("ellipse") << 65546 << 12 << "Eclli0012";
        QTest::newRow("xy trend chart") << 65600 << 12 << "XYTrC0012";
        QTest::newRow("xy curve chart") << 65601 << 1 << "XYCurve0001";
        QTest::newRow("roll text") << 65636 << 25 << "ADRoll0025";
        // A type without a prefix gives an empty name, with no number either. The same goes for a
        // type number that is not known at all.
        QTest::newRow("plain rectangle") << int(GraphicsRectItem::Type) << 3 << "";
        QTest::newRow("unknown type") << 65700 << 3 << "";
    }

    void objectListNames()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, name);
        TypedShape shape(type);
        shape.SetControlNo(qint16(number));
        QCOMPARE(MainWindow::GetInstance()->getCustomdItemText(&shape), name);
    }

    void groupsAndHandlesHaveNoListName()
    {
        GraphicsItemGroup group;
        QCOMPARE(MainWindow::GetInstance()->getCustomdItemText(&group), QString());
        TypedShape shape(65556);
        // The handle belongs to the shape, which exists here without a scene, so handles are
        // present before an object is added to one.
        QCOMPARE(MainWindow::GetInstance()->getCustomdItemText(shape.GetHandles().first()), QString());
    }
};

// Supplies a main() with a QApplication, which the view, the context menu and the pixmaps need.
// The moc file is included after it because the classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(TestFrameScene)
#include "tst_framescene.moc"
