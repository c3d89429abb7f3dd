/*
 * Collects changed words as bits from any thread and hands them to the GUI thread in batches.
 * NoteWord sets a word bit and a summary bit for its block of 64; Take moves both into plain
 * arrays by atomic exchange, and TouchesTaken searches those arrays, so its answers stay the same
 * until the next Take.
 */
#include "ChangedRegisters.h"

#include <QtAlgorithms>

std::atomic<quint64> ChangedRegisters::s_Words[Memories][Blocks] = {};
std::atomic<quint64> ChangedRegisters::s_Summary[Memories][SummaryWords] = {};
std::atomic<bool> ChangedRegisters::s_All{false};
quint64 ChangedRegisters::s_Taken[Memories][Blocks] = {};
quint64 ChangedRegisters::s_TakenSummary[Memories][SummaryWords] = {};
quint16 ChangedRegisters::s_TakenList[Memories * Blocks] = {};

void ChangedRegisters::NoteWord(Memory memory, quint16 index)
{
    const int block = index / 64;
    // The word's bit before the block's: a Take that finds the block finds
    // the bit, and one that takes the block before it is set sees the bit
    // at the next Take.
    s_Words[memory][block].fetch_or(quint64(1) << (index % 64));
    s_Summary[memory][block / 64].fetch_or(quint64(1) << (block % 64));
}

void ChangedRegisters::NoteAll()
{
    s_All.store(true);
}

void ChangedRegisters::Take()
{
    // Only the blocks listed by the previous Take are cleared, which spares a pass over both
    // memories.
    for (int i = 0; i < s_TakenBlocks; ++i) {
        const quint16 entry = s_TakenList[i];
        s_Taken[entry / Blocks][entry % Blocks] = 0;
        s_TakenSummary[entry / Blocks][entry % Blocks / 64] = 0;
    }
    s_TakenBlocks = 0;
    s_TakenRegions[Local] = s_TakenRegions[Image] = 0;
    s_TakenAll = s_All.exchange(false);
    for (int memory = 0; memory < Memories; ++memory) {
        for (int s = 0; s < SummaryWords; ++s) {
            quint64 summary = s_Summary[memory][s].exchange(0);
            while (summary) {
                const int block = s * 64 + int(qCountTrailingZeroBits(summary));
                // Drops the lowest set bit, so each block is visited once and the list can't
                // outgrow its array.
                summary &= summary - 1;
                const quint64 bits = s_Words[memory][block].exchange(0);
                // Empty when an earlier Take got the word bit before its store had set the summary
                // bit.
                if (!bits)
                    continue;
                s_Taken[memory][block] = bits;
                s_TakenSummary[memory][block / 64] |= quint64(1) << (block % 64);
                s_TakenList[s_TakenBlocks++] = quint16(memory * Blocks + block);
                s_TakenRegions[memory] |= quint64(1) << (block * 64 / RegionWords);
            }
        }
    }
}

bool ChangedRegisters::TouchesTaken(Memory memory, quint16 first, quint16 last)
{
    if (s_TakenBlocks == 0 || last < first)
        return false;
    const int firstBlock = first / 64;
    const int lastBlock = last / 64;
    for (int block = firstBlock; block <= lastBlock; ++block) {
        quint64 bits = s_Taken[memory][block];
        if (!bits)
            continue;
        // For words 70 to 75, both in block 1, this mask drops bits 0 to 5 and the next one keeps
        // bits 0 to 11, leaving 6 to 11.
        if (block == firstBlock)
            bits &= ~quint64(0) << (first % 64);
        if (block == lastBlock)
            bits &= ~quint64(0) >> (63 - last % 64);
        if (bits)
            return true;
    }
    return false;
}
