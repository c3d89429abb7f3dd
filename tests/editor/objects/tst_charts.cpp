// The trend, history and XY trend charts: their place in the object-type
// registry and their address roles; project records (round trips, the
// forms before V103T03 and V109T03, damaged records refused, numbering);
// the cursor registers that follow the curves; the chart's own warnings;
// the preview's texts and mark positions; and the panel records per target
// version against golden bytes built field by field from the record
// tables, kept as fixtures for the panel's reader tests.
#include "charts/ChartPanelRecord.h"
#include "charts/ChartPreview.h"
#include "charts/HistoryChart.h"
#include "charts/TrendChart.h"
#include "charts/XYTrendChart.h"
#include "CommDataPass.h"
#include "AddressCollection.h"
#include "DataTypes.h"
#include "HisdataSampleSet.h"
#include "ObjectRecordProject.h"
#include "OutputRows.h"
#include "RecordFields.h"
#include "StreamBytes.h"

#include <QPainter>
#include <QtTest>

namespace {

// The names the record tests run under lie on both sides of the two form changes: V103T02 at 50 is
// below V103T03 at 60, V109 at 210 is below V109T03 at 240, and V110 at 250 is above both. A new
// name needs an ordinal that keeps this order, or the wrong form is expected.
const VersionOrdinals ChartsOrdinals = {{"V103T01", 40}, {"V103T02", 50}, {"V103T03", 60}, {"V105", 100},
                                  {"V109", 210},    {"V109T03", 240}, {"V110", 250}};

// Area and Grid are a new chart's colours, which the golden records expect wherever the maximal
// setup does not replace them.
const QColor Area(255, 255, 224);
const QColor Grid(165, 42, 42);
// The six default curve colours in curve order. The maximal setups change line styles but not
// these colours, so the plain and the maximal golden records both take them from here.
const QColor CurveColours[] = {Qt::black, Qt::red, QColor(0, 169, 0), QColor(133, 133, 198), QColor(0, 169, 169),
                               QColor(181, 121, 181)};

// ---- Panel record fields ----

// The value class of an EnumDataType and the attribute's number-base code
// of a radix.
int ClassOf(int dataType)
{
    // Indexed by data type. The BCD types 4 and 5 share classes 0 and 2 with types 0 and 1, so the
    // class alone does not tell BCD from binary; that is left to the number base which Word
    // writes.
    static const int classes[] = {0, 2, 1, 3, 0, 2, 4, 6};
    return classes[dataType];
}

// A panel word HW<word> of `dataType`, in base 10 or (bcd) BCD.
void Word(QDataStream& s, int dataType, int word, bool bcd = false)
{
    // Base code 4 stands for BCD and 2 for base 10. The register number is 16 bits wide and is
    // followed by a zero 16-bit field, so leaving out either shifts the rest of the golden record.
    s << Attr(ClassOf(dataType), bcd ? 4 : 2, 0, 0) << qint16(word) << qint16(0);
}

// Builds the pen expected for a line style number. Styles 0 to 5 pick a Qt pen style at the
// default width; from 6 on the line is solid and grows wider.
QPen PenOf(int style, const QColor& colour)
{
    QPen pen(colour);
    const Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                   Qt::DashDotDotLine};
    if (style < 6)
        pen.setStyle(styles[style]);
    else
        pen.setWidth(style - 4);
    return pen;
}

// The scene rectangle of a chart from PlaceChart: its local corner (-100, -60) moved by the
// position (150, 100) is (50, 40), and the size stays 200 x 120. Change the two together, as the
// three golden records begin with it.
QRect ChartRect()
{
    return QRect(50, 40, 200, 120);
}

template<typename Chart>
Chart* PlaceChart(QGraphicsScene* scene)
{
    // The rectangle is centred on the item's origin, so the position set below is the chart's
    // centre. Once added, the chart belongs to the scene, and callers must not delete it.
    auto* chart = new Chart(QRectF(-100, -60, 200, 120));
    scene->addItem(chart);
    chart->setPos(150, 100);
    return chart;
}

// ---- Trend chart ----

const int TrendStyles[] = {1, 2, 3, 6, 0, 8};
// Type 5 is left out because there are only six curves. The mix of one-word types (0, 2, 4) and
// two-word types (1, 3, 6) makes the cursor registers advance unevenly: 20, 21, 23, 24, 26, 27.
const int TrendTypes[] = {0, 1, 2, 3, 4, 6};
// The maximal chart's cursor registers from HW20 by the curves' data types.
const int TrendCursorWords[] = {20, 21, 23, 24, 26, 27};

// Moves the chart's settings away from their defaults, so that a field that is dropped or swapped
// shows in the round trip and the golden bytes. The values are repeated by hand in TrendGolden;
// change both together.
void SetMaximal(TrendChart* t)
{
    t->SetBrushColor(QColor(10, 20, 30));
    // Ends up as the alpha of the brush colour: the golden record expects QColor(10, 20, 30, 128)
    // as one colour rather than a separate byte.
    t->bgTransparency = 128;
    t->curveBgBrush = QBrush(QColor(40, 50, 60));
    t->showScrollBar = true;
    t->curveCount = 6;
    for (int i = 0; i < 6; ++i) {
        t->curves[i].dataType = quint8(TrendTypes[i]);
        t->curves[i].pen.lineStyle = quint8(TrendStyles[i]);
        // Two separate curves are filled, which matters for the older panels: there a filled curve
        // carries an extra colour, so the curve entries differ in length.
        t->curves[i].pen.fill = i == 1 || i == 4;
    }
    t->enCursorX = true;
    t->cursorColor = QColor(200, 0, 0);
    // Has to come after the curve count and the data types, since the cursor registers are placed
    // from them. Called earlier, it would place the registers of a one-curve chart.
    t->UpdateCursorAddr(PanelWordAddr(20));
    t->scaleColor = QColor(1, 2, 3);
    t->gridColor = QColor(4, 5, 6);
    t->showGridX = t->showGridY = true;
    t->drawPointSign = true;
    t->drawConnectLine = false;
    t->xPattern = 1;
    t->numMinorScaleX = 3;
    t->timeFormat = "hh:mm:ss";
    t->dateFormat = "dd/MM/yy";
    t->scaleXMarkFontSize = 16;
    t->adjustXRange = true;
    t->xRangeAddr = PanelWordAddr(30);
    // Above 32767 on purpose of range: the value fits an unsigned 16-bit field but not a signed
    // one, so a signed reading would turn up as -25536.
    t->xRange = 40000;
    t->yAxis.numMinorScale = 3;
    t->yAxis.markFontSize = 20;
    t->yAxis.unit = "°C";
    t->yAxis.totalDigits = 6;
    t->yAxis.fracDigits = 1;
    t->yAxis.adjustRange = true;
    t->yAxis.minValue = -100;
    t->yAxis.maxValue = 100;
    // Expected in the golden record as value class 0 with the BCD base code, which is why
    // TrendGolden passes type 0 together with the BCD flag for the two limit registers.
    t->yAxis.dataType = DataType_Bcd16;
    t->yAxis.minAddr = PanelWordAddr(40);
    t->yAxis.maxAddr = PanelWordAddr(42);
    t->conditions.showBitCtrl.enable = true;
    t->conditions.showBitCtrl.address.regName = "HW_Bit";
    t->conditions.showBitCtrl.address.addrText = "3.2";
    t->conditions.showBitCtrl.activeState = false;
    // Replaces the 0 that panelRecords sets beforehand. A new chart has -1 here, so a test that
    // compiles a chart without this setup has to choose an index itself.
    t->bufferIndex = 1;
}

