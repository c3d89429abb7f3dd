#pragma once
// When a device last delivered each PLC-image address, as a count of
// deliveries, and what it delivered there: a polling thread marks the
// addresses an answer stored. The history and the alarms act only on values
// delivered since they last looked, so that a value no device sent (the
// image's 0 before the first answer, a value of a device that stopped
// answering, an operator's write that never reached it) is neither stored
// nor raises or clears anything. A write that is dropped undelivered or
// refused puts back what its device was last known to hold (ShowDelivered),
// so that no screen shows it as done: what it last delivered there, or what
// a write it confirmed put there, and where it has done neither the image's
// start, 0, as the screens showed it before the write.
//
// Addresses are the image's own (word indices, byte addresses inside a
// byte-addressed range), as ImageWrites counts them; at a byte address the
// delivered value is that byte. The marks, the values and the count are
// guarded by g_ComDateLock: set under its write lock, read under either.
#include <QtGlobal>

namespace ImageDeliveries {

// Marks `count` image addresses from `address` on as delivered now, with
// the values they hold in the image: words, or bytes when `bytes` is set.
// An address delivered for the first time counts as a changed word
// (ChangedRegisters), whether or not its value changed.
// The caller holds the image's write lock.
void Mark(int address, int count, bool bytes = false);
// The same for the bits of `mask` of one word: word `address`, or with
// `bytes` the two bytes from `address` on (the mask's low byte first).
void MarkBits(int address, quint16 mask, bool bytes = false);
// Keeps the bits of `mask` of `value` (laid out as for MarkBits) as what the
// device holds there, without marking a delivery: a device's word read to
// change one of its bits, whose changed word is not the device's yet, or
// what a write the device confirmed put there.
void KeepBits(int address, quint16 value, quint16 mask, bool bytes = false);
// Puts back into the image the bits of `mask` (0xFFFF: the whole unit;
// with `bytes` the low byte of the mask for even, the high byte for odd
// positions from `address` on) as the device was last known to hold them
// (0 where it never told); the other bits keep their values.
// The caller holds the image's write lock.
void ShowDelivered(int address, int count, quint16 mask, bool bytes = false);
// The number of deliveries so far; the caller holds the image's lock.
quint64 Now();
// Whether every one of `count` image addresses from `address` on was
// delivered after the moment `since` (a value of Now()); the caller holds
// the image's lock.
bool Since(int address, int count, quint64 since);
// Whether bit `bit` (0..15) of the unit at `address` (a word, or with
// `bytes` the two bytes from `address` on, laid out as for MarkBits) was
// delivered after the moment `since`: by a delivery of its whole word or
// byte, or of the bit itself, and not by another bit of it (bits of other
// read blocks share it). The caller holds the image's lock.
bool BitSince(int address, int bit, bool bytes, quint64 since);
// Marks `count` image addresses from `address` on as held by a channel's
// read map: a device is polled for them, so their value is the device's to
// deliver. The caller holds the image's write lock.
void NotePolled(int address, int count);
// Whether one of `count` image addresses from `address` on is held by a
// read map; the caller holds the image's lock.
bool Polled(int address, int count);
// Forgets every delivery and every polled address (a new image); the
// caller holds the write lock.
void Clear();

} // namespace ImageDeliveries
