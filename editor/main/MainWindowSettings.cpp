// The panel settings dialogs the project tree and the menu open, and the
// password prompt of a locked project's open.
#include "MainWindow.h"

#include "ClockSyncDlg.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfigDlg.h"
#include "HMIStatusDlg.h"
#include "MultiLangDlg.h"
#include "OpenEncryptPrjDlg.h"
#include "PLCControlDlg.h"
#include "PrjEncryptDlg.h"
#include "ProjectShell.h"
#include "UiService.h"

#include <QDialog>

// Each dialog deletes itself when closed and marks the change itself.
void MainWindow::OpenMultiLangDlg()
{
    if (g_HMI && g_HMI->multiLang)
        UiService::Instance()->Exec(new MultiLangDlg(g_HMI->multiLang, this));
}

void MainWindow::OpenHMIStatusDlg()
{
    if (g_HMI && g_HMI->hmiStatus)
        UiService::Instance()->Exec(new HMIStatusDlg(g_HMI->hmiStatus, this));
}

void MainWindow::OpenPLCControlDlg()
{
    if (g_HMI && g_HMI->plcControl)
        UiService::Instance()->Exec(new PLCControlDlg(g_HMI->plcControl, this));
}

void MainWindow::OpenClockSyncDlg()
{
    if (g_HMI && g_HMI->clockSync)
        UiService::Instance()->Exec(new ClockSyncDlg(g_HMI->clockSync, this));
}

void MainWindow::OpenPrjEncryptDlg()
{
    if (g_PrjOpened && g_HMI && g_HMI->prjEncrypt)
        UiService::Instance()->Exec(new PrjEncryptDlg(g_HMI->prjEncrypt, this));
}

void MainWindow::on_actPrjEncrypt_triggered()
{
    OpenPrjEncryptDlg();
}

void MainWindow::InitOpenEncryptPrjDlg()
{
    ProjectShell::runOpenEncryptPrjDlg = [this] {
        return UiService::Instance()->Exec(new OpenEncryptPrjDlg(this)) == QDialog::Accepted;
    };
}

void MainWindow::on_actSystemParam_triggered()
{
    if (g_PrjOpened)
        OpenHMIConfigDlg();
}

void MainWindow::OpenHMIConfigDlg()
{
    if (!g_HMI || !g_HMI->hmiConfig)
        return;
    // The dialog deletes itself when closed.
    UiService::Instance()->Exec(new HMIConfigDlg(g_HMI->hmiConfig, this));
}
