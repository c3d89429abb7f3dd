#pragma once
#include "common/ObjectClass.h"
#include "dynamics/DynamicShapeData.h"
#include "GraphicsRectItem.h"

// The stored properties of a dynamic circle, with their defaults: its
// centre follows two 16-bit values from HW0 on.
struct DynamicCircleData : DynamicShapeData
{
    // The values the panel reads: x, y and radius.
    static constexpr int Values = 3;
    static constexpr const char* MonitorField = "editMonitorAddr";
    static constexpr const char* MonitorFieldName = QT_TRANSLATE_NOOP("AddressRoles", "基本选项卡-监视地址");

    QColor borderColour = Qt::black;   // its alpha is the transparency's wherever it is used
    bool centreControlled = true;
    bool radiusControlled = false;
    qint16 transparency = 255;         // alpha of both colours
};

// The dynamic circle: a filled, outlined circle that the panel places at
// the centre two registers give, sizes by a radius register, or both, and
// may blink. The editor draws it in its rectangle.
class DynamicCircleDlg;

class DynamicCircle : public ObjectClass<DynamicCircle, DynamicCircleData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::DynamicCircle };
    using Dialog = DynamicCircleDlg;

    explicit DynamicCircle(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<DynamicCircleData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<DynamicCircle>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 3, the circle's form.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // Bits 1-2 of the panel's shape mode: 0 centre and radius (or neither:
    // the panel then reads all three values), 1 radius only, 2 centre only.
    qint8 ShapeMode() const;
};
