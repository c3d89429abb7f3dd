// Meters, sector diagrams, pie charts and scales: their place in the
// object-type registry and the address walks (a pie reads the whole run of
// its slices), project records (round trip, every older form, damaged
// records refused), the sector's limit angles from its current settings,
// the editor drawing (probes per dial style and angle, the numbers' boxes,
// the scale's ticks and labels), the build's address check of a pie's run,
// and panel records per target version against golden bytes built from the
// record tables (kept as fixtures for the panel's reader tests).
#include "AddressCheck.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "HMI.h"
#include "ObjectRecordProject.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PaintedTexts.h"
#include "RecordContext.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"
#include "meters/BasicScale.h"
#include "meters/DialLabels.h"
#include "meters/MeterShow.h"
#include "meters/PieChart.h"
#include "meters/SectorDiagram.h"

#include <QFontInfo>
#include <QPainter>
#include <QBuffer>
#include <QPicture>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

const VersionOrdinals MetersOrdinals = {{"V102", 10},  {"V102T05", 20}, {"V103T01", 40}, {"V105", 100},
                                  {"V106", 120}, {"V107", 140},   {"V108", 190},   {"V109", 200},
                                  {"V110", 250}};

// The fixture font of the drawing probes: the numbers' "Times New Roman"
// drawn in a font the install script installs.
const char* const MeterFixtureFamily = "WenQuanYi Micro Hei";

// ---- Project record fields, written from the stream tables ----

// Which gates a project record passes, by the version that wrote it.
struct MeterForm
{
    bool oldAddr = false;   // before V103T01
    bool style = true;      // V102T05 (the meter's dial style)
    bool v107 = true;
    bool v109 = true;
};

void Head(QDataStream& s)
{
    s << 100.5 << 50.25 << 80.0 << 40.0 << qint16(12);
}

void Word(QDataStream& s, const MeterForm& f, const QString& reg, const QString& text)
{
    Addr(s, AddrForm{f.oldAddr}, true, 0, 2, reg, text);
}

// Display: a level mask.
void DisplayLevels(QDataStream& s, const MeterForm& f)
{
    CtrlBit(s, AddrForm{f.oldAddr}, false, "", true);
    Level(s, true, qint8(0x05));
}

void MeterFlashing(QDataStream& s, const MeterForm& f)
{
    if (!f.v107)
        return;
    s << qint8(1) << true;
    Addr(s, AddrForm{f.oldAddr}, false, 0, 2, "HW_Bit", "6.2");
}

// The dial scale block: ticks off, colours, 9 majors of 3, numbers 10..500
// with 4 digits and 1 decimal.
void DialScaleFields(QDataStream& s, qint8 major = 9, qint8 minor = 3)
{
    s << false << QColor(13, 14, 15) << major << QColor(16, 17, 18) << minor << true << qint8(14)
      << QColor(19, 20, 21) << 10.0 << 500.0 << qint8(4) << qint8(1);
}

QByteArray MeterRecord(const MeterForm& f, qint8 major = 9, qint8 minor = 3, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s);
        if (f.style)
            s << qint8(1);
        s << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QBrush(QColor(7, 8, 9)) << QColor(10, 11, 12)
          << true << false << qint8(6);
        Word(s, f, "HW", "100");
        s << QString("-5.5") << QString("99.5");
        DialScaleFields(s, major, minor);
        DisplayLevels(s, f);
        MeterFlashing(s, f);
        s << end;
    });
}

QByteArray SectorRecord(const MeterForm& f, bool clockwise, qint8 minor = 3, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s);
        s << QBrush(QColor(1, 2, 3)) << QBrush(QColor(4, 5, 6)) << QColor(7, 8, 9) << clockwise << qint8(3);
        Word(s, f, "HW", "200");
        s << QString("-1000") << QString("1000");
        DialScaleFields(s, 9, minor);
        s << true << QString("-10") << QString("20") << QBrush(QColor(22, 23, 24)) << QBrush(QColor(25, 26, 27));
        DisplayLevels(s, f);
        MeterFlashing(s, f);
        if (f.v109)
            s << qint16(45) << qint16(300);
        s << end;
    });
}

QByteArray PieRecord(const MeterForm& f, qint8 total = 3, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s);
        for (int i = 0; i < 12; ++i)
            s << (i < 4) << QColor(i, 10, 20);
        s << total << qint8(1);
        Word(s, f, "HW", "300");
        DisplayLevels(s, f);
        MeterFlashing(s, f);
        s << end;
    });
}

QByteArray ScaleRecord(const MeterForm& f, qint8 minor = 2, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        Head(s);
        s << qint8(1) << false << QColor(1, 2, 3) << qint8(4) << minor << true << false << qint8(20)
          << QColor(4, 5, 6) << -50.0 << 50.0 << qint8(5) << qint8(2);
        MeterFlashing(s, f);
        s << end;
    });
}

// ---- Panel record fields, written from the panel record tables ----

QFont TimesFont(int px)
{
    QFont font("Times New Roman");
    font.setPixelSize(px);
    return font;
}

// A 16-bit signed meter: half dial, anticlockwise, no face fill, levels 1
// and 3, flashing by bit 6.2, ticks without numbers. Of 32-bit floats its
// range is -1.5 to 2.5, of 16-bit BCD 0 to 100.
MeterShow* PanelMeter(QGraphicsScene* scene, quint8 dataType)
{
    const bool floating = dataType == 6;
    auto* m = new MeterShow(QRectF(-50, -40, 100, 80));
    scene->addItem(m);
    m->setPos(110.5, 60.5);
    m->SetBrushColor(QColor(1, 2, 3));
    m->meterShape = 0;
    m->pointerDirection = false;
    m->bgTransparent = true;
    m->valueTextColor = QColor(4, 5, 6);
    m->pointerColor = QBrush(QColor(7, 8, 9));
    m->dataType = dataType;
    m->readAddr.addrText = "100";
    m->rangeMinValue = floating ? "-1.5" : dataType == 4 ? "0" : "-100";
    m->rangeMaxValue = floating ? "2.5" : "100";
    m->dialScale.numMajorScale = 5;
    m->dialScale.numMinorScale = 2;
    m->dialScale.scaleMarkMaxValue = 1000;
    m->dialScale.scaleMarkFracDigits = 1;
    m->dialScale.scaleMarkFontSize = 14;
    m->dialScale.scaleMark = false;
    m->dialScale.majorScaleColor = QColor(10, 11, 12);
    m->dialScale.minorScaleColor = QColor(13, 14, 15);
    m->dialScale.scaleMarkFontColor = QColor(16, 17, 18);
    m->conditions.showGradeCtrl = {true, 0x05};
    m->flashing.mode = 1;
    m->flashing.bitUsed = true;
    m->flashing.bit.regName = "HW_Bit";
    m->flashing.bit.addrText = "6.2";
    return m;
}

