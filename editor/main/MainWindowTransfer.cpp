// The commands that move a project to and from a panel.
#include "MainWindow.h"

#include "DownLoadDlg.h"
#include "EditorGlobals.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"
#include "UiService.h"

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