// Builds the expected trend record for a target number such as 109. Targets from 109 on use one
// layout and return early; older ones get the second layout with ready-made tick positions and
// texts, and 102 additionally goes without the unit.
QByteArray TrendGolden(bool max, int target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(10) << ChartRect();
        if (max) {
            // The byte before the condition tells its kind: 2 for a bit, 1 for a level as in the
            // history and XY records, and 0 for none, after which no condition data follows.
            s << qint8(2);
            BitTriple(s, 3, 2);
            s << false;
        } else {
            s << qint8(0);
        }
        s << qint16(max ? 1 : 0) << (max ? QColor(10, 20, 30, 128) : Area) << (max ? QColor(40, 50, 60) : Area);
        const int curves = max ? 6 : 1;
        if (target >= 109) {
            // This layout hands over the axis settings themselves (divisions, formats, range and
            // registers), where the older one below hands over computed positions and texts.
            s << max << max << (max ? QColor(1, 2, 3) : QColor(Qt::black)) << (max ? QColor(4, 5, 6) : Grid)
              << qint8(max ? 1 : 0) << qint8(5) << qint8(max ? 3 : 1) << max << true << true
              << QString(max ? "hh:mm:ss" : "hh:mm") << QString(max ? "dd/MM/yy" : "yy/MM/dd") << LabelFont(max ? 16 : 10)
              << max << quint16(max ? 40000 : 30);
            Word(s, 0, max ? 30 : 2);
            s << qint8(4) << qint8(max ? 3 : 2) << max << true << true << LabelFont(max ? 20 : 10)
              << (max ? QString("°C") : QString()) << qint8(max ? 6 : 4) << qint8(max ? 1 : 0) << max << (max ? -100.0 : 0.0)
              << (max ? 100.0 : 1000.0);
            Word(s, 0, max ? 40 : 3, max);
            Word(s, 0, max ? 42 : 4, max);
            // The negated flag is drawConnectLine: a new chart draws lines and no markers, and the
            // maximal one is set the other way round.
            s << max << !max << qint8(curves);
            for (int i = 0; i < curves; ++i)
                s << PenOf(max ? TrendStyles[i] : 1, CurveColours[i]) << (max && (i == 1 || i == 4));
            s << (max ? QColor(200, 0, 0) : QColor(Qt::black));
            // One cursor register per curve in use, with the curve's own value class. The fifth
            // curve has BCD type 4, yet its cursor register is expected with the base-10 code.
            for (int i = 0; i < curves; ++i)
                Word(s, max ? TrendTypes[i] : 0, max ? TrendCursorWords[i] : 1);
            return;
        }
        // the older panels: no scroll bar, markers only (1) or lines only (2)
        s << false << qint8(max ? 1 : 2) << (max ? QColor(1, 2, 3) : QColor(Qt::black))
          << (max ? QColor(4, 5, 6) : Grid);
        // Sample numbers are expected here although the maximal chart's xPattern is 1. The range
        // 40000 in 5 divisions gives steps of 8000; the plain chart's 30 gives steps of 6.
        if (max)
            s << QVector<double>{0, 8000, 16000, 24000, 32000, 40000}
              << QVector<QString>{"0", "8000", "16000", "24000", "32000", "40000"};
        else
            s << QVector<double>{0, 6, 12, 18, 24, 30} << QVector<QString>{"0", "6", "12", "18", "24", "30"};
        s << qint8(5) << qint8(max ? 3 : 1) << true << LabelFont(max ? 16 : 10) << true << max << true;
        // The Y range -100 to 100 in 4 divisions gives steps of 50, and the plain chart's 0 to
        // 1000 gives steps of 250.
        if (max)
            s << QVector<double>{-100, -50, 0, 50, 100} << QVector<QString>{"-100", "-50", "0", "50", "100"};
        else
            s << QVector<double>{0, 250, 500, 750, 1000} << QVector<QString>{"0", "250", "500", "750", "1000"};
        s << qint8(4) << qint8(max ? 3 : 2) << true << LabelFont(max ? 20 : 10);
        // Target 102 has no unit field at all, not even the flag. The later targets of this layout
        // carry a flag, and the text follows only when the flag is set.
        if (target != 102) {
            s << max;
            if (max)
                s << QString("°C");
        }
        s << true << max << (max ? -100.0 : 0.0) << (max ? 100.0 : 1000.0) << qint8(curves);
        for (int i = 0; i < curves; ++i) {
            QPen pen = PenOf(max ? TrendStyles[i] : 1, CurveColours[i]);
            // In this layout the maximal chart's six pens are expected 0.0001 wide, including
            // those of styles 6 and 8, for which PenOf gives 2 and 4. The newer layout above keeps
            // PenOf's widths.
            if (max)
                pen.setWidthF(0.0001);
            const bool fill = max && (i == 1 || i == 4);
            s << pen << fill;
            // A filled curve is followed by its own colour at alpha 100. An unfilled one has
            // nothing here, so a reader must look at the flag before it goes on to the next pen.
            if (fill) {
                QColor colour = CurveColours[i];
                colour.setAlpha(100);
                s << colour;
            }
        }
    });
}

// A trend chart's project record as V110 writes it, field by field; before
// V109T03 the forms of those projects (common data type and register, a
// one-byte period, a flagged unit from V103T03 on).
struct TrendRecordCase
{
    // Has an effect only while v109t03 is false, because the newest form tests first and writes
    // the unit without a flag. For a project before V103T03, set both to false.
    bool v103t03 = true;
    bool v109t03 = true;
    // The 16-bit end marker: -21931 is 0xAA55 as a signed number. The damaged records use 0x55AA,
    // the same two bytes swapped.
    qint16 end = -21931;
};

// Writes a project record by hand instead of through the chart's own saving code, so an error made
// alike in saving and loading cannot hide. trendRecordForms checks the loaded chart against the
// values chosen here.
QByteArray TrendRecord(const TrendRecordCase& c)
{
    return StreamBytes([&](QDataStream& s) {
        // The head: position and size as four doubles, 32 bytes, then the chart number in 2 bytes.
        // newestRecordsAreTheTables depends on these offsets to step over the number.
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << QBrush(QColor(1, 1, 1)) << qint8(99) << QBrush(QColor(2, 2, 2));
        // The older forms hold one data type and, a little further on, one start register for the
        // curves together. With type 1 and HW100 the curves land at 100, 102, 104 and so on.
        if (!c.v109t03)
            s << qint8(1);   // every curve 32-bit
        LocalAddr(s, false, "HW_Bit", "5.1");
        s << true;
        if (!c.v109t03)
            LocalAddr(s, true, "HW", "100");
        LocalAddr(s, false, "HW_Bit", "5.2");
        s << false << qint8(3);
        // The newest form has 32-bit fields for the period and the records per curve. The older
        // one has a single byte for the period and no record count, so a loaded chart keeps its
        // default of 1000.
        if (c.v109t03)
            s << qint32(864000) << qint32(3333);
        else
            s << quint8(200);
        s << qint16(-25536);   // 40000
        s << true;
        LocalAddr(s, true, "HW", "7");
        if (!c.v109t03)
            s << true;
        s << true << false << true << QColor(3, 3, 3);
        if (c.v109t03) {
            // Six cursor data types come first, then six cursor registers HW50 to HW55, although
            // the chart has three curves. The older forms hold a single start register, from which
            // the loader has to derive the others.
            for (int i = 0; i < 6; ++i)
                s << qint8(i);
            for (int i = 0; i < 6; ++i)
                LocalAddr(s, true, "HW", QString::number(50 + i));
        } else {
            LocalAddr(s, true, "HW", "20");
        }
        s << QColor(4, 4, 4) << QColor(5, 5, 5);
        s << false << qint8(7) << qint8(2) << true << false << qint8(12);
        s << false << qint8(8) << qint8(3) << true << false << qint8(14);
        s << qint32(-7) << qint32(77) << true;
        LocalAddr(s, true, "HW", "8");
        s << qint8(9) << qint8(2);
        // In the middle form the flag is false although a text follows: the loader must read "kg"
        // to stay in step with the stream, and yet leave the unit empty.
        if (c.v109t03)
            s << QString("kg");
        else if (c.v103t03)
            s << false << QString("kg");
        // Six curve entries are written whatever the curve count is. Fill is set on the third
        // alone, so an index that is off by one shows in the check of curves[2].
        for (int i = 0; i < 6; ++i)
            s << (i == 2) << qint8(i) << QColor(i, 6, 6);
        s << true;
        LocalAddr(s, false, "HW_Bit", "9.9");
        s << false << true << qint8(0x42);
        if (c.v109t03) {
            // The fields added in the newest form stand at the end, behind the old ones. The first
            // three flags load as the scroll bar, the read trigger and the clear trigger, and the
            // 2 as xPattern.
            s << true << false << true << qint8(2) << QString("hh:mm:ss") << QString("MM/dd/yy") << qint8(3)
              << qint8(5);
            LocalAddr(s, true, "HW", "9");
            // The types run down from 5 while the registers run up from HW200, so curves[0] must
            // load type 5 and curves[5] register 205. A loader that mixes up the order cannot meet
            // both.
            for (int i = 0; i < 6; ++i) {
                s << qint8(5 - i);
                LocalAddr(s, true, "HW", QString::number(200 + i));
            }
        }
        s << c.end;
    });
}

// ---- History chart ----

const int GroupTypes[] = {0, 6, 3, 2, 2};

// Gives the project its one sample group, with index 0 and five items named A to E. History charts
// need it to place their cursor registers and to write a panel record; init calls it for every
// test row.
void AddGroup(HMI* root)
{
    StcHisdataSample group;
    group.name = "G0";
    for (int i = 0; i < 5; ++i) {
        StcHisdataItem item;
        item.names[0] = QString(QChar('A' + i));
        item.dataType = qint8(GroupTypes[i]);
        group.items << item;
    }
    root->hisdataSampleSet->groups = {group};
}

// Item indexes per curve, deliberately out of order. Through GroupTypes they give the data types
// 0, 2 and 3, which HistoryGolden repeats as its cursor types.
const int HistoryItems[] = {0, 4, 2};
const int HistoryStyles[] = {2, 6, 8};

// The history counterpart of the trend setup. It needs the group from AddGroup, because the cursor
// registers are derived from the data types of the group's items.
void SetMaximal(HistoryChart* h)
{
    h->SetBrushColor(QColor(10, 20, 30));
    h->bgTransparency = 77;
    h->curveBgColor = QColor(40, 50, 60);
    h->curveNum = 3;
    for (int i = 0; i < 3; ++i) {
        h->curveStyle[i].itemIndex = qint8(HistoryItems[i]);
        h->curveStyle[i].lineStyle = quint8(HistoryStyles[i]);
    }
    h->enDisModeCtrl = true;
    h->disModeCtrlAddr = PanelWordAddr(100);
    for (int j = 0; j < 6; ++j) {
        h->startTimeAddr[j] = PanelWordAddr(101 + j);
        h->endTimeAddr[j] = PanelWordAddr(107 + j);
    }
    h->enCurvesDisCtrl = true;
    h->curvesDisCtrlAddr = PanelWordAddr(113);
    h->numMajorScaleX = 6;
    h->numMinorScaleX = 3;
    h->scaleXMarkFontSize = 12;
    h->timeFormat = "hh:mm:ss";
    h->dateFormat = "MM/dd/yy";
    // One day, 2 hours, 3 minutes and 4 seconds make 86400 + 7200 + 180 + 4 = 93784 seconds, the
    // figure in both layouts of the golden record.
    h->scaleXRangeDay = 1;
    h->scaleXRangeHour = 2;
    h->scaleXRangeMinute = 3;
    h->scaleXRangeSecond = 4;
    h->adjustXRange = true;
    h->xRangeDataType = DataType_UInt32;
    h->xRangeAddr = PanelWordAddr(114);
    h->yAxis.numMajorScale = 5;
    h->yAxis.numMinorScale = 1;
    h->yAxis.markFontSize = 14;
    h->yAxis.unit = "kPa";
    h->yAxis.totalDigits = 5;
    h->yAxis.fracDigits = 2;
    h->yAxis.adjustRange = true;
    h->yAxis.minValue = -5;
    h->yAxis.maxValue = 2000000000;
    h->yAxis.dataType = DataType_Bcd32;
    h->yAxis.minAddr = PanelWordAddr(115);
    h->yAxis.maxAddr = PanelWordAddr(117);
    h->scaleColor = QColor(1, 2, 3);
    h->gridColor = QColor(4, 5, 6);
    h->showGridX = h->showGridY = true;
    h->drawPointSign = true;
    h->showScrollBar = true;
    h->enCursorX = true;
    h->cursorColor = QColor(200, 0, 0);
    QString message;
    // QVERIFY leaves only this function when it fails: the test is marked as failed, but the
    // caller goes on with a chart whose display condition is not set.
    QVERIFY(h->UpdateCursorAddr(PanelWordAddr(120), message));
    h->conditions.showGradeCtrl = {true, 0x05};
}

