// The screen-object bases: handle placement and marks, resize about the
// opposite handle, re-centring, the position clamp, group membership,
// copying and the outline of stroked paths.
#include "GraphicsRectItem.h"
#include "GraphicsView.h"
#include "MarkingTranslator.h"
#include "ShapeFromPath.h"
#include "SizeHandleRect.h"
#include "TestShapes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// A bare object that can take control points after its resize handles, as
// the ellipse and polygon objects do.
class MarkedShape : public BareShape
{
public:
    using BareShape::BareShape;
    // The caller picks the number, which has to follow on from the eight resize handles: 9 for the
    // first control point. The position is in the shape's own coordinates, and the shape owns the
    // mark as its parent.
    SizeHandleRect* AddControlPoint(int number, const QPointF& at)
    {
        auto* mark = new SizeHandleRect(this, number, true);
        mark->Move(at.x(), at.y());
        // Once in this list, the mark is counted, found by number and shown together with the
        // resize handles.
        m_Handles.append(mark);
        return mark;
    }
};

// A group as the editor's group class is one: with a type number of its own,
// which keeps Qt from treating its members as a QGraphicsItemGroup's.
class TypedGroup : public QGraphicsItemGroup
{
public:
    // UserType is 65536, so this gives 65540. Qt's item casts compare this number and not the C++
    // class.
    int type() const override { return UserType + 4; }
};

// An absolute tolerance absorbs the rounding that rotation and scaling bring in. A NaN coordinate
// fails, since no comparison with it is true.
bool SamePoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// Two opposite corners are compared, so a rectangle with a negative width does not match its
// normalized form even though both cover the same area.
bool SameRect(const QRectF& a, const QRectF& b)
{
    return SamePoint(a.topLeft(), b.topLeft()) && SamePoint(a.bottomRight(), b.bottomRight());
}

