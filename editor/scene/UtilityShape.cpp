// Object names, stacking helpers and the property swap of the edit command.
#include "AbstractShapeType.h"
#include "Frame.h"
#include "FrameHost.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "SafeCommit.h"
#include "SizeHandleRect.h"
#include "Utility.h"

#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSignalBlocker>

namespace UtilityShape {

// The frame or window shown in the open project's editing area, or null
// when no project is open, the area is hidden or it shows no frame scene.
Frame* ShownFrameScene()
{
    if (!g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return nullptr;
    return qobject_cast<Frame*>(g_HMI->editForm->view->scene());
}

// The top-level objects whose shapes touch the item, topmost first.
QList<QGraphicsItem*> OverlappingObjects(QGraphicsItem* item)
{
    QList<QGraphicsItem*> result;
    if (!item->scene())
        return result;
    const QList<QGraphicsItem*> colliding = item->scene()->collidingItems(item, Qt::IntersectsItemShape);
    for (QGraphicsItem* other : colliding) {
        if (Utility::IsTopLevelShape(other))
            result.append(other);
    }
    return result;
}

// Whether `other` alone (with the objects hidden so far) hides the item at
// the middle of the place where their bounding rectangles meet. An object
// that is fully transparent would not count, so it is made opaque for the test.
bool IsObscuredBy(QGraphicsItem* item, QGraphicsItem* other)
{
    const QRectF area = item->sceneBoundingRect().intersected(other->sceneBoundingRect());
    const QPointF centre = item->mapFromScene(area).boundingRect().center();
    const QRectF probe(centre.x() - 0.00005, centre.y() - 0.00005, 0.0001, 0.0001);
    const qreal opacity = other->opacity();
    other->setOpacity(1);
    const bool obscured = item->isObscured(probe);
    other->setOpacity(opacity);
    return obscured;
}

// The list position a frame text names: positions past the end wrap once,
// anything else falls back to the first frame.
int FrameTextIndex(int position, int count)
{
    if (position >= 0 && position < count)
        return position;
    if (position >= count && position - count < count)
        return position - count;
    return 0;
}

} // namespace UtilityShape

QString Utility::GetShapeName(int type, quint16 number)
{
    const QString abbreviation = ObjectTypeRegistry::Abbreviation(type);
    if (abbreviation.isEmpty())
        return QString();
    return abbreviation + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

void Utility::ApplyShapeProperty(const QList<QGraphicsItem*>& items, int redo)
{
    if (items.size() < 3)
        return;
    QGraphicsItem* target = items.at(0);
    const QGraphicsItem* source = items.at(redo ? 1 : 2);
    // The copy operations cast both objects to the type's class: a mixed
    // list must never reach them.
    if (!target || !source || source->type() != target->type())
        return;
    const ObjectType* type = ObjectTypeRegistry::Find(target->type());
    if (!type || !type->copyFrom)
        return;

    auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(target);
    auto recenter = [shape] {
        if (shape)
            shape->RecenterGeometry();
    };
    switch (type->swapGeometry) {
    case SwapGeometry::None:
        type->copyFrom(target, source);
        break;
    case SwapGeometry::Recenter:
        type->copyFrom(target, source);
        recenter();
        break;
    case SwapGeometry::PositionAndRecenter:
        if (redo) {
            target->setPos(source->pos());
            recenter();
            type->copyFrom(target, source);
        } else {
            type->copyFrom(target, source);
            recenter();
            target->setPos(source->pos());
        }
        recenter();
        break;
    }
    if (type->Has(TextBar))
        FrameHost::Instance()->RefreshTextToolBar();
}

bool Utility::IsTopLevelShape(const QGraphicsItem* item)
{
    // dynamic_cast: the editor's groups report their own type number, which
    // qgraphicsitem_cast would not recognise as a group.
    return item && item->type() != SizeHandleRect::Type && !dynamic_cast<QGraphicsItemGroup*>(item->parentItem());
}

int Utility::GetOverlapIndex(QGraphicsItem* item)
{
    if (!item || !UtilityShape::ShownFrameScene())
        return 0;
    const QList<QGraphicsItem*> objects = UtilityShape::OverlappingObjects(item);

    // Objects found above the item are hidden one by one, so that each test
    // sees the next candidate. Hiding deselects an object; the selection is
    // put back unannounced, as it never changed for the user.
    const QSignalBlocker blocker(item->scene());
    QList<bool> wasSelected;
    auto showAgain = [&] {
        for (int j = 0; j < wasSelected.size(); ++j) {
            objects.at(j)->setVisible(true);
            if (wasSelected.at(j))
                objects.at(j)->setSelected(true);
        }
    };
    for (int i = 0; i < objects.size(); ++i) {
        QGraphicsItem* other = objects.at(i);
        if (!UtilityShape::IsObscuredBy(item, other)) {
            showAgain();
            return i;
        }
        wasSelected.append(other->isSelected());
        other->setVisible(false);
    }
    showAgain();
    return objects.size();
}

void Utility::MoveItemBackward(QGraphicsItem* item, int n)
{
    if (!item || !UtilityShape::ShownFrameScene() || dynamic_cast<QGraphicsItemGroup*>(item->parentItem()))
        return;
    const QList<QGraphicsItem*> objects = UtilityShape::OverlappingObjects(item);
    for (int step = 0; step < n; ++step) {
        const int index = GetOverlapIndex(item);
        // Only ever downwards: an item already deeper than n stays put.
        if (index >= n)
            return;
        if (index < objects.size())
            item->stackBefore(objects.at(index));
    }
}

QString Utility::GetFrameText(int position)
{
    if (!g_HMI || !g_HMI->editForm || g_HMI->editForm->frameList.isEmpty())
        return QString();
    const QList<Frame*>& frames = g_HMI->editForm->frameList;
    const Frame* frame = frames.at(UtilityShape::FrameTextIndex(position, frames.size()));
    return QStringLiteral("%1:%2").arg(QStringLiteral("%1").arg(frame->Number(), 3, 10, QLatin1Char('0')),
                                       frame->Name());
}

QString Utility::GetPopupWindowText(int position)
{
    if (!g_HMI || !g_HMI->editForm || g_HMI->editForm->popupList.isEmpty())
        return QString();
    const QList<PopupForm*>& windows = g_HMI->editForm->popupList;
    const PopupForm* window = windows.at(UtilityShape::FrameTextIndex(position, windows.size()));
    return QStringLiteral("%1:%2").arg(QStringLiteral("%1").arg(window->Number(), 3, 10, QLatin1Char('0')),
                                       window->Name());
}

void Utility::SaveFrameImage(int position, bool isFrame, QString& path)
{
    Frame* scene = nullptr;
    if (g_HMI && g_HMI->editForm) {
        const FrameEditForm* editForm = g_HMI->editForm;
        if (isFrame && position >= 0 && position < editForm->frameList.size())
            scene = editForm->frameList.at(position);
        else if (!isFrame && position >= 0 && position < editForm->popupList.size())
            scene = editForm->popupList.at(position);
    }
    if (!scene) {
        path.clear();
        return;
    }
    scene->clearSelection();
    const QRectF area = scene->sceneRect();
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32);
    if (image.isNull()) {
        path.clear();
        return;
    }
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter);
    }
    QSaveFile file(path);
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    if (format.isEmpty() || !file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData())
        || !SafeCommit::Commit(file))
        path.clear();
}
