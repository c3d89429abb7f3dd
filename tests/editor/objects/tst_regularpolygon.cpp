// The regular polygon: its corners, its project record (the form before
// V107, every corner count up to 255, refused records), its panel records
// per target version against golden bytes built from the record table,
// the recorded picture against the scene's rendering, and that painting
// and building leave its stored colours alone.
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "RecordedPicture.h"
#include "StreamBytes.h"
#include "shapes/BasicRegularPolygon.h"

#include <QPicture>
#include <QtMath>
#include <QtTest>

namespace {

const VersionOrdinals RegularpolygonOrdinals = {{"V105", 100}, {"V106", 120}, {"V107", 140}, {"V110", 250}};

// The record after the type number, from the record table.
QByteArray Record(bool v107, quint8 sides = 200, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 80.0 << 40.0 << qint16(5);
        s << sides << quint8(90) << qint8(2) << quint8(4) << QColor(1, 2, 3) << qint8(5) << QBrush(QColor(4, 5, 6))
          << QColor(7, 8, 9);
        if (v107) {
            s << qint8(1) << true;
            WriteAddrFields(s, false, 0, 0, 2, "HW_Bit", "5.5");
        }
        s << end;
    });
}

// The look of the panel record fixtures: six corners on the local rect
// (-40, -20, 80, 40) at (100.5, 50.25), a red solid line 3 wide, a blue
// fill, blinking while HW_Bit 5.5 is on.
BasicRegularPolygon* PlacedPolygon(QGraphicsScene* scene, const QPointF& pos = QPointF(100.5, 50.25))
{
    auto* o = new BasicRegularPolygon(QRectF(-40, -20, 80, 40));
    o->sides = 6;
    o->lineType = 1;
    o->lineWidth = 3;
    o->lineColor = Qt::red;
    o->SetBrush(QBrush(Qt::blue));
    o->flashing.mode = 1;
    o->flashing.bitUsed = true;
    o->flashing.bit.regName = "HW_Bit";
    o->flashing.bit.addrText = "5.5";
    scene->addItem(o);
    o->setPos(pos);
    return o;
}

// Corner i of n on the circle of radius r about (0, 0): (2i/n - 0.5) pi
// from the x axis, through single precision.
QPointF Corner(int i, int n, double r)
{
    const float a = float((2.0 * i / n - 0.5) * M_PI);
    return QPointF(float(0.0f + r * qCos(a)), float(0.0f + r * qSin(a)));
}

QByteArray PolygonGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        // The rectangle grown by half the line.
        const QRect place = Covering(QRectF(-41.5, -21.5, 83, 43).translated(100.5, 50.25));
        QPicture drawing;
        {
            QPainter p(&drawing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(0, 0), place.size()));
            p.setClipRect(QRect(QPoint(0, 0), place.size()));
            p.setTransform(QTransform::fromTranslate(100.5 - place.x(), 50.25 - place.y()), false);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(QBrush(Qt::blue));
            QPolygonF corners;
            for (int i = 0; i < 6; ++i)
                corners << Corner(i, 6, 20);
            p.drawPolygon(corners, Qt::OddEvenFill);
        }
        s << qint8(0xAB) << qint8(7) << place << drawing;
        s << qint8(0);   // no display condition
        s << qint8(1);
        if (AtLeast(target, "V107")) {
            s << true;
            BitTriple(s, 5, 5);
        }
    });
}

} // namespace