// The corners have to match in order, so an outline that starts at another corner counts as
// different. The size check comes first because the loop reads both polygons with one index.
bool SamePolygon(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!SamePoint(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Mapping a rectangle gives its four corners and not a bounding box, so a change in rotation or
// shear is noticed as well.
QPolygonF SceneOutline(const GraphicsRectItem& item)
{
    return item.mapToScene(item.GetLocalRect());
}

// What a mark paints, centred in a small transparent image.
QImage PaintedMark(SizeHandleRect& mark)
{
    // With the origin moved to (10, 10), a 6 x 6 mark lies between 7 and 13 in both directions.
    // The image is cleared first because a new QImage holds arbitrary pixels. Painting gets
    // neither an option nor a widget, so the mark has to do without them.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(10, 10);
    mark.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

// Qt Test needs these types known to the meta-type system before a table can hold them. The macro
// has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(QTransform)
Q_DECLARE_METATYPE(QPainterPath)

class TestShapeBase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order and pairs a table with its test by the _data ending.
    // There is no init() here: each test builds its own scene and items, so none depends on the
    // one before.
    void marksOfNewObject();
    void handlePlacement_data();
    void handlePlacement();
    void handleLookupByNumber();
    void visibleState_data();
    void visibleState();
    void markPainting_data();
    void markPainting();
    void markCoversOutlinedSquare_data();
    void markCoversOutlinedSquare();
    void markKeepsScreenSize_data();
    void markKeepsScreenSize();
    void marksShownAfterManyChangesFollowZoom();
    void selectionShowsMarks();
    void stretchAboutOppositeHandle_data();
    void stretchAboutOppositeHandle();
    void stretchFactors_data();
    void stretchFactors();
    void stretchWorksFromGestureStart();
    void recenterKeepsOutline_data();
    void recenterKeepsOutline();
    void recenterInGroupOnlyRecordsGeometry();
    void qtProperties();
    void positionClamp_data();
    void positionClamp();
    void groupMemberNeverSelected_data();
    void groupMemberNeverSelected();
    void duplicate();
    void templateDefaults();
    void opaqueArea_data();
    void opaqueArea();
    void shapeFromPath_data();
    void shapeFromPath();
    void controlNoForMode_data();
    void controlNoForMode();
    void displayNameContext();
};

void TestShapeBase::marksOfNewObject()
{
    GraphicsRectItem item(QRectF(1, 1, 30, 30));
    // The number is 65536, Qt's UserType, plus 2; the marks below have UserType plus 19. Written
    // out here, a shift in the class's own constant shows up as a failure.
    QCOMPARE(item.type(), 65538);
    QCOMPARE(item.GetHandleCount(), 8);
    QVERIFY(item.flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(item.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // Qt reports position changes to an item just when this flag is set, so the position clamp
    // cannot work without it.
    QVERIFY(item.flags().testFlag(QGraphicsItem::ItemSendsGeometryChanges));
    QVERIFY(item.acceptHoverEvents());
    // List index and handle number differ by one: index 0 holds handle 1. Marks start hidden, with
    // state 0 and no highlight, and their rectangle is centred on their own origin, so a mark's
    // position is the centre of what it shows.
    for (int i = 0; i < 8; ++i) {
        SizeHandleRect* mark = item.GetHandles().at(i);
        QCOMPARE(mark->GetNumber(), i + 1);
        QCOMPARE(mark->type(), 65555);
        QCOMPARE(mark->parentItem(), &item);
        QVERIFY(!mark->IsControlPoint());
        QVERIFY(!mark->isVisible());
        QCOMPARE(mark->GetVisibleState(), 0);
        QCOMPARE(mark->GetHighlight(), 0);
        QCOMPARE(mark->rect(), QRectF(-3, -3, 6, 6));
        QVERIFY(mark->acceptHoverEvents());
    }
}

// Handles are numbered clockwise from the top left, corners odd and edge middles even. The
// opposite handle is four further on, wrapping round after 8.
void TestShapeBase::handlePlacement_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QPointF>("opposite");

    const QRectF centred(-15, -15, 30, 30);
    QTest::newRow("centred 1 top left") << centred << 1 << QPointF(-15, -15) << QPointF(15, 15);
    QTest::newRow("centred 2 top middle") << centred << 2 << QPointF(0, -15) << QPointF(0, 15);
    QTest::newRow("centred 3 top right") << centred << 3 << QPointF(15, -15) << QPointF(-15, 15);
    QTest::newRow("centred 4 right middle") << centred << 4 << QPointF(15, 0) << QPointF(-15, 0);
    QTest::newRow("centred 5 bottom right") << centred << 5 << QPointF(15, 15) << QPointF(-15, -15);
    QTest::newRow("centred 6 bottom middle") << centred << 6 << QPointF(0, 15) << QPointF(0, -15);
    QTest::newRow("centred 7 bottom left") << centred << 7 << QPointF(-15, 15) << QPointF(15, -15);
    QTest::newRow("centred 8 left middle") << centred << 8 << QPointF(-15, 0) << QPointF(15, 0);
    // the drawing tools' start rectangle is not centred
    const QRectF offset(1, 1, 30, 20);
    // The rectangle runs from (1, 1) to (31, 21), so its middles are x = 16 and y = 11. Code that
    // took the origin as the centre would fail these rows.
    QTest::newRow("offset 3") << offset << 3 << QPointF(31, 1) << QPointF(1, 21);
    QTest::newRow("offset 6") << offset << 6 << QPointF(16, 21) << QPointF(16, 1);
    QTest::newRow("offset 8") << offset << 8 << QPointF(1, 11) << QPointF(31, 11);
    // Numbers outside 1 to 8 give (0, 0) for an object without control points. In a centred object
    // that is also the middle, so a caller cannot tell it from a real point.
    QTest::newRow("no handle 0") << centred << 0 << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("no handle 9") << centred << 9 << QPointF(0, 0) << QPointF(0, 0);
}

// Handle positions are in the item's own coordinates, so the item needs no scene.
void TestShapeBase::handlePlacement()
{
    QFETCH(QRectF, rect);
    QFETCH(int, handle);
    QFETCH(QPointF, position);
    QFETCH(QPointF, opposite);

    GraphicsRectItem item(rect);
    QCOMPARE(item.GetHandlePos(handle), position);
    QCOMPARE(item.GetOppositeHandlePos(handle), opposite);
}

void TestShapeBase::handleLookupByNumber()
{
    QGraphicsScene scene(0, 0, 400, 300);
    // The shape is on the heap because the scene takes ownership and deletes it at the end.
    auto* shape = new MarkedShape(QRectF(-20, -10, 40, 20));
    scene.addItem(shape);
    shape->setPos(100, 100);
    // control points 9 and 10 both sit on resize handle 4
    shape->AddControlPoint(9, QPointF(20, 0));
    SizeHandleRect* end = shape->AddControlPoint(10, QPointF(20, 0));
    QCOMPARE(shape->GetHandleCount(), 10);
    QCOMPARE(shape->GetHandlePos(10), QPointF(20, 0));
    // control points have no opposite
    QCOMPARE(shape->GetOppositeHandlePos(10), QPointF(0, 0));

    // GetHandleAt() works with scene points, so the local position of the handle is mapped first:
    // (20, 0) becomes (120, 100).
    const QPointF onHandle4 = shape->mapToScene(20, 0);
    QCOMPARE(shape->GetHandleAt(onHandle4), nullptr); // marks are hidden
    // Setting the state on the shape shows its control points together with its resize handles.
    shape->SetSelectionState(2);
    // where marks overlap, the one created last wins
    QCOMPARE(shape->GetHandleAt(onHandle4), end);
    QCOMPARE(shape->GetHandleAt(shape->mapToScene(-20, -10)), shape->GetHandles().first());
    // The middle is 10 away from the nearest mark's centre, and a mark reaches out just 3, so
    // nothing is found there.
    QCOMPARE(shape->GetHandleAt(shape->mapToScene(0, 0)), nullptr);
}

void TestShapeBase::visibleState_data()
{
    // The mark starts hidden with visible state 0. Each step sets a state;
    // a step may first hide or show the item behind the mark's back.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<int>>("meddle"); // per step: -1 leave, 0 hide, 1 show first
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("stored");

    // Both 1 and 2 show the mark and 0 hides it.
    QTest::newRow("2 shows") << QList<int>{2} << QList<int>{-1} << true << 2;
    QTest::newRow("1 shows") << QList<int>{1} << QList<int>{-1} << true << 1;
    QTest::newRow("2 then 0 hides") << QList<int>{2, 0} << QList<int>{-1, -1} << false << 0;
    QTest::newRow("repeated state leaves meddled visibility")
        << QList<int>{2, 2} << QList<int>{-1, 0} << false << 2;
    // State 0 is already stored in a new mark, so setting it again changes nothing and the mark
    // stays shown.
    QTest::newRow("repeated 0 leaves a shown mark") << QList<int>{0} << QList<int>{1} << true << 0;
    // State 3 is stored without touching the visibility, whatever that was before.
    QTest::newRow("3 keeps hidden") << QList<int>{3} << QList<int>{-1} << false << 3;
    QTest::newRow("3 keeps shown") << QList<int>{2, 3} << QList<int>{-1, -1} << true << 3;
    QTest::newRow("3 twice does nothing") << QList<int>{3, 3} << QList<int>{-1, 1} << true << 3;
    // Going from 1 to 2 is a real change, so the mark is shown again although both states mean
    // visible. Setting the same state twice would have left it hidden.
    QTest::newRow("1 to 2 after meddling") << QList<int>{1, 2} << QList<int>{-1, 0} << true << 2;
}

void TestShapeBase::visibleState()
{
    QFETCH(QList<int>, states);
    QFETCH(QList<int>, meddle);
    QFETCH(bool, visible);
    QFETCH(int, stored);

    // The item stays in no scene. A mark's visibility also depends on its parent, which is visible
    // from the start.
    GraphicsRectItem item(QRectF(-10, -10, 20, 20));
    SizeHandleRect* mark = item.GetHandles().first();
    // The visibility is changed first and the state set after it, so the result shows whether
    // SetVisibleState() acted or left things alone. The two lists must have the same length, as
    // one index reads both.
    for (int i = 0; i < states.size(); ++i) {
        if (meddle.at(i) >= 0)
            mark->setVisible(meddle.at(i) == 1);
        mark->SetVisibleState(states.at(i));
    }
    QCOMPARE(mark->isVisible(), visible);
    QCOMPARE(mark->GetVisibleState(), stored);
}

void TestShapeBase::markPainting_data()
{
    QTest::addColumn<bool>("controlPoint");
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");

    QTest::newRow("handle normal") << false << 0 << QColor(Qt::green) << QColor(Qt::black);
    QTest::newRow("handle highlighted") << false << 1 << QColor(Qt::blue) << QColor(Qt::white);
    // Just highlight 1 changes the colours; the value 2 is stored but painted like 0.
    QTest::newRow("handle state 2 paints normal") << false << 2 << QColor(Qt::green) << QColor(Qt::black);
    QTest::newRow("control point normal") << true << 0 << QColor(Qt::green) << QColor(Qt::black);
    QTest::newRow("control point highlighted") << true << 1 << QColor(Qt::blue) << QColor(Qt::white);
}

void TestShapeBase::markPainting()
{
    QFETCH(bool, controlPoint);
    QFETCH(int, highlight);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);

    // A mark can be painted without a parent. Control points get number 9 here, the first after
    // the resize handles.
    SizeHandleRect mark(nullptr, controlPoint ? 9 : 1, controlPoint);
    mark.SetHighlight(highlight);
    QCOMPARE(mark.GetHighlight(), highlight);
    const QImage image = PaintedMark(mark);
    // The mark is centred on (10, 10), so this pixel lies well inside the border and shows the
    // fill.
    QCOMPARE(image.pixelColor(10, 10), fill);
    QCOMPARE(image.pixelColor(7, 10), border); // left edge of the 6 x 6 mark
    // a square covers its corner, a circle does not
    QCOMPARE(image.pixelColor(7, 7).alpha() != 0, !controlPoint);
}

// A square mark covers the pixels of the outlined square it shows, wherever
// it stands between two pixels: its border is not shifted by one.
void TestShapeBase::markCoversOutlinedSquare_data()
{
    // The position is where the mark's centre lands in the image. Fractions matter because
    // rounding decides which pixels the border and the fill take.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("highlight");

    QTest::newRow("on a pixel") << QPointF(10, 10) << 0;
    QTest::newRow("a quarter to the right") << QPointF(10.25, 10) << 0;
    QTest::newRow("half way across") << QPointF(10.5, 10) << 0;
    QTest::newRow("three quarters down") << QPointF(10, 10.75) << 0;
    QTest::newRow("both half way, highlighted") << QPointF(10.5, 10.5) << 1;
    QTest::newRow("just short of the next pixel") << QPointF(10.99, 10.51) << 0;
}

// The same square is drawn twice at the same place, once by the mark and once by drawRect() with a
// one-pixel pen, and the images must agree in every pixel.
void TestShapeBase::markCoversOutlinedSquare()
{
    QFETCH(QPointF, at);
    QFETCH(int, highlight);

    SizeHandleRect mark(nullptr, 1, false);
    mark.SetHighlight(highlight);
    QImage painted(20, 20, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    // This copies the cleared image before anything is drawn, so both drawings start from the same
    // transparent pixels.
    QImage outlined = painted;
    {
        // The inner blocks end each painter before the images are compared, so all drawing is
        // finished by then.
        QPainter painter(&painted);
        painter.translate(at);
        mark.paint(&painter, nullptr, nullptr);
    }
    {
        QPainter painter(&outlined);
        painter.translate(at);
        painter.setPen(QPen(highlight == 1 ? Qt::white : Qt::black, 1));
        painter.setBrush(highlight == 1 ? Qt::blue : Qt::green);
        painter.drawRect(mark.rect());
    }
    QCOMPARE(painted, outlined);
}

void TestShapeBase::markKeepsScreenSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("objectScale");
    QTest::addColumn<double>("objectRotation");

    QTest::newRow("100 %") << 1.0 << 1.0 << 0.0;
    QTest::newRow("400 %") << 4.0 << 1.0 << 0.0;
    QTest::newRow("25 %") << 0.25 << 1.0 << 0.0;
    // Zoom and object scale multiply to 12 here, and the mark must cancel both as well as the
    // rotation.
    QTest::newRow("400 %, object scaled and rotated") << 4.0 << 3.0 << 30.0;
}

void TestShapeBase::markKeepsScreenSize()
{
    QFETCH(double, zoom);
    QFETCH(double, objectScale);
    QFETCH(double, objectRotation);

    QGraphicsScene scene(0, 0, 800, 600);
    auto* item = new GraphicsRectItem(QRectF(-50, -50, 100, 100));
    scene.addItem(item);
    item->setPos(400, 300);
    item->setScale(objectScale);
    item->setRotation(objectRotation);
    // Declared after the scene, the view is destroyed before the scene it shows.
    GraphicsView view;
    view.setScene(&scene);
    view.scale(zoom, zoom);
    // A failed check inside the lambda leaves just the lambda, not the test; the failure is still
    // recorded.
    const auto checkMarks = [&](const char* when) {
        for (SizeHandleRect* mark : item->GetHandles()) {
            // This maps the mark's rectangle to pixels of the view. A mark that turned with its
            // object by 30 degrees would have a box of about 8.2 pixels, so the width of 6 also
            // proves that the rotation is cancelled.
            const QRectF onScreen = mark->deviceTransform(view.viewportTransform()).mapRect(mark->rect());
            QVERIFY2(qAbs(onScreen.width() - 6) < 1e-9 && qAbs(onScreen.height() - 6) < 1e-9,
                     qPrintable(QString("%1: mark %2 is %3 x %4")
                                    .arg(when)
                                    .arg(mark->GetNumber())
                                    .arg(onScreen.width())
                                    .arg(onScreen.height())));
            // Where it is hit is what it shows.
            const QPointF centre = mark->mapToScene(QPointF(0, 0));
            // The centre is rounded to a whole pixel and then moved by 2, which stays within the
            // mark's half width of 3 even with half a pixel of rounding. The hit area has to
            // shrink and grow with the zoom just as the painting does.
            const QPointF inside = view.mapToScene(view.mapFromScene(centre) + QPoint(2, 2));
            QVERIFY(mark->IsHitAt(inside));
        }
    };

    // Shown at this zoom.
    item->setSelected(true);
    checkMarks("shown");
    // Shown before the zoom changed: resized before the view paints.
    view.scale(3, 3);
    // Grabbing makes the view paint at once although it was never shown. The new zoom is three
    // times the row's own, for example 12 for the 400 % rows.
    view.grab();
    checkMarks("zoomed while shown");
}

// Marks shown and hidden in any order, and deleted with their objects:
// after a zoom every mark still shown keeps its size on screen.
void TestShapeBase::marksShownAfterManyChangesFollowZoom()
{
    QGraphicsScene scene(0, 0, 2000, 2000);
    QList<GraphicsRectItem*> items;
    // The objects stand in rows of ten, 40 apart: number 25 is at (230, 110). Selecting them shows
    // their marks.
    for (int i = 0; i < 60; ++i) {
        auto* item = new GraphicsRectItem(QRectF(-10, -10, 20, 20));
        scene.addItem(item);
        item->setPos(30 + (i % 10) * 40, 30 + (i / 10) * 40);
        item->setSelected(true);
        items << item;
    }
    GraphicsView view;
    view.setScene(&scene);
    // hidden from the first to the last, every third kept
    for (int i = 0; i < items.size(); ++i) {
        if (i % 3 != 0)
            items.at(i)->setSelected(false);
    }
    // deleted while shown, and while hidden
    delete items.takeAt(9);
    // Every removal moves the later entries down by one. After the original object 9 this takes
    // object 0, still shown, and the next line takes object 2, which is hidden.
    delete items.takeAt(0);
    delete items.takeAt(1);
    // shown again, some of them twice over
    for (int i = 0; i < items.size(); i += 4)
        items.at(i)->setSelected(true);
    // These objects were shown a moment ago, so they are hidden and shown once more. That must
    // neither lose their marks nor count them twice.
    for (int i = 0; i < items.size(); i += 8) {
        items.at(i)->setSelected(false);
        items.at(i)->setSelected(true);
    }

    view.scale(2.5, 2.5);
    // The view paints here, and by then all shown marks must fit the zoom of 2.5.
    view.grab();
    int shown = 0;
    for (GraphicsRectItem* item : qAsConst(items)) {
        for (SizeHandleRect* mark : item->GetHandles()) {
            // After all the changes a mark is visible exactly when its object is selected.
            QCOMPARE(mark->isVisible(), item->isSelected());
            if (!mark->isVisible())
                continue;
            ++shown;
            const QRectF onScreen = mark->deviceTransform(view.viewportTransform()).mapRect(mark->rect());
            QVERIFY2(qAbs(onScreen.width() - 6) < 1e-9 && qAbs(onScreen.height() - 6) < 1e-9,
                     qPrintable(QString("mark %1 of the object at %2, %3 is %4 wide")
                                    .arg(mark->GetNumber())
                                    .arg(item->pos().x())
                                    .arg(item->pos().y())
                                    .arg(onScreen.width())));
        }
    }
    // This guards against a loop that finds nothing to check. Of the 20 objects kept selected two
    // were deleted, and the other 18 alone have 144 marks.
    QVERIFY(shown > 8 * 10);
}

void TestShapeBase::selectionShowsMarks()
{
    QGraphicsScene scene(0, 0, 400, 300);
    auto* item = new GraphicsRectItem(QRectF(-20, -20, 40, 40));
    scene.addItem(item);
    item->setPos(100, 100);

    // Selecting the item is enough: it passes state 2 to its marks without any further call.
    item->setSelected(true);
    for (SizeHandleRect* mark : item->GetHandles()) {
        QCOMPARE(mark->GetVisibleState(), 2);
        QVERIFY(mark->isVisible());
    }
    // the reference object of a multi-selection
    item->SetHandleHighlight(1);
    QCOMPARE(item->GetHandleHighlight(), 1);
    for (SizeHandleRect* mark : item->GetHandles())
        QCOMPARE(mark->GetHighlight(), 1);

    // Deselecting also clears the highlight, on the item and on its marks. Otherwise the object
    // would come back highlighted at its next selection.
    item->setSelected(false);
    QCOMPARE(item->GetHandleHighlight(), 0);
    for (SizeHandleRect* mark : item->GetHandles()) {
        QCOMPARE(mark->GetVisibleState(), 0);
        QCOMPARE(mark->GetHighlight(), 0);
        QVERIFY(!mark->isVisible());
    }
}

void TestShapeBase::stretchAboutOppositeHandle_data()
{
    // A 80 x 40 object at (300, 200), optionally rotated; handle n dragged,
    // scaled about the opposite handle as the selection tool does.
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QRectF>("local");
    QTest::addColumn<bool>("mirrored");

    // The fixed point is handle 5 at (40, 20). The left edge goes from -40 to 40 - 80 * 2 = -120
    // and the top from -20 to 20 - 40 * 2 = -60.
    QTest::newRow("1 grows up-left") << 1 << 2.0 << 2.0 << 0.0 << QRectF(-120, -60, 160, 80) << false;
    QTest::newRow("2 only vertical") << 2 << 3.0 << 2.0 << 0.0 << QRectF(-40, -60, 80, 80) << false;
    QTest::newRow("3 shrinks") << 3 << 0.5 << 0.5 << 0.0 << QRectF(-40, 0, 40, 20) << false;
    // An edge handle takes one factor and drops the other, so the 9 has no effect here; the same
    // holds for the 3, 5 and 7 in the other edge rows.
    QTest::newRow("4 only horizontal") << 4 << 1.5 << 9.0 << 0.0 << QRectF(-40, -20, 120, 40) << false;
    QTest::newRow("5 grows down-right") << 5 << 2.0 << 3.0 << 0.0 << QRectF(-40, -20, 160, 120) << false;
    QTest::newRow("6 only vertical") << 6 << 5.0 << 0.5 << 0.0 << QRectF(-40, -20, 80, 20) << false;
    QTest::newRow("7 only wider") << 7 << 1.25 << 1.0 << 0.0 << QRectF(-60, -20, 100, 40) << false;
    // The right edge at 40 stays and the left edge swings over to 40 + 80 = 120. The stored
    // rectangle is normalized, so its width stays positive.
    QTest::newRow("8 mirrored across the right edge") << 8 << -1.0 << 7.0 << 0.0 << QRectF(40, -20, 80, 40) << true;
    // The expected rectangle equals that of the unrotated row, because factors and fixed point
    // work along the object's own axes.
    QTest::newRow("5 rotated object") << 5 << 2.0 << 3.0 << 30.0 << QRectF(-40, -20, 160, 120) << false;
    QTest::newRow("2 rotated object") << 2 << 3.0 << 2.0 << 90.0 << QRectF(-40, -60, 80, 80) << false;
}

void TestShapeBase::stretchAboutOppositeHandle()
{
    QFETCH(int, handle);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(double, rotation);
    QFETCH(QRectF, local);
    QFETCH(bool, mirrored);

    // The scene is large enough that the position clamp does not come into play.
    QGraphicsScene scene(-2000, -2000, 5000, 5000);
    auto* item = new GraphicsRectItem(QRectF(-40, -20, 80, 40));
    scene.addItem(item);
    item->setPos(300, 200);
    item->setRotation(rotation);
    // This is the handle four further on: 1 gives 5, and 6 gives 9 % 8 + 1 = 2.
    const int opposite = (handle + 3) % 8 + 1;
    const QPointF origin = item->GetOppositeHandlePos(handle);
    // The fixed point is noted in scene coordinates before the resize, so the check afterwards
    // does not rely on the new geometry.
    const QPointF fixedInScene = item->mapToScene(origin);

    item->Stretch(handle, sx, sy, origin);
    QVERIFY(SameRect(item->GetLocalRect(), local));
    QCOMPARE(item->GetWidth(), local.width());
    QCOMPARE(item->GetHeight(), local.height());
    QCOMPARE(item->GetStretchOrigin(), origin);
    QCOMPARE(item->pos(), QPointF(300, 200)); // a resize never moves the position
    QVERIFY(SamePoint(item->GetHandlePos(1), local.topLeft()));
    QVERIFY(SamePoint(item->GetHandlePos(5), local.bottomRight()));
    // After mirroring, the handle numbers follow the normalized rectangle. For handle 8 the fixed
    // edge at 40 now carries number 8 itself, and handle 4 sits at 120, so this check would not
    // apply.
    if (!mirrored)
        QVERIFY(SamePoint(item->mapToScene(item->GetHandlePos(opposite)), fixedInScene));
    const QPolygonF outline = SceneOutline(*item);

    // Re-centring changes the local rectangle and the position together. Nothing may move on the
    // screen, rotated or not.
    item->RecenterGeometry();
    QVERIFY(SamePolygon(SceneOutline(*item), outline));
    if (!mirrored)
        QVERIFY(SamePoint(item->mapToScene(item->GetHandlePos(opposite)), fixedInScene));
}

void TestShapeBase::stretchFactors_data()
{
    QTest::addColumn<QRectF>("initial");
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("local");

    const QRectF square(-15, -15, 30, 30);
    // The top edge at -15 stays and the bottom goes to -15 + 30 * 2 = 45, a height of 60. The
    // factor 3 across is dropped.
    QTest::newRow("6 ignores sx") << square << 6 << 3.0 << 2.0 << QPointF(0, -15) << QRectF(-15, -15, 30, 60);
    QTest::newRow("4 ignores sy") << square << 4 << 3.0 << 2.0 << QPointF(-15, 0) << QRectF(-15, -15, 90, 30);
    QTest::newRow("2 ignores sx") << square << 2 << 3.0 << 2.0 << QPointF(0, 15) << QRectF(-15, -45, 30, 60);
    QTest::newRow("8 ignores sy") << square << 8 << 3.0 << 2.0 << QPointF(15, 0) << QRectF(-75, -15, 90, 30);
    // With both factors at -1 the object flips through the origin to (-30, -20), again stored with
    // positive width and height.
    QTest::newRow("5 mirrored about 0, 0") << QRectF(0, 0, 30, 20) << 5 << -1.0 << -1.0 << QPointF(0, 0)
                                           << QRectF(-30, -20, 30, 20);
    // There is no smallest size: a factor of 0 gives an empty rectangle at the fixed point.
    QTest::newRow("5 collapses to zero") << square << 5 << 0.0 << 0.0 << QPointF(-15, -15) << QRectF(-15, -15, 0, 0);
    // a number that is no resize handle scales both ways
    QTest::newRow("0 scales both") << square << 0 << 2.0 << 3.0 << QPointF(0, 0) << QRectF(-30, -45, 60, 90);
}

void TestShapeBase::stretchFactors()
{
    QFETCH(QRectF, initial);
    QFETCH(int, handle);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, local);

    GraphicsRectItem item(initial);
    // The origin comes from the table and not from the item, so a point other than the opposite
    // handle is tested too.
    item.Stretch(handle, sx, sy, origin);
    QVERIFY2(SameRect(item.GetLocalRect(), local),
             qPrintable(QString("%1 %2 %3 %4").arg(item.GetLocalRect().x()).arg(item.GetLocalRect().y())
                            .arg(item.GetLocalRect().width()).arg(item.GetLocalRect().height())));
    QCOMPARE(item.GetWidth(), local.width());
    QCOMPARE(item.GetHeight(), local.height());
    // The rectangle the factors apply to stays as it was; resizing changes the current rectangle
    // alone. This is what lets a drag send its total factor again and again.
    QCOMPARE(item.GetInitialRect(), initial);
}

void TestShapeBase::stretchWorksFromGestureStart()
{
    GraphicsRectItem item(QRectF(-15, -10, 30, 20));
    const QPointF origin = item.GetOppositeHandlePos(5);
    // Both calls belong to one drag, and the factors are totals from its start. The second gives
    // 30 * 3 = 90; factors that piled up would give 180.
    item.Stretch(5, 2, 2, origin);
    item.Stretch(5, 3, 3, origin);
    QCOMPARE(item.GetLocalRect(), QRectF(-15, -10, 90, 60));

    // the next gesture starts from the re-centred result
    item.RecenterGeometry();
    // Re-centring makes the present rectangle the new base. Without it the next drag would start
    // from the old 30 x 20 again.
    QCOMPARE(item.GetInitialRect(), QRectF(-45, -30, 90, 60));
    // The fixed corner is now (-45, -30), and the doubled width grows to the right from there:
    // 180.
    item.Stretch(5, 2, 1, item.GetOppositeHandlePos(5));
    QCOMPARE(item.GetLocalRect(), QRectF(-45, -30, 180, 60));
}

void TestShapeBase::recenterKeepsOutline_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<int>("stretchHandle"); // 0: no resize before
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");

    const QTransform none;
    QTest::newRow("start rectangle off the origin")
        << QRectF(1, 1, 30, 30) << QPointF(100, 100) << 0.0 << 1.0 << none << 0 << 1.0 << 1.0;
    QTest::newRow("rotated") << QRectF(1, 1, 30, 20) << QPointF(200, 150) << 30.0 << 1.0 << none << 0 << 1.0 << 1.0;
    QTest::newRow("scaled") << QRectF(5, -3, 40, 10) << QPointF(50, 60) << 0.0 << 2.0 << none << 0 << 1.0 << 1.0;
    // The shear makes the outline a parallelogram, so a re-centring that counted just rotation and
    // scale would shift it.
    QTest::newRow("sheared item transform") << QRectF(2, 4, 30, 20) << QPointF(120, 80) << 0.0 << 1.0
                                            << QTransform().shear(0.2, 0).scale(1.5, 0.5) << 0 << 1.0 << 1.0;
    // The rectangle lies off centre after a resize, which is the usual state when a drag ends.
    QTest::newRow("after a resize") << QRectF(-15, -15, 30, 30) << QPointF(300, 200) << 0.0 << 1.0 << none
                                    << 5 << 2.0 << 1.5;
    QTest::newRow("after a resize, rotated and scaled") << QRectF(-15, -15, 30, 30) << QPointF(300, 200) << 45.0
                                                        << 1.5 << none << 1 << 0.5 << 3.0;
    QTest::newRow("after a mirroring resize") << QRectF(-20, -10, 40, 20) << QPointF(300, 200) << 0.0 << 1.0
                                              << none << 3 << -1.0 << -2.0;
}

