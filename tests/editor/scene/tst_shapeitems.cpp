// Ellipse, polygon and group items: control points, resizing, re-centring,
// groups carrying their members, and the group's project and panel records.
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "GraphicsEllipseItem.h"
#include "GraphicsItemGroup.h"
#include "GraphicsPolygonItem.h"
#include "OutputRows.h"
#include "StreamBytes.h"
#include "Utility.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

using PointList = QList<QPointF>;
using RectList = QList<QRectF>;

namespace {

// A rectangle object with a small project record and panel record of its
// own, so that groups have members to save, compile and copy. It counts its
// live instances: a failed read must leave none behind.
//
// Project record: int32 type, int16 control number, QPointF position,
// double width, double height. Panel record: quint16 0xB0, int16 control
// number, QPointF position.
class TestBox : public GraphicsRectItem
{
public:
    // UserType is 65536, so a box's type is 66436. That keeps it clear of 65540, the type number
    // that opens a group record in the tests below.
    enum { Type = UserType + 900 };

    // The default rectangle is only a placeholder: ReadBox builds a box with it and LoadFromStream
    // then replaces the geometry.
    explicit TestBox(const QRectF& rect = QRectF(1, 1, 1, 1))
        : GraphicsRectItem(rect)
    {
        ++s_Live;
    }
    // Together with the constructor this keeps s_Live equal to the number of boxes that exist,
    // wherever they are owned: by the scene, by a group or by a scoped pointer.
    ~TestBox() override { --s_Live; }

    int type() const override { return Type; }
    int SaveToStream(QDataStream& s) override
    {
        // pos() is relative to the parent item. groupRecord expects scene positions in this field,
        // so a group has to arrange for its members' pos() to be in scene coordinates while they
        // save themselves.
        s << qint32(Type) << GetControlNo() << pos() << m_Width << m_Height;
        return 0;
    }
    // The type number is not read here. Whoever reads the record has already consumed it in order
    // to choose the reader, so the stream must stand at the control number.
    int LoadFromStream(QDataStream& s, const RecordContext&) override
    {
        qint16 number = 0;
        QPointF position;
        double width = 0, height = 0;
        s >> number >> position >> width >> height;
        // One check after all four reads is enough, because QDataStream keeps its first error
        // status and later reads do not reset it. Leaving here, before any member is set, keeps a
        // truncated record from half changing the box.
        if (s.status() != QDataStream::Ok)
            return 1;
        SetControlNo(number);
        // The record holds a centred object.
        m_LocalRect = QRectF(-width / 2, -height / 2, width, height);
        // m_LocalRect, m_Width and m_Height are set together so that the rectangle and the stored
        // size agree before RecenterGeometry runs.
        m_Width = width;
        m_Height = height;
        setPos(position);
        RecenterGeometry();
        return 0;
    }
    int CompileToPanel(QDataStream& s, const RecordContext&) const override
    {
        s << quint16(0xB0) << GetControlNo() << pos();
        return 0;
    }
    QGraphicsItem* Duplicate(int mode) const override
    {
        // Noted so that groupDuplicate can see which mode a group hands down to its members. The
        // field is static, which is why a const method can write it.
        s_LastMode = mode;
        auto* copy = new TestBox(GetLocalRect());
        // The size is copied as well as the rectangle because SaveToStream writes m_Width and
        // m_Height, not the rectangle's own size.
        copy->m_Width = m_Width;
        copy->m_Height = m_Height;
        CopyPlacementTo(copy);
        copy->RecenterGeometry();
        return copy;
    }

    // Shared by all tests in the run. cleanup() demands 0 after every row, so one leaked box fails
    // the test that leaked it.
    static int s_Live;
    static int s_LastMode;
};
int TestBox::s_Live = 0;
int TestBox::s_LastMode = 0;

// A box of the given size centred on a scene point.
TestBox* Box(qint16 number, const QPointF& centre, const QSizeF& size = QSizeF(40, 20))
{
    // The rectangle is centred on the local origin, so setPos() places the middle of the box. For
    // example 40x20 gives (-20, -10, 40, 20), and at (100, 100) it covers (80, 90) to (120, 110).
    // The caller has to hand the box to a scene or a group, or it stays in s_Live.
    auto* box = new TestBox(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
    box->SetControlNo(number);
    box->setPos(centre);
    return box;
}

// Writes the same fields in the same order as TestBox::SaveToStream, but from plain values.
// Expected and damaged records can thus be built without a live box. The two must change together.
void WriteBox(QDataStream& s, qint16 number, const QPointF& position, double width, double height)
{
    s << qint32(TestBox::Type) << number << position << width << height;
}

// The callback given to ReadGroupRecord for members that are not groups. It returns a box the
// caller owns, or null for a foreign type or a record that cannot be read. In the second case the
// unfinished box is deleted here, since nobody else holds a pointer to it.
QGraphicsItem* ReadBox(qint32 type, QDataStream& s)
{
    if (type != TestBox::Type)
        return nullptr;
    auto* box = new TestBox;
    if (box->LoadFromStream(s, RecordContext()) != 0) {
        delete box;
        return nullptr;
    }
    return box;
}

// What the group command does: form the group, put it in the frame, centre it.
GraphicsItemGroup* MakeGroup(QGraphicsScene& scene, const QList<QGraphicsItem*>& items)
{
    // The items must be top level and no more than 255, because the result is used without a check
    // and GroupItems returns null above that limit. With top-level members the new group has no
    // parent, so it has to be added to the scene by hand.
    GraphicsItemGroup* group = GroupItems(items);
    scene.addItem(group);
    group->RecenterGeometry();
    return group;
}

// A box's outline on screen.
QRectF Outline(const TestBox* box)
{
    // Mapping to the scene goes through every parent, so the result can be compared before and
    // after grouping, moving or ungrouping, however deeply the box is nested.
    return box->mapRectToScene(box->GetLocalRect());
}

bool Near(double a, double b)
{
    // An absolute tolerance, so values that should be 0 may carry rounding error. QCOMPARE on
    // doubles works with a relative tolerance, which gives no room around 0.
    return qAbs(a - b) < 1e-6;
}
bool Near(const QPointF& a, const QPointF& b)
{
    return Near(a.x(), b.x()) && Near(a.y(), b.y());
}
bool Near(const QRectF& a, const QRectF& b)
{
    // Comparing both corners covers the size too: rectangles with the same top left but different
    // widths differ in their bottom right.
    return Near(a.topLeft(), b.topLeft()) && Near(a.bottomRight(), b.bottomRight());
}
QByteArray Text(const QPointF& p)
{
    return QByteArray::number(p.x()) + ", " + QByteArray::number(p.y());
}
QByteArray Text(const QRectF& r)
{
    return "(" + Text(r.topLeft()) + " " + QByteArray::number(r.width()) + "x" + QByteArray::number(r.height()) + ")";
}
QByteArray Text(const QPolygonF& points)
{
    QByteArray text;
    for (const QPointF& p : points)
        text += "(" + Text(p) + ")";
    return text;
}

// A macro rather than a function, so that a failure is reported at the line of the test and leaves
// that test. Both arguments appear twice in the expansion, so they must not have side effects.
#define COMPARE_NEAR(actual, expected)                                                                     \
    QVERIFY2(Near(actual, expected), "got " + Text(actual) + ", expected " + Text(expected))

// A failed check returns from this helper only. The test is marked as failed, but the calling
// function carries on with its next statement.
void ComparePoints(const QPolygonF& actual, const QPolygonF& expected)
{
    // The sizes are compared first because the loop below indexes both polygons with the same i.
    QVERIFY2(actual.size() == expected.size(), "got " + Text(actual) + ", expected " + Text(expected));
    for (int i = 0; i < actual.size(); ++i)
        COMPARE_NEAR(actual.at(i), expected.at(i));
}

// A polygon drawn in the scene point by point, the way the polygon tool does:
// each press adds a point, the pointer drags the newest one.
GraphicsPolygonItem* DrawPolygon(QGraphicsScene& scene, const PointList& points)
{
    // The scene owns the polygon from addItem on, and cleanup() deletes it with the rest.
    auto* polygon = new GraphicsPolygonItem;
    scene.addItem(polygon);
    for (const QPointF& p : points) {
        polygon->AddPoint(p);
        // Numbers 1 to 8 are the resize handles, so point n, counted from 1, has handle n + 8.
        // After the first AddPoint this moves handle 9, after the second handle 10.
        polygon->MoveControlPoint(polygon->GetPoints().size() + 8, p);
    }
    return polygon;
}

// Keeps the order of the list, so comparing the result with 1, 2, 3 and so on checks the order of
// the handles as well as their presence.
QList<int> HandleNumbers(const QList<SizeHandleRect*>& handles)
{
    QList<int> numbers;
    for (const SizeHandleRect* handle : handles)
        numbers.append(handle->GetNumber());
    return numbers;
}

} // namespace

// Qt Test calls each _data function to fill a table, then runs the function of the same name once
// per row, with cleanup() after each run. The one scene is reused for all of them, so a test has
// to leave every item either in m_Scene or in an owner that goes out of scope.
class TestShapeItems : public QObject
{
    Q_OBJECT

