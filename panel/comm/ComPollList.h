#pragma once
// The poll lists of a master channel: which read-map entries the channel
// polls while a frame and pop-up windows are on screen, and which
// neighbouring entries of a poll list merge into one request. Plain
// functions over the channel's block of the communication file; the lists
// of the block never change after it was read, so they need no lock.
//
// A poll list starts with the entries polled on every screen, merges in the
// ascending lists of the screens shown (each entry once) and then appends
// the groups of entries that are polled together as they stand.
#include "ComDataFile.h"

#include <QList>
#include <QVector>

namespace ComPollList {

// Merges the ascending list `from` into the ascending list `into`, which
// stays ascending and gains no value it already holds.
void AddList(const QList<unsigned short>& from, QList<unsigned short>& into);
// Appends every list of `groups` to `into`, in order, as they stand.
void AppendList(const QVector<QList<unsigned short>>& groups, QList<unsigned short>& into);

// The poll list of a frame with no pop-up window open; a frame the block
// has no lists for polls the lists of every screen only.
QList<unsigned short> ForFrame(const StcComChannel& block, int frame);
// The poll list of a frame with the pop-up windows whose bits are set in
// openDialogs (bit i: window i).
QList<unsigned short> ForScreens(const StcComChannel& block, int frame, quint64 openDialogs);

// The poll lists of the last frames shown, kept as made: a frame's list is
// the same whenever it is shown again (the block never changes), and making
// it copies the list of entries polled on every screen, thousands of them
// on a large project, at every frame change. Used by the one thread that
// tells the channel of frame changes (the GUI thread).
class KeptFrameLists
{
public:
    static constexpr int Kept = 4;
    // ForFrame(block, frame) of the block the lists kept were made from.
    const QList<unsigned short>& ForFrame(const StcComChannel& block, int frame);

private:
    struct Entry
    {
        int frame;
        QList<unsigned short> list;
    };
    // the frame shown last first
    QVector<Entry> m_Entries;
};

// Whether read-map entry `next` may join the request of the group that
// starts with entry `first` and so far ends with entry `current`: same
// station and register type, no more than the block's merge gap behind
// `current` and the whole request within its read limit. The request also
// stays within the longest read of the channel's driver, which reads no
// more at once whatever the read limit allows; the Modbus RTU master's
// requests are cut to their limits as they go out instead.
bool IsReadContinue(const StcComChannel& block, unsigned short first, unsigned short current,
                    unsigned short next);

// Where a word request that covers the entry ends at the least (one past
// its last unit, in the units of the request's count): the S7-200 reads a
// word of two bytes at each byte address, a 32-bit register of the Modbus
// catalogue's devices is one register on the line.
int WordRequestEnd(qint8 protocol, const StcComDataMap& entry);

// The poll list cut into its requests, in polling order: each group is the
// run of neighbouring entries that IsReadContinue lets join the request of
// the group's first entry.
QVector<QVector<unsigned short>> ReadGroups(const StcComChannel& block, const QList<unsigned short>& list);

// Access kinds of the map entries that the polling round tells apart.
constexpr qint8 BitKind = 2;
constexpr qint8 LastKind = 6;
// Kinds 0 to 6 are known; any other kind (a damaged file) is refused.
inline bool IsKnownKind(qint8 kind) { return kind >= 0 && kind <= LastKind; }

} // namespace ComPollList
