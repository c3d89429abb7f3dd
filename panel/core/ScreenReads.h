#pragma once
// What a screen object's refresh read: the words of the register memory,
// the blink phase and the clock. The blink phase turns several times a
// second, the clock (its second, and the clock registers the 1 s duty
// writes) once a second, and a tenth of the words may change at every
// tick; the host window refreshes only the objects that read what moved,
// at an earlier refresh: the others would find nothing new. A refresh
// that reads one marks the record of the watch around it. Only the GUI
// thread watches; other threads' reads mark nothing.
#include "ChangedRegisters.h"
#include "SpcData.h"

#include <QVarLengthArray>
#include <QtGlobal>
#include <memory>

namespace ScreenReads {

enum Input : quint8 {
    Blink = 1,
    Clock = 2,
    // words of the register memory changed (ChangedRegisters says which)
    Registers = 4,
};

// What the refreshes of one object read, gathered over its refreshes: once
// read, always followed, for an object that reads a word only in some
// states reaches them through a change of what it read before.
class Record
{
public:
    quint8 Inputs() const { return m_Inputs; }
    void Note(Input input)
    {
        if (m_Inputs & input)
            return;
        m_Inputs |= input;
        ++s_NewInputs;
    }
    // Words first to last (inclusive) of a memory.
    void NoteWords(ChangedRegisters::Memory memory, int first, int last);
    // Adds what another record read.
    void Add(const Record& other);
    // Whether it read one of the inputs that moved; with Registers among
    // them, a word ChangedRegisters took counts too.
    bool Touches(quint8 moved) const;
    // The words read, as runs of neighbouring words of one memory.
    struct Run
    {
        quint16 first;
        quint16 last;
        ChangedRegisters::Memory memory;
    };
    int Runs() const { return int(m_Runs.size()); }
    const Run& RunAt(int i) const { return m_Runs.at(i); }
    // Counts the times any record took an input it had not read before:
    // who keeps a list of the records that read the blink phase or the
    // clock knows when to look again.
    static quint64 NewInputs() { return s_NewInputs; }
    // The same for words: counts the times any record's runs grew.
    static quint64 NewWords() { return s_NewWords; }

private:
    static inline quint64 s_NewInputs = 0;
    static inline quint64 s_NewWords = 0;
    // Widens a run to take first to last in.
    void Widen(Run& run, int first, int last);
    // Beyond this many runs a new one widens the nearest of its memory: an
    // object that reads words all over is followed on more words than it
    // reads, never on fewer.
    static constexpr int MaxRuns = 32;
    // what Touches looks at first lies together, before the runs
    quint8 m_Inputs = 0;
    // the regions of each memory its runs lie in (ChangedRegisters::Regions)
    quint64 m_Regions[ChangedRegisters::Memories] = {};
    QVarLengthArray<Run, 4> m_Runs;
};

// The record of one object, shared by whatever refreshes it.
using SharedRecord = std::shared_ptr<Record>;

// the record of the refresh this thread runs now, or none
inline thread_local Record* t_Record = nullptr;

inline void Note(Input input)
{
    if (t_Record)
        t_Record->Note(input);
}

// A read of `words` local words from `address`: the clock registers among
// them are a read of the clock too.
inline void NoteLocalWords(int address, int words)
{
    if (!t_Record || words <= 0)
        return;
    if (address <= SysReg::WeekDay && address + words > SysReg::Year)
        t_Record->Note(Clock);
    t_Record->NoteWords(ChangedRegisters::Local, address, address + words - 1);
}

// A read of `words` words of the PLC image from word `first`.
inline void NoteImageWords(int first, int words)
{
    if (t_Record && words > 0)
        t_Record->NoteWords(ChangedRegisters::Image, first, first + words - 1);
}

// A read of `bytes` bytes of the PLC image's byte view from `firstByte`:
// the words that hold them.
inline void NoteImageBytes(int firstByte, int bytes)
{
    if (t_Record && bytes > 0)
        t_Record->NoteWords(ChangedRegisters::Image, firstByte / 2, (firstByte + bytes - 1) / 2);
}

// Marks *record with what is read while the watch lives; a refresh within
// a refresh (one that waits in an event loop of its own) marks its own
// record and gives the outer one back.
class Watch
{
public:
    explicit Watch(Record* record)
        : m_Outer(t_Record)
    {
        t_Record = record;
    }
    ~Watch() { t_Record = m_Outer; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    Record* m_Outer;
};

} // namespace ScreenReads