    QGraphicsScene m_Scene {0, 0, 800, 480};

    // Three boxes; `nested` puts b2 and b3 in a group of their own, the first
    // member of the outer group.
    struct Fixture
    {
        TestBox* b1;
        TestBox* b2;
        TestBox* b3;
        // Stays null unless the nested form was asked for, so only tests that pass true to
        // MakeFixture may use it.
        GraphicsItemGroup* inner = nullptr;
        GraphicsItemGroup* group;
    };
    // The outlines are fixed: b1 covers (80, 90) to (120, 110), b2 (190, 140) to (210, 160) and b3
    // (245, 125) to (275, 135). Together they span (80, 90) to (275, 160), which is 195 by 70. All
    // pointers are set before the fixture is returned, and the scene owns the items.
    Fixture MakeFixture(bool nested)
    {
        Fixture f;
        f.b1 = Box(1, QPointF(100, 100), QSizeF(40, 20));
        f.b2 = Box(2, QPointF(200, 150), QSizeF(20, 20));
        f.b3 = Box(3, QPointF(260, 130), QSizeF(30, 10));
        for (TestBox* box : {f.b1, f.b2, f.b3})
            m_Scene.addItem(box);
        if (nested) {
            // The inner group has to exist, be in the scene and be centred before it can become a
            // member. It is listed ahead of b1, so records of the nested form come out in the
            // order b2, b3, b1, while the flat form gives b1, b2, b3.
            f.inner = MakeGroup(m_Scene, {f.b2, f.b3});
            f.group = MakeGroup(m_Scene, {f.inner, f.b1});
        } else {
            f.group = MakeGroup(m_Scene, {f.b1, f.b2, f.b3});
        }
        return f;
    }

private Q_SLOTS:
    void initTestCase() { g_ShowMessageOn = true; }

    void cleanup()
    {
        // Clearing the scene deletes the top-level items and, through them, members and handles,
        // so this must come before the count of live boxes. Copies held by a scoped pointer are
        // already gone, because the test function has returned.
        m_Scene.clear();
        // A static that outlives each test. Groups clamp their position or not depending on it, so
        // a 3 left over from a resize test would change the results of later ones.
        DrawTool::s_DragMode = 0;
        QCOMPARE(TestBox::s_Live, 0);
    }

    // ---- Ellipse ----

