#pragma once
#include <QCoreApplication>
#include <QList>
#include <QString>

class Frame;
class FrameButton;
struct FrameButtonData;
class HMI;
class MultiFuncButton;
class QUndoStack;
struct StcMultiFunc;

// The stored list positions of frames and pop-up windows: the start and
// screen-saver frames, the bit-triggered screen switches of the PLC control
// settings, the targets of frame buttons and of the frame-jump steps of
// multi-function buttons. On the panel a screen is known
// by its position in its list, so whoever reorders a list or takes a screen
// out of it keeps these positions pointing at the screens they meant. A
// reference to a screen that is gone is set to the first frame and reported
// in the output window. The buttons that undo or the clipboard keeps
// outside the screens, and the properties that the property edits on the
// undo stack keep, follow as well: an undone edit or a deletion taken back
// must not bring back a jump to whatever screen took the old position.
// They are reset silently, as the user cannot find them in the project.
class ScreenReferences
{
    Q_DECLARE_TR_FUNCTIONS(ScreenReferences)
public:
    explicit ScreenReferences(HMI& hmi, QUndoStack* undoStack = nullptr);

    // Before a screen list changes: each frame button's position as its
    // number text names it now. The number text is the reference (the
    // build writes the position it finds), the position a cache that can
    // lag behind it (a stored project keeps only its low byte); a command
    // that moves or resets buttons by position must start from the screen
    // that the button opens.
    void FollowButtonNumbers();

    // The frames (or pop-up windows) at positions a and b have changed
    // places: every reference to one now names the other's position. A
    // one-byte reference that the move carries past what it can name (the
    // start or saver frame to position 255, a bit switch or jump step to
    // 256) is reset to the first frame with a warning, as for a deleted
    // screen.
    void SwapFrames(int a, int b);
    void SwapWindows(int a, int b);

    // Frame `removed` is about to leave the frame list: the start and
    // screen-saver frames.
    void DropFrameFromStart(int removed);
    // A common screen is about to leave `screens`: every screen of the list
    // that used it becomes a standard screen, one message each.
    void ReleaseCommonScreen(const QList<Frame*>& screens, const Frame* common, bool windows);
    // Frame (or pop-up window, `window`) `removed` is about to leave its
    // list: the frame jumps of multi-function buttons to it, or to a screen
    // after it.
    void DropFromJumps(bool window, int removed);
    // Frame (or pop-up window, `window`) `going` is about to leave its
    // list: the frame buttons outside the screens that open it open the
    // first frame that stays.
    void DropKeptButtons(bool window, const Frame* going);
    // The screen numbered `oldText` is now numbered `newText`: the frame
    // buttons outside the screens that open it follow.
    void RenumberKeptButtons(bool window, const QString& oldText, const QString& newText);
    // Frame (or pop-up window) `removed` has left its list: the bit
    // switches and the frame buttons that opened it, or a screen after it.
    void DropFromTargets(bool window, int removed);

private:
    // The bit switches and frame buttons that open a frame (or a window).
    void SwapTargets(bool window, int a, int b);
    // The frame buttons on the screens of the project's lists that open a
    // frame (or a window).
    QList<FrameButton*> FrameButtons(bool window) const;
    // The multi-function buttons on the screens of the project's lists.
    QList<MultiFuncButton*> MultiFuncButtons() const;
    // The frame-jump steps to a frame (or a window) that are not on a
    // screen: of the buttons in no scene and of the multi-function buttons'
    // properties that the undo stack's edits keep.
    QList<StcMultiFunc*> KeptJumpSteps(bool window) const;
    // The same of frame buttons that open a frame (or a window).
    QList<FrameButtonData*> KeptFrameButtons(bool window) const;
    // The number text of the first frame; "" without frames.
    QString FirstFrameNumber() const;
    // Points a frame button at the first frame and reports it.
    void ResetButton(FrameButton* button, const QString& firstFrame);
    void ResetSwitch(int entry, const QString& firstFrame);

    HMI& m_Hmi;
    QUndoStack* m_UndoStack;
};