void TestShapeBase::recenterKeepsOutline()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, position);
    QFETCH(double, rotation);
    QFETCH(double, scale);
    QFETCH(QTransform, transform);
    QFETCH(int, stretchHandle);
    QFETCH(double, sx);
    QFETCH(double, sy);

    QGraphicsScene scene(-2000, -2000, 5000, 5000);
    auto* item = new GraphicsRectItem(rect);
    scene.addItem(item);
    item->setPos(position);
    item->setRotation(rotation);
    item->setScale(scale);
    item->setTransform(transform);
    // Handle 0 means that the row has no resize, and the item keeps its start rectangle.
    if (stretchHandle)
        item->Stretch(stretchHandle, sx, sy, item->GetOppositeHandlePos(stretchHandle));
    // Outline and size are read before the call, since re-centring replaces both the rectangle and
    // the position.
    const QPolygonF before = SceneOutline(*item);
    const double w = item->GetWidth(), h = item->GetHeight();

    item->RecenterGeometry();
    QVERIFY(SamePolygon(SceneOutline(*item), before));
    // In the first row the centre of (1, 1, 30, 30) is (16, 16), so the rectangle becomes (-15,
    // -15, 30, 30) and the position has to move from (100, 100) to (116, 116).
    QCOMPARE(item->GetLocalRect(), QRectF(-w / 2, -h / 2, w, h));
    QCOMPARE(item->GetInitialRect(), item->GetLocalRect());
    // The fixed point of the last resize belongs to the old rectangle and is dropped. A transform
    // origin at (0, 0) makes later rotations turn about the centre.
    QCOMPARE(item->GetStretchOrigin(), QPointF(0, 0));
    QCOMPARE(item->transformOriginPoint(), QPointF(0, 0));
    QVERIFY(SamePoint(item->GetHandlePos(1), QPointF(-w / 2, -h / 2)));
    QVERIFY(SamePoint(item->GetHandlePos(4), QPointF(w / 2, 0)));
    // The item's own transform stays untouched; the position takes up the whole correction.
    QVERIFY(item->transform() == transform);
}

