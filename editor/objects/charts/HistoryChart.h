#pragma once
#include "charts/ChartCursor.h"
#include "charts/ChartLook.h"
#include "charts/ChartPreview.h"
#include "charts/ChartValueAxis.h"
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcHisCurvePen.h"

#include <QColor>
#include <QString>

#include <array>

struct StcHisdataSample;

// The stored properties of a history chart, with their defaults: the
// history-data group it shows (by its place in the project's list) and,
// per curve, the item of the group (by its place in the group), the query
// mode that shows a period the registers give, the curve display bits, the
// time axis, the value axis, the cursor line, the look and the display
// condition. Its axis area's colour is the object's own brush.
struct HistoryChartData : ChartLook, ChartCursor
{
    static constexpr int MaxCurves = 6;
    static constexpr int TimeWords = 6;   // year, month, day, hour, minute, second

    HistoryChartData();

    QColor curveBgColor = ChartDefaults::AreaColour();   // the grid area
    qint32 hisdataIndex = 0;
    quint8 curveNum = 1;                                  // 1..6
    std::array<StcHisCurvePen, MaxCurves> curveStyle;    // itemIndex: the curve's item of the group
    bool enDisModeCtrl = false;        // the display-mode register and the time registers are used
    StcAddr disModeCtrlAddr;           // 1: show the period from the start to the end time
    std::array<StcAddr, TimeWords> startTimeAddr;   // entry j is entry 0 moved on by j words
    std::array<StcAddr, TimeWords> endTimeAddr;
    bool enCurvesDisCtrl = false;      // bit i of the register shows curve i
    StcAddr curvesDisCtrlAddr;
    // Time axis
    quint8 numMajorScaleX = 4;
    quint8 numMinorScaleX = 2;         // kept, not edited
    bool showScaleX = true;
    bool showScaleLabX = true;
    quint8 scaleXMarkFontSize = 10;
    QString timeFormat = QStringLiteral("hh:mm");
    QString dateFormat = QStringLiteral("yy/MM/dd");
    quint16 scaleXRangeDay = 0;        // the time span shown
    quint8 scaleXRangeHour = 0;
    quint8 scaleXRangeMinute = 10;
    quint8 scaleXRangeSecond = 0;
    bool adjustXRange = false;         // the span is read from xRangeAddr
    quint8 xRangeDataType = 0;
    StcAddr xRangeAddr;
    ChartValueAxis yAxis{4, 2, "15", "17"};
    bool showScrollBar = false;
    ObjectConditions conditions;       // the display condition

    // The span in seconds.
    quint32 XRangeSeconds() const;
    // The curves in use, which have cursor registers.
    int CursorCurves() const { return curveNum; }
    // The chart's group in the open project, or null.
    const StcHisdataSample* Group() const;
    // The cursor registers of the curves in use from `first`, each taking
    // as many registers as its item's value; false with `message` when the
    // group or a curve's item does not exist or a register lies beyond its
    // range (the curves before it keep what they got).
    bool UpdateCursorAddr(const StcAddr& first, QString& message);
    // The first curve in use whose item is none of its group's, or -1.
    int CurveWithoutItem() const;
};

class HistoryChartDlg;

// The history chart: up to six items of one history-data group, from the
// group's table in the panel's history database, against date and time;
// it follows the newest rows or shows a period the registers give. Its
// panel record (kind 11) is written only while its group exists.
class HistoryChart : public ObjectClass<HistoryChart, HistoryChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::HistoryChart };
    using Dialog = HistoryChartDlg;
    enum Slot { DisModeSlot, StartTimeSlot, EndTimeSlot, CurvesDisSlot, XRangeSlot, YMinSlot, YMaxSlot, CursorSlot };

    explicit HistoryChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<HistoryChartData>& Addresses();
    static const RecordLayout<HistoryChart>& Record();
    // Its group binding, the group's edits it follows and the build's check
    // of its items before the address collection.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ChartPreview Preview() const;
    // The axis marks' fonts (the panel's font library holds their characters).
    void FontTexts(FontTextSink& sink) const { yAxis.FontTexts(sink, scaleXMarkFontSize); }
    // Object kind 11: the V109 layout, or the older one for V102 to V108;
    // nothing for a chart whose group does not exist.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    // Before the build collects the addresses: every curve in use names an
    // item of the group, and the cursor registers follow the items' data
    // types; false with the refusal, which names the chart.
    bool PrepareCollection(QString* failure);
    // The group was edited: fewer items than curves lower the curve count
    // (true) and curves beyond the items take the last one.
    bool FollowGroup(const StcHisdataSample& group);

private:
    void WriteRecordV109(QDataStream& s, const RecordContext& context) const;
    void WriteRecordOld(QDataStream& s, const RecordContext& context) const;
};
