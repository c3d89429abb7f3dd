#include "Frame.h"

#include "DrawTool.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "GraphicsItemGroup.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "PictureBound.h"
#include "SelectionBatch.h"
#include "ShapeOps.h"
#include "SizeHandleRect.h"
#include "StcGrid.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace FrameScene {

bool IsGroup(const QGraphicsItem* item)
{
    // dynamic_cast: the editor's groups report their own type number, which
    // qgraphicsitem_cast would not recognise as a group.
    return dynamic_cast<const QGraphicsItemGroup*>(item) != nullptr;
}

// Appends the single objects that `item` stands for to `list`, each once: a
// group's members (nested groups expanded), else the object itself. Handles
// and items that are not screen objects stand for nothing.
void CollectMenuItems(QGraphicsItem* item, QList<QGraphicsItem*>& list)
{
    if (item->type() == SizeHandleRect::Type)
        return;
    if (IsGroup(item)) {
        for (QGraphicsItem* child : item->childItems())
            CollectMenuItems(child, list);
        return;
    }
    if (dynamic_cast<GraphicsItem*>(item) && !list.contains(item))
        list.append(item);
}

// The step of an arrow key, or a null point for any other key.
QPointF ArrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return QPointF(-1, 0);
    case Qt::Key_Right: return QPointF(1, 0);
    case Qt::Key_Up: return QPointF(0, -1);
    case Qt::Key_Down: return QPointF(0, 1);
    default: return QPointF();
    }
}

// Whether the item, after a step by `key`, touches the scene's edge in that
// direction.
bool TouchesEdge(const QGraphicsItem* item, int key, const QRectF& sceneRect)
{
    const QRectF bounds = item->boundingRect();
    const QPointF topLeft = item->mapToScene(bounds.topLeft());
    const QPointF topRight = item->mapToScene(bounds.topRight());
    const QPointF bottomRight = item->mapToScene(bounds.bottomRight());
    switch (key) {
    case Qt::Key_Up: return topRight.y() <= 0;
    case Qt::Key_Down: return bottomRight.y() >= sceneRect.height();
    case Qt::Key_Left: return topLeft.x() <= 0;
    case Qt::Key_Right: return topRight.x() >= sceneRect.width();
    default: return false;
    }
}

// The depth of the scene's index. Left to itself, the index grows one level
// deeper with every doubling of the items, so that on a screen of fixed size
// its cells end smaller than an object's resize mark (eight to an object)
// and adding or removing an object touches ever more cells: commands on n
// objects then cost more per object the more there are. 2^13 cells leave a
// cell of a 800 x 480 screen about the size of a mark.
constexpr int IndexDepth = 13;

} // namespace FrameScene

Frame::Frame(int number, const QString& name, const StcFrameProp& prop, QObject* parent)
    : QGraphicsScene(parent)
    , m_Number(number)
    , m_Name(name)
    , m_MacroData(new MacroData)
    , m_MacroCheck(new MacroCheck(*m_MacroData, this))
    , m_Prop(prop)
{
    setBspTreeDepth(FrameScene::IndexDepth);
}

Frame::Frame(QObject* parent)
    : QGraphicsScene(parent)
    , m_MacroData(new MacroData)
    , m_MacroCheck(new MacroCheck(*m_MacroData, this))
{
    setBspTreeDepth(FrameScene::IndexDepth);
}

Frame::~Frame()
{
    // The objects are deleted by the scene base after this body, when the
    // list they would leave is gone already.
    for (const QMetaObject::Connection& watch : qAsConst(m_MenuItemWatches))
        disconnect(watch);
    if (auto* container = qobject_cast<FrameEditForm*>(parent()))
        container->RemoveScreen(this);
    delete m_Grid;
    // The frame's macro check may still run (screens added after the project
    // was opened are not counted by the root): it must end before the
    // macros it reads go with the frame.
    m_MacroCheck->wait();
    delete m_MacroData;
}

void Frame::SetGrid(StcGrid* grid)
{
    if (grid == m_Grid)
        return;
    delete m_Grid;
    m_Grid = grid;
}

void Frame::StartMacroThread()
{
    m_MacroCheck->start(QThread::InheritPriority);
}

void Frame::DefaultMouseEvent(QGraphicsSceneMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
}

QList<QGraphicsItem*> Frame::GetSelectedItems() const
{
    QList<QGraphicsItem*> selected;
    for (QGraphicsItem* item : items(Qt::AscendingOrder)) {
        if (item->isSelected())
            selected.append(item);
    }
    return selected;
}

GraphicsItemGroup* Frame::CreateItemGroup(const QList<QGraphicsItem*>& items, bool addToScene)
{
    const SelectionBatch batch(this);
    QList<QGraphicsItem*> members;
    for (QGraphicsItem* item : items) {
        if (item->type() != SizeHandleRect::Type)
            members.append(item);
    }
    GraphicsItemGroup* group = GroupItems(members);
    if (!group)
        return nullptr;
    if (!group->parentItem() && addToScene)
        addItem(group);
    group->RecenterGeometry();
    return group;
}

void Frame::SetMenuItems(const QList<QGraphicsItem*>& items)
{
    for (const QMetaObject::Connection& watch : qAsConst(m_MenuItemWatches))
        disconnect(watch);
    m_MenuItemWatches.clear();
    menuItems = items;
    for (QGraphicsItem* item : items) {
        // Only the pointer's value is used: the object is being destroyed.
        m_MenuItemWatches.append(connect(dynamic_cast<GraphicsItem*>(item), &QObject::destroyed, this,
                                         [this, item] { menuItems.removeAll(item); }));
    }
}

