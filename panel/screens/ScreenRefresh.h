#pragma once
// The 5 ms refresh of the objects of one screen (a frame or a window),
// called by the host's refresh of its screens (HostRefresh) instead of one
// connection to the host window's signalUpControl per object, and the
// objects' slotTimeUpdate called in the order they were built, skipping
// those deleted since. A signal sent to three hundred
// receivers spends more in the sending than most objects spend looking at
// their registers. When only some words of the register memory changed,
// or only the blink phase or the clock moved, only the objects that read
// one of them at an earlier refresh are refreshed. Child of the screen, it
// goes with it. An object leaves the list as it goes (the screen is told
// when a child leaves it): a round then looks at each due object's entry
// and record only, with no guard of its own to load. GUI thread only.
#include "ScreenReads.h"

#include <QObject>
#include <QPointer>
#include <QVector>
#include <vector>

class HostRefresh;
class QWidget;
class RefreshDemand;

class ScreenRefresh : public QObject
{
    Q_OBJECT
public:
    // The refresh of screen, made on the first call and joined to the
    // host's refresh of its screens.
    static ScreenRefresh* Of(QWidget* screen, QObject* host);
    ~ScreenRefresh() override;

    // Shows a screen just built and refreshes its objects at once, before
    // the event loop paints it: they take what they show at their first
    // refresh (a value, being shown at all) on a shown screen, as at any
    // refresh, and what they change joins the screen's first paint. Shown
    // and refreshed only at the next tick, each object whose first refresh
    // changed what it shows would paint a second time, and the screen under
    // it and the objects around it with it. False when a refresh ended the
    // screen.
    static bool ShowRefreshed(QWidget* screen);

    // Adds an object whose class has the slot slotTimeUpdate(); false when
    // it has none.
    bool Add(QObject* object);

    // The object, one of the screen's, follows the host's signal (SIGNAL()
    // name) with its slot (SLOT() name) through the host's one connection
    // to it, after the screen's objects that followed it before, as long as
    // it stays on the screen; false where the host does not relay the
    // signal (HostRefresh::Relay) or the slot takes arguments, the object
    // then to be connected on its own.
    bool Follow(QObject* object, const char* signal, const char* slot);

    // How an object's slotTimeUpdate is called: straight through the
    // moc-made function of the class that declares it, with the slot's
    // index within that class. Through QMetaObject::metacall each call
    // would look at the object's private data (for a dynamic meta-object)
    // and pass down the virtual qt_metacall of every class between the
    // object's and the declaring one: memory the refresh of a due object
    // would not touch otherwise, at every refresh of every object.
    using SlotCall = void (*)(QObject*, QMetaObject::Call, int, void**);

    // What the refresh of an object of one class reads first of the
    // object's own parts (its face, its conditions), asked of the memory
    // while the object before it refreshes: a due object's parts lie apart
    // on the heap, and reached in turn each one is waited for. The call
    // gets the object, whose own memory was asked for a turn earlier, and
    // asks for its parts with Ask; it reads nothing else of them.
    using Ahead = void (*)(const QObject*);
    // Sets the call of the class (exactly that class) for the program's
    // time; true, for a registration at start-up.
    static bool AskAhead(const QMetaObject* meta, Ahead ahead);
    // Asks the memory for the parts (null ones, or ones that went, do no
    // harm: asking reads nothing).
    template<typename... Parts>
    static void Ask(const Parts*... parts)
    {
        (__builtin_prefetch(parts), ...);
    }

    struct Slot
    {
        SlotCall call = nullptr;
        // within the declaring class
        int method = -1;
        // within the object's class, as QMetaObject numbers it
        int index = -1;
        Ahead ahead = nullptr;
        // the class is a widget's, whose data its refresh reads (shown,
        // hidden, its place): 1, else 0
        int widget = 0;
    };
    // The slot of the object's class; of no call where it has none.
    static Slot RefreshSlotCall(const QObject* object);

    // The method index of the object's slotTimeUpdate(), -1 when its class
    // has none.
    static int RefreshSlot(const QObject* object);

