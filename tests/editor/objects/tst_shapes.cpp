// The rectangle, the ellipse and the arc: project records (round trip,
// the form before V107, refused records), their drawing, the panel's
// static-shape records per target version against golden bytes built from
// the record tables, the recorded picture against the scene's rendering,
// and that saving, painting and building leave the stored fields alone.
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "RecordedPicture.h"
#include "ShapeFromPath.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicRect.h"

#include <QPainterPath>
#include <QPicture>
#include <QtTest>

namespace {

const VersionOrdinals ShapesOrdinals = {{"V102T05", 20}, {"V102T06", 30}, {"V103T01", 40}, {"V103T03", 60},
                                  {"V105", 100},   {"V106", 120},   {"V107", 140},   {"V108", 190},
                                  {"V110", 250}};

void FlashingBitAddr(QDataStream& s, bool used)
{
    WriteAddrFields(s, false, 0, 0, 2, used ? "HW_Bit" : "", used ? "5.5" : "");
}

// Display bit HW_Bit 1.2 while 0, levels 1 and 3.
void ShapeDisplayFields(QDataStream& s)
{
    CtrlBit(s, AddrForm(), true, "1.2", false);
    Level(s, true, qint8(0x05));
}

void ShapeFlashingFields(QDataStream& s)
{
    s << qint8(1) << true;
    FlashingBitAddr(s, true);
}

// The project records after the type number, from the record tables; the
// fields from V107 on only with `v107`.
QByteArray RectRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0 << qint16(5);
        s << qint8(2) << quint8(200) << qint8(3) << quint8(4) << QColor(1, 2, 3) << qint8(5)
          << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9);
        ShapeDisplayFields(s);
        if (v107) {
            ShapeFlashingFields(s);
            s << qint16(12) << qint16(7);
        }
        s << end;
    });
}

QByteArray EllipseRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0 << qint16(5);
        s << quint8(200) << qint8(2) << qint8(3) << quint8(4) << QColor(1, 2, 3) << qint8(5)
          << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9);
        if (v107)
            ShapeFlashingFields(s);
        ShapeDisplayFields(s);
        s << end;
    });
}

QByteArray ArcRecord(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0 << qint16(5);
        s << 45.0 << 300.0 << qint8(3) << quint8(4) << QColor(1, 2, 3) << quint8(200) << qint8(2);
        if (v107)
            ShapeFlashingFields(s);
        ShapeDisplayFields(s);
        s << end;
    });
}

template<typename T>
T* Placed(QGraphicsScene* scene, const QPointF& pos = QPointF(100.5, 50.25))
{
    auto* object = new T(QRectF(-40, -20, 80, 40));
    scene->addItem(object);
    object->setPos(pos);
    return object;
}

// The look of the panel record fixtures: a red line 3 wide, a blue fill,
// blinking while HW_Bit 5.5 is on, shown while HW_Bit 1.2 is off.
template<typename T>
void SetShapeLook(T& d)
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

// The drawings as the shapes' paint routines give them, for the local rect
// (-40, -20, 80, 40) at (100.5, 50.25) and the look above, in the
// coordinates of the panel's rectangle: the picture and the bounding rect.
QPicture Drawing(int type, QRectF* bounds)
{
    const QRectF r(-40, -20, 80, 40);
    QPicture drawing;
    QPainterPath full;
    full.addEllipse(r);
    const QPen arcPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    const QPen ellipsePen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (type == BasicRect::Type)
        *bounds = QRectF(-42.5, -22.5, 85, 45);   // the rectangle grown by 1, then by half the line
    else
        *bounds = ShapeFromPath(full, type == BasicArc::Type ? arcPen : ellipsePen).controlPointRect();
    const QRect place = Covering(bounds->translated(100.5, 50.25));
    {
        // The whole place covered and the drawing clipped to it.
        QPainter p(&drawing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(0, 0), place.size()));
        p.setClipRect(QRect(QPoint(0, 0), place.size()));
        p.setTransform(QTransform::fromTranslate(100.5 - place.x(), 50.25 - place.y()), false);
        if (type == BasicRect::Type) {
            p.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(QBrush(Qt::blue));
            p.drawRect(r);
        } else if (type == BasicEllipse::Type) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(ellipsePen);
            p.setBrush(QBrush(Qt::blue));
            p.drawEllipse(r);
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(arcPen);
            p.drawArc(r, 30 * 16, 150 * 16);
        }
    }
    return drawing;
}

