// The main window's commands that change the project's frame and pop-up
// window lists: moving a screen up or down, deleting the screens selected
// in the project tree, and copying the screen shown.
#include "MainWindow.h"

#include "AddShapesCommand.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameDlg.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "QNProject.h"
#include "ScreenDlgKit.h"
#include "ScreenReferences.h"
#include "ShapeOps.h"
#include "UiService.h"
#include "Utility.h"

#include <QTreeWidget>
#include <QUndoStack>

namespace MainWindowScreenList {

FrameEditForm* EditForm()
{
    return g_HMI ? g_HMI->editForm.data() : nullptr;
}

// The project tree anew from the lists (which also drops its selection).
void ReloadTree()
{
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    tree->ClearTree();
    tree->LoadTree(false);
}

// How many of `rows` belong to `branch`.
int RowsOf(const QTreeWidgetItem* branch, const QList<QTreeWidgetItem*>& rows)
{
    int count = 0;
    for (const QTreeWidgetItem* row : rows)
        count += row->parent() == branch ? 1 : 0;
    return count;
}

// The screen's objects that are not inside a group, bottom first; resize
// handles are no objects.
QList<QGraphicsItem*> TopLevelObjects(const Frame* screen)
{
    QList<QGraphicsItem*> objects;
    for (QGraphicsItem* item : screen->items(Qt::AscendingOrder)) {
        if (Utility::IsTopLevelShape(item))
            objects << item;
    }
    return objects;
}

} // namespace MainWindowScreenList

using namespace MainWindowScreenList;

// ---- Moving ----

void MainWindow::actMoveUpFrame_triggered()
{
    MoveScreen(false, -1);
}

void MainWindow::actMoveDownFrame_triggered()
{
    MoveScreen(false, 1);
}

void MainWindow::actMoveUpPopupForm_triggered()
{
    MoveScreen(true, -1);
}

void MainWindow::actMoveDownPopupForm_triggered()
{
    MoveScreen(true, 1);
}

void MainWindow::MoveScreen(bool window, int step)
{
    FrameEditForm* form = EditForm();
    if (!form)
        return;
    const int p = window ? form->curPopupIndex : form->curFrameIndex;
    const int q = p + step;
    const int count = window ? form->popupList.size() : form->frameList.size();
    if (p < 0 || q < 0 || p >= count || q >= count)
        return;
    ScreenReferences(*g_HMI).FollowButtonNumbers();
    // The current position stays: it now names the neighbour, while the
    // editor keeps showing the moved screen.
    if (window)
        form->popupList.swapItemsAt(p, q);
    else
        form->frameList.swapItemsAt(p, q);
    ReloadTree();
    if (window)
        ScreenReferences(*g_HMI, UndoStack()).SwapWindows(p, q);
    else
        SwapFrameReferences(qMin(p, q), qMax(p, q));
    QNProject::SetModified(2, true);
}

void MainWindow::SwapFrameReferences(int lo, int hi)
{
    if (g_HMI)
        ScreenReferences(*g_HMI, UndoStack()).SwapFrames(lo, hi);
}

// ---- Deleting ----

void MainWindow::actDeleteFrame_triggered()
{
    DeleteScreens(false);
}

void MainWindow::actDeletePopupForm_triggered()
{
    DeleteScreens(true);
}

void MainWindow::DeleteScreens(bool window)
{
    FrameEditForm* form = EditForm();
    if (!form)
        return;
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    QTreeWidgetItem* branch = window ? tree->itemDialogs : tree->itemFrames;
    const QList<QTreeWidgetItem*> rows = tree->treePrj->selectedItems();
    // Only the frame rows count: with window rows selected as well the
    // command would otherwise leave the project without a frame.
    if (!window && RowsOf(branch, rows) >= branch->childCount()) {
        UiService::Information(this, tr("提示"), tr("至少保留一个画面！"));
        return;
    }
    const QString question = window ? tr("是否删除所选窗口？") : tr("是否删除所选画面？");
    if (UiService::Question(this, tr("询问"), question) != QMessageBox::Yes)
        return;
    ScreenReferences references(*g_HMI, UndoStack());
    for (QTreeWidgetItem* row : rows) {
        const QList<Frame*> screens = ScreenDlgKit::Screens(window);
        const int i = branch->indexOfChild(row);
        if (i < 0 || i >= screens.size())
            continue;
        references.FollowButtonNumbers();
        if (!window)
            references.DropFrameFromStart(i);
        references.DropFromJumps(window, i);
        references.DropKeptButtons(window, screens.at(i));
        references.ReleaseCommonScreen(screens, screens.at(i), window);
        TakeScreen(window, i);
        if (window && !form->popupList.isEmpty()) {
            form->ShowListedScreen(FrameEditForm::PopupScreens, 0);
        } else if (window && !form->frameList.isEmpty()) {
            form->ShowListedScreen(FrameEditForm::FrameScreens, 0);
            form->curPopupIndex = -1;
        }
        references.DropFromTargets(window, i);
    }
    if (!window && !form->frameList.isEmpty())
        form->ShowListedScreen(FrameEditForm::FrameScreens, 0);
    QNProject::SetModified(0, true);
}

