// The history-data groups and recipes of the project: new ones, edits of
// existing ones, and the screen objects that show them following the edit;
// deleting one, chosen by its row in the project tree.
#include "MainWindow.h"

#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "HisdataSampleDlg.h"
#include "HisdataSampleSet.h"
#include "LogVarTableDlg.h"
#include "ObjectTypeRegistry.h"
#include "PrjManagerForm.h"
#include "QNProject.h"
#include "RecipeDataDlg.h"
#include "RecipeDataSet.h"
#include "UiService.h"
#include "Utility.h"

#include <QIcon>
#include <QTreeWidgetItem>

namespace MainWindowDataSets {

// The list does not change while its database size is being estimated.
bool RefuseWhileEstimating(const HMI& hmi, DataBaseEstimate::Kind kind, const QString& text)
{
    if (!hmi.dataBaseEstimate->IsRunning(kind))
        return false;
    UiService::Warning(MainWindow::GetInstance(), MainWindow::tr("警告"), text);
    return true;
}

void AppendTreeRow(QTreeWidgetItem* branch, int position, const QString& name, const char* icon)
{
    auto* row = new QTreeWidgetItem(branch);
    row->setText(0, MainWindow::DataSetTreeText(position, name));
    row->setIcon(0, QIcon(QString::fromLatin1(icon)));
}

void ShowTreeRow(QTreeWidgetItem* branch, int position, const QString& name)
{
    if (QTreeWidgetItem* row = branch->child(position))
        row->setText(0, MainWindow::DataSetTreeText(position, name));
}

template<typename T>
QStringList Names(const QList<T>& list)
{
    QStringList names;
    for (const T& element : list)
        names << element.name;
    return names;
}

// The texts of one deletion: the list's kind, the question before it, the
// refusal while the list's size is estimated and the question for each
// object that shows the entry.
struct DeletionTexts
{
    ObjectType::DataBinding::Kind binding;
    DataBaseEstimate::Kind estimate;
    QString question;
    QString busy;
    QString objectQuestion;
};

// The object's place and name before the question about it: "003:Main-
// History Chart0012".
QString ObjectQuestion(const GraphicsItem* object, const QString& question)
{
    QString text;
    if (const auto* screen = dynamic_cast<const Frame*>(object->scene()))
        text = QStringLiteral("%1:").arg(screen->Number(), 3, 10, QLatin1Char('0')) + screen->Name();
    return text + QLatin1Char('-') + ObjectTypeRegistry::DisplayName(object->type())
        + QStringLiteral("%1").arg(quint16(object->GetControlNo()), 4, 10, QLatin1Char('0')) + question;
}

// Asks for every object in a screen that shows entry `k`, type by type in
// ascending type order, and takes out those the user lets go; false as soon
// as the user keeps one (the entry stays, and so does every object not yet
// asked about).
bool TakeOutObjectsOf(MainWindow* window, FrameEditForm& form, const DeletionTexts& texts, int k)
{
    const bool history = texts.binding == ObjectType::DataBinding::HistoryGroup;
    for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType->dataBinding)
            continue;
        for (GraphicsItem* object : form.ControlList(type)) {
            QGraphicsScene* screen = object->scene();
            const ObjectType::DataBinding binding = objectType->dataBinding(object);
            if (!screen || binding.kind != texts.binding || binding.index != k)
                continue;
            // The user sees which recipe object the question is about; an
            // object that can do without its recipe joins the selection.
            if (!history) {
                if (binding.required)
                    screen->clearSelection();
                object->setSelected(true);
            }
            if (UiService::Question(window, MainWindow::tr("询问"), ObjectQuestion(object, texts.objectQuestion))
                != QMessageBox::Yes)
                return false;
            form.TakeOut(object);
            if (history)
                QNProject::SetModified(5, true);
        }
    }
    return true;
}

// The objects left in the screens that show an entry of the list follow its
// deletion at `k`.
void FollowRemoval(FrameEditForm& form, ObjectType::DataBinding::Kind kind, int k)
{
    for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType->dataBinding || !objectType->followDataRemoval)
            continue;
        for (GraphicsItem* object : form.ControlList(type)) {
            if (object->scene() && objectType->dataBinding(object).kind == kind)
                objectType->followDataRemoval(object, k);
        }
    }
}

