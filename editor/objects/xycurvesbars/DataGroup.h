#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcBarBuffer.h"
#include "StcCurvePen.h"

#include <QColor>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <array>

// The stored properties of a data-group display, with their defaults: the
// bar buffer the panel samples (StcBarBuffer: data type, triggers, bar
// registers and counts), the typed bar addresses, the look of the plot and
// its two axes, the bars' pens and the display condition. The object's own
// brush is the background of the whole chart.
struct DataGroupData : StcBarBuffer
{
    DataGroupData();

    quint8 transparency = 255;               // alpha of the background colour
    std::array<QString, MaxBars> readStartText;   // the bar addresses as typed; OK parses them
    quint8 currentBar = 0;                   // the bar last chosen in the dialog
    QColor plotColor = Qt::yellow;           // the plot area
    QColor scaleColor = Qt::black;           // axes, ticks and labels
    QColor gridColor = QColor(0, 128, 0);
    bool showScaleX = true;
    quint8 majorScaleX = 2;                  // the dialog keeps it at readCount + 1
    quint8 minorScaleX = 2;
    bool showGridX = true;
    bool showScaleXMark = true;
    quint8 scaleXMarkFontSize = 10;
    bool showScaleY = true;
    quint8 majorScaleY = 4;
    quint8 minorScaleY = 2;
    bool showGridY = true;
    bool showScaleYMark = true;
    quint8 scaleYMarkFontSize = 10;
    qint32 yMin = 0;                         // the value axis, in register units
    qint32 yMax = 1000;
    // An axis value-range register no field sets: kept, and listed by the
    // address tools while its flag is on, but never read by the panel.
    bool spareFlag = false;
    StcAddr spareAddr;
    quint8 yTotalDigits = 4;                 // kept only: the labels do not use it
    quint8 yFracDigits = 0;                  // implied decimals of the register values
    bool showUnit = false;
    QString unit;
    std::array<StcCurvePen, MaxBars> barPen; // fill flag, outline style, colour of each bar
    ObjectConditions conditions;             // the display condition only

    // The labels of the value axis's major ticks, bottom first: yMin, then
    // one step of (yMax - yMin) / majorScaleY after the other in single
    // precision, yMax at the top, each with its decimal point moved
    // yFracDigits places left and the unit after it. Empty without labels.
    // Both the drawing and the panel record take them from here.
    QStringList ScaleLabels() const;
    // The tick positions of the value axis as the panel gets them.
    QVector<double> TickPositions() const;
    // A number text with its decimal point moved `places` places left
    // ("4875", 2 gives "48.75"; "5", 2 gives "0.05").
    static QString MovePoint(const QString& text, int places);
};

class DataGroupDlg;

// The data-group display: up to six bars side by side for each of up to
// three consecutive values read from every bar's start register, sampled
// on the panel while a read bit is on and emptied by a clear bit. Its
// panel record (kind 15) exists from V105 on; the samples live in the
// panel's bar buffers, which the Parameter file describes.
class DataGroup : public ObjectClass<DataGroup, DataGroupData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::DataGroup };
    using Dialog = DataGroupDlg;
    enum Slot { ReadTriggerSlot, ClearTriggerSlot, BarSlot, AxisRangeSlot };

    explicit DataGroup(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<DataGroupData>& Addresses();
    static const RecordLayout<DataGroup>& Record();
    // The bar buffer, which the Parameter file describes.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 15 for V105 and later; nothing for the older panels.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    // The background colour with the transparency as its alpha.
    QColor BackgroundColour() const;

private:
    void PaintValueAxis(QPainter* painter, const QRectF& r) const;
    void PaintCategoryAxis(QPainter* painter, const QRectF& r) const;
    void PaintPlotArea(QPainter* painter, const QRectF& r) const;
    void PaintGrid(QPainter* painter, const QRectF& r) const;
    void PaintSampleBars(QPainter* painter, const QRectF& r) const;
};
