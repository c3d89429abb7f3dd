#pragma once
// A network of the test program's own, where a test may pull the cable of
// its loopback: the program's main thread moves into a network namespace
// that only it and what it starts afterwards (threads, peer processes) see,
// with its loopback up. Taking that loopback down makes every packet on it
// vanish without a word to either end, as a pulled cable does: open TCP
// connections stay open, their segments go unacknowledged.
//
// Entering needs the right to make namespaces (root, or a capable user
// namespace); the machine's own network is never touched.
#include <QString>

class PrivateNetwork
{
public:
    // Moves the calling thread into a network of its own, once per program;
    // later calls only tell whether that worked. False, with the reason,
    // when the system refuses.
    static bool Enter(QString* why = nullptr);
    // Brings the private loopback up or takes it down (the cable plugged
    // in or pulled); false when not inside the private network or the
    // system refuses.
    static bool SetLoopback(bool up);
};
