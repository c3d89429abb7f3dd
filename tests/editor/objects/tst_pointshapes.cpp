// The line, the polyline and the polygon: project records (round trip,
// the form before V107, refused records, ten loads keeping every point),
// their geometry (the end arrow, the hit areas, the clamp to the screen at
// every re-centring), the property copy, the panel's static-shape records
// per target version against golden bytes built from the record tables,
// the recorded picture against the scene's rendering, and that saving,
// painting and building leave the stored fields alone.
#include "Frame.h"
#include "GraphicsItemGroup.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "RecordedPicture.h"
#include "ShapeFromPath.h"
#include "StreamBytes.h"
#include "shapes/ArrowHead.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"

#include <QPainterPath>
#include <QPicture>
#include <QtMath>
#include <QtTest>

namespace {

QPolygonF Pts(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

const VersionOrdinals PointshapesOrdinals = {{"V102T05", 20}, {"V105", 100}, {"V106", 120},
                                  {"V107", 140},   {"V108", 190}, {"V110", 250}};

const QPolygonF StoredPoints = Pts({{-30, -10}, {5, 12.5}, {30, 10}});

// Display bit HW_Bit 1.2 while 0, levels 1 and 3.
void PointDisplayFields(QDataStream& s)
{
    CtrlBit(s, AddrForm(), true, "1.2", false);
    Level(s, true, qint8(0x05));
}

void PointFlashingFields(QDataStream& s)
{
    s << qint8(1) << true;
    WriteAddrFields(s, false, 0, 0, 2, "HW_Bit", "5.5");
}

// The project records after the type number, from the record tables; the
// fields from V107 on only with `v107`. Stored at (300, 200).
void WriteHead(QDataStream& s, const QPolygonF& points)
{
    s << 300.0 << 200.0 << 60.0 << 22.5 << qint16(5) << points;
}

QByteArray LineRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        WriteHead(s, Pts({StoredPoints.at(0), StoredPoints.at(2)}));
        s << qint8(3) << quint8(4) << QColor(1, 2, 3) << quint8(200) << qint8(2) << qint8(0);
        if (v107)
            PointFlashingFields(s);
        PointDisplayFields(s);
        s << end;
    });
}

QByteArray PolylineRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        WriteHead(s, StoredPoints);
        s << qint8(3) << quint8(4) << QColor(1, 2, 3) << quint8(200) << qint8(2) << qint8(0);
        PointDisplayFields(s);
        if (v107)
            PointFlashingFields(s);
        s << end;
    });
}

QByteArray PolygonRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        WriteHead(s, StoredPoints);
        s << quint8(200) << qint8(2) << qint8(3) << quint8(4) << QColor(1, 2, 3) << qint8(5)
          << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9);
        if (v107)
            PointFlashingFields(s);
        PointDisplayFields(s);
        s << end;
    });
}

QString Name(int type)
{
    return type == BasicLine::Type ? "line" : type == BasicPolyline::Type ? "polyline" : "polygon";
}

const QPolygonF LinePoints = Pts({{-40, -20}, {40, 20}});
const QPolygonF RunPoints = Pts({{-40, 20}, {0, -20}, {40, 20}});

// The look of the panel record fixtures: a red line 3 wide (the polygon
// filled blue), blinking while HW_Bit 5.5 is on, shown while HW_Bit 1.2
// is off. The line ends in a closed head and round caps, the polyline in
// an open head, flat caps and miter joins, the polygon has round joins.
template<typename T>
void SetPointLook(T& d)
{
    d.lineWidth = 3;
    d.lineColor = Qt::red;
    d.SetBrush(QBrush(Qt::blue));
    d.flashing.mode = 1;
    d.flashing.bitUsed = true;
    d.flashing.bit.regName = "HW_Bit";
    d.flashing.bit.addrText = "5.5";
    d.conditions.showBitCtrl.enable = true;
    d.conditions.showBitCtrl.activeState = false;
    d.conditions.showBitCtrl.address.regName = "HW_Bit";
    d.conditions.showBitCtrl.address.addrText = "1.2";
}

