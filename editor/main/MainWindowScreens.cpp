// The main window's services around the screens of the editing area.
#include "MainWindow.h"

#include "AbstractShapeType.h"
#include "CommonToolForm.h"
#include "EditorGlobals.h"
#include "FrameDlg.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "ScreenDlgKit.h"
#include "StcGrid.h"
#include "ToolBoxForm.h"
#include "UiService.h"
#include "Utility.h"
#include "buttons/FrameButton.h"

#include <QGraphicsView>
#include <QTreeWidgetItem>

namespace MainWindowScreens {

// The row at `position` of a project-tree branch shows the screen's number
// and name; nothing when the branch has no such row.
void ShowTreeRow(QTreeWidgetItem* branch, int position, const Frame* screen)
{
    if (QTreeWidgetItem* row = branch->child(position))
        row->setText(0, ScreenDlgKit::TreeText(screen));
}

// A stored frame position that points at or beyond `first`, moved up by
// one; a position already at the top of its 8-bit field (255 also means
// "no target" for a frame button) stays, since raising it would wrap it
// onto frame 0.
template<typename Position>
void RaisePosition(Position& position, int first)
{
    if (position >= first && position < 255)
        ++position;
}

} // namespace MainWindowScreens

QString MainWindow::getCustomdItemText(QGraphicsItem* item)
{
    // Only single objects carry a control number; groups and handles have
    // no abbreviation either.
    const auto* object = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item);
    if (!object)
        return QString();
    // The XY charts have no object names but are named here all the same.
    const QString prefix = ObjectTypeRegistry::PickListPrefix(item->type());
    if (prefix.isEmpty())
        return QString();
    return prefix + QStringLiteral("%1").arg(quint16(object->GetControlNo()), 4, 10, QLatin1Char('0'));
}

void MainWindow::RegisterItem(QGraphicsItem* item)
{
    if (item && g_HMI && g_HMI->editForm)
        g_HMI->editForm->AddToControlList(item);
}

void MainWindow::on_actFrameFormProp_triggered()
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    if (g_HMI->editForm->curScreenKind == 0)
        actFrameProp_triggered();
    else if (g_HMI->editForm->curScreenKind == 1)
        actPopupFormProp_triggered();
}

void MainWindow::actFrameProp_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form || form->curFrameIndex < 0 || form->curFrameIndex >= form->frameList.size())
        return;
    const int position = form->curFrameIndex;
    UiService::Instance()->Exec(new FrameDlg(false, form->frameList.at(position), this));
    MainWindowScreens::ShowTreeRow(PrjManagerForm::GetInstance()->itemFrames, position, form->frameList.at(position));
}

void MainWindow::actPopupFormProp_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form || form->curPopupIndex < 0 || form->curPopupIndex >= form->popupList.size())
        return;
    const int position = form->curPopupIndex;
    PopupForm* window = form->popupList.at(position);
    const int width = window->width, height = window->height;
    UiService::Instance()->Exec(new PopupFormDlg(false, window, this));
    window->setSceneRect(0, 0, window->width, window->height);
    // The view scrolls over the window's own rectangle, so a grown window is
    // reachable up to its new edges.
    if (form->view->scene() == window)
        form->view->setSceneRect(window->sceneRect());
    MainWindowScreens::ShowTreeRow(PrjManagerForm::GetInstance()->itemDialogs, position, window);
    if (window->width < width || window->height < height) {
        // An object's own position rule keeps it inside its scene: a nudge
        // there and back brings the ones a smaller window cuts back inside.
        for (QGraphicsItem* item : window->items()) {
            item->moveBy(0.01, 0.01);
            item->moveBy(-0.01, -0.01);
        }
    }
}

void MainWindow::treePrjClicked(QTreeWidgetItem* item, int /*column*/)
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!g_PrjOpened || !form || !item || !item->parent())
        return;
    const PrjManagerForm* tree = PrjManagerForm::GetInstance();
    QTreeWidgetItem* branch = item->parent();
    const int position = branch->indexOfChild(item);
    Frame* screen = nullptr;
    if (branch == tree->itemFrames && position < form->frameList.size())
        screen = form->frameList.at(position);
    else if (branch == tree->itemDialogs && position < form->popupList.size())
        screen = form->popupList.at(position);
    else if (branch == tree->itemSysDialogs && position < form->sysWindowList.size())
        screen = form->sysWindowList.at(position);
    if (!screen)
        return;
    // The screen is shown directly rather than through the form's listed
    // screens, which would select its row anew and drop the other rows of a
    // Ctrl-click selection.
    ToolBoxForm::GetInstance()->show();
    CommonToolForm::GetInstance()->show();
    g_HMI->ShowEditForm();
    if (branch == tree->itemFrames) {
        form->ShowFrame(screen);
        form->curFrameIndex = position;
    } else if (branch == tree->itemDialogs) {
        form->ShowPopupForm(static_cast<PopupForm*>(screen), false);
        form->curPopupIndex = position;
    } else {
        form->ShowPopupForm(static_cast<PopupForm*>(screen), true);
    }
}

void MainWindow::actNewFrame_triggered()
{
    if (!g_PrjOpened || !g_HMI || !g_HMI->editForm)
        return;
    // The dialog appends the frame it creates and deletes itself when closed.
    if (UiService::Instance()->Exec(new FrameDlg(true, nullptr, this)) == QDialog::Accepted)
        ShiftFrameRefs();
}

void MainWindow::actNewPopupForm_triggered()
{
    if (g_PrjOpened && g_HMI && g_HMI->editForm)
        UiService::Instance()->Exec(new PopupFormDlg(true, nullptr, this));
}

void MainWindow::on_actNewFrameForm_triggered()
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    if (g_HMI->editForm->curScreenKind == 0)
        actNewFrame_triggered();
    else if (g_HMI->editForm->curScreenKind == 1)
        actNewPopupForm_triggered();
}

void MainWindow::ShiftFrameRefs()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form)
        return;
    const int first = form->frameList.size() - 1;
    if (g_HMI->plcControl) {
        // A switch of action 1 opens a pop-up window: its position counts windows.
        for (StcBitSwFrame& entry : g_HMI->plcControl->bitSwFrameList) {
            if (entry.switchType == 0)
                MainWindowScreens::RaisePosition(entry.frameIndex, first);
        }
    }
    // The type lists may lag behind the screens by one rebuild.
    form->UpdateControlList_Tick();
    for (GraphicsItem* item : form->ControlList(FrameButton::Type)) {
        auto* button = static_cast<FrameButton*>(item);
        if (button->function == FrameButton::OpenFrame)
            MainWindowScreens::RaisePosition(button->targetPos, first);
    }
}

void MainWindow::on_actGrid_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    Frame* scene = form ? qobject_cast<Frame*>(form->view->scene()) : nullptr;
    if (!g_PrjOpened || !scene)
        return;
    scene->SetGrid(scene->Grid() ? nullptr : new StcGrid(GridWidth, GridHeight));
    // The grid is drawn with the background, which the scene caches.
    scene->invalidate(scene->sceneRect(), QGraphicsScene::AllLayers);
}
