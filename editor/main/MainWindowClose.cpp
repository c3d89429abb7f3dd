#include "MainWindow.h"

#include "EditorGlobals.h"
#include "HelpLauncher.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"
#include "StartUp.h"

#include <QCloseEvent>

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A save or build in progress finishes first.
    if (ProjectBusyGuard::IsBusy()) {
        event->ignore();
        return;
    }
    HelpLauncher::Close();
    // Written before the save question, so they stay written when the user
    // cancels it.
    ::StartUp::SaveSettings();

    if (g_PrjOpened) {
        if (!QNProject::AskSavePrj() || !QNProject::ClosePrj()) {
            event->ignore();
            return;
        }
    } else {
        SeriableBackupInfo::Instance()->Release();
    }
    QNProject::RemoveWorkDir();
    event->accept();
}
