#pragma once
#include "ShapeItem.h"

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QStringList>

// A preview of the bar-graph picker: styles 0 and 1 are drawn bars; a style
// from 2 on shows picture style - 2 of the list with its window half filled
// in the bar brush. The window is drawn even when the picture is missing.
class BarChartShapeItem : public ShapeItem
{
public:
    BarChartShapeItem(int style, const QRectF& rect, const QBrush& barBrush, const QColor& background,
                      const QColor& frame, const QStringList& pictures, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The window of a picture style in `r` and its filled part, as polygons;
    // both empty for a style without a window.
    static void Window(int style, const QRectF& r, QPolygonF& window, QPolygonF& filled);

private:
    void PaintPicture(QPainter* painter, const QRectF& r) const;

    QStringList m_Pictures;
    QBrush m_BarBrush;
    QColor m_Background;
    QColor m_Frame;
};
