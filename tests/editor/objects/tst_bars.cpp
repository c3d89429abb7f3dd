// The bar graph: its registration, its project record (round trip, the
// form before V107, damaged records refused), the scale that painting and
// the panel record share, and the panel records per target version against
// golden bytes built field by field from the record tables, kept as
// fixtures for the panel's reader tests.
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarScale.h"
#include "ObjectRecordProject.h"
#include "RecordFields.h"
#include "RunTimePictures.h"
#include "StreamBytes.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

namespace {

const VersionOrdinals BarsOrdinals = {{"V103T01", 40}, {"V105", 100}, {"V107", 150}, {"V109", 210}, {"V110", 250}};

BarChart* PlaceBar(QGraphicsScene* scene)
{
    auto* bar = new BarChart(QRectF(-100, -60, 200, 120));
    scene->addItem(bar);
    bar->setPos(150, 100);
    return bar;
}

// The four objects of the fixtures.
enum Case { Plain, Limits, Tank, BlinkingBar };

void Set(BarChart* b, Case c)
{
    if (c == Limits) {
        // a framed float bar growing right with a top scale, constant limits
        b->shapeStyle = 0;
        b->dataType = 6;
        b->minValueText = "-10.5";
        b->maxValueText = "100";
        b->growDirection = 3;
        b->scalePosition = 0;
        b->overRangeColors = true;
        b->lowerLimitText = "5";
        b->upperLimitText = "90";
        b->scaleFracDigits = 1;
        b->showBorder = true;
    } else if (c == Tank) {
        // a tank whose range and limits come from registers, blinking by a bit
        b->shapeStyle = 2;
        b->dataType = 3;
        b->readAddr = PanelWordAddr(100);
        b->rangeVariable = true;
        b->minValueAddr = PanelWordAddr(10);
        b->maxValueAddr = PanelWordAddr(12);
        b->overRangeColors = true;
        b->limitsVariable = true;
        b->lowerLimitAddr = PanelWordAddr(14);
        b->upperLimitAddr = PanelWordAddr(16);
        b->growDirection = 3;
        b->scalePosition = 0;
        b->flashing.mode = 1;
        b->flashing.bitUsed = true;
        b->flashing.bit.regName = "HW_Bit";
        b->flashing.bit.addrText = "5.3";
        b->barFillStyle = 17;
        b->bgTransparent = true;
    } else if (c == BlinkingBar) {
        // the plain bar whose bar alone blinks, with no bit to stop it
        b->flashing.mode = 2;
    }
}

// Fields 1 to 10 and, in the new form, 11 to 41 of the panel record, then
// 42 to 54, for the object of case `c` at (50, 40, 200, 120).
QByteArray BarGolden(Case c, int version)
{
    const bool newForm = version >= 107;
    const double x = -100, y = -60, w = 200, h = 120;
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(0) << QRect(50, 40, 200, 120) << qint8(0);
        const int valueType = c == Limits ? 4 : c == Tank ? 3 : 0;
        const int valueClass = valueType;   // the value classes of the value types 0 to 4
        s << qint8(10) << qint8(valueType);
        const int style = c == Limits ? 0 : c == Tank ? 2 : 1;
        if (newForm)
            s << qint8(style);
        else
            s << qint8(c == Tank ? 0 : c == Limits ? 2 : 1);   // the tank's background is transparent
        s << QColor(192, 192, 192) << QColor(224, 224, 224);
        // the bar fill over (0.05w, 0.5h, 0.9w, 0.45h) for style 0, else (0, 0.5h, w, 0.5h)
        if (c == Tank) {
            QLinearGradient g(0, 60, 0, 120);
            g.setColorAt(0, Qt::black);
            g.setColorAt(1, Qt::green);
            QBrush fill(g);
            fill.setColor(Qt::green);
            s << fill;
        } else {
            s << QBrush(Qt::green, Qt::SolidPattern);
        }
        if (newForm) {
            s << qint8(c == Tank ? 1 : c == BlinkingBar ? 2 : 0) << (c == Tank);
            if (c == Tank)
                s << Attr(6, 2, 0, 3) << qint16(5) << qint16(0);
            else
                s << Attr(6, 2, 0, 0) << qint16(0) << qint16(0);
            if (c == Tank)
                s << QString("./RunTime/SysPiclib/sysTank_01");
            const int position = c == Plain || c == BlinkingBar ? 2 : 0;
            const int frac = c == Limits ? 1 : 0;
            s << (c == Tank) << true << true << (c == Limits) << qint16(2) << QColor(255, 0, 0) << qint16(position)
              << true << qint16(5) << qint16(5) << qint16(12) << QColor(Qt::black) << float(0) << float(100)
              << qint16(3) << qint16(frac);
            s << float(0) << float(c == Limits ? 10 : 100);
            QFont font("Times New Roman");
            font.setPixelSize(12);
            s << font;
            // the scale's rectangle: the inner rectangle of a bar, the window of a tank
            QRectF r(x + 0.05 * w, y + 0.05 * h, 0.9 * w, 0.9 * h);
            if (c == Tank) {
                const float a = 0.5f, b = 0.35f, cw = 0.7f, d = 0.3f;
                r = QRectF(x + w * (1 - cw) * a, y + b * h, cw * w, d * h);
            }
            if (position == 2) {
                const double sh = 1.11 * r.height(), sy = r.center().y() - sh / 2;
                s << QPointF(r.x(), sy + 0.05 * sh) << QPointF(r.x(), sy + 0.95 * sh);
            } else {
                const double sw = 1.11 * r.width(), sx = r.center().x() - sw / 2;
                s << QPointF(sx + 0.05 * sw, r.y()) << QPointF(sx + 0.95 * sw, r.y());
            }
            s << QBrush(Qt::green, Qt::SolidPattern) << QColor(Qt::black) << qint8(c == Tank ? 17 : 1);
            const float rows[32][4] = {
                {0.5f, 0.05f, 0.9f, 0.9f},   {0.5f, 0.05f, 0.9f, 0.9f},  {0.5f, 0.35f, 0.7f, 0.3f},
                {0.7f, 0.37f, 0.7f, 0.3f},   {0.5f, 0.4f, 0.8f, 0.3f},   {0.5f, 0.42f, 0.8f, 0.3f},
                {0.5f, 0.42f, 0.7f, 0.2f},   {0.5f, 0.1f, 0.7f, 0.8f},   {0.15f, 0.15f, 0.7f, 0.7f},
                {0.5f, 0.2f, 0.7f, 0.7f},    {0.22f, 0.1f, 0.56f, 0.8f}, {0.47f, 0.2f, 0.5f, 0.7f},
                {0.45f, 0.2f, 0.35f, 0.7f},  {0.5f, 0.1f, 0.5f, 0.6f},   {0.48f, 0.15f, 0.35f, 0.55f},
                {0.55f, 0.15f, 0.2f, 0.8f},  {0.5f, 0.3f, 0.8f, 0.3f},   {0.5f, 0.4f, 0.8f, 0.3f},
                {0.5f, 0.15f, 0.35f, 0.65f}, {0.55f, 0.39f, 0.25f, 0.5f}, {0.2f, 0.2f, 0.55f, 0.55f},
                {0.2f, 0.2f, 0.57f, 0.55f},  {0.5f, 0.4f, 0.8f, 0.5f},   {0.5f, 0.15f, 0.35f, 0.7f},
                {0.5f, 0.34f, 0.8f, 0.38f},  {0.55f, 0.15f, 0.4f, 0.5f}, {0.27f, 0.1f, 0.43f, 0.4f},
                {0.27f, 0.1f, 0.51f, 0.7f},  {0.28f, 0.2f, 0.52f, 0.45f}, {0.52f, 0.2f, 0.3f, 0.55f},
                {0.22f, 0.14f, 0.5f, 0.61f}, {0.5f, 0.15f, 0.45f, 0.8f},
            };
            s << qint32(32);
            for (const auto& row : rows) {
                s << qint32(4);
                for (float v : row)
                    s << v;
            }
        }
        switch (c) {
        case Plain:
        case BlinkingBar:
            WordTriple(s, 0, 0);
            s << false << qint16(0) << qint16(-1) << qint8(0) << false << false;
            break;
        case Limits:
            WordTriple(s, 4, 0);
            s << false << float(-10.5) << float(100) << qint8(3) << true << false << float(5) << float(90);
            s << QColor(Qt::red) << QColor(Qt::black) << QColor(Qt::blue) << QColor(Qt::black);
            break;
        case Tank:
            WordTriple(s, 3, 100);
            s << true;
            WordTriple(s, 3, 10);
            WordTriple(s, 3, 12);
            s << qint8(3) << true << true;
            WordTriple(s, 3, 14);
            WordTriple(s, 3, 16);
            s << QColor(Qt::red) << QColor(Qt::black) << QColor(Qt::blue) << QColor(Qt::black);
            break;
        }
        Q_UNUSED(valueClass);
    });
}

} // namespace

