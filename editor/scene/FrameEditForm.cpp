/*
 * Holds the screens of the open project, shows one at a time in a single view and keeps, per
 * object type, a list of objects and a set of their control numbers. Showing a screen runs through
 * RenderCommonScreen to ShowScene, which connects the scene to the receiver FrameHost names. A
 * timer rebuilds both per-type tables from the three screen lists; AddToControlList fills them for
 * the rebuild and for single new objects alike, which keeps the two in step. The static methods
 * reach the same tables through g_HMI.
 */
#include "FrameEditForm.h"

#include "Frame.h"
#include "FrameHost.h"
#include "GraphicsItem.h"
#include "GraphicsView.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "Utility.h"

#include <QGraphicsView>
#include <QTimer>

namespace FrameEditFormImpl {

// The scene signals and the main-window slots they go to.
struct SceneConnection
{
    const char* signal;
    const char* slot;
};

// The signatures are plain text that the compiler does not check: after a slot is renamed, its row
// is silently skipped by ConnectScene until the text here follows.
const SceneConnection s_SceneConnections[] = {
    {"sendCursorPos(qreal,qreal)", "ShowCursorPos(qreal,qreal)"},
    {"itemAdded(QGraphicsItem*)", "itemAdded(QGraphicsItem*)"},
    {"itemEdited(QList<QGraphicsItem*>)", "itemEdited(QList<QGraphicsItem*>)"},
    {"itemMoved(QGraphicsItem*,QPointF,QList<QPointF>)", "itemMoved(QGraphicsItem*,QPointF,QList<QPointF>)"},
    {"itemResize(QGraphicsItem*,int,QPointF)", "itemResize(QGraphicsItem*,int,QPointF)"},
    {"itemControl(QGraphicsItem*,int,QPointF,QPointF)", "itemControl(QGraphicsItem*,int,QPointF,QPointF)"},
    {"ContextMenuRequest()", "OnSceneContextMenuShow()"},
    {"selectionChanged()", "showTextAttribute()"},
};

template<typename T>
void RemoveScreenFrom(QList<T*>& list, const Frame* screen)
{
    // Runs from the end so that a removal does not shift entries still to be looked at. Only
    // addresses are compared, so the screen may already be in its destructor.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (static_cast<const Frame*>(list.at(i)) == screen)
            list.removeAt(i);
    }
}

} // namespace FrameEditFormImpl

FrameEditForm::FrameEditForm(QWidget* parent)
    : QStackedWidget(parent)
    , view(new GraphicsView(this))
    , listTimer(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The keys are fixed here and decide which types are tracked at all; AddToControlList ignores
    // an item whose type has no key.
    for (int type : ObjectTypeRegistry::ScreenObjectTypes())
        controlLists.insert(type, {});

    view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    view->setAttribute(Qt::WA_MouseTracking);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setStyleSheet(QStringLiteral("background-color:lightgray;"));
    addWidget(view);
    setAcceptDrops(true);

    connect(listTimer, &QTimer::timeout, this, &FrameEditForm::UpdateControlList_Tick);
    listTimer->start(200);
}

FrameEditForm::~FrameEditForm()
{
    listTimer->stop();
    controlLists.clear();
    // An object that a screen holds again belongs to that screen and is left to it. One taken out
    // twice is in the list twice, but is deleted once, as its second QPointer is null by then.
    for (const QPointer<GraphicsItem>& object : qAsConst(takenOut)) {
        if (object && !object->scene())
            delete object.data();
    }
    // The screens go with the children; they need not leave the lists one by one.
    frameList.clear();
    popupList.clear();
    sysWindowList.clear();
}

void FrameEditForm::ShowFrame(Frame* frame)
{
    RenderCommonScreen(frame, true);
    // A margin to scroll a little past the screen's right and bottom edges.
    const QRectF r = frame->sceneRect();
    // A screen of 800 x 480 gets a view area of 850 x 580; the scene's own rectangle stays as it
    // is.
    ShowScene(frame, QRectF(r.x(), r.y(), r.width() + 50, r.height() + 100));
    curScreenKind = 0;
}