QByteArray PanelMeterGolden(const QString& target, quint8 dataType)
{
    const bool floating = dataType == 6;
    const bool bcd = dataType == 4;
    const int valueKind = floating ? 4 : bcd ? 0 : 1;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(61, 21, 100, 80);
        s << qint8(1) << qint8(0x05);                          // display: levels
        s << qint8(12) << qint8(valueKind);                    // pointer meter
        if (AtLeast(target, "V107")) {
            s << qint8(1) << true;
            BitTriple(s, 6, 2);
        }
        // BCD digits in the BCD base, the range in BCD digits too
        WordTriple(s, valueKind, bcd ? 4 : 2, 100);
        if (floating)
            s << double(-1.5f) << double(2.5f);
        else if (bcd)
            s << quint16(0) << quint16(0x0100);
        else
            s << qint16(-100) << qint16(100);
        s << qint8(5) << qint8(2) << 0.0 << 100.0 << false << true << QColor(1, 2, 3) << QColor(4, 5, 6) << qint8(0)
          << QColor(10, 11, 12) << QColor(13, 14, 15) << QColor(16, 17, 18) << TimesFont(14) << QFont() << true
          << false << QColor(7, 8, 9) << qint8(1);
    });
}

// A 32-bit unsigned (or 32-bit BCD) sector: range 0..100, limits 20 and 80
// in their own colours, from 6 o'clock + 90 (9 o'clock) clockwise over 270
// degrees, shown while bit 1.0 is 1, not flashing. Of 16-bit signed values
// the range is -100..100 and the limits -50 and 50.
SectorDiagram* PanelSector(QGraphicsScene* scene, quint8 dataType = 1)
{
    const bool signedValues = dataType == 2;
    auto* d = new SectorDiagram(QRectF(-50, -50, 100, 100));
    scene->addItem(d);
    d->setPos(300.25, 200.75);
    d->dataType = dataType;
    d->readAddr.addrText = "120";
    d->rangeMinValue = signedValues ? "-100" : "0";
    d->rangeMaxValue = "100";
    d->overRangeColor = true;
    d->lowerLimitValue = signedValues ? "-50" : "20";
    d->upperLimitValue = signedValues ? "50" : "80";
    d->angle = 270;
    d->startAngle = 180;
    d->pieBgStyleColor = QBrush(QColor(1, 2, 3));
    d->valueTextColor = QColor(4, 5, 6);
    d->conditions.showBitCtrl.enable = true;
    d->conditions.showBitCtrl.address.regName = "HW_Bit";
    d->conditions.showBitCtrl.address.addrText = "1.0";
    return d;
}

QByteArray PanelSectorGolden(const QString& target, quint8 dataType = 1)
{
    const bool bcd = dataType == 5;
    const bool signedValues = dataType == 2;
    const int valueKind = signedValues ? 1 : 2;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(250, 151, 100, 100);
        s << qint8(2);                                         // display: bit
        BitTriple(s, 1, 0);
        s << true;
        s << qint8(11) << qint8(valueKind);                    // arch meter, 32-bit unsigned or 16-bit signed
        if (AtLeast(target, "V107")) {
            s << qint8(0) << false;
            BitTriple(s, 0, 0);
        }
        WordTriple(s, valueKind, bcd ? 4 : 2, 120);
        if (signedValues)
            s << qint16(-100) << qint16(100);
        else
            s << qint32(0) << qint32(bcd ? 0x100 : 100);
        // 270 degrees over 20 intervals: the limits at a fifth and four
        // fifths (of the signed range at a quarter and three quarters)
        s << (signedValues ? 67.5 : 54.0) << (signedValues ? 202.5 : 216.0) << qint8(6) << qint8(4) << 0.0 << 100.0 << true << true;
        s << QColor(0, 255, 0) << QColor(255, 0, 0) << QColor(1, 2, 3) << QColor(0, 255, 255) << QColor(4, 5, 6);
        s << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::black) << true << true << qint8(0);
        s << TimesFont(10) << TimesFont(8);                    // int(21 x 0.4)
        if (AtLeast(target, "V109"))
            s << qint16(180) << qint16(270);
    });
}

// Four slices of 32-bit values (or 16-bit BCD ones) from HW100, flashing
// always.
PieChart* PanelPie(QGraphicsScene* scene, quint8 dataType = 1)
{
    auto* p = new PieChart(QRectF(-40, -40, 80, 80));
    scene->addItem(p);
    p->setPos(500, 300);
    p->totalDigital = 3;
    p->dataType = dataType;
    p->controlAddr.addrText = "100";
    p->digital[3].m_Color = QColor(1, 2, 3);
    p->flashing.mode = 1;
    return p;
}

QByteArray PanelPieGolden(const QString& target, quint8 dataType = 1)
{
    const bool bcd = dataType == 4;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(460, 260, 80, 80);
        s << qint8(0);                                         // no display condition
        s << qint8(14) << qint8(bcd ? 0 : 2);                  // pie, unsigned 16 or 32 bits
        s << Attr(bcd ? 0 : 2, bcd ? 4 : 2, 0, 0) << qint16(100) << qint16(4);
        s << QVector<QColor>{QColor(160, 160, 164), QColor(0, 0, 0), QColor(255, 0, 0), QColor(1, 2, 3)};
        if (AtLeast(target, "V107")) {
            s << qint8(1) << false;
            BitTriple(s, 0, 0);
        }
    });
}

// The default scale on (-50, -100, 100, 200), flashing while bit 7.1 is 1.
BasicScale* PanelScale(QGraphicsScene* scene)
{
    auto* b = new BasicScale(QRectF(-50, -100, 100, 200));
    scene->addItem(b);
    b->setPos(200.4, 150.6);
    b->flashing.mode = 1;
    b->flashing.bitUsed = true;
    b->flashing.bit.regName = "HW_Bit";
    b->flashing.bit.addrText = "7.1";
    return b;
}

