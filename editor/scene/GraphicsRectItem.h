#pragma once
#include "GraphicsItem.h"
#include "ObjectTypeNumbers.h"

// A screen object whose geometry is a rectangle (most object classes derive
// from it, directly or through the button base). Painted as a rectangle with
// a small blue cross at the origin of the last resize.
class GraphicsRectItem : public GraphicsItem
{
public:
    enum { Type = ObjectTypeNumber::GraphicsRectItem };

    // The rectangle is stored as given; it need not be centred on the origin.
    explicit GraphicsRectItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    QString DisplayName() const override;
    void Stretch(int handle, double sx, double sy, const QPointF& origin) override;
    void RecenterGeometry() override;
    // The numbering mode plays no part: the copy's control number is 0.
    QGraphicsItem* Duplicate(int numberingMode) const override;

    QRectF GetInitialRect() const { return m_InitialRect; }
    QPointF GetStretchOrigin() const { return m_StretchOrigin; }

protected:
    QRectF m_InitialRect; // the local rect when the current gesture began
    QPointF m_StretchOrigin;
};
