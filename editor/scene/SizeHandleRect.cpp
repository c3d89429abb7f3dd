#include "SizeHandleRect.h"

#include <QPainter>

SizeHandleRect::SizeHandleRect(QGraphicsItem* parent, int number, bool controlPoint)
    : QGraphicsRectItem(-3, -3, 6, 6, parent)
    , m_Number(number)
    , m_ControlPoint(controlPoint)
{
    setAcceptHoverEvents(true);
    setFlag(ItemIgnoresTransformations);
    hide();
}

void SizeHandleRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(m_BorderColor, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(m_FillColor, Qt::SolidPattern));
    if (m_ControlPoint)
        painter->drawEllipse(rect());
    else
        painter->drawRect(rect());
    painter->restore();
}

void SizeHandleRect::SetHighlight(int state)
{
    m_Highlight = state;
    const bool highlighted = state == 1;
    m_FillColor = highlighted ? QColor(Qt::blue) : QColor(Qt::green);
    m_BorderColor = highlighted ? QColor(Qt::white) : QColor(Qt::black);
}

void SizeHandleRect::SetVisibleState(int state)
{
    if (state == m_VisibleState)
        return;
    if (state == 0)
        hide();
    else if (state == 1 || state == 2)
        show();
    m_VisibleState = state;
}

void SizeHandleRect::Move(double x, double y)
{
    setPos(x, y);
}

bool SizeHandleRect::IsHitAt(const QPointF& scenePos) const
{
    return isVisible() && contains(mapFromScene(scenePos));
}