// The default scale's drawing, call by call from the drawing table: the
// base line along the left edge, 26 ticks 7.2 apart, labels 100 .. 0 from
// the top, left-aligned right of the major ticks. It is recorded in the
// coordinates of its place on the panel, 101 x 201 at (150, 50), the whole
// pixels it touches: an
// unpainted rectangle over the place, clipped to it, the item's local
// origin at (200.4, 150.6) of the scene.
QPicture DefaultScalePicture()
{
    QPicture picture;
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, 101, 201));
    p.setClipRect(QRect(0, 0, 101, 201));
    p.setTransform(QTransform::fromTranslate(200.4, 150.6) * QTransform::fromTranslate(-150, -50), false);
    p.setPen(QPen(QBrush(QColor(255, 0, 0), Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(QLineF(-49, -90, -49, 90));
    p.setFont(TimesFont(12));
    double t = -90;
    for (int i = 0; i <= 25; ++i) {
        p.setPen(QColor(255, 0, 0));
        const bool major = i % 5 == 0;
        p.drawLine(QLine(-49, int(t), int(-49 + (major ? 30.0 : 15.0)), int(t)));
        if (major) {
            p.setPen(QColor(0, 0, 0));
            p.drawText(QRectF(-19, t - 10, 70, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(0 + (25 - i) * 4.0, 'f', 0));
        }
        t += 7.2;
    }
    p.end();
    return picture;
}

QByteArray PanelScaleGolden(const QString& target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(7) << QRect(150, 50, 101, 201) << DefaultScalePicture();
        s << qint8(0) << qint8(1);                             // no display condition; flashing
        if (AtLeast(target, "V107")) {
            s << true;
            BitTriple(s, 7, 1);
        }
    });
}

// ---- Drawing ----

// What `item` paints on a white `size` picture, its local origin in the middle.
QImage Painted(QGraphicsItem* item, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

// The colour at `radius` from the middle of `image` in the direction of
// `degrees` (counter-clockwise from 3 o'clock).
QColor At(const QImage& image, double degrees, double radius)
{
    const double a = degrees * M_PI / 180;
    return image.pixelColor(int(std::lround(image.width() / 2.0 + radius * std::cos(a))),
                            int(std::lround(image.height() / 2.0 - radius * std::sin(a))));
}

// Pixels of `area` far from white: text, ticks.
int Inked(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() + c.green() + c.blue() < 3 * 160 ? 1 : 0;
        }
    }
    return count;
}

