// What the main window offers around the screen being edited: its
// right-click menu with the pick list of the objects under the mouse, the
// property command and the screen saved as a picture.
#include "MainWindow.h"
#include "Platform.h"
#include "ui_mainwindow.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "GraphicsItemGroup.h"
#include "PopupForm.h"
#include "UiService.h"

#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QPainter>

namespace MainWindowSceneMenu {

// Windows numbered from here on are system windows, which have no property
// dialog of their own.
const int FirstSystemWindow = 1000;

// The object that a click on `item` selects: a group member is never
// selected alone, its outermost group is.
QGraphicsItem* SelectableOf(QGraphicsItem* item)
{
    while (item->parentItem() && item->parentItem()->type() == GraphicsItemGroup::Type)
        item = item->parentItem();
    return item;
}

} // namespace MainWindowSceneMenu

void MainWindow::OnSceneContextMenuShow()
{
    Frame* frame = EditedFrame();
    if (!frame)
        return;
    QMenu menu(this);
    if (!frame->menuItems.isEmpty()) {
        QMenu* pick = menu.addMenu(tr("选择部件"));
        pick->setObjectName(QStringLiteral("mnuSelectdItem"));
        for (QGraphicsItem* item : qAsConst(frame->menuItems)) {
            QAction* entry = pick->addAction(getCustomdItemText(item));
            entry->setCheckable(true);
            entry->setChecked(item->isSelected());
        }
        connect(pick, &QMenu::triggered, this, &MainWindow::mnuSelectdItem_triggered);
    }
    menu.addAction(ui->actPropSet);
    menu.addSeparator();
    menu.addMenu(ui->mnuControl);
    menu.addSeparator();
    menu.addMenu(ui->mnuDraw);
    menu.addSeparator();
    menu.addActions({ui->actCut, ui->actCopy, ui->actMultiCopy, ui->actPaste, ui->actDelete});
    menu.addSeparator();
    menu.addAction(ui->actSelectAll);
    menu.addSeparator();
    menu.addMenu(ui->mnuAllign);
    menu.addMenu(ui->mnuLayer);
    menu.addSeparator();
    menu.addMenu(ui->mnuGroup);
    menu.addSeparator();
    menu.addMenu(ui->mnuZoom);
    menu.addSeparator();
    menu.addAction(ui->actGrid);
    menu.addSeparator();
    QAction* picture = menu.addAction(tr("存储当前画面为图片文件"));
    picture->setObjectName(QStringLiteral("actSeceneImg"));
    connect(picture, &QAction::triggered, this, &MainWindow::actSeceneImg_triggered);
    menu.exec(QCursor::pos());
}

void MainWindow::mnuSelectdItem_triggered(QAction* action)
{
    Frame* frame = EditedFrame();
    if (!frame)
        return;
    frame->clearSelection();
    for (QGraphicsItem* item : qAsConst(frame->menuItems)) {
        if (getCustomdItemText(item) == action->text()) {
            MainWindowSceneMenu::SelectableOf(item)->setSelected(true);
            return;
        }
    }
}

void MainWindow::on_actPropSet_triggered()
{
    Frame* frame = g_PrjOpened ? ShownFrame() : nullptr;
    if (!frame)
        return;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    if (selected.isEmpty()) {
        if (auto* window = qobject_cast<PopupForm*>(frame)) {
            if (window->Number() < MainWindowSceneMenu::FirstSystemWindow)
                RunCommandSlot("actPopupFormProp_triggered()");
        } else {
            RunCommandSlot("actFrameProp_triggered()");
        }
        return;
    }
    if (selected.size() > 1)
        return;
    QGraphicsItem* object = selected.first();
    if (object->type() == GraphicsItemGroup::Type)
        object = SelectGroupItem(object);
    if (object)
        OpenPropertyDlg(object);
}

void MainWindow::actSeceneImg_triggered()
{
    Frame* frame = EditedFrame();
    if (!frame)
        return;
    const QString path = UiService::Instance()->GetSaveFileName(
        this, tr("画面保存为图片文件"), Platform::DesktopDir(),
        tr("图片(*.png  *.jpg *.gif)"));
    if (path.isEmpty())
        return;
    const QRectF area = frame->sceneRect();
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32);
    // Whatever the scene leaves unpainted stays transparent, not stale memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    frame->render(&painter, QRectF(image.rect()), area);
    painter.end();
    // The suffix chooses the format.
    image.save(path);
}

bool MainWindow::RunCommandSlot(const char* signature)
{
    // The screens' property commands come with their dialogs; until they
    // are built there is nothing to open for the screen itself.
    const int index = metaObject()->indexOfSlot(signature);
    if (index < 0)
        return false;
    return metaObject()->method(index).invoke(this, Qt::DirectConnection);
}
