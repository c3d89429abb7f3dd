#pragma once
#include "GraphicsPolygonItem.h"
#include "shapes/BasicShape.h"
#include "shapes/BasicShapeScreen.h"

#include <QTransform>

// What the line, the polyline and the polygon share beyond the basic
// shapes: built from the parent alone on an empty point list, their
// project record opening with the head and the points, and kept on the
// project's screen at every re-centring, each point at least
// `Self::ScreenMargin()` inside it. The line and the polyline centre their
// points on the item's origin and then clamp them; the polygon
// (`Self::ClampsFirst`) clamps first and then centres on its points as
// they were. A shape in a group keeps its points (the polygon drops the
// clamped ones).
template<typename Self>
class BasicPointShape : public BasicShape<Self, GraphicsPolygonItem>
{
public:
    explicit BasicPointShape(QGraphicsItem* parent)
        : BasicShape<Self, GraphicsPolygonItem>(parent)
    {
    }

    void RecenterGeometry() override
    {
        // The item moves one way and its points the other: the frame's
        // keeping of a moved item inside the scene must not move it.
        const bool noClamp = this->IsNoClamp();
        this->SetNoClamp(true);
        if (Self::ClampsFirst)
            ClampThenCentre();
        else if (!this->parentItem())
            CentreThenClamp();
        this->SetNoClamp(noClamp);
        this->m_InitialPoints = this->m_Points;
    }

    // A scene point kept `margin` inside the screen: past the right or
    // lower edge it comes back to it, else before the left or upper edge.
    static QPointF Clamped(QPointF p, double margin, const QSize& screen)
    {
        auto clamp = [margin](double v, int size) {
            if (v + margin > size)
                return size - margin;
            if (v - margin < 0)
                return margin;
            return v;
        };
        return QPointF(clamp(p.x(), screen.width()), clamp(p.y(), screen.height()));
    }

private:
    QPolygonF ClampedInScene() const
    {
        const QSize screen = BasicShapeScreen::Size();
        const double margin = static_cast<const Self&>(*this).ScreenMargin();
        QPolygonF points = this->mapToScene(this->m_Points);
        for (QPointF& p : points)
            p = Clamped(p, margin, screen);
        return points;
    }

    void CentreThenClamp()
    {
        GraphicsPolygonItem::RecenterGeometry();
        const QPolygonF clamped = ClampedInScene();
        this->prepareGeometryChange();
        this->m_Points = this->mapFromScene(clamped);
        this->FitRectToPoints();
        this->UpdateHandles();
    }

    void ClampThenCentre()
    {
        const QPolygonF clamped = ClampedInScene();
        if (this->parentItem())
            return;
        const QPointF origin = this->mapToScene(this->transformOriginPoint());
        const QPointF centre = this->mapToScene(this->m_Points.boundingRect().center());
        const QPointF d = origin - centre;
        this->prepareGeometryChange();
        this->m_Points = this->mapFromScene(clamped.translated(d));
        this->FitRectToPoints();
        // The points move by d and the item back by it: nothing moves on
        // screen but what the clamp moved.
        this->setTransform(QTransform(this->transform()).translate(d.x(), d.y()));
        this->setPos(this->pos() - d);
        this->setTransform(QTransform(this->transform()).translate(-d.x(), -d.y()));
        this->UpdateHandles();
    }
};
