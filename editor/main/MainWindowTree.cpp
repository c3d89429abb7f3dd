// The project tree's commands: what a double-click on an entry opens.
#include "MainWindow.h"

#include "CommConnect.h"
#include "ConnectDlg.h"
#include "EditorGlobals.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIConfigDlg.h"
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
    if (item && (item == tree->itemConnect || item->parent() == tree->itemConnect))
        return &MainWindow::OpenConnectDlg;
    const QList<QPair<const QTreeWidgetItem*, TreeCommand>> settings{
        {tree->itemHMIParam, &MainWindow::OpenHMIConfigDlg},   {tree->itemMultiLang, &MainWindow::OpenMultiLangDlg},
        {tree->itemHMIStatus, &MainWindow::OpenHMIStatusDlg},
        {tree->itemPLCControl, &MainWindow::OpenPLCControlDlg}, {tree->itemClockSync, &MainWindow::OpenClockSyncDlg},
        {tree->itemPrjEncrypt, &MainWindow::OpenPrjEncryptDlg}};
    for (const auto& entry : settings)
        if (item && item == entry.first)
            return entry.second;
    if (item && item == tree->itemGlobalMacro)
        return &MainWindow::on_actGlobalMacro_triggered;
    // A group or recipe opens its dialog, the branch itself adds one.
    const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (item && recordDialogs.hisdataGroup && (item == tree->itemHisdata || parent == tree->itemHisdata))
        return item == tree->itemHisdata ? &MainWindow::actNewHisdata_triggered : &MainWindow::actHisdataOpen_triggered;
    if (item && recordDialogs.recipe && (item == tree->itemRecipe || parent == tree->itemRecipe))
        return item == tree->itemRecipe ? &MainWindow::actNewRecipe_triggered : &MainWindow::actRecipeOpen_triggered;
    if (item && item == tree->itemAlarm && recordDialogs.alarmList)
        return &MainWindow::OpenAlarmTable;
    if (item && item == tree->itemLogVar && recordDialogs.logVariables)
        return &MainWindow::OpenLogVarTable;
    return nullptr;
}

void MainWindow::treePrjDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!g_PrjOpened || !item)
        return;
    if (item->parent())
        treeChildIndex = item->parent()->indexOfChild(item);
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

void MainWindow::OpenConnectDlg()
{
    if (!g_HMI || !g_HMI->commConnect)
        return;
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    // The dialog deletes itself when closed. A connection's entry opens its
    // page; the connection node itself the first one.
    auto* dialog = new ConnectDlg(g_HMI->commConnect, this);
    const QTreeWidgetItem* item = tree->treePrj->currentItem();
    const QList<HConnect*>& connects = g_HMI->commConnect->connects;
    for (int i = 1; item && item->parent() == tree->itemConnect && i < connects.size(); ++i) {
        if (connects.at(i)->name == item->text(0)) {
            dialog->SetCurrentTab(quint8(i - 1));
            break;
        }
    }
    if (UiService::Instance()->Exec(dialog) == QDialog::Accepted)
        tree->LoadConnections();
}
