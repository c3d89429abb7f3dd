#pragma once
#include "charts/ChartLook.h"
#include "charts/ChartPreview.h"
#include "charts/ChartValueAxis.h"
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcTrendBuffer.h"

#include <QColor>

// The stored properties of an XY trend chart, with their defaults: the
// panel's curve buffer it samples into (StcTrendBuffer: period, records per
// curve, triggers, an X and a Y register and a pen per curve), the two
// numeric axes, the look and the display condition. Its axis area's colour
// is the object's own brush.
struct XYTrendChartData : StcTrendBuffer, ChartLook
{
    XYTrendChartData();

    QColor curveBgColor = ChartDefaults::AreaColour();   // the grid area
    ChartValueAxis xAxis{5, 1, "1", "3"};   // its unit and digits are not used
    ChartValueAxis yAxis{4, 2, "5", "7"};
    ObjectConditions conditions;        // the display condition
};

class XYTrendChartDlg;

// The XY trend chart: up to six curves of register pairs that the panel
// samples into a curve buffer and joins in the order they were taken. Its
// panel record (kind 18) exists from V109 on; the Parameter file carries
// the buffer (ParameterFile::WriteXYTrendCharts).
class XYTrendChart : public ObjectClass<XYTrendChart, XYTrendChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::XYTrendChart };
    using Dialog = XYTrendChartDlg;
    enum Slot { XMinSlot, XMaxSlot, YMinSlot, YMaxSlot };

    explicit XYTrendChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<XYTrendChartData>& Addresses();
    static const RecordLayout<XYTrendChart>& Record();
    // The curve buffer the Parameter file describes.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ChartPreview Preview() const;
    // Object kind 18 for V109; nothing for the older panels, which have no
    // XY trend charts.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
