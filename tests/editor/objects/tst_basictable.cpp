// The table grid: its inner lines, its drawing (frame, border, line
// types), its project record (the form before V107, refused records), its
// panel records per target version against golden bytes built from the
// record table, and the recorded picture against the scene's rendering.
#include "Frame.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "RecordedPicture.h"
#include "StreamBytes.h"
#include "shapes/BasicTable.h"

#include <QLineF>
#include <QPicture>
#include <QtTest>

namespace {

const VersionOrdinals BasictableOrdinals = {{"V105", 100}, {"V106", 120}, {"V107", 140}, {"V110", 250}};

// The record after the type number, from the record table.
QByteArray Record(bool v107, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 100.0 << 50.0 << 100.0 << 40.0 << qint16(5);
        s << QColor(1, 2, 3) << QBrush(QColor(4, 5, 6)) << true << qint8(5) << qint8(3) << false << true << qint8(2)
          << QColor(7, 8, 9);
        if (v107) {
            s << qint8(1) << true;
            WriteAddrFields(s, false, 0, 0, 2, "HW_Bit", "5.5");
        }
        s << end;
    });
}

// The look of the panel record fixtures: 3 rows and 5 columns on the local
// rect (-50, -20, 100, 40) at (100.5, 50.25), a red frame over a blue
// fill, green dashed lines, blinking while HW_Bit 5.5 is on.
BasicTable* PlacedTable(QGraphicsScene* scene, const QPointF& pos = QPointF(100.5, 50.25))
{
    auto* o = new BasicTable(QRectF(-50, -20, 100, 40));
    o->rows = 3;
    o->columns = 5;
    o->borderOn = true;
    o->borderColor = Qt::red;
    o->background = QBrush(Qt::blue);
    o->lineType = 1;
    o->lineColor = Qt::green;
    o->flashing.mode = 1;
    o->flashing.bitUsed = true;
    o->flashing.bit.regName = "HW_Bit";
    o->flashing.bit.addrText = "5.5";
    scene->addItem(o);
    o->setPos(pos);
    return o;
}

