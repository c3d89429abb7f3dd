// The macro commands: the macro editor on the global set or on the shown
// screen's set, the macro search and the macro list.
#include "MainWindow.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "FrameScreens.h"
#include "HMI.h"
#include "MacroData.h"
#include "MacroEditForm.h"
#include "MacroFindDlg.h"
#include "MacroListDlg.h"
#include "MacroScopes.h"
#include "PopupForm.h"
#include "UiService.h"


void MainWindow::on_actGlobalMacro_triggered()
{
    if (g_PrjOpened && g_HMI && g_HMI->macroData)
        OpenMacroEditor(g_HMI->macroData, nullptr);
}

// Kind 0 goes to the frame command and kind 1 to the pop-up command; any other kind opens nothing.
void MainWindow::on_actFrameFormMacro_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    // system windows keep no macros of their own
    if (!form)
        return;
    if (form->curScreenKind == 0)
        actFrameMacro_triggered();
    else if (form->curScreenKind == 1)
        actPopupFormMacro_triggered();
}

void MainWindow::actFrameMacro_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    // The index must lie within the list before at() is called: with three frames, 0 to 2 pass,
    // while -1 or 3 opens nothing.
    if (g_PrjOpened && form && form->curFrameIndex >= 0 && form->curFrameIndex < form->frameList.size()) {
        Frame* frame = form->frameList.at(form->curFrameIndex);
        OpenMacroEditor(frame->GetMacroData(), frame);
    }
}

void MainWindow::actPopupFormMacro_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (g_PrjOpened && form && form->curPopupIndex >= 0 && form->curPopupIndex < form->popupList.size()) {
        PopupForm* window = form->popupList.at(form->curPopupIndex);
        OpenMacroEditor(window->GetMacroData(), window);
    }
}

// A null screen stands for the global set and decides three things: the editor's second argument,
// the title suffix and which macro check starts afterwards. The set itself must not be null, since
// its changed flag is read once the editor has closed.
void MainWindow::OpenMacroEditor(MacroData* set, Frame* screen)
{
    auto* editor = new MacroEditForm(set, screen == nullptr, this);
    const QString scope = screen ? MacroScopes::ScreenText(screen) : tr("全局");
    editor->setWindowTitle(editor->windowTitle() + QStringLiteral(" - ") + scope);
    // the editor deletes itself when it closes
    UiService::Instance()->Exec(editor);
    // Read from the set and not from the editor, whose pointer is no longer valid once Exec
    // returns. A set that is not marked changed starts no check.
    if (!set->changed)
        return;
    if (screen)
        FrameScreens::StartMacroCheck(*g_HMI, screen);
    else
        g_HMI->StartMacroCheck();
}

void MainWindow::on_actMacroFind_triggered()
{
    if (g_PrjOpened)
        UiService::Instance()->Exec(new MacroFindDlg(this));
}

void MainWindow::on_actMacroList_triggered()
{
    if (g_PrjOpened)
        UiService::Instance()->Exec(new MacroListDlg(this));
}
