#include "GraphicsItemGroup.h"

#include "ScreenCompile.h"
#include "ShapeOps.h"

#include "DrawTool.h"
#include "FrameEditForm.h"
#include "UiService.h"
#include "Utility.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace GraphicsItemGroupImpl {

// Calls `f` with the item's screen-object operations: the two bases of
// single objects and groups share no class that holds them.
template<typename F>
void WithShape(QGraphicsItem* item, F&& f)
{
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        f(group);
    else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        f(single);
}

bool IsHandle(const QGraphicsItem* item)
{
    return item->type() == SizeHandleRect::Type;
}

bool IsInGroup(const QGraphicsItem* item)
{
    return dynamic_cast<QGraphicsItemGroup*>(item->parentItem()) != nullptr;
}

// The common ancestor of the items: the first item's ancestors from its
// parent upwards, narrowed by each further item to the first of its own
// ancestors (itself included) found at or after the place found so far.
QGraphicsItem* CommonAncestor(const QList<QGraphicsItem*>& items)
{
    if (items.isEmpty())
        return nullptr;
    QList<QGraphicsItem*> ancestors;
    for (QGraphicsItem* p = items.first()->parentItem(); p; p = p->parentItem())
        ancestors.append(p);
    if (ancestors.isEmpty())
        return nullptr;
    QGraphicsItem* common = nullptr;
    int found = 0;
    for (int n = 1; n < items.size(); ++n) {
        int index = -1;
        for (QGraphicsItem* p = items.at(n); p && index < 0; p = p->parentItem())
            index = ancestors.indexOf(p, found);
        if (index < 0)
            return nullptr;
        found = index;
        common = ancestors.at(index);
    }
    return common;
}

} // namespace GraphicsItemGroupImpl

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem* parent)
    : QObject(nullptr)
    , AbstractShapeType<QGraphicsItemGroup>(parent)
{
    CreateResizeHandles();
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

QRectF GraphicsItemGroup::boundingRect() const
{
    return m_LocalRect;
}

QRectF GraphicsItemGroup::DrawnRect() const
{
    QRectF drawn;
    for (QGraphicsItem* member : Members())
        drawn |= member->mapRectToParent(DrawnLocalRect(member));
    return drawn.isNull() ? boundingRect() : drawn;
}

void GraphicsItemGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (!(option->state & QStyle::State_Selected))
        return;
    // Too small on screen to show a frame.
    const QTransform& t = painter->transform();
    const QRectF unit = t.mapRect(QRectF(0, 0, 1, 1));
    if (qMax(unit.width(), unit.height()) <= 1e-12)
        return;
    const QRectF mapped = t.mapRect(boundingRect());
    if (qMin(mapped.width(), mapped.height()) < 1)
        return;
    painter->setPen(QPen(QBrush(QColor("lightskyblue"), Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
}

int GraphicsItemGroup::type() const
{
    return Type;
}

QString GraphicsItemGroup::DisplayName() const
{
    return tr("图元组合");
}

void GraphicsItemGroup::MoveControlPoint(int handle, const QPointF&)
{
    if (handle > 7)
        UpdateHandles();
}

void GraphicsItemGroup::Stretch(int handle, double sx, double sy, const QPointF& origin)
{
    if (handle == 2 || handle == 6)
        sx = 1;
    if (handle == 4 || handle == 8)
        sy = 1;
    for (QGraphicsItem* member : Members()) {
        const QPointF memberOrigin = member->mapFromParent(origin);
        GraphicsItemGroupImpl::WithShape(member, [&](auto* shape) { shape->Stretch(handle, sx, sy, memberOrigin); });
    }
    const QTransform t = StretchTransform(handle, sx, sy, origin);
    prepareGeometryChange();
    m_LocalRect = t.mapRect(m_InitialRect);
    m_Width = m_LocalRect.width();
    m_Height = m_LocalRect.height();
    UpdateHandles();
}

void GraphicsItemGroup::RecenterGeometry()
{
    if (m_LocalRect.width() == 0 && m_LocalRect.height() == 0) {
        prepareGeometryChange();
        // What the members cover, without the resize marks they carry: Qt's
        // own rectangle of a group takes in the marks, which stand 3 units
        // beyond each member, so that a group formed near the screen's edge
        // was clamped off its members' places and equal sizes scaled it to
        // the marks.
        QRectF members;
        for (QGraphicsItem* member : Members())
            members |= member->mapRectToParent(member->boundingRect());
        m_LocalRect = members;
    }
    const QPointF originInScene = mapToScene(transformOriginPoint());
    const QPointF centre = m_LocalRect.center();
    const QPointF d = originInScene - mapToScene(centre);
    m_InitialRect = m_LocalRect;
    m_Width = m_LocalRect.width();
    m_Height = m_LocalRect.height();
    // The position moves to the centre; the transform takes the shift back,
    // so the group stays where it is on screen.
    setTransform(QTransform(transform()).translate(d.x(), d.y()));
    setTransformOriginPoint(centre);
    setPos(pos() - d);
    for (QGraphicsItem* member : Members())
        GraphicsItemGroupImpl::WithShape(member, [](auto* shape) { shape->RecenterGeometry(); });
    UpdateHandles();
    m_InitialRect = m_LocalRect;
}

QGraphicsItem* GraphicsItemGroup::Duplicate(int) const
{
    const QList<QGraphicsItem*> copies = DuplicateGroupChildren(this);
    GraphicsItemGroup* copy = GroupItems(copies);
    if (!copy) {
        qDeleteAll(copies);
        return nullptr;
    }
    CopyPlacementTo(copy);
    copy->RecenterGeometry();
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    return copy;
}

void GraphicsItemGroup::UpdateHandles()
{
    PlaceResizeHandles(m_LocalRect);
}

int GraphicsItemGroup::SaveToStream(QDataStream& stream)
{
    const int count = Members().size();
    if (count > MaxMembers) {
        Utility::ShowMessage(tr("组合中的图元超过%1个，无法保存！").arg(MaxMembers), 2);
        stream.setStatus(QDataStream::WriteFailed);
        return 0;
    }
    stream << qint32(Type) << qint8(count);
    WriteMembersOut([&](QGraphicsItem* member) {
        GraphicsItemGroupImpl::WithShape(member, [&](auto* shape) {
            shape->RecenterGeometry();
            shape->SaveToStream(stream);
        });
    });
    return 0;
}

int GraphicsItemGroup::LoadFromStream(QDataStream&, const RecordContext&)
{
    return 0;
}

int GraphicsItemGroup::CompileToPanel(QDataStream& stream, const RecordContext& context) const
{
    // The members' records give their rectangles on the screen, so each
    // leaves the group for its record and comes back: the group is as it was
    // afterwards.
    const_cast<GraphicsItemGroup*>(this)->WriteMembersOut([&](QGraphicsItem* member) {
        if (GraphicsItemGroupImpl::IsInGroup(member))
            return;
        GraphicsItemGroupImpl::WithShape(member, [](auto* shape) { shape->RecenterGeometry(); });
        ScreenCompile::WriteObject(member, stream, context);
    });
    return 0;
}

void GraphicsItemGroup::WriteMembersOut(const std::function<void(QGraphicsItem*)>& write)
{
    for (QGraphicsItem* member : Members()) {
        GraphicsItemGroupImpl::WithShape(member, [](auto* shape) { shape->SetNoClamp(true); });
        removeFromGroup(member);
        write(member);
        addToGroup(member);
    }
}

void GraphicsItemGroup::ReAnchor()
{
    const QPointF topLeft = mapToScene(m_LocalRect.topLeft());
    const QPointF a(qMin(topLeft.x(), m_Anchor.x()), qMin(topLeft.y(), m_Anchor.y()));
    setTransform(QTransform(transform()).translate(-a.x(), -a.y()));
    setTransformOriginPoint(m_LocalRect.center());
    setPos(pos() + a);
    for (QGraphicsItem* member : Members())
        GraphicsItemGroupImpl::WithShape(member, [](auto* shape) { shape->RecenterGeometry(); });
    UpdateHandles();
}

QList<QGraphicsItem*> GraphicsItemGroup::Members() const
{
    QList<QGraphicsItem*> members;
    for (QGraphicsItem* child : childItems()) {
        if (!GraphicsItemGroupImpl::IsHandle(child))
            members.append(child);
    }
    return members;
}

bool GraphicsItemGroup::CheckMemberCount(int count)
{
    if (count <= MaxMembers)
        return true;
    UiService::Warning(UiService::MainWindow(), tr("提示"), tr("一个组合最多只能包含%1个图元，请减少选中的图元后再组合！").arg(MaxMembers));
    return false;
}

GraphicsItemGroup* GraphicsItemGroup::ReadGroupRecord(QDataStream& stream, const ObjectReader& readObject,
                                                      bool keepReadable)
{
    return ReadGroupRecord(stream, readObject, keepReadable, 1);
}

GraphicsItemGroup* GraphicsItemGroup::ReadGroupRecord(QDataStream& stream, const ObjectReader& readObject,
                                                      bool keepReadable, int depth)
{
    quint8 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return nullptr;
    // The writer never stores an empty group.
    if (count == 0 || depth > MaxNesting) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    QList<QGraphicsItem*> members;
    for (int i = 0; i < count; ++i) {
        qint32 type = 0;
        stream >> type;
        QGraphicsItem* member = nullptr;
        if (stream.status() == QDataStream::Ok)
            member = type == Type ? ReadGroupRecord(stream, readObject, keepReadable, depth + 1)
                                  : readObject(type, stream);
        if (!member || stream.status() != QDataStream::Ok) {
            delete member;
            if (keepReadable && stream.status() == QDataStream::Ok)
                continue;
            qDeleteAll(members);
            // A member record that cannot be used leaves the rest of the
            // stream unreadable: its length is not stored.
            stream.setStatus(QDataStream::ReadCorruptData);
            return nullptr;
        }
        members.append(member);
    }
    if (members.isEmpty())
        return nullptr;
    auto* group = GroupItems(members);
    group->RecenterGeometry();
    group->SetAnchor(group->pos());
    for (QGraphicsItem* member : qAsConst(members)) {
        if (!dynamic_cast<QGraphicsItemGroup*>(member))
            GraphicsItemGroupImpl::WithShape(member, [](auto* shape) { shape->SetNoClamp(true); });
    }
    return group;
}

QVariant GraphicsItemGroup::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        if (!ApplySelectionChange())
            return false;
        if (isSelected())
            RecenterGeometry();
    } else if (change == ItemPositionChange && scene() && DrawTool::s_DragMode != 3
               && !GraphicsItemGroupImpl::IsInGroup(this)) {
        // A group inside a group has its position in that group's coordinates:
        // the scene rectangle does not bound it.
        return ClampedPosition(value.toPointF(), m_LocalRect, scene()->sceneRect());
    }
    return QGraphicsItemGroup::itemChange(change, value);
}

GraphicsItemGroup* GroupItems(const QList<QGraphicsItem*>& items)
{
    if (!GraphicsItemGroup::CheckMemberCount(items.size()))
        return nullptr;
    auto* group = new GraphicsItemGroup(GraphicsItemGroupImpl::CommonAncestor(items));
    for (QGraphicsItem* item : items) {
        item->setSelected(false);
        if (!GraphicsItemGroupImpl::IsInGroup(item))
            group->addToGroup(item);
    }
    return group;
}

QList<QGraphicsItem*> DuplicateGroupChildren(const GraphicsItemGroup* group)
{
    QList<QGraphicsItem*> copies;
    for (QGraphicsItem* member : group->Members()) {
        QGraphicsItem* copy = nullptr;
        GraphicsItemGroupImpl::WithShape(member, [&](auto* shape) { copy = shape->Duplicate(1); });
        if (!copy)
            continue;
        // Two members of one class must not take the same free number.
        FrameEditForm::RegisterCopy(copy);
        copies.append(copy);
    }
    return copies;
}
