#pragma once
// The buttons' touches in the order they were made. A refresh tick takes up
// the buttons' touches in the order the buttons were built: a busy panel
// can hand two touches to one tick, and the second must not act before the
// first has (a touch right after a logout would act with the rights of the
// user who left). A touch waits while one made before it has not yet done
// what it does (acting on release, once its release was served), a few
// ticks at the most: a touch whose button is not refreshed any more (its
// window closed) holds no other up for long, and only one. GUI thread only.
#include <QList>
#include <QPointer>

class QObject;

class TouchOrder
{
public:
    // Ticks a touch waits for those before it, at the most (an action on
    // release comes two ticks after the tick that saw its press).
    static constexpr int MostWaits = 8;

    // A new touch begins (a press on the screen); the buttons it reaches
    // through the one pressed share it.
    static void Begin();
    // The touch begun last reached `button`: its touch waits in line,
    // after any earlier one of its own.
    static void Join(const QObject* button);
    // Whether the touch of `button`, which has waited `waited` ticks so
    // far, waits this tick too for one made before it. At MostWaits it goes
    // on, and the touches it waited for hold no later one up any more: a
    // touch whose button is refreshed has done what it does well within
    // that, so one still not done is one its button hears no more of (its
    // release lost, or no refresh any more), and it would hold up every
    // later touch for MostWaits ticks, until its button went.
    static bool Waits(const QObject* button, int waited);
    // The touch of `button` has done what it does, or was dropped.
    static void Leave(const QObject* button);

private:
    // The touch of `button` in the line, 0 when it has none there.
    static quint64 TouchOf(const QObject* button);
    static bool OlderWaits(quint64 touch, const QObject* button);

    struct Waiting
    {
        QPointer<const QObject> button;
        quint64 touch = 0;
    };
    static QList<Waiting> s_Line;
    static quint64 s_Touches;
};
