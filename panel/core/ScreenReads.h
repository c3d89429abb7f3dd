#pragma once
// What a screen object's refresh read beside its registers. The blink phase
// turns several times a second and the clock (its second, and the clock
// registers the 1 s duty writes) once a second; when nothing else changed,
// the host window refreshes only the objects that read the input that
// moved, at an earlier refresh: the others would find nothing new. A
// refresh that reads one marks the flags of the watch around it. Only the
// GUI thread watches; other threads' reads mark nothing.
#include "SpcData.h"

#include <QtGlobal>

namespace ScreenReads {

enum Input : quint8 {
    Blink = 1,
    Clock = 2,
};

// the flags of the refresh this thread runs now, or none
inline thread_local quint8* t_Flags = nullptr;

inline void Note(Input input)
{
    if (t_Flags)
        *t_Flags |= input;
}

// A read of `words` local words from `address`: the clock registers among
// them are a read of the clock.
inline void NoteLocalWords(int address, int words)
{
    if (t_Flags && address <= SysReg::WeekDay && address + words > SysReg::Year)
        *t_Flags |= Clock;
}

// Marks *flags with what is read while the watch lives; a refresh within a
// refresh (one that waits in an event loop of its own) marks its own flags
// and gives the outer ones back.
class Watch
{
public:
    explicit Watch(quint8* flags)
        : m_Outer(t_Flags)
    {
        t_Flags = flags;
    }
    ~Watch() { t_Flags = m_Outer; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    quint8* m_Outer;
};

} // namespace ScreenReads
