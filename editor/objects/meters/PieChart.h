#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "StcAddr.h"

#include <QColor>

#include <array>

// One slice of a pie chart: whether the dialog counts it among the slices
// in use (stored, read by nothing else) and its fill.
struct StcPieDigital
{
    bool m_Used = false;
    QColor m_Color;

    // Project record: the flag, then the colour.
    static const RecordLayout<StcPieDigital>& Record();
};

// The stored properties of a pie chart, with their defaults: three slices
// of 16-bit values from HW0 on.
struct PieChartData
{
    PieChartData();

    static constexpr int MaxSlices = 12;

    quint8 totalDigital = 2;             // slices - 1, 0..11
    quint8 dataType = 0;                 // EnumDataType: 0 or 1
    std::array<StcPieDigital, MaxSlices> digital;
    StcAddr controlAddr;                 // the first value; the others follow it
    ObjectConditions conditions;         // the display condition alone
    FaceFlashing flashing;               // 0 none, 1 the chart is shown and hidden

    int SliceCount() const { return totalDigital + 1; }
    // The registers the slices' values take from the first one on.
    int RegisterCount() const;
};

class PieChartDlg;

// The pie chart: up to twelve consecutive register values as the slices of
// one pie, each as large as its share of their sum. The editor draws
// equal slices.
class PieChart : public ObjectClass<PieChart, PieChartData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::PieChart };
    using Dialog = PieChartDlg;
    enum Slot { ValueSlot, FlashingSlot };

    explicit PieChart(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<PieChartData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<PieChart>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 0 with the pie face (code 14).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
