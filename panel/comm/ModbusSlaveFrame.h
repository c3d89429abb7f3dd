#pragma once
// The frames of Modbus RTU as the panel's slave finds them on its line: a
// frame's CRC, and where a frame ends as far as its first bytes tell.
#include <QtGlobal>

namespace ModbusSlaveFrame {

// Second codes of the single and multiple register writes.
constexpr quint8 WriteRegisterAlt = 65;
constexpr quint8 WriteRegistersAlt = 67;

// Smallest frame that holds a station, a function and a CRC.
constexpr int MinFrame = 4;

// Whether the last two of the frame's `length` bytes are the CRC of the others.
bool HasIntactCrc(const char* frame, int length);

// Where a frame on the line ends, as far as its first `received` bytes
// tell: the frames of other stations may be requests or answers, those of
// the own station and broadcasts are requests. Of the lengths the frame's
// function allows, the first at which its CRC holds ends it. A damaged
// frame (no CRC holds) ends at one of its lengths where a whole, intact
// frame follows it, when lookBehind: a slave that reads late finds both,
// and a station answers or asks right behind another's frame. Otherwise
// another station's damaged frame with a single length ends there, and
// one that may be of two lengths only on the silence: ended at the longer,
// it would take the start of the next frame with it. As a length function
// of the line (Transport::AnswerLength).
int FrameLength(quint8 ownStation, const char* frame, int received, bool lookBehind = true);

} // namespace ModbusSlaveFrame
