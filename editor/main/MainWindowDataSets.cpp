// The main window's commands that delete a history-data group or a recipe
// of the project, chosen by its row in the project tree.
#include "MainWindow.h"

#include "HMI.h"
#include "HisdataSampleSet.h"
#include "PrjManagerForm.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "UiService.h"

#include <QTreeWidgetItem>

namespace MainWindowDataSets {

template<typename T>
QStringList Names(const QList<T>& list)
{
    QStringList names;
    for (const T& element : list)
        names << element.name;
    return names;
}

// Deletes the entry at the window's tree child index from `list`, the list
// of `set`, after asking `question`; refused with `busy` while the set
// estimates its database size. The rows of `branch` follow, and so does
// the estimate.
//
// Screen objects name a group or recipe by its position in the list. The
// objects that show groups and recipes (history charts and tables, recipe
// boxes and tables, locus charts) are not in the editor yet, so no screen
// holds one that would have to go or follow.
template<typename Set, typename T>
void DeleteEntry(MainWindow* window, Set* set, QList<T>& list, QTreeWidgetItem* branch, const QString& question,
                 const QString& busy)
{
    const int k = window->treeChildIndex;
    if (k < 0 || k >= list.size())
        return;
    if (UiService::Question(window, MainWindow::tr("询问"), question) != QMessageBox::Yes)
        return;
    if (set->isRunning()) {
        UiService::Warning(window, MainWindow::tr("警告"), busy);
        return;
    }
    list.removeAt(k);
    PrjManagerForm::GetInstance()->RemoveCountedRow(branch, k, Names(list));
    QNProject::SetModified(4, true);
    if (list.isEmpty())
        set->probeDbSize = 0;
    else
        set->start(QThread::InheritPriority);
}

} // namespace MainWindowDataSets

void MainWindow::actHisdataDel_triggered()
{
    if (HisdataSampleSet* set = g_HMI ? g_HMI->hisdataSampleSet : nullptr)
        MainWindowDataSets::DeleteEntry(this, set, set->groups, PrjManagerForm::GetInstance()->itemHisdata,
                                        tr("是否删除所选历史数据组？"),
                                        tr("正在计算历史数据库容量！请等待计算完成后操作！！"));
}

void MainWindow::actRecipeDel_triggered()
{
    if (RecipeDataSet* set = g_HMI ? g_HMI->recipeDataSet : nullptr)
        MainWindowDataSets::DeleteEntry(this, set, set->recipes, PrjManagerForm::GetInstance()->itemRecipe,
                                        tr("是否删除所选配方？"), tr("正在计算配方数据库容量！请等待计算完成后操作！！"));
}
