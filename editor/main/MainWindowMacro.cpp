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
#include "UiService.h"

#include <QGraphicsView>

void MainWindow::on_actGlobalMacro_triggered()
{
    if (g_PrjOpened && g_HMI && g_HMI->macroData)
        OpenMacroEditor(g_HMI->macroData, nullptr);
}

void MainWindow::on_actFrameFormMacro_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    // system windows keep no macros of their own
    if (!g_PrjOpened || !form || form->curScreenKind == 2)
        return;
    if (auto* screen = qobject_cast<Frame*>(form->view->scene()))
        OpenMacroEditor(screen->GetMacroData(), screen);
}

void MainWindow::OpenMacroEditor(MacroData* set, Frame* screen)
{
    auto* editor = new MacroEditForm(set, screen == nullptr, this);
    const QString scope = screen ? MacroScopes::ScreenText(screen) : tr("全局");
    editor->setWindowTitle(editor->windowTitle() + QStringLiteral(" - ") + scope);
    // the editor deletes itself when it closes
    UiService::Instance()->Exec(editor);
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
