#pragma once
// The touch button (object kind 1): a face that shows it, a function that
// acts, and the rules of a touch in between: the press delay, the repeat
// while held, the confirmation box, the touch bell, the login prompt when
// the touch is barred and the barred action taken up after a login, the
// pressed look, and touches passed on to buttons lying underneath.
//
// The record's press delay and repeat interval count units of 100 ms. A
// press is held for a length of time, measured by the steady clock from the
// touch to its release, whatever the refresh ticks (5 ms, late under load)
// came meanwhile; the repeat counts 20 ticks a unit. GUI thread only.
#include "PicturedObject.h"
#include "RefreshDemand.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <memory>

class BaseButtonFnc;
class BaseExDisplayFnc;
class BaseExInform;
class BaseExTouchFnc;
class BaseLampFnc;
class QDataStream;
struct ObjectContext;

class Button : public QWidget, public PicturedObject
{
    Q_OBJECT
public:
    // Reads the record from stream: rectangle, press delay, repeat
    // interval, confirmation and its auto-close seconds, display condition,
    // touch condition, notification, face, function; on context.parent.
    Button(QDataStream& stream, const ObjectContext& context);
    ~Button() override;

    // A touch at p in the parent's coordinates, passed on to the button
    // under p.
    void mousePress(QPoint p);
    void mouseRelease(QPoint p);

    // False when a part of the record (a face not built yet) was left
    // unread.
    bool RecordRead() const { return m_RecordRead; }
    bool HasFace() const { return m_Face != nullptr; }
    BaseLampFnc* Face() const { return m_Face.get(); }
    bool HasFunction() const { return m_Fnc != nullptr; }
    // The face's kept picture where the last paint copied it and nothing
    // else (not pressed, not barred).
    QPixmap ShownPicture() const override;

    // What its refresh reads first of its own parts, asked for ahead of
    // its turn (ScreenRefresh::Ahead).
    static void RefreshAhead(const QObject* object);

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();
    // A pop-up window opened: it will take the release.
    void slotDialogMouseRelease();
    // "Yes" of the confirmation box.
    void slotConfirmExec();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum StateBit : quint8 { Touched = 1, Acted = 2, Barred = 4, PressedLook = 8 };

    bool ActsOnPress() const;
    // Whether the button spares the repaint of what lies under it: where
    // its face, as it stands, paints every pixel opaquely.
    void FollowCover();
    void ConfirmExecutionDlg();
    // The main action just ran: the notification, and the function's state
    // to the face.
    void AfterMainAction();
    void TouchTick(bool& changed);
    // The steady clock's milliseconds the touch was held: until its release
    // or, still held, until now.
    qint64 HeldMs() const;
    // Whether the touch was held for the working press delay since the
    // delay began (the touch, or the touch barred or allowed again).
    bool DelayPassed() const;
    // The press delay begins again now.
    void RestartDelay();
    void TakeUpBarredTouch();
    // Every tick while a touch is timed or its release is still to be
    // served, and while the face moves with the ticks.
    void UpdateDemand();
    // Calls op of the button under p, this one let through.
    void PassOn(QPoint p, void (Button::*op)(QPoint));

    // Declared so that they go in the order face, function, display
    // condition, touch condition, notification.
    std::unique_ptr<BaseExInform> m_Inform;
    std::unique_ptr<BaseExTouchFnc> m_Touch;
    std::unique_ptr<BaseExDisplayFnc> m_Display;
    std::unique_ptr<BaseButtonFnc> m_Fnc;
    std::unique_ptr<BaseLampFnc> m_Face;

    quint8 m_PressDelay = 0;
    quint8 m_WorkDelay = 0;
    quint8 m_Repeat = 0;
    bool m_Confirm = false;
    quint8 m_AutoClose = 0;
    quint8 m_State = 0;
    quint16 m_Ticks = 0;
    // the steady clock's times of the touch, of the last release (-1 while
    // held) and of the press delay's beginning
    qint64 m_PressedAt = 0;
    qint64 m_ReleasedAt = -1;
    qint64 m_DelayFrom = 0;
    // a touch taken up after a login has served its delay
    bool m_DelayServed = false;
    bool m_LongPress = false;
    QPoint m_PressPos;
    // A tap (press and release between two refresh ticks) is not lost: its
    // release waits until a tick has seen the press.
    bool m_PressSeen = true;
    bool m_ReleasePending = false;
    // the touch waits in TouchOrder's line, and the ticks it waited there
    // for touches made before it
    bool m_InTouchOrder = false;
    quint8 m_TouchWaits = 0;
    bool m_Resumed = false;
    bool m_LoginIdle = true;
    bool m_RecordRead = true;
    QPixmap m_Shown;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};
