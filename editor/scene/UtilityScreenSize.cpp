#include "Utility.h"

#include "AbstractShapeType.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PopupForm.h"

#include <QGraphicsView>

namespace UtilityScreenSize {

// The bottom-right corner of the item's bounding rectangle in the scene.
QPointF OutsideCorner(const QGraphicsItem* item)
{
    return item->mapToScene(item->boundingRect().bottomRight());
}

// Moves an item that sticks out of its scene there and back by a hundredth
// of a pixel: both moves pass through the objects' position clamp, which
// brings it back inside; an item that fits ends where it was.
void NudgeIfOutside(QGraphicsItem* item)
{
    const QGraphicsScene* scene = item->scene();
    if (!scene || scene->sceneRect().contains(OutsideCorner(item)))
        return;
    item->setPos(item->pos() + QPointF(0.01, 0.01));
    item->setPos(item->pos() - QPointF(0.01, 0.01));
}

void NudgeScreen(QGraphicsScene* scene)
{
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (Utility::IsTopLevelShape(item))
            NudgeIfOutside(item);
    }
}

// Where an item goes so that the top-left corner of its bounding rectangle
// lands on (sx * p.x, sy * p.y); groups are placed by their bounding
// rectangle alone. An object is placed by where its bounding rectangle
// lies: an animation centres its track and face together, so its local
// rectangle (the track's) need not be centred on its origin.
QPointF ScaledPosition(const QPointF& p, double sx, double sy, const QRectF& br, bool isGroup)
{
    if (isGroup)
        return QPointF(sx * p.x() + br.width() / 2, sy * p.y() + br.height() / 2);
    return QPointF(sx * p.x() - br.x(), sy * p.y() - br.y());
}

// Moves and stretches one top-level object of a screen by sx, sy.
template<typename Base>
void PlaceScaled(AbstractShapeType<Base>* shape, bool isGroup, double sx, double sy)
{
    const QRectF br = shape->boundingRect();
    const QPointF p = shape->mapToScene(br.topLeft());
    shape->setPos(ScaledPosition(p, sx, sy, br, isGroup));

    // Stretch about the top-left corner (resize handle 1), so that the
    // corner stays where it was just put.
    const QPointF origin =
        shape->GetHandles().size() >= 8 ? shape->GetOppositeHandlePos(5) : shape->GetLocalRect().topLeft();
    shape->Stretch(1, sx, sy, origin);
    shape->RecenterGeometry();

    if (sx < 1) {
        // Shrinking may have let the clamp of the larger rectangle move the
        // object: place it again from its new size.
        const QRectF newBr = shape->boundingRect();
        const QPointF now = shape->mapToScene(newBr.topLeft());
        const int drift = int(sx * p.x() - now.x());
        if (drift > 1 || drift < -1)
            shape->setPos(ScaledPosition(p, sx, sy, newBr, isGroup));
    }
    NudgeIfOutside(shape);
}

// Scales every top-level object of a screen, bottom first, and gives the
// screen `newRect`: before the objects move when it grows, after when it
// shrinks.
void ScaleScreen(QGraphicsScene* scene, double sx, double sy, const QRectF& newRect)
{
    if (sx > 1)
        scene->setSceneRect(newRect);
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        // Handles and group members go with their objects.
        if (!Utility::IsTopLevelShape(item))
            continue;
        if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
            PlaceScaled(group, true, sx, sy);
        else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
            PlaceScaled(single, false, sx, sy);
    }
    if (sx < 1)
        scene->setSceneRect(newRect);
}

// The new orientation without scaling: screens take the panel size (windows
// at most that), objects that stick out are pushed back inside.
void RefitScreens(FrameEditForm* form, int w, int h)
{
    for (Frame* frame : qAsConst(form->frameList)) {
        frame->setSceneRect(0, 0, w, h);
        NudgeScreen(frame);
    }
    for (PopupForm* popup : qAsConst(form->popupList)) {
        popup->width = qMin(popup->width, w);
        popup->height = qMin(popup->height, h);
        popup->setSceneRect(0, 0, popup->width, popup->height);
        NudgeScreen(popup);
    }
    for (PopupForm* window : qAsConst(form->sysWindowList)) {
        window->setSceneRect(0, 0, w, h);
        NudgeScreen(window);
    }
}

void ScaleScreens(FrameEditForm* form, int w, int h, double sx, double sy, bool systemWindowsOnly)
{
    if (!systemWindowsOnly) {
        for (Frame* frame : qAsConst(form->frameList))
            ScaleScreen(frame, sx, sy, QRectF(0, 0, w, h));
        for (PopupForm* popup : qAsConst(form->popupList)) {
            const double pw = popup->width * sx;
            const double ph = popup->height * sy;
            ScaleScreen(popup, sx, sy, QRectF(0, 0, pw, ph));
            popup->width = int(pw);
            popup->height = int(ph);
        }
    }
    for (PopupForm* window : qAsConst(form->sysWindowList))
        ScaleScreen(window, sx, sy, QRectF(0, 0, w, h));
}

} // namespace UtilityScreenSize

bool Utility::GetModelScreenSize(const QString& model, bool vertical, int& width, int& height)
{
    for (const QStringList& row : qAsConst(g_PanelModels)) {
        if (row.size() < 3 || row.at(0) != model)
            continue;
        const int w = row.at(1).toInt();
        const int h = row.at(2).toInt();
        width = vertical ? h : w;
        height = vertical ? w : h;
        return true;
    }
    return false;
}

void Utility::ChangeScreenSize(const QString& model, bool vertical, bool orientationChanged)
{
    using namespace UtilityScreenSize;
    if (g_HMI) {
        HMIParam* param = g_HMI->hmiParam;
        double oldW = param->width;
        double oldH = param->height;
        // Older projects and new projects of the large model were laid out
        // on the 800 x 480 screen, whatever their parameters say.
        if (g_OlderPrjOpened || (g_NewPrjFlag && model.contains(QLatin1String("QN10100")))) {
            oldW = vertical ? 480 : 800;
            oldH = vertical ? 800 : 480;
        }
        GetModelScreenSize(model, vertical, param->width, param->height);
        const int w = param->width;
        const int h = param->height;

        if (FrameEditForm* form = g_HMI->editForm) {
            form->view->setSceneRect(0, 0, w + 50, h + 100);
            if (orientationChanged)
                RefitScreens(form, w, h);
            else if (oldW > 0 && oldH > 0)
                ScaleScreens(form, w, h, w / oldW, h / oldH, g_OlderPrjOpened);
        }
    }
    g_NewPrjFlag = false;
    g_OlderPrjOpened = false;
}
