#pragma once
// Typed access to the register memory. A register is named by the three
// values of its record's register triple: address, send code and attribute
// word (bits 0-3 bit number, bits 7-9 area: 0 local words, 1 PLC image,
// 2 recipe memory, 3 control bits; bits 13-15 value class).
//
// 32-bit and float values take two registers, the low half first, except a
// single value inside a byte-addressed PLC range, which is stored most
// significant byte first. A write into the PLC image also hands one write
// request to the port's write queue (DataWrite: the HMI queue,
// DataWriteMacro: the macro queue).
//
// Instantiated for T = bool, unsigned short, short, unsigned int, int, float
// (DataListRead: char instead of bool). An access that would reach past the
// end of its area reads 0 (false) and writes nothing.
#include <QList>
#include <QtGlobal>

// Attribute word fields.
namespace RegAttr {
constexpr quint16 AreaLocal = 0;
constexpr quint16 AreaPlc = 1;
constexpr quint16 AreaRecipe = 2;
constexpr quint16 AreaCtrlBit = 3;
inline quint16 Area(quint16 attribute) { return (attribute >> 7) & 0x7; }
inline quint16 BitNo(quint16 attribute) { return attribute & 0xF; }
inline quint16 ValueClass(quint16 attribute) { return (attribute >> 13) & 0x7; }
// The 16-bit words a value of the attribute's value class takes: 32-bit
// values and floats two, a bit is read from its word.
inline int Words(quint16 attribute)
{
    const quint16 valueClass = ValueClass(attribute);
    return valueClass >= 2 && valueClass <= 4 ? 2 : 1;
}
// The number base of a word: 4 is BCD.
constexpr quint16 BaseBcd = 4;
inline quint16 Base(quint16 attribute) { return (attribute >> 10) & 0x7; }
} // namespace RegAttr

template<typename T>
T DataRead(quint16 address, quint16 sendCode, quint16 attribute);

template<typename T>
void DataWrite(quint16 address, quint16 sendCode, quint16 attribute, T value);

// The macro library's writes: as DataWrite, but into the macro queue and
// without raising the recipe table-update flag.
template<typename T>
void DataWriteMacro(quint16 address, quint16 sendCode, quint16 attribute, T value);

// Appends count values to out; false (nothing appended) for an area the
// type does not serve or a list that does not fit in its area.
template<typename T>
bool DataListRead(quint16 address, quint16 attribute, int count, QList<T>& out);
// The first count values of the same read into out, which has room for
// them: the number of values read (a recipe list may hold fewer), -1 where
// the list form reads none.
template<typename T>
int DataListRead(quint16 address, quint16 attribute, int count, T* out);

void DataListWriter(quint16 address, quint16 sendCode, quint16 attribute, const QList<quint16>& values);

// A moment to compare deliveries with (ImageDeliveries): the count of the
// PLC image's deliveries so far.
quint64 DeliveryMark();
// Whether the register's value, of the width its attribute's value class
// gives, was delivered by its device after the moment `since` (a
// DeliveryMark()). Registers of the panel's own memory (local words, the
// recipe memory, control bits) always are; a register outside the image
// never is.
bool DataDeliveredSince(quint16 address, quint16 attribute, quint64 since);
// The same for a list of `words` 16-bit words from `address` on; a bit
// (one word of the bit value class) is delivered by an answer of its whole
// word or of its own bit.
bool DataListDeliveredSince(quint16 address, quint16 attribute, int words, quint64 since);
// Whether the list was delivered after `seen`, which then becomes the
// moment of this look: a service that acts once on each delivery.
bool DataListDeliveredAnew(quint16 address, quint16 attribute, int words, quint64& seen);

// Whether the register is a PLC-image register that a channel's read map
// holds and its device has not delivered yet: what the image holds there
// is no value of the device's, and the device is to send one. A register of
// the panel's own memory never is; neither is an image register no read
// map holds, whose value only the panel's own writes give.
bool DataAwaited(quint16 address, quint16 attribute);

// Reads with the type of the attribute's value class (0 unsigned 16-bit,
// 1 signed 16-bit, 2 unsigned 32-bit, 3 signed 32-bit, 4 float, 6 bit).
template<typename T>
T DataReadWithCast(quint16 address, quint16 sendCode, quint16 attribute);

// Reads value as BCD digits (most significant nibble first); a nibble above
// 9 counts as 9 and sets *ok to false.
template<typename T>
T BcdFromDec(T value, bool* ok);

// Writes value as BCD digits; decimal digits beyond the type's nibbles are
// dropped.
template<typename T>
T DecFromBcd(T value);
