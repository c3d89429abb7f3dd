#include "ScreenRefresh.h"

#include "HostRefresh.h"
#include "NamedConnection.h"
#include "ObjectAccessible.h"
#include "ScreenReads.h"
#include "RefreshDemand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaObject>
#include <QVarLengthArray>
#include <QWidget>
#include <algorithm>

namespace ScreenRefreshFinding {

// The refresh of a screen, or null. It is made with the screen's first
// object, so it stands among the screen's first children: a look at them
// costs less than a dynamic property, whose setting sends the screen an
// event and allocates.
ScreenRefresh* Of(const QWidget* screen)
{
    for (QObject* child : screen->children()) {
        if (auto* refresh = qobject_cast<ScreenRefresh*>(child))
            return refresh;
    }
    return nullptr;
}

} // namespace ScreenRefreshFinding

namespace ScreenRefreshIndex {

// An object whose words span more blocks than this (one that reads all
// over, whose record widened its runs) is asked for itself.
constexpr int MaxListedBlocks = 64;

// The bits of words first to last (inclusive) within their block.
quint64 WordBits(int first, int last)
{
    const quint64 upTo = last % 64 == 63 ? ~quint64(0) : (quint64(1) << (last % 64 + 1)) - 1;
    return upTo & ~((quint64(1) << (first % 64)) - 1);
}

} // namespace ScreenRefreshIndex

namespace ScreenRefreshSlots {

// The class among meta and its bases that declares the method of that
// index (the one whose own methods begin at or below it), null for none.
const QMetaObject* Declaring(const QMetaObject* meta, int method)
{
    while (meta && meta->methodOffset() > method)
        meta = meta->superClass();
    return meta;
}

// The moc-made call and the slot's index within its declaring class; no
// call where the class has no such slot.
ScreenRefresh::Slot Find(const QMetaObject* meta, int method)
{
    const QMetaObject* declaring = method >= 0 ? Declaring(meta, method) : nullptr;
    if (!declaring || !declaring->d.static_metacall)
        return {};
    return {declaring->d.static_metacall, method - declaring->methodOffset(), method};
}

} // namespace ScreenRefreshSlots

namespace ScreenRefreshAhead {

struct Registered
{
    const QMetaObject* meta;
    ScreenRefresh::Ahead ahead;
};

std::vector<Registered>& Calls()
{
    static std::vector<Registered> calls;
    return calls;
}

ScreenRefresh::Ahead Of(const QMetaObject* meta)
{
    for (const Registered& registered : Calls()) {
        if (registered.meta == meta)
            return registered.ahead;
    }
    return nullptr;
}

} // namespace ScreenRefreshAhead

namespace ScreenRefreshFollowing {

// The index of the slot of no arguments that SLOT() names in meta, -1 where
// there is none. A screen's followers are of a few classes, one after the
// other: the last ones asked for are kept.
int PlainSlot(const QMetaObject* meta, const char* slot)
{
    struct Known
    {
        const QMetaObject* meta = nullptr;
        QByteArray slot;
        int method = -1;
    };
    constexpr int Kept = 8;
    static Known known[Kept];
    static int next = 0;
    for (const Known& entry : known) {
        if (entry.meta == meta && qstrcmp(entry.slot.constData(), slot) == 0)
            return entry.method;
    }
    int method = NamedConnection::MethodIndex(meta, slot);
    if (method >= 0 && meta->method(method).parameterCount() != 0)
        method = -1;
    known[next] = {meta, QByteArray(slot), method};
    next = (next + 1) % Kept;
    return method;
}

} // namespace ScreenRefreshFollowing

