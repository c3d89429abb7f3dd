/*
 * Draws one object of each basic shape on a new frame, then groups, resizes, copies, moves and
 * parts some of them through the main window's commands. The helpers change an object directly and
 * then emit the frame's signal for that change, which is how it gets recorded for undo. The
 * commands work on the current selection and leave their result selected, so Make selects before
 * each command and fetches the new group with Selected afterwards. Make checks the outcome after
 * each group of steps and stops with a message at the first mismatch. Shown paints the frame into
 * an image.
 */
#include "ShapesFrame.h"

#include "AbstractShapeType.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "NumberedFrame.h"
#include "StcAddr.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygon.h"
#include "shapes/BasicTable.h"

#include <QPainter>
#include <QUndoStack>

namespace {

MainWindow* Window()
{
    return MainWindow::GetInstance();
}

// An object drawn on the shown frame: numbered as the drawing tools number
// it, in the frame and its lists, and recorded for undo.
template<typename Shape>
Shape* Drawn(Frame* frame, Shape* shape, const QPointF& pos)
{
    // Number, position and re-centred geometry are all settled before the object is registered and
    // announced, so whoever handles itemAdded meets it complete.
    shape->SetControlNo(qint16(FrameEditForm::ControlNoForCopy(Shape::Type, 1)));
    frame->addItem(shape);
    shape->setPos(pos);
    shape->RecenterGeometry();
    Window()->RegisterItem(shape);
    Q_EMIT frame->itemAdded(shape);
    return shape;
}

// For shapes given by points. The points are already frame coordinates, so the shape is added at
// the origin, without a further offset.
template<typename Shape>
Shape* DrawnThrough(Frame* frame, const QPolygonF& points)
{
    auto* shape = new Shape(nullptr);
    shape->SetPoints(points);
    return Drawn(frame, shape, QPointF());
}

void Select(Frame* frame, const QList<QGraphicsItem*>& items)
{
    frame->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

// The one selected object, which a command has just made or pasted.
QGraphicsItem* Selected(Frame* frame)
{
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    // None or several selected give null, which the callers' dynamic_cast passes on, so one null
    // check covers a command that did nothing and a result of the wrong kind.
    return selected.size() == 1 ? selected.first() : nullptr;
}

// A drag of the handle by the factors, as the selection tool makes it: the
// object scaled about the opposite handle, re-centred and then recorded.
template<typename Shape>
void Resized(Frame* frame, Shape* shape, int handle, const QPointF& scale)
{
    // The opposite handle's position is taken before the object is scaled, and stays fixed while
    // the rest moves.
    shape->Stretch(handle, scale.x(), scale.y(), shape->GetOppositeHandlePos(handle));
    shape->RecenterGeometry();
    Q_EMIT frame->itemResize(shape, handle, scale);
}

void Moved(Frame* frame, QGraphicsItem* item, const QPointF& offset)
{
    const QPointF before = item->pos();
    item->setPos(before + offset);
    // The distance reported is the one the item really went, which differs from `offset` if the
    // item adjusts the position it is given.
    Q_EMIT frame->itemMoved(item, item->pos() - before, {});
}

StcAddr Coil(int connection, const char* number)
{
    StcAddr addr;
    addr.connection = connection;
    addr.regName = QStringLiteral("MB");
    addr.addrText = QString::fromLatin1(number);
    return addr;
}

} // namespace

bool ShapesFrame::Make(HMI* root, int connection, QString& problem)
{
    Window()->show();
    root->ShowEditForm();
    Frame* frame = root->editForm->NewFrame(Number, QStringLiteral("Shapes"));
    // The commands below work on what the main window shows, so they would miss these objects if
    // another frame were up.
    if (Window()->ShownFrame() != frame) {
        problem = QStringLiteral("the new frame is not shown");
        return false;
    }

    auto* line = DrawnThrough<BasicLine>(frame, QPolygonF(QVector<QPointF>{QPointF(40, 40), QPointF(200, 100)}));
    line->lineWidth = 3;
    line->lineColor = Qt::red;
    line->endStyle = 2;
    line->endArrow = 2;

    // The rectangle lies evenly about the item's own origin, so the position is the centre: this
    // arc's box covers x 270 to 370 and y 50 to 110. The other shapes given by a rectangle are
    // placed the same way.
    auto* arc = Drawn(frame, new BasicArc(QRectF(-50, -30, 100, 60)), QPointF(320, 80));
    arc->lineWidth = 4;
    arc->lineColor = Qt::blue;

    auto* polyline = DrawnThrough<BasicPolyline>(
        frame, QPolygonF(QVector<QPointF>{QPointF(450, 40), QPointF(520, 110), QPointF(590, 40), QPointF(660, 110)}));
    polyline->lineWidth = 2;
    polyline->lineColor = Qt::darkGreen;
    polyline->lineType = 2;
    polyline->endArrow = 1;

    auto* rect = Drawn(frame, new BasicRect(QRectF(-50, -30, 100, 60)), QPointF(90, 200));
    rect->SetBrush(QBrush(Qt::yellow));
    rect->lineWidth = 2;
    rect->cornerStyle = BasicShapeData::RoundedCorners;
    rect->xRadius = 12;
    rect->yRadius = 8;

    auto* ellipse = Drawn(frame, new BasicEllipse(QRectF(-45, -25, 90, 50)), QPointF(210, 200));
    ellipse->SetBrush(QBrush(Qt::cyan));
    ellipse->fillStyle = 4;
    ellipse->patternColor = Qt::blue;
    ellipse->lineColor = Qt::darkMagenta;
    ellipse->lineWidth = 2;

    auto* polygon = DrawnThrough<BasicPolygon>(frame, QPolygonF(QVector<QPointF>{QPointF(420, 170), QPointF(510, 180),
                                                                 QPointF(490, 250), QPointF(440, 262),
                                                                 QPointF(400, 220)}));
    polygon->SetBrush(QBrush(Qt::magenta));
    polygon->lineWidth = 2;
    polygon->cornerStyle = 2;
    // The flashing is tied to coil 70 of the device on `connection`.
    polygon->flashing.mode = 1;
    polygon->flashing.bitUsed = true;
    polygon->flashing.bit = Coil(connection, "70");

    auto* hexagon = Drawn(frame, new BasicRegularPolygon(QRectF(-40, -40, 80, 80)), QPointF(620, 215));
    hexagon->sides = 6;
    hexagon->SetBrush(QBrush(QColor(255, 140, 0)));
    hexagon->lineWidth = 3;

    auto* table = Drawn(frame, new BasicTable(QRectF(-80, -40, 160, 80)), QPointF(130, 380));
    table->columns = 3;
    table->rows = 2;
    table->borderOn = true;
    table->borderColor = Qt::darkBlue;
    table->lineColor = Qt::black;
    table->lineType = 1;

    // the rectangle and the ellipse as one, a quarter wider and half as
    // high again from its upper left corner
    Select(frame, {static_cast<QGraphicsItem*>(rect), ellipse});
    Window()->on_actGroup_triggered();
    auto* pair = dynamic_cast<GraphicsItemGroup*>(Selected(frame));
    if (!pair || pair->Members().size() != 2) {
        problem = QStringLiteral("the rectangle and the ellipse do not group");
        return false;
    }
    // Before this the two outlines span 40 to 255 across and 170 to 230 down, 215 x 60 without
    // line widths; the factors make that 268.75 x 90.
    Resized(frame, pair, 5, QPointF(1.25, 1.5));
    // ... and a copy of it at the lower right
    Window()->on_actCopy_triggered();
    // Pasting moves the selection to the copy. Finding `pair` still selected would mean that
    // nothing was pasted.
    Window()->on_actPaste_triggered();
    auto* copy = dynamic_cast<GraphicsItemGroup*>(Selected(frame));
    if (!copy || copy == pair || copy->Members().size() != 2) {
        problem = QStringLiteral("the group does not paste as one group");
        return false;
    }
    Moved(frame, copy, QPointF(400, 150));

    // the line and the polyline kept as one; the arc and the regular
    // polygon moved as one and then parted again
    Select(frame, {static_cast<QGraphicsItem*>(line), polyline});
    Window()->on_actGroup_triggered();
    auto* lines = dynamic_cast<GraphicsItemGroup*>(Selected(frame));
    Select(frame, {static_cast<QGraphicsItem*>(arc), hexagon});
    Window()->on_actGroup_triggered();
    auto* parted = dynamic_cast<GraphicsItemGroup*>(Selected(frame));
    // A group object alone is not enough: the parent links show that the members really belong to
    // it.
    if (!lines || !parted || line->parentItem() != lines || arc->parentItem() != parted) {
        problem = QStringLiteral("the lines, or the arc and the regular polygon, do not group");
        return false;
    }
    // Inside a group an item's pos is relative to the group, so the places before and after are
    // compared in scene coordinates: (320, 80) has to become (310, 92).
    const QPointF arcWas = arc->scenePos();
    Moved(frame, parted, QPointF(-10, 12));
    // The group is still selected from its making, so this parts it and leaves the line and the
    // polyline together.
    Window()->on_actUngroup_triggered();
    if (arc->parentItem() || hexagon->parentItem() || arc->scenePos() != arcWas + QPointF(-10, 12)) {
        problem = QStringLiteral("the arc and the regular polygon do not part where they were moved to");
        return false;
    }

    // a resize taken back, and one taken back and done again
    QUndoStack* stack = Window()->UndoStack();
    const QRectF hexagonWas = hexagon->sceneBoundingRect();
    // Undone at once, so the hexagon must end with exactly the bounds it had.
    Resized(frame, hexagon, 5, QPointF(2, 2));
    stack->undo();
    // This new step follows the undone one, and a QUndoStack drops undone steps when a new one is
    // pushed, so the redo below concerns the table alone.
    Resized(frame, table, 4, QPointF(1.5, 1));
    stack->undo();
    stack->redo();
    // The table was drawn 160 wide, and 1.5 times that is 240. The tolerance allows for rounding
    // in the scaling.
    if (hexagon->sceneBoundingRect() != hexagonWas || qAbs(table->GetLocalRect().width() - 240) > 1e-9) {
        problem = QStringLiteral("undo and redo do not give back the sizes");
        return false;
    }
    frame->clearSelection();
    return true;
}

Frame* ShapesFrame::Find(HMI* root)
{
    return NumberedFrame(root, Number);
}

QImage ShapesFrame::Shown(Frame* frame)
{
    // Clearing the selection keeps selection marks out of the picture; the frame is left with
    // nothing selected.
    frame->clearSelection();
    const QRectF area = frame->sceneRect();
    QImage shown(area.size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    shown.fill(Qt::white);
    QPainter painter(&shown);
    // Source and target have the same size, so one frame unit becomes one pixel.
    frame->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return shown;
}
