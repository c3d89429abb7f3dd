#pragma once
// Whether a screen object needs every 5 ms refresh tick. Most objects show
// registers, the blink phase or the clock, and the host window skips their
// refresh while none of these changed. An object whose look moves with the
// ticks themselves (a press being timed, a scrolling text, an animation)
// holds a demand while it does: on the ticks without a change the host
// refreshes only the holders. One that acts only every so many ticks (a
// chart's sampling, a GIF's frame step) says when it is next due, and the
// window may sleep until the first holder is due; its refresh then learns
// how many ticks it stands for. GUI thread only.
#include "ScreenReads.h"

#include <QtGlobal>

class QObject;

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class RefreshDemand
{
public:
    // refresh is the object's own refresh tick; owner, the object, lets the
    // screen's refresh find its demand (OwnedBy); an owner has one.
    explicit RefreshDemand(std::function<void()> refresh);
    RefreshDemand(const QObject* owner, std::function<void()> refresh);
    RefreshDemand(const RefreshDemand&) = delete;
    RefreshDemand& operator=(const RefreshDemand&) = delete;
    ~RefreshDemand();

    void Set(bool everyTick);
    // As a demand just made, for an object taken onto another screen: none
    // held, and nothing read yet (what it read on its last screen is that
    // screen's).
    void Renew();
    // Holds the demand for the tick `ticks` from now (1: the next tick) and
    // none before it: the holder is refreshed then, or earlier when what it
    // read changes or a change refreshes every object.
    void DueIn(int ticks);
    bool IsSet() const { return m_Place >= 0; }
    // The holder is refreshed at the tick that runs now, however far its
    // due tick is, once: what it holds afterwards is what its refresh says.
    void DueNow();

    // Called at the start of the holder's refresh: the ticks it stands for,
    // those since its previous refresh while it held a demand (the window
    // may have slept through them), otherwise 1.
    int Ticks();

    // The objects that hold a demand now.
    static int Holders();
    // The demand of owner, held or not, or none.
    static RefreshDemand* OwnedBy(const QObject* owner);
    // What the owner's refreshes read, by TickHolders and by its screen's
    // refresh (which shares it).
    const ScreenReads::SharedRecord& Reads() const { return m_Reads; }
    // The ticks from now to the first tick a holder is due at: 1 while one
    // needs every tick, 0 while none holds a demand.
    static qint64 TicksToFirstDue();
    // One refresh tick of every holder due at it, in the order they took
    // their demand. A holder that lets go, or goes, during the round is
    // skipped from then on.
    static void TickHolders();
    // Inputs of ScreenReads moved (a mask of them; with Registers, the
    // words ChangedRegisters took): the holders that read one of them at
    // one of their refreshes are due at the tick that runs now. Those a
    // screen's refresh follows are left to it: it finds the objects that
    // read what moved from the moved words, and makes a holder among them
    // due now (DueNow).
    static void InputsMoved(quint8 inputs);
    // Whether a screen's refresh follows the owner (and makes it due when
    // what it read moved), so that InputsMoved need not ask its record.
    void FollowedByScreen(bool followed);
    // The window's tick count; Advance adds the ticks that passed, the
    // running tick itself included.
    static quint64 Now() { return s_Now; }
    static void Advance(quint64 ticks) { s_Now += ticks; }
    // Called when a holder takes its demand or wants it sooner: a refresh
    // tick that rests must run again.
    static void SetWaker(std::function<void()> waker);

private:
    // A holder's place in the list of holders. What every tick looks at is
    // kept here rather than in the holder, which lives somewhere in its
    // object: one walk through a few hundred bytes instead of one visit
    // per holder.
    struct Place
    {
        RefreshDemand* holder;
        // the tick the holder is due at, 0 for every tick
        quint64 due;
        // refreshed at the next round, whatever its due tick
        bool now;
        // its screen's refresh makes it due when what it read moved
        bool followed;
    };
    // The holders in the order they took their demand; during a round one
    // that lets go leaves an empty place, taken out when the round ends.
    static std::vector<Place>& All();
    // Takes out the empty places and tells the holders their new ones.
    static void CloseUp();
    static std::unordered_map<const QObject*, RefreshDemand*>& Owned();
    static inline int s_Holders = 0;
    static inline int s_Rounds = 0;
    static inline quint64 s_Now = 0;
    static std::function<void()>& Waker();
    void Hold(quint64 due);

    const QObject* m_Owner = nullptr;
    std::function<void()> m_Refresh;
    // in All() while it holds a demand, -1 otherwise
    int m_Place = -1;
    ScreenReads::SharedRecord m_Reads = std::make_shared<ScreenReads::Record>();
    // the tick of its previous refresh
    quint64 m_Last = 0;
    bool m_Followed = false;
};
