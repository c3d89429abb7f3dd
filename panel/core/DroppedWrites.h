#pragma once
// PLC-image addresses whose write was dropped undelivered while their
// device was away, from the moment that device answers again. An operator's
// or a macro's dropped write is never made again; a register that a system
// service keeps equal to the panel's own state (the frame shown, the user
// logged in, the ratio) is written through HMIPar only when that state
// changes, so that without this a state that changed during the outage
// would stand wrong in the device for good. Such a service asks TakeBack
// and writes its current value once more.
//
// Addresses are the image's own, as ImageDeliveries counts them. Any thread.
namespace DroppedWrites {

// The device of `count` image addresses from `address` on, whose writes
// were dropped, answers again.
void Back(int address, int count);
// Whether one of `count` image addresses from `address` on is such an
// address; the marks of the range are cleared.
bool TakeBack(int address, int count);
// Forgets every mark (a new image).
void Clear();

} // namespace DroppedWrites