class TestRegularPolygon : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // The corners lie on the circle inscribed in the rectangle, the first
    // straight above the centre, the others clockwise on the screen.
    void corners_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPolygonF>("expected");   // the first corners
        QTest::addColumn<int>("count");
        QTest::newRow("triangle in 30 x 30") << 3 << QRectF(-15, -15, 30, 30)
                                            << QPolygonF(QVector<QPointF>{{0, -15}}) << 3;
        QTest::newRow("diamond") << 4 << QRectF(-15, -15, 30, 30)
                                 << QPolygonF(QVector<QPointF>{{0, -15}, {15, 0}, {0, 15}, {-15, 0}}) << 4;
        QTest::newRow("200 x 100: radius 50") << 6 << QRectF(-100, -50, 200, 100)
                                              << QPolygonF(QVector<QPointF>{{0, -50}, {43.30127, -25}}) << 6;
        QTest::newRow("255 corners") << 255 << QRectF(-15, -15, 30, 30) << QPolygonF(QVector<QPointF>{{0, -15}})
                                     << 255;
        QTest::newRow("2 sides: none") << 2 << QRectF(-15, -15, 30, 30) << QPolygonF() << 0;
    }

    void corners()
    {
        QFETCH(int, sides);
        QFETCH(QRectF, rect);
        QFETCH(QPolygonF, expected);
        QFETCH(int, count);
        BasicRegularPolygon o(rect);
        o.sides = quint8(sides);
        const QPolygonF corners = o.Corners();
        QCOMPARE(corners.size(), count);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(QLineF(corners.at(i), expected.at(i)).length() < 1e-4,
                     qPrintable(QString("corner %1 at (%2, %3)").arg(i).arg(corners.at(i).x()).arg(corners.at(i).y())));
        }
        const double radius = qMin(rect.width(), rect.height()) / 2;
        for (const QPointF& c : corners)
            QVERIFY(qAbs(QLineF(QPointF(0, 0), c).length() - radius) < 1e-4);
    }

    // A project before V107 has no flashing fields; every corner count up
    // to 255 is read back as it was stored.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("sides");
        QTest::newRow("V106") << "V106" << 200;
        QTest::newRow("V107") << "V107" << 3;
        QTest::newRow("V110, 255 corners") << "V110" << 255;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(int, sides);
        ScopedVersionTable table(RegularpolygonOrdinals, version);
        const bool v107 = version != "V106";
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BasicRegularPolygon> o(Load<BasicRegularPolygon>(Record(v107, quint8(sides)), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(o->pos(), QPointF(100, 50));
        QCOMPARE(o->sides, quint8(sides));
        QCOMPARE(o->transparency, quint8(90));
        QCOMPARE(o->lineType, qint8(2));
        QCOMPARE(o->lineWidth, quint8(4));
        QCOMPARE(o->lineColor, QColor(1, 2, 3));
        QCOMPARE(o->fillStyle, qint8(5));
        QCOMPARE(o->GetBrush().color(), QColor(4, 5, 6));
        QCOMPARE(o->patternColor, QColor(7, 8, 9));
        QCOMPARE(o->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(o->flashing.bit.addrText, QString(v107 ? "5.5" : ""));
        // Saved again, the fields after the head (the load renumbers) are
        // the ones read (a V107 project's).
        if (version == "V110")
            QCOMPARE(Saved(o.data()).mid(4 + 8 * 4 + 2), Record(true, quint8(sides)).mid(8 * 4 + 2));
    }

    void wrongEndMarkerIsRefused()
    {
        ScopedVersionTable table(RegularpolygonOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BasicRegularPolygon> o(Load<BasicRegularPolygon>(Record(true, 6, 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
    }

    // A new one: three corners, no line, a black fill.
    void defaults()
    {
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(BasicRegularPolygon::Type));
        auto* o = dynamic_cast<BasicRegularPolygon*>(item.data());
        QVERIFY(o);
        QCOMPARE(o->sides, quint8(3));
        QCOMPARE(o->lineType, qint8(0));
        QCOMPARE(o->GetBrush().color(), QColor(Qt::black));
        QCOMPARE(o->fillStyle, qint8(1));
        QCOMPARE(o->transparency, quint8(255));
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"})
            QTest::newRow(target) << QString(target);
    }

    void panelRecords()
    {
        QFETCH(QString, target);
        BasicRegularPolygon* o = PlacedPolygon(m_Project.frame);
        const QByteArray golden = PolygonGolden(target);
        if (target == "V106")
            QVERIFY2(Compile(o, target) == golden, qPrintable(FirstDifference(Compile(o, target), golden)));
        else
            CompareGolden("shapes/regularpolygon_" + target + ".bin", golden, Compile(o, target));
    }

    // The transparency is drawn as the colours' alpha, and painting or
    // building leaves the stored colours with their own: save, paint,
    // build, save gives the same bytes.
    void paintAndBuildChangeNothing()
    {
        BasicRegularPolygon* o = PlacedPolygon(m_Project.frame);
        o->transparency = 100;
        o->patternColor = QColor(7, 8, 9);
        const QByteArray before = Saved(o);
        const QImage image = PaintedOnBlue(o);
        for (const char* target : {"V102", "V107", "V109"})
            Compile(o, target);
        QCOMPARE(Saved(o), before);
        QCOMPARE(o->lineColor.alpha(), 255);
        QCOMPARE(o->GetBrush().color().alpha(), 255);
        // The blue fill drawn at alpha 100 over blue is blue; the red line
        // at alpha 100 over blue is a mix, not red.
        const QRgb line = image.pixel(60, 10 + 1);
        QVERIFY2(qRed(line) > 60 && qRed(line) < 200 && qBlue(line) > 60, qPrintable(QColor(line).name()));
    }

    // Fewer than three sides draw nothing, as does a transparency of 0.
    void drawsNothing_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("transparency");
        QTest::newRow("2 sides") << 2 << 255;
        QTest::newRow("clear") << 6 << 0;
    }

    void drawsNothing()
    {
        QFETCH(int, sides);
        QFETCH(int, transparency);
        BasicRegularPolygon* o = PlacedPolygon(m_Project.frame);
        o->sides = quint8(sides);
        o->transparency = quint8(transparency);
        QImage blue(120, 60, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        o->SetBrush(QBrush(Qt::white));
        QCOMPARE(PaintedOnBlue(o), blue);
    }

    // The recorded picture, drawn as the panel draws it, gives the pixels
    // the editor's scene shows there, a rotated polygon included.
    void recordedPictureMatchesTheScene_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QPointF>("scale");
        QTest::newRow("upright") << 0.0 << QPointF(1, 1);
        QTest::newRow("turned") << 30.0 << QPointF(1, 1);
        // its smoothed edges on the right and at the bottom are part of
        // the record's rectangle
        QTest::newRow("resized to a fraction of a pixel") << 0.0 << QPointF(1.13, 1.37);
    }

    void recordedPictureMatchesTheScene()
    {
        QFETCH(double, rotation);
        QFETCH(QPointF, scale);
        BasicRegularPolygon* o = PlacedPolygon(m_Project.frame, QPointF(200.3, 120.3));
        o->setRotation(rotation);
        o->Stretch(5, scale.x(), scale.y(), o->GetOppositeHandlePos(5));
        o->RecenterGeometry();
        QRect rect;
        QImage scene;
        QCOMPARE(RecordedPictureDifferences(o, &rect, &scene), 0);
    }
};

QTEST_MAIN(TestRegularPolygon)
#include "tst_regularpolygon.moc"