QByteArray ShapeStaticGolden(int type, const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        QRectF bounds;
        const QPicture drawing = Drawing(type, &bounds);
        // Placed at (100.5, 50.25): the whole pixels of the scene rectangle.
        s << qint8(0xAB) << qint8(7) << Covering(bounds.translated(100.5, 50.25)) << drawing;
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

QGraphicsItem* ShapePlacedOfType(int type, QGraphicsScene* scene)
{
    if (type == BasicRect::Type) {
        auto* o = Placed<BasicRect>(scene);
        SetShapeLook(*o);
        return o;
    }
    if (type == BasicEllipse::Type) {
        auto* o = Placed<BasicEllipse>(scene);
        SetShapeLook(*o);
        return o;
    }
    auto* o = Placed<BasicArc>(scene);
    SetShapeLook(*o);
    o->endStyle = 2;
    return o;
}

QString FixtureName(int type)
{
    return type == BasicRect::Type ? "rect" : type == BasicEllipse::Type ? "ellipse" : "arc";
}

} // namespace

class TestShapes : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("rectangle") << int(BasicRect::Type);
        QTest::newRow("ellipse") << int(BasicEllipse::Type);
        QTest::newRow("arc") << int(BasicArc::Type);
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QScopedPointer<QGraphicsItem> made(shape->Duplicate(0));
        // A drawn object on the local rect of the round trip, every field
        // away from its default.
        auto vary = [](auto& d) {
            SetShapeLook(d);
            d.lineType = 4;
            d.transparency = 128;
            d.fillStyle = 7;
            d.patternColor = QColor(9, 8, 7);
            d.cornerStyle = 2;
            d.endStyle = 0;
            d.xRadius = 9;
            d.yRadius = 11;
            d.conditions.showGradeCtrl = {true, 0x81};
        };
        QGraphicsItem* source = nullptr;
        if (type == BasicRect::Type) {
            auto* o = new BasicRect(QRectF(-20, -10, 40, 20));
            vary(*o);
            source = o;
        } else if (type == BasicEllipse::Type) {
            auto* o = new BasicEllipse(QRectF(-20, -10, 40, 20));
            vary(*o);
            source = o;
        } else {
            auto* o = new BasicArc(QRectF(-20, -10, 40, 20));
            vary(*o);
            o->SetStartAngle(200);
            o->SetEndAngle(20);
            source = o;
        }
        QScopedPointer<QGraphicsItem> owned(source);
        source->setPos(123.25, 45.5);
        CompareRoundTrip(source);
    }

    // Ten saves and loads keep the place of every shape.
    void tenRoundTripsKeepThePlace()
    {
        QScopedPointer<QGraphicsItem> item(new BasicArc(QRectF(-33.25, -12.5, 66.5, 25)));
        item->setPos(301.75, 17.125);
        for (int i = 0; i < 10; ++i) {
            const QByteArray bytes = Saved(item.data());
            QDataStream in(bytes);
            PanelFormat::Pin(in);
            qint32 type = 0;
            in >> type;
            QScopedPointer<QGraphicsItem> loaded(ObjectTypeRegistry::Create(type));
            QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(loaded.data())->LoadFromStream(in, ReadingContext()),
                     0);
            item.reset(loaded.take());
        }
        QCOMPARE(item->pos(), QPointF(301.75, 17.125));
        QCOMPARE(dynamic_cast<BasicArc*>(item.data())->GetLocalRect(), QRectF(-33.25, -12.5, 66.5, 25));
    }

    // A project before V107 has no flashing fields and no corner radii:
    // the defaults stay. Every other field is read in its place.
    void olderForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        for (const char* version : {"V106", "V107", "V110"}) {
            QTest::newRow(qPrintable(QString("rectangle %1").arg(version))) << int(BasicRect::Type) << version;
            QTest::newRow(qPrintable(QString("ellipse %1").arg(version))) << int(BasicEllipse::Type) << version;
            QTest::newRow(qPrintable(QString("arc %1").arg(version))) << int(BasicArc::Type) << version;
        }
    }

    void olderForms()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        ScopedVersionTable table(ShapesOrdinals, version);
        const bool v107 = version != "V106";
        int result = -1;
        bool atEnd = false;
        BasicShapeData* d = nullptr;
        QScopedPointer<QGraphicsItem> owned;
        QBrush brush;
        if (type == BasicRect::Type) {
            auto* o = Load<BasicRect>(RectRecord(v107), &result, &atEnd);
            owned.reset(o);
            d = o;
            brush = o->GetBrush();
            QCOMPARE(o->cornerStyle, qint8(2));
            QCOMPARE(o->xRadius, quint16(v107 ? 12 : 5));
            QCOMPARE(o->yRadius, quint16(v107 ? 7 : 5));
        } else if (type == BasicEllipse::Type) {
            auto* o = Load<BasicEllipse>(EllipseRecord(v107), &result, &atEnd);
            owned.reset(o);
            d = o;
            brush = o->GetBrush();
            QCOMPARE(o->cornerStyle, qint8(2));
        } else {
            auto* o = Load<BasicArc>(ArcRecord(v107), &result, &atEnd);
            owned.reset(o);
            d = o;
            QCOMPARE(o->GetStartAngle(), 45.0);
            QCOMPARE(o->GetEndAngle(), 300.0);
            QCOMPARE(o->endStyle, qint8(2));
        }
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(owned->pos(), QPointF(100, 50));
        QCOMPARE(d->lineType, qint8(3));
        QCOMPARE(d->lineWidth, quint8(4));
        QCOMPARE(d->lineColor, QColor(1, 2, 3));
        QCOMPARE(d->transparency, quint8(200));
        if (type != BasicArc::Type) {
            QCOMPARE(d->fillStyle, qint8(5));
            QCOMPARE(brush.color(), QColor(4, 5, 6));
            QCOMPARE(d->patternColor, QColor(7, 8, 9));
        }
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
        QTest::newRow("rectangle") << RectRecord(true, 0x55AA) << int(BasicRect::Type);
        QTest::newRow("ellipse") << EllipseRecord(true, 0x55AA) << int(BasicEllipse::Type);
        QTest::newRow("arc") << ArcRecord(true, 0x55AA) << int(BasicArc::Type);
        // A V106 record read as a V107 one runs past its end.
        QTest::newRow("rectangle cut short") << RectRecord(false) << int(BasicRect::Type);
    }

    void wrongEndMarkerIsRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        ScopedVersionTable table(ShapesOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    // ---- Drawing ----

    // A 40 x 20 rectangle with corner radii 30 is drawn with radii 20 and
    // 10: a rounded corner leaves the corner pixel bare, a square one
    // fills it; a cut corner of 5 leaves 2 pixels in bare, not 6.
    void rectangleCorners()
    {
        QScopedPointer<BasicRect> o(new BasicRect(QRectF(-20, -10, 40, 20)));
        o->xRadius = 30;
        o->yRadius = 30;
        o->lineType = 0;
        QCOMPARE(o->DrawnRadii(), QSizeF(20, 10));
        auto painted = [&](qint8 corner) {
            o->cornerStyle = corner;
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QPainter painter(&image);
            painter.translate(20, 10);
            o->paint(&painter, nullptr, nullptr);
            return image;
        };
        const QImage square = painted(BasicShapeData::SquareCorners);
        QCOMPARE(square.pixel(0, 0), qRgb(255, 255, 255));
        const QImage rounded = painted(BasicShapeData::RoundedCorners);
        QCOMPARE(rounded.pixel(2, 1), qRgb(0, 0, 255));
        QCOMPARE(rounded.pixel(20, 1), qRgb(255, 255, 255));
        QCOMPARE(rounded.pixel(20, 10), qRgb(255, 255, 255));
        o->xRadius = 5;
        o->yRadius = 5;
        const QImage cut = painted(BasicShapeData::CutCorners);
        QCOMPARE(cut.pixel(1, 1), qRgb(0, 0, 255));
        QCOMPARE(cut.pixel(6, 6), qRgb(255, 255, 255));
        // A corner code no dialog offers draws nothing.
        QCOMPARE(painted(7).pixel(20, 10), qRgb(0, 0, 255));
    }

    // The ellipse offers only the resize handles: no pie that its record
    // could not keep. The arc keeps its angles through a duplicate.
    void anglesAreKeptWhereStored()
    {
        QScopedPointer<BasicEllipse> ellipse(new BasicEllipse(QRectF(-20, -10, 40, 20)));
        m_Project.frame->addItem(ellipse.data());
        const QImage before = PaintedOnBlue(ellipse.data());
        ellipse->MoveControlPoint(9, ellipse->mapToScene(QPointF(0, -10)));
        QCOMPARE(PaintedOnBlue(ellipse.data()), before);
        m_Project.frame->removeItem(ellipse.data());

        BasicArc arc(QRectF(-20, -10, 40, 20));
        QCOMPARE(arc.GetStartAngle(), 30.0);
        QCOMPARE(arc.GetEndAngle(), 180.0);
        arc.SetStartAngle(30);
        arc.SetEndAngle(10);
        QCOMPARE(arc.Sweep(), 340.0);
        QScopedPointer<BasicArc> copy(static_cast<BasicArc*>(arc.Duplicate(0)));
        QCOMPARE(copy->GetStartAngle(), 30.0);
        QCOMPARE(copy->GetEndAngle(), 10.0);
        QCOMPARE(PaintedOnBlue(copy.data()), PaintedOnBlue(&arc));
    }

    // The arc is hit on its line only, the rectangle and the ellipse
    // inside too.
    void hitAreas()
    {
        BasicArc arc(QRectF(-40, -20, 80, 40));
        arc.SetStartAngle(45);
        arc.SetEndAngle(45);
        QVERIFY(!arc.shape().contains(QPointF(0, 0)));
        QVERIFY(arc.shape().contains(QPointF(40, 0)));
        QVERIFY(arc.shape().contains(QPointF(36, 0)));
        BasicRect rect(QRectF(-40, -20, 80, 40));
        QVERIFY(rect.shape().contains(QPointF(0, 0)));
        BasicEllipse ellipse(QRectF(-40, -20, 80, 40));
        QVERIFY(ellipse.shape().contains(QPointF(0, 0)));
        QVERIFY(!ellipse.shape().contains(QPointF(39, 19)));
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (int type : {int(BasicRect::Type), int(BasicEllipse::Type), int(BasicArc::Type)})
                QTest::newRow(qPrintable(FixtureName(type) + " " + target)) << type << QString(target);
        }
    }

    void panelRecords()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QGraphicsItem* item = ShapePlacedOfType(type, m_Project.frame);
        const QByteArray golden = ShapeStaticGolden(type, target);
        if (target == "V106")
            QVERIFY2(Compile(item, target) == golden, qPrintable(FirstDifference(Compile(item, target), golden)));
        else
            CompareGolden("shapes/" + FixtureName(type) + "_" + target + ".bin", golden, Compile(item, target));
    }

    // Saving, painting and building change no stored field.
    void buildChangesNothing_data() { roundTrip_data(); }

    void buildChangesNothing()
    {
        QFETCH(int, type);
        QGraphicsItem* item = ShapePlacedOfType(type, m_Project.frame);
        const QByteArray before = Saved(item);
        PaintedOnBlue(item);
        for (const char* target : {"V102", "V107", "V109"})
            Compile(item, target);
        QCOMPARE(Saved(item), before);
    }

    // The recorded picture, drawn as the panel draws it (the rectangle it
    // covers at the record's rectangle), gives the pixels the editor's
    // scene shows there, a rotated shape included.
    // A shape resized to a fraction of a pixel (by its lower right handle,
    // as a group's resize leaves its members) too: its smoothed edges
    // on the right and at the bottom are part of the record's rectangle.
    void recordedPictureMatchesTheScene_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QPointF>("scale");
        for (double rotation : {0.0, 30.0}) {
            for (int type : {int(BasicRect::Type), int(BasicEllipse::Type), int(BasicArc::Type)})
                QTest::newRow(qPrintable(QString("%1 %2").arg(FixtureName(type)).arg(rotation)))
                    << type << rotation << QPointF(1, 1);
        }
        for (int type : {int(BasicRect::Type), int(BasicEllipse::Type), int(BasicArc::Type)}) {
            for (const QPointF& scale : {QPointF(1.25, 1.5), QPointF(1.13, 1.37), QPointF(1.006, 1.011)})
                QTest::newRow(qPrintable(QString("%1 resized %2 x %3").arg(FixtureName(type)).arg(scale.x()).arg(scale.y())))
                    << type << 0.0 << scale;
        }
    }

    void recordedPictureMatchesTheScene()
    {
        QFETCH(int, type);
        QFETCH(double, rotation);
        QFETCH(QPointF, scale);
        QGraphicsItem* item = ShapePlacedOfType(type, m_Project.frame);
        // Off the half pixels, where a line edge would fall either way.
        item->setPos(200.3, 120.3);
        item->setRotation(rotation);
        auto* shape = dynamic_cast<GraphicsRectItem*>(item);
        QVERIFY(shape);
        shape->Stretch(5, scale.x(), scale.y(), shape->GetOppositeHandlePos(5));
        shape->RecenterGeometry();
        QRect rect;
        QImage scene;
        QCOMPARE(RecordedPictureDifferences(item, &rect, &scene), 0);
    }
};

QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
