// The main window's part of the new-project command: the wizard.
#include "MainWindow.h"

#include "NewPrjWizard.h"
#include "ProjectShell.h"
#include "UiService.h"

#include <QDialog>

void MainWindow::InitNewPrjWizard()
{
    ProjectShell::runNewPrjWizard = [this] {
        // the wizard deletes itself when it closes; only the result is kept
        return UiService::Instance()->Exec(new NewPrjWizard(this)) == QDialog::Accepted;
    };
}
