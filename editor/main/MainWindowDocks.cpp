// The main window's part of the project tree and the common-controls dock.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "CommonToolForm.h"
#include "PrjManagerForm.h"
#include "ProjectShell.h"

#include <QTreeWidget>

namespace MainWindowShell {
// Connects the signal to the window's slot of that signature when the window
// has the slot (MainWindow.cpp).
void ConnectToSlot(QObject* sender, const char* signal, MainWindow* window, const char* slot);
} // namespace MainWindowShell

void MainWindow::InitProjectDocks()
{
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    addDockWidget(Qt::LeftDockWidgetArea, tree);
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    addDockWidget(Qt::RightDockWidgetArea, commonTools);
    commonTools->hide();
    // The common controls' toggle follows the toolbox's (InitToolboxDock).
    ui->mnuView->addAction(tree->toggleViewAction());

    // The tree's rows and keys lead to the project-tree and screen-list
    // commands; each is connected once its slot exists.
    const struct {
        QObject* sender;
        const char* signal;
        const char* slot;
    } treeConnections[] = {
        {tree->treePrj, "itemClicked(QTreeWidgetItem*,int)", "treePrjClicked(QTreeWidgetItem*,int)"},
        {tree->treePrj, "itemDoubleClicked(QTreeWidgetItem*,int)", "treePrjDoubleClicked(QTreeWidgetItem*,int)"},
        {tree->treePrj, "customContextMenuRequested(QPoint)", "OnPrjManagerContextMenuRequested(QPoint)"},
        {tree, "deleFrameForm()", "actDeleteFrame_triggered()"},
        {tree, "delePopupForm()", "actDeletePopupForm_triggered()"},
        {tree, "pasteFrameForm()", "actCopyFrame_triggered()"},
        {tree, "pastePopupForm()", "actCopyPopupForm_triggered()"},
    };
    for (const auto& c : treeConnections)
        MainWindowShell::ConnectToSlot(c.sender, c.signal, this, c.slot);

    ProjectShell::fillProjectTree = [tree](bool newProject) {
        if (newProject)
            tree->LoadTree(true);
        else
            tree->ClearTree();
    };
    ProjectShell::showProjectDocks = [commonTools](bool show) { commonTools->setVisible(show); };
}
