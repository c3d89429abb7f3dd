#pragma once
// Which words of the register memory changed since the host window last
// looked: one bit per word of the local words and of the PLC image, set by
// the stores of any thread and taken by the GUI thread at its refresh tick.
// With them a refresh tick reaches only the objects that read a changed
// word instead of all of them. A change that names no word (a memory
// cleared or replaced, the recipe memory, the control bits) counts as a
// change of everything.
//
// A store sets its word's bit before it counts the change (the count of
// RegisterMemory.h), and the tick reads the count before it takes the bits:
// a change whose bit the tick missed moves the count past the one it read,
// and the next tick takes it.
#include <QtGlobal>
#include <atomic>

class ChangedRegisters
{
public:
    enum Memory : quint8 {
        Local = 0,
        Image = 1,
    };
    static constexpr int Memories = 2;
    static constexpr int WordsPerMemory = 0x10000;

    // Any thread: word `index` of the memory changed.
    static void NoteWord(Memory memory, quint16 index);
    // Any thread: a change that cannot be pinned to words.
    static void NoteAll();

    // GUI thread: takes the changes noted since the previous Take; they are
    // what Touches and All answer until the next one.
    static void Take();
    // Whether the taken changes include one of everything.
    static bool All() { return s_TakenAll; }
    // Whether a word from first to last (inclusive) of the memory is among
    // the taken changes (or they include everything).
    static bool Touches(Memory memory, quint16 first, quint16 last)
    {
        if (s_TakenAll)
            return true;
        // most runs are a word or two, in a block where nothing changed
        const int firstBlock = first / 64;
        if (last / 64 == firstBlock && !(s_TakenSummary[memory][firstBlock / 64] & (quint64(1) << (firstBlock % 64))))
            return false;
        return TouchesTaken(memory, first, last);
    }
    // Whether nothing at all was taken.
    static bool None() { return !s_TakenAll && s_TakenBlocks == 0; }
    // The taken changes block by block (64 words each), for whoever finds
    // its readers from the words that changed rather than the other way
    // round: a block's key (memory * Blocks + block) and its words' bits.
    static constexpr int Blocks = WordsPerMemory / 64;
    struct TakenBlock
    {
        int key;
        quint64 words;
    };
    static int TakenBlockCount() { return s_TakenBlocks; }
    static TakenBlock TakenBlockAt(int i)
    {
        const int key = s_TakenList[i];
        return {key, s_Taken[key / Blocks][key % Blocks]};
    }
    // The regions of RegionWords words of the memory with a taken change,
    // a bit each: a reader of other regions is passed over at a glance.
    static constexpr int RegionWords = 1024;
    static quint64 TakenRegions(Memory memory) { return s_TakenRegions[memory]; }
    // The region bits of words first to last (inclusive).
    static quint64 Regions(quint16 first, quint16 last)
    {
        const int a = first / RegionWords;
        const int b = last / RegionWords;
        return (b == 63 ? ~quint64(0) : (quint64(1) << (b + 1)) - 1) & ~((quint64(1) << a) - 1);
    }

private:
    static constexpr int SummaryWords = Blocks / 64;

    static bool TouchesTaken(Memory memory, quint16 first, quint16 last);

    // The changes as the stores set them: a bit per word, and a bit per
    // block of 64 words that says where to look.
    static std::atomic<quint64> s_Words[Memories][Blocks];
    static std::atomic<quint64> s_Summary[Memories][SummaryWords];
    static std::atomic<bool> s_All;

    // The changes taken, GUI thread only; the blocks taken are listed to
    // clear them at the next Take.
    static quint64 s_Taken[Memories][Blocks];
    static quint64 s_TakenSummary[Memories][SummaryWords];
    static quint16 s_TakenList[Memories * Blocks];
    static inline quint64 s_TakenRegions[Memories] = {};
    static inline int s_TakenBlocks = 0;
    static inline bool s_TakenAll = false;
};
