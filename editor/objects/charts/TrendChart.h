#pragma once
#include "charts/ChartCursor.h"
#include "charts/ChartLook.h"
#include "charts/ChartPreview.h"
#include "charts/ChartValueAxis.h"
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcTrendBuffer.h"

#include <QBrush>
#include <QString>
#include <QStringList>

// The stored properties of a real-time trend chart, with their defaults:
// the panel's curve buffer it samples into (StcTrendBuffer: period, records
// per curve, triggers, one register and pen per curve, the X axis mode and
// range), the X and Y axes, the cursor line, the look and the display
// condition. Its axis area's colour is the object's own brush.
struct TrendChartData : StcTrendBuffer, ChartLook, ChartCursor
{
    TrendChartData();

    QBrush curveBgBrush{ChartDefaults::AreaColour()};   // the grid area
    bool showScrollBar = false;        // the panel shows a scroll bar under the chart
    // X axis (its mode and fixed range are the buffer's xPattern and xRange)
    quint8 numMajorScaleX = 5;
    quint8 numMinorScaleX = 1;         // kept, not used
    bool showScaleX = true;
    bool showScaleLabX = true;
    QString timeFormat = QStringLiteral("hh:mm");
    QString dateFormat = QStringLiteral("yy/MM/dd");
    quint8 scaleXMarkFontSize = 10;
    bool adjustXRange = false;         // the X range (its width) is read from xRangeAddr
    quint8 xRangeDataType = 0;
    StcAddr xRangeAddr;
    ChartValueAxis yAxis{4, 2, "3", "4"};
    ObjectConditions conditions;       // the display condition

    // The curves in use, which have cursor registers.
    int CursorCurves() const { return curveCount; }
    // The curves' data types in order, as the cursor registers follow them.
    QList<quint8> CurveDataTypes() const;
    // The cursor registers of the curves in use, from `first`.
    void UpdateCursorAddr(const StcAddr& first);
    // What keeps the panel from drawing curves as set (no markers and no
    // lines, too few records, a level condition without levels); empty
    // when the settings are usable.
    QStringList CheckProperties() const;
};

class TrendChartDlg;

// The real-time trend chart: up to six registers that the panel samples
// into a curve buffer at a fixed period and draws against the sample
// number, the time of day or the time since start-up. Its panel record
// (kind 10) carries the display side and the buffer's index; the Parameter
// file carries the buffer (ParameterFile::WriteTrendCharts).
class TrendChart : public ObjectClass<TrendChart, TrendChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::TrendChart };
    using Dialog = TrendChartDlg;
    enum Slot { XRangeSlot, YMinSlot, YMaxSlot, CursorSlot };

    explicit TrendChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<TrendChartData>& Addresses();
    static const RecordLayout<TrendChart>& Record();
    // The curve buffer the Parameter file describes.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ChartPreview Preview() const;
    // The axis marks' fonts (the panel's font library holds their characters).
    void FontTexts(FontTextSink& sink) const { yAxis.FontTexts(sink, scaleXMarkFontSize); }
    // Object kind 10: the V109 layout, or the older one for V102 to V108.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    void WriteRecordV109(QDataStream& s, const RecordContext& context) const;
    void WriteRecordOld(QDataStream& s, const RecordContext& context) const;
};
