// The project tree's context menu: the commands of the frame, pop-up
// window, history-data group or recipe under the mouse.
#include "MainWindow.h"

#include "CommandAvailability.h"
#include "EditorGlobals.h"
#include "PrjManagerForm.h"

#include <QCursor>
#include <QMenu>
#include <QTreeWidget>

namespace MainWindowTreeMenu {

// One menu entry: its text (translated in the context "MainWindow") and the
// signature of the window's command slot it runs.
struct Entry
{
    const char* text;
    const char* slot;
};

const Entry FramesBranch[] = {{QT_TRANSLATE_NOOP("MainWindow", "新建画面"), "actNewFrame_triggered()"}};
const Entry FrameRow[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "画面属性"), "actFrameProp_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "上移"), "actMoveUpFrame_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "下移"), "actMoveDownFrame_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "复制画面"), "actCopyFrame_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "删除画面"), "actDeleteFrame_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "画面宏指令"), "actFrameMacro_triggered()"}};
const Entry WindowsBranch[] = {{QT_TRANSLATE_NOOP("MainWindow", "新建窗口"), "actNewPopupForm_triggered()"}};
const Entry WindowRow[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "窗口属性"), "actPopupFormProp_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "上移"), "actMoveUpPopupForm_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "下移"), "actMoveDownPopupForm_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "复制窗口"), "actCopyPopupForm_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "删除窗口"), "actDeletePopupForm_triggered()"},
    {QT_TRANSLATE_NOOP("MainWindow", "窗口宏指令"), "actPopupFormMacro_triggered()"}};
const Entry HisdataBranch[] = {{QT_TRANSLATE_NOOP("MainWindow", "新增历史数据采样"), "actNewHisdata_triggered()"}};
const Entry HisdataRow[] = {{QT_TRANSLATE_NOOP("MainWindow", "打开"), "actHisdataOpen_triggered()"},
                            {QT_TRANSLATE_NOOP("MainWindow", "删除"), "actHisdataDel_triggered()"}};
const Entry RecipeBranch[] = {{QT_TRANSLATE_NOOP("MainWindow", "新增配方"), "actNewRecipe_triggered()"}};
const Entry RecipeRow[] = {{QT_TRANSLATE_NOOP("MainWindow", "打开"), "actRecipeOpen_triggered()"},
                           {QT_TRANSLATE_NOOP("MainWindow", "删除"), "actRecipeDel_triggered()"}};

// The commands that run a history-data group's or a recipe's dialog.
const char* const HisdataDialogCommands[] = {"actNewHisdata_triggered()", "actHisdataOpen_triggered()"};
const char* const RecipeDialogCommands[] = {"actNewRecipe_triggered()", "actRecipeOpen_triggered()"};

template<size_t N>
QList<Entry> Entries(const Entry (&entries)[N])
{
    return QList<Entry>(entries, entries + N);
}

template<size_t N>
bool Names(const char* const (&signatures)[N], const char* signature)
{
    for (const char* entry : signatures) {
        if (qstrcmp(entry, signature) == 0)
            return true;
    }
    return false;
}

// Whether every row of `rows` is a child of `branch`.
bool AllChildrenOf(const QList<QTreeWidgetItem*>& rows, const QTreeWidgetItem* branch)
{
    for (const QTreeWidgetItem* row : rows) {
        if (row->parent() != branch)
            return false;
    }
    return true;
}

} // namespace MainWindowTreeMenu

bool MainWindow::CommandSlotActs(const char* signature) const
{
    using namespace MainWindowTreeMenu;
    if (metaObject()->indexOfSlot(signature) < 0)
        return false;
    if (Names(HisdataDialogCommands, signature))
        return bool(recordDialogs.hisdataGroup);
    if (Names(RecipeDialogCommands, signature))
        return bool(recordDialogs.recipe);
    return true;
}

void MainWindow::OnPrjManagerContextMenuRequested(QPoint pos)
{
    using namespace MainWindowTreeMenu;
    if (!g_PrjOpened)
        return;
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    QList<Entry> entries;
    const QList<QTreeWidgetItem*> selected = tree->treePrj->selectedItems();
    if (selected.size() >= 2) {
        if (AllChildrenOf(selected, tree->itemFrames))
            entries = {FrameRow[4]};
        else if (AllChildrenOf(selected, tree->itemDialogs))
            entries = {WindowRow[4]};
    } else if (QTreeWidgetItem* item = tree->treePrj->itemAt(pos)) {
        const QTreeWidgetItem* parent = item->parent();
        if (parent)
            treeChildIndex = parent->indexOfChild(item);
        if (parent == tree->itemFrames || parent == tree->itemDialogs)
            treePrjClicked(item, 0);
        entries = item == tree->itemFrames       ? Entries(FramesBranch)
                  : parent == tree->itemFrames   ? Entries(FrameRow)
                  : item == tree->itemDialogs    ? Entries(WindowsBranch)
                  : parent == tree->itemDialogs  ? Entries(WindowRow)
                  : item == tree->itemHisdata    ? Entries(HisdataBranch)
                  : parent == tree->itemHisdata  ? Entries(HisdataRow)
                  : item == tree->itemRecipe     ? Entries(RecipeBranch)
                  : parent == tree->itemRecipe   ? Entries(RecipeRow)
                                                 : QList<Entry>();
    }
    if (entries.isEmpty())
        return;
    QMenu menu(tree->treePrj);
    menu.setObjectName(QStringLiteral("mnuPrjTree"));
    // so that an entry not available yet says why
    menu.setToolTipsVisible(true);
    for (const Entry& entry : qAsConst(entries)) {
        auto* action = new QAction(tr(entry.text), tree->treePrj);
        action->setObjectName(QString::fromLatin1(entry.slot).remove(QStringLiteral("()")));
        // A command that is not built yet stays in the menu, greyed.
        if (!CommandSlotActs(entry.slot))
            CommandAvailability::MarkNotAvailable(action);
        const char* slot = entry.slot;
        connect(action, &QAction::triggered, this, [this, slot] { RunCommandSlot(slot); });
        menu.addAction(action);
    }
    menu.exec(QCursor::pos());
    qDeleteAll(menu.actions());
}
