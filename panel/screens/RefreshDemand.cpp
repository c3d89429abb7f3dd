#include "RefreshDemand.h"

#include <algorithm>

RefreshDemand::RefreshDemand(std::function<void()> refresh)
    : m_Refresh(std::move(refresh))
{
}

RefreshDemand::~RefreshDemand()
{
    Set(false);
}

std::vector<RefreshDemand*>& RefreshDemand::All()
{
    static std::vector<RefreshDemand*> holders;
    return holders;
}

void RefreshDemand::Set(bool everyTick)
{
    if (everyTick == m_On)
        return;
    m_On = everyTick;
    std::vector<RefreshDemand*>& all = All();
    if (everyTick) {
        all.push_back(this);
        if (++s_Holders == 1 && Waker())
            Waker()();
        return;
    }
    --s_Holders;
    const auto place = std::find(all.begin(), all.end(), this);
    if (s_Rounds > 0)
        *place = nullptr;
    else
        all.erase(place);
}

std::function<void()>& RefreshDemand::Waker()
{
    static std::function<void()> waker;
    return waker;
}

void RefreshDemand::SetWaker(std::function<void()> waker)
{
    Waker() = std::move(waker);
}

int RefreshDemand::Holders()
{
    return s_Holders;
}

void RefreshDemand::TickHolders()
{
    // A refresh may add holders (refreshed from the next round on), let
    // others go or delete them (their places stay empty until the round
    // ends), and a refresh that waits in an event loop of its own may see
    // a round within this one.
    ++s_Rounds;
    const size_t count = All().size();
    for (size_t i = 0; i < count; ++i) {
        RefreshDemand* holder = All()[i];
        if (holder && holder->m_Refresh)
            holder->m_Refresh();
    }
    if (--s_Rounds == 0) {
        std::vector<RefreshDemand*>& all = All();
        all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    }
}