GraphicsPolygonItem* PlacedOfType(int type, QGraphicsScene* scene, const QPointF& pos = QPointF(100.5, 50.25))
{
    GraphicsPolygonItem* item = nullptr;
    if (type == BasicLine::Type) {
        auto* o = new BasicLine;
        SetPointLook(*o);
        o->endArrow = 2;
        o->endStyle = 2;
        item = o;
    } else if (type == BasicPolyline::Type) {
        auto* o = new BasicPolyline;
        SetPointLook(*o);
        o->endArrow = 1;
        o->endStyle = 0;
        item = o;
    } else {
        auto* o = new BasicPolygon;
        SetPointLook(*o);
        o->cornerStyle = 2;
        item = o;
    }
    item->SetPoints(type == BasicLine::Type ? LinePoints : RunPoints);
    scene->addItem(item);
    item->setPos(pos);
    return item;
}

// The head of the drawn look on the segment q -> p, from the geometry of
// the end arrow: arms of 3 + 8 half a radian off the segment, the notch
// two thirds of an arm back.
QPolygonF Head(const QPointF& q, const QPointF& p, int code)
{
    const double t = qAtan2(p.y() - q.y(), p.x() - q.x());
    const QPointF a = p - 11.0 * QPointF(qCos(t - 0.5), qSin(t - 0.5));
    const QPointF b = p - 11.0 * QPointF(qCos(t + 0.5), qSin(t + 0.5));
    return code == 1 ? Pts({a, p, b}) : Pts({p, a, b});
}

// The rectangle of the look in item coordinates: the outline of the run
// and its head with a 10-wide pen, grown by 1.5 + 4; the polygon's outline
// with its own pen.
QRectF Bounds(int type)
{
    QPainterPath path;
    if (type == BasicPolygon::Type) {
        path.addPolygon(RunPoints);
        path.closeSubpath();
        return ShapeFromPath(path, QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin))
            .controlPointRect();
    }
    const bool line = type == BasicLine::Type;
    const QPolygonF points = line ? LinePoints : RunPoints;
    path.addPolygon(QPolygonF(points) << Head(points.at(points.size() - 2), points.last(), line ? 2 : 1));
    const QPen pen(QBrush(Qt::black), 10, Qt::SolidLine, line ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin);
    return ShapeFromPath(path, pen).controlPointRect().adjusted(-5.5, -5.5, 5.5, 5.5);
}

QPicture Drawing(int type, const QRect& place)
{
    QPicture drawing;
    QPainter p(&drawing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), place.size()));
    p.setClipRect(QRect(QPoint(0, 0), place.size()));
    p.setTransform(QTransform::fromTranslate(100.5 - place.x(), 50.25 - place.y()), false);
    p.setRenderHint(QPainter::Antialiasing);
    if (type == BasicPolygon::Type) {
        p.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(QBrush(Qt::blue));
        p.drawPolygon(RunPoints, Qt::OddEvenFill);
        return drawing;
    }
    const bool line = type == BasicLine::Type;
    const QPolygonF points = line ? LinePoints : RunPoints;
    p.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, line ? Qt::RoundCap : Qt::FlatCap,
                  line ? Qt::BevelJoin : Qt::MiterJoin));
    p.drawPolyline(points);
    p.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QPolygonF head = Head(points.at(points.size() - 2), points.last(), line ? 2 : 1);
    if (line)
        p.drawPolygon(head, Qt::OddEvenFill);
    else
        p.drawPolyline(head);
    return drawing;
}

QByteArray StaticShapeGolden(int type, const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        // Placed at (100.5, 50.25): the whole pixels of the scene rectangle.
        const QRect place = Covering(Bounds(type).translated(100.5, 50.25));
        s << qint8(0xAB) << qint8(7) << place << Drawing(type, place);
        s << qint8(2);
        BitTriple(s, 1, 2);
        s << false;
        s << qint8(1);
        if (AtLeast(target, "V107")) {
            s << true;
            BitTriple(s, 5, 5);
        }
    });
}

AbstractShapeType<QGraphicsItem>* Shape(QGraphicsItem* item)
{
    return dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
}

