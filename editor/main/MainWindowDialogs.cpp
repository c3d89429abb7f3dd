#include "MainWindow.h"

#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "ShapeOps.h"
#include "HisdataSampleSet.h"
#include "RecipeDataSet.h"
#include "UiService.h"

#include <QComboBox>
#include <QDialog>
#include <QGraphicsView>

// The dialog of each type is whatever its object family registered, so this
// is the one place that opens property dialogs and it knows no type.
bool MainWindow::OpenPropertyDlg(QGraphicsItem* object)
{
    const ObjectType* type = object ? ObjectTypeRegistry::Find(object->type()) : nullptr;
    if (!type || !type->openPropertyDialog)
        return false;
    Frame* frame = EditedFrame();
    if (!frame)
        return false;
    if (!DataBindingUsable(*type, object))
        return false;
    if (type->prepareDialog)
        type->prepareDialog(object);
    // The dialog edits a copy, so that a cancelled or refused dialog leaves
    // the object as it was; the copy keeps the object's number, which the
    // dialog shows.
    QGraphicsItem* preview = nullptr;
    qint16 number = 0;
    WithShapeOps(object, [&](auto* shape) {
        preview = shape->Duplicate(1);
        number = shape->GetControlNo();
    });
    if (!preview)
        return false;
    WithShapeOps(preview, [&](auto* shape) { shape->SetControlNo(number); });
    const bool confirmed = type->openPropertyDialog(preview, this) == QDialog::Accepted;
    // The edited object is drawn in the state chosen on the tool bar, like
    // every other object of the screens (no such state while it is cleared).
    const ObjectTextAccess* access = type->textAccess;
    if (confirmed && access && access->showState && stateCombo && stateCombo->currentIndex() >= 0)
        access->showState(preview, GetCurrentStateIndex(access->StateCount(preview)));
    // The edit command keeps copies of its own.
    if (confirmed)
        Q_EMIT frame->itemEdited({object, preview});
    delete preview;
    return confirmed;
}

// A history chart or table needs its sampling group, a recipe box or table
// its recipe; without it the dialog has nothing to offer, so it does not
// open and the user is told why.
bool MainWindow::DataBindingUsable(const ObjectType& type, const QGraphicsItem* object)
{
    if (!type.dataBinding)
        return true;
    const ObjectType::DataBinding binding = type.dataBinding(object);
    if (!binding.required)
        return true;
    int count = 0;
    QString missing;
    QString invalid;
    switch (binding.kind) {
    case ObjectType::DataBinding::None:
        return true;
    case ObjectType::DataBinding::HistoryGroup:
        count = g_HMI && g_HMI->hisdataSampleSet ? g_HMI->hisdataSampleSet->groups.size() : 0;
        missing = tr("请先建立历史数据!");
        invalid = tr("当前历史数据组不存在, 该控件无效!");
        break;
    case ObjectType::DataBinding::Recipe:
        count = g_HMI && g_HMI->recipeDataSet ? g_HMI->recipeDataSet->recipes.size() : 0;
        missing = tr("请先建立配方!");
        invalid = tr("当前配方组不存在, 该控件无效!");
        break;
    }
    if (count == 0) {
        UiService::Warning(this, tr("警告"), missing);
        return false;
    }
    if (binding.index < 0 || binding.index >= count) {
        UiService::Warning(this, tr("警告"), invalid);
        return false;
    }
    return true;
}
