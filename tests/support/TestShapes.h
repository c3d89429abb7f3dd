#pragma once
#include "GraphicsItem.h"

// A screen object that keeps every default of the shape operations: it only
// has a local rect (its bounding rectangle) and paints nothing. For tests of
// the bases and of code that walks, moves or copies objects generically.
class BareShape : public GraphicsItem
{
public:
    explicit BareShape(const QRectF& localRect = QRectF(), QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return m_LocalRect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Registers the test shapes with the object-type registry: BareShape is the
// constructor of type 65537, whose own class paints nothing and has none.
void RegisterTestShapes();
