// The main window's commands that hand a built project to a panel or talk to one.
#include "MainWindow.h"

#include "EditorGlobals.h"
#include "LanUpLoad.h"
#include "ProjectBusyGuard.h"
#include "UdiskDownloadDlg.h"
#include "UiService.h"

void MainWindow::on_actMakeUDiskPrj_triggered()
{
    // the dialog builds the project itself
    if (!g_PrjOpened || ProjectBusyGuard::IsBusy())
        return;
    UiService::Instance()->Exec(new UdiskDownloadDlg(this));
}

void MainWindow::on_actUpload_triggered()
{
    // Needs no open project: an upload brings one.
    UiService::Instance()->Exec(new LanUpLoad(this));
}