// Builds the expected history record. As with the trend chart, targets from 109 on get settings
// and registers, and older ones get computed ticks; 102 has no unit.
QByteArray HistoryGolden(bool max, int target)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(11) << ChartRect();
        if (max)
            s << qint8(1) << qint8(0x05);
        else
            s << qint8(0);
        const int curves = max ? 3 : 1;
        const QColor axis = max ? QColor(10, 20, 30, 77) : Area;
        const QColor gridArea = max ? QColor(40, 50, 60) : Area;
        const QColor scale = max ? QColor(1, 2, 3) : QColor(Qt::black);
        const QColor grid = max ? QColor(4, 5, 6) : Grid;
        if (target >= 109) {
            // Item indexes count from 0 here, so the maximal chart gives 0, 4, 2. The older layout
            // below expects the same items counted from 1, as 1, 5, 3.
            s << qint16(0) << (max ? QVector<unsigned char>{0, 4, 2} : QVector<unsigned char>{0}) << max;
            Word(s, 0, max ? 100 : 0);
            // Six registers for the start time and then six for the end time, one after the other:
            // HW101 to 106 and HW107 to 112 on the maximal chart, HW1 to 6 and HW7 to 12 on a new
            // one.
            for (int j = 0; j < 6; ++j)
                Word(s, 0, (max ? 101 : 1) + j);
            for (int j = 0; j < 6; ++j)
                Word(s, 0, (max ? 107 : 7) + j);
            s << max;
            Word(s, 0, max ? 113 : 13);
            s << QString(max ? "hh:mm:ss" : "hh:mm") << QString(max ? "MM/dd/yy" : "yy/MM/dd")
              << qint8(max ? 6 : 4) << qint8(max ? 3 : 2) << true << true << LabelFont(max ? 12 : 10)
              << qint32(max ? 93784 : 600) << max;
            Word(s, max ? 1 : 0, max ? 114 : 14);
            s << qint8(max ? 5 : 4) << qint8(max ? 1 : 2) << true << true << LabelFont(max ? 14 : 10)
              << (max ? QString("kPa") : QString()) << qint8(max ? 5 : 4) << qint8(max ? 2 : 0) << max
              << (max ? -5.0 : 0.0) << (max ? 2000000000.0 : 1000.0);
            Word(s, max ? 5 : 0, max ? 115 : 15, max);
            Word(s, max ? 5 : 0, max ? 117 : 17, max);
            s << axis << gridArea << scale << grid << max << max << max << true << max << max
              << (max ? QColor(200, 0, 0) : QColor(Qt::black));
            // the cursor registers follow the items' data types: 16-bit, 16-bit, 32-bit
            const int cursorTypes[] = {0, 2, 3};
            // Adding i is enough because the first two items are one word wide: HW120, 121, 122.
            // With a 32-bit item in the first or second place the later registers would have to
            // move on by two.
            for (int i = 0; i < curves; ++i)
                Word(s, max ? cursorTypes[i] : 0, (max ? 120 : 20) + i);
            for (int i = 0; i < curves; ++i)
                s << PenOf(max ? HistoryStyles[i] : 1, CurveColours[i]);
            return;
        }
        // The older layout has the maximum before the minimum, and a single format text in which
        // the time is followed by yy/MM/dd, even though the maximal chart's own date format is
        // MM/dd/yy.
        s << false << qint16(0) << qint16(0) << qint16(0) << qint16(0) << (max ? 2000000000.0 : 1000.0)
          << (max ? -5.0 : 0.0) << qint32(max ? 93784 : 600) << qint16(100)
          << (max ? QVector<unsigned char>{1, 5, 3} : QVector<unsigned char>{1}) << axis << gridArea << scale << grid
          << QString(max ? "hh:mm:ss\nyy/MM/dd" : "hh:mm\nyy/MM/dd") << qint8(max ? 6 : 4) << true << true
          << LabelFont(max ? 12 : 10) << max << true;
        // From -5 to 2000000000 in 5 divisions the step is 400000001. The texts in between are cut
        // to six significant digits, so 399999996 reads "4e+08", while the maximum is written out
        // in full.
        if (max)
            s << QVector<double>{-5, 399999996, 799999997, 1199999998, 1599999999, 2000000000}
              << QVector<QString>{"-5", "4e+08", "8e+08", "1.2e+09", "1.6e+09", "2000000000"};
        else
            s << QVector<double>{0, 250, 500, 750, 1000} << QVector<QString>{"0", "250", "500", "750", "1000"};
        s << qint8(max ? 5 : 4) << true << true << LabelFont(max ? 14 : 10);
        if (target != 102) {
            s << max;
            if (max)
                s << QString("kPa");
        }
        s << max;
        // Unlike the trend chart's older layout, this one keeps the pens' widths, and no fill flag
        // follows them.
        for (int i = 0; i < curves; ++i)
            s << PenOf(max ? HistoryStyles[i] : 1, CurveColours[i]);
    });
}

// A history chart's project record, field by field: V110's form, or the
// forms before V109T03 (one flag and one block of registers for the query
// mode, the curve display and the Y range; one cursor register) and
// before V103T03 (no unit).
struct HistoryRecordCase
{
    bool v103t03 = true;
    bool v109t03 = true;
    // Written as it is, without a check, so that a test can make records with 0 or 7 curves. The
    // six curve entries further on do not depend on it.
    qint8 curves = 3;
    qint16 end = -21931;
};

// Writes a history chart's project record by hand. The older forms carry one block start, HW100,
// from which the loader has to work out the query, display and Y range registers; the newest form
// lists each register itself.
QByteArray HistoryRecord(const HistoryRecordCase& c)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << QBrush(QColor(1, 1, 1)) << qint8(99) << QBrush(QColor(2, 2, 2)) << qint32(0) << c.curves;
        if (!c.v109t03) {
            s << true;
            LocalAddr(s, true, "HW", "100");
        }
        s << true << QColor(3, 3, 3);
        if (!c.v109t03) {
            LocalAddr(s, true, "HW", "300");
            s << true;
            LocalAddr(s, true, "HW", "1");
            s << false;
            LocalAddr(s, true, "HW", "2");
        }
        s << QColor(4, 4, 4) << QColor(5, 5, 5) << false << qint8(7) << qint8(3) << true << false << qint8(12)
          << QString("hh:mm:ss") << qint16(2) << qint8(3) << qint8(4) << qint8(5) << false << qint8(8) << qint8(3)
          << true << false << qint8(14) << qint32(-7) << qint32(77) << qint8(9) << qint8(2);
        if (c.v109t03)
            s << QString("kg");
        else if (c.v103t03)
            s << false << QString("kg");
        // The item indexes run down from 5, so curveStyle[1] must load item 4. They are not
        // checked against the project's group of five items on loading: the first one, 5, lies
        // outside it.
        for (int i = 0; i < 6; ++i)
            s << qint8(5 - i) << qint8(i) << QColor(i, 6, 6);
        s << false;
        LocalAddr(s, false, "HW_Bit", "9.9");
        s << true << true << qint8(0x42);
        if (c.v109t03) {
            s << true;
            // The registers run on from HW400: the mode, twelve time registers 401 to 412, the
            // curve display 413, the X range 414, and the Y limits 415 and 417.
            LocalAddr(s, true, "HW", "400");
            for (int j = 0; j < 12; ++j)
                LocalAddr(s, true, "HW", QString::number(401 + j));
            s << true;
            LocalAddr(s, true, "HW", "413");
            s << QString("dd/MM/yy") << true << qint8(1);
            LocalAddr(s, true, "HW", "414");
            s << true << qint8(4);
            LocalAddr(s, true, "HW", "415");
            LocalAddr(s, true, "HW", "417");
            s << true << false << true;
            for (int i = 0; i < 6; ++i)
                s << qint8(i);
            for (int i = 0; i < 6; ++i)
                LocalAddr(s, true, "HW", QString::number(500 + i));
        }
        s << c.end;
    });
}

// ---- XY trend chart ----

const int XYStyles[] = {1, 3, 5, 7, 2, 4};

