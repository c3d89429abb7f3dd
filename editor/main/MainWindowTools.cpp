#include "MainWindow.h"

#include "ListDialog.h"
#include "UiService.h"

#include <QComboBox>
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
