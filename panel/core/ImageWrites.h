#pragma once
// When the register access functions last wrote each PLC-image address, as a
// count of writes. A polling thread notes the count before it sends a read
// request; when the answer comes it keeps every register written since, as
// that write is newer than what the device answered and takes its words from
// the image when it goes out. Without this, an answer that arrives while an
// operator's write is between the image and its queue puts the device's old
// value into the image, and the write then sends that old value.
//
// The marks are guarded by g_ComDateLock: set under its write lock, read
// under either; the count itself may be read without the lock.
#include <QtGlobal>

namespace ImageWrites {

// The number of writes so far.
quint32 Now();
// Marks `count` image addresses from `address` on as written now; the caller
// holds the image's write lock.
void Mark(int address, int count);
// Whether one of `count` image addresses from `address` on was written after
// the moment `since` (a value of Now()).
bool WrittenSince(int address, int count, quint32 since);

} // namespace ImageWrites
