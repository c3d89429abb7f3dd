#pragma once
#include "ControlNumbers.h"
#include "ObjectTypeRow.h"
#include "StcFrameProp.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QVector>

#include <functional>

class Frame;
class GraphicsItem;
class PopupForm;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QTimer;

// The editing area of the open project: the one view that shows the screen
// being edited, the project's frames, pop-up windows and system windows (a
// list position is the screen's number on the panel), and one list of
// screen objects per object type. A copy of an object takes the smallest
// control number its type list leaves free; the lists are rebuilt from all
// screens every 200 ms and topped up at once for objects that paste, copy
// or load create between two rebuilds.
//
// The screens are children of the container; the lists own nothing. An
// object that is destroyed drops out of its type list at once, and a screen
// that is destroyed leaves its screen list.
class FrameEditForm : public QStackedWidget
{
    Q_OBJECT
public:
    explicit FrameEditForm(QWidget* parent);
    ~FrameEditForm() override;

    // Shows a frame in the view, with a rendered backdrop of the common
    // screen it uses, and connects it to the main window.
    void ShowFrame(Frame* frame);
    // The same for a pop-up window (sysWindow false) or a system window.
    void ShowPopupForm(PopupForm* popup, bool sysWindow);
    // The screen lists, as ShowListedScreen names them.
    enum ScreenList { FrameScreens, PopupScreens, SystemScreens };
    // Shows the screen at a position of one of the lists, makes it the
    // current frame or pop-up window and has the window host mark it in
    // the project tree; null (nothing shown) for a position off the list.
    Frame* ShowListedScreen(ScreenList list, int position);
    // Creates a frame of the project's screen size, lists it and shows it.
    Frame* NewFrame(int number, const QString& name, const StcFrameProp& prop = StcFrameProp());
    // Lists and shows a pop-up window that the window dialog has built.
    void NewPopupForm(PopupForm* popup);

    // Appends every object of the scene (members of groups included) to its
    // type list; other items are skipped.
    void CollectSceneItems(QGraphicsScene* scene);
    // Appends one object to its type list; an item of a type without a list
    // is ignored.
    void AddToControlList(QGraphicsItem* item);
    // The live objects of a type list, and their control numbers; empty for
    // a type without a list.
    QList<GraphicsItem*> ControlList(int type) const;
    QList<int> UsedControlNumbers(int type) const;
    // Rebuilds the type lists, then hands every picture path of the objects
    // that the walk takes, type by type in its order, to `visit` with its
    // object.
    void VisitObjectPictures(PictureWalk walk,
                             const std::function<void(const GraphicsItem*, const QString&)>& visit);
    // The control number a copy of an object of `type` takes in numbering
    // mode `mode` (as GraphicsItem::ControlNoForMode gives it) among the
    // numbers of the type list; found in a set of free numbers, so that
    // thousands of copies in a row never walk the list. The number of an
    // object destroyed since the last rebuild stays taken until then.
    int CopyControlNo(int type, int mode) const;
    // The same for the open project's editing area; as for an empty list
    // when no project is open.
    static int ControlNoForCopy(int type, int mode);
    // Lists an object that a copy has just made in the open project's type
    // list, so that the next copy of its class sees its number taken.
    static void RegisterCopy(QGraphicsItem* item);
    // The highest control number of the open project's type list, compared
    // as unsigned 16-bit values; -1 for an empty list or no open project.
    static int HighestUnsignedControlNo(int type);

    // Removes the object from its screen outside the undo stack (the
    // deletion of the group or recipe it shows). Commands of the undo stack
    // may still name it, so it lives on until the form goes, and goes with
    // the form unless a screen holds it again by then.
    void TakeOut(GraphicsItem* object);

    // Takes a screen that is being destroyed out of the screen lists.
    void RemoveScreen(Frame* screen);

    // Connects the scene's signals to the slots of the receiver (the main
    // window) that have the same signatures; slots the receiver lacks are
    // skipped, and a pair already connected is not connected again.
    static void ConnectScene(Frame* scene, QObject* receiver);

    QGraphicsView* view;
    QList<Frame*> frameList;
    QList<PopupForm*> popupList;
    QList<PopupForm*> sysWindowList;
    int curFrameIndex = -1;     // position of the frame last shown; -1 none
    int curPopupIndex = -1;     // position of the pop-up window last shown; -1 none
    int curScreenKind = 0;      // in the view: 0 frame, 1 pop-up window, 2 system window
    QTimer* listTimer;

public Q_SLOTS:
    // Rebuilds the type lists from all frames, pop-up windows and system
    // windows.
    void UpdateControlList_Tick();

private:
    // Renders the common screen that `screen` uses into its sheetPath, when
    // it uses one and the screen of that number in its list is a common
    // screen; on a failed save sheetPath becomes "".
    void RenderCommonScreen(Frame* screen, bool isFrame);
    // Shows the scene in the view over `viewRect` and connects it.
    void ShowScene(Frame* scene, const QRectF& viewRect);

    // One list per screen-object type, by type number.
    QHash<int, QList<QPointer<GraphicsItem>>> controlLists;
    // The control numbers of each type list.
    QHash<int, ControlNumbers> controlNumbers;
    // The objects TakeOut removed.
    QList<QPointer<GraphicsItem>> takenOut;
};
