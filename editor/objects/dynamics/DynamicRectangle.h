#pragma once
#include "common/ObjectClass.h"
#include "dynamics/DynamicShapeData.h"
#include "GraphicsRectItem.h"

#include <QBrush>

// The stored properties of a dynamic rectangle, with their defaults: its
// top-left corner follows two 16-bit signed values from HW0 on.
struct DynamicRectangleData : DynamicShapeData
{
    DynamicRectangleData();

    // The values the panel reads: x, y, width and height.
    static constexpr int Values = 4;
    static constexpr const char* MonitorField = "editReadAddr";
    static constexpr const char* MonitorFieldName = QT_TRANSLATE_NOOP("AddressRoles", "监视地址");

    enum Corner : quint8 { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    enum CornerStyle : quint8 { Square = 0, Chamfered = 1, Rounded = 2 };

    bool positionControlled = true;
    bool sizeControlled = false;
    quint8 fixedCorner = TopLeft;      // kept in place when only the size is controlled
    qint32 transparency = 255;         // the dialog also sets it as the alpha of both colours
    QBrush borderBrush = QBrush(Qt::black, Qt::SolidPattern);
    quint8 cornerStyle = Square;
    quint16 xRadius = 5;               // size of the corner cut or rounding
    quint16 yRadius = 5;
};

// The dynamic rectangle: a filled, outlined rectangle with square,
// chamfered or rounded corners that the panel moves by its top-left
// corner, sizes around a fixed corner, or both, and may blink.
class DynamicRectangleDlg;

class DynamicRectangle : public ObjectClass<DynamicRectangle, DynamicRectangleData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::DynamicRectangle };
    using Dialog = DynamicRectangleDlg;

    explicit DynamicRectangle(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<DynamicRectangleData>& Addresses();
    static const RecordLayout<DynamicRectangle>& Record();

    // The local rect grown by the outline.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 3, the rectangle's form with its corner block.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    qint8 ShapeMode() const;

private:
    QPen OutlinePen() const;
};
