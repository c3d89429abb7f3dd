// The build command.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "EditorGlobals.h"
#include "ProjectBusyGuard.h"
#include "QNProject.h"

void MainWindow::on_actBuild_triggered()
{
    // A save or build in progress reports its own outcome.
    if (ProjectBusyGuard::IsBusy())
        return;
    ui->actBuild->setEnabled(false);
    if (g_PrjOpened)
        QNProject::BuildPrj();
    ui->actBuild->setEnabled(true);
}
