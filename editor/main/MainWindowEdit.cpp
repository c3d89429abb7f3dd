// The main window's editing commands and the undo recording of the edits
// made in the shown frame or window.
#include "MainWindow.h"

#include "AddShapeCommand.h"
#include "AddShapesCommand.h"
#include "ControlShapeCommand.h"
#include "EditShapeCommand.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "GroupShapeCommand.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ImgLibDlg.h"
#include "MoveShapeCommand.h"
#include "MultiCopyDlg.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "RemoveShapeCommand.h"
#include "SelectionBatch.h"
#include "ResizeShapeCommand.h"
#include "ShapeOps.h"
#include "SizeHandleRect.h"
#include "StcImgList.h"
#include "UiService.h"
#include "StackingOrder.h"
#include "StcAddr.h"
#include "UnGroupShapeCommand.h"
#include "Utility.h"

#include <QDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QUndoStack>

namespace MainWindowEdit {

// Six significant digits in 'g' format: 120.0 shows as "120", 123.4567 as "123.457", and 1234567
// turns to exponent form, "1.23457e+06".
QString FieldText(double value)
{
    return QString::number(value, 'g', 6);
}

void ShowInField(QLineEdit* field, double value)
{
    if (field)
        field->setText(FieldText(value));
}

// The result stays null unless WithShapeOps runs the lambda for the item, so callers test it. The
// caller owns the copy until it hands it on.
QGraphicsItem* CopyOf(QGraphicsItem* item)
{
    QGraphicsItem* copy = nullptr;
    WithShapeOps(item, [&](auto* shape) { copy = shape->Duplicate(1); });
    return copy;
}

qint16 ControlNoOf(QGraphicsItem* item)
{
    qint16 number = 0;
    WithShapeOps(item, [&](auto* shape) { number = shape->GetControlNo(); });
    return number;
}

void SetControlNo(QGraphicsItem* item, qint16 number)
{
    WithShapeOps(item, [&](auto* shape) { shape->SetControlNo(number); });
}

// How many of `count` rows (or columns) fit: the first k from 1 with
// end + k * step past the screen edge `limit` becomes the count.
int FittingCount(int count, double end, double step, double limit)
{
    // The source counts as the first row or column, so the result includes it. With count 5, end
    // 100, step 50 and limit 220, k = 1 and 2 reach 150 and 200, k = 3 reaches 250, and 3 is
    // returned: the source and two copies. An end exactly on the limit still fits.
    for (int k = 1; k < count; ++k) {
        if (end + k * step > limit)
            return k;
    }
    return count;
}

// Gives the copy's advancing addresses the source's addresses moved on by
// `offset` registers. False (the user told) when one would leave its
// register's range.
bool AdvanceAddresses(QGraphicsItem* source, QGraphicsItem* copy, uint offset)
{
    const ObjectType* type = ObjectTypeRegistry::Find(source->type());
    if (!type || !type->copyAddresses)
        return true;
    const QList<StcAddr*> from = type->copyAddresses(source);
    // The lists hold pointers into the two objects and are paired by position, so writing through
    // `to` changes the copy itself.
    const QList<StcAddr*> to = type->copyAddresses(copy);
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        // An address that is not set has nothing to advance.
        if (!from.at(i)->IsSet())
            continue;
        QString text = from.at(i)->addrText;
        if (!Utility::CheckAddrRange(*from.at(i), offset, text, 0))
            return false;
        *to.at(i) = *from.at(i);
        // Set after the whole-struct assignment, which has just brought over the source's own
        // text. Addresses handled before a refusal stay changed, so on false the caller has to
        // discard the copy.
        to.at(i)->addrText = text;
    }
    return true;
}

} // namespace MainWindowEdit