    int Objects() const { return int(m_Objects.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    // One refresh tick: every object's slotTimeUpdate.
    void slotTimeUpdate();
    // A refresh tick at which only the inputs of ScreenReads moved (a mask
    // of them; with Registers, the words ChangedRegisters took): the
    // objects that read one of them, and those not refreshed yet. One that
    // holds a refresh demand is made due at this tick instead, and
    // refreshed with the other holders.
    void slotInputsUpdate(quint8 inputs);

private:
    // The host sent the signal of that index: the slots that follow it,
    // of the objects that did when it was sent.
    void Relayed(int signal);

    friend class HostRefresh;
    explicit ScreenRefresh(QWidget* screen);

    // Takes a gone object (or one that left the screen) out of the list:
    // its entry stays, empty, so that the places kept of the others hold.
    void Forget(QObject* object);

    // Marks the whole of a screen just shown for its first paint.
    static void MarkWhole(QWidget* screen);

    // Refreshes the i-th object; false when this refresh went with it.
    // alive is this refresh, guarded once for a whole round rather than
    // for each of its objects.
    bool Refresh(int i, const QPointer<ScreenRefresh>& alive);
    // The refresh of the i-th object at a tick at which inputs moved, if
    // it read one of them (or was not refreshed yet; with no inputs, it is
    // known to have read one); false when this refresh went with it.
    bool RefreshIfMoved(int i, quint8 inputs, const QPointer<ScreenRefresh>& alive);
    // Asks the memory for what the refresh of the i-th object reads first
    // (its entry's object, demand and record), or for its entry alone: a
    // due object is seldom where the one before it was, and waiting for
    // each of them in turn costs more than the rest of the dispatch.
    void Prefetch(int i) const;
    void PrefetchEntry(int i) const;
    // Asks for the parts of the i-th object (its widget's data and what
    // its class's Ahead names), a turn after Prefetch asked for the object.
    void PrefetchParts(int i) const;
    // The places of the objects that read the blink phase or the clock,
    // and of those not refreshed yet, made anew when a record took one of
    // these inputs or an object was added.
    const QVector<int>& Timed();
    // Lists in m_DueList the objects to look at when words changed (and the
    // other inputs moved), in the order they were built: the readers of
    // the words taken, those not refreshed yet, and the timed ones when the
    // blink phase or the clock moved too.
    void MarkDue(quint8 inputs);
    // Marks the i-th object due for that reason; a word it read wins.
    void Mark(int i, quint8 due);
    // Makes m_Readers anew from the objects' records.
    void IndexReaders();

    struct Entry
    {
        // null once it went or left the screen
        QObject* object;
        Slot slot;
        // what it read at its refreshes, none before the first; shared with
        // its refresh demand, which is looked up then
        ScreenReads::SharedRecord reads;
        RefreshDemand* demand = nullptr;
    };
    QVector<Entry> m_Objects;
    // the host's refresh this one joined, null once it went
    HostRefresh* m_Host = nullptr;
    // A turn of the blink phase or a new second looks at these only: most
    // objects read neither, and looking at every object's record costs
    // more than refreshing the few that do.
    QVector<int> m_Timed;
    quint64 m_TimedInputs = 0;
    int m_TimedObjects = -1;
    // Who reads which words, by block of 64 words: at a tick with a few
    // changed words the readers of their blocks are found at once, rather
    // than by asking every object's record (scattered in memory, one cache
    // miss or two each). Sorted by block; made anew when a record's words
    // grew or an object was added or refreshed for the first time.
    struct Reader
    {
        int block;
        int object;
        quint64 words;
    };
    std::vector<Reader> m_Readers;
    // objects whose words span too many blocks to list: asked one by one
    QVector<int> m_WideReaders;
    // objects not refreshed yet: they read what they read at their first
    // refresh
    QVector<int> m_Unread;
    quint64 m_ReadersWords = 0;
    int m_ReadersObjects = -1;
    bool m_ReadersStale = true;
    // What MarkDue found of each object: nothing to do, a word it read
    // changed, or its record is to be asked.
    enum Due : quint8 {
        NotDue,
        DueRead,
        DueToAsk,
    };
    std::vector<quint8> m_Due;
    // The objects MarkDue found due, and why: a tick reaches a few dozen
    // of some hundreds, and goes through these alone rather than through a
    // mark for every object (cleared, then looked at, at every tick).
    struct DueObject
    {
        int object;
        quint8 due;
    };
    std::vector<DueObject> m_DueList;

    // The objects that follow one of the host's other signals, in the order
    // they began to; null once gone or off the screen.
    struct Follower
    {
        QObject* object;
        int signal;
        int method;
    };
    QVector<Follower> m_Followers;
};