// Deletes the entry at the window's tree child index from `list`, after
// asking; refused while the list's database size is being estimated.
//
// Screen objects name a group or recipe by its position in the list: the
// objects that show the entry go with it (each after its own question),
// those above it move down one place, and what they derive from their
// entry is taken again. The rows of `branch` and the estimate follow.
// Nothing of it goes to the undo stack.
template<typename T>
void DeleteEntry(MainWindow* window, HMI& hmi, QList<T>& list, QTreeWidgetItem* branch, const DeletionTexts& texts)
{
    const int k = window->treeChildIndex;
    if (k < 0 || k >= list.size())
        return;
    if (UiService::Question(window, MainWindow::tr("询问"), texts.question) != QMessageBox::Yes)
        return;
    if (RefuseWhileEstimating(hmi, texts.estimate, texts.busy))
        return;
    FrameEditForm* form = hmi.editForm;
    if (form) {
        // The type lists may lag behind the screens by one rebuild.
        form->UpdateControlList_Tick();
        if (!TakeOutObjectsOf(window, *form, texts, k))
            return;
    }
    list.removeAt(k);
    PrjManagerForm::GetInstance()->RemoveCountedRow(branch, k, Names(list));
    QNProject::SetModified(4, true);
    if (form)
        FollowRemoval(*form, texts.binding, k);
    hmi.dataBaseEstimate->Refresh(texts.estimate);
}

} // namespace MainWindowDataSets

MainWindow::RecordDialogs MainWindow::DataCollectionDialogs()
{
    RecordDialogs dialogs;
    dialogs.hisdataGroup = &HisdataSampleDlg::Edit;
    dialogs.recipe = &RecipeDataDlg::Edit;
    dialogs.alarmList = [](AlarmItemTable& alarms, QWidget* parent) {
        // The dialog deletes itself when it closes.
        return UiService::Instance()->Exec(new AlarmTableDlg(&alarms, parent)) == QDialog::Accepted;
    };
    dialogs.logVariables = [](LogVarTable& variables, QWidget* parent) {
        // The dialog deletes itself when it closes.
        return UiService::Instance()->Exec(new LogVarTableDlg(&variables, parent)) == QDialog::Accepted;
    };
    return dialogs;
}

void MainWindow::SetRecordDialogs(const RecordDialogs& dialogs)
{
    recordDialogs = dialogs;
    RefreshCommandAvailability();
}

QString MainWindow::DataSetTreeText(int position, const QString& name)
{
    return QStringLiteral("%1:").arg(position, 2, 10, QLatin1Char('0')) + name;
}

void MainWindow::actNewHisdata_triggered()
{
    using namespace MainWindowDataSets;
    HMI* hmi = g_HMI;
    if (!g_PrjOpened || !hmi || !recordDialogs.hisdataGroup)
        return;
    HisdataSampleSet* set = hmi->hisdataSampleSet;
    if (RefuseWhileEstimating(*hmi, DataBaseEstimate::History, tr("正在计算历史数据库容量！请等待计算完成后操作！！")))
        return;
    if (set->groups.size() >= MaxHisdataGroups) {
        UiService::Warning(this, tr("警告"), tr("采样的历史数据组数不得大于4组!"));
        return;
    }
    StcHisdataSample group;
    if (!recordDialogs.hisdataGroup(group, this))
        return;
    AppendTreeRow(PrjManagerForm::GetInstance()->itemHisdata, set->groups.size(), group.name,
                  ":/miscellaneous/hisdata");
    set->groups.append(group);
    QNProject::SetModified(4, true);
    if (set->groups.size() == 1)
        FollowDataSource(&set->groups.first(), nullptr, 0, true);
    hmi->dataBaseEstimate->Start(DataBaseEstimate::History);
}

void MainWindow::actNewRecipe_triggered()
{
    using namespace MainWindowDataSets;
    HMI* hmi = g_HMI;
    if (!g_PrjOpened || !hmi || !recordDialogs.recipe)
        return;
    RecipeDataSet* set = hmi->recipeDataSet;
    if (RefuseWhileEstimating(*hmi, DataBaseEstimate::Recipe, tr("正在计算配方数据库容量！请等待计算完成后操作！！")))
        return;
    if (set->recipes.size() >= MaxRecipes) {
        UiService::Warning(this, tr("警告"), tr("配方数据组数不得大于3组!"));
        return;
    }
    StcRecipe recipe;
    recipe.UpdateOffsets(0);
    recipe.ratioNames[0][0] = tr("配比0");
    if (!recordDialogs.recipe(recipe, this))
        return;
    AppendTreeRow(PrjManagerForm::GetInstance()->itemRecipe, set->recipes.size(), recipe.name,
                  ":/miscellaneous/recipe");
    set->recipes.append(recipe);
    QNProject::SetModified(4, true);
    if (set->recipes.size() == 1)
        FollowDataSource(nullptr, &set->recipes.first(), 0, true);
    hmi->dataBaseEstimate->Start(DataBaseEstimate::Recipe);
}