void TestShapeBase::recenterInGroupOnlyRecordsGeometry()
{
    // The group stands at the origin without a transform, so the member keeps its position of (40,
    // 50) when it joins. The group deletes it at the end.
    QGraphicsItemGroup group;
    auto* member = new GraphicsRectItem(QRectF(1, 1, 30, 20));
    member->setPos(40, 50);
    group.addToGroup(member);
    member->Stretch(5, 2, 2, QPointF(1, 1));

    member->RecenterGeometry();
    // Outside a group this would become (-30, -20, 60, 40) with a new position. Inside one,
    // rectangle, position and fixed point stay as they are.
    QCOMPARE(member->GetLocalRect(), QRectF(1, 1, 60, 40));
    QCOMPARE(member->pos(), QPointF(40, 50));
    QCOMPARE(member->GetStretchOrigin(), QPointF(1, 1));
    // the next resize (the group's) scales the present geometry
    QCOMPARE(member->GetInitialRect(), QRectF(1, 1, 60, 40));
}

void TestShapeBase::qtProperties()
{
    QGraphicsScene scene(0, 0, 800, 600);
    auto* item = new GraphicsRectItem(QRectF(1, 1, 30, 30));
    scene.addItem(item);
    item->setPos(200, 200);

    // setProperty() returns true just for a property the class declares; an unknown name would be
    // stored as a dynamic property and give false. Setting the width also centres the rectangle,
    // in both directions: x and y go from (1, 1) to (-50, -15).
    QVERIFY(item->setProperty("width", 100.0));
    QCOMPARE(item->GetLocalRect(), QRectF(-50, -15, 100, 30));
    QVERIFY(item->setProperty("height", 40.0));
    QCOMPARE(item->GetLocalRect(), QRectF(-50, -20, 100, 40));
    QCOMPARE(item->property("width").toDouble(), 100.0);

    item->SetPen(QPen(QBrush(Qt::red), 5, Qt::DashLine));
    QCOMPARE(item->property("pen").value<QColor>(), QColor(Qt::red));
    // Setting the pen property builds a new pen from the colour, so the width of 5 and the dashes
    // are lost.
    item->setProperty("pen", QColor(Qt::green));
    QCOMPARE(item->GetPen(), QPen(QColor(Qt::green)));

    item->SetBrush(QBrush(Qt::red, Qt::Dense4Pattern));
    // The brush property changes just the colour and keeps the pattern, unlike the pen property
    // above.
    item->setProperty("brush", QColor(Qt::blue));
    QCOMPARE(item->GetBrush().style(), Qt::Dense4Pattern);
    QCOMPARE(item->GetBrush().color(), QColor(Qt::blue));

    // The object is 100 x 40 by now and fits at this place, so the clamp leaves the position
    // alone.
    item->setProperty("position", QPointF(300, 250));
    QCOMPARE(item->pos(), QPointF(300, 250));
    QCOMPARE(item->property("position").toPointF(), QPointF(300, 250));
}