// Stricter than EditedFrame: it also gives null while the editing area is hidden, which keeps the
// commands that record undo steps from touching a screen the user cannot see.
Frame* MainWindow::ShownFrame() const
{
    if (!g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return nullptr;
    return EditedFrame();
}

Frame* MainWindow::EditedFrame() const
{
    if (!g_HMI || !g_HMI->editForm)
        return nullptr;
    // Null as well when the view has no scene or its scene is not a Frame.
    return qobject_cast<Frame*>(g_HMI->editForm->view->scene());
}

void MainWindow::itemAdded(QGraphicsItem* item)
{
    Frame* frame = ShownFrame();
    if (!frame || !item)
        return;
    // The item's own scene wins over the shown frame, which serves only for an item that is in no
    // scene yet.
    UndoStack()->push(new AddShapeCommand(item, item->scene() ? item->scene() : frame));
    QNProject::SetModified(0, true);
}

// Takes two forms: one item with its `offset`, or a null item with `offsets` for a move of several
// objects in the frame. The second form leaves the position fields alone, as no single rectangle
// describes it.
void MainWindow::itemMoved(QGraphicsItem* item, QPointF offset, QList<QPointF> offsets)
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    if (item) {
        UndoStack()->push(new MoveShapeCommand(item, offset));
        // the fields show what the object paints, as their refresh does
        const QRectF bounds = DrawnSceneRect(item);
        MainWindowEdit::ShowInField(leftEdit, bounds.left());
        MainWindowEdit::ShowInField(topEdit, bounds.top());
    } else {
        UndoStack()->push(new MoveShapeCommand(frame, offsets));
    }
    QNProject::SetModified(0, true);
}

void MainWindow::itemResize(QGraphicsItem* item, int handle, QPointF scale)
{
    if (!ShownFrame() || !item)
        return;
    UndoStack()->push(new ResizeShapeCommand(item, handle, scale));
    // Read after the push, because QUndoStack::push runs the command's redo() at once and the
    // fields must show the size that results.
    const QRectF bounds = DrawnSceneRect(item);
    MainWindowEdit::ShowInField(leftEdit, bounds.left());
    MainWindowEdit::ShowInField(topEdit, bounds.top());
    MainWindowEdit::ShowInField(widthEdit, bounds.width());
    MainWindowEdit::ShowInField(heightEdit, bounds.height());
    QNProject::SetModified(0, true);
}

void MainWindow::itemControl(QGraphicsItem* item, int handle, QPointF newPoint, QPointF oldPoint)
{
    if (!ShownFrame() || !item)
        return;
    // The new point goes before the old one. Both are QPointF, so swapping them would compile and
    // turn undo and redo round.
    UndoStack()->push(new ControlShapeCommand(item, handle, newPoint, oldPoint));
    QNProject::SetModified(0, true);
}

// `items` is a pair: the object in the screen, then the edited copy that OpenPropertyDlg emits.
// Both are read through the same type's readProperties, hence the refusal of a pair of different
// types.
void MainWindow::itemEdited(QList<QGraphicsItem*> items)
{
    Frame* frame = ShownFrame();
    if (!frame || items.size() < 2 || !items.at(0) || !items.at(1))
        return;
    QGraphicsItem* object = items.at(0);
    const QGraphicsItem* edited = items.at(1);
    const ObjectType* type = ObjectTypeRegistry::Find(object->type());
    if (!type || !type->readProperties || edited->type() != object->type())
        return;
    // The command keeps values of its own: the dialog's copy goes with the dialog.
    UndoStack()->push(new EditShapeCommand(object, type->readProperties(object), type->readProperties(edited),
                                           object->scene() ? object->scene() : frame));
    QNProject::SetModified(0, true);
}

void MainWindow::on_actDelete_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame || frame->selectedItems().isEmpty())
        return;
    UndoStack()->push(new RemoveShapeCommand(frame));
    QNProject::SetModified(0, true);
}

void MainWindow::on_actGroup_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QList<QGraphicsItem*> items = frame->GetSelectedItems();
    if (items.isEmpty())
        return;
    // One group among the selected items refuses the whole command, so it never nests groups.
    for (QGraphicsItem* item : items) {
        if (item->type() == GraphicsItemGroup::Type)
            return;
    }
    // Captured before CreateItemGroup takes the items into the group, since the command needs the
    // order they had as separate objects.
    const StackingOrder before(frame);
    const SelectionBatch batch(frame);
    GraphicsItemGroup* group = frame->CreateItemGroup(items, true);
    if (!group)
        return;
    UndoStack()->push(new GroupShapeCommand(group, frame, before));
    // A group is saved with its frame: left unmarked, closing would keep
    // the file without it and the save action would stay off.
    QNProject::SetModified(0, true);
}

void MainWindow::on_actUngroup_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    // Only the first selected item is looked at; if it is not a group, nothing happens and no undo
    // step is made.
    auto* group = selected.isEmpty() ? nullptr : dynamic_cast<GraphicsItemGroup*>(selected.first());
    if (!group)
        return;
    UndoStack()->push(new UnGroupShapeCommand(group, frame));
    QNProject::SetModified(0, true);
}

