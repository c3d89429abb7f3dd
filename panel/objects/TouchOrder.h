#pragma once
// The buttons' touches in the order they were made. A refresh tick takes up
// the buttons' touches in the order the buttons were built: a busy panel
// can hand two touches to one tick, and the second must not act before the
// first has (a touch right after a logout would act with the rights of the
// user who left). A touch waits while one made before it has not yet done
// what it does (acting on release, once its release was served), a few
// ticks at the most: a touch whose button is not refreshed any more (its
// window closed) holds no other up for long. GUI thread only.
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
    // Whether a touch made before that of `button` still waits.
    static bool OlderWaits(const QObject* button);
    // The touch of `button` has done what it does, or was dropped.
    static void Leave(const QObject* button);

private:
    struct Waiting
    {
        QPointer<const QObject> button;
        quint64 touch = 0;
    };
    static QList<Waiting> s_Line;
    static quint64 s_Touches;
};