void MainWindow::actHisdataOpen_triggered()
{
    using namespace MainWindowDataSets;
    HMI* hmi = g_HMI;
    const int index = treeChildIndex;
    if (!g_PrjOpened || !hmi || !recordDialogs.hisdataGroup || index < 0
        || index >= hmi->hisdataSampleSet->groups.size())
        return;
    HisdataSampleSet* set = hmi->hisdataSampleSet;
    if (RefuseWhileEstimating(*hmi, DataBaseEstimate::History, tr("正在计算历史数据库容量！请等待计算完成后操作！！")))
        return;
    StcHisdataSample group = set->groups.at(index);
    if (!recordDialogs.hisdataGroup(group, this))
        return;
    ShowTreeRow(PrjManagerForm::GetInstance()->itemHisdata, index, group.name);
    set->groups[index] = group;
    QNProject::SetModified(4, true);
    FollowDataSource(&set->groups.at(index), nullptr, index, false);
    hmi->dataBaseEstimate->Start(DataBaseEstimate::History);
}

void MainWindow::actRecipeOpen_triggered()
{
    using namespace MainWindowDataSets;
    HMI* hmi = g_HMI;
    const int index = treeChildIndex;
    if (!g_PrjOpened || !hmi || !recordDialogs.recipe || index < 0 || index >= hmi->recipeDataSet->recipes.size())
        return;
    RecipeDataSet* set = hmi->recipeDataSet;
    if (RefuseWhileEstimating(*hmi, DataBaseEstimate::Recipe, tr("正在计算配方数据库容量！请等待计算完成后操作！！")))
        return;
    StcRecipe recipe = set->recipes.at(index);
    if (!recordDialogs.recipe(recipe, this))
        return;
    ShowTreeRow(PrjManagerForm::GetInstance()->itemRecipe, index, recipe.name);
    set->recipes[index] = recipe;
    QNProject::SetModified(4, true);
    FollowDataSource(nullptr, &set->recipes.at(index), index, false);
    hmi->dataBaseEstimate->Start(DataBaseEstimate::Recipe);
}

void MainWindow::OpenAlarmTable()
{
    HMI* hmi = g_HMI;
    if (!hmi || !recordDialogs.alarmList || !recordDialogs.alarmList(*hmi->alarmItemTable, this))
        return;
    QNProject::SetModified(4, true);
    hmi->dataBaseEstimate->Refresh(DataBaseEstimate::Alarm);
}

void MainWindow::OpenLogVarTable()
{
    // The log keeps its 5000 entries whatever is logged: its size estimate
    // stays as it is.
    if (HMI* hmi = g_HMI; hmi && recordDialogs.logVariables)
        recordDialogs.logVariables(*hmi->logVarTable, this);
}

void MainWindow::FollowDataSource(const StcHisdataSample* group, const StcRecipe* recipe, int index, bool bindAnew)
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form)
        return;
    const ObjectType::DataBinding::Kind kind =
        group ? ObjectType::DataBinding::HistoryGroup : ObjectType::DataBinding::Recipe;
    const ObjectType::DataSource source{group, recipe, bindAnew};
    // The type lists may lag behind the screens by one rebuild.
    form->UpdateControlList_Tick();
    for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType->followDataSource || !objectType->dataBinding)
            continue;
        for (GraphicsItem* item : form->ControlList(type)) {
            const ObjectType::DataBinding binding = objectType->dataBinding(item);
            if (binding.kind != kind || (!bindAnew && binding.index != index))
                continue;
            if (objectType->followDataSource(item, source))
                Utility::ShowMessage(tr("已重新设置 %1 %2 的曲线条数")
                                         .arg(ObjectTypeRegistry::DisplayName(type))
                                         .arg(quint16(item->GetControlNo())),
                                     1);
        }
    }
}

void MainWindow::actHisdataDel_triggered()
{
    if (HMI* hmi = g_HMI)
        MainWindowDataSets::DeleteEntry(
            this, *hmi, hmi->hisdataSampleSet->groups, PrjManagerForm::GetInstance()->itemHisdata,
            {ObjectType::DataBinding::HistoryGroup, DataBaseEstimate::History, tr("是否删除所选历史数据组？"),
             tr("正在计算历史数据库容量！请等待计算完成后操作！！"),
             tr("使用了该历史数据组，删除后该控件将自动删除，是否确定删除？")});
}

void MainWindow::actRecipeDel_triggered()
{
    if (HMI* hmi = g_HMI)
        MainWindowDataSets::DeleteEntry(
            this, *hmi, hmi->recipeDataSet->recipes, PrjManagerForm::GetInstance()->itemRecipe,
            {ObjectType::DataBinding::Recipe, DataBaseEstimate::Recipe, tr("是否删除所选配方？"),
             tr("正在计算配方数据库容量！请等待计算完成后操作！！"),
             tr("使用了该配方，删除后该控件将自动删除，是否确定删除？")});
}
