#pragma once
#include "ShapeItem.h"

// A preview of the meter picker: a green pie with a red needle, one of four
// faces (0 upper half, 1 full disc, 2 full disc with the needle down, 3
// three quarters open at the bottom); any other style draws nothing.
class MeterShapeItem : public ShapeItem
{
public:
    MeterShapeItem(int style, const QRectF& rect, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
