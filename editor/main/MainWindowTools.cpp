#include "MainWindow.h"

#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ListDialog.h"
#include "ObjectTypeRegistry.h"
#include "ShapeOps.h"
#include "UiService.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QListWidget>

int MainWindow::GetCurrentStateIndex(int count) const
{
    const int index = stateCombo ? stateCombo->currentIndex() : -1;
    if (index < count)
        return index;
    return count > 0 ? count - 1 : 0;
}

QGraphicsItem* MainWindow::SelectGroupItem(QGraphicsItem* group)
{
    ListDialog dialog(this);
    dialog.setWindowTitle(tr("已选中的控件"));
    dialog.SetButtons(false, true);
    dialog.ConnectAccept(SIGNAL(itemClicked(QListWidgetItem*)));
    for (QGraphicsItem* member : group->childItems()) {
        const QString text = getCustomdItemText(member);
        if (!text.isEmpty())
            dialog.AddItem(text, member);
    }
    if (UiService::Instance()->Exec(&dialog) != QDialog::Accepted)
        return nullptr;
    return static_cast<QGraphicsItem*>(dialog.CurrentData());
}

bool MainWindow::OpenPropertyDlg(QGraphicsItem* object)
{
    const ObjectType* type = object ? ObjectTypeRegistry::Find(object->type()) : nullptr;
    if (!type || !type->openPropertyDialog)
        return false;
    auto* frame = g_HMI && g_HMI->editForm ? qobject_cast<Frame*>(g_HMI->editForm->view->scene()) : nullptr;
    if (!frame)
        return false;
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
    // The edit command keeps copies of its own.
    if (confirmed)
        Q_EMIT frame->itemEdited({object, preview});
    delete preview;
    return confirmed;
}