QByteArray ShapeSaved(QGraphicsItem* item)
{
    return StreamBytes([&](QDataStream& s) { Shape(item)->SaveToStream(s); });
}

QGraphicsItem* Reloaded(QGraphicsItem* item)
{
    const QByteArray bytes = ShapeSaved(item);
    QDataStream in(bytes);
    PanelFormat::Pin(in);
    qint32 type = 0;
    in >> type;
    QGraphicsItem* loaded = ObjectTypeRegistry::Create(type);
    if (Shape(loaded)->LoadFromStream(in, ReadingContext()) != 0 || !in.atEnd()) {
        delete loaded;
        return nullptr;
    }
    return loaded;
}

QPolygonF ScenePoints(const GraphicsPolygonItem* item)
{
    return item->mapToScene(item->GetPoints());
}

void ComparePoints(const QPolygonF& actual, const QPolygonF& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(qAbs(actual.at(i).x() - expected.at(i).x()) < 1e-9 && qAbs(actual.at(i).y() - expected.at(i).y()) < 1e-9,
                 qPrintable(QString("point %1: (%2, %3), not (%4, %5)")
                                .arg(i)
                                .arg(actual.at(i).x())
                                .arg(actual.at(i).y())
                                .arg(expected.at(i).x())
                                .arg(expected.at(i).y())));
    }
}

} // namespace