namespace ScreenRefreshKeeping {

// A refresh under way, innermost first: should its screen's refresh go
// while the object's slot runs (the slot closed the screen, or waited in
// an event loop of its own that did), the record the object's reads mark
// is handed to it and lives until the slot returns. Kept so rather than
// by a reference taken for every refresh, whose count is shared between
// threads and costs more than the rest of the dispatch.
struct Keeping
{
    const ScreenRefresh* refresh;
    int index;
    Keeping* outer;
    ScreenReads::SharedRecord kept;
};

thread_local Keeping* t_Keeping = nullptr;

// Puts a refresh under way for the time it lives.
class Under
{
public:
    Under(const ScreenRefresh* refresh, int index)
        : m_Keeping{refresh, index, t_Keeping, {}}
    {
        t_Keeping = &m_Keeping;
    }
    ~Under() { t_Keeping = m_Keeping.outer; }
    Under(const Under&) = delete;
    Under& operator=(const Under&) = delete;

private:
    Keeping m_Keeping;
};

} // namespace ScreenRefreshKeeping

ScreenRefresh::ScreenRefresh(QWidget* screen)
    : QObject(screen)
{
    // a child that goes, or is taken elsewhere, tells its screen
    screen->installEventFilter(this);
}

bool ScreenRefresh::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildRemoved && watched == parent())
        Forget(static_cast<QChildEvent*>(event)->child());
    return false;
}

void ScreenRefresh::Forget(QObject* object)
{
    for (Entry& entry : m_Objects) {
        if (entry.object != object)
            continue;
        entry.object = nullptr;
        // An object taken elsewhere keeps its demand, which this refresh
        // follows no more; a gone one's demand went before the screen heard
        // of it (it is the object's own), and is no longer its owner's.
        if (entry.demand && RefreshDemand::OwnedBy(object) == entry.demand)
            entry.demand->FollowedByScreen(false);
        // the record stays, a refresh under way may be marking it
        entry.demand = nullptr;
    }
    for (Follower& follower : m_Followers) {
        if (follower.object == object)
            follower.object = nullptr;
    }
}

ScreenRefresh::~ScreenRefresh()
{
    using namespace ScreenRefreshKeeping;
    if (m_Host)
        m_Host->Remove(this);
    for (Keeping* keeping = t_Keeping; keeping; keeping = keeping->outer) {
        if (keeping->refresh != this)
            continue;
        if (keeping->index < m_Objects.size())
            keeping->kept = m_Objects.at(keeping->index).reads;
        // handed over once: another refresh may come at this address
        keeping->refresh = nullptr;
    }
}

ScreenRefresh* ScreenRefresh::Of(QWidget* screen, QObject* host)
{
    // A screen's objects are built one after the other: the screen of the
    // last call is nearly always the one asked for, and comparing it costs
    // less than looking up the property. Both guards are cleared when the
    // screen goes, so a new screen at its address is never taken for it.
    static QPointer<QWidget> lastScreen;
    static QPointer<ScreenRefresh> lastRefresh;
    if (lastRefresh && lastScreen == screen)
        return lastRefresh;
    auto* refresh = ScreenRefreshFinding::Of(screen);
    if (!refresh) {
        refresh = new ScreenRefresh(screen);
        HostRefresh::Of(host)->Add(refresh);
    }
    lastScreen = screen;
    lastRefresh = refresh;
    return refresh;
}

void ScreenRefresh::MarkWhole(QWidget* screen)
{
    // A screen shown over what it covers (a window on its frame) has each
    // of its objects, and each part of them, ask to be painted on its own
    // as they show and refresh; at the next paint Qt clips and merges every
    // one of those rectangles with the others, costing a window of forty
    // objects more than painting its title bar and frame. Marked as a whole
    // first, the screen's rectangle holds them all and they are dropped as
    // they come. Lowered and raised again, the topmost child marks its
    // rectangle so and keeps its place above its siblings; one under others
    // is left as it is. A frame, shown in the host window in the place of
    // the one deleted before it, is painted as a whole already.
    QWidget* parent = screen->parentWidget();
    if (!parent || screen->isWindow() || parent->isWindow() || parent->children().constLast() != screen)
        return;
    screen->lower();
    screen->raise();
}

