#pragma once
// Whether a screen object needs every 5 ms refresh tick. Most objects show
// registers, the blink phase or the clock, and the host window skips their
// refresh while none of these changed. An object whose look moves with the
// ticks themselves (a press being timed, a scrolling text, an animation)
// holds a demand while it does: on the ticks without a change the host
// refreshes only the holders. GUI thread only.
#include <functional>
#include <vector>

class RefreshDemand
{
public:
    // refresh is the object's own refresh tick.
    explicit RefreshDemand(std::function<void()> refresh);
    RefreshDemand(const RefreshDemand&) = delete;
    RefreshDemand& operator=(const RefreshDemand&) = delete;
    ~RefreshDemand();

    void Set(bool everyTick);
    bool IsSet() const { return m_On; }

    // The objects that hold a demand now.
    static int Holders();
    // One refresh tick of every holder, in the order they took their
    // demand. A holder that lets go, or goes, during the round is skipped
    // from then on.
    static void TickHolders();
    // Called when the first holder takes its demand: a refresh tick that
    // rests while nobody holds one must run again.
    static void SetWaker(std::function<void()> waker);

private:
    // The holders in the order they took their demand; during a round one
    // that lets go leaves an empty place, taken out when the round ends.
    static std::vector<RefreshDemand*>& All();
    static inline int s_Holders = 0;
    static inline int s_Rounds = 0;
    static std::function<void()>& Waker();

    std::function<void()> m_Refresh;
    bool m_On = false;
};
