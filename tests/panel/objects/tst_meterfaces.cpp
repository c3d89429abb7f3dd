// The meters' and the pie's faces and the scale's static shape: the
// editor's golden records read to their end through the object list; the
// pointer meter's needle at the range's ends and middle (clamped beyond
// them) and per dial type and direction on rendered images; the arch
// meter's uncovered arch, bands and cover, its scale without intervals and
// its numbers on a full circle, the editor's signed sector with negative
// values and values beyond its range; the dials' face and scale kept between
// repaints of one size, with the value drawn anew over them; the pie's slices in the proportions of the
// values (summed in 64 bits), equal slices of zeros; the whole-face blink
// (pie and meters repaint only when the phase turns); no needle, uncovered
// arch nor slices of PLC registers before their device's first answer;
// damaged records read to their end, not shown and reported once.
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "ImageAnswers.h"
#include "Lamp.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "faces/ArchCover.h"
#include "faces/DialFace.h"
#include "faces/FacePicture.h"
#include "faces/FixedLayer.h"
#include "faces/LampFncFactory.h"
#include "faces/LampFnc_ArchMeter.h"
#include "faces/LampFnc_Pie.h"
#include "faces/LampFnc_PointerMeter.h"
#include "shapes/SpcStaticShape.h"

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace FaceRecords;
using namespace FaceTesting;
using PanelFiles::Bytes;

namespace {

constexpr quint16 MeterValueWord = 300;
const Bit MeterBlinkBit{310, 1};

// The fixture font of the drawing probes: the records' "Times New Roman"
// drawn in a font the install script installs.
const char* const FixtureFamily = "WenQuanYi Micro Hei";

QFont Times(int px)
{
    QFont font("Times New Roman");
    font.setPixelSize(px);
    return font;
}

// area: the area bits of the attribute word (0: the panel's own words)
void ValueTriple(QDataStream& s, int valueClass, quint16 word = MeterValueWord, quint16 area = 0)
{
    s << qint16(area | valueClass << 13 | 2 << 10) << qint16(word) << qint16(0);
}

// ---- Records, field by field from the face tables ----

struct Pointer
{
    qint8 valueType = 0;
    qint8 blinkMode = 0;
    bool byBit = false;
    double min = 0, max = 100;      // in the width of the value type
    qint8 major = 5, minor = 2;
    double scaleStart = 0, scaleEnd = 100;
    bool clockwise = true;
    qint8 dialType = 0;
    bool ticks = false, numbers = false;
    quint16 valueWord = MeterValueWord;
    quint16 area = 0;
    Bit blinkBit = MeterBlinkBit;
};

void Limit(QDataStream& s, qint8 valueType, double value)
{
    if (valueType == 4)
        s << value;
    else if (valueType < 2)
        s << qint16(qint64(value));
    else
        s << qint32(qint64(value));
}

QByteArray PointerRecord(const Pointer& p)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(12) << p.valueType << p.blinkMode << p.byBit;
        WriteBit(s, p.blinkBit);
        ValueTriple(s, p.valueType, p.valueWord, p.area);
        Limit(s, p.valueType, p.min);
        Limit(s, p.valueType, p.max);
        s << p.major << p.minor << p.scaleStart << p.scaleEnd << p.clockwise << false << QColor(0, 0, 255)
          << QColor(0, 0, 0) << p.dialType << QColor(0, 200, 0) << QColor(0, 200, 0) << QColor(0, 0, 0) << Times(12)
          << QFont() << p.ticks << p.numbers << QColor(255, 0, 0) << qint8(0);
    });
}

struct Arch
{
    qint8 valueType = 0;
    qint8 blinkMode = 0;
    double min = 0, max = 100;
    double lowEnd = 36, highStart = 144;
    qint8 major = 6, minor = 4;
    double scaleStart = 0, scaleEnd = 100;
    bool clockwise = true;
    bool bands = false;
    bool ticks = false, numbers = false;
    qint16 start = 180, span = 180;
    quint16 valueWord = MeterValueWord;
    quint16 area = 0;
    Bit blinkBit = MeterBlinkBit;
};

QByteArray ArchRecord(const Arch& a)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(11) << a.valueType << a.blinkMode << false;
        WriteBit(s, a.blinkBit);
        ValueTriple(s, a.valueType, a.valueWord, a.area);
        Limit(s, a.valueType, a.min);
        Limit(s, a.valueType, a.max);
        s << a.lowEnd << a.highStart << a.major << a.minor << a.scaleStart << a.scaleEnd << a.clockwise << a.bands;
        s << QColor(0, 255, 0) << QColor(255, 0, 0) << QColor(255, 255, 0) << QColor(0, 255, 255) << QColor(0, 0, 0);
        s << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(0, 0, 0) << a.ticks << a.numbers << qint8(0) << Times(12)
          << Times(8) << a.start << a.span;
    });
}

struct Pie
{
    qint8 valueType = 0;
    qint16 count = 3;
    int colours = 3;
    qint8 blinkMode = 0;
    bool byBit = false;
    quint16 area = 0;
};

const QColor SliceColours[] = {QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(0, 200, 0),   QColor(255, 255, 0),
                               QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),   QColor(0, 128, 0),
                               QColor(0, 0, 128),   QColor(128, 128, 0), QColor(128, 0, 128), QColor(0, 128, 128),
                               QColor(64, 64, 64)};

QByteArray PieRecord(const Pie& p)
{
    return Bytes([&](QDataStream& s) {
        s << qint8(14) << p.valueType << qint16(p.area | (p.valueType == 2 ? 2 : 0) << 13 | 2 << 10)
          << qint16(MeterValueWord)
          << p.count;
        QVector<QColor> colours;
        for (int i = 0; i < p.colours; ++i)
            colours << SliceColours[i % 13];
        s << colours << p.blinkMode << p.byBit;
        WriteBit(s, MeterBlinkBit);
    });
}

// A record of kind 0 (a pointer meter), 1 (an arch meter) or 2 (a pie):
// the dials with ticks and numbers and their scale ending at scaleEnd.
QByteArray KindRecord(int kind, double scaleEnd, const Pie& pie = Pie())
{
    if (kind == 2)
        return PieRecord(pie);
    const auto look = [&](auto meter) {
        meter.ticks = meter.numbers = true;
        meter.scaleEnd = scaleEnd;
        return meter;
    };
    return kind == 0 ? PointerRecord(look(Pointer())) : ArchRecord(look(Arch()));
}

// The rows of a test over the kinds of KindRecord.
void KindRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pointer") << 0;
    QTest::newRow("arch") << 1;
    QTest::newRow("pie") << 2;
}

// The face of a record read exactly, else null.
std::unique_ptr<BaseLampFnc> FaceOf(const QByteArray& record)
{
    Built built = Build(record);
    return built.exact ? std::move(built.face) : nullptr;
}

template<typename Face>
Face* As(const std::unique_ptr<BaseLampFnc>& face)
{
    return dynamic_cast<Face*>(face.get());
}

void Values(std::initializer_list<quint32> values, bool wide)
{
    quint16 address = MeterValueWord;
    for (quint32 value : values) {
        if (wide) {
            DataWrite<unsigned int>(address, 0, 0, value);
            address += 2;
        } else {
            DataWrite<unsigned short>(address++, 0, 0, (unsigned short)value);
        }
    }
}

// The colour at `radius` from the middle of `image` in the direction of
// `degrees` (counter-clockwise from 3 o'clock).
QColor At(const QImage& image, double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return image.pixelColor(int(std::lround(image.width() / 2.0 + radius * std::cos(a))),
                            int(std::lround(image.height() / 2.0 - radius * std::sin(a))));
}

// Columns of `area` that hold a dark pixel.
int InkedColumns(const QImage& image, const QRect& area)
{
    int columns = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixelColor(x, y).value() < 100) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

} // namespace

class TestMeterFaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QFont::insertSubstitution("Times New Roman", FixtureFamily);
        QCOMPARE(QFontInfo(Times(12)).family(), QString(FixtureFamily));
    }

    void init()
    {
        ClearLocalWords();
        g_PublicFnc.Reset();
    }

    // ---- the editor's records ----

    void goldenRecordsAreReadToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("meter") << "metershow_V109.bin" << QRect(61, 21, 100, 80);
        QTest::newRow("float meter") << "metershow_float_V109.bin" << QRect(61, 21, 100, 80);
        QTest::newRow("sector diagram") << "sectordiagram_V109.bin" << QRect(250, 151, 100, 100);
        QTest::newRow("pie chart") << "piechart_V109.bin" << QRect(460, 260, 80, 80);
        QTest::newRow("scale") << "basicscale_V109.bin" << QRect(150, 50, 101, 201);
    }

    void goldenRecordsAreReadToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(QRect, geometry);
        QWidget page;
        QVERIFY(PanelFixtures::ReadOnto("meters/" + file, &page));
        if (file.startsWith("basicscale")) {
            const QList<SpcStaticShape*> shapes = page.findChildren<SpcStaticShape*>();
            QCOMPARE(shapes.size(), 1);
            QCOMPARE(shapes.first()->geometry(), geometry);
            QCOMPARE(shapes.first()->Picture().boundingRect(), QRect(QPoint(0, 0), geometry.size()));
            return;
        }
        const QList<Lamp*> lamps = page.findChildren<Lamp*>();
        QCOMPARE(lamps.size(), 1);
        QCOMPARE(lamps.first()->geometry(), geometry);
        BaseLampFnc* face = lamps.first()->Face();
        QVERIFY(face);
        if (file == "metershow_V109.bin")
            QVERIFY(dynamic_cast<LampFnc_PointerMeter<short>*>(face));
        else if (file == "metershow_float_V109.bin")
            QVERIFY(dynamic_cast<LampFnc_PointerMeter<float>*>(face));
        else if (file.startsWith("sector"))
            QVERIFY(dynamic_cast<LampFnc_ArchMeter<unsigned int>*>(face));
        else
            QCOMPARE(dynamic_cast<LampFnc_Pie<unsigned int>*>(face)->Values().size(), 4);
    }

    // A dial or a pie of BCD registers (the editor's records: the register
    // in the BCD base, the range 0 to 100 BCD-coded) places its needle, arch
    // or slices by the numbers the digits stand for; a digit above 9 counts
    // as 9. Share: the needle's fraction of the dial, the arch's place on its
    // scale of 0 to 100 as a fraction, the first slice's of the pie.
    void bcdDialsAndPiesFollowTheirDigits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<quint32>>("words");
        QTest::addColumn<double>("share");
        const QString pointer = "metershow_bcd16_V109.bin", arch = "sectordiagram_bcd32_V109.bin",
                      pie = "piechart_bcd16_V109.bin";
        QTest::newRow("pointer, 0x0050 is half") << pointer << QList<quint32>{0x0050} << 0.5;
        QTest::newRow("pointer, 0x0025 a quarter") << pointer << QList<quint32>{0x0025} << 0.25;
        QTest::newRow("pointer, 0x009A reads 99") << pointer << QList<quint32>{0x009A} << 0.99;
        QTest::newRow("pointer, 0x0150 beyond the range") << pointer << QList<quint32>{0x0150} << 1.0;
        QTest::newRow("arch, 0x00000075") << arch << QList<quint32>{0x00000075} << 0.75;
        QTest::newRow("arch, 0x00000100 the maximum") << arch << QList<quint32>{0x00000100} << 1.0;
        QTest::newRow("pie, 9 of 100") << pie << QList<quint32>{0x09, 0x10, 0x11, 0x70} << 0.09;
        QTest::newRow("pie, 0x0A reads 9 of 99") << pie << QList<quint32>{0x0A, 0x10, 0x10, 0x70} << 9.0 / 99;
    }
    void bcdDialsAndPiesFollowTheirDigits()
    {
        QFETCH(QString, file);
        QFETCH(QList<quint32>, words);
        QFETCH(double, share);
        // the editor's records read the panel's own words from 100 (the
        // arch meter from 120) in the BCD base
        const bool wide = file.startsWith("sector");
        quint16 address = wide ? 120 : 100;
        for (quint32 word : words) {
            if (wide) {
                DataWrite<unsigned int>(address, 0, 0, word);
                address += 2;
            } else {
                DataWrite<unsigned short>(address++, 0, 0, quint16(word));
            }
        }
        QWidget page;
        QVERIFY(PanelFixtures::ReadOnto("meters/" + file, &page));
        Lamp* lamp = page.findChild<Lamp*>();
        QVERIFY(lamp && lamp->Face());
        BaseLampFnc* face = lamp->Face();
        face->Refresh();
        double shown = -1;
        if (auto* needle = dynamic_cast<LampFnc_PointerMeter<unsigned short>*>(face))
            shown = needle->Fraction();
        else if (auto* cover = dynamic_cast<LampFnc_ArchMeter<unsigned int>*>(face))
            shown = cover->Position() / 100;
        else if (auto* slices = dynamic_cast<LampFnc_Pie<unsigned short>*>(face))
            shown = slices->Angles().value(0) / 360;
        QVERIFY2(std::abs(shown - share) < 1e-9, qPrintable(QString::number(shown, 'g', 12)));
    }

    // A scale turned by 0, 90, 180 or 270 degrees is drawn on the page
    // where the editor's scene shows it, within a pixel: every red pixel of
    // the one has a red pixel at most one pixel away in the other.
    void aTurnedScaleLandsWhereTheEditorShowsIt_data()
    {
        QTest::addColumn<int>("degrees");
        for (int degrees : {0, 90, 180, 270})
            QTest::addRow("%d", degrees) << degrees;
    }

    void aTurnedScaleLandsWhereTheEditorShowsIt()
    {
        QFETCH(int, degrees);
        const QString name = QStringLiteral("meters/basicscale_turned_%1").arg(degrees);
        QFile fixture(PanelFixtures::Path(name + "_V109.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QImage scene = QImage(PanelFixtures::Path(name + ".png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(scene.size(), QSize(800, 480));
        const QByteArray list = fixture.readAll().append(char(PanelFormat::EndMarker));
        QWidget page;
        page.resize(800, 480);
        page.setAutoFillBackground(true);
        QPalette white = page.palette();
        white.setColor(QPalette::Window, Qt::white);
        page.setPalette(white);
        QDataStream s(list);
        PanelFormat::Pin(s);
        ObjectContext context;
        context.parent = &page;
        QVERIFY(ObjectFactory::ReadList(s, context));
        for (SpcStaticShape* shape : page.findChildren<SpcStaticShape*>())
            shape->show();
        const QImage drawn = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto red = [](const QImage& image, int x, int y) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                return false;
            const QColor c = image.pixelColor(x, y);
            return c.red() > 150 && c.green() < 100 && c.blue() < 100;
        };
        // the red pixels of `from` that have none of `to` within a pixel
        const auto strays = [&red](const QImage& from, const QImage& to, int& count) {
            int stray = 0;
            count = 0;
            for (int y = 0; y < from.height(); ++y) {
                for (int x = 0; x < from.width(); ++x) {
                    if (!red(from, x, y))
                        continue;
                    ++count;
                    bool near = false;
                    for (int dy = -1; dy <= 1 && !near; ++dy) {
                        for (int dx = -1; dx <= 1 && !near; ++dx)
                            near = red(to, x + dx, y + dy);
                    }
                    stray += near ? 0 : 1;
                }
            }
            return stray;
        };
        int shown = 0, panel = 0;
        QCOMPARE(strays(scene, drawn, shown), 0);
        QCOMPARE(strays(drawn, scene, panel), 0);
        QVERIFY(shown > 300);
        QVERIFY(panel > 300);
    }

    // ---- the pointer meter ----

    // The needle's share of the scale follows the register between the
    // range's ends, clamped beyond them.
    void needleFollowsTheValue_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fraction");
        QTest::newRow("minimum") << 0 << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("half") << 0 << 0.0 << 100.0 << 50.0 << 0.5;
        QTest::newRow("maximum") << 0 << 0.0 << 100.0 << 100.0 << 1.0;
        QTest::newRow("above the maximum") << 0 << 0.0 << 100.0 << 150.0 << 1.0;
        QTest::newRow("signed, below the minimum") << 1 << -50.0 << 50.0 << -70.0 << 0.0;
        QTest::newRow("signed, a quarter") << 1 << -50.0 << 50.0 << -25.0 << 0.25;
        QTest::newRow("32-bit unsigned") << 2 << 0.0 << 4000000.0 << 3000000.0 << 0.75;
        QTest::newRow("32-bit signed") << 3 << -100000.0 << 100000.0 << 50000.0 << 0.75;
        QTest::newRow("float") << 4 << -1.0 << 1.0 << 0.5 << 0.75;
    }

    void needleFollowsTheValue()
    {
        QFETCH(int, valueType);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(double, fraction);
        Pointer p;
        p.valueType = qint8(valueType);
        p.min = min;
        p.max = max;
        const Built built = Build(PointerRecord(p));
        QCOMPARE(built.outcome, FaceRecord::Read);
        QVERIFY(built.exact);
        switch (valueType) {
        case 0:
            DataWrite<unsigned short>(MeterValueWord, 0, 0, (unsigned short)value);
            break;
        case 1:
            DataWrite<short>(MeterValueWord, 0, 0, short(value));
            break;
        case 2:
            DataWrite<unsigned int>(MeterValueWord, 0, 0, (unsigned int)value);
            break;
        case 3:
            DataWrite<int>(MeterValueWord, 0, 0, int(value));
            break;
        default:
            DataWrite<float>(MeterValueWord, 0, 0, float(value));
            break;
        }
        // the needle starts at the scale's start: a value that leaves it
        // there repaints nothing
        QCOMPARE(built.face->Refresh(), fraction != 0);
        double shown = 0;
        if (auto* f = dynamic_cast<LampFnc_PointerMeter<unsigned short>*>(built.face.get()))
            shown = f->Fraction();
        else if (auto* f = dynamic_cast<LampFnc_PointerMeter<short>*>(built.face.get()))
            shown = f->Fraction();
        else if (auto* f = dynamic_cast<LampFnc_PointerMeter<unsigned int>*>(built.face.get()))
            shown = f->Fraction();
        else if (auto* f = dynamic_cast<LampFnc_PointerMeter<int>*>(built.face.get()))
            shown = f->Fraction();
        else
            shown = dynamic_cast<LampFnc_PointerMeter<float>*>(built.face.get())->Fraction();
        QVERIFY2(std::abs(shown - fraction) < 1e-6, qPrintable(QString::number(shown)));
        // nothing changed: no repaint
        QVERIFY(!built.face->Refresh());
    }

    // Where the needle points, per dial type and direction, at the scale's
    // start and end: on 200 x 200, the needle 60 long.
    void needleDirections_data()
    {
        QTest::addColumn<int>("dialType");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<double>("degrees");   // Qt's angle of the needle's tip
        QTest::newRow("half dial, clockwise, start: 9 o'clock") << 0 << true << false << 180.0;
        QTest::newRow("half dial, clockwise, end: 3 o'clock") << 0 << true << true << 0.0;
        QTest::newRow("half dial, anticlockwise, start: 3 o'clock") << 0 << false << false << 0.0;
        QTest::newRow("half dial, anticlockwise, end: 9 o'clock") << 0 << false << true << 180.0;
        QTest::newRow("full from the top, clockwise: up") << 1 << true << false << 90.0;
        QTest::newRow("full from the top, anticlockwise: up") << 1 << false << false << 90.0;
        QTest::newRow("full from the bottom: down") << 2 << true << false << 270.0;
        QTest::newRow("three quarters, clockwise: down-left") << 3 << true << false << 225.0;
        QTest::newRow("three quarters, clockwise, end: down-right") << 3 << true << true << 315.0;
        QTest::newRow("three quarters, anticlockwise: down-right") << 3 << false << false << 315.0;
    }

    void needleDirections()
    {
        QFETCH(int, dialType);
        QFETCH(bool, clockwise);
        QFETCH(bool, atEnd);
        QFETCH(double, degrees);
        Pointer p;
        p.dialType = qint8(dialType);
        p.clockwise = clockwise;
        std::unique_ptr<BaseLampFnc> face = FaceOf(PointerRecord(p));
        QVERIFY(face);
        DataWrite<unsigned short>(MeterValueWord, 0, 0, atEnd ? 100 : 0);
        face->Refresh();
        const QImage image = Render(*face, QSize(200, 200));
        // the needle's tip is narrow: its pixels are red, some of them blended
        const auto needle = [&image](double at) {
            const QColor c = At(image, at, 40);
            return c.red() > 200 && c.green() < 80 && c.blue() < 80;
        };
        QVERIFY(needle(degrees));
        QVERIFY(!needle(degrees + 180));
        QVERIFY(!needle(degrees + 90));
        QCOMPARE(At(image, 0, 0), Black);   // the hub
    }

    // A dial's numbers with the fixture font: the upper half's 0 stands left
    // of 9 o'clock clockwise, right of 3 o'clock anticlockwise.
    void pointerNumbers_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::newRow("clockwise") << true;
        QTest::newRow("anticlockwise") << false;
    }

    void pointerNumbers()
    {
        QFETCH(bool, clockwise);
        Pointer p;
        p.clockwise = clockwise;
        p.ticks = true;
        p.numbers = true;
        p.major = 9;
        p.scaleEnd = 8;
        auto face = FaceOf(PointerRecord(p));
        QVERIFY(face);
        face->Refresh();
        const QImage image = Render(*face, QSize(200, 200));
        // numbers at 70 from the centre: at 9 o'clock right-aligned on the
        // anchor, at 3 o'clock left-aligned on it
        const QRect left(100 - 70 - 12, 92, 12, 16);
        const QRect right(100 + 70, 92, 12, 16);
        QVERIFY(InkedColumns(image, left) > 0);
        QVERIFY(InkedColumns(image, right) > 0);
        p.scaleEnd = 0.0001;   // every number "0"
        auto zeros = FaceOf(PointerRecord(p));
        zeros->Refresh();
        const QImage zero = Render(*zeros, QSize(200, 200));
        const QRect start = clockwise ? left : right;
        const QRect end = clockwise ? right : left;
        QCOMPARE(image.copy(start), zero.copy(start));
        QVERIFY(image.copy(end) != zero.copy(end));
    }

    // A scale whose numbers are equal (which the meter's dialog lets pass
    // while its numbers are hidden) still spreads the range over the dial.
    void equalScaleNumbersStillPlaceTheNeedle()
    {
        Pointer p;
        p.scaleStart = 5;
        p.scaleEnd = 5;
        auto face = FaceOf(PointerRecord(p));
        QVERIFY(face);
        DataWrite<unsigned short>(MeterValueWord, 0, 0, 25);
        face->Refresh();
        QCOMPARE(As<LampFnc_PointerMeter<unsigned short>>(face)->Fraction(), 0.25);
    }

    // ---- the arch meter ----

    // The arch is uncovered from the start to the value: 0..100 on the scale
    // 0..50 over 180 degrees from 9 o'clock clockwise.
    void archFollowsTheValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("angle");
        QTest::newRow("minimum") << 0 << 0.0;
        QTest::newRow("a quarter") << 25 << 45.0;
        QTest::newRow("clamped above the maximum") << 150 << 180.0;
    }

    void archFollowsTheValue()
    {
        QFETCH(int, value);
        QFETCH(double, angle);
        Arch a;
        a.scaleEnd = 50;
        auto face = FaceOf(ArchRecord(a));
        QVERIFY(face);
        DataWrite<unsigned short>(MeterValueWord, 0, 0, quint16(value));
        face->Refresh();
        auto* arch = As<LampFnc_ArchMeter<unsigned short>>(face);
        QCOMPARE(arch->ValueAngle(), angle);
        QCOMPARE(arch->Position(), angle / 180 * 50);
        const QImage image = Render(*face, QSize(100, 100));
        // the ring between 0.42 R and 0.6 R: yellow up to the value, grey after it
        if (angle > 10)
            QCOMPARE(At(image, 180 - angle / 2, 25), QColor(255, 255, 0));
        if (angle < 170) {
            const QColor cover = At(image, 180 - (angle + 180) / 2, 25);
            QVERIFY(cover.red() == cover.green() && cover.green() == cover.blue());
        }
    }

    // The editor's sector of 16-bit signed values (-100..100, limits -50 and
    // 50, from 9 o'clock clockwise over 270 degrees, the panel's own word
    // 120): negative values and those beyond either end of the range land
    // on the arch, clamped at its ends, and the bands split at a quarter
    // and three quarters of it.
    void signedSectorOfTheEditor_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("angle");
        QTest::newRow("minimum") << -100 << 0.0;
        QTest::newRow("negative, in the low band") << -75 << 33.75;
        QTest::newRow("zero, the middle") << 0 << 135.0;
        QTest::newRow("positive") << 50 << 202.5;
        QTest::newRow("maximum") << 100 << 270.0;
        QTest::newRow("above the maximum") << 150 << 270.0;
        QTest::newRow("the lowest 16-bit value") << -32768 << 0.0;
        QTest::newRow("the highest 16-bit value") << 32767 << 270.0;
    }

    void signedSectorOfTheEditor()
    {
        QFETCH(int, value);
        QFETCH(double, angle);
        DataWrite<short>(120, 0, 0, short(value));
        QWidget page;
        QVERIFY(PanelFixtures::ReadOnto("meters/sectordiagram_int16_V109.bin", &page));
        Lamp* lamp = page.findChild<Lamp*>();
        QVERIFY(lamp);
        auto* arch = dynamic_cast<LampFnc_ArchMeter<short>*>(lamp->Face());
        QVERIFY(arch);
        arch->Refresh();
        QVERIFY2(std::abs(arch->ValueAngle() - angle) < 1e-9, qPrintable(QString::number(arch->ValueAngle())));
        QVERIFY(std::abs(arch->Position() - angle / 270 * 100) < 1e-9);
        if (value < 100)
            return;
        // all uncovered: low, normal and high band clockwise from 9 o'clock
        const QImage image = Render(*arch, QSize(100, 100));
        QCOMPARE(At(image, 180 - 30, 25), QColor(0, 255, 0));
        QCOMPARE(At(image, 180 - 135, 25), QColor(1, 2, 3));
        QCOMPARE(At(image, 180 - 240, 25), QColor(255, 0, 0));
    }

    // The bands split at the two angles; counter-clockwise mirrors them
    // about the start.
    void archBands_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("low band") << true << 170.0 << QColor(0, 255, 0);
        QTest::newRow("normal band") << true << 90.0 << QColor(255, 255, 0);
        QTest::newRow("high band") << true << 10.0 << QColor(255, 0, 0);
        QTest::newRow("counter-clockwise, low band") << false << 190.0 << QColor(0, 255, 0);
        QTest::newRow("counter-clockwise, high band") << false << 350.0 << QColor(255, 0, 0);
    }

    void archBands()
    {
        QFETCH(bool, clockwise);
        QFETCH(double, degrees);
        QFETCH(QColor, colour);
        Arch a;
        a.bands = true;
        a.clockwise = clockwise;
        auto face = FaceOf(ArchRecord(a));
        DataWrite<unsigned short>(MeterValueWord, 0, 0, 100);   // all uncovered
        face->Refresh();
        QCOMPARE(At(Render(*face, QSize(100, 100)), degrees, 25), colour);
    }

    // A single major tick leaves the scale without intervals: no cover, so
    // the whole arch shows; a full circle of five majors draws four numbers.
    void archScaleEdges()
    {
        Arch a;
        a.major = 1;
        auto face = FaceOf(ArchRecord(a));
        face->Refresh();
        QCOMPARE(As<LampFnc_ArchMeter<unsigned short>>(face)->ValueAngle(), -1.0);
        QCOMPARE(At(Render(*face, QSize(100, 100)), 20, 25), QColor(255, 255, 0));

        a.major = 5;
        a.start = 90;
        a.span = 360;
        a.ticks = true;
        a.numbers = true;
        face = FaceOf(ArchRecord(a));
        face->Refresh();
        const QImage image = Render(*face, QSize(300, 300));
        // at the top "0" alone: the last number, "100", would fall on it
        const int top = InkedColumns(image, QRect(120, 0, 60, 68));
        QVERIFY2(top > 0 && top < 12, qPrintable(QString::number(top)));
        QVERIFY(InkedColumns(image, QRect(0, 130, 68, 40)) >= 12);   // "75" at 9 o'clock
    }

    // A dial measures its scale numbers once per size: painted again at
    // the same size, at another size and back, it looks as a dial painted
    // at that size for the first time.
    void scaleNumbersFollowTheSize_data()
    {
        QTest::addColumn<bool>("arch");
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("next");
        QTest::newRow("pointer, larger") << false << QSize(120, 120) << QSize(300, 200);
        QTest::newRow("pointer, smaller") << false << QSize(300, 300) << QSize(150, 100);
        QTest::newRow("pointer, the same") << false << QSize(200, 200) << QSize(200, 200);
        QTest::newRow("arch, larger") << true << QSize(120, 120) << QSize(300, 300);
        QTest::newRow("arch, narrower") << true << QSize(300, 300) << QSize(200, 300);
    }

    void scaleNumbersFollowTheSize()
    {
        QFETCH(bool, arch);
        QFETCH(QSize, first);
        QFETCH(QSize, next);
        const auto make = [arch] {
            if (arch) {
                Arch a;
                a.major = 5;
                a.ticks = true;
                a.numbers = true;
                return FaceOf(ArchRecord(a));
            }
            Pointer p;
            p.ticks = true;
            p.numbers = true;
            p.major = 9;
            p.scaleEnd = 80;
            return FaceOf(PointerRecord(p));
        };
        auto face = make();
        auto fresh = make();
        QVERIFY(face && fresh);
        face->Refresh();
        fresh->Refresh();
        const QImage firstLook = Render(*face, first);
        QCOMPARE(Render(*face, first), firstLook);
        QCOMPARE(Render(*face, next), Render(*fresh, next));
        QCOMPARE(Render(*face, first), firstLook);
    }

    // The dials keep their face and scale between repaints while their size
    // stays; what the value moves (the needle, the arch's cover and the
    // value) is drawn anew: a dial drawn again for a new value looks as a
    // dial drawn for the first time at that value.
    void keptDialFollowsTheValue_data()
    {
        QTest::addColumn<bool>("arch");
        QTest::addColumn<int>("dialType");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<bool>("bands");
        QTest::newRow("pointer, half dial") << false << 0 << true << false;
        QTest::newRow("pointer, full dial, anticlockwise") << false << 1 << false << false;
        QTest::newRow("pointer, full dial from the top") << false << 2 << true << false;
        QTest::newRow("pointer, three quarters") << false << 3 << true << false;
        QTest::newRow("arch, one band") << true << 0 << true << false;
        QTest::newRow("arch, three bands, anticlockwise") << true << 0 << false << true;
    }

    void keptDialFollowsTheValue()
    {
        QFETCH(bool, arch);
        QFETCH(int, dialType);
        QFETCH(bool, clockwise);
        QFETCH(bool, bands);
        const auto make = [&] {
            if (arch) {
                Arch a;
                a.ticks = a.numbers = true;
                a.clockwise = clockwise;
                a.bands = bands;
                return FaceOf(ArchRecord(a));
            }
            Pointer p;
            p.ticks = p.numbers = true;
            p.dialType = qint8(dialType);
            p.clockwise = clockwise;
            return FaceOf(PointerRecord(p));
        };
        auto face = make();
        QVERIFY(face);
        const QSize size(160, 160);
        Values({20}, false);
        face->Refresh();
        const QImage before = Render(*face, size);
        Values({70}, false);
        QVERIFY(face->Refresh());
        auto fresh = make();
        QVERIFY(fresh);
        fresh->Refresh();
        const QImage after = Render(*face, size);
        QVERIFY(after != before);
        QCOMPARE(after, Render(*fresh, size));
    }

    // A dial's fixed layers are shared for the run by the faces of the same
    // record at the same size, never by those of another record: at the
    // same value a dial with other scale numbers shows its own.
    void fixedLayersAreSharedByTheSameRecord_data()
    {
        QTest::addColumn<bool>("arch");
        QTest::newRow("pointer") << false;
        QTest::newRow("arch") << true;
    }

    void fixedLayersAreSharedByTheSameRecord()
    {
        QFETCH(bool, arch);
        const auto record = [&](qint8 major) {
            if (arch) {
                Arch a;
                a.ticks = a.numbers = true;
                a.major = major;
                return ArchRecord(a);
            }
            Pointer p;
            p.ticks = p.numbers = true;
            p.major = major;
            return PointerRecord(p);
        };
        const QSize size(150, 150);
        Values({40}, false);
        auto first = FaceOf(record(5));
        auto same = FaceOf(record(5));
        auto other = FaceOf(record(3));
        QVERIFY(first && same && other);
        for (auto* face : {first.get(), same.get(), other.get()})
            face->Refresh();
        const QImage firstImage = Render(*first, size);
        QCOMPARE(Render(*same, size), firstImage);
        QVERIFY(Render(*other, size) != firstImage);
    }

    // Copies of one dial bound to other registers (an operator screen's
    // row of alike meters) draw its fixed layers once for them all, and
    // each still shows its own value; a dial of another look draws its own.
    void dialsAlikeButForTheirRegistersShareTheirLayers_data()
    {
        QTest::addColumn<bool>("arch");
        QTest::newRow("pointer") << false;
        QTest::newRow("arch") << true;
    }

    void dialsAlikeButForTheirRegistersShareTheirLayers()
    {
        QFETCH(bool, arch);
        // scale ends no other test draws, so that no earlier layer is found
        const auto record = [&](quint16 word, Bit blink, double scaleEnd) {
            const auto look = [&](auto meter) {
                meter.ticks = meter.numbers = true;
                meter.scaleEnd = scaleEnd;
                meter.valueWord = word;
                meter.blinkBit = blink;
                return meter;
            };
            return arch ? ArchRecord(look(Arch())) : PointerRecord(look(Pointer()));
        };
        constexpr quint16 CopyWord = MeterValueWord + 20;
        auto first = FaceOf(record(MeterValueWord, MeterBlinkBit, 173));
        auto copy = FaceOf(record(CopyWord, Bit{330, 2}, 173));
        auto other = FaceOf(record(MeterValueWord, MeterBlinkBit, 211));
        QVERIFY(first && copy && other);
        Values({20}, false);
        DataWrite<unsigned short>(CopyWord, 0, 0, 70);
        for (auto* face : {first.get(), copy.get(), other.get()})
            face->Refresh();
        const QSize size(140, 140);
        const int before = FixedLayer::AllRenders();
        const QImage firstImage = Render(*first, size);
        QCOMPARE(FixedLayer::AllRenders() - before, 2);
        const QImage copyImage = Render(*copy, size);
        QCOMPARE(FixedLayer::AllRenders() - before, 2);
        QVERIFY(copyImage != firstImage);
        Values({70}, false);
        QVERIFY(first->Refresh());
        QCOMPARE(Render(*first, size), copyImage);
        Render(*other, size);
        QCOMPARE(FixedLayer::AllRenders() - before, 4);
    }

    // A dial or pie of a record read before is copied from the face read
    // then: the copy takes the values its registers hold as it is made, as
    // a face read anew does, and a dial's copy shares the layers its
    // record names rather than drawing them again.
    void aRecordReadAgainIsCopied_data() { KindRows(); }

    void aRecordReadAgainIsCopied()
    {
        QFETCH(int, kind);
        Pie pie;
        pie.count = 4;
        pie.colours = 4;
        // a scale end no other test draws, so that no earlier layer is found
        const QByteArray record = KindRecord(kind, 161, pie);
        const QSize size(131, 131);
        Values({10, 20, 30, 40}, false);
        auto first = FaceOf(record);
        QVERIFY(first);
        first->Refresh();
        Render(*first, size);
        Values({70, 30, 20, 10}, false);
        const int reads = LampFncFactory::Reads();
        auto copy = FaceOf(record);
        QVERIFY(copy);
        QCOMPARE(LampFncFactory::Reads(), reads);
        if (kind == 2) {
            QCOMPARE(As<LampFnc_Pie<unsigned short>>(copy)->Values(), (QList<unsigned short>{70, 30, 20, 10}));
            QVERIFY(!copy->Refresh());
        } else {
            copy->Refresh();
        }
        QVERIFY(first->Refresh());
        const int renders = FixedLayer::AllRenders();
        const QImage copied = Render(*copy, size);
        QCOMPARE(FixedLayer::AllRenders(), renders);
        QCOMPARE(copied, Render(*first, size));
        QVERIFY(!Blank(copied));
    }

    // A layer of a name shares its pixels with the layers of that name at
    // the same size: drawn once for them all; another name or size draws.
    void namedLayersAreDrawnOncePerNameAndSize_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("renders");
        QTest::addColumn<bool>("otherFont");   // the painter's font differs
        QTest::newRow("the same name and size") << QByteArray("dial A") << QSize(90, 70) << 0 << false;
        QTest::newRow("another name") << QByteArray("dial B") << QSize(90, 70) << 1 << false;
        QTest::newRow("another size") << QByteArray("dial A") << QSize(91, 70) << 1 << false;
        QTest::newRow("no name") << QByteArray() << QSize(90, 70) << 1 << false;
        QTest::newRow("another font") << QByteArray("dial A") << QSize(90, 70) << 1 << true;
    }

    void namedLayersAreDrawnOncePerNameAndSize()
    {
        QFETCH(QByteArray, name);
        QFETCH(QSize, size);
        QFETCH(int, renders);
        QFETCH(bool, otherFont);
        const QColor colour = name == "dial B" ? Qt::blue : Qt::red;
        const auto paint = [&](const QColor& c) {
            return [c](QPainter* p, const QRectF& r) { p->fillRect(r, c); };
        };
        // a name unique to this row's run, drawn first at 90 x 70
        const QByteArray prefix = QByteArray(QTest::currentDataTag());
        FixedLayer first;
        first.Share(prefix + "dial A");
        Render([&](QPainter& p, const QRectF& r) { first.Draw(&p, r, paint(Qt::red)); }, QSize(90, 70));
        QCOMPARE(first.Renders(), 1);
        FixedLayer second;
        if (!name.isEmpty())
            second.Share(prefix + name);
        QFont bold = QFont();
        bold.setBold(true);
        const QImage image = Render(
            [&](QPainter& p, const QRectF& r) {
                if (otherFont)
                    p.setFont(bold);
                second.Draw(&p, r, paint(colour));
            },
            size);
        QCOMPARE(second.Renders(), renders);
        QVERIFY(second.Kept());
        QCOMPARE(image.pixelColor(size.width() / 2, size.height() / 2), colour);
    }

    // A layer named for the run is put down from the part its drawing
    // touched, and an opaque one without its alpha channel: over any
    // backdrop, device and way of putting pixels down, the pixels come out
    // as the whole picture drawn over them.
    void aKeptLayerLandsAsItsWholePicture_data()
    {
        QTest::addColumn<int>("drawing");   // 0 a corner, 1 opaque, 2 nothing, 3 a text, 4 opaque gradient
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("format");
        const int over = QPainter::CompositionMode_SourceOver;
        const int rgb = QImage::Format_RGB32, argb = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("a corner") << 0 << 1.0 << over << rgb;
        QTest::newRow("a corner, see-through device") << 0 << 1.0 << over << argb;
        QTest::newRow("a corner, half opacity") << 0 << 0.5 << over << rgb;
        QTest::newRow("a corner, drawn as source") << 0 << 1.0 << int(QPainter::CompositionMode_Source) << rgb;
        QTest::newRow("opaque") << 1 << 1.0 << over << rgb;
        QTest::newRow("opaque, see-through device") << 1 << 1.0 << over << argb;
        QTest::newRow("opaque, half opacity") << 1 << 0.5 << over << rgb;
        QTest::newRow("opaque, multiplied") << 1 << 1.0 << int(QPainter::CompositionMode_Multiply) << rgb;
        QTest::newRow("opaque, 16-bit device") << 1 << 1.0 << over << int(QImage::Format_RGB16);
        QTest::newRow("opaque gradient, 16-bit device") << 4 << 1.0 << over << int(QImage::Format_RGB16);
        QTest::newRow("nothing") << 2 << 1.0 << over << rgb;
        QTest::newRow("nothing, drawn as source") << 2 << 1.0 << int(QPainter::CompositionMode_Source) << rgb;
        QTest::newRow("a text") << 3 << 1.0 << over << rgb;
        QTest::newRow("a text, 16-bit device") << 3 << 1.0 << over << int(QImage::Format_RGB16);
    }

    void aKeptLayerLandsAsItsWholePicture()
    {
        QFETCH(int, drawing);
        QFETCH(double, opacity);
        QFETCH(int, mode);
        QFETCH(int, format);
        const auto paint = [drawing](QPainter* p, const QRectF& r) {
            switch (drawing) {
            case 0:
                p->fillRect(QRectF(r.right() - 9, r.bottom() - 6, 5, 4), QColor(200, 30, 30, 160));
                p->drawLine(QPointF(r.right() - 12, r.bottom() - 2), QPointF(r.right() - 1, r.bottom() - 9));
                break;
            case 1:
                p->fillRect(r, QColor(20, 140, 60));
                p->setPen(Qt::white);
                p->drawText(r, Qt::AlignCenter, QStringLiteral("7.25"));
                break;
            case 3:
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(QColor(0, 0, 120));
                p->drawText(r.adjusted(10, 5, -10, -5), Qt::AlignCenter, QStringLiteral("-12.5"));
                break;
            case 4: {
                QLinearGradient gradient(r.topLeft(), r.bottomRight());
                gradient.setColorAt(0, QColor(250, 10, 10));
                gradient.setColorAt(1, QColor(10, 10, 250));
                p->fillRect(r, gradient);
                break;
            }
            default:
                break;
            }
        };
        const QRectF place(7, 5, 60, 40);
        // a backdrop of many colours, some of them see-through
        QImage backdrop(80, 60, QImage::Format(format));
        for (int y = 0; y < backdrop.height(); ++y) {
            for (int x = 0; x < backdrop.width(); ++x)
                backdrop.setPixelColor(x, y, QColor(x * 3, y * 4, (x * y) % 256, format == QImage::Format_RGB16 || format == QImage::Format_RGB32 ? 255 : 90 + x));
        }
        const auto putDown = [&](const std::function<void(QPainter&)>& draw) {
            QImage image = backdrop.copy();
            QPainter painter(&image);
            painter.setOpacity(opacity);
            painter.setCompositionMode(QPainter::CompositionMode(mode));
            draw(painter);
            painter.end();
            return image;
        };
        QPixmap whole(place.size().toSize());
        whole.fill(Qt::transparent);
        {
            QPainter p(&whole);
            paint(&p, QRectF(QPointF(0, 0), place.size()));
        }
        const QImage expected = putDown([&](QPainter& p) { p.drawPixmap(place.topLeft(), whole); });
        FixedLayer layer;
        layer.Share(QByteArray("whole picture ") + QTest::currentDataTag());
        for (int round = 1; round <= 2; ++round) {
            const QImage shown = putDown([&](QPainter& p) { layer.Draw(&p, place, paint); });
            QVERIFY(layer.Kept());
            QCOMPARE(shown, expected);
        }
        // another layer of the name takes the kept pixels and puts them down alike
        FixedLayer other;
        other.Share(QByteArray("whole picture ") + QTest::currentDataTag());
        QCOMPARE(putDown([&](QPainter& p) { other.Draw(&p, place, paint); }), expected);
        QCOMPARE(other.Renders(), 0);
    }

    // The kept layer of a dial looks as the same drawing done directly, is
    // drawn once per size and device, and is drawn directly where a copy
    // would not land pixel for pixel.
    void keptLayerLooksAsDrawnDirectly()
    {
        const auto paint = [](QPainter* p, const QRectF& r) {
            QRadialGradient gradient(r.center(), r.width() / 2);
            gradient.setColorAt(0, QColor(180, 180, 180));
            gradient.setColorAt(1, QColor(40, 40, 90));
            p->setPen(QPen(Qt::black, 1.5));
            p->setBrush(gradient);
            p->drawEllipse(r.adjusted(2, 2, -2, -2));
            p->setBrush(QColor(255, 0, 0, 128));
            p->drawPie(r, 30 * 16, 100 * 16);
            p->setFont(Times(13));
            p->setPen(QColor(0, 90, 0));
            p->drawText(r, Qt::AlignCenter, QStringLiteral("42.5"));
        };
        const QRectF rect(0, 0, 90, 70);
        const QImage direct = Render([&](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            paint(&p, r);
        }, QSize(90, 70));
        FixedLayer layer;
        for (int round = 1; round <= 2; ++round) {
            const QImage kept = Render([&](QPainter& p, const QRectF& r) {
                p.setRenderHint(QPainter::Antialiasing);
                layer.Draw(&p, r, paint);
            }, QSize(90, 70));
            QVERIFY(layer.Kept());
            QCOMPARE(layer.Renders(), 1);
            int worst = 0;
            for (int y = 0; y < kept.height(); ++y) {
                for (int x = 0; x < kept.width(); ++x) {
                    const QColor a = kept.pixelColor(x, y), b = direct.pixelColor(x, y);
                    worst = qMax(worst, qMax(qAbs(a.red() - b.red()),
                                             qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue()))));
                }
            }
            QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        }
        // another size draws it again
        Render([&](QPainter& p, const QRectF& r) { layer.Draw(&p, r, paint); }, QSize(60, 60));
        QCOMPARE(layer.Renders(), 2);
        // a painter that scales or shifts by half a pixel gets the drawing itself
        for (const QTransform& transform : {QTransform::fromScale(2, 2), QTransform::fromTranslate(0.5, 0)}) {
            int painted = 0;
            Render([&](QPainter& p, const QRectF&) {
                p.setTransform(transform);
                layer.Draw(&p, QRectF(0, 0, 60, 60), [&](QPainter* q, const QRectF& r) {
                    ++painted;
                    paint(q, r);
                });
            }, QSize(120, 120));
            QVERIFY(!layer.Kept());
            QCOMPARE(painted, 1);
        }
        QCOMPARE(layer.Renders(), 2);
    }

    // ---- the pie ----

    void pieSlices_data()
    {
        QTest::addColumn<int>("valueType");
        QTest::addColumn<QList<quint32>>("values");
        QTest::addColumn<QList<double>>("angles");
        QTest::newRow("1, 1, 2") << 0 << QList<quint32>{1, 1, 2} << QList<double>{90, 90, 180};
        QTest::newRow("all zero: equal") << 0 << QList<quint32>{0, 0, 0, 0} << QList<double>{90, 90, 90, 90};
        QTest::newRow("one slice") << 0 << QList<quint32>{7} << QList<double>{360};
        // a sum beyond 32 bits
        QTest::newRow("32-bit values") << 2 << QList<quint32>{0xC0000000u, 0x40000000u} << QList<double>{270, 90};
        QTest::newRow("twelve large values")
            << 2 << QList<quint32>{4000000000u, 4000000000u, 4000000000u, 4000000000u, 4000000000u, 4000000000u,
                                   4000000000u, 4000000000u, 4000000000u, 4000000000u, 4000000000u, 4000000000u}
            << QList<double>{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    }

    void pieSlices()
    {
        QFETCH(int, valueType);
        QFETCH(QList<quint32>, values);
        QFETCH(QList<double>, angles);
        quint16 address = MeterValueWord;
        for (quint32 value : values) {
            if (valueType == 2) {
                DataWrite<unsigned int>(address, 0, 0, value);
                address += 2;
            } else {
                DataWrite<unsigned short>(address++, 0, 0, (unsigned short)value);
            }
        }
        Pie p;
        p.valueType = qint8(valueType);
        p.count = qint16(values.size());
        p.colours = values.size();
        auto face = FaceOf(PieRecord(p));
        QVERIFY(face);
        QVERIFY(!face->Refresh());   // read at construction
        QList<double> seen;
        if (valueType == 2)
            seen = As<LampFnc_Pie<unsigned int>>(face)->Angles();
        else
            seen = As<LampFnc_Pie<unsigned short>>(face)->Angles();
        QCOMPARE(seen, angles);
        // each slice in its colour, counter-clockwise from 3 o'clock
        const QImage image = Render(*face, QSize(100, 100));
        double start = 0;
        for (int i = 0; i < angles.size(); ++i) {
            QCOMPARE(At(image, start + angles.at(i) / 2, 30), SliceColours[i]);
            start += angles.at(i);
        }
    }

    // A changed register repaints; a count of 0 draws nothing.
    void pieFollowsTheRegisters()
    {
        Values({1, 1, 2}, false);
        Pie p;
        auto face = FaceOf(PieRecord(p));
        auto* pie = As<LampFnc_Pie<unsigned short>>(face);
        DataWrite<unsigned short>(MeterValueWord + 2, 0, 0, 0);
        QVERIFY(face->Refresh());
        QCOMPARE(pie->Angles(), (QList<double>{180, 180, 0}));
        QVERIFY(!face->Refresh());
        p.count = 0;
        p.colours = 0;
        auto none = FaceOf(PieRecord(p));
        QVERIFY(Blank(Render(*none)));
    }

    // A dial or a pie of PLC registers shows no value before their device's
    // first answer, even where the image holds one no device put there: the
    // pointer meter its dial without the needle, the arch meter its arch
    // all under the cover and no number in the middle, the pie no slices,
    // until its last register came. The answer, here what the image held,
    // shows and repaints at once.
    void noValueBeforeTheDevicesFirstAnswer_data() { KindRows(); }

    void noValueBeforeTheDevicesFirstAnswer()
    {
        QFETCH(int, kind);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        const QList<quint16> held = kind == 2 ? QList<quint16>{1, 1, 2} : QList<quint16>{50};
        ImageAnswers::Place(MeterValueWord, held);
        Pointer pointer;
        pointer.area = ImageAnswers::Plc;
        Arch arch;
        arch.area = ImageAnswers::Plc;
        Pie pie;
        pie.area = ImageAnswers::Plc;
        const QByteArray record = kind == 0 ? PointerRecord(pointer) : kind == 1 ? ArchRecord(arch) : PieRecord(pie);
        std::unique_ptr<BaseLampFnc> face = FaceOf(record);
        QVERIFY(face);
        const QSize size(100, 100);
        // what of a value the face shows: the red needle's pixels, the
        // uncovered yellow arch and the dark number in its middle, the slices
        const auto valueShown = [&]() {
            const QImage image = Render(*face, size);
            int shown = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (kind == 0)
                        shown += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                    else if (kind == 1)
                        shown += c == QColor(255, 255, 0);
                    else
                        shown += c != Qt::white;
                }
            }
            if (kind == 1)
                shown += InkedColumns(image, QRect(30, 35, 40, 25));
            return shown;
        };
        face->Refresh();
        QCOMPARE(valueShown(), 0);
        if (kind == 1)
            QVERIFY(At(Render(*face, size), 135, 25).red() < 200);   // grey over the arch
        if (held.size() > 1) {
            ImageAnswers::Deliver(MeterValueWord, held.mid(0, 2));
            face->Refresh();
            QCOMPARE(valueShown(), 0);
        }
        ImageAnswers::Deliver(MeterValueWord, held);
        QVERIFY(face->Refresh());
        QVERIFY(valueShown() > 0);
        if (kind == 1) {
            QCOMPARE(At(Render(*face, size), 135, 25), QColor(255, 255, 0));   // uncovered up to the middle
        } else if (kind == 2) {
            const QImage image = Render(*face, size);
            QCOMPARE(At(image, 45, 30), SliceColours[0]);
            QCOMPARE(At(image, 270, 30), SliceColours[2]);
        }
    }

    // A dial or pie on one colour keeps the picture of its first paint for
    // the faces of its record that show the same value, each as it paints
    // itself; another value shows its own. A face that painted itself names
    // no picture from then on.
    void aFirstPaintOverOneColourIsKeptForTheSameValue_data() { KindRows(); }

    void aFirstPaintOverOneColourIsKeptForTheSameValue()
    {
        QFETCH(int, kind);
        // a scale end no other test draws, so that no earlier picture is found
        const QByteArray record = KindRecord(kind, 187);
        OneColourScreen screen(QColor(30, 60, 200), QRect(10, 10, 150, 150), QSize(170, 170));
        screen.show();
        const auto shown = [&](std::initializer_list<quint32> values) {
            Values(values, false);
            std::vector<std::unique_ptr<BaseLampFnc>> faces;
            for (int i = 0; i < 3; ++i) {
                faces.push_back(FaceOf(record));
                if (!faces.back())
                    return faces;
                faces.back()->Refresh();
            }
            return faces;
        };
        const int renders = FacePicture::Renders();
        auto faces = shown({40, 10, 30});
        QCOMPARE(int(faces.size()), 3);
        QVERIFY(faces.at(2));
        const QImage drawn = screen.Paint(*faces.at(0), false);
        QByteArray name;
        bool opaque = true;
        QVERIFY(!faces.at(0)->NamePicture(name, opaque));
        QVERIFY(faces.at(1)->NamePicture(name, opaque));
        QVERIFY(!opaque);
        QCOMPARE(screen.Paint(*faces.at(1), true), drawn);
        QCOMPARE(screen.Paint(*faces.at(2), true), drawn);
        QCOMPARE(FacePicture::Renders() - renders, 1);

        auto moved = shown({70, 50, 30});
        QVERIFY(moved.at(2));
        const QImage other = screen.Paint(*moved.at(0), false);
        QVERIFY(other != drawn);
        QCOMPARE(screen.Paint(*moved.at(1), true), other);
        QCOMPARE(screen.Paint(*moved.at(2), true), other);
        QCOMPARE(FacePicture::Renders() - renders, 2);
        // a face that painted itself paints itself again
        QVERIFY(!moved.at(2)->NamePicture(name, opaque));
    }

    // A dial over more than one colour paints itself: its smooth edges let
    // what lies under it through, so its picture is not drawn to be looked
    // at, and every dial shows what it paints itself there.
    void aSmoothDialOverMoreThanOneColourPaintsItself_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("pointer") << 0;
        QTest::newRow("arch") << 1;
    }

    void aSmoothDialOverMoreThanOneColourPaintsItself()
    {
        QFETCH(int, kind);
        Arch arch;
        arch.ticks = true;
        // a scale end no other test draws, so that no earlier picture is found
        arch.scaleEnd = 173;
        Pointer pointer;
        pointer.ticks = true;
        pointer.scaleEnd = 173;
        const QByteArray record = kind == 0 ? PointerRecord(pointer) : ArchRecord(arch);
        OneColourScreen screen(QColor(30, 60, 200), QRect(10, 10, 150, 150), QSize(170, 170));
        screen.plain = false;
        screen.show();
        Values({40}, false);
        std::vector<std::unique_ptr<BaseLampFnc>> faces;
        for (int i = 0; i < 3; ++i) {
            faces.push_back(FaceOf(record));
            QVERIFY(faces.back());
            faces.back()->Refresh();
        }
        const int renders = FacePicture::Renders();
        const QImage drawn = screen.Paint(*faces.at(0), false);
        for (int i = 0; i < 2; ++i) {
            for (const auto& face : faces)
                QCOMPARE(screen.Paint(*face, true), drawn);
        }
        QCOMPARE(FacePicture::Renders(), renders);
    }

    // ---- repaints ----

    // A new value that leaves what a face draws as it was (clamped at an end
    // of the range, a pie's shares or an arch's cover moved by less than a
    // sixteenth of a degree) asks for no repaint, and the face looks as it did; a value
    // that moves it does.
    void aValueThatMovesNothingRepaintsNothing_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QList<quint32>>("first");
        QTest::addColumn<QList<quint32>>("still");
        QTest::addColumn<QList<quint32>>("moved");
        QTest::newRow("pointer beyond its maximum")
            << PointerRecord(Pointer{}) << QList<quint32>{150} << QList<quint32>{200} << QList<quint32>{99};
        Pointer signedPointer;
        signedPointer.valueType = 1;
        signedPointer.min = -50;
        signedPointer.max = 50;
        QTest::newRow("signed pointer below its minimum")
            << PointerRecord(signedPointer) << QList<quint32>{quint16(-60)} << QList<quint32>{quint16(-70)}
            << QList<quint32>{quint16(-49)};
        QTest::newRow("arch beyond its maximum")
            << ArchRecord(Arch{}) << QList<quint32>{101} << QList<quint32>{65535} << QList<quint32>{99};
        Arch numbers;
        numbers.ticks = numbers.numbers = true;
        numbers.min = 10;
        QTest::newRow("arch with numbers below its minimum")
            << ArchRecord(numbers) << QList<quint32>{5} << QList<quint32>{3} << QList<quint32>{50};
        Arch wide;
        wide.max = 65535;
        QTest::newRow("arch moved within a sixteenth of a degree and its number")
            << ArchRecord(wide) << QList<quint32>{1005} << QList<quint32>{1015} << QList<quint32>{2000};
        QTest::newRow("pie shares within a sixteenth of a degree")
            << PieRecord(Pie{}) << QList<quint32>{30000, 30000, 1} << QList<quint32>{30000, 30000, 2}
            << QList<quint32>{30000, 30000, 3000};
    }

    void aValueThatMovesNothingRepaintsNothing()
    {
        QFETCH(QByteArray, record);
        QFETCH(QList<quint32>, first);
        QFETCH(QList<quint32>, still);
        QFETCH(QList<quint32>, moved);
        const auto write = [](const QList<quint32>& values) {
            quint16 address = MeterValueWord;
            for (quint32 value : values)
                DataWrite<unsigned short>(address++, 0, 0, (unsigned short)value);
        };
        auto face = FaceOf(record);
        QVERIFY(face);
        write(first);
        face->Refresh();
        const QImage before = Render(*face, QSize(120, 120));
        write(still);
        QVERIFY(!face->Refresh());
        QCOMPARE(Render(*face, QSize(120, 120)), before);
        write(moved);
        QVERIFY(face->Refresh());
        QVERIFY(Render(*face, QSize(120, 120)) != before);
    }

    // The arch meter's cover drawn from its kept texture puts down the very
    // pixels its gradient does, for dials of several sizes and places (which
    // share a texture where their radius and the centre's place within a
    // pixel agree), any arc, either direction, on a painter shifted by whole
    // pixels, on the pixels a window or a picture may hold (32 bits of
    // premultiplied or no alpha, 16 bits, an opaque picture); shifted by
    // part of a pixel, or on pixels that blend its edge otherwise (32 bits
    // of unpremultiplied alpha, as a frame buffer may be), it is the
    // gradient itself.
    void theKeptCoverShowsWhatItsGradientShows_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("kept");
        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("square") << QRectF(0, 0, 120, 120) << QPointF(0, 0) << premultiplied << true;
        QTest::newRow("odd and wide") << QRectF(0, 0, 151, 97) << QPointF(0, 0) << premultiplied << true;
        QTest::newRow("the same size elsewhere") << QRectF(37, 12, 151, 97) << QPointF(0, 0) << premultiplied << true;
        QTest::newRow("shifted by whole pixels") << QRectF(0, 0, 97, 140) << QPointF(13, 5) << premultiplied << true;
        QTest::newRow("shifted by part of a pixel") << QRectF(0, 0, 97, 140) << QPointF(0.5, 0) << premultiplied
                                                    << false;
        QTest::newRow("32 bits, no alpha") << QRectF(0, 0, 120, 120) << QPointF(0, 0) << int(QImage::Format_RGB32)
                                           << true;
        QTest::newRow("16 bits") << QRectF(0, 0, 120, 120) << QPointF(0, 0) << int(QImage::Format_RGB16) << true;
        QTest::newRow("an opaque picture") << QRectF(0, 0, 120, 120) << QPointF(0, 0) << int(QImage::Format_Invalid)
                                           << true;
        QTest::newRow("32 bits, alpha not premultiplied") << QRectF(0, 0, 120, 120) << QPointF(0, 0)
                                                          << int(QImage::Format_ARGB32) << false;
        QTest::newRow("bytes of red, green, blue, alpha") << QRectF(0, 0, 151, 97) << QPointF(0, 0)
                                                          << int(QImage::Format_RGBA8888) << false;
    }

    void theKeptCoverShowsWhatItsGradientShows()
    {
        QFETCH(QRectF, rect);
        QFETCH(QPointF, shift);
        QFETCH(int, format);
        QFETCH(bool, kept);
        const DialFace::Geometry g(rect);
        const QRectF ring = g.RingSquare();
        const QSize size(int(std::ceil(rect.right() + shift.x())) + 2, int(std::ceil(rect.bottom() + shift.y())) + 2);
        // a picture (Format_Invalid) as a face's picture is made: opaque
        bool textured = false;
        const auto drawn = [&](bool byCover, int start, int span) {
            QImage image;
            QPixmap picture;
            QPaintDevice* device = nullptr;
            if (format == QImage::Format_Invalid) {
                picture = QPixmap(size);
                picture.fill(Qt::white);
                device = &picture;
            } else {
                image = QImage(size, QImage::Format(format));
                image.fill(Qt::white);
                device = &image;
            }
            {
                QPainter painter(device);
                painter.translate(shift);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(QPen(QColor(150, 150, 150)));
                const QBrush brush = byCover ? ArchCover::Brush(&painter, g.centre, 0.6 * g.radius, ring)
                                             : ArchCover::Gradient(g.centre, 0.6 * g.radius);
                if (byCover)
                    textured = brush.style() == Qt::TexturePattern;
                painter.setBrush(brush);
                painter.drawPie(ring, start * 16, span);
            }
            return picture.isNull() ? image : picture.toImage();
        };
        int pies = 0;
        for (int start = 0; start < 360; start += 23) {
            for (int span = -5760; span <= 5760; span += 331) {
                const QImage byCover = drawn(true, start, span);
                QVERIFY2(byCover == drawn(false, start, span), qPrintable(QString("start %1 span %2").arg(start).arg(span)));
                QCOMPARE(textured, kept);
                ++pies;
            }
        }
        QVERIFY(pies > 100);
    }

    // Two numbers are told apart as their texts with the dial's decimals
    // tell them apart: either side of a half unit, at the halves themselves,
    // round zero and its sign, far from it, with more decimals than a quick
    // look takes, and not numbers at all.
    void numbersAreToldApartAsTheirTexts_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("decimals");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("same units") << 12.31 << 12.34 << 1;
        QTest::newRow("either side of a half") << 12.349999 << 12.350001 << 2;
        QTest::newRow("a half and just below") << 0.5 << 0.49999999999 << 0;
        QTest::newRow("a half and just above") << 2.5 << 2.50000000001 << 0;
        QTest::newRow("a half written in binary") << 0.125 << 0.12 << 2;
        QTest::newRow("near zero, either sign") << -0.04 << 0.04 << 1;
        QTest::newRow("negative zero") << -0.0 << 0.0 << 0;
        QTest::newRow("negative, same units") << -7.26 << -7.34 << 1;
        QTest::newRow("sign apart") << -7.3 << 7.3 << 1;
        QTest::newRow("beyond the quick range") << 123456789.4 << 123456789.45 << 0;
        QTest::newRow("many decimals") << 1.000000001 << 1.000000002 << 9;
        QTest::newRow("not a number") << nan << nan << 2;
        QTest::newRow("infinite") << inf << 1e308 << 0;
    }

    void numbersAreToldApartAsTheirTexts()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, decimals);
        const auto same = [](double x, double y, int d) {
            return QString::number(x, 'f', d) == QString::number(y, 'f', d);
        };
        QCOMPARE(DialFace::SameNumberText(a, b, decimals), same(a, b, decimals));
        QCOMPARE(DialFace::SameNumberText(b, a, decimals), same(a, b, decimals));
        // and numbers round the row's, as a dial's place moves by its steps
        QRandomGenerator random(quint32(decimals) * 7919u + 74u);
        int apart = 0;
        for (int i = 0; i < 4000; ++i) {
            const double step = std::pow(10.0, -decimals) * random.generateDouble() * 3;
            const double x = a + (random.bounded(2) ? step : -step);
            const double y = x + std::pow(10.0, -decimals) * (random.generateDouble() - 0.5);
            apart += same(x, y, decimals) ? 0 : 1;
            QVERIFY2(DialFace::SameNumberText(x, y, decimals) == same(x, y, decimals),
                     qPrintable(QString("%1 %2").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17)));
        }
        if (std::isfinite(a))
            QVERIFY(apart > 0);
    }

    // ---- blinking ----

    // A blinking pie or meter repaints only when the phase turns: between
    // two turns it draws what it drew; held back by its bit a face is
    // steady, and the first refresh after the bit fell reports one change.
    void blinking()
    {
        Pie pieRecord;
        pieRecord.blinkMode = 1;
        pieRecord.byBit = true;
        Pointer pointerRecord;
        pointerRecord.blinkMode = 1;
        pointerRecord.byBit = true;
        DataWrite<bool>(MeterBlinkBit.word, 0, MeterBlinkBit.bit, true);
        auto pie = FaceOf(PieRecord(pieRecord));
        auto meter = FaceOf(PointerRecord(pointerRecord));
        QVERIFY(pie && meter);
        pie->Refresh();
        meter->Refresh();
        const QImage shown = Render(*pie);
        for (int tick = 0; tick < 3; ++tick) {
            QVERIFY(!pie->Refresh());
            QVERIFY(!meter->Refresh());
            QCOMPARE(Render(*pie), shown);
        }
        TurnPhase();
        QVERIFY(pie->Refresh());
        QVERIFY(meter->Refresh());
        QVERIFY(Render(*pie) != shown);
        QVERIFY(!pie->Refresh());
        QVERIFY(!meter->Refresh());
        DataWrite<bool>(MeterBlinkBit.word, 0, MeterBlinkBit.bit, false);
        QVERIFY(pie->Refresh());
        QVERIFY(meter->Refresh());
        QVERIFY(!pie->Refresh());
        QVERIFY(!meter->Refresh());
        TurnPhase();
        QVERIFY(!pie->Refresh());
        QVERIFY(!Blank(Render(*pie)));
    }

    // ---- damaged records ----

    // Records no editor writes are read to their end, not shown and
    // reported once: the panel neither divides by zero nor indexes past
    // the colours.
    void damagedRecordsAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("record");
        Pointer noMinor;
        noMinor.minor = 0;
        Pointer oneMajor;
        oneMajor.major = 1;
        Arch noMajor;
        noMajor.major = 0;
        Pie many;
        many.count = 13;
        many.colours = 13;
        Pie fewColours;
        fewColours.count = 4;
        fewColours.colours = 3;
        QTest::newRow("pointer meter without minor divisions") << PointerRecord(noMinor);
        QTest::newRow("pointer meter of one major tick") << PointerRecord(oneMajor);
        QTest::newRow("arch meter without major ticks") << ArchRecord(noMajor);
        QTest::newRow("pie of 13 slices") << PieRecord(many);
        QTest::newRow("pie with fewer colours than slices") << PieRecord(fewColours);
    }

    void damagedRecordsAreSkipped()
    {
        QFETCH(QByteArray, record);
        DataWrite<unsigned short>(MeterValueWord, 0, 0, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("record has .*: it is not shown"));
        const Built built = Build(record);
        QCOMPARE(built.outcome, FaceRecord::Read);
        QVERIFY(built.exact);
        QVERIFY(!built.face->Refresh());
        QVERIFY(Blank(Render(*built.face)));
        // once: a second such record says nothing more
        const Built again = Build(record);
        QVERIFY(again.exact);
    }
};

QTEST_MAIN(TestMeterFaces)
#include "tst_meterfaces.moc"
