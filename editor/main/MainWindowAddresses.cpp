/*
 * Opens the address search and address list dialogs through UiService; without an open project
 * both commands do nothing.
 */
#include "MainWindow.h"

#include "AddrFindDlg.h"
#include "AddrListDlg.h"
#include "EditorGlobals.h"
#include "UiService.h"

void MainWindow::on_actAddrFind_triggered()
{
    if (g_PrjOpened)
        UiService::Instance()->Exec(new AddrFindDlg(this));
}

void MainWindow::on_actAddrList_triggered()
{
    if (g_PrjOpened)
        UiService::Instance()->Exec(new AddrListDlg(this));
}