// Black pixels of `area`: the labels (ticks are red).
int Black(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() < 100 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestMeters : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

    // Properties other than a new object's, in every record block.
    static void VaryProperties(QGraphicsItem* object)
    {
        if (auto* m = dynamic_cast<MeterShow*>(object)) {
            m->meterShape = 1;
            m->reservedBrush = QBrush(QColor(1, 1, 1), Qt::Dense3Pattern);
            m->dataType = 6;
            m->rangeMinValue = "-2.5";
            m->dialScale.scaleMarkMinValue = -7.25f;
            m->dialScale.numMinorScale = 5;
            m->flashing.mode = 1;
            m->conditions.showBitCtrl.enable = true;
        } else if (auto* d = dynamic_cast<SectorDiagram*>(object)) {
            d->scaleDirection = false;
            d->startAngle = 359;
            d->angle = 360;
            d->lowerStyleColor = QBrush(QColor(3, 3, 3), Qt::CrossPattern);
            d->upperLimitValue = "77";
            d->dialScale.scaleMarkFracDigits = 2;
        } else if (auto* p = dynamic_cast<PieChart*>(object)) {
            p->totalDigital = 11;
            p->digital[11].m_Used = true;
            p->digital[11].m_Color = QColor(1, 2, 3, 4);
            p->controlAddr.addrText = "44";
            p->flashing.bitUsed = true;
        } else if (auto* b = dynamic_cast<BasicScale*>(object)) {
            b->scalePos = 0;
            b->scaleMarkMaxValue = 0.1f;
            b->scaleMarkColor = QColor(5, 6, 7);
            b->flashing.mode = 1;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        QFont::insertSubstitution("Times New Roman", MeterFixtureFamily);
        QCOMPARE(QFontInfo(TimesFont(12)).family(), QString(MeterFixtureFamily));
    }

    void cleanupTestCase() { m_Project.Finish(); }

    void init() { m_Project.Open(); }

    void cleanup() { m_Project.Close(); }

    // ---- Registry and address walks ----

    // The scale's labels stand whole inside it and apart from each other,
    // its two ends labelled, at the size of the dialog's preview copy and
    // at sizes a user draws, on whichever side they stand.
    void scaleLabelsStandWhole_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QSizeF>("size");
        for (int position : {0, 1, 2, 3})
            for (int maximum : {100, 200, 1000})
                for (const QSizeF& size : {QSizeF(100, 100), QSizeF(150, 60), QSizeF(60, 150)})
                    QTest::addRow("position %d, 0..%d, %dx%d", position, maximum, int(size.width()),
                                  int(size.height()))
                        << position << maximum << size;
    }
    void scaleLabelsStandWhole()
    {
        QFETCH(int, position);
        QFETCH(int, maximum);
        QFETCH(QSizeF, size);
        BasicScale scale(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
        scale.scalePos = quint8(position);
        scale.scaleMarkMaxValue = maximum;
        const QList<PaintedText> texts = PaintedTexts(&scale);
        QStringList shown;
        for (const PaintedText& t : texts)
            shown << t.text;
        QVERIFY2(shown.contains("0") && shown.contains(QString::number(maximum)), qPrintable(shown.join(' ')));
        const QStringList wrong = TextsCutOrOverlapping(texts, scale.GetLocalRect());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QStringList>("roles");
        const QStringList dial{"-监视地址", "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("meter") << 65590 << "MG" << "Meter" << "仪表" << dial;
        QTest::newRow("sector diagram") << 65591 << "SD" << "Sector Diagram" << "扇形图" << dial;
        QTest::newRow("pie chart") << 65588 << "PieC" << "Pie Chart" << "饼图"
                                   << QStringList{"-控制地址", "-显示-控制位", "-闪烁-位控制闪烁"};
        QTest::newRow("scale") << 65596 << "Scale" << "Scale" << "刻度" << QStringList{"-闪烁-位控制闪烁"};
    }

    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, abbreviation);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        QFETCH(QStringList, roles);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles && t->openPropertyDialog);
        // the panel draws the numbers of the dials and the scale's labels, the pie no text
        QCOMPARE(bool(t->fontTexts), type != 65588);
        QCOMPARE(ObjectTypeRegistry::Abbreviation(type), abbreviation);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(item->type(), type);
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        QStringList seen;
        t->addressRoles(item.data(), 1,
                        [&](bool, StcAddr*, const QString& role, int, const AddressUses&) { seen << role; });
        QCOMPARE(seen, roles);
    }

    // The collection registers every register the panel reads: the whole
    // run of a pie's slices, a float meter's two words.
    void theCollectionTakesEveryRegisterRead_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("slices");
        QTest::addColumn<int>("words");
        QTest::newRow("pie of 12 32-bit values") << 65588 << 1 << 12 << 24;
        QTest::newRow("pie of 4 16-bit values") << 65588 << 0 << 4 << 4;
        QTest::newRow("float meter") << 65590 << 6 << 0 << 2;
        QTest::newRow("16-bit sector diagram") << 65591 << 0 << 0 << 1;
    }

    void theCollectionTakesEveryRegisterRead()
    {
        QFETCH(int, type);
        QFETCH(int, dataType);
        QFETCH(int, slices);
        QFETCH(int, words);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        if (auto* p = dynamic_cast<PieChart*>(item.data())) {
            p->dataType = quint8(dataType);
            p->totalDigital = quint8(slices - 1);
        } else if (auto* m = dynamic_cast<MeterShow*>(item.data())) {
            m->dataType = quint8(dataType);
        } else {
            static_cast<SectorDiagram*>(item.data())->dataType = quint8(dataType);
        }
        QList<AddressUse> uses;
        bool strict = false;
        ObjectTypeRegistry::Find(type)->addressRoles(
            item.data(), AddressWalk(AddressWalk::Collection, 109),
            [&](bool used, StcAddr*, const QString& role, int, const AddressUses& u) {
                if (used && (role == "-控制地址" || role == "-监视地址")) {
                    uses = u.uses;
                    strict = u.strict;
                }
            });
        QCOMPARE(uses.size(), 1);
        QCOMPARE(int(uses.first().words), words);
        QCOMPARE(uses.first().access, quint8(AddressUse::Read));
        QVERIFY(strict);
    }

    // The build refuses a pie whose last slice lies beyond the register's
    // range, not only one whose first does.
    void theAddressCheckTakesAPiesWholeRun_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("slices");
        QTest::addColumn<bool>("passes");
        QTest::newRow("12 slices end at 65535") << "65524" << 12 << true;
        QTest::newRow("12 slices run past 65535") << "65525" << 12 << false;
        QTest::newRow("one slice at 65535") << "65535" << 1 << true;
    }

    void theAddressCheckTakesAPiesWholeRun()
    {
        QFETCH(QString, first);
        QFETCH(int, slices);
        QFETCH(bool, passes);
        auto* p = new PieChart(QRectF(0, 0, 50, 50));
        m_Project.frame->addItem(p);
        p->controlAddr.addrText = first;
        p->totalDigital = quint8(slices - 1);
        Utility::ClearMessages();
        QCOMPARE(AddressCheck::CheckAllAddr(*m_Project.root), passes);
        QCOMPARE(OutputTexts().size(), passes ? 0 : 1);
        if (!passes)
            QVERIFY(OutputTexts().first().endsWith(" 地址范围超限"));
    }

    // ---- Project records ----

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("meter") << 65590;
        QTest::newRow("sector diagram") << 65591;
        QTest::newRow("pie chart") << 65588;
        QTest::newRow("scale") << 65596;
    }

    void roundTrip()
    {
        QFETCH(int, type);
        QScopedPointer<QGraphicsItem> source(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        source->setPos(123.25, 45.5);
        VaryProperties(source.data());
        CompareRoundTrip(source.data());
    }

    void newObjectsHaveTheirDefaults()
    {
        QScopedPointer<MeterShow> m(new MeterShow(QRectF(0, 0, 90, 90)));
        QCOMPARE(m->meterShape, quint8(3));
        QCOMPARE(m->GetProperties().brush.color(), QColor(42, 176, 237));
        QCOMPARE(m->pointerColor.color(), QColor(255, 0, 0));
        QCOMPARE(m->dialScale.numMajorScale, quint8(7));
        QCOMPARE(m->dialScale.numMinorScale, quint8(2));
        QCOMPARE(m->dialScale.majorScaleColor, QColor(Qt::red));
        QCOMPARE(Utility::GetAddrText(m->readAddr), QString("HW0"));
        QScopedPointer<SectorDiagram> d(new SectorDiagram(QRectF(0, 0, 90, 90)));
        QCOMPARE(d->startAngle, quint16(180));
        QCOMPARE(d->angle, quint16(180));
        QVERIFY(d->scaleDirection);
        QCOMPARE(d->dialScale.numMajorScale, quint8(6));
        QCOMPARE(d->dialScale.numMinorScale, quint8(4));
        QCOMPARE(d->dialScale.scaleMarkFontSize, quint8(10));
        QCOMPARE(d->pieBgStyleColor.color(), QColor(255, 255, 0));
        QScopedPointer<PieChart> p(new PieChart(QRectF(0, 0, 90, 90)));
        QCOMPARE(p->SliceCount(), 3);
        QCOMPARE(p->digital[0].m_Color, QColor(160, 160, 164));
        QCOMPARE(p->digital[11].m_Color, QColor(128, 128, 0));
        for (const StcPieDigital& slice : p->digital)
            QVERIFY(!slice.m_Used);
        QScopedPointer<BasicScale> b(new BasicScale(QRectF(0, 0, 90, 90)));
        QCOMPARE(b->scalePos, quint8(3));
        QCOMPARE(b->scaleColor, QColor(255, 0, 0));
        QCOMPARE(b->scaleMarkColor, QColor(0, 0, 0));
        QCOMPARE(b->numMajorScale, quint8(5));
        QCOMPARE(b->flashing.mode, quint8(0));
    }

    // Every gate: a record of that version, built field by field, is read to
    // its end and takes its fields or the defaults.
    void olderForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("oldAddr");
        QTest::addColumn<bool>("style");
        QTest::addColumn<bool>("v107");
        QTest::addColumn<bool>("v109");
        QTest::newRow("V102") << "V102" << true << false << false << false;
        QTest::newRow("V102T05") << "V102T05" << true << true << false << false;
        QTest::newRow("V106") << "V106" << false << true << false << false;
        QTest::newRow("V108") << "V108" << false << true << true << false;
        QTest::newRow("V109") << "V109" << false << true << true << true;
    }

    void olderForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, oldAddr);
        QFETCH(bool, style);
        QFETCH(bool, v107);
        QFETCH(bool, v109);
        ScopedVersionTable table(MetersOrdinals, version);
        const MeterForm form{oldAddr, style, v107, v109};
        int result = -1;
        bool atEnd = false;

        QScopedPointer<MeterShow> m(Load<MeterShow>(MeterRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(m->meterShape, quint8(style ? 1 : 3));
        QCOMPARE(m->pointerColor.color(), QColor(1, 2, 3));
        QCOMPARE(m->GetProperties().brush.color(), QColor(4, 5, 6));
        QCOMPARE(m->reservedBrush.color(), QColor(7, 8, 9));
        QCOMPARE(m->valueTextColor, QColor(10, 11, 12));
        QVERIFY(m->bgTransparent && !m->pointerDirection);
        QCOMPARE(m->dataType, quint8(6));
        QCOMPARE(m->readAddr.addrText, QString("100"));
        QCOMPARE(m->rangeMaxValue, QString("99.5"));
        QCOMPARE(m->dialScale.numMajorScale, quint8(9));
        QCOMPARE(m->dialScale.scaleMarkFontColor, QColor(19, 20, 21));
        QCOMPARE(m->dialScale.MaxShown(), 50.0f);
        QCOMPARE(m->conditions.showGradeCtrl.userLevel, quint8(5));
        QCOMPARE(m->flashing.mode, quint8(v107 ? 1 : 0));
        QCOMPARE(m->flashing.bitUsed, v107);
        QCOMPARE(m->flashing.bit.addrText, v107 ? QString("6.2") : QString());
        // the position is the stored centre
        QCOMPARE(m->pos(), QPointF(100.5, 50.25));
        QCOMPARE(m->GetLocalRect(), QRectF(-40, -20, 80, 40));

        // older projects knew only the half circle over the top, in either direction
        for (bool clockwise : {true, false}) {
            QScopedPointer<SectorDiagram> d(Load<SectorDiagram>(SectorRecord(form, clockwise), &result, &atEnd));
            QCOMPARE(result, 0);
            QVERIFY(atEnd);
            QCOMPARE(d->scaleDirection, clockwise);
            QCOMPARE(d->dataType, quint8(3));
            QCOMPARE(d->valueBgColor.color(), QColor(4, 5, 6));
            QCOMPARE(d->rangeMinValue, QString("-1000"));
            QVERIFY(d->overRangeColor);
            QCOMPARE(d->upperLimitValue, QString("20"));
            QCOMPARE(d->upperStyleColor.color(), QColor(25, 26, 27));
            QCOMPARE(d->flashing.mode, quint8(v107 ? 1 : 0));
            QCOMPARE(d->startAngle, quint16(v109 ? 45 : (clockwise ? 180 : 0)));
            QCOMPARE(d->angle, quint16(v109 ? 300 : 180));
        }

        QScopedPointer<PieChart> p(Load<PieChart>(PieRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(p->SliceCount(), 4);
        QCOMPARE(p->dataType, quint8(1));
        QVERIFY(p->digital[3].m_Used && !p->digital[4].m_Used);
        QCOMPARE(p->digital[11].m_Color, QColor(11, 10, 20));
        QCOMPARE(p->controlAddr.addrText, QString("300"));
        QCOMPARE(p->flashing.bitUsed, v107);

        QScopedPointer<BasicScale> b(Load<BasicScale>(ScaleRecord(form), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(b->scalePos, quint8(1));
        QVERIFY(!b->scaleDirection && b->showScale && !b->scaleMark);
        QCOMPARE(b->scaleMarkMinValue, -50.0f);
        QCOMPARE(b->scaleMarkFracDigits, quint8(2));
        QCOMPARE(b->flashing.mode, quint8(v107 ? 1 : 0));
    }

    // Records no dialog writes are refused with 7: a wrong end marker, a
    // scale without major or minor divisions (the drawings and the panel
    // divide by them), more than twelve slices.
    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("type");
        const MeterForm f;
        QTest::newRow("meter end marker") << MeterRecord(f, 9, 3, 0x55AA) << 65590;
        QTest::newRow("meter without major ticks") << MeterRecord(f, 0, 3) << 65590;
        QTest::newRow("meter without minor divisions") << MeterRecord(f, 9, 0) << 65590;
        QTest::newRow("sector end marker") << SectorRecord(f, true, 3, 0x55AA) << 65591;
        QTest::newRow("sector without minor divisions") << SectorRecord(f, true, 0) << 65591;
        QTest::newRow("pie end marker") << PieRecord(f, 3, 0x55AA) << 65588;
        QTest::newRow("pie of 13 slices") << PieRecord(f, 12) << 65588;
        QTest::newRow("pie of 256 slices") << PieRecord(f, -1) << 65588;
        QTest::newRow("scale end marker") << ScaleRecord(f, 2, 0x55AA) << 65596;
        QTest::newRow("scale without minor divisions") << ScaleRecord(f, 0) << 65596;
    }

    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, type);
        ScopedVersionTable table(MetersOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    // ---- The sector's limit angles ----

    void limitAngles_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<float>("scaleMax");
        QTest::addColumn<int>("sweep");
        QTest::addColumn<float>("lowerAngle");
        QTest::addColumn<float>("upperAngle");
        QTest::newRow("20 and 80 of 0..100") << "20" << "80" << 100.0f << 180 << 36.0f << 144.0f;
        QTest::newRow("limits clamped into the range") << "-50" << "500" << 100.0f << 180 << 0.0f << 180.0f;
        QTest::newRow("full circle") << "25" << "75" << 100.0f << 360 << 90.0f << 270.0f;
        // equal scale numbers: the angles still follow the current limits
        QTest::newRow("equal scale numbers") << "50" << "100" << 0.0f << 180 << 90.0f << 180.0f;
    }

    void limitAngles()
    {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(float, scaleMax);
        QFETCH(int, sweep);
        QFETCH(float, lowerAngle);
        QFETCH(float, upperAngle);
        SectorDiagram d(QRectF(0, 0, 100, 100));
        d.rangeMaxValue = "100";
        d.lowerLimitValue = "10";
        d.upperLimitValue = "90";
        d.dialScale.scaleMarkMaxValue = scaleMax;
        d.angle = quint16(sweep);
        const SectorDiagramData::LimitAngles before = d.LimitAnglesNow();
        QVERIFY(before.lower != lowerAngle);
        d.lowerLimitValue = lower;
        d.upperLimitValue = upper;
        QCOMPARE(d.LimitAnglesNow().lower, lowerAngle);
        QCOMPARE(d.LimitAnglesNow().upper, upperAngle);
    }

    // ---- Drawing ----

    // The four dial faces and the pointer at rest (up, but down on the full
    // dial that starts at the bottom), on 200 x 200: radius 100, dial 60.
    void meterDialStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("faceBelow");     // the face covers the bottom of the dial
        QTest::addColumn<bool>("faceAbove");
        QTest::addColumn<bool>("pointerDown");
        QTest::newRow("upper half") << 0 << false << true << false;
        QTest::newRow("full, from the top") << 1 << true << true << false;
        QTest::newRow("full, from the bottom") << 2 << true << true << true;
        QTest::newRow("three quarters") << 3 << false << true << false;
    }

    void meterDialStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, faceBelow);
        QFETCH(bool, faceAbove);
        QFETCH(bool, pointerDown);
        MeterShow m(QRectF(-100, -100, 200, 200));
        m.meterShape = quint8(style);
        m.dialScale.showScale = false;
        const QImage image = Painted(&m, QSize(200, 200));
        const QColor face(42, 176, 237);
        const QColor red(255, 0, 0);
        QCOMPARE(At(image, 60, 45) == face, faceAbove);
        QCOMPARE(At(image, 240, 45) == face, faceBelow);
        QCOMPARE(At(image, pointerDown ? 270 : 90, 40), red);
        QVERIFY(At(image, pointerDown ? 90 : 270, 40) != red);
        QCOMPARE(At(image, 0, 0), QColor(0, 0, 0));            // the hub
        // the face stays inside the dial
        QCOMPARE(At(image, 45, 70), QColor(255, 255, 255));
    }

    // The ticks turn by the style's start and sweep: 13 ticks of the
    // default three-quarter dial from half past seven to half past four,
    // every second one longer.
    void meterTicks()
    {
        MeterShow m(QRectF(-100, -100, 200, 200));
        m.dialScale.scaleMark = false;
        m.dialScale.majorScaleColor = QColor(0, 0, 255);
        m.dialScale.minorScaleColor = QColor(0, 128, 0);
        const QImage image = Painted(&m, QSize(200, 200));
        // ticks from 60.5 out; majors 5 long, minors 2.5: some pixel next to
        // the point is inked (the lines are antialiased)
        const auto inked = [&image](double degrees, double radius) {
            const QColor c = At(image, degrees, radius);
            const QPoint p(image.width() / 2 + int(std::lround(radius * std::cos(degrees * M_PI / 180))),
                           image.height() / 2 - int(std::lround(radius * std::sin(degrees * M_PI / 180))));
            return Inked(image, QRect(p - QPoint(1, 1), QSize(3, 3))) > 0 || c.red() < 160;
        };
        for (int i = 0; i <= 12; ++i) {
            const double degrees = 225 - i * 22.5;   // painter rotation 45 + 22.5 i from straight down
            QVERIFY2(inked(degrees, 62), qPrintable(QString("tick %1").arg(i)));
            if (i % 2 == 0)
                QVERIFY(inked(degrees, 64.5));
            else
                QVERIFY(At(image, degrees, 65.5).red() > 240);
        }
        // nothing in the open quarter at the bottom
        QCOMPARE(Inked(image, QRect(95, 150, 10, 20)), 0);
    }

    // The numbers' boxes by angle: numbers on the right start at their
    // anchor, those at the top stand above it, those on the left end at
    // it, those at the bottom hang below it; the two dials split at their
    // own angles.
    void numberBoxes_data()
    {
        QTest::addColumn<bool>("meter");
        QTest::addColumn<double>("theta");
        QTest::addColumn<QPointF>("corner");
        const QPointF anchor(10, -20);   // boxes of 8 x 6
        QTest::newRow("meter, right") << true << 0.5 << QPointF(10, -23);
        QTest::newRow("meter, top") << true << 1.57 << QPointF(6, -26);
        QTest::newRow("meter, 1.59 still the top") << true << 1.59 << QPointF(6, -26);
        QTest::newRow("meter, upper left") << true << 3.14 << QPointF(2, -23);
        QTest::newRow("meter, lower left") << true << 3.925 << QPointF(2, -20);
        QTest::newRow("meter, bottom") << true << 4.71 << QPointF(6, -20);
        QTest::newRow("meter, lower right") << true << 5.5 << QPointF(10, -20);
        QTest::newRow("sector, right") << false << 1.0 << QPointF(10, -23);
        QTest::newRow("sector, top") << false << 2.57 << QPointF(6, -26);
        QTest::newRow("sector, left") << false << 3.14 << QPointF(2, -23);
        QTest::newRow("sector, bottom") << false << 5.21 << QPointF(6, -20);
        QTest::newRow("sector, lower right") << false << 5.5 << QPointF(10, -23);
        Q_UNUSED(anchor)
    }

    void numberBoxes()
    {
        QFETCH(bool, meter);
        QFETCH(double, theta);
        QFETCH(QPointF, corner);
        const QPointF anchor(10, -20);
        const QPointF got = meter ? DialLabels::MeterBoxCorner(theta, anchor, 8, 6)
                                  : DialLabels::SectorBoxCorner(theta, anchor, 8, 6);
        QCOMPARE(got, corner);
    }

    // The numbers of a drawn dial stand where their angles say: on the
    // default meter 0 at the lower left, 50 at the top, 100 at the lower
    // right; anticlockwise the ends swap.
    void meterNumbers_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::newRow("clockwise") << true;
        QTest::newRow("anticlockwise") << false;
    }

    void meterNumbers()
    {
        QFETCH(bool, clockwise);
        MeterShow m(QRectF(-100, -100, 200, 200));
        m.pointerDirection = clockwise;
        m.dialScale.scaleMarkFontSize = 12;
        m.dialScale.scaleMarkFontColor = QColor(0, 0, 0);
        m.dialScale.scaleMarkMinValue = 0;
        m.dialScale.scaleMarkMaxValue = 8;   // one digit each: 0, 1 .. 8 over 9 majors
        m.dialScale.numMajorScale = 9;
        m.meterShape = 0;                    // the upper half: 0 at 9 o'clock, 8 at 3 o'clock
        m.readAddr.addrText.clear();
        QImage image = Painted(&m, QSize(200, 200));
        // labels at 70 from the centre; the one at 9 o'clock ends at its anchor
        const QRect left(100 - 70 - 12, 100 - 8, 12, 16);
        const QRect right(100 + 70, 100 - 8, 12, 16);
        QVERIFY(Inked(image, left) > 0);
        QVERIFY(Inked(image, right) > 0);
        // the numbers drawn differ with the direction: compare with the other
        MeterShow other(QRectF(-100, -100, 200, 200));
        other.CopyFrom(m);
        other.pointerDirection = !clockwise;
        const QImage mirrored = Painted(&other, QSize(200, 200));
        QVERIFY(image.copy(left) != mirrored.copy(left));
        // "0" is drawn where the direction starts the scale
        MeterShow zero(QRectF(-100, -100, 200, 200));
        zero.CopyFrom(m);
        zero.dialScale.scaleMarkMinValue = 0;
        zero.dialScale.scaleMarkMaxValue = 0.0001f;   // every number "0"
        QCOMPARE(Painted(&zero, QSize(200, 200)).copy(clockwise ? left : right),
                 image.copy(clockwise ? left : right));
    }

    // The default sector on 100 x 100: bezel, face, the left half of the
    // sector yellow, the right half grey; with limit colours the first 36
    // degrees from 9 o'clock green and the middle yellow.
    void sectorDrawing_data()
    {
        QTest::addColumn<bool>("limits");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("left half") << false << 150.0 << QColor(255, 255, 0);
        QTest::newRow("near 9 o'clock") << false << 175.0 << QColor(255, 255, 0);
        QTest::newRow("below limits: green") << true << 170.0 << QColor(0, 255, 0);
        QTest::newRow("between limits: yellow") << true << 110.0 << QColor(255, 255, 0);
    }

    void sectorDrawing()
    {
        QFETCH(bool, limits);
        QFETCH(double, degrees);
        QFETCH(QColor, colour);
        SectorDiagram d(QRectF(-50, -50, 100, 100));
        d.dialScale.showScale = false;
        d.overRangeColor = limits;
        d.rangeMaxValue = "100";
        d.lowerLimitValue = "20";
        d.upperLimitValue = "80";
        const QImage image = Painted(&d, QSize(100, 100));
        QCOMPARE(At(image, degrees, 26), colour);
        // the grey of the sample value's empty half, the hub grey
        const QColor empty = At(image, 30, 26);
        QVERIFY(empty.red() == empty.green() && empty.red() >= 150 && empty.red() <= 180);
        const QColor hub = At(image, 0, 10);
        QVERIFY(hub.red() == hub.blue() && hub.red() >= 150 && hub.red() <= 180);
        // below the diameter lies the face
        const QColor face = At(image, 270, 26);
        QVERIFY(face.red() == face.green() && face.red() >= 130 && face.red() <= 180);
    }

    // Counter-clockwise from 3 o'clock the sector runs over the top to
    // 9 o'clock; its first half (the right) is filled.
    void sectorCounterClockwise()
    {
        SectorDiagram d(QRectF(-50, -50, 100, 100));
        d.dialScale.showScale = false;
        d.scaleDirection = false;
        d.startAngle = 0;
        const QImage image = Painted(&d, QSize(100, 100));
        QCOMPARE(At(image, 30, 26), QColor(255, 255, 0));
        QVERIFY(At(image, 150, 26) != QColor(255, 255, 0));
    }

    // Slices counter-clockwise from 3 o'clock, equal, in their colours.
    void pieDrawing_data()
    {
        QTest::addColumn<int>("slices");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("slice");
        QTest::newRow("3 slices, first") << 3 << 60.0 << 0;
        QTest::newRow("3 slices, second") << 3 << 180.0 << 1;
        QTest::newRow("3 slices, third") << 3 << 300.0 << 2;
        QTest::newRow("12 slices, last") << 12 << 350.0 << 11;
        QTest::newRow("one slice fills") << 1 << 200.0 << 0;
    }

    void pieDrawing()
    {
        QFETCH(int, slices);
        QFETCH(double, degrees);
        QFETCH(int, slice);
        PieChart p(QRectF(-50, -50, 100, 100));
        p.totalDigital = quint8(slices - 1);
        p.controlAddr.addrText.clear();
        const QImage image = Painted(&p, QSize(100, 100));
        QCOMPARE(At(image, degrees, 30), p.digital[size_t(slice)].m_Color);
    }

    // The default scale on (-50, -100, 100, 200): the base line at x -49,
    // majors to x -19, minors to -34 (cut towards zero), 7.2 apart, labels
    // right of the majors; position "up" puts the line along the bottom
    // edge and the labels above it; an unknown position draws nothing.
    void scaleDrawing()
    {
        BasicScale b(QRectF(-50, -100, 100, 200));
        QImage image = Painted(&b, QSize(100, 200));
        // base line (x 1 in the picture), a major tick at the top, a minor one below
        QCOMPARE(image.pixelColor(1, 100), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(30, 10), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(33, 10), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(16, 18), QColor(255, 0, 0));   // int(-82.8) is -82
        QCOMPARE(image.pixelColor(17, 18), QColor(255, 255, 255));
        QVERIFY(Inked(image, QRect(31, 2, 60, 16)) > 0);     // "100"
        QVERIFY(Inked(image, QRect(31, 183, 60, 16)) > 0);   // "0"

        b.scalePos = 0;
        image = Painted(&b, QSize(100, 200));
        QCOMPARE(image.pixelColor(50, 199), QColor(255, 0, 0));
        QVERIFY(Black(image, QRect(0, 0, 100, 99)) > 0);     // labels above the line
        QCOMPARE(Black(image, QRect(0, 100, 100, 100)), 0);
        b.scalePos = 4;
        QCOMPARE(Inked(Painted(&b, QSize(100, 200)), QRect(0, 0, 100, 200)), 0);
    }

    // ---- Panel records ----

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char* target : {"V102", "V105", "V106", "V107", "V109"}) {
            for (const char* name : {"metershow", "metershow_float", "sectordiagram", "piechart", "basicscale"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, target))) << QString(name) << QString(target);
        }
        // the panel reads these of V109 only
        for (const char* name : {"metershow_bcd16", "sectordiagram_bcd32", "sectordiagram_int16", "piechart_bcd16"})
            QTest::newRow(qPrintable(QString("%1 V109").arg(name))) << QString(name) << QString("V109");
    }

    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        // the data type of the name's end, BCD ones in the BCD base
        const quint8 bcd = name.endsWith("bcd16") ? 4 : 5;
        if (name.startsWith("metershow")) {
            const quint8 dataType = name.endsWith("float") ? 6 : name.endsWith("bcd16") ? 4 : 2;
            item = PanelMeter(m_Project.frame, dataType);
            golden = PanelMeterGolden(target, dataType);
        } else if (name.startsWith("sectordiagram")) {
            const quint8 dataType = name.contains("bcd") ? bcd : name.endsWith("int16") ? 2 : 1;
            item = PanelSector(m_Project.frame, dataType);
            golden = PanelSectorGolden(target, dataType);
        } else if (name.startsWith("piechart")) {
            const quint8 dataType = name.contains("bcd") ? bcd : 1;
            item = PanelPie(m_Project.frame, dataType);
            golden = PanelPieGolden(target, dataType);
        } else {
            item = PanelScale(m_Project.frame);
            golden = PanelScaleGolden(target);
        }
        const QByteArray written = Compile(item, target);
        if (target == "V106")
            QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
        else
            CompareGolden("meters/" + name + "_" + target + ".bin", golden, written);
    }

    // The record's rectangle rounds the scene corner and the size to whole
    // pixels with halves upwards, also where the corner lies left of or
    // above the frame: rounding halves away from zero would shift such an
    // object by a pixel on the panel.
    void theRecordsRectangleRoundsHalvesUpwards_data()
    {
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QRect>("written");
        QTest::newRow("above the frame") << QPointF(10.5, -2.5) << QSizeF(100.4, 80) << QRect(11, -2, 100, 80);
        QTest::newRow("fractions below and at a half") << QPointF(10.5, 20.4) << QSizeF(300.6, 199.5)
                                                       << QRect(QPoint(11, 20), QPoint(311, 219));
        QTest::newRow("left of the frame") << QPointF(-0.5, -10.5) << QSizeF(20.5, 20.5) << QRect(0, -10, 21, 21);
    }
    void theRecordsRectangleRoundsHalvesUpwards()
    {
        QFETCH(QPointF, corner);
        QFETCH(QSizeF, size);
        QFETCH(QRect, written);
        auto* m = new MeterShow(QRectF(QPointF(-20, -10), size));
        m_Project.frame->addItem(m);
        // as a pop-up window's build places it, not kept inside the frame
        m->SetNoClamp(true);
        m->setPos(corner - QPointF(-20, -10));
        QDataStream s(Compile(m, "V109"));
        qint8 marker = 0, kind = -1;
        QRect rect;
        s >> marker >> kind >> rect;
        QCOMPARE(kind, qint8(0));
        QCOMPARE(rect, written);
    }

    // A scale turned by 0, 90, 180 and 270 degrees is recorded with its
    // turn inside the picture and the whole pixels of the turned scale
    // as its place. The records and what the editor's scene shows of the
    // scale (800 x 480, no labels, so that only lines are drawn) are kept
    // as fixtures: the panel's test draws each record its own way and
    // compares with the scene.
    void aTurnedScaleIsRecordedWhereTheSceneShowsIt_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QRect>("place");
        QTest::newRow("0") << 0 << QRect(150, 50, 101, 201);
        QTest::newRow("90") << 90 << QRect(100, 100, 201, 101);
        QTest::newRow("180") << 180 << QRect(150, 50, 101, 201);
        QTest::newRow("270") << 270 << QRect(100, 100, 201, 101);
    }

    void aTurnedScaleIsRecordedWhereTheSceneShowsIt()
    {
        QFETCH(int, degrees);
        QFETCH(QRect, place);
        QGraphicsScene scene(0, 0, 800, 480);
        BasicScale* b = PanelScale(&scene);
        b->scaleMark = false;
        b->setTransform(QTransform().rotate(degrees));
        const QByteArray written = Compile(b, "V109");
        QDataStream s(written);
        PanelFormat::Pin(s);
        qint8 marker = 0, kind = 0;
        QRect rect;
        QPicture picture;
        s >> marker >> kind >> rect >> picture;
        QCOMPARE(kind, qint8(7));
        QCOMPARE(rect, place);
        // the picture covers its place from (0, 0)
        QCOMPARE(picture.boundingRect(), QRect(QPoint(0, 0), place.size()));

        QImage shown(800, 480, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            scene.render(&painter, QRectF(0, 0, 800, 480), QRectF(0, 0, 800, 480));
        }
        QImage drawn(800, 480, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.drawPicture(rect.topLeft(), picture);
        }
        // what the scene shows of it is what the picture draws at its place
        QCOMPARE(drawn, shown);
        const QString name = QStringLiteral("meters/basicscale_turned_%1").arg(degrees);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            shown.save(&buffer, "PNG");
        }
        // kept for the panel's test (QN_UPDATE_FIXTURES=1 writes them anew)
        const QString kept = TestSourceDir() + "/fixtures/panel/" + name;
        if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
            QFile record(kept + "_V109.bin");
            QFile scenePicture(kept + ".png");
            QVERIFY(record.open(QIODevice::WriteOnly) && scenePicture.open(QIODevice::WriteOnly));
            record.write(written);
            scenePicture.write(png);
        }
        QFile record(kept + "_V109.bin");
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll(), written);
        QCOMPARE(QImage(kept + ".png").convertToFormat(QImage::Format_RGB32), shown);
    }

    // The sector's record computes its limit angles and fonts itself, from
    // its current settings: painting changes none of its bytes, and a
    // changed limit shows in the next record without a paint.
    void aSectorWritesFromItsCurrentSettings()
    {
        SectorDiagram* d = PanelSector(m_Project.frame);
        const QByteArray before = Compile(d, "V109");
        Painted(d, QSize(100, 100));
        QCOMPARE(Compile(d, "V109"), before);
        QCOMPARE(before, PanelSectorGolden("V109"));
        d->upperLimitValue = "100";
        const QByteArray changed = Compile(d, "V109");
        QVERIFY(changed != before);
        QVERIFY(changed.contains(StreamBytes([](QDataStream& s) { s << 54.0 << 270.0; })));
    }

    // A range text that is no number of the data type is written as 0; the
    // build's first pass says so, naming the object.
    void aRangeTextOfAnotherTypeIsReported()
    {
        MeterShow* m = PanelMeter(m_Project.frame, 2);
        m->rangeMaxValue = "70000";
        Utility::ClearMessages();
        const QByteArray written = Compile(m, "V102");
        QCOMPARE(OutputTexts(), QStringList{"MG0000：最大值“70000”不是16位整数，按0写入!"});
        QVERIFY(written.contains(StreamBytes([](QDataStream& s) { s << qint16(-100) << qint16(0); })));
    }
};

QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