    void ellipseAnglePoints_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QPointF>("point9");
        QTest::addColumn<QPointF>("point10");
        // Centre (0, 0) with radii 40 and 20. Angles are in degrees and run counterclockwise from
        // the right, while y grows downwards, so a point lies at (40 cos a, -20 sin a). At 90
        // degrees that is (0, -20), the top.
        const QRectF centred(-40, -20, 80, 40);
        QTest::newRow("both 0: on handle 4") << centred << 0.0 << 0.0 << QPointF(40, 0) << QPointF(40, 0);
        QTest::newRow("90 and 180") << centred << 90.0 << 180.0 << QPointF(0, -20) << QPointF(-40, 0);
        QTest::newRow("-90 and 45") << centred << -90.0 << 45.0 << QPointF(0, 20)
                                    << QPointF(40 * qCos(M_PI / 4), -20 * qSin(M_PI / 4));
        // The angle points are measured from the centre of the rectangle, here (50, 50), and not
        // from the item's origin. 270 degrees therefore gives (50, 70) and 0 gives (90, 50).
        QTest::newRow("rect off the origin") << QRectF(10, 30, 80, 40) << 270.0 << 0.0 << QPointF(50, 70)
                                             << QPointF(90, 50);
    }
    void ellipseAnglePoints()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QPointF, point9);
        QFETCH(QPointF, point10);
        GraphicsEllipseItem ellipse(rect);
        ellipse.SetStartAngle(start);
        ellipse.SetEndAngle(end);
        // Numbers 9 and 10 are the start and end angle points, following the eight resize handles.
        QCOMPARE(HandleNumbers(ellipse.GetHandles()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        COMPARE_NEAR(ellipse.GetHandlePos(9), point9);
        COMPARE_NEAR(ellipse.GetHandlePos(10), point10);

        // A resize scales the ellipse and keeps the angles: the points follow.
        ellipse.Stretch(5, 2, 2, rect.topLeft());
        QCOMPARE(ellipse.GetStartAngle(), start);
        QCOMPARE(ellipse.GetEndAngle(), end);
        // Scaling by 2 about the top left sends p to o + 2(p - o). In the row for 90 and 180
        // degrees, (0, -20) with o = (-40, -20) becomes (40, -20). That is the top of the new
        // ellipse, whose rectangle is (-40, -20, 160, 80).
        const QPointF o = rect.topLeft();
        COMPARE_NEAR(ellipse.GetHandlePos(9), o + 2 * (point9 - o));
        COMPARE_NEAR(ellipse.GetHandlePos(10), o + 2 * (point10 - o));
    }

    void ellipsePressOnHandle4DragsEndAngle()
    {
        auto* ellipse = new GraphicsEllipseItem(QRectF(-40, -20, 80, 40));
        m_Scene.addItem(ellipse);
        ellipse->setPos(200, 200);
        ellipse->SetSelectionState(2);
        // Both angles of a new ellipse are 0, so handles 4, 9 and 10 all lie at local (40, 0),
        // which is (240, 200) in the scene. The hit has to be 10. If 4 won, the end angle could
        // not be dragged out of its initial place.
        SizeHandleRect* hit = ellipse->GetHandleAt(QPointF(240, 200));
        QVERIFY(hit);
        QCOMPARE(hit->GetNumber(), 10);
    }

    void ellipseAngleDrag_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("scenePos");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // The item sits at (100, 100).
        const QRectF centred(-40, -20, 80, 40);
        QTest::newRow("9 above the centre") << centred << 9 << QPointF(100, 20) << 90.0 << 0.0;
        // Angles below the horizontal come out negative: straight down is -90, not 270. In the
        // next row a pointer due left gives -180, not 180.
        QTest::newRow("9 below the centre") << centred << 9 << QPointF(100, 180) << -90.0 << 0.0;
        QTest::newRow("10 left of the centre") << centred << 10 << QPointF(30, 100) << 0.0 << -180.0;
        // The pointer is 50 right of and 50 above the centre, giving 45 although the ellipse is
        // twice as wide as it is high. The angle is that of the pointer itself. The point drawn
        // for it, (40 cos 45, -20 sin 45), lies in a flatter direction.
        QTest::newRow("10 up and right") << centred << 10 << QPointF(150, 50) << 0.0 << 45.0;
        QTest::newRow("outside the scene is not clamped") << centred << 9 << QPointF(100, -500) << 90.0 << 0.0;
        // The centre of this rectangle is local (40, 20), so (140, 120) in the scene. The pointer
        // at (140, 60) is straight above it, hence 90.
        QTest::newRow("rect off the origin") << QRectF(0, 0, 80, 40) << 9 << QPointF(140, 60) << 90.0 << 0.0;
        // MoveControlPoint accepts any number, but the ellipse reacts to 9 and 10 only. A resize
        // handle such as 4 leaves both angles at 0.
        QTest::newRow("other numbers change nothing") << centred << 4 << QPointF(100, 20) << 0.0 << 0.0;
    }
    void ellipseAngleDrag()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, handle);
        QFETCH(QPointF, scenePos);
        QFETCH(double, start);
        QFETCH(double, end);
        auto* ellipse = new GraphicsEllipseItem(rect);
        m_Scene.addItem(ellipse);
        ellipse->setPos(100, 100);
        ellipse->MoveControlPoint(handle, scenePos);
        QVERIFY(Near(ellipse->GetStartAngle(), start));
        QVERIFY(Near(ellipse->GetEndAngle(), end));
    }

    void ellipseShapeAndPaint_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("upperRightInShape");
        QTest::addColumn<bool>("lowerLeftInShape");
        QTest::addColumn<bool>("upperRightPainted");
        QTest::addColumn<bool>("lowerLeftPainted");
        QTest::newRow("0 to 90: the upper right quarter") << 0.0 << 90.0 << true << false << true << false;
        // The pie runs counterclockwise from start to end. An end below the start wraps past 360,
        // so 90 to 0 sweeps 270 degrees and leaves out only the upper right quarter.
        QTest::newRow("90 to 0: the other three quarters") << 90.0 << 0.0 << false << true << false << true;
        QTest::newRow("equal: whole ellipse") << 30.0 << 30.0 << true << true << true << true;
        QTest::newRow("0.1 apart: whole ellipse") << 0.0 << 0.1 << true << true << true << true;
        // shape() and paint() use different limits for treating the angles as equal. At 0.2
        // degrees the shape is still the whole ellipse, while painting already yields a sliver
        // that misses both sample points. Making the two limits the same would break this row.
        QTest::newRow("0.2 apart: whole shape, thin pie painted") << 0.0 << 0.2 << true << true << false << false;
        QTest::newRow("0.3 apart: thin pie") << 0.0 << 0.3 << false << false << false << false;
    }
    void ellipseShapeAndPaint()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, upperRightInShape);
        QFETCH(bool, lowerLeftInShape);
        QFETCH(bool, upperRightPainted);
        QFETCH(bool, lowerLeftPainted);
        GraphicsEllipseItem ellipse(QRectF(-50, -50, 100, 100));
        ellipse.SetStartAngle(start);
        ellipse.SetEndAngle(end);
        QCOMPARE(ellipse.shape().contains(QPointF(20, -20)), upperRightInShape);
        QCOMPARE(ellipse.shape().contains(QPointF(-20, 20)), lowerLeftInShape);
        // The bounding rectangle is derived from the shape, so it shrinks to the pie when the
        // ellipse is not whole.
        QCOMPARE(ellipse.boundingRect(), ellipse.shape().controlPointRect());

        // The brush's colour fills solidly whatever its pattern.
        ellipse.SetBrush(QBrush(Qt::red, Qt::Dense6Pattern));
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Puts the local origin in the middle of the image, so pixel (120, 80) shows the local
        // point (20, -20) that was tested against the shape above, and (80, 120) shows (-20, 20).
        painter.translate(100, 100);
        QStyleOptionGraphicsItem option;
        ellipse.paint(&painter, &option, nullptr);
        // The painter is finished before the pixels are read, so that everything drawn has reached
        // the image.
        painter.end();
        const QColor red(Qt::red), white(Qt::white);
        QCOMPARE(image.pixelColor(120, 80), upperRightPainted ? red : white);
        // The diagonal neighbour of the pixel above. A dense pattern leaves gaps between its dots,
        // so checking two adjacent pixels helps to tell a solid fill from a patterned one.
        QCOMPARE(image.pixelColor(121, 81), upperRightPainted ? red : white);
        QCOMPARE(image.pixelColor(80, 120), lowerLeftPainted ? red : white);
    }

    void ellipseDuplicate()
    {
        // Fractions on purpose in all four numbers: a copy that went through whole pixels would
        // not reproduce them. The centre is local (10.8, 6.2), so the copy's origin belongs at
        // (60.8, 66.2) in the scene.
        auto* ellipse = new GraphicsEllipseItem(QRectF(0.4, 0.6, 20.8, 11.2));
        m_Scene.addItem(ellipse);
        ellipse->setPos(50, 60);
        ellipse->SetStartAngle(30);
        ellipse->SetEndAngle(200);
        ellipse->SetPen(QPen(Qt::blue, 3));
        ellipse->SetBrush(QBrush(Qt::green));
        ellipse->setZValue(7);
        ellipse->SetControlNo(12);
        // Duplicate() returns an item that belongs to no scene, so the test owns it and the scoped
        // pointer deletes it, even when a check fails and returns early.
        QScopedPointer<QGraphicsItem> item(ellipse->Duplicate(2));
        auto* copy = dynamic_cast<GraphicsEllipseItem*>(item.data());
        QVERIFY(copy);
        QVERIFY(!copy->scene());
        // The control number, 12 on the original, is not carried over; the copy starts at 0.
        QCOMPARE(copy->GetControlNo(), qint16(0));
        // The exact rectangle, centred on the copy's origin, at the same place.
        COMPARE_NEAR(copy->mapRectToScene(copy->GetLocalRect()), QRectF(50.4, 60.6, 20.8, 11.2));
        COMPARE_NEAR(copy->GetLocalRect(), QRectF(-10.4, -5.6, 20.8, 11.2));
        QCOMPARE(copy->GetStartAngle(), 30.0);
        QCOMPARE(copy->GetEndAngle(), 200.0);
        QCOMPARE(copy->GetPen(), ellipse->GetPen());
        QCOMPARE(copy->GetBrush(), ellipse->GetBrush());
        QCOMPARE(copy->zValue(), 7.0);
        // The control points of the copy follow its centred rectangle: 200 degrees with radii 10.4
        // and 5.6 gives about (-9.77, 1.92).
        COMPARE_NEAR(copy->GetHandlePos(10), QPointF(10.4 * qCos(qDegreesToRadians(200.0)),
                                                     -5.6 * qSin(qDegreesToRadians(200.0))));
    }

    // ---- Polygon ----

    void polygonAddPoint_data()
    {
        QTest::addColumn<QPointF>("itemPos");
        QTest::addColumn<QPointF>("scenePos");
        QTest::addColumn<QPointF>("point");
        QTest::newRow("inside") << QPointF(0, 0) << QPointF(30, 40) << QPointF(30, 40);
        // AddPoint takes scene coordinates and stores item coordinates: (130, 90) less the item's
        // position (100, 50) is (30, 40).
        QTest::newRow("item away from the origin") << QPointF(100, 50) << QPointF(130, 90) << QPointF(30, 40);
        QTest::newRow("left of and below the scene") << QPointF(0, 0) << QPointF(-10, 500) << QPointF(0, 480);
        // The limit applies in the scene, before the conversion to item coordinates. 900 becomes
        // 800 and then, with the item at x = 10, 790; -3 becomes 0.
        QTest::newRow("right of and above the scene") << QPointF(10, 0) << QPointF(900, -3) << QPointF(790, 0);
    }
    void polygonAddPoint()
    {
        QFETCH(QPointF, itemPos);
        QFETCH(QPointF, scenePos);
        QFETCH(QPointF, point);
        auto* polygon = new GraphicsPolygonItem;
        m_Scene.addItem(polygon);
        polygon->setPos(itemPos);
        // A first point to build on, so that the point under test is the second one, with index 1
        // and handle number 10.
        polygon->AddPoint(QPointF(400, 200));
        polygon->AddPoint(scenePos);
        QCOMPARE(polygon->GetPoints().size(), 2);
        COMPARE_NEAR(polygon->GetPoints().at(1), point);
        QCOMPARE(HandleNumbers(polygon->GetHandles()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The newest point's handle is the last in the list. It has to be visible at once, since
        // the pointer drags it while the polygon is being drawn.
        SizeHandleRect* mark = polygon->GetHandles().last();
        QVERIFY(mark->IsControlPoint());
        QCOMPARE(mark->GetVisibleState(), 2);
        COMPARE_NEAR(mark->pos(), point);
    }

    void polygonEndPoint_data()
    {
        QTest::addColumn<PointList>("drawn");
        QTest::addColumn<int>("mode");
        QTest::addColumn<PointList>("kept");
        const PointList corner {{0, 0}, {50, 0}, {50, 30}};
        // Mode 0 finishes the drawing. A last point exactly one unit to the right of its
        // predecessor counts as never moved and is dropped, as is one equal to its predecessor.
        // The row with (51, 0.5) shows that being merely close is not enough.
        QTest::newRow("untouched trailing point") << PointList {{0, 0}, {50, 0}, {51, 0}} << 0
                                                  << PointList {{0, 0}, {50, 0}};
        QTest::newRow("moved trailing point") << corner << 0 << corner;
        // Mode 1 drops the last point wherever it is, here (50, 30).
        QTest::newRow("cancelled") << corner << 1 << PointList {{0, 0}, {50, 0}};
        QTest::newRow("repeated point") << PointList {{0, 0}, {50, 0}, {50, 0}} << 0
                                        << PointList {{0, 0}, {50, 0}};
        QTest::newRow("almost the trailing point") << PointList {{0, 0}, {50, 0}, {51, 0.5}} << 0
                                                   << PointList {{0, 0}, {50, 0}, {51, 0.5}};
        // Two points are the minimum. Neither the repeated position nor the cancelling mode may
        // reduce the polygon to a single point.
        QTest::newRow("a line keeps both points") << PointList {{10, 10}, {10, 10}} << 1
                                                  << PointList {{10, 10}, {10, 10}};
    }
    void polygonEndPoint()
    {
        QFETCH(PointList, drawn);
        QFETCH(int, mode);
        QFETCH(PointList, kept);
        GraphicsPolygonItem* polygon = DrawPolygon(m_Scene, drawn);
        polygon->EndPoint(QPointF(), mode);
        ComparePoints(polygon->GetPoints(), QPolygonF(kept.toVector()));
        ComparePoints(polygon->GetInitialPoints(), QPolygonF(kept.toVector()));
        // Dropping a point has to take its handle along, otherwise handle numbers and point
        // indexes no longer match. With two points kept there are 10 handles, the last numbered
        // 10.
        QCOMPARE(polygon->GetHandleCount(), 8 + kept.size());
        QCOMPARE(polygon->GetHandles().last()->GetNumber(), 8 + kept.size());
        // The dropped point's mark is gone from the item too.
        QCOMPARE(polygon->childItems().size(), 8 + kept.size());
    }

    void polygonMoveControlPoint_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("scenePos");
        QTest::addColumn<PointList>("points");
        // The triangle (0, 0), (40, 0), (40, 20) of an item at (100, 100).
        QTest::newRow("second point") << 10 << QPointF(180, 90) << PointList {{0, 0}, {80, -10}, {40, 20}};
        // The scene limit is applied first: (900, 600) becomes (800, 480), which is (700, 380) for
        // an item at (100, 100).
        QTest::newRow("kept inside the scene") << 11 << QPointF(900, 600) << PointList {{0, 0}, {40, 0}, {700, 380}};
        QTest::newRow("resize handle: nothing") << 8 << QPointF(0, 0) << PointList {{0, 0}, {40, 0}, {40, 20}};
        // Three points have handles 9 to 11, so 12 would be index 3, one past the end. The call
        // has to ignore it.
        QTest::newRow("no such point: nothing") << 12 << QPointF(0, 0) << PointList {{0, 0}, {40, 0}, {40, 20}};
    }
    void polygonMoveControlPoint()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, scenePos);
        QFETCH(PointList, points);
        auto* polygon = new GraphicsPolygonItem;
        m_Scene.addItem(polygon);
        polygon->setPos(100, 100);
        // SetPoints takes item coordinates, unlike AddPoint and MoveControlPoint, which take scene
        // coordinates.
        polygon->SetPoints(QPolygonF({{0, 0}, {40, 0}, {40, 20}}));
        polygon->MoveControlPoint(handle, scenePos);
        const QPolygonF expected(points.toVector());
        ComparePoints(polygon->GetPoints(), expected);
        // Moving a point also updates the starting points that Stretch works from, so a later
        // resize does not bring back the old outline.
        ComparePoints(polygon->GetInitialPoints(), expected);
        COMPARE_NEAR(polygon->GetLocalRect(), expected.boundingRect());
        QCOMPARE(polygon->GetWidth(), expected.boundingRect().width());
        QCOMPARE(polygon->GetHeight(), expected.boundingRect().height());
        for (int i = 0; i < expected.size(); ++i)
            COMPARE_NEAR(polygon->GetHandlePos(9 + i), expected.at(i));
        // The resize handles follow as well. Moving the second point to (80, -10) makes the
        // bounding rectangle (0, -10, 80, 30), so handle 5 is at (80, 20).
        COMPARE_NEAR(polygon->GetHandlePos(5), expected.boundingRect().bottomRight());
    }

    void polygonStretch_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<PointList>("points");
        // The triangle (0, 0), (40, 0), (40, 20).
        QTest::newRow("5 doubles about the top left") << 5 << 2.0 << 2.0 << QPointF(0, 0)
                                                      << PointList {{0, 0}, {80, 0}, {80, 40}};
        // Handles in the middle of a side act along one axis and ignore the other factor: the 3
        // passed for x must have no effect.
        QTest::newRow("6 scales only vertically") << 6 << 3.0 << 2.0 << QPointF(0, 0)
                                                  << PointList {{0, 0}, {40, 0}, {40, 40}};
        QTest::newRow("4 scales only horizontally") << 4 << 3.0 << 2.0 << QPointF(0, 0)
                                                    << PointList {{0, 0}, {120, 0}, {120, 20}};
        // Negative factors are legal and flip the shape about the origin passed in. With (40, 20)
        // fixed, (0, 0) goes to (80, 40) and (40, 0) to (40, 40).
        QTest::newRow("1 mirrors about the bottom right") << 1 << -1.0 << -1.0 << QPointF(40, 20)
                                                          << PointList {{80, 40}, {40, 40}, {40, 20}};
    }
    void polygonStretch()
    {
        QFETCH(int, handle);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QPointF, origin);
        QFETCH(PointList, points);
        GraphicsPolygonItem polygon;
        polygon.SetPoints(QPolygonF({{0, 0}, {40, 0}, {40, 20}}));
        // Each Stretch of a gesture works from the start of the gesture.
        polygon.Stretch(handle, 7, 7, origin);
        // Had this call started from the result of the previous one, (40, 0) would end at 40 x 7 x
        // 2 = 560 instead of 80 in the first row.
        polygon.Stretch(handle, sx, sy, origin);
        const QPolygonF expected(points.toVector());
        ComparePoints(polygon.GetPoints(), expected);
        // The starting points stay as they were for the whole gesture. polygonRecenter checks that
        // RecenterGeometry brings them up to date.
        ComparePoints(polygon.GetInitialPoints(), QPolygonF({{0, 0}, {40, 0}, {40, 20}}));
        COMPARE_NEAR(polygon.GetLocalRect(), expected.boundingRect());
        COMPARE_NEAR(polygon.GetHandlePos(11), expected.at(2));
    }

    void polygonRecenter_data()
    {
        QTest::addColumn<QPointF>("itemPos");
        QTest::addColumn<PointList>("drawn");
        QTest::addColumn<int>("endMode");
        // The bounding rectangle has its centre at (140, 120). That becomes the item's position,
        // and the points become (-40, -20), (40, -20) and (40, 20).
        QTest::newRow("triangle") << QPointF(0, 0) << PointList {{100, 100}, {180, 100}, {180, 140}} << 0;
        QTest::newRow("item away from the origin") << QPointF(30, 70) << PointList {{100, 100}, {190, 130}, {120, 170}}
                                                   << 0;
        // The dropped point must not count: without (400, 300) the centre is (125, 100), taken
        // from the two remaining points.
        QTest::newRow("after dropping the last point") << QPointF(0, 0)
                                                       << PointList {{100, 100}, {150, 100}, {400, 300}} << 1;
        // All points share one y, so the bounding rectangle has no height. The centre, (110, 20),
        // has to come out right all the same.
        QTest::newRow("a line") << QPointF(0, 0) << PointList {{10, 20}, {210, 20}} << 0;
    }
    void polygonRecenter()
    {
        QFETCH(QPointF, itemPos);
        QFETCH(PointList, drawn);
        QFETCH(int, endMode);
        auto* polygon = new GraphicsPolygonItem;
        m_Scene.addItem(polygon);
        polygon->setPos(itemPos);
        for (const QPointF& p : drawn) {
            polygon->AddPoint(p);
            polygon->MoveControlPoint(polygon->GetPoints().size() + 8, p);
        }
        polygon->EndPoint(QPointF(), endMode);
        // Taken after EndPoint, which may drop a point, and before re-centring, which must not
        // move anything on screen.
        const QPolygonF onScreen = polygon->mapToScene(polygon->GetPoints());
        polygon->RecenterGeometry();

        ComparePoints(polygon->mapToScene(polygon->GetPoints()), onScreen);
        COMPARE_NEAR(polygon->GetLocalRect().center(), polygon->transformOriginPoint());
        COMPARE_NEAR(polygon->GetLocalRect(), polygon->GetPoints().boundingRect());
        // The position and the points change by opposite amounts, so the place on screen stays the
        // same while the origin moves to the middle.
        COMPARE_NEAR(polygon->pos(), onScreen.boundingRect().center());
        ComparePoints(polygon->GetInitialPoints(), polygon->GetPoints());
        for (int i = 0; i < polygon->GetPoints().size(); ++i)
            COMPARE_NEAR(polygon->GetHandlePos(9 + i), polygon->GetPoints().at(i));
    }

    void polygonSelectionShowsOnlyControlPoints()
    {
        auto* polygon = new GraphicsPolygonItem;
        m_Scene.addItem(polygon);
        polygon->SetPoints(QPolygonF({{10, 10}, {60, 10}, {60, 40}}));
        polygon->setSelected(true);
        // A selected polygon shows the handles of its points, 9 and up. The eight resize handles
        // exist but stay hidden.
        for (SizeHandleRect* handle : polygon->GetHandles())
            QCOMPARE(handle->isVisible(), handle->GetNumber() > 8);
        // Sets a highlight so that the loop below can show that deselecting resets it along with
        // the visibility.
        polygon->SetHandleHighlight(1);
        polygon->setSelected(false);
        for (SizeHandleRect* handle : polygon->GetHandles()) {
            QVERIFY(!handle->isVisible());
            QCOMPARE(handle->GetHighlight(), 0);
        }
    }

    void polygonDuplicate()
    {
        auto* polygon = new GraphicsPolygonItem;
        m_Scene.addItem(polygon);
        polygon->setPos(200, 100);
        polygon->SetPoints(QPolygonF({{0, 0}, {30, 10}, {10, 50}}));
        polygon->SetPen(QPen(Qt::red, 2));
        polygon->setZValue(3);
        QScopedPointer<QGraphicsItem> item(polygon->Duplicate(1));
        auto* copy = dynamic_cast<GraphicsPolygonItem*>(item.data());
        QVERIFY(copy);
        ComparePoints(copy->mapToScene(copy->GetPoints()), polygon->mapToScene(polygon->GetPoints()));
        // The original's points span (0, 0) to (30, 50) and are not centred. The copy is, so its
        // origin lies at the original's (15, 25), which is (215, 125) in the scene.
        COMPARE_NEAR(copy->GetLocalRect().center(), QPointF(0, 0));
        QCOMPARE(HandleNumbers(copy->GetHandles()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QCOMPARE(copy->GetPen(), polygon->GetPen());
        QCOMPARE(copy->zValue(), 3.0);
        ComparePoints(copy->GetInitialPoints(), copy->GetPoints());
    }

    // ---- Group geometry ----

    void groupRecenterKeepsOutline_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<QPointF>("moveBy");
        QTest::newRow("flat") << false << QPointF();
        QTest::newRow("nested") << true << QPointF();
        QTest::newRow("flat, moved") << false << QPointF(30, -40);
        QTest::newRow("nested, moved") << true << QPointF(-50, 60);
    }
    void groupRecenterKeepsOutline()
    {
        QFETCH(bool, nested);
        QFETCH(QPointF, moveBy);
        Fixture f = MakeFixture(nested);
        // Taken after the groups were formed and centred. These are the reference for everything
        // that follows.
        const RectList start {Outline(f.b1), Outline(f.b2), Outline(f.b3)};
        // Formed and centred: the rect holds every member, the position is
        // its centre.
        QRectF rect = f.group->GetLocalRect();
        QVERIFY(f.group->mapRectToScene(rect).contains(start[0] | start[1] | start[2]));
        // Without rotation or scaling this means that the centre of the rectangle is the group's
        // own origin.
        COMPARE_NEAR(f.group->pos(), f.group->mapToScene(rect.center()));

        f.group->setPos(f.group->pos() + moveBy);
        const RectList moved {start[0].translated(moveBy), start[1].translated(moveBy), start[2].translated(moveBy)};
        // Checked before any re-centring: moving the group alone must already carry the members
        // along.
        COMPARE_NEAR(Outline(f.b1), moved[0]);
        const QRectF groupOnScreen = f.group->mapRectToScene(rect);

        // The second pass shows that re-centring a centred group changes nothing. An offset
        // applied twice would show up here.
        for (int pass = 0; pass < 2; ++pass) {
            f.group->RecenterGeometry();
            COMPARE_NEAR(Outline(f.b1), moved[0]);
            COMPARE_NEAR(Outline(f.b2), moved[1]);
            COMPARE_NEAR(Outline(f.b3), moved[2]);
            COMPARE_NEAR(f.group->GetLocalRect(), rect);
            COMPARE_NEAR(f.group->mapRectToScene(rect), groupOnScreen);
            COMPARE_NEAR(f.group->pos(), groupOnScreen.center());
            COMPARE_NEAR(f.group->transformOriginPoint(), rect.center());
            QCOMPARE(f.group->GetInitialRect(), rect);
            QCOMPARE(f.group->GetWidth(), rect.width());
            QCOMPARE(f.group->GetHeight(), rect.height());
            COMPARE_NEAR(f.group->GetHandlePos(5), rect.bottomRight());
            // The members' own starting rectangles are refreshed too, because the next resize of
            // the group scales each member from there.
            COMPARE_NEAR(f.b1->GetInitialRect(), f.b1->GetLocalRect());
        }
    }

    void groupStretch_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<int>("handle");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        // The factors that should take effect after the handle has had its say. Handle 2 turns 3.0
        // and 0.5 into 1.0 and 0.5; handle 8 turns them into 3.0 and 1.0.
        QTest::addColumn<double>("effectiveSx");
        QTest::addColumn<double>("effectiveSy");
        QTest::newRow("5 doubles about handle 1") << false << 5 << 2.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("5, nested") << true << 5 << 2.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("2 scales only vertically") << true << 2 << 3.0 << 0.5 << 1.0 << 0.5;
        QTest::newRow("8 scales only horizontally") << false << 8 << 3.0 << 0.5 << 3.0 << 1.0;
        QTest::newRow("1 mirrors about handle 5") << true << 1 << -1.0 << -1.0 << -1.0 << -1.0;
    }
    void groupStretch()
    {
        QFETCH(bool, nested);
        QFETCH(int, handle);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(double, effectiveSx);
        QFETCH(double, effectiveSy);
        Fixture f = MakeFixture(nested);
        f.group->setPos(f.group->pos() + QPointF(15, 25));
        const QRectF rect = f.group->GetLocalRect();
        // Read before any stretching and passed to both calls. The fixed point of a gesture is the
        // handle opposite the dragged one at the moment the gesture starts.
        const QPointF origin = f.group->GetOppositeHandlePos(handle);
        // What the drag means on screen: scaling about the opposite handle.
        const QPointF o = f.group->mapToScene(origin);
        // QTransform applies the last call first: subtract o, scale, add o back, so x becomes o +
        // s(x - o). The expected outlines have to be computed now, while the boxes are still in
        // their original places.
        QTransform onScreen;
        onScreen.translate(o.x(), o.y());
        onScreen.scale(effectiveSx, effectiveSy);
        onScreen.translate(-o.x(), -o.y());
        const RectList expected {onScreen.mapRect(Outline(f.b1)), onScreen.mapRect(Outline(f.b2)),
                                 onScreen.mapRect(Outline(f.b3))};
        // The same scaling in the group's own coordinates, for comparing its local rectangle.
        QTransform inGroup;
        inGroup.translate(origin.x(), origin.y());
        inGroup.scale(effectiveSx, effectiveSy);
        inGroup.translate(-origin.x(), -origin.y());

        // A resize gesture of the selection tool.
        DrawTool::s_DragMode = 3;
        // An intermediate step of the drag that must leave no trace. Five times the members' joint
        // width of 195 is 975, more than the 800 of the scene, so a position clamped at this point
        // would spoil the result.
        f.group->Stretch(handle, 5, 5, origin);
        f.group->Stretch(handle, sx, sy, origin);
        COMPARE_NEAR(Outline(f.b1), expected[0]);
        COMPARE_NEAR(Outline(f.b2), expected[1]);
        COMPARE_NEAR(Outline(f.b3), expected[2]);
        COMPARE_NEAR(f.group->GetLocalRect(), inGroup.mapRect(rect));
        QCOMPARE(f.group->GetWidth(), f.group->GetLocalRect().width());
        COMPARE_NEAR(f.group->GetHandlePos(5), f.group->GetLocalRect().bottomRight());

        // The end of the gesture changes nothing on screen and starts the
        // next gesture from here.
        f.group->RecenterGeometry();
        COMPARE_NEAR(Outline(f.b1), expected[0]);
        COMPARE_NEAR(Outline(f.b3), expected[2]);
        // Factors of 1 put back the state the gesture started from. If RecenterGeometry had not
        // renewed that state, the boxes would jump back to their sizes before the resize.
        f.group->Stretch(5, 1, 1, f.group->GetOppositeHandlePos(5));
        COMPARE_NEAR(Outline(f.b2), expected[1]);
    }

    void groupCarriesAndClamps_data()
    {
        QTest::addColumn<bool>("moveInner");
        QTest::addColumn<int>("dragMode");
        QTest::addColumn<bool>("noClamp");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("clampX");
        QTest::addColumn<bool>("clampY");
        QTest::newRow("inside") << false << 0 << false << QPointF(30, 40) << false << false;
        QTest::newRow("past the left edge") << false << 2 << false << QPointF(-500, 10) << true << false;
        QTest::newRow("past the bottom edge") << false << 0 << false << QPointF(10, 900) << false << true;
        // SetNoClamp(true) on the group that is moved makes no difference: both axes are still
        // limited.
        QTest::newRow("its no-clamp flag plays no part") << false << 0 << true << QPointF(-500, 900) << true << true;
        QTest::newRow("resizing: not clamped") << false << 3 << false << QPointF(-500, 900) << false << false;
        // Only a top-level group is limited. The position of an inner group is relative to its
        // parent and cannot be compared with the scene's edges.
        QTest::newRow("a group in a group: not clamped") << true << 2 << false << QPointF(-500, 900) << false
                                                         << false;
    }
    void groupCarriesAndClamps()
    {
        QFETCH(bool, moveInner);
        QFETCH(int, dragMode);
        QFETCH(bool, noClamp);
        QFETCH(QPointF, offset);
        QFETCH(bool, clampX);
        QFETCH(bool, clampY);
        Fixture f = MakeFixture(true);
        GraphicsItemGroup* moved = moveInner ? f.inner : f.group;
        const QPointF start = moved->pos();
        const QRectF before = Outline(f.b3);
        const QSizeF size = moved->GetLocalRect().size();
        // Flag and drag mode have to be in place before setPos(), because the position is limited
        // while it is being set.
        moved->SetNoClamp(noClamp);
        DrawTool::s_DragMode = dragMode;
        moved->setPos(start + offset);
        // The position is the centre, so the limits are half the size away from each edge. A group
        // 195 wide stays between 97.5 and 702.5. Each axis is limited separately, so a move too
        // far left keeps its vertical part.
        QPointF expected = start + offset;
        if (clampX)
            expected.setX(qBound(size.width() / 2, expected.x(), 800 - size.width() / 2));
        if (clampY)
            expected.setY(qBound(size.height() / 2, expected.y(), 480 - size.height() / 2));
        COMPARE_NEAR(moved->pos(), expected);
        // Members follow the distance the group really moved, not the one asked for. Otherwise
        // they would drift away from a group stopped at the edge.
        COMPARE_NEAR(Outline(f.b3), before.translated(expected - start));
    }

    void groupSelection()
    {
        Fixture f = MakeFixture(true);
        // Starts from a known state, so that the checks below see only the effect of trying to
        // select a member.
        f.group->setSelected(false);
        // A member is never selected on its own.
        f.b2->setSelected(true);
        QVERIFY(!f.b2->isSelected());
        QVERIFY(!f.inner->isSelected());
        QVERIFY(!f.b2->GetHandles().first()->isVisible());
        QVERIFY(!f.inner->GetHandles().first()->isVisible());

        // Selecting a group shows its handles and centres it.
        const QRectF outline = Outline(f.b1);
        // Moves the group and resets its transform origin by hand, so that the selection below has
        // to set the origin to the centre again without shifting the members.
        f.group->setPos(f.group->pos() + QPointF(20, 0));
        f.group->setTransformOriginPoint(0, 0);
        f.group->setSelected(true);
        QVERIFY(f.group->isSelected());
        for (SizeHandleRect* handle : f.group->GetHandles())
            QCOMPARE(handle->GetVisibleState(), 2);
        COMPARE_NEAR(f.group->transformOriginPoint(), f.group->GetLocalRect().center());
        COMPARE_NEAR(Outline(f.b1), outline.translated(20, 0));
        f.group->setSelected(false);
        QVERIFY(!f.group->GetHandles().first()->isVisible());
    }

    void groupPaint_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("framed");
        QTest::newRow("not selected") << false << 1.0 << false;
        QTest::newRow("selected") << true << 1.0 << true;
        QTest::newRow("selected, too small to show") << true << 0.01 << false;
    }
    void groupPaint()
    {
        QFETCH(bool, selected);
        QFETCH(double, zoom);
        QFETCH(bool, framed);
        Fixture f = MakeFixture(false);
        const QRectF rect = f.group->GetLocalRect();
        QImage image(800, 480, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        // Shifts the rectangle's top left to pixel (0, 0), so the frame runs along the first
        // column and the first row of the image. That is where the samples are taken.
        painter.translate(-rect.topLeft());
        QStyleOptionGraphicsItem option;
        // paint() is told about the selection through the option's state. The group itself is not
        // selected in this test.
        if (selected)
            option.state |= QStyle::State_Selected;
        f.group->paint(&painter, &option, nullptr);
        painter.end();
        const QColor frame("lightskyblue");
        QCOMPARE(image.pixelColor(0, 5) == frame, framed);
        QCOMPARE(image.pixelColor(int(rect.width() / 2), 0) == frame, framed);
        // Nothing inside: the members paint themselves.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }

    void groupReAnchor_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<bool>("useTopLeftX");
        QTest::addColumn<bool>("useTopLeftY");
        QTest::newRow("formed in the editor") << QPointF(0, 0) << false << false;
        // On each axis the smaller of the anchor and the top left is used. An anchor of 1000 lies
        // beyond the group's corner, so the corner takes its place.
        QTest::newRow("anchor beyond the top left") << QPointF(1000, 1000) << true << true;
        // The inner group's members start at (210, 155) after the move. The anchor's x of 50 is
        // smaller and is used, its y of 2000 is not.
        QTest::newRow("mixed") << QPointF(50, 2000) << false << true;
    }
    void groupReAnchor()
    {
        QFETCH(QPointF, anchor);
        QFETCH(bool, useTopLeftX);
        QFETCH(bool, useTopLeftY);
        Fixture f = MakeFixture(true);
        f.group->setPos(f.group->pos() + QPointF(20, 30));
        const RectList outlines {Outline(f.b2), Outline(f.b3)};
        // The ungroup command takes the inner group out of the outer one.
        f.group->removeFromGroup(f.inner);
        QVERIFY(!f.inner->parentItem());
        f.inner->SetAnchor(anchor);
        // The inner group has no parent any more, so its position is in scene coordinates and can
        // be compared with this corner directly.
        const QPointF topLeft = f.inner->mapToScene(f.inner->GetLocalRect().topLeft());
        const QPointF a(useTopLeftX ? topLeft.x() : anchor.x(), useTopLeftY ? topLeft.y() : anchor.y());
        const QPointF before = f.inner->pos();

        f.inner->ReAnchor();
        // The position grows by a, yet the outlines checked below must not move, so ReAnchor has
        // to shift the members back by the same amount. With an anchor of (0, 0) the position does
        // not change at all.
        COMPARE_NEAR(f.inner->pos(), before + a);
        COMPARE_NEAR(f.inner->transformOriginPoint(), f.inner->GetLocalRect().center());
        COMPARE_NEAR(Outline(f.b2), outlines[0]);
        COMPARE_NEAR(Outline(f.b3), outlines[1]);
        COMPARE_NEAR(f.b2->GetInitialRect(), f.b2->GetLocalRect());
    }

    void groupItemsCommonAncestor_data()
    {
        // The items are given by name and in order, because the search for a common parent starts
        // from the first one and must not depend on which comes first: a with c and c with a both
        // give p.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("parent");
        // p and e top level; q, a and b children of p; c and d children of q.
        QTest::newRow("top-level items") << QStringList {"p", "e"} << "";
        QTest::newRow("siblings") << QStringList {"a", "b"} << "p";
        QTest::newRow("a child and a grandchild") << QStringList {"a", "c"} << "p";
        QTest::newRow("a grandchild and a child") << QStringList {"c", "a"} << "p";
        QTest::newRow("grandchildren") << QStringList {"c", "d"} << "q";
        QTest::newRow("grandchildren and a child") << QStringList {"c", "d", "b"} << "p";
        QTest::newRow("a child between grandchildren") << QStringList {"c", "a", "d"} << "p";
        QTest::newRow("no common ancestor") << QStringList {"a", "e"} << "";
        // A single item gives a group without a parent, although c itself is a child of q.
        QTest::newRow("one item") << QStringList {"c"} << "";
    }
    void groupItemsCommonAncestor()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, parent);
        QMap<QString, QGraphicsItem*> tree;
        // Plain Qt items, so they do not count in s_Live. Children are deleted with their parents;
        // only p and e have to be added to the scene.
        tree["p"] = new QGraphicsRectItem(0, 0, 300, 300);
        tree["e"] = new QGraphicsRectItem(400, 0, 50, 50);
        tree["q"] = new QGraphicsRectItem(10, 10, 200, 200, tree["p"]);
        tree["a"] = new QGraphicsRectItem(220, 10, 20, 20, tree["p"]);
        tree["b"] = new QGraphicsRectItem(220, 50, 20, 20, tree["p"]);
        tree["c"] = new QGraphicsRectItem(20, 20, 20, 20, tree["q"]);
        tree["d"] = new QGraphicsRectItem(60, 20, 20, 20, tree["q"]);
        m_Scene.addItem(tree["p"]);
        m_Scene.addItem(tree["e"]);
        QList<QGraphicsItem*> list;
        for (const QString& name : items) {
            // setSelected() has no effect on an item without this flag, and the check further down
            // that grouping deselects the items would prove nothing.
            tree[name]->setFlag(QGraphicsItem::ItemIsSelectable);
            tree[name]->setSelected(true);
            list.append(tree[name]);
        }
        GraphicsItemGroup* group = GroupItems(list);
        QVERIFY(group);
        // value() returns null for a name that is not in the map, so the empty name in the table
        // stands for no parent. It also does not insert an entry, as the square brackets would.
        QCOMPARE(group->parentItem(), tree.value(parent));
        QCOMPARE(group->Members(), list);
        for (QGraphicsItem* item : list)
            QVERIFY(!item->isSelected());
        // A group with a parent is in the scene through that parent. One without has to be added
        // here, so that cleanup() deletes it and its members.
        if (!group->scene())
            m_Scene.addItem(group);
    }

    void groupItemsLeavesGroupedItemsAlone()
    {
        Fixture f = MakeFixture(true);
        auto* loose = Box(9, QPointF(400, 300));
        m_Scene.addItem(loose);
        // b2 already belongs to the inner group. It is skipped rather than moved, so the new group
        // holds only the loose box.
        GraphicsItemGroup* group = GroupItems({f.b2, loose});
        m_Scene.addItem(group);
        QCOMPARE(f.b2->parentItem(), f.inner);
        QCOMPARE(group->Members(), QList<QGraphicsItem*>({loose}));
    }

    void groupMemberLimit_data()
    {
        QTest::addColumn<int>("count");
        // The record stores the number of members in one byte, so 255 is the most it can hold; 256
        // would wrap to 0.
        QTest::newRow("255: formed") << 255;
        QTest::newRow("256: refused") << 256;
    }
    void groupMemberLimit()
    {
        QFETCH(int, count);
        // Takes the warning in place of a real message box and must exist before GroupItems is
        // called.
        FakeUiService ui;
        QList<QGraphicsItem*> items;
        for (int i = 0; i < count; ++i) {
            TestBox* box = Box(qint16(i), QPointF(100 + i, 200), QSizeF(4, 4));
            m_Scene.addItem(box);
            items.append(box);
        }
        GraphicsItemGroup* group = GroupItems(items);
        if (count <= 255) {
            QVERIFY(group);
            QVERIFY(ui.messages.isEmpty());
            m_Scene.addItem(group);
            QCOMPARE(group->Members().size(), count);
            return;
        }
        QVERIFY(!group);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
        QVERIFY2(ui.messages.first().text.contains("255"), qPrintable(ui.messages.first().text));
        // A refusal has to leave every item as it was: no parent, still in the scene. None may end
        // up in a half-built group.
        for (QGraphicsItem* item : items) {
            QVERIFY(!item->parentItem());
            QCOMPARE(item->scene(), &m_Scene);
        }
    }

    void groupSaveRefusesTooManyMembers()
    {
        // Empties the output first, so that the single row expected below can only come from this
        // save.
        Utility::ClearMessages();
        // Built member by member, past the limit that forming a group enforces.
        auto* group = new GraphicsItemGroup;
        for (int i = 0; i < 256; ++i)
            group->addToGroup(Box(qint16(i), QPointF(100 + i, 200), QSizeF(4, 4)));
        m_Scene.addItem(group);
        QDataStream::Status status = QDataStream::Ok;
        // The status is copied out inside the callback because the stream is available only there.
        // SaveToStream returns 0 even though it refuses, so the failure shows only in the stream's
        // status and in the output row.
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            QCOMPARE(group->SaveToStream(s), 0);
            status = s.status();
        });
        // Not even the type number may be written: a record that had been started would leave the
        // reader at the wrong place.
        QVERIFY(bytes.isEmpty());
        QCOMPARE(status, QDataStream::WriteFailed);
        QCOMPARE(OutputRows().size(), 1);
        QCOMPARE(OutputRows().first().icon, LevelIcon(2));
        QCOMPARE(group->Members().size(), 256);
    }

    // ---- Group records ----

    void groupRecord_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::addColumn<QPointF>("moveBy");
        QTest::newRow("three members") << false << QPointF();
        QTest::newRow("a group of two and one member") << true << QPointF();
        QTest::newRow("moved group: members at their new places") << true << QPointF(10, 20);
    }
    void groupRecord()
    {
        QFETCH(bool, nested);
        QFETCH(QPointF, moveBy);
        Fixture f = MakeFixture(nested);
        f.group->setPos(f.group->pos() + moveBy);
        // Remembered in order, because saving must put every member back where it was in the list
        // as well as on screen.
        const QList<QGraphicsItem*> children = f.group->childItems();
        const RectList outlines {Outline(f.b1), Outline(f.b2), Outline(f.b3)};
        // Starts at a value that is not success, so a save that never ran cannot pass.
        int result = -1;
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { result = f.group->SaveToStream(s); });
        QCOMPARE(result, 0);

        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            s << qint32(65540);
            if (nested) {
                // The count covers direct members only. The outer group has two, the inner group
                // and b1; b2 and b3 are counted in the inner record.
                s << quint8(2);
                s << qint32(65540) << quint8(2);
                // Positions are in the scene, even for members two levels down, and include the
                // move of the outer group. The group's own position is not part of the record.
                WriteBox(s, 2, QPointF(200, 150) + moveBy, 20, 20);
                WriteBox(s, 3, QPointF(260, 130) + moveBy, 30, 10);
                WriteBox(s, 1, QPointF(100, 100) + moveBy, 40, 20);
            } else {
                s << quint8(3);
                WriteBox(s, 1, QPointF(100, 100) + moveBy, 40, 20);
                WriteBox(s, 2, QPointF(200, 150) + moveBy, 20, 20);
                WriteBox(s, 3, QPointF(260, 130) + moveBy, 30, 10);
            }
        });
        QCOMPARE(bytes.toHex(), expected.toHex());

        // Every member is back in its group, in its place, marked as grouped.
        QCOMPARE(f.group->childItems(), children);
        // Guards against a save that changes positions to scene coordinates and does not restore
        // them.
        COMPARE_NEAR(Outline(f.b1), outlines[0]);
        COMPARE_NEAR(Outline(f.b2), outlines[1]);
        COMPARE_NEAR(Outline(f.b3), outlines[2]);
        QVERIFY(f.b1->IsNoClamp() && f.b2->IsNoClamp() && f.b3->IsNoClamp());
    }

    void groupRecordRoundTrip_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("membersPerLevel");
        QTest::newRow("flat") << 1 << 3;
        QTest::newRow("nested") << 2 << 2;
        QTest::newRow("three levels") << 3 << 2;
        QTest::newRow("255 members") << 1 << 255;
    }
    void groupRecordRoundTrip()
    {
        QFETCH(int, levels);
        QFETCH(int, membersPerLevel);
        // Each level: a group of the level below and further boxes.
        QGraphicsItem* below = nullptr;
        GraphicsItemGroup* group = nullptr;
        // Builds from the inside out. The group of each level becomes the first member of the
        // next, so from the second level on only membersPerLevel - 1 boxes are added.
        for (int level = 0; level < levels; ++level) {
            QList<QGraphicsItem*> items;
            if (below)
                items.append(below);
            while (items.size() < membersPerLevel) {
                // The level is worked into the number, so boxes of different levels differ: the
                // third level's box gets 2001. The varying positions and sizes make swapped
                // members visible in the bytes.
                TestBox* box = Box(qint16(level * 1000 + items.size()),
                                   QPointF(50 + 30 * level + 2.5 * items.size(), 60 + 40 * level + items.size()),
                                   QSizeF(4 + items.size() % 7, 3 + level));
                m_Scene.addItem(box);
                items.append(box);
            }
            group = MakeGroup(m_Scene, items);
            below = group;
        }
        group->setPos(group->pos() + QPointF(7, 9));
        const QByteArray saved = StreamBytes([&](QDataStream& s) { group->SaveToStream(s); });

        // ReadGroupRecord starts at the member count, so the type number has to be taken off the
        // stream first.
        QDataStream in(saved);
        PanelFormat::Pin(in);
        qint32 type = 0;
        in >> type;
        QCOMPARE(type, qint32(65540));
        GraphicsItemGroup* read = GraphicsItemGroup::ReadGroupRecord(in, ReadBox);
        QVERIFY(read);
        QCOMPARE(in.status(), QDataStream::Ok);
        // The reader must use up exactly the bytes of the record. Anything left over would be
        // taken for the start of the next object.
        QVERIFY(in.atEnd());
        m_Scene.addItem(read);
        // Originals and copies together. One set has levels x membersPerLevel boxes, less one for
        // each group that takes a member's place: three levels of two give 6 - 2 = 4, so 8 in all.
        QCOMPARE(TestBox::s_Live, 2 * levels * membersPerLevel - 2 * (levels - 1));
        QCOMPARE(read->GetAnchor(), read->pos());
        // The list also holds children that are not boxes, such as nested groups, so the cast
        // picks out the ones to check.
        for (QGraphicsItem* item : read->childItems()) {
            if (auto* box = dynamic_cast<TestBox*>(item))
                QVERIFY(box->IsNoClamp());
        }
        const QByteArray again = StreamBytes([&](QDataStream& s) { read->SaveToStream(s); });
        // Comparing the bytes of a second save covers type, order, numbers, positions and sizes at
        // every level in one step.
        QCOMPARE(again.toHex(), saved.toHex());
    }

    void groupRecordDamaged_data()
    {
        // Each record begins at the member count, where ReadGroupRecord starts, so the outer type
        // number is left out.
        QTest::addColumn<QByteArray>("bytes");
        auto box = [](QDataStream& s) { WriteBox(s, 1, QPointF(100, 100), 10, 10); };
        QTest::newRow("no count") << QByteArray();
        // A group without members is rejected, although its record is complete.
        QTest::newRow("no members") << StreamBytes([&](QDataStream& s) { s << quint8(0); });
        QTest::newRow("count beyond the records") << StreamBytes([&](QDataStream& s) {
            s << quint8(3);
            box(s);
            box(s);
        });
        QTest::newRow("nested count beyond the records") << StreamBytes([&](QDataStream& s) {
            s << quint8(2);
            box(s);
            s << qint32(65540) << quint8(200);
            box(s);
        });
        // ReadBox returns null here without reading anything or touching the stream's status, so
        // ReadGroupRecord has to mark the error itself. The valid first box must be deleted.
        QTest::newRow("member of an unknown type") << StreamBytes([&](QDataStream& s) {
            s << quint8(2);
            box(s);
            s << qint32(65536 + 77) << quint32(0);
        });
        QTest::newRow("member record cut short") << StreamBytes([&](QDataStream& s) {
            s << quint8(2);
            box(s);
            s << qint32(TestBox::Type) << qint16(5);
        });
        // The loop writes MaxNesting groups of one member each, and the last count opens one more
        // around the box. The record is complete and well formed, so depth is the only reason to
        // reject it.
        QTest::newRow("groups nested past the limit") << StreamBytes([&](QDataStream& s) {
            for (int i = 0; i < GraphicsItemGroup::MaxNesting; ++i)
                s << quint8(1) << qint32(65540);
            s << quint8(1);
            box(s);
        });
    }
    void groupRecordDamaged()
    {
        QFETCH(QByteArray, bytes);
        QDataStream in(bytes);
        PanelFormat::Pin(in);
        GraphicsItemGroup* group = GraphicsItemGroup::ReadGroupRecord(in, ReadBox);
        QVERIFY(!group);
        // Null alone is not enough. The status must show the error too, so that code which reads
        // on from this stream can notice it.
        QVERIFY(in.status() != QDataStream::Ok);
        // Checked here as well as in cleanup(), because the boxes read before the damage were
        // never in a scene and only the reader could delete them.
        QCOMPARE(TestBox::s_Live, 0);
    }

    void groupCompileToPanel_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("flat") << false;
        QTest::newRow("nested") << true;
    }
    void groupCompileToPanel()
    {
        QFETCH(bool, nested);
        Fixture f = MakeFixture(nested);
        f.group->setPos(f.group->pos() + QPointF(-20, 30));
        int result = -1;
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { result = f.group->CompileToPanel(s, RecordContext()); });
        QCOMPARE(result, 0);
        // The members' records in place of the group's.
        const QByteArray expected = StreamBytes([&](QDataStream& s) {
            // No group type and no count: the panel sees a flat run of members, with nested groups
            // dissolved in order. Positions are in the scene and include the move of (-20, 30).
            auto box = [&](qint16 number, const QPointF& at) { s << quint16(0xB0) << number << at + QPointF(-20, 30); };
            if (nested) {
                box(2, QPointF(200, 150));
                box(3, QPointF(260, 130));
                box(1, QPointF(100, 100));
            } else {
                box(1, QPointF(100, 100));
                box(2, QPointF(200, 150));
                box(3, QPointF(260, 130));
            }
        });
        QCOMPARE(bytes.toHex(), expected.toHex());
        // Compiling must not take the group apart for good: each box still has its own parent
        // afterwards.
        QCOMPARE(f.b2->parentItem(), nested ? static_cast<QGraphicsItem*>(f.inner) : f.group);
        QCOMPARE(f.b1->parentItem(), f.group);
    }

    void groupDuplicate()
    {
        Fixture f = MakeFixture(true);
        f.group->setPos(f.group->pos() + QPointF(25, -15));
        // Cleared so that a mode left by an earlier test cannot be mistaken for the one passed in
        // this call.
        TestBox::s_LastMode = 0;
        QScopedPointer<QGraphicsItem> item(f.group->Duplicate(3));
        auto* copy = dynamic_cast<GraphicsItemGroup*>(item.data());
        QVERIFY(copy);
        QVERIFY(!copy->scene());
        // Three originals and three copies. The copies belong to the copied groups, so the scoped
        // pointer deletes them with the outer one.
        QCOMPARE(TestBox::s_Live, 6);
        // The group was called with 3 but passes 1 to its members, whatever mode it was given
        // itself.
        QCOMPARE(TestBox::s_LastMode, 1);
        QCOMPARE(copy->GetWidth(), f.group->GetWidth());
        QCOMPARE(copy->GetHeight(), f.group->GetHeight());
        COMPARE_NEAR(copy->pos(), f.group->pos());

        // The copies sit where the originals sit.
        const QList<QGraphicsItem*> members = copy->Members();
        // Two direct members in the original order: the inner group first, then b1. The checks
        // below rely on these positions.
        QCOMPARE(members.size(), 2);
        auto* innerCopy = dynamic_cast<GraphicsItemGroup*>(members.at(0));
        auto* b1Copy = dynamic_cast<TestBox*>(members.at(1));
        QVERIFY(innerCopy && b1Copy);
        QCOMPARE(innerCopy->Members().size(), 2);
        auto* b2Copy = dynamic_cast<TestBox*>(innerCopy->Members().at(0));
        auto* b3Copy = dynamic_cast<TestBox*>(innerCopy->Members().at(1));
        QVERIFY(b2Copy && b3Copy);
        COMPARE_NEAR(Outline(b1Copy), Outline(f.b1));
        COMPARE_NEAR(Outline(b2Copy), Outline(f.b2));
        COMPARE_NEAR(Outline(b3Copy), Outline(f.b3));
        // Copying must not move members out of the original group.
        QCOMPARE(f.group->Members().size(), 2);
    }
};

// Supplies main() with the application object that graphics items need. The class is declared in a
// source file, so its moc output has to be included here for Q_OBJECT to link.
QTEST_MAIN(TestShapeItems)
#include "tst_shapeitems.moc"
