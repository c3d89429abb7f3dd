#include "GraphicsRectItem.h"

#include <QCoreApplication>
#include <QPainter>

GraphicsRectItem::GraphicsRectItem(const QRectF& rect, QGraphicsItem* parent)
    : GraphicsItem(parent)
    , m_InitialRect(rect)
{
    m_LocalRect = rect;
    m_Width = rect.width();
    m_Height = rect.height();
    UpdateHandles();
}

QRectF GraphicsRectItem::boundingRect() const
{
    return m_LocalRect;
}

QPainterPath GraphicsRectItem::shape() const
{
    QPainterPath path;
    path.addRect(GetLocalRect());
    return path;
}

void GraphicsRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_Pen);
    painter->setBrush(m_Brush);
    painter->drawRect(GetLocalRect().toRect());
    // Where the last resize scaled from.
    painter->setPen(QColor(Qt::blue));
    const double ox = m_StretchOrigin.x(), oy = m_StretchOrigin.y();
    painter->drawLine(int(ox - 6), int(oy), int(ox + 6), int(oy));
    painter->drawLine(int(ox), int(oy - 6), int(ox), int(oy + 6));
}

int GraphicsRectItem::type() const
{
    return Type;
}

QString GraphicsRectItem::DisplayName() const
{
    return QCoreApplication::translate("GraphicsItem", "矩形");
}

void GraphicsRectItem::Stretch(int handle, double sx, double sy, const QPointF& origin)
{
    m_StretchOrigin = origin;
    const QTransform t = StretchTransform(handle, sx, sy, origin);
    prepareGeometryChange();
    // mapRect normalises: a negative factor mirrors instead of giving a
    // negative size.
    m_LocalRect = t.mapRect(m_InitialRect);
    m_Width = m_LocalRect.width();
    m_Height = m_LocalRect.height();
    UpdateHandles();
}

void GraphicsRectItem::RecenterGeometry()
{
    const QPointF originInScene = mapToScene(transformOriginPoint());
    const QPointF centreInScene = mapToScene(m_LocalRect.center());
    const QPointF d = originInScene - centreInScene;
    // Inside a group the member's geometry stays as the group placed it.
    if (!parentItem()) {
        prepareGeometryChange();
        m_LocalRect = QRectF(-m_Width / 2, -m_Height / 2, m_Width, m_Height);
        // Shift the geometry into the position: with the transform origin at
        // the item's origin the outline stays where it is on screen.
        setTransform(QTransform(transform()).translate(d.x(), d.y()));
        setTransformOriginPoint(m_LocalRect.center());
        setPos(pos() - d);
        setTransform(QTransform(transform()).translate(-d.x(), -d.y()));
        m_StretchOrigin = QPointF(0, 0);
        UpdateHandles();
    }
    m_InitialRect = m_LocalRect;
}

QGraphicsItem* GraphicsRectItem::Duplicate(int) const
{
    const QRectF local = GetLocalRect();
    const QRectF rounded(qRound(local.x()), qRound(local.y()), qRound(local.width()), qRound(local.height()));
    auto* copy = new GraphicsRectItem(rounded);
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    CopyPlacementTo(copy);
    copy->RecenterGeometry();
    return copy;
}
