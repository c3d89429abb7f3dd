// The commands that hand a built project to a panel.
#include "MainWindow.h"

#include "EditorGlobals.h"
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