class TestBars : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init() { m_Project.Open(); }
    void cleanup() { m_Project.Close(); }

    void registration()
    {
        const ObjectType* t = ObjectTypeRegistry::Find(BarChart::Type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(BarChart::Type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), QString("柱状图"));
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), QString("Bar Graph"));
    }

    void roundTrip()
    {
        ScopedVersionTable table(BarsOrdinals, "V110");
        QScopedPointer<BarChart> b(new BarChart(QRectF(-20, -10, 40, 20)));
        b->setPos(123.25, 45.5);
        Set(b.data(), Tank);
        b->polarBar = true;
        b->splitPointText = "7";
        b->scaleMin = -50;
        b->scaleValueColor = Qt::darkCyan;
        CompareRoundTrip(b.data());
    }

    // A project before V107 stores no flashing and no scale: they keep their
    // defaults, and the record is read to its end.
    void olderFormKeepsTheDefaults()
    {
        ScopedVersionTable table(BarsOrdinals, "V110");
        BarChart source(QRectF(-20, -10, 40, 20));
        source.growDirection = 2;
        source.flashing.mode = 2;
        source.scaleMax = 7;
        QByteArray bytes = StreamBytes([&](QDataStream& s) { source.SaveToStream(s); });
        // drop the type number and the fields stored from V107 on (group 3 and
        // the end marker), then end the record again
        const QByteArray newest = bytes.mid(4);
        // flash mode, flag, bit (13 bytes), border flag, scale colour (11),
        // mark length, background (11), side, counts, switches, font size,
        // value colour (11), range (two doubles), digits
        const int group3 = 1 + 1 + 13 + 1 + 11 + 2 + 11 + 2 + 2 + 2 + 1 + 1 + 2 + 11 + 8 + 8 + 2 + 2;
        QByteArray older = newest.left(newest.size() - 2 - group3);
        older += StreamBytes([](QDataStream& s) { s << qint16(ObjectRecord::EndMarker); });
        ScopedVersionTable old(BarsOrdinals, "V105");
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BarChart> b(Load<BarChart>(older, &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(int(b->growDirection), 2);
        QCOMPARE(int(b->flashing.mode), 0);
        QCOMPARE(b->scaleMax, 100.f);
        QVERIFY(b->showScale && b->showScaleValues);
        QCOMPARE(int(b->scalePosition), 2);
    }

    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("major");
        QTest::newRow("style 32") << 32 << 5;
        QTest::newRow("no major divisions") << 1 << 0;
    }
    void damagedRecordsAreRefused()
    {
        QFETCH(int, style);
        QFETCH(int, major);
        ScopedVersionTable table(BarsOrdinals, "V110");
        BarChart source(QRectF(-20, -10, 40, 20));
        source.shapeStyle = quint8(style);
        source.majorCount = qint16(major);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) { source.SaveToStream(s); }).mid(4);
        int result = -1;
        bool atEnd = false;
        QScopedPointer<BarChart> b(Load<BarChart>(bytes, &result, &atEnd));
        QCOMPARE(result, 7);
    }

    // The default scale: 5 x 5 divisions, 26 marks, values 100 at the top to
    // 0 at the bottom; one decimal shows 10.0 to 0.0.
    void scaleLayout_data()
    {
        QTest::addColumn<int>("frac");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("whole") << 0 << QStringList{"100", "80", "60", "40", "20", "0"};
        QTest::newRow("one decimal") << 1 << QStringList{"10.0", "8.0", "6.0", "4.0", "2.0", "0.0"};
    }
    void scaleLayout()
    {
        QFETCH(int, frac);
        QFETCH(QStringList, labels);
        BarChart b(QRectF(-100, -60, 200, 120));
        b.scaleFracDigits = qint16(frac);
        const BarScale scale = b.Scale();
        QCOMPARE(scale.marks.size(), 26);
        QStringList texts;
        for (const BarScaleLabel& label : scale.labels)
            texts << label.text;
        QCOMPARE(texts, labels);
        QVERIFY(scale.labels.first().rect.top() < scale.labels.last().rect.top());
        // a major mark is twice as long as a minor one
        QCOMPARE(scale.marks[0].dx(), 2 * scale.marks[1].dx());
    }

    void panelRecords_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("target");
        const char* names[] = {"bar", "bar_limits", "tank", "bar_blink"};
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            for (int c = Plain; c <= BlinkingBar; ++c) {
                // panels before V107 do not blink
                if (c != BlinkingBar || QLatin1String(target) >= QLatin1String("V107"))
                    QTest::newRow(qPrintable(QString("%1 %2").arg(names[c], target))) << c << QString(target);
            }
        }
    }
    void panelRecords()
    {
        QFETCH(int, which);
        QFETCH(QString, target);
        const char* names[] = {"bar", "bar_limits", "tank", "bar_blink"};
        BarChart* b = PlaceBar(m_Project.frame);
        Set(b, Case(which));
        CompareGolden(QString("bars/%1_%2.bin").arg(names[which], target), BarGolden(Case(which), target.mid(1).toInt()),
                      Compile(b, target));
    }

    // A BCD bar's value, range and limit registers carry the BCD base, by
    // which the panel decodes them.
    void bcdRegistersInBcdBase_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("valueClass");
        QTest::newRow("16-bit BCD") << 4 << 0;
        QTest::newRow("32-bit BCD") << 5 << 2;
    }
    void bcdRegistersInBcdBase()
    {
        QFETCH(int, dataType);
        QFETCH(int, valueClass);
        BarChart* b = PlaceBar(m_Project.frame);
        Set(b, Tank);
        b->dataType = quint8(dataType);
        const QByteArray bytes = Compile(b, "V109");
        for (int word : {100, 10, 12, 14, 16})
            QVERIFY2(bytes.contains(StreamBytes([&](QDataStream& s) { WordTriple(s, valueClass, 4, word); })),
                     qPrintable(QString("HW%1").arg(word)));
    }

    // The record never depends on whether the object was painted.
    void paintingLeavesTheRecordAlone_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("bar") << int(Plain);
        QTest::newRow("limits") << int(Limits);
        QTest::newRow("tank") << int(Tank);
    }
    void paintingLeavesTheRecordAlone()
    {
        QFETCH(int, which);
        BarChart* b = PlaceBar(m_Project.frame);
        Set(b, Case(which));
        const QByteArray before = Compile(b, "V109");
        QImage image(200, 120, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.translate(100, 60);
        b->paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(Compile(b, "V109"), before);
    }

    // A tank's picture reaches the panel: the build copies it, as the
    // library stores it, to the place its panel record names; a bar style
    // carries no picture and the build copies none.
    void tankPictureGoesWithTheBuild_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("plain bar") << 1;
        QTest::newRow("first tank") << 2;
        QTest::newRow("shaped tank") << 8;
        QTest::newRow("last tank") << 31;
    }

    void tankPictureGoesWithTheBuild()
    {
        QFETCH(int, style);
        QDir(g_MakeDir + "/RunTime").removeRecursively();
        BarChart* b = PlaceBar(m_Project.frame);
        b->shapeStyle = quint8(style);
        RunTimePictures::Convert(*m_Project.root);
        const QDir library(g_MakeDir + "/RunTime/SysPiclib");
        if (style < 2) {
            QVERIFY(library.entryList(QDir::Files).isEmpty());
            return;
        }
        const QString picture = BarChart::TankPictures().at(style - 2);
        const QString panelPath = Utility::GetRunTimePicPath(picture);
        QByteArray named;
        QDataStream name(&named, QIODevice::WriteOnly);
        name << panelPath;
        QVERIFY(Compile(b, "V109").contains(named));
        QFile copy(g_MakeDir + panelPath.mid(1));
        QFile stored(picture);
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(copy.fileName()));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), stored.readAll());
        QCOMPARE(library.entryList(QDir::Files).size(), 1);
        QDir(g_MakeDir + "/RunTime").removeRecursively();
    }

    // The default preview: the lower half of the inner rectangle is green
    // over the grey background.
    void previewShowsHalfABar()
    {
        BarChart b(QRectF(-100, -60, 200, 120));
        b.showScale = false;
        b.readAddr = StcAddr();
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(100, 60);
        b.paint(&painter, nullptr, nullptr);
        painter.end();
        QCOMPARE(image.pixelColor(100, 100), QColor(Qt::green));
        QCOMPARE(image.pixelColor(100, 30), QColor(192, 192, 192));
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::white));   // style 1 has no frame
    }
};

QTEST_MAIN(TestBars)
#include "tst_bars.moc"