QByteArray TableGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        const QRect place = Covering(QRectF(-50, -20, 100, 40).translated(100.5, 50.25));
        QPicture drawing;
        {
            QPainter p(&drawing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(QPoint(0, 0), place.size()));
            p.setClipRect(QRect(QPoint(0, 0), place.size()));
            p.setTransform(QTransform::fromTranslate(100.5 - place.x(), 50.25 - place.y()), false);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QBrush(Qt::red), 1));
            p.setBrush(QBrush(Qt::blue));
            p.drawRect(QRectF(-49, -19, 98, 38));
            p.setPen(QPen(QBrush(Qt::green), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
            // Rows at a third and two thirds of the height, columns every 20.
            const QVector<QLineF> lines = {{-50, -20 + 40.0 / 3, 50, -20 + 40.0 / 3},
                                           {-50, -20 + 80.0 / 3, 50, -20 + 80.0 / 3},
                                           {-30, -20, -30, 20},
                                           {-10, -20, -10, 20},
                                           {10, -20, 10, 20},
                                           {30, -20, 30, 20}};
            // the lines' caps kept inside the table
            p.setClipRect(QRectF(-50, -20, 100, 40), Qt::IntersectClip);
            p.drawLines(lines);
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

QImage Painted(BasicTable* o)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(50, 20);
    o->paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

class TestBasicTable : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    // The rows and columns divide the whole rectangle; inner lines only for
    // two or more, and only of the kinds switched on.
    void gridLines_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QVector<QLineF>>("lines");
        const QVector<QLineF> rows = {{-50, -20 + 40.0 / 3, 50, -20 + 40.0 / 3}, {-50, -20 + 80.0 / 3, 50, -20 + 80.0 / 3}};
        const QVector<QLineF> columns = {{-30, -20, -30, 20}, {-10, -20, -10, 20}, {10, -20, 10, 20}, {30, -20, 30, 20}};
        QTest::newRow("100 x 40, 3 rows, 5 columns") << 3 << 5 << true << true << (rows + columns);
        QTest::newRow("rows only") << 3 << 5 << true << false << rows;
        QTest::newRow("columns only") << 3 << 5 << false << true << columns;
        QTest::newRow("one row, no column") << 1 << 0 << true << true << QVector<QLineF>();
        QTest::newRow("both off") << 3 << 5 << false << false << QVector<QLineF>();
    }

    void gridLines()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        QFETCH(QVector<QLineF>, lines);
        BasicTable o(QRectF(-50, -20, 100, 40));
        o.rows = quint8(rows);
        o.columns = quint8(columns);
        o.horizontalLines = horizontal;
        o.verticalLines = vertical;
        QCOMPARE(o.GridLines(), lines);
    }

    // A new table: light grey lines over a light grey rectangle whose
    // frame cannot be told from the fill; a border on draws its own colour
    // one pixel in. Line type 1 is dashed, 5 or more solid.
    void drawing()
    {
        BasicTable o(QRectF(-50, -20, 100, 40));
        QCOMPARE(o.rows, quint8(4));
        QCOMPARE(o.columns, quint8(4));
        QImage image = Painted(&o);
        // The frame straddles the pixels one in: there it is the fill.
        QCOMPARE(image.pixelColor(1, 15), QColor(224, 224, 224));
        QCOMPARE(image.pixelColor(3, 3), QColor(224, 224, 224));
        // The vertical line at x = -25 (pixel 25) runs through the frame to
        // the rectangle's edges, darker there than the frame's half pixel.
        QVERIFY(image.pixelColor(25, 0).red() < image.pixelColor(20, 0).red());
        QVERIFY(image.pixelColor(25, 39).red() < image.pixelColor(20, 39).red());
        QVERIFY(image.pixelColor(25, 5).red() < 224);

        o.borderOn = true;
        o.borderColor = Qt::red;
        image = Painted(&o);
        const QColor frame = image.pixelColor(1, 15);
        QVERIFY2(frame.red() > 200 && frame.green() < 150, qPrintable(frame.name()));
        QCOMPARE(image.pixelColor(3, 15), QColor(224, 224, 224));

        auto gaps = [&](quint8 type) {
            o.lineType = type;
            o.horizontalLines = false;
            o.lineColor = Qt::black;
            const QImage shown = Painted(&o);
            int light = 0;
            for (int y = 2; y < 38; ++y)
                light += shown.pixelColor(25, y).red() > 150 ? 1 : 0;
            return light;
        };
        QVERIFY(gaps(1) > 5);
        QCOMPARE(gaps(0), 0);
        QCOMPARE(gaps(7), 0);
    }

    // A project before V107 has no flashing fields; columns come before
    // rows.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("V106") << "V106";
        QTest::newRow("V107") << "V107";
        QTest::newRow("V110") << "V110";
    }

    void olderForms()
    {
        QFETCH(QString, version);
        ScopedVersionTable table(BasictableOrdinals, version);
        const bool v107 = version != "V106";
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BasicTable> o(Load<BasicTable>(Record(v107), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(o->pos(), QPointF(100, 50));
        QCOMPARE(o->GetLocalRect(), QRectF(-50, -20, 100, 40));
        QCOMPARE(o->borderColor, QColor(1, 2, 3));
        QCOMPARE(o->background.color(), QColor(4, 5, 6));
        QVERIFY(o->borderOn);
        QCOMPARE(o->columns, quint8(5));
        QCOMPARE(o->rows, quint8(3));
        QVERIFY(!o->horizontalLines);
        QVERIFY(o->verticalLines);
        QCOMPARE(o->lineType, quint8(2));
        QCOMPARE(o->lineColor, QColor(7, 8, 9));
        QCOMPARE(o->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(o->flashing.bit.addrText, QString(v107 ? "5.5" : ""));
        if (v107) {
            auto* shape = static_cast<AbstractShapeType<QGraphicsItem>*>(o.data());
            const QByteArray saved = StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });
            // After the type number and the head (the load renumbers).
            QCOMPARE(saved.mid(4 + 8 * 4 + 2), Record(true).mid(8 * 4 + 2));
        }
    }

    void wrongEndMarkerIsRefused()
    {
        ScopedVersionTable table(BasictableOrdinals, "V110");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BasicTable> o(Load<BasicTable>(Record(true, 0x55AA), &result, &atEnd));
        QCOMPARE(result, 7);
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
        BasicTable* o = PlacedTable(m_Project.frame);
        const QByteArray golden = TableGolden(target);
        if (target == "V106")
            QVERIFY2(Compile(o, target) == golden, qPrintable(FirstDifference(Compile(o, target), golden)));
        else
            CompareGolden("shapes/table_" + target + ".bin", golden, Compile(o, target));
    }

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
        BasicTable* o = PlacedTable(m_Project.frame, QPointF(200.3, 120.3));
        o->setRotation(rotation);
        o->Stretch(5, scale.x(), scale.y(), o->GetOppositeHandlePos(5));
        o->RecenterGeometry();
        QRect rect;
        QImage scene;
        QCOMPARE(RecordedPictureDifferences(o, &rect, &scene), 0);
    }
};

QTEST_MAIN(TestBasicTable)
#include "tst_basictable.moc"
