#pragma once
// Runs a screen object through the refresh ticks twice: refreshed at every
// tick, as the host window did while any object held a demand, and
// refreshed only at the ticks it is due at, the window asleep between (the
// ticks still counted, as the host counts them). What the object shows at
// each tick must be the same both ways.
#include <QByteArray>
#include <QList>

#include <functional>

class QWidget;

namespace TickPhase {

struct Run
{
    // what the object showed after each tick (index 0: before the first)
    QList<QByteArray> looks;
    // the ticks the window ran, sleeping
    QList<int> wakes;
};

// How the object looks: its pixels, unless a test reads something else.
QByteArray Pixels(QWidget* object);

// `ticks` ticks of the refresh of the object `make` builds (a fresh one for
// each run; its construction counts as a refresh at tick 0).
Run EveryTick(const std::function<QWidget*()>& make, int ticks,
              const std::function<QByteArray(QWidget*)>& look = Pixels);
Run Sleeping(const std::function<QWidget*()>& make, int ticks,
             const std::function<QByteArray(QWidget*)>& look = Pixels);

// The ticks at which the look changed.
QList<int> Changes(const Run& run);

} // namespace TickPhase
