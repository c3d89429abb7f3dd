// The main window's commands that talk to a panel.
#include "MainWindow.h"

#include "LanUpLoad.h"
#include "UiService.h"

void MainWindow::on_actUpload_triggered()
{
    // Needs no open project: an upload brings one.
    UiService::Instance()->Exec(new LanUpLoad(this));
}