bool ScreenRefresh::ShowRefreshed(QWidget* screen)
{
    const QPointer<QWidget> alive(screen);
    // every screen is shown here first: from then on Qt finds the objects'
    // accessible interfaces at once
    ObjectAccessible::Install();
    screen->show();
    MarkWhole(screen);
    if (auto* refresh = ScreenRefreshFinding::Of(screen))
        refresh->slotTimeUpdate();
    if (!alive)
        return false;
    // What the screen and its objects shown now must paint is marked through
    // posted events: marked at once, before the calls the refresh queued run,
    // so that an object that paints itself at once when one of them redraws
    // it (a chart's replot) paints the whole screen with it, once, rather
    // than before the marks come and the screen is painted again after them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    return true;
}

bool ScreenRefresh::Add(QObject* object)
{
    const Slot slot = RefreshSlotCall(object);
    if (!slot.call)
        return false;
    // of one that is not a child of the screen, the screen hears nothing:
    // it says itself that it goes
    if (object->parent() != parent())
        connect(object, &QObject::destroyed, this, [this](QObject* gone) { Forget(gone); });
    m_Objects.append({object, slot});
    return true;
}

bool ScreenRefresh::Follow(QObject* object, const char* signal, const char* slot)
{
    // only the screen's own children are heard of as they go
    if (!m_Host || object->parent() != parent() || !slot || slot[0] != '0' + QSLOT_CODE)
        return false;
    const int method = ScreenRefreshFollowing::PlainSlot(object->metaObject(), slot);
    if (method < 0)
        return false;
    const int relayed = m_Host->Relay(signal);
    if (relayed < 0)
        return false;
    m_Followers.append({object, relayed, method});
    return true;
}

void ScreenRefresh::Relayed(int signal)
{
    // as Qt sends a signal: to the followers that stood when it was sent,
    // less those that went meanwhile, and not past the screen's own end
    const QPointer<ScreenRefresh> alive(this);
    const int standing = m_Followers.size();
    for (int i = 0; i < standing; ++i) {
        const Follower follower = m_Followers.at(i);
        if (!follower.object || follower.signal != signal)
            continue;
        void* noArguments[] = {nullptr};
        QMetaObject::metacall(follower.object, QMetaObject::InvokeMetaMethod, follower.method, noArguments);
        if (!alive)
            return;
    }
}

int ScreenRefresh::RefreshSlot(const QObject* object)
{
    return RefreshSlotCall(object).index;
}

ScreenRefresh::Slot ScreenRefresh::RefreshSlotCall(const QObject* object)
{
    // Every object of a screen is asked for, of a few dozen classes: each
    // class's answer is kept in a small table by the class's address (a
    // class's meta-object lives as long as the program), which costs less
    // than looking for the name among all the names found so far.
    struct Known
    {
        const QMetaObject* meta = nullptr;
        Slot slot;
    };
    constexpr size_t Places = 64;
    static Known known[Places];
    const QMetaObject* meta = object->metaObject();
    Known& place = known[(reinterpret_cast<quintptr>(meta) >> 4) % Places];
    if (place.meta != meta) {
        Slot slot = ScreenRefreshSlots::Find(meta, NamedConnection::MethodIndex(meta, SLOT(slotTimeUpdate())));
        slot.ahead = ScreenRefreshAhead::Of(meta);
        slot.widget = meta->inherits(&QWidget::staticMetaObject) ? 1 : 0;
        place = {meta, slot};
    }
    return place.slot;
}

bool ScreenRefresh::AskAhead(const QMetaObject* meta, Ahead ahead)
{
    ScreenRefreshAhead::Calls().push_back({meta, ahead});
    return true;
}

bool ScreenRefresh::Refresh(int i, const QPointer<ScreenRefresh>& alive)
{
    // an object's refresh may close its own screen, or delete objects:
    // those leave the list as they go
    QObject* object = m_Objects.at(i).object;
    if (!object)
        return true;
    if (!m_Objects.at(i).reads) {
        Entry& entry = m_Objects[i];
        entry.demand = RefreshDemand::OwnedBy(object);
        entry.reads = entry.demand ? entry.demand->Reads() : std::make_shared<ScreenReads::Record>();
        if (entry.demand)
            entry.demand->FollowedByScreen(true);
        m_ReadersStale = true;
    }
    // the object may go with its record, and this refresh with it
    const ScreenRefreshKeeping::Under under(this, i);
    {
        ScreenReads::Watch watch(m_Objects.at(i).reads.get());
        void* noArguments[] = {nullptr};
        const Slot& slot = m_Objects.at(i).slot;
        slot.call(object, QMetaObject::InvokeMetaMethod, slot.method, noArguments);
    }
    return !alive.isNull();
}

