#pragma once
// The looks of a face with one look per state, read in a row from the
// record, and the state choice the register-driven multi-state faces share:
// a value is the state's index (mode 0), a single set bit (mode 1) or one
// of the states' custom values (mode 2).
#include "PaintLamp.h"

#include <QDataStream>
#include <QList>
#include <memory>
#include <vector>

namespace StateLooks {

constexpr int ByIndex = 0;
constexpr int BySetBit = 1;
constexpr int ByCustomValue = 2;

// Reads count looks; stops at the first damaged one (the stream's status
// is then set). A count the rest of the stream cannot hold is damaged.
void Read(QDataStream& stream, int count, std::vector<HeldLook>& looks);

// Reads count register triples or colours, bounded the same way.
bool CountFits(QDataStream& stream, int count, int minBytesEach);

// The state a single set bit names among count states (bits must be below
// limitBits); -1 when value is 0, has several bits or names no state.
int SetBitState(quint64 value, int count, int limitBits = 64);

} // namespace StateLooks
