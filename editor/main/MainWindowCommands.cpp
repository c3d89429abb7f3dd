// Which commands of the main window can act yet. A command that cannot is
// shown disabled with a tooltip that says so and is never enabled by the
// UI-state refresh; see CommandAvailability for how it is decided.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "CommandAvailability.h"
#include "PrjManagerForm.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

void MainWindow::RefreshCommandAvailability()
{
    for (QAction* action : qAsConst(formActions)) {
        if (!CommandAvailability::ActionActs(action, this))
            CommandAvailability::MarkNotAvailable(action);
        else if (CommandAvailability::ClearMark(action))
            action->setEnabled(true);   // the UI-state refresh decides from here on
    }
    RefreshTreeAvailability();
}

bool MainWindow::CommandActs(const QAction* action) const
{
    return !formActions.contains(const_cast<QAction*>(action)) || CommandAvailability::ActionActs(action, this);
}

void MainWindow::EnableCommands(const QList<QAction*>& actions, bool on)
{
    for (QAction* action : actions)
        action->setEnabled(on && CommandActs(action));
}

void MainWindow::RefreshTreeAvailability()
{
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    const QList<QTreeWidgetItem*> entries = {
        tree->itemGlobalMacro, tree->itemConnect,   tree->itemMultiLang, tree->itemHMIParam,
        tree->itemHMIStatus,   tree->itemPLCControl, tree->itemClockSync, tree->itemPrjEncrypt,
        tree->itemLogVar,      tree->itemTextLib,   tree->itemHisdata,   tree->itemAlarm,
        tree->itemRecipe};
    const QString notAvailable = CommandAvailability::NotAvailableText();
    for (QTreeWidgetItem* entry : entries) {
        // Only real changes: the tree repaints on every one.
        const bool acts = TreeCommandOf(entry) != nullptr;
        const Qt::ItemFlags flags = acts ? entry->flags() | Qt::ItemIsEnabled : entry->flags() & ~Qt::ItemIsEnabled;
        if (flags != entry->flags())
            entry->setFlags(flags);
        const QString tip = acts ? QString() : notAvailable;
        if (entry->toolTip(0) != tip)
            entry->setToolTip(0, tip);
    }
}
