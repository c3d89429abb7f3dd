#include "MainWindow.h"

#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "ShapeOps.h"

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
    auto* frame = g_HMI && g_HMI->editForm ? qobject_cast<Frame*>(g_HMI->editForm->view->scene()) : nullptr;
    if (!frame)
        return false;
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
    const int shownState = stateCombo ? stateCombo->currentIndex() : -1;
    if (confirmed && type->textAccess && type->textAccess->showState && shownState >= 0)
        type->textAccess->showState(preview, shownState);
    // The edit command keeps copies of its own.
    if (confirmed)
        Q_EMIT frame->itemEdited({object, preview});
    delete preview;
    return confirmed;
}
