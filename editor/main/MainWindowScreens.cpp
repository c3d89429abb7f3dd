// The main window's services around the screens of the editing area.
#include "MainWindow.h"

#include "AbstractShapeType.h"
#include "FrameDlg.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "ScreenDlgKit.h"
#include "UiService.h"
#include "Utility.h"

#include <QTreeWidgetItem>

namespace MainWindowScreens {

// The two XY charts have no object-name abbreviation (their stored names
// are formed otherwise) but are still named in pick lists.
QString PickListOnlyAbbreviation(int type)
{
    switch (type) {
    case 65600: return QStringLiteral("XYTrC");
    case 65601: return QStringLiteral("XYCurve");
    default: return QString();
    }
}

// The row at `position` of a project-tree branch shows the screen's number
// and name; nothing when the branch has no such row.
void ShowTreeRow(QTreeWidgetItem* branch, int position, const Frame* screen)
{
    if (QTreeWidgetItem* row = branch->child(position))
        row->setText(0, ScreenDlgKit::TreeText(screen));
}

} // namespace MainWindowScreens

QString MainWindow::getCustomdItemText(QGraphicsItem* item)
{
    // Only single objects carry a control number; groups and handles have
    // no abbreviation either.
    const auto* object = dynamic_cast<const AbstractShapeType<QGraphicsItem>*>(item);
    if (!object)
        return QString();
    const quint16 number = quint16(object->GetControlNo());
    const QString name = Utility::GetShapeName(item->type(), number);
    if (!name.isEmpty())
        return name;
    const QString abbreviation = MainWindowScreens::PickListOnlyAbbreviation(item->type());
    if (abbreviation.isEmpty())
        return QString();
    return abbreviation + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

void MainWindow::RegisterItem(QGraphicsItem* item)
{
    if (item && g_HMI && g_HMI->editForm)
        g_HMI->editForm->AddToControlList(item);
}

void MainWindow::on_actFrameFormProp_triggered()
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    if (g_HMI->editForm->curScreenKind == 0)
        actFrameProp_triggered();
    else if (g_HMI->editForm->curScreenKind == 1)
        actPopupFormProp_triggered();
}

void MainWindow::actFrameProp_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form || form->curFrameIndex < 0 || form->curFrameIndex >= form->frameList.size())
        return;
    const int position = form->curFrameIndex;
    UiService::Instance()->Exec(new FrameDlg(false, form->frameList.at(position), this));
    MainWindowScreens::ShowTreeRow(PrjManagerForm::GetInstance()->itemFrames, position, form->frameList.at(position));
}

void MainWindow::actPopupFormProp_triggered()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm : nullptr;
    if (!form || form->curPopupIndex < 0 || form->curPopupIndex >= form->popupList.size())
        return;
    const int position = form->curPopupIndex;
    PopupForm* window = form->popupList.at(position);
    const int width = window->width, height = window->height;
    UiService::Instance()->Exec(new PopupFormDlg(false, window, this));
    window->setSceneRect(0, 0, window->width, window->height);
    MainWindowScreens::ShowTreeRow(PrjManagerForm::GetInstance()->itemDialogs, position, window);
    if (window->width < width || window->height < height) {
        // An object's own position rule keeps it inside its scene: a nudge
        // there and back brings the ones a smaller window cuts back inside.
        for (QGraphicsItem* item : window->items()) {
            item->moveBy(0.01, 0.01);
            item->moveBy(-0.01, -0.01);
        }
    }
}