void MainWindow::TakeScreen(bool window, int position)
{
    FrameEditForm* form = EditForm();
    Frame* screen = window ? static_cast<Frame*>(form->popupList.at(position)) : form->frameList.at(position);
    // The macro check reads the screen's macros: the screen leaves only
    // once the check has ended. The screen itself stays alive, as undo
    // steps may still name its objects.
    SetBusyIndicator(true);
    Utility::WaitThread(screen->GetMacroCheck());
    SetBusyIndicator(false);
    if (window)
        form->popupList.removeAt(position);
    else
        form->frameList.removeAt(position);
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    delete (window ? tree->itemDialogs : tree->itemFrames)->takeChild(position);
}

void MainWindow::on_actDeleteFrameForm_triggered()
{
    ForShownKind(&MainWindow::actDeleteFrame_triggered, &MainWindow::actDeletePopupForm_triggered);
}

void MainWindow::ForShownKind(void (MainWindow::*onFrame)(), void (MainWindow::*onWindow)())
{
    FrameEditForm* form = EditForm();
    if (!form)
        return;
    if (form->curScreenKind == 0)
        (this->*onFrame)();
    else if (form->curScreenKind == 1)
        (this->*onWindow)();
}

// ---- Copying ----

void MainWindow::actCopyFrame_triggered()
{
    Frame* source = g_PrjOpened ? ShownFrame() : nullptr;
    if (source)
        CopyScreen(source, new FrameDlg(true, source, this), false);
}

void MainWindow::actCopyPopupForm_triggered()
{
    if (g_PrjOpened && ShownFrame())
        CopyPopupForm();
}

void MainWindow::CopyPopupForm()
{
    if (auto* source = qobject_cast<PopupForm*>(ShownFrame()))
        CopyScreen(source, new PopupFormDlg(true, source, this), true);
}

void MainWindow::on_actCopyFrameForm_triggered()
{
    ForShownKind(&MainWindow::actCopyFrame_triggered, &MainWindow::actCopyPopupForm_triggered);
}

bool MainWindow::CopyScreen(Frame* source, QDialog* dialog, bool window)
{
    const QList<QGraphicsItem*> objects = TopLevelObjects(source);
    if (UiService::Instance()->Exec(dialog) != QDialog::Accepted)
        return false;
    // The dialog has listed and shown the new screen.
    Frame* target = ShownFrame();
    if (!target || target == source || (window && !qobject_cast<PopupForm*>(target)))
        return false;
    target->clearSelection();
    QList<QGraphicsItem*> copies;
    for (QGraphicsItem* object : objects) {
        QGraphicsItem* copy = nullptr;
        WithShapeOps(object, [&](auto* shape) { copy = shape->Duplicate(1); });
        if (!copy)
            continue;
        // Listed at once, so that the next copy of its class takes the next
        // free control number.
        RegisterItem(copy);
        copies << copy;
    }
    const MacroData* from = source->GetMacroData();
    MacroData* to = target->GetMacroData();
    to->initMacros = from->initMacros;
    to->closeMacros = from->closeMacros;
    to->timerMacros = from->timerMacros;
    to->bitTriggerMacros = from->bitTriggerMacros;
    to->protocolMacros = from->protocolMacros;
    UndoStack()->push(new AddShapesCommand(copies, target));
    // A new frame takes the last position: stored positions from there on
    // move up, as after the new-frame command.
    if (!window)
        ShiftFrameRefs();
    return true;
}
