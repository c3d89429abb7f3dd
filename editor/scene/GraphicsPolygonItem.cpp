#include "GraphicsPolygonItem.h"

#include "Utility.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>

namespace GraphicsPolygonItemImpl {

// The scene position kept inside the scene rectangle of the item's scene.
QPointF BoundToScene(const QGraphicsItem* item, QPointF p)
{
    if (item->scene()) {
        const QRectF r = item->scene()->sceneRect();
        Utility::BoundPoint(p, r.x(), r.y(), r.width(), r.height());
    }
    return p;
}

} // namespace GraphicsPolygonItemImpl

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem* parent)
    : GraphicsItem(parent)
{
    m_Pen = QPen(QColor(Qt::black));
}

QRectF GraphicsPolygonItem::boundingRect() const
{
    return shape().controlPointRect();
}

QPainterPath GraphicsPolygonItem::shape() const
{
    QPainterPath path;
    path.addPolygon(m_Points);
    return path;
}

void GraphicsPolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_Pen);
    painter->setBrush(m_Brush);
    painter->drawPolygon(m_Points, Qt::OddEvenFill);
}

int GraphicsPolygonItem::type() const
{
    return Type;
}

QString GraphicsPolygonItem::DisplayName() const
{
    return QCoreApplication::translate("GraphicsItem", "多边形");
}

void GraphicsPolygonItem::MoveControlPoint(int handle, const QPointF& scenePos)
{
    const int index = handle - 9;
    if (handle <= 8 || index >= m_Points.size())
        return;
    const QPointF q = mapFromScene(GraphicsPolygonItemImpl::BoundToScene(this, scenePos));
    prepareGeometryChange();
    m_Points[index] = q;
    FitRectToPoints();
    m_InitialPoints = m_Points;
    UpdateHandles();
}

void GraphicsPolygonItem::Stretch(int handle, double sx, double sy, const QPointF& origin)
{
    const QTransform t = StretchTransform(handle, sx, sy, origin);
    prepareGeometryChange();
    m_Points = t.map(m_InitialPoints);
    FitRectToPoints();
    UpdateHandles();
}

void GraphicsPolygonItem::RecenterGeometry()
{
    if (!parentItem()) {
        // The rect may still hold a point that EndPoint dropped or miss one
        // that AddPoint appended: centre on the points as they are.
        FitRectToPoints();
        CentreOn(m_LocalRect.center());
    }
    m_InitialPoints = m_Points;
}

void GraphicsPolygonItem::CentreOn(const QPointF& centre)
{
    const QPointF originInScene = mapToScene(transformOriginPoint());
    const QPointF centreInScene = mapToScene(centre);
    const QPointF d = originInScene - centreInScene;
    const QPolygonF shifted = mapToScene(m_Points).translated(d);
    prepareGeometryChange();
    m_Points = mapFromScene(shifted);
    FitRectToPoints();
    // Shift the points back into the position: the outline stays where it
    // is on screen.
    setTransform(QTransform(transform()).translate(d.x(), d.y()));
    setPos(pos() - d);
    setTransform(QTransform(transform()).translate(-d.x(), -d.y()));
    UpdateHandles();
}

QGraphicsItem* GraphicsPolygonItem::Duplicate(int) const
{
    auto* copy = new GraphicsPolygonItem;
    copy->SetPoints(m_Points);
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    CopyPlacementTo(copy);
    copy->RecenterGeometry();
    return copy;
}

void GraphicsPolygonItem::UpdateHandles()
{
    PlaceResizeHandles(m_LocalRect);
    for (int i = 0; i < m_Points.size() && 8 + i < m_Handles.size(); ++i)
        m_Handles.at(8 + i)->Move(m_Points.at(i).x(), m_Points.at(i).y());
}

void GraphicsPolygonItem::SetSelectionState(int state)
{
    for (SizeHandleRect* handle : qAsConst(m_Handles)) {
        if (handle->GetNumber() > 8)
            handle->SetVisibleState(state);
    }
    if (state == 0)
        SetHandleHighlight(0);
}

void GraphicsPolygonItem::AddPoint(const QPointF& scenePos)
{
    const QPointF q = mapFromScene(GraphicsPolygonItemImpl::BoundToScene(this, scenePos));
    m_Points.append(q);
    auto* mark = new SizeHandleRect(this, m_Points.size() + 8, true);
    mark->Move(q.x(), q.y());
    mark->SetVisibleState(2);
    m_Handles.append(mark);
}

void GraphicsPolygonItem::EndPoint(const QPointF&, int mode)
{
    const int n = m_Points.size();
    if (n > 2) {
        const QPointF last = m_Points.at(n - 1);
        const QPointF prev = m_Points.at(n - 2);
        const bool repeated = qAbs(last.x() - prev.x()) <= 1e-12 && qAbs(last.y() - prev.y()) <= 1e-12;
        // The polygon tool adds its trailing point one unit right of the
        // press; exactly there means the pointer never moved it.
        const bool untouchedTrail = last.x() - 1 == prev.x() && last.y() == prev.y();
        if (repeated || mode == 1 || untouchedTrail) {
            if (m_Handles.size() > n + 7) {
                delete m_Handles.at(n + 7);
                m_Handles.erase(m_Handles.begin() + n + 7, m_Handles.end());
            }
            prepareGeometryChange();
            m_Points.removeLast();
        }
    }
    m_InitialPoints = m_Points;
}

void GraphicsPolygonItem::SetPoints(const QPolygonF& points)
{
    while (m_Handles.size() > 8)
        delete m_Handles.takeLast();
    prepareGeometryChange();
    m_Points = points;
    for (int i = 0; i < m_Points.size(); ++i)
        m_Handles.append(new SizeHandleRect(this, 9 + i, true));
    FitRectToPoints();
    m_InitialPoints = m_Points;
    UpdateHandles();
}

void GraphicsPolygonItem::FitRectToPoints()
{
    m_LocalRect = m_Points.boundingRect();
    m_Width = m_LocalRect.width();
    m_Height = m_LocalRect.height();
}