Frame* FrameEditForm::ShowListedScreen(ScreenList list, int position)
{
    Frame* screen = nullptr;
    if (list == FrameScreens && position >= 0 && position < frameList.size()) {
        ShowFrame(frameList.at(position));
        curFrameIndex = position;
        screen = frameList.at(position);
    } else if (list == PopupScreens && position >= 0 && position < popupList.size()) {
        ShowPopupForm(popupList.at(position), false);
        curPopupIndex = position;
        screen = popupList.at(position);
    } else if (list == SystemScreens && position >= 0 && position < sysWindowList.size()) {
        // System windows have no current index of their own, so curPopupIndex keeps naming the
        // pop-up window shown before.
        ShowPopupForm(sysWindowList.at(position), true);
        screen = sysWindowList.at(position);
    }
    if (screen)
        FrameHost::Instance()->MarkScreen(list, position);
    return screen;
}

void FrameEditForm::ShowPopupForm(PopupForm* popup, bool sysWindow)
{
    RenderCommonScreen(popup, false);
    ShowScene(popup, popup->sceneRect());
    curScreenKind = sysWindow ? 2 : 1;
}

void FrameEditForm::ShowScene(Frame* scene, const QRectF& viewRect)
{
    view->setScene(scene);
    view->setSceneRect(viewRect);
    // Without a receiver the screen is still shown, but its edits go nowhere.
    if (QObject* receiver = FrameHost::Instance()->EditReceiver())
        ConnectScene(scene, receiver);
}

void FrameEditForm::RenderCommonScreen(Frame* screen, bool isFrame)
{
    StcFrameProp& prop = screen->Prop();
    // Kind 2 is a screen that uses a common screen, kind 1 is a common screen itself; commonNo -1
    // means none is chosen.
    if (prop.screenKind != 2 || prop.commonNo == -1)
        return;
    // A frame looks among the frames; pop-up windows and system windows both look among the pop-up
    // windows.
    const int count = isFrame ? frameList.size() : popupList.size();
    for (int i = 0; i < count; ++i) {
        const Frame* candidate = isFrame ? frameList.at(i) : static_cast<Frame*>(popupList.at(i));
        if (candidate->Number() != prop.commonNo)
            continue;
        // The search goes by screen number, but the picture is asked for by list position i. The
        // first screen with the number ends the search, even when it is no common screen and
        // nothing is rendered.
        if (candidate->Prop().screenKind == 1)
            Utility::SaveFrameImage(i, isFrame, prop.sheetPath);
        return;
    }
}

void FrameEditForm::ConnectScene(Frame* scene, QObject* receiver)
{
    const QMetaObject* meta = receiver->metaObject();
    for (const FrameEditFormImpl::SceneConnection& c : FrameEditFormImpl::s_SceneConnections) {
        // indexOfSlot compares text, so the signature must be in Qt's normalized form.
        const QByteArray slot = QMetaObject::normalizedSignature(c.slot);
        if (meta->indexOfSlot(slot.constData()) < 0)
            continue;
        // The codes that SIGNAL() and SLOT() put before a signature.
        const QByteArray signal = "2" + QMetaObject::normalizedSignature(c.signal);
        // This runs each time a screen is shown; without UniqueConnection a screen shown twice
        // would report each edit twice.
        QObject::connect(scene, signal.constData(), receiver, ("1" + slot).constData(), Qt::UniqueConnection);
    }
}

Frame* FrameEditForm::NewFrame(int number, const QString& name, const StcFrameProp& prop)
{
    auto* frame = new Frame(number, name, prop, this);
    // With no project open, the frame takes its size from a default HMIParam.
    const HMIParam defaults;
    const HMIParam* param = g_HMI ? g_HMI->hmiParam : &defaults;
    frame->setSceneRect(0, 0, param->width, param->height);
    frameList.append(frame);
    ShowFrame(frame);
    // ShowFrame leaves the index alone, so it is set here: with three frames already listed, the
    // new one is at position 3.
    curFrameIndex = frameList.size() - 1;
    return frame;
}

void FrameEditForm::NewPopupForm(PopupForm* popup)
{
    popup->setSceneRect(0, 0, popup->width, popup->height);
    popupList.append(popup);
    ShowPopupForm(popup, false);
    curPopupIndex = popupList.size() - 1;
}

void FrameEditForm::UpdateControlList_Tick()
{
    // Only the contents are cleared. Removing the keys would make AddToControlList drop every
    // object from then on.
    for (auto it = controlLists.begin(); it != controlLists.end(); ++it)
        it.value().clear();
    for (auto it = controlNumbers.begin(); it != controlNumbers.end(); ++it)
        it.value().Clear();
    for (Frame* frame : qAsConst(frameList))
        CollectSceneItems(frame);
    for (PopupForm* popup : qAsConst(popupList))
        CollectSceneItems(popup);
    for (PopupForm* window : qAsConst(sysWindowList))
        CollectSceneItems(window);
}