void ScreenRefresh::PrefetchEntry(int i) const
{
    const char* entry = reinterpret_cast<const char*>(&m_Objects.at(i));
    __builtin_prefetch(entry);
    __builtin_prefetch(entry + sizeof(Entry) - 1);
}

void ScreenRefresh::Prefetch(int i) const
{
    if (i >= m_Objects.size())
        return;
    // asking reads nothing: an object let go before it comes does no harm
    const Entry& entry = m_Objects.at(i);
    __builtin_prefetch(entry.object);
    __builtin_prefetch(entry.demand);
    __builtin_prefetch(entry.reads.get());
}

void ScreenRefresh::PrefetchParts(int i) const
{
    if (i >= m_Objects.size())
        return;
    const Entry& entry = m_Objects.at(i);
    if (!entry.object)
        return;
    if (entry.slot.widget)
        __builtin_prefetch(qt_qwidget_data(static_cast<QWidget*>(entry.object)));
    if (entry.slot.ahead)
        entry.slot.ahead(entry.object);
}

void ScreenRefresh::slotTimeUpdate()
{
    const QPointer<ScreenRefresh> alive(this);
    for (int i = 0; i < m_Objects.size(); ++i) {
        if (i + 2 < m_Objects.size())
            PrefetchEntry(i + 2);
        Prefetch(i + 1);
        if (!Refresh(i, alive))
            return;
    }
}

void ScreenRefresh::slotInputsUpdate(quint8 inputs)
{
    const QPointer<ScreenRefresh> alive(this);
    if (inputs & ScreenReads::Registers) {
        // a change of everything reaches every object that read a word
        if (ChangedRegisters::All()) {
            for (int i = 0; i < m_Objects.size(); ++i) {
                if (!RefreshIfMoved(i, inputs, alive))
                    return;
            }
            return;
        }
        MarkDue(inputs);
        const int marked = int(m_Due.size());
        // a refresh that waits in an event loop of its own may see a round
        // within this one, which lists anew
        const QVarLengthArray<DueObject, 64> due(m_DueList.begin(), m_DueList.end());
        for (const DueObject& object : due)
            PrefetchEntry(object.object);
        // each object is asked for two turns ahead and its parts one turn
        // ahead; past the list come those added during the round
        const auto dueAt = [&due, marked](int k) { return k < due.size() ? due[k].object : marked + k - int(due.size()); };
        Prefetch(dueAt(0));
        Prefetch(dueAt(1));
        PrefetchParts(dueAt(0));
        for (int k = 0; k < due.size(); ++k) {
            Prefetch(dueAt(k + 2));
            PrefetchParts(dueAt(k + 1));
            if (!RefreshIfMoved(due[k].object, due[k].due == DueToAsk ? inputs : 0, alive))
                return;
        }
        // one added during the round has not been refreshed yet
        for (int i = marked; i < m_Objects.size(); ++i) {
            if (!RefreshIfMoved(i, inputs, alive))
                return;
        }
        return;
    }
    // a refresh may add to the list: this round goes through the list as
    // it was
    const QVector<int> timed = Timed();
    for (int i : timed) {
        if (!RefreshIfMoved(i, inputs, alive))
            return;
    }
}

bool ScreenRefresh::RefreshIfMoved(int i, quint8 inputs, const QPointer<ScreenRefresh>& alive)
{
    const Entry& entry = m_Objects.at(i);
    if (inputs && entry.reads && !entry.reads->Touches(inputs))
        return true;
    // a holder is refreshed with the other holders; its demand goes with
    // its object
    if (entry.demand && entry.demand->IsSet()) {
        entry.demand->DueNow();
        return true;
    }
    return Refresh(i, alive);
}

