#include "RefreshDemand.h"

#include "ScreenReads.h"

#include <algorithm>
#include <limits>

RefreshDemand::RefreshDemand(std::function<void()> refresh)
    : m_Refresh(std::move(refresh))
{
}

RefreshDemand::RefreshDemand(const QObject* owner, std::function<void()> refresh)
    : m_Owner(owner)
    , m_Refresh(std::move(refresh))
{
    if (owner)
        Owned()[owner] = this;
}

RefreshDemand::~RefreshDemand()
{
    Set(false);
    if (m_Owner) {
        const auto place = Owned().find(m_Owner);
        if (place != Owned().end() && place->second == this)
            Owned().erase(place);
    }
}

std::vector<RefreshDemand*>& RefreshDemand::All()
{
    static std::vector<RefreshDemand*> holders;
    return holders;
}

std::unordered_map<const QObject*, RefreshDemand*>& RefreshDemand::Owned()
{
    static std::unordered_map<const QObject*, RefreshDemand*> owned;
    return owned;
}

void RefreshDemand::Set(bool everyTick)
{
    if (everyTick) {
        Hold(0);
        return;
    }
    if (!m_On)
        return;
    m_On = false;
    m_Now = false;
    m_Due = 0;
    std::vector<RefreshDemand*>& all = All();
    --s_Holders;
    const auto place = std::find(all.begin(), all.end(), this);
    if (s_Rounds > 0)
        *place = nullptr;
    else
        all.erase(place);
}

void RefreshDemand::DueIn(int ticks)
{
    Hold(ticks <= 1 ? 0 : s_Now + quint64(ticks));
}

void RefreshDemand::Hold(quint64 due)
{
    const bool sooner = !m_On || (due == 0 ? m_Due != 0 : (m_Due != 0 && due < m_Due));
    if (!m_On) {
        m_On = true;
        // the ticks it stands for count from now
        m_Last = s_Now;
        All().push_back(this);
        ++s_Holders;
    }
    m_Due = due;
    if (sooner && Waker())
        Waker()();
}

void RefreshDemand::DueNow()
{
    if (m_On)
        m_Now = true;
}

int RefreshDemand::Ticks()
{
    const quint64 last = m_Last;
    m_Last = s_Now;
    if (!m_On || s_Now <= last)
        return 1;
    return int(qMin<quint64>(s_Now - last, quint64(std::numeric_limits<int>::max())));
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

RefreshDemand* RefreshDemand::OwnedBy(const QObject* owner)
{
    if (!owner)
        return nullptr;
    const auto place = Owned().find(owner);
    return place == Owned().end() ? nullptr : place->second;
}

qint64 RefreshDemand::TicksToFirstDue()
{
    qint64 first = 0;
    for (const RefreshDemand* holder : All()) {
        if (!holder)
            continue;
        if (holder->m_Now || holder->m_Due <= s_Now)
            return 1;
        const qint64 ticks = qint64(holder->m_Due - s_Now);
        if (first == 0 || ticks < first)
            first = ticks;
    }
    return first;
}

void RefreshDemand::InputsMoved(quint8 inputs)
{
    for (RefreshDemand* holder : All()) {
        if (holder && !holder->m_Now && holder->m_Reads->Touches(inputs))
            holder->m_Now = true;
    }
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
        if (!holder || !holder->m_Refresh || !(holder->m_Now || holder->m_Due <= s_Now))
            continue;
        holder->m_Now = false;
        // The holder may go during its refresh: what it read is kept
        // while the refresh runs.
        const ScreenReads::SharedRecord reads = holder->m_Reads;
        {
            ScreenReads::Watch watch(reads.get());
            holder->m_Refresh();
        }
    }
    if (--s_Rounds == 0) {
        std::vector<RefreshDemand*>& all = All();
        all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    }
}
