#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QtMath>

#include <vector>

namespace SizeHandleRectImpl {

// The marks that are shown: the ones a new zoom has to resize. A select all
// of thousands of objects shows eight marks each, and a clear of the
// selection hides them in any order: each mark knows its place in the
// list, a hidden one leaves its place empty, and the list closes up once
// half of it is empty. Showing and hiding a mark so costs the same however
// many are shown (in a hash, the cost per mark grew with their number).
struct ShownList
{
    std::vector<SizeHandleRect*> marks;
    size_t empty = 0;
};

ShownList& Shown()
{
    static ShownList shown;
    return shown;
}

} // namespace SizeHandleRectImpl

void SizeHandleRect::AddToShown()
{
    if (m_ShownAt >= 0)
        return;
    SizeHandleRectImpl::ShownList& shown = SizeHandleRectImpl::Shown();
    m_ShownAt = int(shown.marks.size());
    shown.marks.push_back(this);
}

void SizeHandleRect::RemoveFromShown()
{
    if (m_ShownAt < 0)
        return;
    SizeHandleRectImpl::ShownList& shown = SizeHandleRectImpl::Shown();
    shown.marks[size_t(m_ShownAt)] = nullptr;
    m_ShownAt = -1;
    if (++shown.empty * 2 < shown.marks.size())
        return;
    size_t kept = 0;
    for (SizeHandleRect* mark : shown.marks) {
        if (!mark)
            continue;
        mark->m_ShownAt = int(kept);
        shown.marks[kept++] = mark;
    }
    shown.marks.resize(kept);
    shown.empty = 0;
}

SizeHandleRect::SizeHandleRect(QGraphicsItem* parent, int number, bool controlPoint)
    : QGraphicsRectItem(-3, -3, 6, 6, parent)
    , m_Number(number)
    , m_ControlPoint(controlPoint)
{
    setAcceptHoverEvents(true);
    hide();
}

SizeHandleRect::~SizeHandleRect()
{
    RemoveFromShown();
}

void SizeHandleRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The scene saves and restores the painter around every item (no view
    // of the editor turns that off), so a mark need not do it again.
    const QTransform& shown = painter->worldTransform();
    if (!m_ControlPoint && shown.type() <= QTransform::TxTranslate) {
        // A square mark keeps its size on the screen at every zoom. Drawn as
        // its border's square with the fill inside, on the pixels an outlined
        // square would cover: two plain fills cost a fraction of an outline,
        // and a large selection shows tens of thousands of marks.
        const QRectF r = rect();
        const QPointF corner = shown.map(r.topLeft());
        const QRect outer(qFloor(corner.x()), qFloor(corner.y()), qRound(r.width()) + 1, qRound(r.height()) + 1);
        painter->resetTransform();
        painter->fillRect(outer, m_BorderColor);
        painter->fillRect(outer.adjusted(1, 1, -1, -1), m_FillColor);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(QBrush(m_BorderColor, Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(m_FillColor, Qt::SolidPattern));
    if (m_ControlPoint)
        painter->drawEllipse(rect());
    else
        painter->drawRect(rect());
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
    if (state == 0) {
        hide();
        // A hidden mark keeps the geometry of zoom 1: it still counts in its
        // object's children's bounds (a group made of the object measures
        // them), which must not depend on the zoom.
        setTransform(QTransform());
        RemoveFromShown();
    } else if (state == 1 || state == 2) {
        FollowView();
        show();
        AddToShown();
    }
    m_VisibleState = state;
}

void SizeHandleRect::Move(double x, double y)
{
    setPos(x, y);
}

void SizeHandleRect::FollowView()
{
    const QGraphicsScene* s = scene();
    const QGraphicsView* view = s && !s->views().isEmpty() ? s->views().first() : nullptr;
    const QTransform viewTransform = view ? view->viewportTransform() : QTransform();
    const QTransform shown = parentItem() ? parentItem()->deviceTransform(viewTransform) : viewTransform;
    // Only the scaling and turning are undone; where the mark sits stays.
    bool invertible = false;
    const QTransform linear(shown.m11(), shown.m12(), shown.m21(), shown.m22(), 0, 0);
    const QTransform undo = linear.inverted(&invertible);
    if (invertible && undo != transform())
        setTransform(undo);
}

QVariant SizeHandleRect::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && isVisible())
        FollowView();
    return QGraphicsRectItem::itemChange(change, value);
}

void SizeHandleRect::FollowView(const QGraphicsScene* scene)
{
    for (SizeHandleRect* mark : SizeHandleRectImpl::Shown().marks) {
        if (mark && mark->scene() == scene)
            mark->FollowView();
    }
}

bool SizeHandleRect::IsHitAt(const QPointF& scenePos) const
{
    return isVisible() && contains(mapFromScene(scenePos));
}
