#pragma once
// What the frames ask of the window that shows them: the page stack the
// frame editor is shown in, the object whose slots take a shown frame's
// finished edits and record them as undo steps, the property dialog of a
// double-clicked object and the text tool bar. That window is the main
// window, above the scene area, so the editor's start-up installs it; until
// then the frame editor stands alone and edits are not recorded.
class QGraphicsItem;
class QObject;
class QStackedWidget;

class FrameHost
{
public:
    virtual ~FrameHost() = default;

    // Null: the frame editor is shown in no page stack.
    virtual QStackedWidget* EditorStack();
    // Takes a shown frame's signals (itemAdded, itemMoved, ...) in slots of
    // the same names; null: nobody does.
    virtual QObject* EditReceiver();
    // The member of a group whose properties the user wants, picked from a
    // list; null when cancelled.
    virtual QGraphicsItem* PickGroupMember(QGraphicsItem* group);
    // Runs the property dialog of the object.
    virtual void OpenProperties(QGraphicsItem* object);
    // Marks the screen at a position of a screen list (FrameEditForm's
    // ScreenList) as the one selected in the project tree.
    virtual void MarkScreen(int list, int position);
    // The text tool bar shows the selected objects' text format again.
    virtual void RefreshTextToolBar();

    static FrameHost* Instance();
    // Installs the main window's (null: none); the caller keeps ownership.
    static void SetInstance(FrameHost* host);
};