// The XY chart has no cursor registers, so no derivation step is needed and the order of the
// assignments does not matter.
void SetMaximal(XYTrendChart* x)
{
    x->SetBrushColor(QColor(10, 20, 30));
    // Zero is a value in its own right: the golden record expects the brush colour with alpha 0,
    // not the opaque colour.
    x->bgTransparency = 0;
    x->curveBgColor = QColor(40, 50, 60);
    x->curveCount = 6;
    for (int i = 0; i < 6; ++i) {
        x->curves[i].pen.lineStyle = quint8(XYStyles[i]);
        x->curves[i].pen.fill = i == 2;
    }
    x->xAxis.numMajorScale = 8;
    x->xAxis.markFontSize = 9;
    x->xAxis.minValue = -500;
    x->xAxis.maxValue = 500;
    x->xAxis.adjustRange = true;
    x->xAxis.dataType = DataType_Bcd32;
    x->xAxis.minAddr = PanelWordAddr(200);
    x->xAxis.maxAddr = PanelWordAddr(202);
    x->yAxis.numMajorScale = 3;
    x->yAxis.numMinorScale = 4;
    x->yAxis.markFontSize = 11;
    x->yAxis.unit = "mm";
    x->yAxis.totalDigits = 7;
    x->yAxis.fracDigits = 3;
    x->yAxis.adjustRange = true;
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
    // written as one negated literal. With the maximum below, the axis spans the full 32-bit
    // range.
    x->yAxis.minValue = -2147483647 - 1;
    x->yAxis.maxValue = 2147483647;
    x->yAxis.dataType = DataType_Int32;
    x->yAxis.minAddr = PanelWordAddr(204);
    x->yAxis.maxAddr = PanelWordAddr(206);
    x->scaleColor = QColor(1, 2, 3);
    x->gridColor = QColor(4, 5, 6);
    x->showGridX = x->showGridY = true;
    x->drawPointSign = true;
    // both conditions: the level condition wins
    x->conditions.showBitCtrl.enable = true;
    x->conditions.showBitCtrl.address.regName = "HW_Bit";
    x->conditions.showBitCtrl.address.addrText = "1.1";
    x->conditions.showGradeCtrl = {true, 0x81};
    x->bufferIndex = 7;
}

// There is a single layout, since an XY chart has no record for panels before V109. Its axis
// limits are 32-bit integers, where the trend and history records use doubles.
QByteArray XYGolden(bool max)
{
    return StreamBytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(18) << ChartRect();
        if (max)
            s << qint8(1) << qint8(0x81);
        else
            s << qint8(0);
        s << qint16(max ? 7 : 0) << qint8(max ? 6 : 1) << qint8(max ? 8 : 5) << qint8(1) << true << true
          << LabelFont(max ? 9 : 10) << qint32(max ? -500 : 0) << qint32(max ? 500 : 1000) << max;
        // The X limits are BCD registers and the Y limits further down are signed 32-bit ones in
        // base 10, so the two axes differ in both value class and base code.
        Word(s, max ? 5 : 0, max ? 200 : 1, max);
        Word(s, max ? 5 : 0, max ? 202 : 3, max);
        s << qint8(max ? 3 : 4) << qint8(max ? 4 : 2) << true << true << LabelFont(max ? 11 : 10)
          << (max ? QString("mm") : QString()) << qint8(max ? 7 : 4) << qint8(max ? 3 : 0) << max
          << qint32(max ? -2147483647 - 1 : 0) << qint32(max ? 2147483647 : 1000);
        Word(s, max ? 3 : 0, max ? 204 : 5);
        Word(s, max ? 3 : 0, max ? 206 : 7);
        s << (max ? QColor(10, 20, 30, 0) : Area) << (max ? QColor(40, 50, 60) : Area)
          << (max ? QColor(1, 2, 3) : QColor(Qt::black)) << (max ? QColor(4, 5, 6) : Grid) << max << max << max
          << true;
        for (int i = 0; i < (max ? 6 : 1); ++i)
            s << PenOf(max ? XYStyles[i] : 1, CurveColours[i]) << (max && i == 2);
    });
}

// Writes an XY chart's project record by hand. The curve count is written unchecked, even 0, 7 or
// -1, and six curve entries follow in any case, so a refusal comes from the count and not from a
// short record.
QByteArray XYRecord(qint8 curves, qint16 end = -21931)
{
    return StreamBytes([&](QDataStream& s) {
        s << 30.0 << 40.0 << 200.0 << 120.0 << qint16(9);
        s << qint32(3) << curves << qint32(1500) << true;
        LocalAddr(s, false, "HW_Bit", "1.1");
        s << true << false;
        LocalAddr(s, false, "HW_Bit", "1.2");
        s << true;
        for (int i = 0; i < 6; ++i) {
            s << qint8(i);
            LocalAddr(s, true, "HW", QString::number(10 + i));
            LocalAddr(s, true, "HW", QString::number(20 + i));
            s << false << qint8(i) << QColor(i, 1, 1);
        }
        s << qint8(6) << qint8(1) << true << false << qint8(13) << qint32(-10) << qint32(10) << true << qint8(2);
        LocalAddr(s, true, "HW", "30");
        LocalAddr(s, true, "HW", "31");
        s << qint8(3) << qint8(0) << false << true << qint8(15) << QString("V") << qint8(5) << qint8(1) << true
          << qint32(-3) << qint32(3) << qint8(6);
        LocalAddr(s, true, "HW", "32");
        LocalAddr(s, true, "HW", "34");
        s << QBrush(QColor(7, 7, 7)) << qint8(50) << QColor(8, 8, 8) << QColor(9, 9, 9) << QColor(1, 2, 3) << true
          << false << true << false << false;
        LocalAddr(s, false, "", "");
        s << true << false << qint8(0);
        s << end;
    });
}

// Collects the role texts a chart reports through its registry entry, in the order of the walk.
// Registers that share a text appear once per register, which lets the tests count them.
QStringList Roles(QGraphicsItem* item, bool inUseOnly)
{
    QStringList roles;
    ObjectTypeRegistry::Find(item->type())
        ->addressRoles(item, AddressWalk::List, [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses&) {
            if (inUse || !inUseOnly)
                roles << role;
        });
    return roles;
}

} // namespace

