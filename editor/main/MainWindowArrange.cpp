// The arrangement commands of the frame-editing tool bar: alignment, equal
// spacing and sizes (through the frame, one undo step per changed object),
// stacking and mirroring of the first selected object, and the view's zoom.
#include "MainWindow.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsPolygonItem.h"
#include "HMI.h"
#include "QNProject.h"
#include "Utility.h"

#include <QGraphicsView>

namespace MainWindowArrange {

const double ZoomStep = 1.1;

// The first selected object of the shown frame, or null.
QGraphicsItem* FirstSelected(Frame* frame)
{
    if (!frame)
        return nullptr;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// The top-level objects whose shapes touch the item, topmost first.
QList<QGraphicsItem*> Overlapping(QGraphicsItem* item)
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (Utility::IsTopLevelShape(other))
            result.append(other);
    }
    return result;
}

// Stacking: 0 bring forward, 1 send backward, 2 bring to front, 3 send to back.
// Only the object's place among the objects it overlaps changes. The order
// is saved with the frame, so a changed order leaves the project to be saved
// (a restack is not an undo step).
void Restack(Frame* frame, int how)
{
    QGraphicsItem* item = FirstSelected(frame);
    if (!item)
        return;
    const QList<QGraphicsItem*> over = Overlapping(item);
    if (over.isEmpty())
        return;
    const int above = Utility::GetOverlapIndex(item);
    bool moved = false;
    switch (how) {
    case 0:
        moved = above > 0;
        if (moved)
            over.at(above - 1)->stackBefore(item);
        break;
    case 1:
        moved = above < over.size();
        if (moved)
            item->stackBefore(over.at(above));
        break;
    case 2:
        moved = above > 0;
        for (int i = over.size() - 1; i >= 0; --i)
            over.at(i)->stackBefore(item);
        break;
    default:
        moved = above < over.size();
        for (QGraphicsItem* other : over)
            item->stackBefore(other);
        break;
    }
    if (moved)
        QNProject::SetModified(0, true);
    frame->update();
}

// Mirrors the points of a line, polyline or polygon about the centre line of
// its bounding rectangle (horizontal: left and right exchange). The object's
// transform is left as it was.
void Mirror(Frame* frame, bool horizontal)
{
    QGraphicsItem* item = FirstSelected(frame);
    auto* poly = dynamic_cast<GraphicsPolygonItem*>(item);
    if (!poly || !MainWindow::IsPolyShape(item))
        return;
    const QPointF c = poly->boundingRect().center();
    QPolygonF points = poly->GetPoints();
    for (QPointF& p : points) {
        if (horizontal)
            p.setX(2 * c.x() - p.x());
        else
            p.setY(2 * c.y() - p.y());
    }
    poly->SetPoints(points);
    poly->update();
    QNProject::SetModified(5, true);
}

QGraphicsView* VisibleView()
{
    if (!g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return nullptr;
    return g_HMI->editForm->view;
}

void Arrange(Frame* frame, int kind)
{
    if (frame)
        frame->ArrangeSelection(kind);
}

} // namespace MainWindowArrange

void MainWindow::on_actAlignTop_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignTop);
}

void MainWindow::on_actAlignBottom_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignBottom);
}

void MainWindow::on_actAlignLeft_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignLeft);
}

void MainWindow::on_actAlignRight_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignRight);
}

void MainWindow::on_actAlignHorzCenter_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignHorzCenter);
}

void MainWindow::on_actAlignVertCenter_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::AlignVertCenter);
}

void MainWindow::on_actEqualHorzSpace_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::EqualHorzSpace);
}

void MainWindow::on_actEqualVertSpace_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::EqualVertSpace);
}

void MainWindow::on_actEqualWidth_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::EqualWidth);
}

void MainWindow::on_actEqualHeight_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::EqualHeight);
}

void MainWindow::on_actEqualWH_triggered()
{
    MainWindowArrange::Arrange(ShownFrame(), Frame::EqualWH);
}

void MainWindow::on_actBringForward_triggered()
{
    MainWindowArrange::Restack(ShownFrame(), 0);
}

void MainWindow::on_actSendBackward_triggered()
{
    MainWindowArrange::Restack(ShownFrame(), 1);
}

void MainWindow::on_actBringToFront_triggered()
{
    MainWindowArrange::Restack(ShownFrame(), 2);
}

void MainWindow::on_actSendToBack_triggered()
{
    MainWindowArrange::Restack(ShownFrame(), 3);
}

void MainWindow::on_actHorzMirror_triggered()
{
    MainWindowArrange::Mirror(ShownFrame(), true);
}

void MainWindow::on_actVertMirror_triggered()
{
    MainWindowArrange::Mirror(ShownFrame(), false);
}

void MainWindow::on_actZoomIn_triggered()
{
    if (QGraphicsView* view = MainWindowArrange::VisibleView())
        view->scale(MainWindowArrange::ZoomStep, MainWindowArrange::ZoomStep);
}

void MainWindow::on_actZoomOut_triggered()
{
    if (QGraphicsView* view = MainWindowArrange::VisibleView())
        view->scale(1 / MainWindowArrange::ZoomStep, 1 / MainWindowArrange::ZoomStep);
}

void MainWindow::on_actZoomReset_triggered()
{
    QGraphicsView* view = MainWindowArrange::VisibleView();
    if (!view)
        return;
    // Scale 1 again; shear and translation stay.
    view->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    const QTransform t = view->transform();
    view->setTransform(QTransform(1, t.m12(), t.m21(), 1, t.dx(), t.dy()));
}
