#pragma once
#include "charts/ChartLook.h"
#include "charts/ChartPreview.h"
#include "charts/ChartValueAxis.h"
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcXYCurves.h"

#include <QColor>

// The stored properties of an XY curve chart, with their defaults: the
// curves and how they are refreshed (StcXYCurves), the control word of a
// refresh on request, the two numeric axes, the look and the display
// condition. Its axis area's colour is the object's own brush.
struct XYCurveChartData : StcXYCurves, ChartLook
{
    XYCurveChartData();

    StcAddr ctrlAddr;                   // 1 asks for a refresh; the panel writes 0 when done
    QColor curveBgColor = ChartDefaults::AreaColour();   // the grid area
    ChartValueAxis xAxis{5, 1, "1", "3"};   // its unit and digits are not used
    ChartValueAxis yAxis{4, 2, "5", "7"};
    ObjectConditions conditions;        // the display condition
};

class XYCurveChartDlg;

// The XY curve chart: up to six curves of register points, which the panel
// reads whole on every refresh, periodic or asked for by the control word.
// Its panel record (kind 19) exists from V109 on; the points are read
// through tables of their own in the communication file.
class XYCurveChart : public ObjectClass<XYCurveChart, XYCurveChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::XYCurveChart };
    using Dialog = XYCurveChartDlg;
    enum Slot { CtrlSlot, XMinSlot, XMaxSlot, YMinSlot, YMaxSlot, XPointSlot, YPointSlot };

    explicit XYCurveChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<XYCurveChartData>& Addresses();
    static const RecordLayout<XYCurveChart>& Record();
    // The curves, whose points the communication file reads in tables.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    ChartPreview Preview() const;
    // Object kind 19 for V109, whole or not at all: a chart with more than
    // six curves or a curve whose points do not match its count writes
    // nothing, is reported and gives 1. Nothing for the older panels.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The refusal of a chart whose curves cannot be written whole, naming
    // the object; empty for a sound one.
    QString CurvesFault() const;
};