// Every data row runs against a freshly opened project with the group G0, because init and cleanup
// run around each row and not just around each test function. Charts placed in the frame therefore
// do not leak into the next row.
class TestCharts : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init()
    {
        m_Project.Open();
        AddGroup(m_Project.root);
    }
    void cleanup() { m_Project.Close(); }

    // ---- Registry and addresses ----

    void registration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("trend chart") << 65574 << "Trend Chart" << "趋势图";
        QTest::newRow("history chart") << 65575 << "History Chart" << "历史趋势图";
        QTest::newRow("XY trend chart") << 65600 << "xy Trend Chart" << "xy趋势图";
    }
    void registration()
    {
        QFETCH(int, type);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        QVERIFY(t && t->create && t->copyFrom && t->writePanelRecord && t->addressRoles);
        // The two hooks divide the types: the trend and XY charts have a trend buffer and no data
        // binding, and the history chart has it the other way round.
        QCOMPARE(bool(t->trendBuffer), type != 65575);
        QCOMPARE(bool(t->dataBinding), type == 65575);
        // The chart is not put into a scene here, so the test has to delete it itself; the scoped
        // pointer also does so when a check fails and leaves the function early.
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QCOMPARE(shape->DisplayName(), chinese);
        // g_CurLang is global and is not restored. The value left at the end, "english", still
        // selects the Chinese name, so the next row's first comparison holds.
        g_CurLang = "English";
        QCOMPARE(shape->DisplayName(), english);
        g_CurLang = "english";   // the comparison is exact
        QCOMPARE(shape->DisplayName(), chinese);
    }

    void addressRoles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<int>("all");
        // the project's address list names a trend curve's register without its number
        QTest::newRow("trend chart, new") << 65574 << QStringList{"-读取地址"} << 18;
        // A new history chart uses none of its registers, but 24 are known: the mode, twelve
        // times, the curve display, the X range, two Y limits, six cursor registers and the
        // display bit.
        QTest::newRow("history chart, new") << 65575 << QStringList{} << 24;
        QTest::newRow("XY trend chart, new") << 65600 << QStringList{"-曲线1 X轴读取地址", "-曲线1 Y轴读取地址"} << 19;
    }
    void addressRoles()
    {
        QFETCH(int, type);
        QFETCH(QStringList, inUse);
        QFETCH(int, all);
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QCOMPARE(Roles(item.data(), true), inUse);
        QCOMPARE(Roles(item.data(), false).size(), all);
    }

    void maximalChartsUseEveryRegister()
    {
        auto* trend = PlaceChart<TrendChart>(m_Project.frame);
        SetMaximal(trend);
        // SetMaximal leaves the two triggers off. With them the 18 registers are in use: six
        // curves, six cursors, the X range, two Y limits, the display bit and the two trigger
        // bits.
        trend->readTrigger = trend->clearTrigger = true;
        QCOMPARE(Roles(trend, true).size(), 18);
        QCOMPARE(Roles(trend, true).count("-游标线-写入地址"), 6);
        auto* history = PlaceChart<HistoryChart>(m_Project.frame);
        SetMaximal(history);
        // three curves: three cursor registers; the display condition is by level
        QCOMPARE(Roles(history, true).size(), 24 - 3 - 1);
        // The six start time registers share one role text, so they are counted rather than looked
        // up singly.
        QCOMPARE(Roles(history, true).count("-显示模式-起始时间地址"), 6);
    }

    // The buffers the panel samples whatever screen it shows read their
    // registers always; the cursor registers are written.
    void collectionUses()
    {
        auto* trend = PlaceChart<TrendChart>(m_Project.frame);
        SetMaximal(trend);
        trend->readTrigger = true;
        // Automatic reset makes the panel write the trigger bit back as well, which is why the
        // trigger is expected to have two uses, a read and then a write.
        trend->readAutoReset = true;
        QMap<QString, QList<AddressUse>> uses;
        ObjectTypeRegistry::Find(trend->type())
            ->addressRoles(trend, AddressWalk::Collection,
                           [&](bool inUse, StcAddr*, const QString& role, int, const AddressUses& u) {
                               // Roles that share a text overwrite each other, so the map holds
                               // the uses of the last such register. For the cursor registers
                               // checked below, that is the last curve's.
                               if (inUse)
                                   uses[role] = u.uses;
                           });
        const QList<AddressUse> trigger = uses.value("-读取触发位");
        QCOMPARE(trigger.size(), 2);
        QVERIFY(trigger.at(0).alwaysList && trigger.at(0).access == AddressUse::Read);
        QCOMPARE(trigger.at(1).access, quint8(AddressUse::Write));
        // Role texts count curves from 1, so this is curves[1], of 32-bit type 1 and two words
        // wide. In this kind of walk the text carries the curve's number; in the list walk it does
        // not.
        const QList<AddressUse> curve = uses.value("-曲线2 读取地址");
        QCOMPARE(curve.size(), 1);
        QVERIFY(curve.first().alwaysList);
        QCOMPARE(curve.first().words, quint8(2));
        QCOMPARE(uses.value("-游标线-写入地址").first().access, quint8(AddressUse::Write));
        QVERIFY(!uses.value("-Y轴范围最小值地址").first().alwaysList);
    }

    // ---- Project records ----

    void newCharts()
    {
        TrendChart t(QRectF(0, 0, 10, 10));
        QCOMPARE(t.curveCount, quint8(1));
        QCOMPARE(t.curves[0].valueAddr.addrText, QString("5"));
        QCOMPARE(t.samplePeriod, 10);
        QCOMPARE(t.recordsPerCurve, 1000);
        QCOMPARE(t.xRange, quint16(30));
        QCOMPARE(t.xPattern, qint8(0));
        QCOMPARE(t.yAxis.maxValue, 1000);
        QVERIFY(t.drawConnectLine && !t.drawPointSign);
        QCOMPARE(t.GetProperties().brush.color(), Area);
        QCOMPARE(t.curveBgBrush.color(), Area);
        // No buffer is assigned to a new chart. Tests that compare panel records set the index
        // themselves, because the golden records of the plain charts hold 0.
        QCOMPARE(t.bufferIndex, qint16(-1));
        HistoryChart h(QRectF(0, 0, 10, 10));
        QCOMPARE(h.XRangeSeconds(), quint32(600));
        QCOMPARE(h.endTimeAddr[5].addrText, QString("12"));
        QCOMPARE(h.yAxis.maxAddr.addrText, QString("17"));
        QCOMPARE(h.cursorWriteAddr[5].addrText, QString("20"));
        XYTrendChart x(QRectF(0, 0, 10, 10));
        QCOMPARE(x.curves[3].xAddr.addrText, QString("10"));
        QCOMPARE(x.curves[3].valueAddr.addrText, QString("20"));
        QCOMPARE(x.readAddr.addrText, QString("0.0"));
        QCOMPARE(x.clearAddr.addrText, QString("0.1"));
        QCOMPARE(x.bufferIndex, qint16(-1));
    }

    void roundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("trend chart") << 65574;
        QTest::newRow("history chart") << 65575;
        QTest::newRow("XY trend chart") << 65600;
    }
    void roundTrips()
    {
        QFETCH(int, type);
        // The version holds while this object lives, so it has to be created before the chart is
        // saved or loaded and stay in scope until the comparison is done.
        ScopedVersionTable table(ChartsOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type, QRectF(-20, -10, 40, 20)));
        item->setPos(123.25, 45.5);
        // Just one of the three casts succeeds for a row, and it picks the matching SetMaximal
        // overload.
        if (auto* t = dynamic_cast<TrendChart*>(item.data()))
            SetMaximal(t);
        if (auto* h = dynamic_cast<HistoryChart*>(item.data()))
            SetMaximal(h);
        if (auto* x = dynamic_cast<XYTrendChart*>(item.data()))
            SetMaximal(x);
        CompareRoundTrip(item.data());
    }

    // What V110 writes, field by field.
    void newestRecordsAreTheTables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("trend chart") << 65574 << TrendRecord({});
        QTest::newRow("history chart") << 65575 << HistoryRecord({});
        QTest::newRow("XY trend chart") << 65600 << XYRecord(4);
    }
    void newestRecordsAreTheTables()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        ScopedVersionTable table(ChartsOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data());
        QDataStream in(record);
        // Has to come before the first read. The record was written in the project's fixed stream
        // format, and a stream with other settings would read fields of another width or encoding.
        PanelFormat::Pin(in);
        QCOMPARE(shape->LoadFromStream(in, ReadingContext()), 0);
        QVERIFY(in.atEnd());
        // SaveToStream puts a 4-byte type number in front, which LoadFromStream does not read;
        // hence the saved bytes are compared from offset 4.
        const QByteArray saved = StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });
        // after the type number: the head, whose number the load renumbers, and the rest
        QCOMPARE(saved.mid(4, 32), record.left(32));
        // The head is 32 bytes plus the 2 bytes of the chart number, so the comparison goes on at
        // 34. The number itself is left out, because loading gives the chart a new one.
        QCOMPARE(saved.mid(4 + 34), record.mid(34));
    }

    void trendRecordForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v103t03");
        QTest::addColumn<bool>("v109t03");
        QTest::newRow("V110") << "V110" << true << true;
        QTest::newRow("V109: one register and type for all curves") << "V109" << true << false;
        QTest::newRow("V103T02: no unit") << "V103T02" << false << false;
    }
    void trendRecordForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v103t03);
        QFETCH(bool, v109t03);
        ScopedVersionTable table(ChartsOrdinals, version);
        // These start values cannot pass by accident: if the loading helper leaves them untouched,
        // the checks for result 0 and for the end of the stream fail.
        int result = -1;
        bool atEnd = false;
        QScopedPointer<TrendChart> t(Load<TrendChart>(TrendRecord({v103t03, v109t03}), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(t->pos(), QPointF(30, 40));
        QCOMPARE(t->bgTransparency, quint8(99));
        QCOMPARE(t->curveCount, quint8(3));
        QCOMPARE(t->xRange, quint16(40000));
        QCOMPARE(t->xRangeAddr.addrText, QString("7"));
        QCOMPARE(t->yAxis.minValue, -7);
        QCOMPARE(t->curves[2].pen.fill, true);
        QCOMPARE(t->conditions.showGradeCtrl.userLevel, quint8(0x42));
        if (v109t03) {
            QCOMPARE(t->samplePeriod, 864000);
            QCOMPARE(t->recordsPerCurve, 3333);
            QCOMPARE(t->cursorWriteAddr[4].addrText, QString("54"));
            QCOMPARE(t->curves[0].dataType, quint8(5));
            QCOMPARE(t->curves[5].valueAddr.addrText, QString("205"));
            QCOMPARE(t->yAxis.unit, QString("kg"));
            QVERIFY(t->showScrollBar && !t->readTrigger && t->clearTrigger);
            QCOMPARE(t->xPattern, qint8(2));
            QCOMPARE(t->yAxis.maxAddr.addrText, QString("9"));
            return;
        }
        // one byte of period; the curves 32-bit at HW100, 102, ...; both
        // triggers; the sample number; the cursor registers follow the curves
        QCOMPARE(t->samplePeriod, 200);
        QCOMPARE(t->recordsPerCurve, 1000);
        // The six curves are filled in from the common type and register, not just the three in
        // use: a 32-bit curve takes two words, so curve i starts at 100 + 2 * i, and the last at
        // 110.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(t->curves[i].dataType, quint8(1));
            QCOMPARE(t->curves[i].valueAddr.addrText, QString::number(100 + 2 * i));
        }
        QVERIFY(t->readTrigger && t->clearTrigger && !t->showScrollBar);
        QCOMPARE(t->xPattern, qint8(0));
        QCOMPARE(t->cursorWriteAddr[0].addrText, QString("20"));
        // From HW20 the curves take two words each: 20, 22, 24. The fourth curve is beyond the
        // count of 3, so its cursor register keeps the new chart's HW1.
        QCOMPARE(t->cursorWriteAddr[2].addrText, QString("24"));
        QCOMPARE(t->cursorWriteAddr[3].addrText, QString("1"));
        QCOMPARE(t->cursorDataType[2], quint8(1));
        // the flagged unit of V103T03 on is off; before it there is none
        QCOMPARE(t->yAxis.unit, QString());
        QCOMPARE(t->timeFormat, QString("hh:mm"));
    }

    void historyRecordForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("v103t03");
        QTest::addColumn<bool>("v109t03");
        QTest::newRow("V110") << "V110" << true << true;
        QTest::newRow("V109: one block of registers") << "V109" << true << false;
        QTest::newRow("V103T02: no unit") << "V103T02" << false << false;
    }
    void historyRecordForms()
    {
        QFETCH(QString, version);
        QFETCH(bool, v103t03);
        QFETCH(bool, v109t03);
        ScopedVersionTable table(ChartsOrdinals, version);
        int result = -1;
        bool atEnd = false;
        HistoryRecordCase c;
        c.v103t03 = v103t03;
        c.v109t03 = v109t03;
        QScopedPointer<HistoryChart> h(Load<HistoryChart>(HistoryRecord(c), &result, &atEnd));
        QCOMPARE(result, 0);
        QVERIFY(atEnd);
        QCOMPARE(h->curveBgColor, QColor(2, 2, 2));
        QCOMPARE(h->curveNum, quint8(3));
        // Two days, 3 hours, 4 minutes and 5 seconds, 183845 in all, are read from four separate
        // fields. The sum shows that none of them is swapped or lost.
        QCOMPARE(h->XRangeSeconds(), quint32(2 * 86400 + 3 * 3600 + 4 * 60 + 5));
        QCOMPARE(h->curveStyle[1].itemIndex, qint8(4));
        QVERIFY(h->conditions.showGradeCtrl.enable);
        if (v109t03) {
            QCOMPARE(h->disModeCtrlAddr.addrText, QString("400"));
            QCOMPARE(h->endTimeAddr[5].addrText, QString("412"));
            QCOMPARE(h->dateFormat, QString("dd/MM/yy"));
            QCOMPARE(h->yAxis.maxAddr.addrText, QString("417"));
            QCOMPARE(h->cursorWriteAddr[5].addrText, QString("505"));
            QCOMPARE(h->yAxis.unit, QString("kg"));
            return;
        }
        // the block at HW100: query mode, curve display, start and end
        // times, the Y limits (HW115 skipped); the X span register stays
        QVERIFY(h->enDisModeCtrl && h->enCurvesDisCtrl && h->yAxis.adjustRange);
        // The derived block runs 100 for the mode, 101 for the curve display, 102 to 107 for the
        // start, 108 to 113 for the end, and 114 and 116 for the Y limits.
        QCOMPARE(h->disModeCtrlAddr.addrText, QString("100"));
        QCOMPARE(h->curvesDisCtrlAddr.addrText, QString("101"));
        QCOMPARE(h->startTimeAddr[0].addrText, QString("102"));
        QCOMPARE(h->startTimeAddr[5].addrText, QString("107"));
        QCOMPARE(h->endTimeAddr[0].addrText, QString("108"));
        QCOMPARE(h->endTimeAddr[5].addrText, QString("113"));
        QCOMPARE(h->yAxis.minAddr.addrText, QString("114"));
        QCOMPARE(h->yAxis.maxAddr.addrText, QString("116"));
        QCOMPARE(h->xRangeAddr.addrText, QString("14"));
        QCOMPARE(h->cursorWriteAddr[0].addrText, QString("300"));
        // The older record holds one cursor register, and loading fills in the first entry alone;
        // the second keeps the default HW20. The history chart thus differs from the trend chart,
        // which derives its cursor registers on loading.
        QCOMPARE(h->cursorWriteAddr[1].addrText, QString("20"));
        QCOMPARE(h->yAxis.unit, QString());
    }

    // Records no editor writes are refused with 7: a wrong end marker, a
    // chart without curves or with more than six.
    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        TrendRecordCase trendEnd;
        // A whole record with just its closing marker wrong: the loader reads it to the end before
        // it can refuse it.
        trendEnd.end = 0x55AA;
        QTest::newRow("trend chart, end marker") << 65574 << TrendRecord(trendEnd);
        HistoryRecordCase none, seven, historyEnd;
        none.curves = 0;
        seven.curves = 7;
        historyEnd.end = 0x55AA;
        QTest::newRow("history chart, no curve") << 65575 << HistoryRecord(none);
        QTest::newRow("history chart, 7 curves") << 65575 << HistoryRecord(seven);
        QTest::newRow("history chart, end marker") << 65575 << HistoryRecord(historyEnd);
        QTest::newRow("XY trend chart, no curve") << 65600 << XYRecord(0);
        QTest::newRow("XY trend chart, 7 curves") << 65600 << XYRecord(7);
        // In the stream this is the byte 0xFF. Read as signed it is below 1 and read as unsigned
        // it is above 6, so it has to be refused either way.
        QTest::newRow("XY trend chart, -1 curves") << 65600 << XYRecord(-1);
        QTest::newRow("XY trend chart, end marker") << 65600 << XYRecord(2, 0x55AA);
    }
    void damagedRecordsAreRefused()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        ScopedVersionTable table(ChartsOrdinals, "V110");
        QScopedPointer<QGraphicsItem> item(ObjectTypeRegistry::Create(type));
        QDataStream s(record);
        PanelFormat::Pin(s);
        QCOMPARE(dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item.data())->LoadFromStream(s, ReadingContext()), 7);
    }

    // Charts read from one file one after the other take distinct numbers.
    void chartsLoadedInOneGoAreNumberedApart()
    {
        ScopedVersionTable table(ChartsOrdinals, "V110");
        QByteArray file;
        for (int i = 0; i < 3; ++i) {
            TrendChart t(QRectF(-20, -10, 40, 20));
            // The three records are saved with the same number, so distinct numbers after loading
            // can only come from the loader.
            t.SetControlNo(5);
            file += StreamBytes([&](QDataStream& s) { t.SaveToStream(s); });
        }
        Frame* frame = m_Project.AddFrame(1);
        QDataStream in(file);
        PanelFormat::Pin(in);
        QVERIFY(frame->LoadItems(in, ReadingContext()));
        QList<int> numbers;
        for (QGraphicsItem* item : frame->items())
            if (auto* t = dynamic_cast<TrendChart*>(item))
                numbers << t->GetControlNo();
        // The scene returns its items in its own order, not in the order of the file, so the
        // numbers are sorted before they are compared.
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{0, 1, 2}));
    }

    // ---- Cursor registers and the chart's warnings ----

    void trendCursorsFollowTheCurves()
    {
        TrendChart t(QRectF(0, 0, 10, 10));
        t.curveCount = 3;
        t.curves[1].dataType = DataType_Float;
        t.cursorWriteAddr[3] = PanelWordAddr(99);
        // The first curve has one word at HW10, and the float takes HW11 and 12, so the third
        // starts at 13. The fourth is beyond the curve count, and its HW99 has to stay.
        t.UpdateCursorAddr(PanelWordAddr(10));
        QCOMPARE(t.cursorWriteAddr[0].addrText, QString("10"));
        QCOMPARE(t.cursorWriteAddr[1].addrText, QString("11"));
        QCOMPARE(t.cursorWriteAddr[2].addrText, QString("13"));
        QCOMPARE(t.cursorWriteAddr[3].addrText, QString("99"));
        QCOMPARE(t.cursorDataType[1], quint8(DataType_Float));
        // a curve count the panel cannot take changes nothing
        t.curveCount = 7;
        t.UpdateCursorAddr(PanelWordAddr(50));
        QCOMPARE(t.cursorWriteAddr[0].addrText, QString("10"));
    }

    void historyCursorsFollowTheItems()
    {
        HistoryChart h(QRectF(0, 0, 10, 10));
        h.curveNum = 3;
        h.curveStyle[0].itemIndex = 0;   // 16-bit
        h.curveStyle[1].itemIndex = 1;   // float
        h.curveStyle[2].itemIndex = 2;   // 32-bit
        QString message;
        // Item 0 takes one word at HW100 and the float item 1 takes two from 101, so item 2 starts
        // at 103. Entries beyond the three curves keep the default HW20.
        QVERIFY(h.UpdateCursorAddr(PanelWordAddr(100), message));
        QCOMPARE(h.cursorWriteAddr[1].addrText, QString("101"));
        QCOMPARE(h.cursorWriteAddr[2].addrText, QString("103"));
        QCOMPARE(h.cursorWriteAddr[3].addrText, QString("20"));
        QCOMPARE(h.cursorDataType[1], quint8(DataType_Float));
        QCOMPARE(h.cursorDataType[2], quint8(DataType_Int32));
        // The group's five items have the indexes 0 to 4, so 5 is the first one outside.
        h.curveStyle[2].itemIndex = 5;
        QVERIFY(!h.UpdateCursorAddr(PanelWordAddr(100), message));
        QCOMPARE(message, QString("the m_HisdataItemIndex of HistoryChart::m_CurveStyle is wrong!"));
        // The third curve's item index is still wrong at this point, yet the message names the
        // group index: the group is looked up before the curves are checked.
        h.hisdataIndex = -1;
        QVERIFY(!h.UpdateCursorAddr(PanelWordAddr(100), message));
        QCOMPARE(message, QString("the HistoryChart::m_HisdataIndex is wrong!"));
    }

    // The build refuses a history chart whose curve names no item of its
    // group, naming the chart, and derives the cursor registers before it
    // collects them.
    void theCollectionChecksHistoryCharts()
    {
        auto* h = PlaceChart<HistoryChart>(m_Project.frame);
        h->curveNum = 2;
        h->curveStyle[1].itemIndex = 1;
        h->enCursorX = true;
        // Only the first register is set. Building the address collection has to derive the second
        // one, HW301, from the one-word item of the first curve.
        h->cursorWriteAddr[0] = PanelWordAddr(300);
        AddressCollection collection;
        QString failure;
        QTemporaryDir folder;
        QVERIFY2(CommDataPass::MakeComData(*m_Project.root, 109, folder.path(), collection, failure),
                 qPrintable(failure));
        QCOMPARE(h->cursorWriteAddr[1].addrText, QString("301"));
        QCOMPARE(h->cursorDataType[1], quint8(DataType_Float));
        h->curveStyle[1].itemIndex = -1;
        QVERIFY(!CommDataPass::MakeComData(*m_Project.root, 109, folder.path(), collection, failure));
        // The chart number is padded to four digits, so chart 0 appears as HsC0000. The text
        // counts curves from 1, so curveStyle[1] is curve 2.
        QCOMPARE(failure, QString("HsC%1: 曲线2的数据源不是历史数据组“G0”的数据项!").arg(h->GetControlNo(), 4, 10,
                                                                                       QChar('0')));
        // its group gone: the cursor's registers cannot be derived, which
        // refuses the build; without a cursor the chart only writes no
        // record
        h->curveStyle[1].itemIndex = 1;
        h->hisdataIndex = 1;
        // Clears the previous message, so the next comparison can only be met by a text that the
        // next call sets.
        failure.clear();
        QVERIFY(!CommDataPass::MakeComData(*m_Project.root, 109, folder.path(), collection, failure));
        QCOMPARE(failure, QString("HsC%1: the HistoryChart::m_HisdataIndex is wrong!")
                              .arg(h->GetControlNo(), 4, 10, QChar('0')));
        h->enCursorX = false;
        QVERIFY2(CommDataPass::MakeComData(*m_Project.root, 109, folder.path(), collection, failure),
                 qPrintable(failure));
    }

    // An edited group with fewer items lowers the curve count and moves
    // curves beyond the items onto the last one.
    void historyChartsFollowTheirGroup()
    {
        // With two items left, 4 curves become 2, and item index 4 becomes 1, the last one. The
        // fourth curve is corrected although it is no longer counted, so raising the count later
        // does not bring back a bad index.
        HistoryChart h(QRectF(0, 0, 10, 10));
        h.curveNum = 4;
        h.curveStyle[3].itemIndex = 4;
        // A copy: shortening it leaves the project's own group with five items.
        StcHisdataSample group = m_Project.root->hisdataSampleSet->groups.first();
        group.items = group.items.mid(0, 2);
        QVERIFY(h.FollowGroup(group));
        QCOMPARE(h.curveNum, quint8(2));
        QCOMPARE(h.curveStyle[3].itemIndex, qint8(1));
        // The second call finds nothing to change and returns false, so the result tells a caller
        // whether the chart was altered.
        QVERIFY(!h.FollowGroup(group));
    }

    void trendWarnings_data()
    {
        QTest::addColumn<bool>("points");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("levelsWithoutLevel");
        QTest::addColumn<QStringList>("problems");
        const QString neither = "[画点标记]和[画连接线]功能都未勾选，无法绘制曲线。";
        const QString fewRecords = "[单条曲线记录数]小于2。";
        const QString noLevel = "开启[权限控制]但未设置权限。";
        QTest::newRow("usable") << false << true << 1000 << false << QStringList{};
        // Both warnings are expected together and in this order. The record count is reported
        // although no lines are drawn either; the next row shows that markers are what make one
        // record enough.
        QTest::newRow("neither, one record") << false << false << 1 << false << QStringList{neither, fewRecords};
        QTest::newRow("markers need one record") << true << false << 1 << false << QStringList{};
        QTest::newRow("levels without a level") << false << true << 2 << true << QStringList{noLevel};
    }
    void trendWarnings()
    {
        QFETCH(bool, points);
        QFETCH(bool, lines);
        QFETCH(int, records);
        QFETCH(bool, levelsWithoutLevel);
        QFETCH(QStringList, problems);
        TrendChart t(QRectF(0, 0, 10, 10));
        t.drawPointSign = points;
        t.drawConnectLine = lines;
        t.recordsPerCurve = records;
        t.conditions.showGradeCtrl.enable = levelsWithoutLevel;
        QCOMPARE(t.CheckProperties(), problems);
    }

    // ---- Preview ----

    void yTexts_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("frac");
        QTest::addColumn<bool>("registers");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("default") << 4 << 0 << false << QStringList{"0", "250", "500", "750", "1000"};
        // Texts carry at most two decimals, so 1000 / 3 reads 333.33, and the last mark is the
        // maximum itself, 1000.
        QTest::newRow("thirds") << 3 << 0 << false << QStringList{"0", "333.33", "666.67", "1000"};
        // The limits are integers without a decimal point: with one fraction digit 1000 means
        // 100.0, which divides into steps of 25.
        QTest::newRow("one fraction digit") << 4 << 1 << false << QStringList{"0", "25", "50", "75", "100"};
        // When registers give the limits, no values are known while editing, so each mark shows
        // the same placeholder followed by the unit.
        QTest::newRow("registers") << 2 << 0 << true << QStringList{"##.#kg", "##.#kg", "##.#kg"};
        // Zero divisions must give an empty list rather than a division by zero.
        QTest::newRow("no divisions") << 0 << 0 << false << QStringList{};
    }
    void yTexts()
    {
        QFETCH(int, major);
        QFETCH(int, frac);
        QFETCH(bool, registers);
        QFETCH(QStringList, texts);
        TrendChart t(QRectF(0, 0, 10, 10));
        t.yAxis.numMajorScale = quint8(major);
        t.yAxis.fracDigits = quint8(frac);
        t.yAxis.adjustRange = registers;
        if (registers)
            t.yAxis.unit = "kg";
        QCOMPARE(t.Preview().ScaleYTexts(), texts);
    }

    void valueTexts()
    {
        // Values are rounded to two decimals and trailing zeros are dropped after the decimal
        // point only: 12.50 becomes 12.5, while 100 and 0 keep theirs.
        QCOMPARE(ChartPreview::ValueText(12.5), QString("12.5"));
        QCOMPARE(ChartPreview::ValueText(100), QString("100"));
        QCOMPARE(ChartPreview::ValueText(0), QString("0"));
        QCOMPARE(ChartPreview::ValueText(100.5), QString("100.5"));
        QCOMPARE(ChartPreview::ValueText(45.678), QString("45.68"));
    }

    void xTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("sample points") << 65574 << 0 << 30 << 5 << "hh:mm:ss"
                                       << QStringList{"0", "6", "12", "18", "24", "30"};
        QTest::newRow("relative time") << 65574 << 2 << 30 << 5 << "hh:mm:ss"
                                       << QStringList{"00:00:00", "00:00:06", "00:00:12", "00:00:18", "00:00:24", "00:00:30"};
        // The step is cut to whole seconds: 10 / 4 = 2.5 becomes 2, giving 0, 2, 4 and 6, and the
        // last mark takes the full range of 10 instead of 8.
        QTest::newRow("relative, whole seconds") << 65574 << 2 << 10 << 4 << "hh:mm:ss"
                                                 << QStringList{"00:00:00", "00:00:02", "00:00:04", "00:00:06", "00:00:10"};
        // The marks are 6 seconds apart, but the format shows no seconds, so the texts are equal.
        // Equal texts are not dropped.
        QTest::newRow("relative, minutes") << 65574 << 2 << 30 << 5 << "hh:mm"
                                           << QStringList{"00:00", "00:00", "00:00", "00:00", "00:00", "00:00"};
        QTest::newRow("absolute time") << 65574 << 1 << 10 << 4 << "hh:mm:ss"
                                       << QStringList{"10:00:00\n24/05/01", "10:00:02\n24/05/01",
                                                      "10:00:04\n24/05/01", "10:00:06\n24/05/01", "10:00:10\n24/05/01"};
        // The pattern, range and format columns are not used for this type; the test sets a span
        // of 2 days, and two divisions make each step one day.
        QTest::newRow("history: days") << 65575 << 0 << 0 << 2 << "hh:mm"
                                       << QStringList{"10:00\n24/05/01", "10:00\n24/05/02", "10:00\n24/05/03"};
        QTest::newRow("XY values") << 65600 << 0 << 0 << 5 << ""
                                   << QStringList{"0", "200", "400", "600", "800", "1000"};
    }
    void xTexts()
    {
        QFETCH(int, type);
        QFETCH(int, pattern);
        QFETCH(int, range);
        QFETCH(int, major);
        QFETCH(QString, timeFormat);
        QFETCH(QStringList, texts);
        const QDateTime at(QDate(2024, 5, 1), QTime(10, 0));
        if (type == 65574) {
            TrendChart t(QRectF(0, 0, 10, 10));
            t.xPattern = qint8(pattern);
            t.xRange = quint16(range);
            t.numMajorScaleX = quint8(major);
            t.timeFormat = timeFormat;
            ChartPreview preview = t.Preview();
            // Replaces the current time with a fixed one, since texts built from the clock would
            // differ from run to run.
            preview.now = at;
            QCOMPARE(preview.ScaleXTexts(), texts);
        } else if (type == 65575) {
            HistoryChart h(QRectF(0, 0, 10, 10));
            h.scaleXRangeDay = 2;
            // A new history chart spans 10 minutes; without clearing them the span would be 2 days
            // and 10 minutes, and the steps would not be whole days.
            h.scaleXRangeMinute = 0;
            h.numMajorScaleX = quint8(major);
            ChartPreview preview = h.Preview();
            preview.now = at;
            QCOMPARE(preview.ScaleXTexts(), texts);
        } else {
            XYTrendChart x(QRectF(0, 0, 10, 10));
            x.xAxis.numMajorScale = quint8(major);
            QCOMPARE(x.Preview().ScaleXTexts(), texts);
        }
    }

    // The X labels a chart draws stand whole inside it and apart from each
    // other, the first and the last mark's among them, at the size of the
    // dialog's preview copy and at sizes a user draws.
    void xLabelsStandWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<QSizeF>("size");
        for (const QSizeF& size : {QSizeF(100, 100), QSizeF(250, 150), QSizeF(400, 200)}) {
            const QByteArray at = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("trend, sample points " + at) << 65574 << 0 << size;
            QTest::newRow("trend, absolute time " + at) << 65574 << 1 << size;
            QTest::newRow("history " + at) << 65575 << 0 << size;
            QTest::newRow("XY trend " + at) << 65600 << 0 << size;
        }
    }
    void xLabelsStandWhole()
    {
        QFETCH(int, type);
        QFETCH(int, pattern);
        QFETCH(QSizeF, size);
        const QRectF local(-size.width() / 2, -size.height() / 2, size.width(), size.height());
        // The chart is destroyed when the lambda returns, before the preview is used. The preview
        // therefore has to hold its own values and must not refer back to the chart.
        ChartPreview preview = [&] {
            if (type == 65574) {
                TrendChart t(local);
                t.xPattern = qint8(pattern);
                return t.Preview();
            }
            if (type == 65575)
                return HistoryChart(local).Preview();
            return XYTrendChart(local).Preview();
        }();
        const QStringList texts = preview.ScaleXTexts();
        const QList<ChartPreview::Label> labels = preview.XLabels(local, size.width());
        // a chart too narrow for two of its texts shows the first alone
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().text, texts.first());
        // The last text is required from 250 px on. At 100 px there may be room for the first one
        // alone, so nothing is demanded of the last.
        if (size.width() >= 250)
            QCOMPARE(labels.last().text, texts.last());
        for (int i = 0; i < labels.size(); ++i) {
            const QRectF box = labels.at(i).box;
            QVERIFY2(local.contains(box), qPrintable(QString("'%1' at %2,%3 %4x%5 leaves the chart")
                                                         .arg(labels.at(i).text)
                                                         .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
            // The comparison is strict: two boxes that merely touch already count as running into
            // each other.
            if (i > 0)
                QVERIFY2(labels.at(i - 1).box.right() < box.left(),
                         qPrintable(QString("'%1' runs into '%2'").arg(labels.at(i - 1).text, labels.at(i).text)));
        }
    }

    // 4 major and 2 minor divisions: 13 marks, 5 of them major, bottom first
    // with a 10 px margin at the top; the X marks leave 15 px at the right.
    void markPositions()
    {
        TrendChart t(QRectF(0, 0, 10, 10));
        const ChartPreview preview = t.Preview();
        QList<double> major, minor;
        // Of the 130 px, 10 are kept free at the top, and the other 120 make four steps of 30:
        // 130, 100, 70, 40, 10. Three parts per step put the first minor mark at 120.
        preview.ScaleYPositions(QRectF(0, 0, 15, 130), major, minor);
        QCOMPARE(major.size() + minor.size(), 13);
        QCOMPARE(major, (QList<double>{130, 100, 70, 40, 10}));
        QCOMPARE(minor.first(), 120.0);
        major.clear();
        minor.clear();
        // Of the 115 px, 15 are kept free at the right, and the other 100 make five steps of 20,
        // from 20 to 120.
        preview.ScaleXPositions(QRectF(20, 0, 115, 15), major, minor);
        QCOMPARE(major, (QList<double>{20, 40, 60, 80, 100, 120}));
        QVERIFY(minor.isEmpty());
    }

    void labelRoom()
    {
        TrendChart t(QRectF(-100, -60, 200, 120));
        // the sample points are labelled as the times are; without labels
        // the band is 5 px
        QVERIFY(t.Preview().XLabelBandHeight() > 10);
        t.xPattern = 2;
        QVERIFY(t.Preview().XLabelBandHeight() > 10);
        t.showScaleLabX = false;
        QCOMPARE(t.Preview().XLabelBandHeight(), 5);
        t.showScaleLabX = true;
        t.yAxis.showScaleLab = false;
        // Without labels the Y side shrinks to the same 5 px as the X band, even though the texts
        // are still handed in.
        QCOMPARE(t.Preview().ScaleYTextWidth(t.Preview().ScaleYTexts(), 200), 5);
        t.yAxis.showScaleLab = true;
        // A unit of 40 wide letters needs far more room than 60 px, so the result has to be the
        // limit given as the second argument.
        t.yAxis.unit = QString(40, 'W');
        QCOMPARE(t.Preview().ScaleYTextWidth(t.Preview().ScaleYTexts(), 60), 60);
    }

    // The scroll bar takes the bottom 25 px only of a chart higher than that.
    void scrollBarRoom_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("grey");
        QTest::newRow("40 px high") << 40.0 << true;
        // The boundary itself: at exactly 25 px the bar would take up the whole chart, so it is
        // left out.
        QTest::newRow("25 px high") << 25.0 << false;
    }
    void scrollBarRoom()
    {
        QFETCH(double, height);
        QFETCH(bool, grey);
        TrendChart t(QRectF(-60, -height / 2, 120, height));
        t.showScrollBar = true;
        QImage image(120, int(height), QImage::Format_RGB32);
        // Blue is a colour that cannot be mistaken for the button's grey, and filling is needed
        // because a new QImage has undefined content.
        image.fill(Qt::blue);
        QPainter painter(&image);
        // Moves the chart's centre to the middle of the image, so its top left corner falls on
        // pixel (0, 0) and the pixel read below can be counted from the image's edge.
        painter.translate(60, height / 2);
        t.paint(&painter, nullptr, nullptr);
        painter.end();
        // the left arrow button's face, light grey
        QCOMPARE(image.pixelColor(8, int(height) - 12) == QColor(Qt::lightGray), grey);
    }

    // ---- Panel records ----

    void axisTicks_data()
    {
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("maximumAlone");
        QTest::addColumn<QVector<double>>("positions");
        QTest::addColumn<QVector<QString>>("labels");
        QTest::newRow("30 in 4") << qint64(30) << qint64(0) << 4 << false << QVector<double>{0, 7.5, 15, 22.5, 30}
                                 << QVector<QString>{"0", "7.5", "15", "22.5", "30"};
        // The step 33.33 is cut to 33.3 and then multiplied, so the third position is 66.6 and not
        // 66.7. The last one is the maximum itself and not 99.9.
        QTest::newRow("100 in 3") << qint64(100) << qint64(0) << 3 << false << QVector<double>{0, 33.3, 66.6, 100}
                                  << QVector<QString>{"0", "33.3", "66.6", "100"};
        // The difference of the limits, 4294967295, does not fit 32 bits, which is why they are
        // passed as 64-bit numbers. The minimum's text is cut to six digits, while the maximum's
        // is complete.
        QTest::newRow("the full 32-bit range")
            << qint64(2147483647) << qint64(-2147483647 - 1) << 2 << false
            << QVector<double>{-2147483648.0, -0.5, 2147483647.0}
            << QVector<QString>{"-2.14748e+09", "-0.5", "2147483647"};
        QTest::newRow("no count") << qint64(10) << qint64(0) << 0 << false << QVector<double>{}
                                  << QVector<QString>{};
        // With no divisions the history chart still expects one tick at the maximum, where the row
        // above expects none; the last argument chooses between the two.
        QTest::newRow("no count, the history chart's") << qint64(10) << qint64(0) << 0 << true
                                                       << QVector<double>{10} << QVector<QString>{"10"};
    }
    void axisTicks()
    {
        QFETCH(qint64, maximum);
        QFETCH(qint64, minimum);
        QFETCH(int, count);
        QFETCH(bool, maximumAlone);
        QFETCH(QVector<double>, positions);
        QFETCH(QVector<QString>, labels);
        QVector<double> p;
        QVector<QString> l;
        ChartPanelRecord::AxisTicks(maximum, minimum, count, p, l, maximumAlone);
        // Compared first, so that the loop cannot read past the end of the shorter list.
        QCOMPARE(p.size(), positions.size());
        for (int i = 0; i < p.size(); ++i)
            QVERIFY2(qFuzzyCompare(p.at(i) + 1, positions.at(i) + 1), qPrintable(QString::number(p.at(i), 'f')));
        QCOMPARE(l, labels);
    }

    void panelRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // V102 covers the layout without a unit, V105 and V107 the older layout with one, and V109
        // the newer layout. The XY chart has a V109 row alone, as it has no older record.
        for (const char* target : {"V102", "V105", "V107", "V109"}) {
            for (const char* name : {"trendchart", "trendchart_max", "historychart", "historychart_max"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(name, target))) << QString(name) << QString(target);
        }
        for (const char* name : {"xytrendchart", "xytrendchart_max"})
            QTest::newRow(qPrintable(QString("%1 V109").arg(name))) << QString(name) << QString("V109");
    }
    // Golden bytes from the record tables, kept as fixture files for the
    // panel's reader tests (QN_UPDATE_FIXTURES=1 writes them anew).
    void panelRecords()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        const bool max = name.endsWith("_max");
        const int version = target.mid(1).toInt();
        QGraphicsItem* item = nullptr;
        QByteArray golden;
        // Tests how the name starts and not whether it contains the word, because "xytrendchart"
        // contains "trend" too and has to reach the last branch.
        if (name.startsWith("trend")) {
            auto* t = PlaceChart<TrendChart>(m_Project.frame);
            // Replaces the -1 of a new chart with the 0 in the plain golden record. It has to
            // stand before SetMaximal, which sets an index of its own.
            t->bufferIndex = 0;
            if (max)
                SetMaximal(t);
            item = t;
            golden = TrendGolden(max, version);
        } else if (name.startsWith("history")) {
            auto* h = PlaceChart<HistoryChart>(m_Project.frame);
            if (max)
                SetMaximal(h);
            item = h;
            golden = HistoryGolden(max, version);
        } else {
            auto* x = PlaceChart<XYTrendChart>(m_Project.frame);
            x->bufferIndex = 0;
            if (max)
                SetMaximal(x);
            item = x;
            golden = XYGolden(max);
        }
        CompareGolden("charts/" + name + "_" + target + ".bin", golden, Compile(item, target));
    }

    // No XY trend chart on the older panels; no history chart without its group.
    void recordsLeftOut()
    {
        auto* x = PlaceChart<XYTrendChart>(m_Project.frame);
        QVERIFY(Compile(x, "V108").isEmpty());
        auto* h = PlaceChart<HistoryChart>(m_Project.frame);
        // The project has one group, at index 0, so 1 points past it. Afterwards the index is put
        // right and the groups are removed instead, which covers the other way to lose the group.
        h->hisdataIndex = 1;
        QVERIFY(Compile(h, "V109").isEmpty());
        h->hisdataIndex = 0;
        m_Project.root->hisdataSampleSet->groups.clear();
        QVERIFY(Compile(h, "V105").isEmpty());
    }

    void painterLeavesTheRecordAlone()
    {
        auto* t = PlaceChart<TrendChart>(m_Project.frame);
        SetMaximal(t);
        const QByteArray before = Compile(t, "V109");
        QImage image(200, 120, QImage::Format_RGB32);
        QPainter painter(&image);
        t->paint(&painter, nullptr, nullptr);
        painter.end();
        // Compiles the chart a second time after painting. A paint routine that changed a setting
        // or a cursor register while drawing would show up as a difference in these bytes.
        QCOMPARE(Compile(t, "V109"), before);
    }
};

// Supplies the main function and the application object that painting and font measurement depend
// on. The include below it is needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