void Frame::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    const QPointF pos = event->scenePos();
    if (!sceneRect().contains(pos))
        return;
    // An object still being drawn is neither reported nor known to the
    // editing commands; a menu would swallow the rest of its gesture and
    // leave it behind half-made.
    if (DrawTool::s_CurShapeKind != 0 && DrawTool::s_DragMode != 0)
        return;
    QList<QGraphicsItem*> collected;
    for (QGraphicsItem* item : items(pos, Qt::IntersectsItemShape, Qt::AscendingOrder, QTransform()))
        FrameScene::CollectMenuItems(item, collected);
    SetMenuItems(collected);
    Q_EMIT ContextMenuRequest();
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    m_KeyMoved = false;
    if (event->key() == Qt::Key_Escape) {
        if (DrawTool* tool = DrawTool::FindTool(DrawTool::s_CurShapeKind))
            tool->keyPressEvent(event, this);
        return;
    }
    const QPointF step = FrameScene::ArrowStep(event->key());
    // Other keys never reach the objects.
    if (step.isNull())
        return;
    m_KeyMoved = true;
    m_KeyMoveOffset += step;
    const QRectF area = sceneRect();
    for (QGraphicsItem* item : selectedItems()) {
        // The object's own position handling keeps it inside the scene, so
        // an object at the edge moves less than the step, or not at all: the
        // move recorded for undo is how far it really went.
        const QPointF before = item->pos();
        item->setPos(before + step);
        m_KeyMoves[item] += item->pos() - before;
        // At the edge the view may scroll on.
        if (FrameScene::TouchesEdge(item, event->key(), area))
            QGraphicsScene::keyPressEvent(event);
    }
}

void Frame::keyReleaseEvent(QKeyEvent* event)
{
    const int selected = selectedItems().size();
    if (m_KeyMoved && selected > 0) {
        // One offset per selected object, in the order the move command
        // pairs them with the selection.
        QList<QPointF> offsets;
        for (QGraphicsItem* item : selectedItems())
            offsets.append(m_KeyMoves.value(item));
        // A further release (of another key) reports no second, empty move.
        m_KeyMoved = false;
        Q_EMIT itemMoved(nullptr, m_KeyMoveOffset, offsets);
    }
    m_KeyMoveOffset = QPointF(0, 0);
    m_KeyMoves.clear();
    QGraphicsScene::keyReleaseEvent(event);
}

void Frame::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    DrawTool* tool = DrawTool::FindTool(DrawTool::s_CurShapeKind);
    if (!tool)
        return;
    tool->mousePressEvent(event, this);
    m_PressPos = event->scenePos();
    m_RubberBandRect = QRectF(m_PressPos, QSizeF(0, 0));
}

void Frame::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = event->scenePos();
    Q_EMIT sendCursorPos(pos.x(), pos.y());
    m_RubberBandRect.setBottomRight(pos);
    m_SelectionPath = QPainterPath();
    m_SelectionPath.addRect(m_RubberBandRect.normalized());
    m_MovePos = pos;
    // A band dragged leftwards takes only what lies wholly inside it; one
    // dragged rightwards keeps what the view's band touches.
    if (m_PressPos.x() > m_MovePos.x() && DrawTool::s_DragMode == 1)
        SelectWithin(m_RubberBandRect.normalized());
    if (DrawTool* tool = DrawTool::FindTool(DrawTool::s_CurShapeKind))
        tool->mouseMoveEvent(event, this);
}

void Frame::SelectWithin(const QRectF& band)
{
    setSelectionArea(m_SelectionPath, Qt::ContainsItemShape, QTransform());
    // An object whose click area reaches past what it paints (a line is
    // picked a few pixels beside it) is taken once its painting lies inside.
    // Selecting shows an object's handles, so the list is settled first.
    QList<QGraphicsItem*> taken;
    for (QGraphicsItem* item : items(band, Qt::IntersectsItemBoundingRect)) {
        if (!item->parentItem() && !item->isSelected() && (item->flags() & QGraphicsItem::ItemIsSelectable) &&
            band.contains(DrawnSceneRect(item)))
            taken.append(item);
    }
    for (QGraphicsItem* item : qAsConst(taken))
        item->setSelected(true);
}

void Frame::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (DrawTool* tool = DrawTool::FindTool(DrawTool::s_CurShapeKind))
        tool->mouseReleaseEvent(event, this);
}

void Frame::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (DrawTool* tool = DrawTool::FindTool(DrawTool::s_CurShapeKind))
        tool->mouseDoubleClickEvent(event, this);
}

void Frame::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The whole screen is painted, whatever part is exposed.
    const QRectF area = sceneRect();
    if (m_Prop.commonNo != -1)
        FillWithPicture(painter, m_Prop.sheetPath.isEmpty() ? QImage() : PictureBound::Read(m_Prop.sheetPath));
    else if (m_Prop.ColorOrImage == 1)
        painter->fillRect(area, m_Prop.BgColor);
    else
        FillWithPicture(painter, m_Prop.GetBgImage());
    if (m_Grid)
        m_Grid->Draw(painter, QRect(qRound(area.x()), qRound(area.y()), qRound(area.width()), qRound(area.height())));
    QGraphicsScene::drawBackground(painter, rect);
}

void Frame::FillWithPicture(QPainter* painter, const QImage& picture)
{
    const QRectF area = sceneRect();
    if (picture.isNull()) {
        painter->fillRect(area, Qt::white);
        return;
    }
    QBrush brush(picture.scaled(qRound(area.width()), qRound(area.height()), Qt::IgnoreAspectRatio,
                                Qt::FastTransformation));
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()));
    painter->fillRect(area, brush);
}