void TestShapeBase::positionClamp_data()
{
    // A 100 x 50 object centred on its origin.
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<bool>("inScene");
    QTest::addColumn<bool>("noClamp");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("result");

    // With half sizes of 50 and 25, the centre may move from 50 to 750 across and from 25 to 455
    // down.
    const QRectF panel(0, 0, 800, 480);
    QTest::newRow("inside") << panel << true << false << QPointF(60, 200) << QPointF(60, 200);
    QTest::newRow("left edge pushed in") << panel << true << false << QPointF(10, 200) << QPointF(50, 200);
    QTest::newRow("touching the left edge") << panel << true << false << QPointF(50, 200) << QPointF(50, 200);
    QTest::newRow("right edge pushed in") << panel << true << false << QPointF(790, 200) << QPointF(750, 200);
    // The axes are clamped separately: y goes from 5 to 25 while x stays at 400.
    QTest::newRow("only y outside") << panel << true << false << QPointF(400, 5) << QPointF(400, 25);
    QTest::newRow("bottom right corner") << panel << true << false << QPointF(799, 479) << QPointF(750, 455);
    QTest::newRow("far outside") << panel << true << false << QPointF(-5000, 9000) << QPointF(50, 455);
    // The limits start at the scene's own corner: 100 + 50 = 150 and 100 + 25 = 125.
    QTest::newRow("scene not at 0, 0") << QRectF(100, 100, 400, 300) << true << false << QPointF(120, 110)
                                       << QPointF(150, 125);
    QTest::newRow("group member moves anywhere") << panel << true << true << QPointF(-500, 900) << QPointF(-500, 900);
    QTest::newRow("outside any scene") << panel << false << false << QPointF(-500, 900) << QPointF(-500, 900);
}

