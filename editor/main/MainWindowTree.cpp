// The project tree's commands: what a double-click on an entry opens.
#include "MainWindow.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "PrjManagerForm.h"
#include "StcTextLibSel.h"
#include "TextLibDlg.h"
#include "UiService.h"

#include <QTreeWidget>

MainWindow::TreeCommand MainWindow::TreeCommandOf(const QTreeWidgetItem* item) const
{
    const PrjManagerForm* tree = PrjManagerForm::GetInstance();
    if (item && item == tree->itemTextLib)
        return &MainWindow::OpenTextLib;
    // The other settings entries, the connections, history data, alarms,
    // recipes and the global macros get their commands later.
    return nullptr;
}

void MainWindow::treePrjDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!g_PrjOpened)
        return;
    if (const TreeCommand command = TreeCommandOf(item))
        (this->*command)();
}

void MainWindow::OpenTextLib()
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // From the tree the dialog only looks after the libraries: the request
    // is empty and never answered. The dialog deletes itself when closed.
    StcTextLibSel request(0, QString(), 0);
    UiService::Instance()->Exec(new TextLibDlg(g_HMI->textLibSet, &request, this));
}
