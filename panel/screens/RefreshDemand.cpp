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

std::vector<RefreshDemand::Place>& RefreshDemand::All()
{
    static std::vector<Place> holders;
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
    if (m_Place < 0)
        return;
    std::vector<Place>& all = All();
    all[size_t(m_Place)].holder = nullptr;
    m_Place = -1;
    --s_Holders;
    if (s_Rounds == 0)
        CloseUp();
}

void RefreshDemand::Renew()
{
    Set(false);
    m_Reads = std::make_shared<ScreenReads::Record>();
    m_Last = 0;
    m_Followed = false;
}

void RefreshDemand::CloseUp()
{
    // At the end of every round, mostly with no place emptied: the holders
    // before the first empty place keep theirs and are not visited.
    std::vector<Place>& all = All();
    const auto empty = [](const Place& place) { return !place.holder; };
    const auto first = std::find_if(all.begin(), all.end(), empty);
    if (first == all.end())
        return;
    const size_t from = size_t(first - all.begin());
    all.erase(std::remove_if(first, all.end(), empty), all.end());
    for (size_t i = from; i < all.size(); ++i)
        all[i].holder->m_Place = int(i);
}

void RefreshDemand::DueIn(int ticks)
{
    Hold(ticks <= 1 ? 0 : s_Now + quint64(ticks));
}

void RefreshDemand::Hold(quint64 due)
{
    std::vector<Place>& all = All();
    bool sooner = true;
    if (m_Place < 0) {
        // the ticks it stands for count from now
        m_Last = s_Now;
        m_Place = int(all.size());
        all.push_back({this, due, false, m_Followed});
        ++s_Holders;
    } else {
        Place& place = all[size_t(m_Place)];
        sooner = due == 0 ? place.due != 0 : (place.due != 0 && due < place.due);
        place.due = due;
    }
    if (sooner && Waker())
        Waker()();
}

void RefreshDemand::DueNow()
{
    if (m_Place >= 0)
        All()[size_t(m_Place)].now = true;
}

int RefreshDemand::Ticks()
{
    const quint64 last = m_Last;
    m_Last = s_Now;
    if (m_Place < 0 || s_Now <= last)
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
    for (const Place& place : All()) {
        if (!place.holder)
            continue;
        if (place.now || place.due <= s_Now)
            return 1;
        const qint64 ticks = qint64(place.due - s_Now);
        if (first == 0 || ticks < first)
            first = ticks;
    }
    return first;
}

void RefreshDemand::InputsMoved(quint8 inputs)
{
    // asking a holder's record is a visit to the holder and to its record,
    // each somewhere else in memory: only for those no screen follows
    for (Place& place : All()) {
        if (place.holder && !place.now && !place.followed && place.holder->m_Reads->Touches(inputs))
            place.now = true;
    }
}

void RefreshDemand::FollowedByScreen(bool followed)
{
    m_Followed = followed;
    if (m_Place >= 0)
        All()[size_t(m_Place)].followed = followed;
}

void RefreshDemand::TickHolders()
{
    // A refresh may add holders (refreshed from the next round on), let
    // others go or delete them (their places stay empty until the round
    // ends), and a refresh that waits in an event loop of its own may see
    // a round within this one. The list may grow during a refresh: a
    // place is looked up again after one.
    ++s_Rounds;
    const size_t count = All().size();
    for (size_t i = 0; i < count; ++i) {
        Place& place = All()[i];
        RefreshDemand* holder = place.holder;
        // whether it is due is in its place: a holder not due at this tick
        // (one that steps every so many ticks) is not visited at all
        if (!holder || !(place.now || place.due <= s_Now) || !holder->m_Refresh)
            continue;
        place.now = false;
        // The holder may go during its refresh: what it read is kept
        // while the refresh runs.
        const ScreenReads::SharedRecord reads = holder->m_Reads;
        {
            ScreenReads::Watch watch(reads.get());
            holder->m_Refresh();
        }
    }
    if (--s_Rounds == 0)
        CloseUp();
}
