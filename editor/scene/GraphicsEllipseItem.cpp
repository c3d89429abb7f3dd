/*
 * Draws an ellipse or pie inside the base class's rectangle and lets the user drag its two angles.
 * The start and end angles are the shared state: shape(), paint() and the positions of handles 9
 * and 10 are worked out from them. A change of angle therefore announces a geometry change first,
 * stores the value and then calls UpdateHandles.
 */
#include "GraphicsEllipseItem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtMath>

GraphicsEllipseItem::GraphicsEllipseItem(const QRectF& rect, QGraphicsItem* parent)
    : GraphicsRectItem(rect, parent)
{
    m_Handles.append(new SizeHandleRect(this, 9, true));
    m_Handles.append(new SizeHandleRect(this, 10, true));
    // Virtual calls made while the base constructor runs do not reach this class's override, so
    // the two new handles are placed here.
    UpdateHandles();
    setFlag(ItemSendsGeometryChanges);
}

QRectF GraphicsEllipseItem::boundingRect() const
{
    // The bounds follow the outline, so a narrow pie has a smaller rectangle than the full ellipse
    // and changing an angle changes the bounds.
    return shape().controlPointRect();
}

QPainterPath GraphicsEllipseItem::shape() const
{
    const QRectF r = GetLocalRect();
    QPainterPath path;
    if (qAbs(m_EndAngle - m_StartAngle) > 0.2) {
        path.moveTo(r.center());
        path.arcTo(r, m_StartAngle, Sweep());
        path.closeSubpath();
    } else {
        path.addEllipse(r);
    }
    return path;
}

void GraphicsEllipseItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_Pen);
    painter->setBrush(QBrush(m_Brush.color(), Qt::SolidPattern));
    const QRectF r = GetLocalRect();
    if (qAbs(m_EndAngle - m_StartAngle) < 0.2)
        painter->drawEllipse(r);
    else
        painter->drawPie(r, int(m_StartAngle * 16), int(Sweep() * 16));
}

int GraphicsEllipseItem::type() const
{
    return Type;
}

QString GraphicsEllipseItem::DisplayName() const
{
    return QCoreApplication::translate("GraphicsItem", "圆/椭圆/扇形");
}

void GraphicsEllipseItem::MoveControlPoint(int handle, const QPointF& scenePos)
{
    const QPointF q = mapFromScene(scenePos);
    // Must come before the angle changes, because boundingRect() depends on it.
    prepareGeometryChange();
    const QPointF c = GetLocalRect().center();
    // Screen y grows downwards, angles count counter-clockwise.
    const double angle = -qAtan2(q.y() - c.y(), q.x() - c.x()) * 180 / M_PI;
    // A point straight above the centre gives 90, one straight below gives -90. Other handle
    // numbers leave both angles alone.
    if (handle == 9)
        m_StartAngle = angle;
    else if (handle == 10)
        m_EndAngle = angle;
    UpdateHandles();
}

QGraphicsItem* GraphicsEllipseItem::Duplicate(int) const
{
    // The copy has no parent item, so it belongs to the caller until it is put into a scene or
    // group.
    auto* copy = new GraphicsEllipseItem(GetLocalRect());
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    copy->m_StartAngle = m_StartAngle;
    copy->m_EndAngle = m_EndAngle;
    CopyPlacementTo(copy);
    copy->RecenterGeometry();
    return copy;
}

void GraphicsEllipseItem::UpdateHandles()
{
    GraphicsRectItem::UpdateHandles();
    const QPointF c = GetLocalRect().center();
    const double rx = m_Width / 2, ry = m_Height / 2;
    for (SizeHandleRect* handle : qAsConst(m_Handles)) {
        const int number = handle->GetNumber();
        if (number != 9 && number != 10)
            continue;
        const double a = qDegreesToRadians(number == 9 ? m_StartAngle : m_EndAngle);
        // The y term is subtracted because screen y grows downwards: at 90 degrees the handle sits
        // at the top of the ellipse, ry above the centre.
        handle->Move(c.x() + rx * qCos(a), c.y() - ry * qSin(a));
    }
}

void GraphicsEllipseItem::SetStartAngle(double degrees)
{
    prepareGeometryChange();
    m_StartAngle = degrees;
    UpdateHandles();
}

void GraphicsEllipseItem::SetEndAngle(double degrees)
{
    prepareGeometryChange();
    m_EndAngle = degrees;
    UpdateHandles();
}

double GraphicsEllipseItem::Sweep() const
{
    // When the end is not beyond the start, the pie runs through 0: from 300 to 30 gives 30 + 60 =
    // 90. Equal angles give 360.
    return m_EndAngle > m_StartAngle ? m_EndAngle - m_StartAngle : m_EndAngle + (360 - m_StartAngle);
}
