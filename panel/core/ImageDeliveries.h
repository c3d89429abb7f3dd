#pragma once
// When a device last delivered each PLC-image address, as a count of
// deliveries: a polling thread marks the addresses an answer stored. The
// history and the alarms act only on values delivered since they last
// looked, so that a value no device sent (the image's 0 before the first
// answer, a value of a device that stopped answering, an operator's write
// that never reached it) is neither stored nor raises or clears anything.
//
// Addresses are the image's own (word indices, byte addresses inside a
// byte-addressed range), as ImageWrites counts them. The marks and the
// count are guarded by g_ComDateLock: set under its write lock, read under
// either.
#include <QtGlobal>

namespace ImageDeliveries {

// Marks `count` image addresses from `address` on as delivered now; the
// caller holds the image's write lock.
void Mark(int address, int count);
// The number of deliveries so far; the caller holds the image's lock.
quint64 Now();
// Whether every one of `count` image addresses from `address` on was
// delivered after the moment `since` (a value of Now()); the caller holds
// the image's lock.
bool Since(int address, int count, quint64 since);
// Forgets every delivery (a new image); the caller holds the write lock.
void Clear();

} // namespace ImageDeliveries
