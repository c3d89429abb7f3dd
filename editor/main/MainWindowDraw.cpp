// The Draw menu: replaces the single selected object by a new object of the
// chosen kind (one undo step), or arms the drawing tools for the kind.
#include "MainWindow.h"
#include "ShapeCatalogue.h"
#include "ui_mainwindow.h"

#include "DrawTool.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "ModifyShapeCommand.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "ShapeOps.h"
#include "UiService.h"

#include <QAction>
#include <QGraphicsView>
#include <QLineEdit>
#include <QUndoStack>

namespace MainWindowDraw {

// Lines, arcs, rectangles, scales, ellipses, polygons, polylines, animations
// and corner flow blocks are always drawn, never swapped in.
bool IsReplaceable(int kind)
{
    return !(kind >= 1 && kind <= 7) && kind != 42 && kind != 50;
}

// A new object of `type` whose drawn rectangle, outline included, is
// `drawn`, as the position fields show the object it replaces: built on
// that rectangle it would paint its outline around it, and every
// replacement would grow it by its outline.
QGraphicsItem* CreateDrawnAt(const ObjectType& type, const QRectF& drawn)
{
    QGraphicsItem* object = type.create(drawn);
    if (!object)
        return nullptr;
    QRectF local;
    WithShapeOps(object, [&](auto* shape) { local = shape->GetLocalRect(); });
    const QRectF outline = DrawnLocalRect(object);
    const QRectF inner = drawn.adjusted(local.left() - outline.left(), local.top() - outline.top(),
                                        local.right() - outline.right(), local.bottom() - outline.bottom());
    // An outline wider than the rectangle leaves nothing inside it.
    if (inner == drawn || inner.width() <= 0 || inner.height() <= 0)
        return object;
    delete object;
    return type.create(inner);
}

} // namespace MainWindowDraw

void MainWindow::onMnuDrawControlTriggered()
{
    if (!g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return;
    const int kind = sender() ? ShapeCatalogue::KindOfAction(sender()->objectName()) : 0;
    if (kind == 0)
        return;
    QGraphicsScene* scene = g_HMI->editForm->view->scene();
    const QString refusal = ShapeCatalogue::ArmingRefusal(kind, "MainWindow");
    if (!refusal.isEmpty()) {
        UiService::Warning(this, tr("警告"), refusal);
        return;
    }
    const QList<QGraphicsItem*> selected = scene ? scene->selectedItems() : QList<QGraphicsItem*>();
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    if (selected.size() != 1 || !MainWindowDraw::IsReplaceable(kind) || !type || !type->create) {
        DrawTool::s_CurShapeKind = kind;
        return;
    }

    // The new object takes the place and size the fields show.
    const QRectF rect(leftEdit->text().toFloat(), topEdit->text().toFloat(), widthEdit->text().toFloat(),
                      heightEdit->text().toFloat());
    QGraphicsItem* object = MainWindowDraw::CreateDrawnAt(*type, rect);
    if (!object)
        return;
    const int number = FrameEditForm::ControlNoForCopy(type->type, 1);
    WithShapeOps(object, [&](auto* shape) {
        shape->SetControlNo(static_cast<qint16>(number));
        shape->RecenterGeometry();
    });
    // Listed at once: the lists are rebuilt from the screens only now and
    // then, and a second replacement before that must see this number taken.
    RegisterItem(object);
    object->setSelected(true);
    undoStack->push(new ModifyShapeCommand({selected.first(), object}, scene));
    QNProject::SetModified(0, true);
}
