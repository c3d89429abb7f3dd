#pragma once
// Format constants shared by the editor's writers and the panel's readers.
// Only constants live here: the writers and readers themselves stay separate
// code in each program, so that one mistake cannot make both sides agree on
// wrong bytes.
#include <QDataStream>

namespace PanelFormat {

// Every QDataStream of both programs uses this version, so that Qt's own types
// (QFont, QColor, QBrush, QVariant, ...) have one byte form on both sides.
// The panel runs Qt 5.6.
constexpr int StreamVersion = QDataStream::Qt_5_6;

// Record markers of the panel files.
constexpr quint8 ObjectMarker = 0xAB;      // opens an object record or a used channel slot
constexpr quint8 SlaveSlotMarker = 0xAC;   // opens a Modbus-slave slot
constexpr quint8 EmptySlotMarker = 18;     // an empty channel slot
constexpr quint8 EndMarker = 0xCD;         // ends a list or a file section

// A send code names a write-map entry of a channel: the channel in bits
// 13-14, the entry's index in bits 0-12, so a channel has at most
// WriteMapSize write-map entries.
constexpr int SendCodeChannelShift = 13;
constexpr int WriteMapSize = 1 << SendCodeChannelShift;

// The PLC image has at most this many 16-bit words: its size and every
// place in it are 16-bit fields.
constexpr int MaxImageWords = 0xFFFF;

// The macro library reads this register triple (address, send code and
// attribute word alike) through its bool reader as the first step of every
// init or close macro, so that the runtime can tell where one of the
// macros a screen change runs together ends and the next begins. No
// register has it: its attribute names area 7, which the panel does not
// have, and reads there give 0.
constexpr quint16 MacroRunMark = 0xFFFF;

// Sets the pinned version on a stream; use on every stream that is written
// to or read from a file of either program.
inline QDataStream& Pin(QDataStream& s)
{
    s.setVersion(StreamVersion);
    return s;
}

} // namespace PanelFormat
