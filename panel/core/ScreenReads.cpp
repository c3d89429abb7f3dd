#include "ScreenReads.h"

namespace ScreenReads {

void Record::Widen(Run& run, int first, int last)
{
    if (first >= run.first && last <= run.last)
        return;
    run.first = quint16(qMin<int>(first, run.first));
    run.last = quint16(qMax<int>(last, run.last));
    m_Regions[run.memory] |= ChangedRegisters::Regions(run.first, run.last);
    ++s_NewWords;
}

void Record::NoteWords(ChangedRegisters::Memory memory, int first, int last)
{
    first = qBound(0, first, ChangedRegisters::WordsPerMemory - 1);
    last = qBound(first, last, ChangedRegisters::WordsPerMemory - 1);
    // An object reads the same words at every refresh: most notes find
    // their run already there.
    Run* nearest = nullptr;
    int distance = ChangedRegisters::WordsPerMemory;
    for (Run& run : m_Runs) {
        if (run.memory != memory)
            continue;
        if (first <= run.last + 1 && last + 1 >= run.first) {
            // within it, overlapping it or next to one of its ends
            Widen(run, first, last);
            return;
        }
        const int gap = last < run.first ? run.first - last : first - run.last;
        if (gap < distance) {
            distance = gap;
            nearest = &run;
        }
    }
    if (m_Runs.size() >= MaxRuns && nearest) {
        Widen(*nearest, first, last);
        return;
    }
    m_Runs.append(Run{quint16(first), quint16(last), memory});
    m_Regions[memory] |= ChangedRegisters::Regions(quint16(first), quint16(last));
    ++s_NewWords;
}

void Record::Add(const Record& other)
{
    if (other.m_Inputs & ~m_Inputs) {
        m_Inputs |= other.m_Inputs;
        ++s_NewInputs;
    }
    for (const Run& run : other.m_Runs)
        NoteWords(run.memory, run.first, run.last);
}

bool Record::Touches(quint8 moved) const
{
    if (m_Inputs & moved)
        return true;
    if (!(moved & Registers))
        return false;
    // most objects read none of the regions that changed
    using Changed = ChangedRegisters;
    if (!Changed::All() && !(m_Regions[Changed::Local] & Changed::TakenRegions(Changed::Local))
        && !(m_Regions[Changed::Image] & Changed::TakenRegions(Changed::Image)))
        return false;
    for (const Run& run : m_Runs) {
        if (ChangedRegisters::Touches(run.memory, run.first, run.last))
            return true;
    }
    return false;
}

} // namespace ScreenReads
