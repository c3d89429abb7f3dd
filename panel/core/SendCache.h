#pragma once
// Write requests of PLC-image registers, waiting for their channel's polling
// thread. A write into the PLC image changes the image at once and leaves a
// request here (DataAccess.h); the polling thread of the register's channel
// takes it in its next round and writes the register to the device.
//
// A request is named by the register's send code: bits 13-14 the channel
// (0 COM1, 1 COM2, 2 Ethernet, 3 the fourth master slot), bits 0-12 the index
// of the register's entry in that channel's write map. A code above 0x7FFF
// marks a register that is never sent.
//
// Per channel there are two queues of (index, value) entries:
// - the HMI queue (screen objects, keyboards, system services) holds at most
//   31 entries; a write to a full queue drops the oldest entry, logs the
//   lost write and keeps its index for the polling thread, which reports it
//   to the operator (TakeDropped). The same index may stand in it several
//   times.
// - the macro queue (the macro library) never holds an index twice (a second
//   write of a queued index is ignored: the earlier entry keeps its value)
//   and holds at most 1024 entries; a writer that finds it full waits until
//   the polling thread has taken an entry, looking again at least once a
//   second.
//
// Consumers: the polling thread of a channel is the only consumer of that
// channel's queues. It calls GetSendData and at once GetData (or
// GetMacroSendData and at once GetMacroData): GetSendData takes the whole
// first entry and hands out its index, the following GetData hands out the
// value of that same entry, so that an entry dropped in between cannot
// separate them. For a bit entry the value is the word holding the bit; for
// word entries the thread takes the words from the PLC image.
//
// A write that cannot be delivered (its device has stopped answering while
// it waited) is taken out by its polling thread (Take) and reported, never
// sent later.
//
// One mutex guards every queue of every channel. No other lock is taken while
// it is held; callers queue only after releasing the image lock. A count of
// each channel's entries, changed under the mutex, lets the polling thread
// pass an empty channel by (mostly it is) without the mutex or the clock: an
// entry counts from the moment it stands in its queue.
#include <QList>
#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>
#include <atomic>
#include <functional>

class SendCache
{
public:
    static constexpr int ChannelCount = 4;
    static constexpr int HmiLimit = 31;
    static constexpr int MacroLimit = 1024;
    static constexpr quint16 LastSentCode = 0x7FFF;

    static quint8 Channel(quint16 sendCode) { return quint8(sendCode >> 13); }
    static quint16 Index(quint16 sendCode) { return sendCode & 0x1FFF; }

    // Queues one entry: into the macro queue when macro is true, else into
    // the HMI queue. Nothing for a code above 0x7FFF.
    void SetSendData(quint16 sendCode, quint16 value, bool macro);

    // Take the first entry of the channel's HMI queue: its index now, its
    // value with the following GetData. False when the queue is empty (or,
    // for GetData, when no index was taken); also false for a channel
    // above 3.
    bool GetSendData(quint8 channel, quint16& index);
    bool GetData(quint8 channel, quint16& value);

    // The same for the macro queue.
    bool GetMacroSendData(quint8 channel, quint16& index);
    bool GetMacroData(quint8 channel, quint16& value);

    // Copies of the indexes queued now, oldest first.
    QList<quint16> GetQueue(quint8 channel);
    QList<quint16> GetMacroQueue(quint8 channel);

    bool SendEmpty(quint8 channel);
    bool MacroSendEmpty(quint8 channel);
    // Whether either queue of the channel holds an entry, without the mutex:
    // the polling thread asks before every request and mostly finds none.
    bool HasEntries(quint8 channel) const { return channel < ChannelCount && m_Entries[channel].load() != 0; }

    // The indexes of the channel's HMI writes dropped from a full queue
    // since the last call, each once, the one dropped last at the end; the
    // record is emptied. Only the polling thread knows the write-map entry
    // of an index, so the report is its: the screen's thread that dropped
    // the write holds no lock the report may need. Without the mutex while
    // nothing was dropped.
    QList<quint16> TakeDropped(quint8 channel);

    // An entry taken out unsent.
    struct TakenWrite
    {
        quint16 index;
        quint16 value;
        bool macro;
    };
    // Removes from both queues of the channel every entry whose index
    // `which` picks and returns them, HMI entries first, each queue oldest
    // first; the other entries keep their order. `which` is asked under the
    // mutex: it takes no lock.
    QList<TakenWrite> Take(quint8 channel, const std::function<bool(quint16 index)>& which);

private:
    struct Entry
    {
        quint16 index;
        quint16 value;
    };

    struct Queue
    {
        QList<Entry> entries;
        // Value of the entry whose index was taken last, until GetData.
        bool valuePending = false;
        quint16 pendingValue = 0;
    };

    bool TakeIndex(Queue* queues, quint8 channel, quint16& index);
    bool TakeValue(Queue* queues, quint8 channel, quint16& value);
    QList<quint16> Indexes(const Queue* queues, quint8 channel);
    bool IsEmpty(const Queue* queues, quint8 channel);
    bool MacroHasIndex(quint8 channel, quint16 index) const;

    QMutex m_Mutex;
    std::atomic<int> m_Entries[ChannelCount] = {};   // both queues of the channel
    // Dropped HMI indexes not yet taken: at most one per write-map index.
    QList<quint16> m_Dropped[ChannelCount];
    std::atomic<bool> m_HasDropped[ChannelCount] = {};
    QWaitCondition m_MacroTaken;
    Queue m_Hmi[ChannelCount];
    Queue m_Macro[ChannelCount];
};

extern SendCache g_SendCache;