void TestShapeBase::positionClamp()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(bool, inScene);
    QFETCH(bool, noClamp);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, result);

    QGraphicsScene scene(sceneRect);
    // The item is declared after the scene and so destroyed first. The scene deletes items it
    // still holds, which must not happen to one on the stack.
    GraphicsRectItem item(QRectF(-50, -25, 100, 50));
    if (inScene)
        scene.addItem(&item);
    // The item starts from an allowed place, before the clamp is switched, so the later move alone
    // decides the result.
    item.setPos(sceneRect.center());
    item.SetNoClamp(noClamp);

    item.setPos(proposed);
    QCOMPARE(item.pos(), result);
    // The row without a scene must skip this, because removeItem() warns about an item that is not
    // in the scene.
    if (inScene)
        scene.removeItem(&item);
}

void TestShapeBase::groupMemberNeverSelected_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("clicked") << true;
    QTest::newRow("selected by code") << false;
}

void TestShapeBase::groupMemberNeverSelected()
{
    QFETCH(bool, byClick);

    QGraphicsScene scene(0, 0, 400, 300);
    auto* member = new GraphicsRectItem(QRectF(-20, -20, 40, 40));
    scene.addItem(member);
    member->setPos(100, 100);
    auto* group = new TypedGroup;
    // The group needs this flag, or the click below could not select it.
    group->setFlag(QGraphicsItem::ItemIsSelectable);
    scene.addItem(group);
    group->addToGroup(member);
    // The test sets this by hand, because adding to TypedGroup does not switch the clamp off for
    // the member.
    member->SetNoClamp(true);

    if (byClick) {
        QGraphicsView view(&scene);
        // Mouse events need a window that is really on the screen, and mapFromScene() has to work
        // with its final layout.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(100, 100));
        // The click lands on the member, yet the selection goes to the group around it.
        QVERIFY(group->isSelected());
    } else {
        // Qt passes such a call on to the group when it recognizes a QGraphicsItemGroup. With
        // TypedGroup it does not, so the member has to refuse the selection itself.
        member->setSelected(true);
    }
    QVERIFY(!member->isSelected());
    QVERIFY(scene.selectedItems().indexOf(member) < 0);
    for (SizeHandleRect* mark : member->GetHandles())
        QVERIFY(!mark->isVisible());
}

