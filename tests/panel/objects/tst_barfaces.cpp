// The bar graph face (face code 10): the editor's golden records read to
// their end, the fill ratio and limit state they show for the registers'
// values, the painted bar, and a record whose style is no style.
#include "DataAccess.h"
#include "faces/BaseLampFnc.h"
#include "faces/FaceFill.h"
#include "faces/LampFnc_Histogram.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QPainter>
#include <QScopeGuard>
#include <QtTest>

namespace {

QByteArray Fixture(const QString& name)
{
    QFile f(PanelFixtures::Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the object list `list` onto `page`; true when the list was read
// whole and to its last byte.
bool ReadOnto(const QByteArray& list, QWidget* page)
{
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = page;
    return ObjectFactory::ReadList(s, context) && s.atEnd();
}

// The face's ratio and limit state, whatever its value type.
bool RatioOf(BaseLampFnc* face, float* ratio, int* limit)
{
    if (auto* f = dynamic_cast<LampFnc_Histogram<unsigned short>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<float>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else if (auto* f = dynamic_cast<LampFnc_Histogram<int>*>(face)) {
        *ratio = f->Ratio();
        *limit = f->Limit();
    } else {
        return false;
    }
    return true;
}

} // namespace

class TestBarFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // Two bar graphs one after the other: the first is read exactly to the
    // second's marker, the second to the end of the list.
    void editorRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<float>>("values");   // written as the face's value type from its addresses
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("limit");
        for (const char* version : {"V107", "V109"}) {
            const QString v = QLatin1String(version);
            // HW0 unsigned 16-bit, 0 to 65535
            QTest::addRow("bar %s", version) << "bars/bar_" + v + ".bin" << QList<float>{13107} << 0.2f << 0;
            // HW0 float, -10.5 to 100, limits 5 and 90
            QTest::addRow("bar %s above its upper limit", version)
                << "bars/bar_limits_" + v + ".bin" << QList<float>{95} << float((95 + 10.5) / 110.5) << 2;
            QTest::addRow("bar %s below its lower limit", version)
                << "bars/bar_limits_" + v + ".bin" << QList<float>{-20} << 0.f << 1;
            // HW100 signed 32-bit; range HW10, HW12; limits HW14, HW16
            QTest::addRow("tank %s", version)
                << "bars/tank_" + v + ".bin" << QList<float>{50, 0, 200, 10, 150} << 0.25f << 0;
            QTest::addRow("tank %s clamped to its maximum", version)
                << "bars/tank_" + v + ".bin" << QList<float>{300, 0, 200, 10, 150} << 1.f << 2;
            QTest::addRow("tank %s with its minimum above its maximum", version)
                << "bars/tank_" + v + ".bin" << QList<float>{70, 100, 50, 0, 1000} << 0.f << 0;
        }
    }
    void editorRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QList<float>, values);
        QFETCH(float, ratio);
        QFETCH(int, limit);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        const QByteArray list = record + record + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 2);
        if (file.contains("tank")) {
            const int addresses[] = {100, 10, 12, 14, 16};
            for (int i = 0; i < values.size(); ++i)
                DataWrite<int>(quint16(addresses[i]), 0, 0, int(values[i]));
        } else if (file.contains("limits")) {
            DataWrite<float>(0, 0, 0, values[0]);
        } else {
            DataWrite<unsigned short>(0, 0, 0, (unsigned short)values[0]);
        }
        BaseLampFnc* face = lamps.first()->Face();
        QVERIFY(face);
        face->Refresh();
        float shown = -1;
        int state = -1;
        QVERIFY(RatioOf(face, &shown, &state));
        QVERIFY2(qAbs(shown - ratio) < 1e-5f, qPrintable(QString::number(shown)));
        QCOMPARE(state, limit);
    }

    // The plain bar at half its range: the lower half of its track is the
    // bar's green, the upper half the track's grey.
    void barIsPaintedToItsRatio()
    {
        const QByteArray list = Fixture("bars/bar_V109.bin") + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(0, 0, 0, 32768);
        QVERIFY(face->Refresh());
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        face->Draw(&painter, QRectF(0, 0, 200, 120));
        painter.end();
        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::green));
        QCOMPARE(image.pixelColor(150, 20), QColor(192, 192, 192));
        QCOMPARE(image.pixelColor(150, 3), QColor(Qt::white));   // style 1 draws no frame
        // the same value again changes nothing
        QVERIFY(!face->Refresh());
    }

    // A value beyond an end of the range leaves the bar and its limit state
    // as they were: it asks for no repaint and the bar looks as it did; a
    // value within the range moves it.
    void aValueBeyondTheRangeRepaintsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<float>("first");
        QTest::addColumn<float>("still");
        QTest::addColumn<float>("moved");
        // HW100 signed 32-bit; range HW10 to HW12, written 0 to 200
        QTest::newRow("tank above its maximum") << "bars/tank_V109.bin" << 300.f << 400.f << 100.f;
        // HW0 float, -10.5 to 100, limits 5 and 90
        QTest::newRow("bar below its minimum") << "bars/bar_limits_V109.bin" << -20.f << -30.f << 50.f;
    }

    void aValueBeyondTheRangeRepaintsNothing()
    {
        QFETCH(QString, file);
        QFETCH(float, first);
        QFETCH(float, still);
        QFETCH(float, moved);
        const QByteArray list = Fixture(file) + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        const bool tank = file.contains("tank");
        const auto write = [tank](float value) {
            if (tank) {
                DataWrite<int>(100, 0, 0, int(value));
                DataWrite<int>(12, 0, 0, 200);
                DataWrite<int>(16, 0, 0, 1000);
            } else {
                DataWrite<float>(0, 0, 0, value);
            }
        };
        const auto picture = [face] {
            QImage image(120, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            face->Draw(&painter, QRectF(0, 0, 120, 200));
            return image;
        };
        write(first);
        QVERIFY(face->Refresh());
        const QImage before = picture();
        write(still);
        QVERIFY(!face->Refresh());
        QCOMPARE(picture(), before);
        write(moved);
        QVERIFY(face->Refresh());
        QVERIFY(picture() != before);
    }

    // The scale is kept between repaints of one size: a bar graph drawn
    // again for a new value, or at a new size, looks as one drawn there for
    // the first time.
    void keptScaleFollowsTheValueAndTheSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("bar") << "bars/bar_V109.bin";
        QTest::newRow("bar with limits") << "bars/bar_limits_V109.bin";
        QTest::newRow("tank") << "bars/tank_V109.bin";
    }

    void keptScaleFollowsTheValueAndTheSize()
    {
        QFETCH(QString, file);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        QWidget page;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 3);
        BaseLampFnc* face = lamps.at(0)->Face();
        BaseLampFnc* fresh = lamps.at(1)->Face();
        BaseLampFnc* wide = lamps.at(2)->Face();
        QVERIFY(face && fresh && wide);
        const auto draw = [](BaseLampFnc* f, QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            f->Draw(&painter, QRectF(QPointF(0, 0), size));
            return image;
        };
        const auto value = [&](float v) {
            // the plain bar spans 0 to 65535, the others their own ranges
            if (file.contains("limits"))
                DataWrite<float>(0, 0, 0, v);
            else
                DataWrite<unsigned short>(0, 0, 0, (unsigned short)(v * 1000));
            DataWrite<int>(100, 0, 0, int(v));
            DataWrite<int>(12, 0, 0, 200);
            face->Refresh();
            fresh->Refresh();
            wide->Refresh();
        };
        value(20);
        const QImage low = draw(face, QSize(120, 200));
        value(60);
        const QImage high = draw(face, QSize(120, 200));
        QVERIFY(high != low);
        QCOMPARE(high, draw(fresh, QSize(120, 200)));
        QCOMPARE(draw(face, QSize(200, 90)), draw(wide, QSize(200, 90)));
    }

    // Copies of a bar graph carry the part between their blink bit and
    // their value byte for byte: it is read once for them all, and every
    // copy is read to its end and shows what the one read shows. The same
    // bytes under another style, or under another HMI folder (the picture's
    // path depends on it), are read anew.
    void copiesReadTheirScaleOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("bar") << "bars/bar_V109.bin";
        QTest::newRow("bar with limits") << "bars/bar_limits_V109.bin";
        QTest::newRow("tank") << "bars/tank_V109.bin";
    }
    void copiesReadTheirScaleOnce()
    {
        QFETCH(QString, file);
        const QByteArray record = Fixture(file);
        QVERIFY(!record.isEmpty());
        const QString hmi = Utility::s_HMIPath;
        Utility::s_HMIPath = hmi + QStringLiteral("/copies");
        const auto restore = qScopeGuard([&] { Utility::s_HMIPath = hmi; });
        const int reads = HistogramScale::Reads();
        QWidget page;
        QVERIFY(ReadOnto(record + record + record + char(PanelFormat::EndMarker), &page));
        QCOMPARE(HistogramScale::Reads() - reads, 1);
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 3);
        if (file.contains("limits"))
            DataWrite<float>(0, 0, 0, 40);
        else
            DataWrite<unsigned short>(0, 0, 0, 40000);
        DataWrite<int>(100, 0, 0, 80);
        DataWrite<int>(12, 0, 0, 200);
        QList<QImage> images;
        for (Lamp* lamp : lamps) {
            QVERIFY(lamp->Face());
            lamp->Face()->Refresh();
            QImage image(140, 180, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            lamp->Face()->Draw(&painter, QRectF(0, 0, 140, 180));
            images << image;
        }
        QVERIFY(images.at(0) != QImage(140, 180, QImage::Format_RGB32));
        QCOMPARE(images.at(1), images.at(0));
        QCOMPARE(images.at(2), images.at(0));

        // marker, kind, rectangle, display condition, face code, value type
        const int styleAt = 1 + 1 + 16 + 1 + 1 + 1;
        // styles 0 and 1 carry no picture, 2 and more one: each is swapped
        // for one that reads the same fields
        const int style = record.at(styleAt);
        QByteArray restyled = record;
        restyled[styleAt] = char(style < 2 ? 1 - style : (style == 2 ? 3 : 2));
        QWidget other;
        QVERIFY(ReadOnto(restyled + char(PanelFormat::EndMarker), &other));
        QCOMPARE(HistogramScale::Reads() - reads, 2);
        Utility::s_HMIPath = hmi + QStringLiteral("/elsewhere");
        QWidget moved;
        QVERIFY(ReadOnto(record + char(PanelFormat::EndMarker), &moved));
        QCOMPARE(HistogramScale::Reads() - reads, 3);
    }

    // A style beyond the last draws nothing, and the record is still read
    // to its end (it carries no picture for such a style).
    void unknownStyleDrawsNothing()
    {
        QByteArray record = Fixture("bars/bar_V109.bin");
        // marker, kind, rectangle, display condition, face code, value type
        const int styleAt = 1 + 1 + 16 + 1 + 1 + 1;
        QCOMPARE(int(record.at(styleAt)), 1);
        record[styleAt] = char(40);
        const QByteArray list = record + char(PanelFormat::EndMarker);
        QWidget page;
        QVERIFY(ReadOnto(list, &page));
        BaseLampFnc* face = page.findChild<Lamp*>()->Face();
        DataWrite<unsigned short>(0, 0, 0, 65535);
        face->Refresh();
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        face->Draw(&painter, QRectF(0, 0, 200, 120));
        painter.end();
        QImage white(200, 120, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }

    // The fill codes: none, solid, a pattern in the second colour, and
    // codes beyond the last solid.
    void fillCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("none") << 0 << int(Qt::NoBrush) << QColor(Qt::black);
        QTest::newRow("solid") << 1 << int(Qt::SolidPattern) << QColor(Qt::green);
        QTest::newRow("pattern") << 9 << 9 << QColor(Qt::red);
        QTest::newRow("vertical gradient") << 17 << int(Qt::LinearGradientPattern) << QColor(Qt::green);
        QTest::newRow("radial gradient") << 25 << int(Qt::RadialGradientPattern) << QColor(Qt::green);
        QTest::newRow("beyond the last") << 40 << int(Qt::SolidPattern) << QColor(Qt::green);
    }
    void fillCodes()
    {
        QFETCH(int, code);
        QFETCH(int, style);
        QFETCH(QColor, colour);
        const QBrush brush = FaceFill(QRectF(0, 0, 10, 20), QBrush(Qt::green), Qt::red, quint8(code));
        QCOMPARE(int(brush.style()), style);
        if (style != Qt::NoBrush)
            QCOMPARE(brush.color(), colour);
    }
};

QTEST_MAIN(TestBarFaces)
#include "tst_barfaces.moc"
