// The drawing tools as the user drives them: scripted mouse sequences sent
// to the editing area's real view over a real frame (selection, rubber band,
// move, resize, control points, creation of rectangle-based and point-by-point
// objects, Escape), with a settable clock for the quick-click rule and spies on
// the frame's finished-edit signals; the editor's view widgets; the wait box
// against a worker that ends before it is shown; the list dialog.
#include "Clock.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "GraphicsPolygonItem.h"
#include "GraphicsRectItem.h"
#include "GraphicsView.h"
#include "HMI.h"
#include "ListDialog.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "ResizeShapeCommand.h"
#include "SelectTool.h"
#include "StcTextStyle.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "WarningDlg.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {

// Type numbers of the object classes the tests stand in for.
constexpr int LineType = 65542;       // kind 1, point by point
constexpr int PolylineType = 65544;   // kind 7
constexpr int RectType = 65545;       // kind 3
constexpr int PolygonType = 65547;    // kind 6
constexpr int BitButtonType = 65556;  // kind 9, shows on or off
constexpr int MStateLightType = 65561; // kind 14, shows one of its states
constexpr int SliderType = 65583;     // kind 36, starts wide

// A rectangle object that reports the type number of the class it stands for.
class TypedRect : public GraphicsRectItem
{
public:
    TypedRect(int type, const QRectF& rect)
        : GraphicsRectItem(rect)
        , m_Type(type)
    {
    }
    // ObjectsOfType and the type checks in the tests compare this number, so one class can stand
    // in for several registered types at once.
    int type() const override { return m_Type; }

private:
    int m_Type;
};

// An object showing one of several states; its type's text access reaches
// them, as it does for the state-bearing classes.
class StateRect : public TypedRect
{
public:
    using TypedRect::TypedRect;
    // Starts at a value no row expects, so a comparison of the shown state can only pass after
    // showState has really been called on the new object.
    int displayedState = -100;
    // Valid states are therefore 0 to 3, which is what makes selector 7 come out as 3 in the lamp
    // row.
    int stateCount = 4;
    // One style shared by all states: the accessor hands out its address whatever state is asked
    // for, so it lives exactly as long as the object.
    StcTextStyle style;
};

// Builds the access table on the first call and hands out the same address afterwards. It is
// static because the registry is given only a pointer, which must stay valid long after
// RegisterStandIns has returned. Its lambdas cast without a check, so the table may only be
// registered for types whose factory makes a StateRect.
const ObjectTextAccess* StateRectAccess()
{
    static const ObjectTextAccess access = [] {
        ObjectTextAccess a;
        a.style = [](QGraphicsItem* item, int, int) { return &static_cast<StateRect*>(item)->style; };
        a.stateCount = [](const QGraphicsItem* item) { return static_cast<const StateRect*>(item)->stateCount; };
        a.displayedState = [](const QGraphicsItem* item) {
            return static_cast<const StateRect*>(item)->displayedState;
        };
        // Stores the wanted state as it comes. A selector of 7 that ends up as 3 has therefore
        // been limited by the caller, and that limiting is what startStateFollowsTheStateSelector
        // tests.
        a.showState = [](QGraphicsItem* item, int wanted) { static_cast<StateRect*>(item)->displayedState = wanted; };
        return a;
    }();
    return &access;
}

// The point-by-point counterpart of TypedRect. It is created without points; a test sets them with
// SetPoints or the drawing tool supplies them.
class TypedPolygon : public GraphicsPolygonItem
{
public:
    explicit TypedPolygon(int type)
        : m_Type(type)
    {
    }
    int type() const override { return m_Type; }

private:
    int m_Type;
};

void RegisterStandIns()
{
    // The lambda copies the type number, because it is called long after the loop variable has
    // gone.
    for (int type : {RectType, SliderType})
        ObjectTypeRegistry::RegisterFactory(type, [type](const QRectF& r) -> QGraphicsItem* {
            return new TypedRect(type, r);
        });
    for (int type : {BitButtonType, MStateLightType})
        ObjectTypeRegistry::RegisterFactory(type, [type](const QRectF& r) -> QGraphicsItem* {
            return new StateRect(type, r);
        });
    // The start rectangle is ignored here: a shape drawn point by point gets its geometry from the
    // presses, not from a start size.
    for (int type : {LineType, PolylineType, PolygonType})
        ObjectTypeRegistry::RegisterFactory(type, [type](const QRectF&) -> QGraphicsItem* {
            return new TypedPolygon(type);
        });
    // The stand-ins are not the real classes: the real types' text access
    // (the text tool bar reads it on every selection) must not reach them.
    for (int type : {RectType, SliderType, LineType, PolylineType, PolygonType})
        ObjectTypeRegistry::RegisterTextAccess(type, nullptr);
    // Must name the same types as the loop that registers the StateRect factory, since the table
    // casts whatever object it is given to StateRect.
    for (int type : {BitButtonType, MStateLightType})
        ObjectTypeRegistry::RegisterTextAccess(type, StateRectAccess());
}

// Compares objects by where they lie in the scene, independent of how the area is split between
// position and local rectangle. An object from AddRect at (200, 200) has the local rectangle
// -20..20 and gives 180..220 both ways, and a re-centring that leaves the area alone does not
// change the result.
QRectF SceneRectOf(GraphicsItem* object)
{
    return object->mapRectToScene(object->GetLocalRect());
}

QPolygonF Points(const QVector<QPointF>& points)
{
    return QPolygonF(points);
}

// Brings the points into scene coordinates, so a test can compare them directly with the places
// where it pressed the mouse.
QPolygonF ScenePoints(GraphicsPolygonItem* shape)
{
    return shape->mapToScene(shape->GetPoints());
}

// Collects the objects of one type from bottom to top. The match is by type number and the cast is
// unchecked, so T must be a base of the class registered under that number.
template<typename T>
QList<T*> ObjectsOfType(QGraphicsScene* scene, int type)
{
    QList<T*> found;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (item->type() == type)
            found.append(static_cast<T*>(item));
    }
    return found;
}

} // namespace

