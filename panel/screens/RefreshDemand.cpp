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
    if (everyTick)
        all.push_back(this);
    else
        all.erase(std::find(all.begin(), all.end(), this));
}

int RefreshDemand::Holders()
{
    return int(All().size());
}

void RefreshDemand::TickHolders()
{
    // A refresh may change the list: the round goes over the holders it
    // began with that still hold.
    const std::vector<RefreshDemand*> round = All();
    for (RefreshDemand* holder : round) {
        const std::vector<RefreshDemand*>& now = All();
        if (std::find(now.begin(), now.end(), holder) != now.end() && holder->m_Refresh)
            holder->m_Refresh();
    }
}
