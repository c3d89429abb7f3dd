// The main window's part of the project tree and the common-controls dock.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "CommonToolForm.h"
#include "PrjManagerForm.h"
#include "ProjectShell.h"

void MainWindow::InitProjectDocks()
{
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    addDockWidget(Qt::LeftDockWidgetArea, tree);
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    addDockWidget(Qt::RightDockWidgetArea, commonTools);
    commonTools->hide();
    ui->mnuView->addAction(tree->toggleViewAction());
    ui->mnuView->addAction(commonTools->toggleViewAction());

    ProjectShell::fillProjectTree = [tree](bool newProject) {
        if (newProject)
            tree->LoadTree(true);
        else
            tree->ClearTree();
    };
    ProjectShell::showProjectDocks = [commonTools](bool show) { commonTools->setVisible(show); };
}