void TestShapeBase::duplicate()
{
    QGraphicsScene scene(-1000, -1000, 3000, 3000);
    // The fractional sizes bring out the difference between the rounded start rectangle and the
    // exact one. Whole numbers would hide it.
    auto* item = new GraphicsRectItem(QRectF(-10.4, -5.6, 20.8, 11.2));
    scene.addItem(item);
    item->setPos(200, 100);
    item->SetControlNo(7);
    item->SetPen(QPen(QBrush(Qt::red), 3, Qt::DotLine));
    item->SetBrush(QBrush(Qt::blue, Qt::CrossPattern));
    item->setZValue(5);
    item->setRotation(10);
    item->setScale(1.5);
    item->setTransform(QTransform().shear(0.1, 0));

    // The copy has no scene and no parent, so the test owns it and the scoped pointer deletes it.
    QScopedPointer<QGraphicsItem> copyItem(item->Duplicate(1));
    auto* copy = dynamic_cast<GraphicsRectItem*>(copyItem.data());
    QVERIFY(copy);
    QCOMPARE(copy->type(), 65538);
    QCOMPARE(copy->scene(), nullptr);
    // The control number is not copied. Number 7 stays with the original, and the copy has 0 until
    // it gets one of its own.
    QCOMPARE(copy->GetControlNo(), qint16(0));
    QCOMPARE(copy->GetWidth(), 20.8);
    QCOMPARE(copy->GetHeight(), 11.2);
    // The exact size comes back in spite of the rounded start; just the place on the screen shows
    // the rounding.
    QVERIFY(SameRect(copy->GetLocalRect(), QRectF(-10.4, -5.6, 20.8, 11.2)));
    QCOMPARE(copy->GetPen(), item->GetPen());
    QCOMPARE(copy->GetBrush(), item->GetBrush());
    QCOMPARE(copy->zValue(), 5.0);
    QCOMPARE(copy->rotation(), 10.0);
    QCOMPARE(copy->scale(), 1.5);
    QVERIFY(copy->transform() == item->transform());
    // The copy starts from the rounded rectangle (-10, -6, 21, 11), whose
    // centre (0.5, -0.5) the re-centring takes as the copy's centre.
    const QPolygonF expected = item->mapToScene(QRectF(0.5 - 10.4, -0.5 - 5.6, 20.8, 11.2));
    QVERIFY(SamePolygon(copy->mapToScene(copy->GetLocalRect()), expected));
}

