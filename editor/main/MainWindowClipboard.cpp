// Copy, cut and paste of the objects of the shown frame or window.
#include "MainWindow.h"

#include "AddShapesCommand.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "RemoveShapeCommand.h"
#include "SelectionBatch.h"
#include "ShapeMimeData.h"
#include "ShapeOps.h"

#include <QApplication>
#include <QClipboard>
#include <QUndoStack>

namespace MainWindowClipboard {

// The offset of a copy pasted into the frame it came from: right and down,
// or away from the right or bottom edge when there is no room.
QPointF PasteOffset(const QRectF& bounds, const QRectF& sceneRect)
{
    const double r = bounds.right(), b = bounds.bottom();
    if (r + 10 <= sceneRect.width() && b + 10 <= sceneRect.height())
        return QPointF(10, 10);
    if (r - bounds.width() - 10 < 0)
        return QPointF(10, -10);
    if (b - bounds.height() - 10 < 0)
        return QPointF(-10, 10);
    return QPointF(-10, -10);
}

// System windows have numbers of their own, apart from the frames and
// pop-up windows, which share theirs.
bool IsSystemWindow(Frame* screen)
{
    auto* window = qobject_cast<PopupForm*>(screen);
    return window && g_HMI && g_HMI->editForm && g_HMI->editForm->sysWindowList.contains(window);
}

// Whether the objects of `mime` are pasted into the screen they came from.
bool FromScreen(const ShapeMimeData* mime, Frame* screen)
{
    return mime->FromOpenProject(g_HMI, g_CurPrjPath) && mime->GetFrameNumber() == screen->Number()
           && mime->FromSystemWindow() == IsSystemWindow(screen);
}

// The clipboard content for the objects: copies and their records.
ShapeMimeData* NewMimeData(Frame* frame, const QList<QGraphicsItem*>& items)
{
    auto* mime = new ShapeMimeData(items, frame->Number(), g_CurPrjPath, IsSystemWindow(frame), g_HMI);
    mime->setData(ShapeMimeData::Format, Frame::WriteItemRecords(items));
    return mime;
}

void SetClipboard(ShapeMimeData* mime)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(mime);
}

} // namespace MainWindowClipboard

void MainWindow::on_actCopy_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    MainWindowClipboard::SetClipboard(MainWindowClipboard::NewMimeData(frame, frame->GetSelectedItems()));
}

void MainWindow::on_actCut_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QList<QGraphicsItem*> items = frame->GetSelectedItems();
    ShapeMimeData* mime = items.isEmpty() ? nullptr : MainWindowClipboard::NewMimeData(frame, items);
    UndoStack()->push(new RemoveShapeCommand(frame));
    QNProject::SetModified(0, true);
    if (mime)
        MainWindowClipboard::SetClipboard(mime);
}

void MainWindow::on_actPaste_triggered()
{
    Frame* frame = ShownFrame();
    if (!frame)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    QList<QGraphicsItem*> pasted;
    const SelectionBatch batch(frame);
    if (const auto* mime = qobject_cast<const ShapeMimeData*>(data)) {
        frame->clearSelection();
        const bool sameFrame = MainWindowClipboard::FromScreen(mime, frame);
        for (QGraphicsItem* shape : mime->GetShapes()) {
            QGraphicsItem* copy = nullptr;
            WithShapeOps(shape, [&](auto* source) { copy = source->Duplicate(1); });
            if (!copy)
                continue;
            copy->setSelected(true);
            if (sameFrame)
                copy->setPos(copy->pos() + MainWindowClipboard::PasteOffset(copy->sceneBoundingRect(), frame->sceneRect()));
            if (auto* group = dynamic_cast<GraphicsItemGroup*>(copy)) {
                for (QGraphicsItem* member : group->Members())
                    WithShapeOps(member, [](auto* shape) { shape->SetNoClamp(true); });
            }
            RegisterItem(copy);
            pasted.append(copy);
        }
        UndoStack()->push(new AddShapesCommand(pasted, frame));
        QNProject::SetModified(0, true);
        return;
    }
    const QByteArray bytes = data->data(ShapeMimeData::Format);
    if (bytes.isEmpty())
        return;
    frame->clearSelection();
    if (!frame->ReadPastedRecords(bytes, pasted) || pasted.isEmpty())
        return;
    for (QGraphicsItem* item : qAsConst(pasted))
        item->setSelected(true);
    UndoStack()->push(new AddShapesCommand(pasted, frame));
    QNProject::SetModified(0, true);
}
