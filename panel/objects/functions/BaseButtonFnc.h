#pragma once
// What a Button, or one entry of a multi-function, does when touched. The
// Button owns the timing of a touch and calls Press when the press delay
// has passed (and again at every repeat) and Release at the first tick
// after the touch ends; a function does its main action, ButtonFnc, in
// the one of the two that its record names. Functions are read from the
// screen file by NewButtonFnc.
//
// The state number travels between the function and the Button's face:
// the Button copies the face's state value into it after every refresh
// and back into the face after a main action, so that the step and radio
// functions can hand the state they chose to the face.
//
// GUI thread only; the register access takes the register locks itself.
#include <QPoint>
#include <QtGlobal>

class BaseButtonFnc
{
public:
    BaseButtonFnc();
    virtual ~BaseButtonFnc();
    BaseButtonFnc(const BaseButtonFnc&) = delete;
    BaseButtonFnc& operator=(const BaseButtonFnc&) = delete;

    // The main action; nothing here.
    virtual void ButtonFnc();
    // The main action when the function acts on press.
    virtual void Press();
    // The main action when the function acts on release.
    virtual void Release();
    // Whether the main action may run now. A function whose write is
    // computed from a register's value (a bit toggled, a word stepped)
    // may not while the register's device has not yet delivered it: the
    // image's 0 there is no value the device sent, and a write made from
    // it would put a value on the machine that nobody chose. The Button
    // refuses such a touch as a whole; the function itself writes nothing
    // then either.
    virtual bool CanAct() { return true; }

    // Whether what the function enters is secret, so that the Button's
    // face must not show it in the clear either.
    virtual bool HidesEntry() const { return false; }

    // Whether the function has work at the release: its main action when
    // it acts on release, or letting go of what its press holds.
    virtual bool ActsAtRelease() const { return !m_ActOnPress; }
    // Whether the main action changes what the screen shows over the
    // Button (a frame switch, a pop-up window opened or closed, a keypad):
    // the Button may be deleted with its frame before the finger lifts, or
    // the window or keypad that comes up takes the touch and its release.
    virtual bool ChangesScreen() const { return false; }

    bool IsActOnPress() const { return m_ActOnPress; }
    // After a login the Button does not take up a touch that the barred
    // function was waiting for (the momentary bit functions).
    bool IsNoResume() const { return m_NoResume; }

    quint16 GetStateNum() const { return m_StateNum; }
    void SetStateNum(quint16 state) { m_StateNum = state; }
    // The last touch point, in the Button's own coordinates.
    QPoint GetPressPoint() const { return m_PressPoint; }
    void SetPressPoint(const QPoint& point) { m_PressPoint = point; }

protected:
    quint16 m_StateNum = 0;
    QPoint m_PressPoint;
    bool m_ActOnPress = true;
    bool m_NoResume = false;
};