// The application folder, the type registry and the tools are set up once for the whole run.
// Clock, root and frame are made anew by init and taken down by cleanup around each test function
// and each data row, so a test may leave objects in its frame but must put back what it changes in
// the registry.
class TestDrawTools : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Opened by init and closed by cleanup; the frame and the view are reached through its edit
    // form.
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;
    // Created before the root opens and deleted after it has closed, so the editor never runs
    // without it.
    ManualClock* m_Clock = nullptr;

    // Looked up on each call, because the root, and the view with it, is replaced between tests.
    QGraphicsView* View() const { return m_Root->editForm->view; }

    // One mouse event on the view, as the window system would deliver it.
    void Mouse(QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        // Rounds to whole view pixels. The expected values are exact only because init checks that
        // whole scene units and pixels coincide, so test coordinates should stay whole numbers.
        const QPoint at = View()->mapFromScene(scenePos);
        // Qt's convention for a move is no causing button, with the held ones in the button mask;
        // a press or release names the button that changed.
        QMouseEvent event(type, at, View()->viewport()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          buttons, modifiers);
        // Goes to the viewport, where a scroll area receives its mouse input, and is handled
        // before the call returns. The tests can therefore check tool state and signals on the
        // next line.
        QApplication::sendEvent(View()->viewport(), &event);
    }
    // A move with no button held. It lets the tool see what lies under the pointer, which is when
    // the cursor shape for a handle or control point is chosen.
    void Hover(const QPointF& p) { Mouse(QEvent::MouseMove, p, Qt::NoButton); }
    void Press(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, m);
    }
    void Drag(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { Mouse(QEvent::MouseMove, p, Qt::LeftButton, m); }
    void Release(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The mask holds the buttons still down after the event, so letting go of the left button
        // leaves it empty, while the button argument keeps its left default.
        Mouse(QEvent::MouseButtonRelease, p, Qt::NoButton, m);
    }
    // Qt delivers this event in place of the second press of a double click, so the tests send a
    // release after it to complete the click.
    void DoubleClick(const QPointF& p) { Mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton); }
    // The view's context-menu request; a menu that opens is closed as soon
    // as it runs.
    void RequestMenu(const QPointF& p)
    {
        // Queued before the request is sent, because a menu that runs its own event loop would
        // keep sendEvent from returning. The timer then fires inside that loop and closes the
        // menu; if none opened, it finds no popup and does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        const QPoint at = View()->mapFromScene(p);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, View()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(View()->viewport(), &request);
    }
    // A whole gesture: the pointer comes to `from`, presses, drags to `to`
    // taking `ms` milliseconds, and lets go there.
    void Gesture(const QPointF& from, const QPointF& to, int ms = 500, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The pointer arrives before it presses, so hover handling has run at the starting point,
        // as it would with a real mouse.
        Hover(from);
        Press(from, m);
        // The clock moves only here, between press and drag, so the gesture lasts exactly ms for
        // the quick-click rule. The default of 500 is well above the 150 ms limit.
        m_Clock->AdvanceMs(ms);
        // With equal points no move is sent at all, which makes the gesture a plain click.
        if (to != from)
            Drag(to, m);
        Release(to, m);
    }

    // A 40 x 40 object spanning 180..220 both ways, selected, whose handle
    // at `from` the pointer drags to `to`: the resize command the main
    // window records for the gesture (its first redo is the gesture itself)
    // and the handle, or null when the gesture reported no resize.
    ResizeShapeCommand* ResizeByHandle(TypedRect*& rect, int& handle, const QPointF& from, const QPointF& to)
    {
        rect = AddRect(QPointF(200, 200));
        rect->setSelected(true);
        // Connected just before the gesture, so the count covers this one drag and nothing from
        // setting up the object.
        QSignalSpy resized(m_Frame, &Frame::itemResize);
        Gesture(from, to);
        // More than one report counts as failure as well, since a gesture must leave a single undo
        // step.
        if (resized.count() != 1)
            return nullptr;
        // The signal carries the object, the handle number and the scale factors, in that order;
        // the last two are all the command needs besides the object.
        handle = resized.at(0).at(1).toInt();
        auto* command = new ResizeShapeCommand(rect, handle, resized.at(0).at(2).toPointF());
        // Stands for the redo an undo stack performs when a command is pushed. Leaving it out
        // would turn the first later redo into the one that changes nothing, and the tests after
        // an undo would see the wrong size.
        command->redo();
        // The caller owns the command and keeps it in a scoped pointer; the object itself belongs
        // to the frame.
        return command;
    }

    // The local rectangle is centred on the origin, so pos is the middle of the object: at (300,
    // 200) it covers 280..320 by 180..220. The frame takes ownership on addItem, so tests never
    // delete the result.
    TypedRect* AddRect(const QPointF& pos, int controlNo = 0, int type = RectType)
    {
        auto* rect = new TypedRect(type, QRectF(-20, -20, 40, 40));
        rect->SetControlNo(static_cast<qint16>(controlNo));
        m_Frame->addItem(rect);
        rect->setPos(pos);
        return rect;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        QNProject::InitFolders(m_App->Path());
        QNProject::MakeWorkDirs();
        // A signal spy can only record argument types the meta-type system knows; itemEdited
        // passes this list.
        qRegisterMetaType<QList<QGraphicsItem*>>();
        RegisterStandIns();
        DrawTool::CreateTools();
    }

    // Gives each test and each data row its own root, frame and clock. A check that fails here
    // keeps the test function from running at all.
    void init()
    {
        m_Clock = new ManualClock;
        m_Clock->SetMs(100000);
        m_Root = OpenSettledRoot();
        m_Frame = m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        m_Root->editForm->resize(1000, 700);
        m_Root->editForm->show();
        // The gestures need a view that is really laid out and shown, since the mapping from scene
        // to pixels depends on its size and scroll position.
        QVERIFY(QTest::qWaitForWindowExposed(m_Root->editForm));
        View()->horizontalScrollBar()->setValue(0);
        View()->verticalScrollBar()->setValue(0);
        // Whole scene units fall on whole view pixels.
        QCOMPARE(View()->mapToScene(View()->mapFromScene(QPointF(123, 45))), QPointF(123, 45));
        // The tools keep their state in statics that outlive the root. A test that fails in the
        // middle of a gesture would otherwise leave a drag mode or an armed kind behind for the
        // next one.
        DrawTool::s_CurShapeKind = 0;
        DrawTool::s_DragMode = 0;
        DrawTool::s_DragHandle = 0;
        DrawTool::s_LastPos = QPointF(-1, -1);
    }

    // Runs after failed tests too. The root is closed first, while the clock still exists.
    void cleanup()
    {
        CloseTestRoot(m_Root);
        delete m_Clock;
        m_Clock = nullptr;
    }

    // ---- The selection tool ----

    void everyKindHasExactlyOneTool()
    {
        // Counts the matches instead of looking up one tool, so two tools claiming the same kind
        // fail just as a missing one does.
        for (int kind = 0; kind <= 57; ++kind) {
            int tools = 0;
            for (DrawTool* tool : qAsConst(DrawTool::s_Tools))
                tools += tool->Kind() == kind ? 1 : 0;
            QVERIFY2(tools == 1, qPrintable(QString("kind %1 has %2 tools").arg(kind).arg(tools)));
        }
        // Kind 0 is the selection tool, which is why the other tests read s_CurShapeKind going
        // back to 0 as no shape being armed any more.
        QCOMPARE(DrawTool::FindTool(0), static_cast<DrawTool*>(SelectTool::Instance()));
    }

    // Both rows span the same area, 50..300 both ways, and differ only in direction, so a
    // different result for the touched object can only come from the direction.
    void rubberBand_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("touchedSelected");
        QTest::newRow("rightwards takes what it touches") << QPointF(50, 50) << QPointF(300, 300) << true;
        QTest::newRow("leftwards takes what lies inside") << QPointF(300, 300) << QPointF(50, 50) << false;
    }

    void rubberBand()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, touchedSelected);
        // Covers 130..170 both ways, wholly inside the band, so either direction must select it.
        TypedRect* inside = AddRect(QPointF(150, 150));
        TypedRect* touched = AddRect(QPointF(300, 200)); // 280..320 across the band's edge
        TypedRect* outside = AddRect(QPointF(500, 400));
        QSignalSpy moved(m_Frame, &Frame::itemMoved);

        Hover(from);
        Press(from);
        // Checked between press and drag, because the mode is chosen at the press: on empty ground
        // the tool starts a rubber band, mode 1.
        QCOMPARE(DrawTool::s_DragMode, 1);
        QCOMPARE(View()->dragMode(), QGraphicsView::RubberBandDrag);
        Drag((from + to) / 2);
        Drag(to);
        Release(to);

        QVERIFY(inside->isSelected());
        QCOMPARE(touched->isSelected(), touchedSelected);
        QVERIFY(!outside->isSelected());
        // The view's own band mode is switched on for this gesture only. Left on, the next press
        // on empty ground would start with it already active.
        QCOMPARE(View()->dragMode(), QGraphicsView::NoDrag);
        QCOMPARE(DrawTool::s_DragMode, 0);
        // Drawing a band moves nothing, so no undo entry may come out of it.
        QCOMPARE(moved.count(), 0);
    }

    void clickSelectsWithoutReporting()
    {
        TypedRect* rect = AddRect(QPointF(200, 200));
        QSignalSpy moved(m_Frame, &Frame::itemMoved);
        // Presses 5 units off the middle, so a tool that snapped the object to the pointer would
        // shift it by (5, -5) and be noticed.
        Gesture(QPointF(205, 195), QPointF(205, 195));
        QVERIFY(rect->isSelected());
        QCOMPARE(rect->pos(), QPointF(200, 200));
        QCOMPARE(moved.count(), 0);
    }

    // A gesture counts as a slipped click only if it takes less than 150 ms and stays under 50
    // units on each axis. The third row shows that the axes are taken separately: (49, -49) is
    // about 69 units in a straight line and still slips, while (0, 50) moves even at 50 ms.
    void moveAndQuickClick_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<bool>("stays");
        QTest::newRow("30 units in 200 ms move") << 200 << QPointF(30, 0) << false;
        QTest::newRow("30 units in 100 ms are a slipped click") << 100 << QPointF(30, 0) << true;
        QTest::newRow("149 ms, 49 by 49 units still slipped") << 149 << QPointF(49, -49) << true;
        QTest::newRow("150 ms is slow enough") << 150 << QPointF(20, 10) << false;
        QTest::newRow("quick but 50 units far") << 50 << QPointF(0, 50) << false;
    }

    void moveAndQuickClick()
    {
        QFETCH(int, ms);
        QFETCH(QPointF, delta);
        QFETCH(bool, stays);
        TypedRect* rect = AddRect(QPointF(200, 200));
        QSignalSpy moved(m_Frame, &Frame::itemMoved);

        Gesture(QPointF(200, 200), QPointF(200, 200) + delta, ms);

        // Selected in either case: the quick-click rule takes back the move, not the selection.
        QVERIFY(rect->isSelected());
        if (stays) {
            // Nothing moved, so nothing is recorded that an undo would shift.
            QCOMPARE(rect->pos(), QPointF(200, 200));
            QCOMPARE(moved.count(), 0);
            return;
        }
        QCOMPARE(rect->pos(), QPointF(200, 200) + delta);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(rect));
        QCOMPARE(moved.at(0).at(1).toPointF(), delta);
        // A single object is reported with its own offset and an empty list; the list is filled
        // only when several move together.
        QVERIFY(moved.at(0).at(2).value<QList<QPointF>>().isEmpty());
    }

    // Dragging either selected object moves the whole selection. The press is on b, and a follows
    // by the same (40, 60).
    void multiSelectionMovesAsOne()
    {
        TypedRect* a = AddRect(QPointF(100, 100));
        TypedRect* b = AddRect(QPointF(300, 150));
        a->setSelected(true);
        b->setSelected(true);
        QSignalSpy moved(m_Frame, &Frame::itemMoved);

        Gesture(QPointF(300, 150), QPointF(340, 210));

        QCOMPARE(a->pos(), QPointF(140, 160));
        QCOMPARE(b->pos(), QPointF(340, 210));
        QCOMPARE(moved.count(), 1);
        // With several objects the signal names none and gives a zero offset; the list holds one
        // offset per object instead, so a receiver must look at the list first.
        QCOMPARE(moved.at(0).at(0).value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(nullptr));
        QCOMPARE(moved.at(0).at(1).toPointF(), QPointF(0, 0));
        QCOMPARE(moved.at(0).at(2).value<QList<QPointF>>(), (QList<QPointF>{QPointF(40, 60), QPointF(40, 60)}));
    }

    void clickInMultiSelectionKeepsItAndHighlights_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("plain click keeps all three") << int(Qt::NoModifier) << 3;
        QTest::newRow("ctrl click toggles the object off") << int(Qt::ControlModifier) << 2;
    }

    void clickInMultiSelectionKeepsItAndHighlights()
    {
        QFETCH(int, modifiers);
        QFETCH(int, selectedAfter);
        QList<TypedRect*> rects{AddRect(QPointF(100, 100)), AddRect(QPointF(200, 100)), AddRect(QPointF(300, 100))};
        for (TypedRect* rect : rects)
            rect->setSelected(true);
        // Sets the highlight on an object other than the clicked one, so the test sees it both
        // leave the old reference and arrive at the new one.
        rects.at(0)->SetHandleHighlight(1);

        Gesture(QPointF(200, 100), QPointF(200, 100), 500, Qt::KeyboardModifiers(modifiers));

        // A plain click must not reduce the selection to the clicked object, or a group of objects
        // could not be grabbed at one of its members.
        QCOMPARE(m_Frame->selectedItems().size(), selectedAfter);
        if (selectedAfter == 3) {
            // The clicked object becomes the reference of align and same size.
            QCOMPARE(rects.at(0)->GetHandleHighlight(), 0);
            QCOMPARE(rects.at(1)->GetHandleHighlight(), 1);
            QCOMPARE(rects.at(2)->GetHandleHighlight(), 0);
        }
    }

    void resizeByHandle_data()
    {
        QTest::addColumn<QPointF>("handleAt");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("factors");
        QTest::addColumn<QRectF>("sceneRect");
        QTest::addColumn<int>("hoverCursor");
        // The object spans 180..220 both ways; handle 5 stays where it is.
        QTest::newRow("corner 1 about corner 5") << QPointF(180, 180) << QPointF(170, 160) << 1
                                                 << QPointF(1.25, 1.5) << QRectF(170, 160, 50, 60)
                                                 << int(Qt::SizeFDiagCursor);
        // The opposite middle point lies on x 0, taken as 1; Stretch keeps the width.
        QTest::newRow("bottom middle 6 changes the height only")
            << QPointF(200, 220) << QPointF(230, 250) << 6 << QPointF(-29, 1.75) << QRectF(180, 180, 40, 70)
            << int(Qt::SizeVerCursor);
        // The factor on an axis is 1 + (start - end) / (opposite - start), with a zero divisor
        // taken as 1. Here x gives 1 + (220 - 240) / (180 - 220) = 1.5 and y gives 1 + (200 - 150)
        // / 1 = 51. The object must ignore the 51, since a middle handle changes one axis only.
        QTest::newRow("right middle 4") << QPointF(220, 200) << QPointF(240, 150) << 4 << QPointF(1.5, 51)
                                        << QRectF(180, 180, 60, 40) << int(Qt::SizeHorCursor);
    }

    void resizeByHandle()
    {
        QFETCH(QPointF, handleAt);
        QFETCH(QPointF, to);
        QFETCH(int, handle);
        QFETCH(QPointF, factors);
        QFETCH(QRectF, sceneRect);
        QFETCH(int, hoverCursor);
        TypedRect* rect = AddRect(QPointF(200, 200));
        rect->setSelected(true);
        QSignalSpy resized(m_Frame, &Frame::itemResize);
        QSignalSpy moved(m_Frame, &Frame::itemMoved);

        // The cursor is checked before the press, since it is what tells the user which way the
        // handle will pull.
        Hover(handleAt);
        QCOMPARE(int(View()->cursor().shape()), hoverCursor);
        Press(handleAt);
        QCOMPARE(DrawTool::s_DragMode, 3);
        QCOMPARE(DrawTool::s_DragHandle, handle);
        // Goes through a halfway point, so the single report has to cover the whole gesture and
        // not just the last step. For corner 1 that is 1.25 by 1.5 about corner 5, not the factor
        // from (175, 170) onwards.
        Drag((handleAt + to) / 2);
        Drag(to);
        Release(to);

        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(rect));
        QCOMPARE(resized.at(0).at(1).toInt(), handle);
        QCOMPARE(resized.at(0).at(2).toPointF(), factors);
        QCOMPARE(moved.count(), 0);
        // For corner 1 the opposite corner stays at (220, 220) and the dragged one goes to (170,
        // 160), which gives 50 by 60.
        QCOMPARE(SceneRectOf(rect), sceneRect);
        // Re-centred: the position is the middle of the object.
        QCOMPARE(rect->pos(), sceneRect.center());
        QVERIFY(rect->isSelected());
        QCOMPARE(DrawTool::s_DragMode, 0);
    }

    // A handle let go on the opposite edge leaves the object the smallest
    // size, which its resize command can take back and a later drag can
    // grow again.
    void aHandleDraggedOntoTheOppositeEdgeLeavesASizeToUndo_data()
    {
        // Each regrowTo lies 10 units beyond the handle's original place, so a drag that works
        // again ends with a size of about 50 on the squeezed axis.
        QTest::addColumn<QPointF>("handleAt");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("regrowTo");
        // The object spans 180..220 both ways.
        QTest::newRow("right middle 4 onto the left edge") << QPointF(220, 200) << QPointF(180, 200)
                                                           << QPointF(230, 200);
        QTest::newRow("left middle 8 onto the right edge") << QPointF(180, 200) << QPointF(220, 200)
                                                           << QPointF(170, 200);
        QTest::newRow("bottom middle 6 onto the top edge") << QPointF(200, 220) << QPointF(200, 180)
                                                           << QPointF(200, 230);
        QTest::newRow("corner 5 onto corner 1") << QPointF(220, 220) << QPointF(180, 180) << QPointF(230, 230);
    }

    void aHandleDraggedOntoTheOppositeEdgeLeavesASizeToUndo()
    {
        QFETCH(QPointF, handleAt);
        QFETCH(QPointF, to);
        QFETCH(QPointF, regrowTo);
        TypedRect* rect = nullptr;
        int handle = 0;
        QScopedPointer<ResizeShapeCommand> command(ResizeByHandle(rect, handle, handleAt, to));
        QVERIFY(command);
        // Read after the first redo, so it is also the proof that this redo did not apply the
        // factors a second time.
        const QRectF squeezed = SceneRectOf(rect);
        // An extent of exactly zero could not be scaled back by any factor, so the smallest size
        // has to stay above it.
        QVERIFY(squeezed.width() > 0 && squeezed.height() > 0);
        // A middle handle squeezes one axis and leaves the other at 40, so it is enough for either
        // of them to be under one unit.
        QVERIFY(squeezed.width() < 1 || squeezed.height() < 1);
        command->undo();
        const QRectF restored = SceneRectOf(rect);
        // Compared with a tolerance, because growing back from a tiny size multiplies rounding
        // errors by a large factor.
        QVERIFY(qAbs(restored.width() - 40) < 1e-6 && qAbs(restored.height() - 40) < 1e-6);

        command->redo();
        QSignalSpy resized(m_Frame, &Frame::itemResize);
        // Asks the object where the handle is now, since after the squeeze it no longer lies at
        // handleAt.
        Gesture(rect->mapToScene(rect->GetHandlePos(handle)), regrowTo);
        QCOMPARE(resized.count(), 1);
        const QRectF regrown = SceneRectOf(rect);
        // Looks at the axis that was squeezed; the other one was at 40 all along and would prove
        // nothing.
        QVERIFY((squeezed.width() < 1 && regrown.width() >= 40) || (squeezed.height() < 1 && regrown.height() >= 40));
    }

    // A handle dragged past the opposite edge turns the object over; undo
    // puts it back where it was, redo turns it over again.
    void aResizeThatTurnsTheObjectOverIsUndoneInPlace_data()
    {
        // The edge opposite the handle stays put and becomes the other side of the turned object.
        // In the first row the left edge at 180 stays and the handle goes to 150, a factor of 1 +
        // (220 - 150) / (180 - 220) = -0.75, which leaves 30 of the 40 units, on the left of 180.
        QTest::addColumn<QPointF>("handleAt");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("turned");
        // The object spans 180..220 both ways.
        QTest::newRow("right middle 4 past the left edge") << QPointF(220, 200) << QPointF(150, 200)
                                                           << QRectF(150, 180, 30, 40);
        QTest::newRow("left middle 8 past the right edge") << QPointF(180, 200) << QPointF(260, 200)
                                                           << QRectF(220, 180, 40, 40);
        QTest::newRow("top middle 2 past the bottom edge") << QPointF(200, 180) << QPointF(200, 250)
                                                           << QRectF(180, 220, 40, 30);
        QTest::newRow("corner 5 past corner 1") << QPointF(220, 220) << QPointF(160, 170)
                                                << QRectF(160, 170, 20, 10);
        // Only x turns over here: 180 stays and the corner goes to 170, giving 170..180. On y the
        // bottom edge at 220 stays and the top rises to 160, giving the height of 60.
        QTest::newRow("corner 3 past the left edge only") << QPointF(220, 180) << QPointF(170, 160)
                                                          << QRectF(170, 160, 10, 60);
    }

    void aResizeThatTurnsTheObjectOverIsUndoneInPlace()
    {
        QFETCH(QPointF, handleAt);
        QFETCH(QPointF, to);
        QFETCH(QRectF, turned);
        TypedRect* rect = nullptr;
        int handle = 0;
        QScopedPointer<ResizeShapeCommand> command(ResizeByHandle(rect, handle, handleAt, to));
        QVERIFY(command);
        QCOMPARE(SceneRectOf(rect), turned);
        // Undo and redo are run twice, because an error in the position after a turn-over could
        // add up from one round to the next.
        command->undo();
        QCOMPARE(SceneRectOf(rect), QRectF(180, 180, 40, 40));
        command->redo();
        QCOMPARE(SceneRectOf(rect), turned);
        command->undo();
        QCOMPARE(SceneRectOf(rect), QRectF(180, 180, 40, 40));
    }

    void controlPointDrag_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("reported");
        QTest::newRow("inside the frame") << QPointF(340, 330) << QPointF(340, 330);
        // The point is held at the frame's right edge, x 800, while y follows the pointer. The
        // report carries the limited position, so a redo cannot put the point outside.
        QTest::newRow("limited to the frame") << QPointF(830, 330) << QPointF(800, 330);
    }

    void controlPointDrag()
    {
        QFETCH(QPointF, to);
        QFETCH(QPointF, reported);
        auto* line = new TypedPolygon(LineType);
        m_Frame->addItem(line);
        line->setPos(300, 300);
        // Local -20 and 20 at position 300 put the ends at scene x 280 and 320. The test grabs the
        // second one.
        line->SetPoints(Points({QPointF(-20, 0), QPointF(20, 0)}));
        line->setSelected(true);
        QSignalSpy control(m_Frame, &Frame::itemControl);

        Hover(QPointF(320, 300));
        QCOMPARE(View()->cursor().shape(), Qt::OpenHandCursor);
        Press(QPointF(320, 300));
        // Mode 4 is the dragging of a control point, distinct from mode 3, which scales the whole
        // object by a handle.
        QCOMPARE(DrawTool::s_DragMode, 4);
        QCOMPARE(View()->cursor().shape(), Qt::ClosedHandCursor);
        Drag(to);
        Release(to);

        QCOMPARE(control.count(), 1);
        QCOMPARE(control.at(0).at(0).value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(line));
        // The grabbed second point is reported as 10, a number outside the 1 to 8 that the resize
        // tests use for handles.
        QCOMPARE(control.at(0).at(1).toInt(), 10);
        QCOMPARE(control.at(0).at(2).toPointF(), reported);
        // The fourth argument is where the point was before the drag, which is what an undo needs;
        // the third is where it ended.
        QCOMPARE(control.at(0).at(3).toPointF(), QPointF(320, 300));
        // The first point must stay at (280, 300) in the scene even if the line's own position is
        // changed after the drag.
        QCOMPARE(ScenePoints(line), (Points({QPointF(280, 300), reported})));
        QVERIFY(line->isSelected());
    }

    void doubleClickOnAGroupEditsThePickedMember_data()
    {
        QTest::addColumn<int>("pickedRow");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("second member, confirmed") << 1 << true;
        QTest::newRow("first member, cancelled dialog") << 0 << false;
        QTest::newRow("pick cancelled") << -1 << false;
    }

    void doubleClickOnAGroupEditsThePickedMember()
    {
        QFETCH(int, pickedRow);
        QFETCH(bool, confirmed);
        // Different control numbers make the members tell apart in the list, where they appear as
        // Rect0004 and Rect0007.
        TypedRect* a = AddRect(QPointF(100, 100), 4);
        TypedRect* b = AddRect(QPointF(160, 100), 7);
        GraphicsItemGroup* group = m_Frame->CreateItemGroup({a, b}, true);
        QVERIFY(group);
        FakeUiService ui;
        QStringList offered;
        // Takes the place of running the dialog: it records the rows offered, then answers as the
        // user would. The cast is unchecked, so only the member list may come through here; the
        // property dialog is replaced separately through the registry.
        ui.onExec = [&](QDialog* dialog) {
            auto* list = static_cast<ListDialog*>(dialog)->List();
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            if (pickedRow < 0)
                return int(QDialog::Rejected);
            list->setCurrentRow(pickedRow);
            return int(QDialog::Accepted);
        };
        QList<QGraphicsItem*> opened;
        // Records the object it is given, which the test later expects as the second entry of the
        // itemEdited report.
        ObjectTypeRegistry::RegisterPropertyDialog(RectType, [&](QGraphicsItem* preview, QWidget*) {
            opened << preview;
            return confirmed ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        QSignalSpy edited(m_Frame, &Frame::itemEdited);

        // The click lands on the first member in all rows, yet row 1 must edit the second: the
        // list decides which member is meant, not the pointer.
        DoubleClick(QPointF(100, 100));
        Release(QPointF(100, 100));
        // Taken out before the first comparison, because a failing QCOMPARE returns at once and
        // the registry would keep a function that refers to this test's local variables.
        ObjectTypeRegistry::RegisterPropertyDialog(RectType, nullptr);

        QCOMPARE(offered, (QStringList{"Rect0004", "Rect0007"}));
        QCOMPARE(opened.size(), pickedRow < 0 ? 0 : 1);
        QCOMPARE(edited.count(), confirmed ? 1 : 0);
        if (confirmed) {
            // The list holds the member in the frame first, then the object the dialog worked on.
            const auto items = edited.at(0).at(0).value<QList<QGraphicsItem*>>();
            QCOMPARE(items.size(), 2);
            QCOMPARE(items.at(0), static_cast<QGraphicsItem*>(b));
            QCOMPARE(items.at(1), opened.first());
        }
        // A member never stays selected on its own.
        QVERIFY(!a->isSelected() && !b->isSelected());
    }

    // ---- The creation tools ----

    void rectangleTool_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("sceneRect");
        QTest::addColumn<QPointF>("factors");
        // The new object starts one unit right of and below the press, at (101, 101), with 30 by
        // 30 units, and its corner 5 is dragged. Ending at (160, 140) gives 59 by 39, hence the
        // factors 59/30 and 39/30.
        QTest::newRow("dragged rectangle") << 3 << RectType << QPointF(100, 100) << QPointF(160, 140)
                                           << QRectF(101, 101, 59, 39) << QPointF(59.0 / 30, 39.0 / 30);
        // A click leaves the start size; its (negative) factors change nothing.
        QTest::newRow("clicked rectangle") << 3 << RectType << QPointF(100, 100) << QPointF(100, 100)
                                           << QRectF(101, 101, 30, 30) << QPointF(-1.0 / 30, -1.0 / 30);
        QTest::newRow("clicked slider starts wide") << 36 << SliderType << QPointF(100, 100) << QPointF(100, 100)
                                                    << QRectF(101, 101, 80, 30) << QPointF(-1.0 / 80, -1.0 / 30);
        // The start corner (201, 201) after the one-unit offset stays fixed, so dragging to (150,
        // 170) gives 51 by 31 on its other side, with negative factors.
        QTest::newRow("dragged up and left is mirrored") << 3 << RectType << QPointF(200, 200) << QPointF(150, 170)
                                                         << QRectF(150, 170, 51, 31) << QPointF(-51.0 / 30, -31.0 / 30);
    }

    void rectangleTool()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRectF, sceneRect);
        QFETCH(QPointF, factors);
        // Numbers 0, 1 and 3 are taken in the project: the new one gets 2.
        for (int number : {0, 1, 3})
            m_Root->editForm->AddToControlList(AddRect(QPointF(600, 400), number, type));
        DrawTool::s_CurShapeKind = kind;
        QSignalSpy added(m_Frame, &Frame::itemAdded);
        QSignalSpy resized(m_Frame, &Frame::itemResize);

        Hover(from);
        Press(from);
        // The press must leave the kind armed: it is used up only at the release, and the moves in
        // between still have to reach the creation tool.
        QCOMPARE(DrawTool::s_CurShapeKind, kind);
        if (to != from)
            Drag(to);
        Release(to);

        QCOMPARE(added.count(), 1);
        auto* object = dynamic_cast<GraphicsRectItem*>(added.at(0).at(0).value<QGraphicsItem*>());
        QVERIFY(object);
        QCOMPARE(object->type(), type);
        QCOMPARE(object->scene(), static_cast<QGraphicsScene*>(m_Frame));
        // The lowest free number is taken, filling the gap at 2 instead of going on after 3.
        QCOMPARE(int(object->GetControlNo()), 2);
        QCOMPARE(SceneRectOf(object), sceneRect);
        QCOMPARE(object->pos(), sceneRect.center());
        QVERIFY(object->isSelected());
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(object));
        // A creation is reported as an addition and then a resize by handle 5, even for a mere
        // click, so a receiver of itemResize must cope with factors that change nothing.
        QCOMPARE(resized.at(0).at(1).toInt(), 5);
        QCOMPARE(resized.at(0).at(2).toPointF(), factors);
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        QCOMPARE(DrawTool::s_DragMode, 0);

        // a second one drawn at once, before the lists are rebuilt from the
        // screens, sees the first one's number taken
        DrawTool::s_CurShapeKind = kind;
        Hover(QPointF(300, 300));
        Press(QPointF(300, 300));
        Release(QPointF(300, 300));
        QCOMPARE(added.count(), 2);
        auto* second = dynamic_cast<GraphicsRectItem*>(added.at(1).at(0).value<QGraphicsItem*>());
        QVERIFY(second);
        // With 0, 1 and 3 in the list and 2 just given out, the next free number is 4. A second 2
        // would mean that the tool looked only at a list it had not updated.
        QCOMPARE(int(second->GetControlNo()), 4);
    }

    void startStateFollowsTheStateSelector_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("state");
        QTest::newRow("bit button, state 3 shows on") << 9 << 3 << 1;
        QTest::newRow("bit button, state 0 shows off") << 9 << 0 << 0;
        QTest::newRow("4-state lamp, state 7 shows its last") << 14 << 7 << 3;
        QTest::newRow("4-state lamp, state 2") << 14 << 2 << 2;
    }

    void startStateFollowsTheStateSelector()
    {
        QFETCH(int, kind);
        QFETCH(int, selector);
        QFETCH(int, state);
        QComboBox* combo = MainWindow::GetInstance()->stateCombo;
        // The rows select up to entry 7, and an index beyond the end of a combo box would not
        // select the state they ask for.
        QVERIFY(combo && combo->count() > 7);
        combo->setCurrentIndex(selector);
        DrawTool::s_CurShapeKind = kind;
        QSignalSpy added(m_Frame, &Frame::itemAdded);

        Gesture(QPointF(100, 100), QPointF(100, 100));

        QCOMPARE(added.count(), 1);
        auto* object = dynamic_cast<StateRect*>(added.at(0).at(0).value<QGraphicsItem*>());
        QVERIFY(object);
        QCOMPARE(object->displayedState, state);
        combo->setCurrentIndex(0);
    }

    // The object classes themselves: the new object shows the state its
    // own class reports back.
    void startStateOfTheRealClasses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("state");
        QTest::newRow("bit lamp, state 3 shows on") << 13 << 3 << 1;
        QTest::newRow("bit lamp, state 0 shows off") << 13 << 0 << 0;
        // The weekday display has the states 0 to 6, so a selector of 9 is cut to 6.
        QTest::newRow("weekday display, state 9 shows Saturday") << 23 << 9 << 6;
        QTest::newRow("weekday display, state 3") << 23 << 3 << 3;
        QTest::newRow("multi-state button") << 15 << 1 << 1;
        QTest::newRow("multi-state picture") << 25 << 1 << 1;
        QTest::newRow("graphics move") << 40 << 1 << 1;
        QTest::newRow("message display") << 52 << 1 << 1;
        QTest::newRow("stepping button") << 53 << 1 << 1;
        QTest::newRow("radio button") << 54 << 1 << 1;
    }

    void startStateOfTheRealClasses()
    {
        QFETCH(int, kind);
        QFETCH(int, selector);
        QFETCH(int, state);
        QComboBox* combo = MainWindow::GetInstance()->stateCombo;
        combo->setCurrentIndex(selector);
        DrawTool::s_CurShapeKind = kind;
        QSignalSpy added(m_Frame, &Frame::itemAdded);

        Gesture(QPointF(100, 100), QPointF(200, 160));
        // Set back before the comparisons, so that a failing row does not leave the selector on
        // its state.
        combo->setCurrentIndex(0);

        QCOMPARE(added.count(), 1);
        QGraphicsItem* object = added.at(0).at(0).value<QGraphicsItem*>();
        const ObjectType* type = ObjectTypeRegistry::Find(object->type());
        // Each level is checked before the call, so a class registered without a text access fails
        // the test instead of crashing it.
        QVERIFY(type && type->textAccess && type->textAccess->displayedState);
        QCOMPARE(type->textAccess->displayedState(object), state);
    }

    void kindWithoutConstructorCreatesNothing()
    {
        // The locus chart's kind, its object class taken away for the test.
        const ObjectType::Factory create = ObjectTypeRegistry::Find(65637)->create;
        // The factory was copied beforehand, because this call overwrites it in the registry that
        // all tests share.
        ObjectTypeRegistry::RegisterFactory(65637, nullptr);
        DrawTool::s_CurShapeKind = 55;
        QSignalSpy added(m_Frame, &Frame::itemAdded);
        const int items = m_Frame->items().size();
        Gesture(QPointF(100, 100), QPointF(150, 150));
        QCOMPARE(added.count(), 0);
        // The item count shows that no half-made object was left in the frame unreported.
        QCOMPARE(m_Frame->items().size(), items);
        // The release disarms the kind all the same.
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        // Puts the class back for the tests that follow; without it the kind would create nothing
        // for the rest of the run.
        ObjectTypeRegistry::RegisterFactory(65637, create);
    }

    void polylineEndsAtDoubleClick()
    {
        const QPointF a(100, 100), b(150, 120), c(200, 100);
        DrawTool::s_CurShapeKind = 7;
        QSignalSpy added(m_Frame, &Frame::itemAdded);

        Hover(a);
        Press(a);
        Release(a);
        // Releases never end a polyline or disarm its kind.
        QCOMPARE(DrawTool::s_CurShapeKind, 7);
        // The second and third clicks each fix a vertex where they press; the moves between them
        // only show where the next one would go.
        Hover(b);
        Press(b);
        Release(b);
        Hover(c);
        Press(c);
        Release(c);
        QCOMPARE(added.count(), 0);
        // The double click falls on the last vertex. It ends the shape without adding that point
        // again, so the result has three points and not four.
        DoubleClick(c);
        Release(c);

        QCOMPARE(added.count(), 1);
        auto* shape = dynamic_cast<GraphicsPolygonItem*>(added.at(0).at(0).value<QGraphicsItem*>());
        QVERIFY(shape);
        QCOMPARE(shape->type(), PolylineType);
        QCOMPARE(ScenePoints(shape), (Points({a, b, c})));
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        QCOMPARE(DrawTool::s_DragMode, 0);
        // Checks the scene as well as the signal: building the shape in steps must not leave extra
        // objects behind.
        QCOMPARE(ObjectsOfType<GraphicsPolygonItem>(m_Frame, PolylineType).size(), 1);
    }

    void escapeEndsAPolygon_data()
    {
        QTest::addColumn<bool>("secondPoint");
        QTest::newRow("drops the trailing vertex") << true;
        QTest::newRow("right after the first press keeps two points") << false;
    }

    void escapeEndsAPolygon()
    {
        QFETCH(bool, secondPoint);
        const QPointF a(100, 100), b(180, 100), t(180, 160);
        DrawTool::s_CurShapeKind = 6;
        QSignalSpy added(m_Frame, &Frame::itemAdded);

        Hover(a);
        Press(a);
        Release(a);
        // With the second point set, the hover to t leaves a vertex following the pointer that was
        // never pressed; Escape drops it, leaving a and b. Without it only the first press has
        // happened, and the shape keeps its start of two points, one unit apart.
        if (secondPoint) {
            Hover(b);
            Press(b);
            Release(b);
            Hover(t);
        }
        // Sent to the view, which has to pass the key on to the tool under way.
        QTest::keyClick(View(), Qt::Key_Escape);

        QCOMPARE(added.count(), 1);
        auto* shape = dynamic_cast<GraphicsPolygonItem*>(added.at(0).at(0).value<QGraphicsItem*>());
        QVERIFY(shape);
        QCOMPARE(ScenePoints(shape), secondPoint ? (Points({a, b})) : (Points({a, a + QPointF(1, 0)})));
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        // Escape with nothing under construction reports nothing.
        QTest::keyClick(View(), Qt::Key_Escape);
        QCOMPARE(added.count(), 1);
    }

    // A right-click while an object is being drawn: X11 asks for the menu
    // at the right press, with the left button still held for a rectangle.
    void rightClickWhileDrawingOpensNoMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rectangle being dragged") << 3;
        QTest::newRow("polygon between its points") << 6;
    }

    void rightClickWhileDrawingOpensNoMenu()
    {
        QFETCH(int, kind);
        const bool rectangle = kind == 3;
        const QPointF a(100, 100), b(160, 140);
        DrawTool::s_CurShapeKind = kind;
        QSignalSpy added(m_Frame, &Frame::itemAdded);
        QSignalSpy menu(m_Frame, &Frame::ContextMenuRequest);

        Hover(a);
        Press(a);
        if (rectangle) {
            Drag(b);
        } else {
            Release(a);
            Hover(b);
        }
        // The rectangle is drawn with the left button held, the polygon with none between its
        // clicks. The mask must say so, or the tool would take the right press for the end of the
        // drag.
        const Qt::MouseButtons held = rectangle ? Qt::LeftButton : Qt::NoButton;
        Mouse(QEvent::MouseButtonPress, b, held | Qt::RightButton, Qt::NoModifier, Qt::RightButton);
        RequestMenu(b);
        QCOMPARE(menu.count(), 0);
        Mouse(QEvent::MouseButtonRelease, b, held, Qt::NoModifier, Qt::RightButton);
        // Each kind is finished in its own way, which shows that the right click neither ended nor
        // cancelled the drawing.
        if (rectangle)
            Release(b);
        else
            QTest::keyClick(View(), Qt::Key_Escape);

        // the object is finished and reported, the kind used up
        QCOMPARE(added.count(), 1);
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        // and with nothing being drawn the menu opens again
        Hover(QPointF(400, 300));
        // Presses on empty ground away from the new object, so the menu count rises from 0 to 1
        // for this request alone.
        Mouse(QEvent::MouseButtonPress, QPointF(400, 300), Qt::RightButton, Qt::NoModifier, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, QPointF(400, 300), Qt::NoButton, Qt::NoModifier, Qt::RightButton);
        RequestMenu(QPointF(400, 300));
        QCOMPARE(menu.count(), 1);
    }

    void lineEndsAtTheFirstRelease_data()
    {
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("dragged") << QPointF(180, 130) << QPointF(180, 130);
        // A click leaves the second point one unit to the right of the first, so a line never has
        // two equal ends.
        QTest::newRow("clicked: one unit long") << QPointF(100, 100) << QPointF(101, 100);
    }

    void lineEndsAtTheFirstRelease()
    {
        QFETCH(QPointF, to);
        QFETCH(QPointF, end);
        DrawTool::s_CurShapeKind = 1;
        QSignalSpy added(m_Frame, &Frame::itemAdded);

        Gesture(QPointF(100, 100), to);

        QCOMPARE(added.count(), 1);
        auto* line = dynamic_cast<GraphicsPolygonItem*>(added.at(0).at(0).value<QGraphicsItem*>());
        QVERIFY(line);
        QCOMPARE(line->type(), LineType);
        QCOMPARE(ScenePoints(line), (Points({QPointF(100, 100), end})));
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
    }

    // ---- View widgets ----

    void controlWheelZooms()
    {
        // A view of its own over the same scene, so the zoom does not touch the editor's view.
        GraphicsView view;
        view.resize(300, 200);
        view.setScene(m_Frame);
        // The modifiers come from the application's current key state, so each wheel step sees the
        // keys pressed or released just before it.
        auto wheel = [&view](int delta) {
            QWheelEvent event(QPointF(50, 50), view.viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, QApplication::keyboardModifiers(), Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &event);
        };
        QTest::keyPress(&view, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(QApplication::keyboardModifiers(), Qt::ControlModifier);
        for (int i = 0; i < 10; ++i)
            wheel(120);
        // Each step in multiplies the scale by 1.05, on both axes alike; ten steps give about
        // 1.63.
        QVERIFY(qAbs(view.transform().m11() - std::pow(1.05, 10)) < 1e-9);
        QVERIFY(qAbs(view.transform().m22() - std::pow(1.05, 10)) < 1e-9);
        for (int i = 0; i < 10; ++i)
            wheel(i % 2 ? -120 : 0); // a delta of 0 zooms out too
        // Ten steps out bring the scale back to 1, so a step out is the exact inverse of a step
        // in.
        QVERIFY(qAbs(view.transform().m11() - 1) < 1e-9);

        // Zooming needs Ctrl alone: with Shift added, and later with no key at all, the scale must
        // stay at 1.
        QTest::keyPress(&view, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
        wheel(120);
        QVERIFY(qAbs(view.transform().m11() - 1) < 1e-9);
        QTest::keyRelease(&view, Qt::Key_Shift, Qt::ControlModifier);
        QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier);
        wheel(120);
        QVERIFY(qAbs(view.transform().m11() - 1) < 1e-9);
    }

    void listWidgetReportsPressesBeforeSelecting()
    {
        MyListWidget list;
        list.addItems({"a", "b"});
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QList<QPoint> presses;
        QList<int> selectedAtPress;
        // Reads the selection from inside the signal, the only moment that shows whether the press
        // is reported before the list has handled it.
        connect(&list, &MyListWidget::mousePressPos, this, [&](QPoint pos) {
            presses.append(pos);
            selectedAtPress.append(list.selectedItems().size());
        });
        const QPoint onItem = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, onItem);
        // Lands below the two short rows. A press on no item is reported as well, and the current
        // row stays where the first click put it.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 180));
        QCOMPARE(presses, (QList<QPoint>{onItem, QPoint(100, 180)}));
        QCOMPARE(selectedAtPress.first(), 0);
        QCOMPARE(list.currentRow(), 1);
    }

    // ---- Wait box and list dialog ----

    void waitBoxClosesForAWorkerThatEndedBeforeIt()
    {
        // The caller saw the worker running; it ends before the box listens.
        QThread worker;
        // Watched before it starts, so that its start is counted.
        m_Root->WatchThread(&worker);
        worker.start();
        QTRY_COMPARE(m_Root->RunningWorkers(), 1);
        worker.quit();
        worker.wait();
        // No events are processed between the end of the thread and this check, so the count has
        // to fall without the main thread's event loop.
        QCOMPARE(m_Root->RunningWorkers(), 0);

        QPointer<WarningDlg> box = new WarningDlg(QStringLiteral("正在保存工程中，请等待！"));
        bool hung = false;
        QTimer::singleShot(3000, [&] {
            hung = true;
            if (box)
                box->done(0);
        });
        box->exec();
        QVERIFY(!hung);
        // The box deletes itself once it closes, so callers must not touch it after exec; the
        // guarded pointer shows this by becoming null.
        QVERIFY(!box);
    }

    void waitBoxStaysUntilTheWorkersEnd()
    {
        // Holds the worker inside its function until the test lets go, so the box cannot close
        // merely because the work was quick.
        QSemaphore go;
        QThread* worker = QThread::create([&go] { go.acquire(); });
        m_Root->WatchThread(worker);
        worker->start();
        QTRY_COMPARE(m_Root->RunningWorkers(), 1);

        QPointer<WarningDlg> box = new WarningDlg(QStringLiteral("正在关闭工程中，请等待！"));
        QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
        // Customised hints: a close button (which does nothing), no other button.
        QVERIFY(box->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QCOMPARE(box->windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint),
                 Qt::WindowFlags());
        bool openAfterClosing = false;
        // Runs inside the box's own event loop, as exec is blocking by then. It tries the close
        // button and Escape, notes whether the box is still there, and only then lets the worker
        // end, which is what should close it.
        QTimer::singleShot(50, [&] {
            box->close();
            QTest::keyClick(box, Qt::Key_Escape);
            openAfterClosing = box && box->isVisible();
            go.release();
        });
        bool hung = false;
        QTimer::singleShot(5000, [&] {
            hung = true;
            go.release();
            if (box)
                box->done(0);
        });
        box->exec();
        QVERIFY(openAfterClosing);
        QVERIFY(!hung);
        QVERIFY(!box);
        // A thread object may only be destroyed once its thread has finished, and one made by
        // QThread::create belongs to the caller.
        worker->wait();
        delete worker;
    }

    void listDialogPicksTheClickedRow()
    {
        // The dialog is handed only the addresses as row data, so these variables have to outlive
        // it.
        int a = 1, b = 2;
        ListDialog dialog;
        dialog.SetLabel(QString());
        dialog.SetButtons(false, false);
        QCOMPARE(dialog.findChildren<QPushButton*>().size(), 0);
        // With no rows there is no current one, and the data comes back as null.
        QVERIFY(!dialog.CurrentData());
        // Without buttons the dialog needs another way to be accepted: the named signal of its
        // list does it, here a click on a row.
        dialog.ConnectAccept(SIGNAL(itemClicked(QListWidgetItem*)));
        dialog.AddItem("a", &a);
        dialog.AddItem("b", &b);
        // Queued first, because exec does not return until the dialog is closed; the click happens
        // inside its event loop, when the rows are laid out.
        QTimer::singleShot(0, [&] {
            QListWidget* list = dialog.List();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(1)).center());
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.CurrentData(), static_cast<void*>(&b));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestDrawTools)
#include "tst_drawtools.moc"
