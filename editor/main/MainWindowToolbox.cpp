// The main window's part of the object toolbox dock.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "CommonToolForm.h"
#include "DrawTool.h"
#include "ProjectShell.h"
#include "ToolBoxForm.h"

void MainWindow::InitToolboxDock()
{
    ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    addDockWidget(Qt::RightDockWidgetArea, toolbox);
    tabifyDockWidget(toolbox, commonTools);
    toolbox->hide();
    // The project tree's and the toolbox's toggles lead the View menu: the
    // refresh disables those two while no project is open.
    ui->mnuView->addAction(toolbox->toggleViewAction());
    ui->mnuView->addAction(commonTools->toggleViewAction());
    connect(toolbox, &ToolBoxForm::addtoCommTool, commonTools, &CommonToolForm::AddTools);

    // The toolbox appears and disappears with the project, like the
    // common-controls dock; it is the tab shown when they appear, the
    // common controls (empty until the user adds some) lying behind it.
    const std::function<void(bool)> showOthers = ProjectShell::showProjectDocks;
    ProjectShell::showProjectDocks = [showOthers, toolbox](bool show) {
        if (showOthers)
            showOthers(show);
        toolbox->setVisible(show);
        if (show)
            toolbox->raise();
    };
}

void MainWindow::RefreshToolboxHighlight()
{
    // Once the armed kind is used up, the highlight of the palette that
    // armed it goes: the toolbox's first, the common controls' at a later
    // tick when both were armed.
    if (DrawTool::s_CurShapeKind != 0)
        return;
    ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    if (toolbox->armed)
        toolbox->ClearUsedHighlight();
    else if (commonTools->IsArmed())
        commonTools->Disarm();
}
