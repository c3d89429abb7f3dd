// The build and emulation commands.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "EmulatorLaunch.h"
#include "HMI.h"
#include "HMIParam.h"
#include "OnlineEmulSetDlg.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"

void MainWindow::on_actBuild_triggered()
{
    // A save or build in progress reports its own outcome.
    if (ProjectBusyGuard::IsBusy())
        return;
    // Disabled while BuildPrj runs, so the command cannot be triggered again before it returns.
    ui->actBuild->setEnabled(false);
    if (g_PrjOpened)
        QNProject::BuildPrj();
    ui->actBuild->setEnabled(true);
}

// Returns true only when a project is open, no save or build is running, the build succeeds and
// the emulator folder is ready; the first two checks fail silently, the later two with a warning.
bool MainWindow::PrepareEmulation()
{
    if (!g_PrjOpened || ProjectBusyGuard::IsBusy())
        return false;
    // Any result but 0 counts as failure, so emulation does not start after a failed build.
    if (QNProject::BuildPrj() != 0) {
        UiService::Warning(this, tr("提示"), tr("编译失败，不能启动仿真程序！"));
        return false;
    }
    if (!EmulatorLaunch::PrepareFolder(g_MakeDir + QStringLiteral("/Q07000PLZ112"), AppPaths::AppDir(),
                                       Utility::HostMacroLibPath())) {
        UiService::Warning(this, tr("提示"), tr("不能启动仿真程序！"));
        return false;
    }
    return true;
}

// Reads the panel size through g_HMI, which must be set, so both callers go through
// PrepareEmulation first.
void MainWindow::StartEmulator(bool online, const QStringList& links, const QString& message)
{
    const QSize size(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
    const QStringList arguments =
        EmulatorLaunch::Arguments(online, links, size, g_CurLang == QLatin1String("English"));
    Utility::ShowMessage(message, 0);
    // Whether it started is the emulator's own business, as on a panel.
    EmulatorLaunch::Start(AppPaths::AppDir(), arguments);
}

void MainWindow::on_actOfflineEmulation_triggered()
{
    if (PrepareEmulation())
        StartEmulator(false, {}, tr("启动离线仿真..."));
}

void MainWindow::on_actOnlineEmulation_triggered()
{
    if (!PrepareEmulation())
        return;
    // Handed to the dialog and read only after it is accepted; cancelling starts nothing, though
    // the build has already run.
    QString com1;
    QString com2;
    QString net;
    // The unpacked folder stays when the user cancels here.
    if (UiService::Instance()->Exec(new OnlineEmulSetDlg(com1, com2, net, this)) != QDialog::Accepted)
        return;
    StartEmulator(true, {com1, com2, net}, tr("启动在线仿真..."));
}
