#pragma once
#include "AbstractShapeType.h"
#include "ObjectTypeNumbers.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>

// The base of every single screen object (everything but groups). It paints
// nothing and has no bounding rectangle of its own: rectangle-based objects
// derive from GraphicsRectItem, point-based ones from GraphicsPolygonItem.
//
// It carries the eight resize handles, keeps the object's centre-based extent
// inside the scene rectangle while it is not in a group, and shows the handles
// while it is selected.
class GraphicsItem : public QObject, public AbstractShapeType<QGraphicsItem>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ PenColor WRITE SetPenColor)
    Q_PROPERTY(QColor brush READ BrushColor WRITE SetBrushColor)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(double height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(QPointF position READ pos WRITE setPos)

public:
    enum { Type = ObjectTypeNumber::GraphicsItem };

    explicit GraphicsItem(QGraphicsItem* parent = nullptr);

    int type() const override;
    // Resize handles on the corners and edge middles of the local rect.
    void UpdateHandles() override;

    // The control number a copy takes in numbering mode `mode`, given the
    // numbers the other objects of its class use: 1 the smallest free number
    // from 0 (10000 when 0 to 9999 are all used), n >= 2 the highest in use
    // + n - 1, 0 or less number 0.
    static int ControlNoForMode(int mode, const QList<int>& usedNumbers);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
