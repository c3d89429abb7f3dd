// The main window's commands that hand a built project to a panel or talk to one.
#include "MainWindow.h"

#include "DownLoadDlg.h"
#include "EditorGlobals.h"
#include "LanUpLoad.h"
#include "PanelDriveDetector.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"
#include "UdiskDownloadDlg.h"
#include "UiService.h"

void MainWindow::RegisterDeviceNotifications()
{
    driveDetector = new PanelDriveDetector(this);
    driveDetector->Start();
}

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

void MainWindow::on_actDownload_triggered()
{
    if (!g_PrjOpened || ProjectBusyGuard::IsBusy())
        return;
    // the panel gets what the project is now, never an older build
    if (QNProject::BuildPrj() != 0) {
        UiService::Warning(this, tr("提示"), tr("编译失败，无法生成下载文件！"));
        return;
    }
    UiService::Instance()->Exec(new DownLoadDlg(this));
}