const QVector<int>& ScreenRefresh::Timed()
{
    if (m_TimedInputs == ScreenReads::Record::NewInputs() && m_TimedObjects == m_Objects.size())
        return m_Timed;
    m_TimedInputs = ScreenReads::Record::NewInputs();
    m_TimedObjects = int(m_Objects.size());
    m_Timed.clear();
    for (int i = 0; i < m_Objects.size(); ++i) {
        const Entry& entry = m_Objects.at(i);
        if (!entry.reads || (entry.reads->Inputs() & (ScreenReads::Blink | ScreenReads::Clock)))
            m_Timed << i;
    }
    return m_Timed;
}

void ScreenRefresh::IndexReaders()
{
    m_ReadersStale = false;
    m_ReadersWords = ScreenReads::Record::NewWords();
    m_ReadersObjects = int(m_Objects.size());
    m_Readers.clear();
    m_WideReaders.clear();
    m_Unread.clear();
    for (int i = 0; i < m_Objects.size(); ++i) {
        const Entry& entry = m_Objects.at(i);
        if (!entry.object)
            continue;
        if (!entry.reads) {
            m_Unread << i;
            continue;
        }
        const ScreenReads::Record& record = *entry.reads;
        int blocks = 0;
        for (int r = 0; r < record.Runs(); ++r)
            blocks += record.RunAt(r).last / 64 - record.RunAt(r).first / 64 + 1;
        if (blocks > ScreenRefreshIndex::MaxListedBlocks) {
            m_WideReaders << i;
            continue;
        }
        for (int r = 0; r < record.Runs(); ++r) {
            const ScreenReads::Record::Run& run = record.RunAt(r);
            const int base = run.memory * ChangedRegisters::Blocks;
            for (int block = run.first / 64; block <= run.last / 64; ++block) {
                const int first = qMax<int>(run.first, block * 64);
                const int last = qMin<int>(run.last, block * 64 + 63);
                m_Readers.push_back({base + block, i, ScreenRefreshIndex::WordBits(first, last)});
            }
        }
    }
    std::sort(m_Readers.begin(), m_Readers.end(),
              [](const Reader& a, const Reader& b) { return a.block < b.block; });
}

void ScreenRefresh::MarkDue(quint8 inputs)
{
    if (m_ReadersStale || m_ReadersWords != ScreenReads::Record::NewWords()
        || m_ReadersObjects != m_Objects.size())
        IndexReaders();
    if (m_Due.size() != size_t(m_Objects.size())) {
        m_Due.assign(size_t(m_Objects.size()), NotDue);
    } else {
        for (const DueObject& object : m_DueList)
            m_Due[size_t(object.object)] = NotDue;
    }
    m_DueList.clear();
    for (int i : qAsConst(m_Unread))
        Mark(i, DueToAsk);
    for (int i : qAsConst(m_WideReaders))
        Mark(i, DueToAsk);
    if (inputs & (ScreenReads::Blink | ScreenReads::Clock)) {
        for (int i : Timed())
            Mark(i, DueToAsk);
    }
    const auto byBlock = [](const Reader& reader, int block) { return reader.block < block; };
    for (int t = 0; t < ChangedRegisters::TakenBlockCount(); ++t) {
        const ChangedRegisters::TakenBlock taken = ChangedRegisters::TakenBlockAt(t);
        for (auto it = std::lower_bound(m_Readers.begin(), m_Readers.end(), taken.key, byBlock);
             it != m_Readers.end() && it->block == taken.key; ++it) {
            if (it->words & taken.words)
                Mark(it->object, DueRead);
        }
    }
    for (DueObject& object : m_DueList)
        object.due = m_Due[size_t(object.object)];
    std::sort(m_DueList.begin(), m_DueList.end(),
              [](const DueObject& a, const DueObject& b) { return a.object < b.object; });
}

void ScreenRefresh::Mark(int i, quint8 due)
{
    quint8& mark = m_Due[size_t(i)];
    if (mark == NotDue)
        m_DueList.push_back({i, due});
    if (mark != DueRead)
        mark = due;
}