void TestShapeBase::templateDefaults()
{
    // BareShape shows what an object class gets when it overrides nothing: resizing, re-centring
    // and moving control points leave the rectangle alone.
    BareShape shape(QRectF(-5, -5, 10, 10));
    QCOMPARE(shape.type(), 65537);
    QCOMPARE(shape.DisplayName(), QString("AbstractType"));
    // The base returns null here, so code that copies objects has to check the result before using
    // it.
    QCOMPARE(shape.Duplicate(1), nullptr);
    shape.Stretch(5, 2, 2, QPointF(-5, -5));
    shape.RecenterGeometry();
    shape.MoveControlPoint(9, QPointF(100, 100));
    QCOMPARE(shape.GetLocalRect(), QRectF(-5, -5, 10, 10));
    QCOMPARE(shape.GetHandlePos(5), QPointF(5, 5));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer works directly on bytes and has to be open before the stream uses it. It is open
    // both ways because the same stream writes first and reads later.
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    QCOMPARE(shape.SaveToStream(stream), 0);
    QCOMPARE(shape.CompileToPanel(stream, RecordContext()), 0);
    QVERIFY(bytes.isEmpty());
    // Two bytes are put under the open buffer and the position goes back to the start, so there is
    // something to read. The position still at 0 after loading proves that no byte was taken.
    bytes = QByteArray("\x01\x02", 2);
    buffer.seek(0);
    QCOMPARE(shape.LoadFromStream(stream, RecordContext()), 0);
    QCOMPARE(buffer.pos(), qint64(0));
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void TestShapeBase::opaqueArea_data()
{
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<QRectF>("area"); // bounding rectangle of the opaque area; null: empty

    const QRectF local(-20, -10, 40, 20);
    QTest::newRow("solid white") << QBrush(Qt::white) << false << local;
    // Opaque means that nothing behind can show through. A half transparent colour and a pattern
    // with gaps both fail that, so their area is empty.
    QTest::newRow("half transparent") << QBrush(QColor(255, 0, 0, 128)) << false << QRectF();
    QTest::newRow("no brush") << QBrush(Qt::NoBrush) << false << QRectF();
    QTest::newRow("pattern") << QBrush(Qt::red, Qt::Dense4Pattern) << false << QRectF();
    // a clipping parent limits what the object can hide
    QTest::newRow("solid, clipped by its parent") << QBrush(Qt::white) << true << QRectF(-20, -10, 10, 20);
}

void TestShapeBase::opaqueArea()
{
    QFETCH(QBrush, brush);
    QFETCH(bool, clipped);
    QFETCH(QRectF, area);

    // The parent reaches from -100 to -10 across. Of the item, which runs from -20 to 20, just the
    // strip from -20 to -10 is left when the parent clips.
    QGraphicsRectItem parent(-100, -100, 90, 200);
    parent.setPen(Qt::NoPen); // its shape is then exactly its rectangle
    GraphicsRectItem item(QRectF(-20, -10, 40, 20));
    if (clipped) {
        parent.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        item.setParentItem(&parent);
    }
    item.SetBrush(brush);
    const QPainterPath path = item.opaqueArea();
    QCOMPARE(path.isEmpty(), area.isNull());
    if (!area.isNull())
        QVERIFY(SameRect(path.boundingRect(), area));
    // A parent deletes its children, and this one is on the stack. Taking it out first keeps the
    // two apart when they are destroyed.
    item.setParentItem(nullptr);
}

void TestShapeBase::shapeFromPath_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("unchanged");
    // A value of -1 means that the height is not checked, as in the last row, where the outline is
    // a closed frame.
    QTest::addColumn<double>("thickness"); // outline height of the horizontal line
    QTest::addColumn<bool>("coversInside");

    // The line is horizontal and has no height of its own, so the height of its outline is the
    // pen's width. Flat caps add nothing at the ends.
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    QPainterPath box;
    box.addRect(0, 0, 100, 100);

    QTest::newRow("empty path") << QPainterPath() << QPen(Qt::black, 4) << true << 0.0 << false;
    // Without a pen the path comes back as it is, so the box still contains its middle.
    QTest::newRow("no pen") << box << QPen(Qt::NoPen) << true << 0.0 << true;
    QTest::newRow("width 4") << line << QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap) << false << 4.0 << false;
    // A width of 0 would give an outline without any area, so a tiny width of 1e-8 stands in for
    // it.
    QTest::newRow("width 0 is a hairline") << line << QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap) << false
                                           << 1e-8 << false;
    // The result is the stroke alone and not the stroke together with the filled box. The middle
    // at (50, 50) is therefore outside.
    QTest::newRow("closed path keeps its inside out") << box << QPen(Qt::black, 2) << false << -1.0 << false;
}

void TestShapeBase::shapeFromPath()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPen, pen);
    QFETCH(bool, unchanged);
    QFETCH(double, thickness);
    QFETCH(bool, coversInside);

    const QPainterPath outline = ShapeFromPath(path, pen);
    if (unchanged) {
        QVERIFY(outline == path);
    } else {
        QVERIFY(!outline.isEmpty());
        // The tolerance is one percent of the expected height, so it also works for the hairline,
        // where it is 1e-10. The rows with thickness 0 return the path unchanged and do not come
        // here.
        if (thickness >= 0)
            QVERIFY(qAbs(outline.boundingRect().height() - thickness) < thickness / 100);
    }
    // This is skipped for the line and the empty path, which have no inside to ask about.
    if (path.elementCount() > 0 && path.boundingRect().height() > 0)
        QCOMPARE(outline.contains(QPointF(50, 50)), coversInside);
}

void TestShapeBase::controlNoForMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("number");

    QList<int> all;
    for (int i = 0; i < 10000; ++i)
        all << i;
    QTest::newRow("1, none used") << 1 << QList<int>() << 0;
    // Mode 1 takes the lowest free number, whatever the order of the list: with 3, 0 and 2 in use
    // that is 1.
    QTest::newRow("1, gap") << 1 << QList<int>{3, 0, 2} << 1;
    QTest::newRow("1, 0 free") << 1 << QList<int>{1, 2} << 0;
    QTest::newRow("1, after the last") << 1 << QList<int>{0, 1, 2, 3} << 4;
    // With 0 to 9999 in use the result is 10000, the first number beyond them.
    QTest::newRow("1, all used") << 1 << all << 10000;
    QTest::newRow("2, after the highest") << 2 << QList<int>{0, 9, 5} << 10;
    // From mode 2 on, gaps are ignored and the result is the highest number plus the mode less
    // one: 9 + 4 - 1 = 12.
    QTest::newRow("4, highest + 3") << 4 << QList<int>{0, 9, 5} << 12;
    // Modes of 0 and below give 0 even when 0 is in use, so this result is not a free number.
    QTest::newRow("0") << 0 << QList<int>{0, 1} << 0;
    QTest::newRow("negative") << -3 << QList<int>{0, 1} << 0;
}

void TestShapeBase::controlNoForMode()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, used);
    QFETCH(int, number);
    // The function is static and works on the list alone, so no object or scene is needed.
    QCOMPARE(GraphicsItem::ControlNoForMode(mode, used), number);
}

void TestShapeBase::displayNameContext()
{
    GraphicsRectItem item(QRectF(0, 0, 10, 10));
    QCOMPARE(item.DisplayName(), QString("矩形"));
    MarkingTranslator translator("GraphicsItem");
    // The translator is removed again before the result is compared, because a failed check leaves
    // the function at once.
    QCoreApplication::installTranslator(&translator);
    // The same item gives another name now, so the name is looked up at each call and not kept
    // from the first.
    const QString translated = item.DisplayName();
    QCoreApplication::removeTranslator(&translator);
    // The context must be GraphicsItem, not the name of the rectangle's own class. Under another
    // context the entry in a translation would not be found.
    QCOMPARE(translated, QString("GraphicsItem:矩形"));
}

// The views in these tests need the widget application that QTEST_MAIN creates.
QTEST_MAIN(TestShapeBase)
#include "tst_shapebase.moc"
