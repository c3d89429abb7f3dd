// The status bar's position and size fields of the single selected object
// and the periodic refresh of the editing actions by the selection.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "DrawTool.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "QNProject.h"
#include "ShapeOps.h"

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>

namespace MainWindowFields {

const double MinSize = 0.01;

// The field of a size at the minimum shows 0; the stretch arithmetic leaves
// the size only near 0.01, never exactly on it.
QString SizeText(double size)
{
    return qAbs(size - MinSize) < 1e-9 ? QStringLiteral("0") : QString::number(size, 'g', 6);
}

QString FieldText(double value)
{
    return QString::number(value, 'g', 6);
}

// The single selected object of the shown frame, or null.
QGraphicsItem* SingleSelected(Frame* frame)
{
    if (!frame)
        return nullptr;
    const QList<QGraphicsItem*> selected = frame->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

bool IsGroup(QGraphicsItem* item)
{
    return dynamic_cast<QGraphicsItemGroup*>(item) != nullptr;
}

QRectF LocalRectOf(QGraphicsItem* item)
{
    QRectF local;
    WithShapeOps(item, [&](auto* shape) { local = shape->GetLocalRect(); });
    return local;
}

// Moves the object so that its drawn rectangle's left (or top) edge lands
// at `value` in the scene. A group is moved by how far that edge is off, as
// what its members paint need not be centred on its origin (a member line's
// arrow paints less than its click area on one end); other objects are
// placed by where their drawn rectangle (with its outline) lies, as an
// animation's geometry (track and face) need not be centred on its origin.
void PlaceEdge(QGraphicsItem* item, double value, bool horizontal)
{
    const QRectF b = DrawnLocalRect(item);
    if (IsGroup(item)) {
        const QRectF placed = item->mapRectToParent(b);
        if (horizontal)
            item->setX(item->x() + value - placed.left());
        else
            item->setY(item->y() + value - placed.top());
        return;
    }
    if (horizontal)
        item->setX(value - b.x());
    else
        item->setY(value - b.y());
}

// Stretches the object through the middle of its right (or bottom) edge so
// that its drawn size becomes `value`, unless that edge would leave the
// scene. Returns whether it was resized.
bool StretchTo(Frame* frame, QGraphicsItem* item, double value, bool horizontal)
{
    const QRectF b = DrawnLocalRect(item);
    const QRectF sb = item->mapRectToScene(b);
    const double size = horizontal ? b.width() : b.height();
    const double edge = horizontal ? sb.right() : sb.bottom();
    const double limit = horizontal ? frame->sceneRect().width() : frame->sceneRect().height();
    if (edge + value - size > limit)
        return false;
    const QRectF local = LocalRectOf(item);
    const double localSize = horizontal ? local.width() : local.height();
    // Without extent there is nothing to scale.
    const double base = IsGroup(item) ? size : localSize;
    if (base == 0)
        return false;
    const double factor = IsGroup(item) ? value / size : (localSize + value - size) / localSize;
    const int handle = horizontal ? 4 : 6;
    WithShapeOps(item, [&](auto* shape) {
        shape->Stretch(handle, horizontal ? factor : 1, horizontal ? 1 : factor, shape->GetOppositeHandlePos(handle));
        shape->RecenterGeometry();
    });
    item->update();
    return true;
}

// Shows the selected object's name in the label in front of the fields.
void ShowObjectName(QStatusBar* bar, const QString& name)
{
    if (QLabel* label = bar->findChild<QLabel*>(QStringLiteral("objectNameLabel")))
        label->setText(name);
}

void SetFieldsEnabled(const QList<QLineEdit*>& fields, bool enabled)
{
    for (QLineEdit* field : fields) {
        field->setEnabled(enabled);
        if (!enabled)
            field->clear();
    }
}

} // namespace MainWindowFields

void MainWindow::timerUpdateGUI_Tick()
{
    // The toolbox lets go of a kind that has been drawn; the edit actions and
    // the position and size fields while a project is open, the project
    // commands by whether one is.
    RefreshToolboxHighlight();
    UpdateUiState();
}

void MainWindow::ClearStatusFields()
{
    MainWindowFields::ShowObjectName(ui->statusBar, QString());
    MainWindowFields::SetFieldsEnabled({leftEdit, topEdit, widthEdit, heightEdit}, false);
    posLabel->clear();
}

void MainWindow::UpdateEditActions()
{
    QString changes;
    EnableCommands({ui->actSavePrj}, QNProject::GetChangeText(changes));
    EnableCommands({ui->actAddrFind, ui->actAddrList, ui->actMacroFind, ui->actMacroList, ui->actNewFrameForm}, true);
    const bool visible = g_HMI && g_HMI->editForm && g_HMI->editForm->isVisible();
    EnableCommands({ui->actGrid, ui->actFrameFormProp, ui->actCopyFrameForm, ui->actDeleteFrameForm,
                    ui->actFrameFormMacro},
                   visible);
    if (!visible)
        return;

    QGraphicsScene* scene = g_HMI->editForm->view->scene();
    const bool hasScene = scene != nullptr;
    EnableCommands({ui->actPropSet, ui->actZoomIn, ui->actZoomOut, ui->actZoomReset, ui->actBasicLine,
                    ui->actBasicArc, ui->actPolyline, ui->actBasicRect, ui->actEllipse, ui->actPolygon,
                    ui->actBasicScale, ui->actBasicTable, ui->actRegularPolygon},
                   hasScene);
    // the sub-menus are reached through their menu actions
    for (QMenu* menu : {ui->mnuBtnLgt, ui->mnuInputShow, ui->mnuTextImg, ui->mnuGraphChart, ui->mnuMeterAnima}) {
        menu->setEnabled(hasScene);
        menu->menuAction()->setEnabled(hasScene);
    }

    undoAction->setEnabled(undoStack->canUndo());
    redoAction->setEnabled(undoStack->canRedo());
    undoAction->setText(tr("撤销"));
    redoAction->setText(tr("恢复"));

    const QList<QGraphicsItem*> selected = hasScene ? scene->selectedItems() : QList<QGraphicsItem*>();
    const int n = selected.size();
    const QList<QLineEdit*> fields = {leftEdit, topEdit, widthEdit, heightEdit};
    if (n == 1) {
        QGraphicsItem* item = selected.first();
        QString name;
        WithShapeOps(item, [&](auto* shape) { name = shape->DisplayName(); });
        MainWindowFields::ShowObjectName(ui->statusBar, name);
        const QRectF b = DrawnSceneRect(item);
        const double values[] = {b.left(), b.top(), b.width(), b.height()};
        for (int i = 0; i < fields.size(); ++i) {
            if (!fields.at(i)->hasFocus())
                fields.at(i)->setText(MainWindowFields::FieldText(values[i]));
            fields.at(i)->setEnabled(true);
        }
    } else {
        MainWindowFields::ShowObjectName(ui->statusBar, QString());
        MainWindowFields::SetFieldsEnabled(fields, false);
    }

    QGraphicsItem* first = n > 0 ? selected.first() : nullptr;
    EnableCommands({ui->actHorzMirror, ui->actVertMirror}, n == 1 && IsPolyShape(first));
    EnableCommands({ui->actBringForward, ui->actSendBackward, ui->actBringToFront, ui->actSendToBack, ui->actCopy,
                    ui->actCut},
                   n >= 1);
    EnableCommands({ui->actGroup}, n >= 2);
    EnableCommands({ui->actUngroup}, n == 1 && first->type() == GraphicsItemGroup::Type);
    EnableCommands({ui->actAlignTop, ui->actAlignBottom, ui->actAlignLeft, ui->actAlignRight, ui->actAlignHorzCenter,
                    ui->actAlignVertCenter, ui->actEqualWidth, ui->actEqualHeight, ui->actEqualWH},
                   n >= 2);
    EnableCommands({ui->actEqualHorzSpace, ui->actEqualVertSpace}, n >= 3);
    EnableCommands({ui->actMultiCopy}, n == 1);
    EnableCommands({ui->actDelete}, n >= 1 && DrawTool::s_CurShapeKind == 0);
    ui->toolBarTextFormat->setEnabled(n >= 1);
}

namespace MainWindowFields {

// The move is recorded from where the object was just before this edit, not
// from posSizeBeforeEdit: that list is empty when the field was reached by
// keyboard and stale after a second Enter, and an offset from it would make
// undo put the object somewhere it never was.
void TypedEdge(MainWindow* window, QLineEdit* field, bool horizontal)
{
    QGraphicsItem* item = SingleSelected(window->ShownFrame());
    if (!item)
        return;
    // the field shows where the drawn rectangle now lies, as it did before
    const QPointF before = DrawnSceneRect(item).topLeft();
    PlaceEdge(item, field->text().toDouble(), horizontal);
    const QPointF after = DrawnSceneRect(item).topLeft();
    field->setText(FieldText(horizontal ? after.x() : after.y()));
    window->itemMoved(item, after - before, QList<QPointF>());
}

// A size not above the minimum becomes the minimum; the resize is recorded
// as the factor from the size just before this edit.
void TypedSize(MainWindow* window, QLineEdit* field, bool horizontal)
{
    Frame* frame = window->ShownFrame();
    QGraphicsItem* item = SingleSelected(frame);
    if (!item)
        return;
    auto sizeOf = [&] { return horizontal ? item->boundingRect().width() : item->boundingRect().height(); };
    const double before = sizeOf();
    const double value = qMax(field->text().toDouble(), MinSize);
    if (StretchTo(frame, item, value, horizontal)) {
        const double factor = before != 0 ? sizeOf() / before : 1;
        emit frame->itemResize(item, horizontal ? 4 : 6, horizontal ? QPointF(factor, 1) : QPointF(1, factor));
    }
    // the drawn size, as the refresh shows it
    const QRectF drawn = DrawnLocalRect(item);
    field->setText(SizeText(horizontal ? drawn.width() : drawn.height()));
}

} // namespace MainWindowFields

void MainWindow::itemEditLeftPos()
{
    MainWindowFields::TypedEdge(this, leftEdit, true);
}

void MainWindow::itemEditTopPos()
{
    MainWindowFields::TypedEdge(this, topEdit, false);
}

void MainWindow::itemEditWidth()
{
    MainWindowFields::TypedSize(this, widthEdit, true);
}

void MainWindow::itemEditHeight()
{
    MainWindowFields::TypedSize(this, heightEdit, false);
}
