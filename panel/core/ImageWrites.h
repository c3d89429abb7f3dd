#pragma once
// When the register access functions last wrote each PLC-image address, as a
// count of writes. A polling thread notes the count before it sends a read
// request; when the answer comes it keeps every register written since, as
// that write is newer than what the device answered and takes its words from
// the image when it goes out. Without this, an answer that arrives while an
// operator's write is between the image and its queue puts the device's old
// value into the image, and the write then sends that old value.
//
// A write also stays held from its mark until it is queued: an answer
// stored in that gap finds it neither in the queue nor newer than its
// request, yet must keep it.
//
// The marks are guarded by g_ComDateLock: set under its write lock, read
// under either; the count and the holds may be read without the lock.
#include <QtGlobal>
#include <atomic>

namespace ImageWrites {

// The counts behind Now and AnyUnqueued, inline for the polling threads,
// which look at both around every request.
namespace Counts {
extern std::atomic<quint32> writes;
// writes marked and not queued yet, counted after (and uncounted after) their addresses
extern std::atomic<quint32> held;
} // namespace Counts

// The number of writes so far.
inline quint32 Now() { return Counts::writes.load(); }
// Image addresses that one write marked.
struct Range {
    int address = 0;
    int count = 0;
    bool held = false;   // made by Mark and not queued yet
};

// Marks `count` image addresses from `address` on as written now and holds
// them until Queued(); the caller holds the image's write lock.
Range Mark(int address, int count);
// The write that marked `range` is in its queue now (or was not queued).
void Queued(const Range& range);
// Whether one of `count` image addresses from `address` on holds a write
// that is not queued yet. A reader that stores an answer asks this, and then
// the queue, under the image's write lock.
bool Unqueued(int address, int count);
// Whether any write is marked and not queued yet: when none is, no address
// needs the look of Unqueued.
inline bool AnyUnqueued() { return Counts::held.load() != 0; }
// Whether one of `count` image addresses from `address` on was written after
// the moment `since` (a value of Now()).
bool WrittenSince(int address, int count, quint32 since);

} // namespace ImageWrites