class TestPointShapes : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    static void types()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("line") << int(BasicLine::Type);
        QTest::newRow("polyline") << int(BasicPolyline::Type);
        QTest::newRow("polygon") << int(BasicPolygon::Type);
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // ---- Project records ----

    void roundTrip_data() { types(); }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<GraphicsPolygonItem> item(PlacedOfType(type, m_Project.frame, QPointF(123.25, 45.5)));
        m_Project.frame->removeItem(item.data());
        // Every field away from its default, on the points of the round
        // trip's rectangle (-20, -10, 40, 20).
        auto vary = [](BasicShapeData& d) {
            d.lineType = 4;
            d.transparency = 128;
            d.fillStyle = 7;
            d.patternColor = QColor(9, 8, 7);
            d.cornerStyle = 0;
            d.endStyle = 1;
            d.endArrow = 3;
            d.conditions.showGradeCtrl = {true, 0x81};
        };
        vary(*dynamic_cast<BasicShapeData*>(item.data()));
        item->SetPoints(type == BasicLine::Type ? Pts({{-20, -10}, {20, 10}})
                                                : Pts({{-20, 10}, {0, -10}, {20, 10}}));
        CompareRoundTrip(item.data());
    }

    // A project before V107 has no flashing fields: the defaults stay.
    // Every other field is read in its place, and the shape stands where
    // it was stored (no factory rect to re-centre), on its points.
    void olderForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        for (const char* version : {"V106", "V107", "V110"}) {
            for (int type : {int(BasicLine::Type), int(BasicPolyline::Type), int(BasicPolygon::Type)})
                QTest::newRow(qPrintable(QString("%1 %2").arg(Name(type), version))) << type << QString(version);
        }
    }

    void olderForms()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        ScopedVersionTable table(PointshapesOrdinals, version);
        const bool v107 = version != "V106";
        int result = -1;
        bool atEnd = false;
        BasicShapeData* d = nullptr;
        GraphicsPolygonItem* item = nullptr;
        QPolygonF stored = StoredPoints;
        if (type == BasicLine::Type) {
            auto* o = Load<BasicLine>(LineRecord(v107), &result, &atEnd);
            d = o;
            item = o;
            stored = Pts({StoredPoints.at(0), StoredPoints.at(2)});
        } else if (type == BasicPolyline::Type) {
            auto* o = Load<BasicPolyline>(PolylineRecord(v107), &result, &atEnd);
            d = o;
            item = o;
        } else {
            auto* o = Load<BasicPolygon>(PolygonRecord(v107), &result, &atEnd);
            d = o;
            item = o;
            QCOMPARE(o->GetBrush().color(), QColor(4, 5, 6));
            QCOMPARE(d->fillStyle, qint8(5));
            QCOMPARE(d->patternColor, QColor(7, 8, 9));
            QCOMPARE(d->cornerStyle, qint8(2));
        }
        QScopedPointer<QGraphicsItem> owned(item);
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        ComparePoints(ScenePoints(item), stored.translated(300, 200));
        // One control point per point, numbered from 9.
        QCOMPARE(item->GetHandleCount(), 8 + stored.size());
        if (type != BasicPolygon::Type) {
            QCOMPARE(d->endArrow, qint8(2));
            QCOMPARE(d->endStyle, qint8(0));
        }
        QCOMPARE(d->lineType, qint8(3));
        QCOMPARE(d->lineWidth, quint8(4));
        QCOMPARE(d->lineColor, QColor(1, 2, 3));
        QCOMPARE(d->transparency, quint8(200));
        QVERIFY(d->conditions.showBitCtrl.enable);
        QCOMPARE(d->conditions.showBitCtrl.address.addrText, QString("1.2"));
        QCOMPARE(d->conditions.showGradeCtrl.userLevel, quint8(0x05));
        QCOMPARE(d->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(d->flashing.bitUsed, v107);
        QCOMPARE(d->flashing.bit.addrText, QString(v107 ? "5.5" : ""));
    }

    void wrongEndMarkerIsRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        QTest::newRow("line") << LineRecord(true, 0x55AA) << int(BasicLine::Type);
        QTest::newRow("polyline") << PolylineRecord(true, 0x55AA) << int(BasicPolyline::Type);
        QTest::newRow("polygon") << PolygonRecord(true, 0x55AA) << int(BasicPolygon::Type);
        // A V106 record read as a V107 one runs past its end.
        QTest::newRow("polyline cut short") << PolylineRecord(false) << int(BasicPolyline::Type);
        // A damaged point count is refused before room is made for it.
        QByteArray huge = PolylineRecord(true);
        huge.replace(34, 4, QByteArray("\x7F\xFF\xFF\xFF", 4));
        QTest::newRow("polyline of 0x7FFFFFFF points") << huge << int(BasicPolyline::Type);
    }

    void wrongEndMarkerIsRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        ScopedVersionTable table(PointshapesOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        QCOMPARE(Shape(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    // Ten saves and loads keep every point where it was, off-centre
    // points and fractions included.
    void tenRoundTripsKeepThePoints_data() { types(); }

    void tenRoundTripsKeepThePoints()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> item(PlacedOfType(type, m_Project.frame, QPointF(301.75, 17.125)));
        m_Project.frame->removeItem(item.data());
        auto* polygon = static_cast<GraphicsPolygonItem*>(item.data());
        polygon->SetPoints(type == BasicLine::Type ? Pts({{-33.25, 12.5}, {70.125, 40}})
                                                   : Pts({{-33.25, 12.5}, {70.125, 40}, {3.5, -10.75}}));
        polygon->RecenterGeometry();
        const QPolygonF first = ScenePoints(polygon);
        for (int i = 0; i < 10; ++i) {
            QGraphicsItem* loaded = Reloaded(item.data());
            QVERIFY(loaded);
            item.reset(loaded);
        }
        ComparePoints(ScenePoints(static_cast<GraphicsPolygonItem*>(item.data())), first);
    }

    // ---- Geometry ----

    // Re-centring keeps every point its margin inside the 800 x 480
    // screen: half the line (and 4 with an end arrow) for the line and the
    // polyline, a fifth of the line for the polygon.
    void recentringClampsToTheScreen_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QPointF>("outer");   // the scene point past the edge
        QTest::addColumn<QPointF>("clamped");
        QTest::newRow("line, no arrow") << int(BasicLine::Type) << 3 << 0 << QPointF(799, 100) << QPointF(798.5, 100);
        QTest::newRow("line, arrow") << int(BasicLine::Type) << 3 << 1 << QPointF(799, 100) << QPointF(794.5, 100);
        QTest::newRow("line, code without head") << int(BasicLine::Type) << 3 << 7 << QPointF(799, 100)
                                                 << QPointF(794.5, 100);
        QTest::newRow("polyline, left edge") << int(BasicPolyline::Type) << 4 << 0 << QPointF(1, 100)
                                             << QPointF(2, 100);
        QTest::newRow("polyline, lower edge, arrow") << int(BasicPolyline::Type) << 2 << 3 << QPointF(100, 479)
                                                     << QPointF(100, 475);
        QTest::newRow("polygon, upper edge") << int(BasicPolygon::Type) << 5 << 0 << QPointF(100, -3)
                                             << QPointF(100, 1);
        QTest::newRow("polygon, right edge") << int(BasicPolygon::Type) << 10 << 0 << QPointF(805, 100)
                                             << QPointF(798, 100);
    }

    void recentringClampsToTheScreen()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(int, arrow);
        QFETCH(QPointF, outer);
        QFETCH(QPointF, clamped);
        GraphicsPolygonItem* item = PlacedOfType(type, m_Project.frame, QPointF(0, 0));
        auto* d = dynamic_cast<BasicShapeData*>(item);
        d->lineWidth = quint8(width);
        d->endArrow = qint8(arrow);
        const QPolygonF points = type == BasicLine::Type ? Pts({{400, 200}, outer})
                                                         : Pts({{400, 200}, {300, 250}, outer});
        item->SetPoints(points);
        item->RecenterGeometry();
        QPolygonF expected = points;
        expected.last() = clamped;
        ComparePoints(ScenePoints(item), expected);
        ComparePoints(item->GetInitialPoints(), item->GetPoints());
        // Each stands on the centre of its points before the clamp.
        const QPointF centre = points.boundingRect().center();
        QVERIFY2(qAbs(item->pos().x() - centre.x()) < 1e-9 && qAbs(item->pos().y() - centre.y()) < 1e-9,
                 qPrintable(QString("at (%1, %2)").arg(item->pos().x()).arg(item->pos().y())));
    }

    // A shape in a group keeps its points: only the initial points follow.
    void recentringInAGroupKeepsThePoints_data() { types(); }

    void recentringInAGroupKeepsThePoints()
    {
        QFETCH(int, type);
        GraphicsPolygonItem* item = PlacedOfType(type, m_Project.frame, QPointF(0, 0));
        auto* group = new QGraphicsItemGroup;
        m_Project.frame->addItem(group);
        item->setParentItem(group);
        const QPolygonF points = type == BasicLine::Type ? Pts({{400, 200}, {799, 100}})
                                                         : Pts({{400, 200}, {300, 250}, {799, -3}});
        item->SetPoints(points);
        item->MoveControlPoint(9, QPointF(410, 210));
        item->RecenterGeometry();
        QPolygonF moved = points;
        moved[0] = QPointF(410, 210);
        ComparePoints(item->GetPoints(), moved);
        ComparePoints(item->GetInitialPoints(), moved);
    }

    // The end arrow on a segment from (0, 0) to (100, 0) 2 wide: arms of
    // 10 half a radian off it, the notch two thirds of an arm back; a
    // segment of no length points along +x.
    void endArrowGeometry_data()
    {
        QTest::addColumn<QPointF>("q");
        QTest::addColumn<int>("code");
        QTest::addColumn<QPolygonF>("head");
        const QPointF a(100 - 10 * qCos(0.5), 10 * qSin(0.5));   // about (91.2, 4.8)
        const QPointF b(a.x(), -a.y());
        const QPointF p(100, 0), n(100 - 20.0 / 3, 0);            // about (93.3, 0)
        QTest::newRow("open") << QPointF(0, 0) << 1 << Pts({a, p, b});
        QTest::newRow("closed") << QPointF(0, 0) << 2 << Pts({p, a, b});
        QTest::newRow("notched") << QPointF(0, 0) << 3 << Pts({a, p, b, n});
        QTest::newRow("none") << QPointF(0, 0) << 0 << QPolygonF();
        QTest::newRow("unknown code") << QPointF(0, 0) << 4 << QPolygonF();
        QTest::newRow("no length") << QPointF(100, 0) << 1 << Pts({a, p, b});
    }

    void endArrowGeometry()
    {
        QFETCH(QPointF, q);
        QFETCH(int, code);
        QFETCH(QPolygonF, head);
        const QPolygonF points = ArrowHead::Points(q, QPointF(100, 0), 2, qint8(code));
        ComparePoints(points, head);
        if (code == 1) {
            QVERIFY(qAbs(points.at(0).x() - 91.224) < 1e-3);
            QVERIFY(qAbs(points.at(0).y() - 4.794) < 1e-3);
        }
    }

    // A thin line is picked 4 pixels beside it, a thick one up to half its
    // width; the polygon inside its fill only, and not at all with two
    // points.
    void hitAreas_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("hit");
        QTest::newRow("line 1 wide, 4 beside") << int(BasicLine::Type) << 1 << QPointF(0, 4) << true;
        QTest::newRow("line 1 wide, 6 beside") << int(BasicLine::Type) << 1 << QPointF(0, 6) << false;
        QTest::newRow("line 20 wide, 9.5 beside") << int(BasicLine::Type) << 20 << QPointF(0, 9.5) << true;
        QTest::newRow("line 20 wide, 11 beside") << int(BasicLine::Type) << 20 << QPointF(0, 11) << false;
        QTest::newRow("polyline 1 wide, 4 beside") << int(BasicPolyline::Type) << 1 << QPointF(0, 4) << true;
        QTest::newRow("polygon inside") << int(BasicPolygon::Type) << 1 << QPointF(0, 20) << true;
        QTest::newRow("polygon just outside") << int(BasicPolygon::Type) << 9 << QPointF(0, -1) << false;
        QTest::newRow("polygon of two points") << int(BasicPolygon::Type) << 9 << QPointF(0, 0) << false;
    }

    void hitAreas()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(QPointF, at);
        QFETCH(bool, hit);
        GraphicsPolygonItem* item = PlacedOfType(type, m_Project.frame, QPointF(0, 0));
        auto* d = dynamic_cast<BasicShapeData*>(item);
        d->lineWidth = quint8(width);
        d->endArrow = 0;
        if (type == BasicPolygon::Type)
            item->SetPoints(QString(QTest::currentDataTag()).contains("two")
                                ? Pts({{-50, 0}, {50, 0}})
                                : Pts({{-50, 0}, {50, 0}, {0, 50}}));
        else
            item->SetPoints(Pts({{-50, 0}, {50, 0}}));
        QCOMPARE(item->shape().contains(at), hit);
    }

    // A line draws nothing unless it has exactly two points, a polyline
    // unless it has two or more.
    void pointCountsThatDrawNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<bool>("drawn");
        const QPointF a(-50, -20), b(50, 20), c(0, 25);
        QTest::newRow("line of one") << int(BasicLine::Type) << Pts({a}) << false;
        QTest::newRow("line of two") << int(BasicLine::Type) << Pts({a, b}) << true;
        QTest::newRow("line of three") << int(BasicLine::Type) << Pts({a, b, c}) << false;
        QTest::newRow("polyline of one") << int(BasicPolyline::Type) << Pts({a}) << false;
        QTest::newRow("polyline of three") << int(BasicPolyline::Type) << Pts({a, b, c}) << true;
    }

    void pointCountsThatDrawNothing()
    {
        QFETCH(int, type);
        QFETCH(QPolygonF, points);
        QFETCH(bool, drawn);
        GraphicsPolygonItem* item = PlacedOfType(type, m_Project.frame);
        item->SetPoints(points);
        const QImage image = PaintedOnBlue(item);
        QImage blue(image.size(), image.format());
        blue.fill(Qt::blue);
        QCOMPARE(image != blue, drawn);
    }

    // A property copy (the dialog's write-back, undo) moves a line's
    // points with the rest, and leaves a polyline's and a polygon's alone.
    void propertyCopyAndPoints_data() { types(); }

    void propertyCopyAndPoints()
    {
        QFETCH(int, type);
        GraphicsPolygonItem* source = PlacedOfType(type, m_Project.frame);
        GraphicsPolygonItem* target = PlacedOfType(type, m_Project.frame);
        const QPolygonF own = type == BasicLine::Type ? Pts({{-5, -5}, {5, 5}})
                                                      : Pts({{-5, -5}, {5, 5}, {5, -5}});
        target->SetPoints(own);
        dynamic_cast<BasicShapeData*>(source)->lineWidth = 7;
        ObjectTypeRegistry::Find(type)->copyFrom(target, source);
        QCOMPARE(dynamic_cast<BasicShapeData*>(target)->lineWidth, quint8(7));
        ComparePoints(target->GetPoints(), type == BasicLine::Type ? source->GetPoints() : own);
    }

    // A duplicate stands where the shape stands, on its points, with a
    // control point for each.
    void duplicateKeepsThePoints_data() { types(); }

    void duplicateKeepsThePoints()
    {
        QFETCH(int, type);
        GraphicsPolygonItem* item = PlacedOfType(type, m_Project.frame);
        item->setRotation(20);
        QScopedPointer<QGraphicsItem> copy(Shape(item)->Duplicate(0));
        auto* polygon = dynamic_cast<GraphicsPolygonItem*>(copy.data());
        QVERIFY(polygon);
        QCOMPARE(copy->type(), type);
        ComparePoints(ScenePoints(polygon), ScenePoints(item));
        QCOMPARE(polygon->GetHandleCount(), item->GetHandleCount());
        // The fields after the head and the points are the same.
        const int fieldsAt = 4 + 8 * 4 + 2 + 4 + 16 * polygon->GetPoints().size();
        QCOMPARE(ShapeSaved(copy.data()).mid(fieldsAt), ShapeSaved(item).mid(fieldsAt));
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (int type : {int(BasicLine::Type), int(BasicPolyline::Type), int(BasicPolygon::Type)})
                QTest::newRow(qPrintable(Name(type) + " " + target)) << type << QString(target);
        }
    }

    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QGraphicsItem* item = PlacedOfType(type, m_Project.frame);
        const QByteArray golden = StaticShapeGolden(type, target);
        if (target == "V106")
            QVERIFY2(Compile(item, target) == golden, qPrintable(FirstDifference(Compile(item, target), golden)));
        else
            CompareGolden("shapes/" + Name(type) + "_" + target + ".bin", golden, Compile(item, target));
    }

    // Saving, painting and building change no stored field.
    void buildChangesNothing_data() { types(); }

    void buildChangesNothing()
    {
        QFETCH(int, type);
        QGraphicsItem* item = PlacedOfType(type, m_Project.frame);
        const QByteArray before = ShapeSaved(item);
        PaintedOnBlue(item);
        for (const char* target : {"V102", "V107", "V109"})
            Compile(item, target);
        QCOMPARE(ShapeSaved(item), before);
    }

    // The recorded picture, drawn as the panel draws it (the rectangle it
    // covers at the record's rectangle), gives the pixels the editor's
    // scene shows there, a rotated shape included.
    void recordedPictureMatchesTheScene_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("rotation");
        for (double rotation : {0.0, 30.0}) {
            for (int type : {int(BasicLine::Type), int(BasicPolyline::Type), int(BasicPolygon::Type)})
                QTest::newRow(qPrintable(QString("%1 %2").arg(Name(type)).arg(rotation))) << type << rotation;
        }
    }

    void recordedPictureMatchesTheScene()
    {
        QFETCH(int, type);
        QFETCH(double, rotation);
        // Off the half pixels, where a line edge would fall either way.
        QGraphicsItem* item = PlacedOfType(type, m_Project.frame, QPointF(200.3, 120.3));
        item->setRotation(rotation);
        QRect rect;
        QImage scene;
        QCOMPARE(RecordedPictureDifferences(item, &rect, &scene), 0);
        int drawn = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x)
                drawn += scene.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
        QVERIFY(drawn > 100);
        // Nothing of the scene's drawing lies outside the record's rectangle,
        // not even the smoothed fringe of an edge.
        int outside = 0;
        for (int y = 0; y < scene.height(); ++y) {
            for (int x = 0; x < scene.width(); ++x)
                outside += !rect.contains(x, y) && scene.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
        QCOMPARE(outside, 0);
    }
};

QTEST_MAIN(TestPointShapes)
#include "tst_pointshapes.moc"