void FrameEditForm::CollectSceneItems(QGraphicsScene* scene)
{
    // items() also returns the members of groups, so they need no recursion; the topmost item
    // comes first in the lists.
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder))
        AddToControlList(item);
}

void FrameEditForm::AddToControlList(QGraphicsItem* item)
{
    auto list = controlLists.find(item->type());
    if (list == controlLists.end())
        return;
    // Every listed type is a single screen object.
    if (auto* object = dynamic_cast<GraphicsItem*>(item)) {
        list.value().append(object);
        // The number set of a type comes into being with its first object, which is why the
        // lookups below must cope with a missing one.
        controlNumbers[item->type()].Add(object->GetControlNo());
    }
}

void FrameEditForm::TakeOut(GraphicsItem* object)
{
    if (QGraphicsScene* screen = object->scene()) {
        // removeItem hands ownership to the caller; from here on takenOut keeps track of the
        // object.
        screen->removeItem(object);
        screen->update();
    }
    takenOut.append(object);
}

QList<GraphicsItem*> FrameEditForm::ControlList(int type) const
{
    QList<GraphicsItem*> objects;
    // An object destroyed since the last rebuild has left a null pointer here, which is skipped.
    for (const QPointer<GraphicsItem>& object : controlLists.value(type)) {
        if (object)
            objects.append(object.data());
    }
    return objects;
}

void FrameEditForm::VisitObjectPictures(PictureWalk walk,
                                        const std::function<void(const GraphicsItem*, const QString&)>& visit)
{
    // The type lists are rebuilt only now and then: take them as they are now.
    UpdateControlList_Tick();
    for (int type : ObjectTypeRegistry::PictureTypes(walk)) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType || !objectType->picturePaths)
            continue;
        for (const GraphicsItem* object : ControlList(type))
            for (const QString& path : objectType->picturePaths(object))
                visit(object, path);
    }
}

QList<int> FrameEditForm::UsedControlNumbers(int type) const
{
    // Asked once per object a load or paste creates: no list in between.
    const QList<QPointer<GraphicsItem>> objects = controlLists.value(type);
    QList<int> numbers;
    numbers.reserve(objects.size());
    for (const QPointer<GraphicsItem>& object : objects) {
        if (object)
            numbers.append(object->GetControlNo());
    }
    return numbers;
}

int FrameEditForm::CopyControlNo(int type, int mode) const
{
    if (mode <= 0)
        return 0;
    const auto numbers = controlNumbers.constFind(type);
    if (numbers == controlNumbers.constEnd())
        return GraphicsItem::ControlNoForMode(mode, {});
    // Mode 1 fills the first gap; higher modes count on from the highest number: with 7 the
    // highest, mode 2 gives 8 and mode 4 gives 10.
    return mode == 1 ? numbers->SmallestFree() : numbers->Highest() + mode - 1;
}

int FrameEditForm::ControlNoForCopy(int type, int mode)
{
    if (g_HMI && g_HMI->editForm)
        return g_HMI->editForm->CopyControlNo(type, mode);
    return GraphicsItem::ControlNoForMode(mode, {});
}

void FrameEditForm::RegisterCopy(QGraphicsItem* item)
{
    if (item && g_HMI && g_HMI->editForm)
        g_HMI->editForm->AddToControlList(item);
}

int FrameEditForm::HighestUnsignedControlNo(int type)
{
    if (!g_HMI || !g_HMI->editForm)
        return -1;
    const auto numbers = g_HMI->editForm->controlNumbers.constFind(type);
    return numbers == g_HMI->editForm->controlNumbers.constEnd() ? -1 : numbers->HighestUnsigned();
}

void FrameEditForm::RemoveScreen(Frame* screen)
{
    // The caller does not say which kind of screen it is, so all three lists are tried; a list
    // without it stays unchanged.
    FrameEditFormImpl::RemoveScreenFrom(frameList, screen);
    FrameEditFormImpl::RemoveScreenFrom(popupList, screen);
    FrameEditFormImpl::RemoveScreenFrom(sysWindowList, screen);
}