void MainWindow::on_actSelectAll_triggered()
{
    QGraphicsScene* scene = EditedFrame();
    if (!scene)
        return;
    const SelectionBatch batch(scene);
    // items() returns a list of its own, so handles that a selection adds to the scene during the
    // loop are not visited.
    for (QGraphicsItem* item : scene->items()) {
        if (!item->isSelected())
            item->setSelected(true);
    }
}

void MainWindow::on_actOppositeSel_triggered()
{
    QGraphicsScene* scene = EditedFrame();
    if (!scene)
        return;
    // Decided before anything changes: a selection adds handles to the
    // scene. A group's members go with their group.
    QList<QGraphicsItem*> unselected;
    for (QGraphicsItem* item : scene->items()) {
        if (!item->parentItem() && item->type() != SizeHandleRect::Type
            && (item->flags() & QGraphicsItem::ItemIsSelectable) && !item->isSelected())
            unselected << item;
    }
    const SelectionBatch batch(scene);
    scene->clearSelection();
    for (QGraphicsItem* item : unselected)
        item->setSelected(true);
}

// The picture library on its own, to look after the libraries: the list it
// is given only names the caller.
void MainWindow::on_actImgLib_triggered()
{
    StcImgList pictures;
    pictures.objectName = QStringLiteral("action");
    UiService::Instance()->Exec(new ImgLibDlg(&pictures, 0, this));
}

void MainWindow::on_actMultiCopy_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame || frame->selectedItems().isEmpty())
        return;
    int rows = 0, columns = 0, horSpace = 0, verSpace = 0, interval = 0;
    bool vertical = false;
    auto* dialog = new MultiCopyDlg(&rows, &columns, &horSpace, &verSpace, &vertical, &interval, this);
    if (UiService::Instance()->Exec(dialog) == QDialog::Accepted)
        MultiCopy(rows, columns, horSpace, verSpace, vertical, interval);
}

// Lays out a grid whose top left cell is the first selected object; other selected objects are not
// copied. False means that no undo step was made.
bool MainWindow::MultiCopy(int rows, int columns, int horSpace, int verSpace, bool vertical, int increment)
{
    Frame* frame = ShownFrame();
    if (!frame)
        return false;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    if (selected.isEmpty())
        return false;
    QGraphicsItem* source = selected.first();
    const QRectF bounds = source->sceneBoundingRect();
    const HMIParam defaults;
    const HMIParam* param = g_HMI->hmiParam ? g_HMI->hmiParam : &defaults;
    // Rows and columns past the screen edge are dropped without a message, and the numbering of
    // the cells below uses the reduced counts.
    if (rows > 1)
        rows = MainWindowEdit::FittingCount(rows, bounds.bottom(), verSpace + bounds.height(), param->height);
    if (columns > 1)
        columns = MainWindowEdit::FittingCount(columns, bounds.right(), horSpace + bounds.width(), param->width);

    QList<QGraphicsItem*> copies;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r == 0 && c == 0)
                continue;
            QGraphicsItem* copy = MainWindowEdit::CopyOf(source);
            if (!copy)
                continue;
            copy->setSelected(true);
            // The step is the object's size plus the gap: at width 100 and horSpace 10, column 2
            // lies 220 to the right of the source.
            copy->moveBy(c * (horSpace + bounds.width()), r * (verSpace + bounds.height()));
            // The cell's place in counting order, down the columns or along the rows. In a grid of
            // 2 rows and 3 columns, the cell r = 1, c = 0 is number 1 when vertical and 3
            // otherwise; an increment of 2 then moves its addresses on by 2 or 6 registers.
            const int n = vertical ? rows * c + r : columns * r + c;
            // A negative increment counts as 0; cast to uint directly, it would become a huge
            // offset.
            if (!MainWindowEdit::AdvanceAddresses(source, copy, uint(n) * uint(qMax(increment, 0)))) {
                // One address out of range cancels the whole grid. This copy is not in `copies`
                // yet, so it is deleted separately.
                delete copy;
                qDeleteAll(copies);
                return false;
            }
            RegisterItem(copy);
            copies.append(copy);
        }
    }
    // One command holds all the copies, so a single undo takes back the whole grid.
    UndoStack()->push(new AddShapesCommand(copies, frame));
    QNProject::SetModified(0, true);
    return true;
}
