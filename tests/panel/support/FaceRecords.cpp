/*
 * Writes face records into a QDataStream, as input for tests of the code that reads them. Each
 * face writer puts its face code first and then the fields in the record's order, using the shared
 * writers for bits, words, blinks and looks. The type streamed decides how many bytes a field
 * takes, so the casts are part of the layout. The stream's version and byte order are left to the
 * caller.
 */
#include "FaceRecords.h"

namespace FaceRecords {

void WriteBit(QDataStream& s, const Bit& bit)
{
    // The bit number goes before the word, the reverse of the struct's order.
    s << qint16(bit.bit) << qint16(bit.word) << qint16(0);
}

Look Filled(const QColor& colour)
{
    Look look;
    look.fill = QBrush(colour);
    return look;
}

qint16 WordAttribute(int valueClass)
{
    // Class 1 gives 0x2800: 1 in bits 13-15 and 2, decimal, in bits 10-12. From class 4 on the
    // result is negative, but its 16 bits are the same.
    return qint16((valueClass << 13) | (2 << 10));
}

void WriteLook(QDataStream& s, const Look& look)
{
    // An empty list of fonts or texts still writes its count.
    s << look.svg << look.path << look.stretch << look.position << look.margin << look.frame << look.fill
      << look.text << look.alignment << look.textMode << look.fonts << look.texts;
}

Look WithText(Look look, const QString& text)
{
    // A size in pixels does not change with the screen's resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    look.fonts = {font};
    look.texts = QStringList{text};
    return look;
}

void WriteStatic(QDataStream& s, qint8 shape, const Blink& blink, const Look& look)
{
    s << qint8(0) << shape << blink.mode << blink.colour << blink.byBit;
    WriteBit(s, blink.bit);
    WriteLook(s, look);
}

void WriteBitFace(QDataStream& s, qint8 shape, const Bit& lampBit, const Blink& blink1, const Blink& blink0,
                  const Look& look1, const Look& look0)
{
    // The two values' modes and colours are interleaved, value 1 first, so WriteBlink does not fit
    // here.
    s << qint8(1) << shape << blink1.mode << blink0.mode << blink1.colour << blink0.colour;
    s << blink1.byBit;
    WriteBit(s, blink1.bit);
    s << blink0.byBit;
    WriteBit(s, blink0.bit);
    WriteBit(s, lampBit);
    WriteLook(s, look1);
    WriteLook(s, look0);
}

void WritePicture(QDataStream& s, qint8 shape, const Blink& blink, const Look& look)
{
    // This record has no blink colour; blink.colour is ignored.
    s << qint8(16) << shape << blink.mode << blink.byBit;
    WriteBit(s, blink.bit);
    WriteLook(s, look);
}

void WriteWord(QDataStream& s, const Word& word)
{
    s << qint16(word.attribute) << qint16(word.address) << qint16(0);
}

namespace {

void WriteBlink(QDataStream& s, const Blink& blink)
{
    s << blink.mode << blink.colour << blink.byBit;
    WriteBit(s, blink.bit);
}

void WriteLimit(QDataStream& s, qint8 valueType, double limit)
{
    // Types 0 and 1 take two bytes, 2 and 3 four, and 4 a double. The step through qint64 lets
    // unsigned limits keep their bits: 65535 becomes 0xFFFF, where a direct conversion from double
    // to qint16 would be undefined.
    if (valueType == 4)
        s << limit;
    else if (valueType >= 2)
        s << qint32(qint64(limit));
    else
        s << qint16(qint64(limit));
}

void WriteCustom(QDataStream& s, qint8 valueType, const QList<quint32>& custom)
{
    // A count, then the values in one, four or two bytes. A value too large for its type is cut:
    // 70000 as type 0 is written as 4464.
    s << qint32(custom.size());
    for (quint32 value : custom) {
        if (valueType == 5)
            s << bool(value);
        else if (valueType == 2)
            s << value;
        else
            s << quint16(value);
    }
}

} // namespace

void WriteNumber(QDataStream& s, const Number& n)
{
    // The value type stands before the shape here, as in WriteStates.
    s << qint8(5) << n.valueType << n.shape;
    WriteBlink(s, n.blink);
    WriteWord(s, n.value);
    s << n.decimals << n.scaled;
    // Gain and offset are absent, not zero, when the value is not scaled.
    if (n.scaled)
        s << n.gain << n.offset;
    // Both flags are written even without limits; what follows depends on them.
    s << n.limits << n.limitRegisters;
    if (n.limits) {
        // Registers or fixed values, never both, the upper one first.
        if (n.limitRegisters) {
            WriteWord(s, n.upperReg);
            WriteWord(s, n.lowerReg);
        } else {
            WriteLimit(s, n.valueType, n.upper);
            WriteLimit(s, n.valueType, n.lower);
        }
        s << n.aboveBrush << n.belowBrush << n.aboveText << n.belowText;
    }
    WriteLook(s, n.look);
}

void WriteCharacters(QDataStream& s, qint8 shape, const Blink& blink, const Word& first, qint8 mode, qint8 length,
                     const Look& look)
{
    s << qint8(6) << shape;
    WriteBlink(s, blink);
    WriteWord(s, first);
    s << mode << length;
    WriteLook(s, look);
}

void WriteDateTime(QDataStream& s, qint8 shape, const Blink& blink, const QString& format, const Look& look)
{
    s << qint8(7) << shape;
    WriteBlink(s, blink);
    s << format;
    WriteLook(s, look);
}

void WriteWeek(QDataStream& s, qint8 shape, const QList<Day>& days)
{
    s << qint8(8) << shape;
    // The record goes field by field, not day by day, so the days are first gathered into columns.
    QList<quint8> modes;
    QList<bool> byBit;
    QList<QStringList> texts;
    for (const Day& day : days) {
        modes << quint8(day.blink.mode);
        byBit << day.blink.byBit;
        texts << day.texts;
    }
    // Modes, flags and texts go out as lists with their own count; colours, bits and looks follow
    // one another with none. The number of days is not checked here.
    s << modes;
    for (const Day& day : days)
        s << day.blink.colour;
    s << byBit;
    for (const Day& day : days)
        WriteBit(s, day.blink.bit);
    s << texts;
    for (const Day& day : days)
        WriteLook(s, day.look);
}

void WriteStates(QDataStream& s, const States& st)
{
    s << qint8(2) << st.valueType << st.shape;
    WriteWord(s, st.value);
    // This count tells how many colours, bits and looks follow, as those carry none of their own.
    s << qint16(st.states.size()) << st.mode;
    QList<quint8> modes;
    QList<bool> byBit;
    for (const State& state : st.states) {
        modes << quint8(state.blink.mode);
        byBit << state.blink.byBit;
    }
    s << modes;
    for (const State& state : st.states)
        s << state.blink.colour;
    s << byBit;
    for (const State& state : st.states)
        WriteBit(s, state.blink.bit);
    for (const State& state : st.states)
        WriteLook(s, state.look);
    // Custom values exist in mode 2 alone; in other modes st.custom is ignored.
    if (st.mode == 2)
        WriteCustom(s, st.valueType, st.custom);
    s << st.scrolls;
    // Without scrolling, the record ends at the flag.
    if (st.scrolls) {
        s << st.twoState;
        for (const State& state : st.states)
            s << state.scrollKind << state.scrollStep;
    }
}

void WriteTimeStates(QDataStream& s, qint8 shape, qint16 period, const QList<Look>& looks)
{
    // The count is one signed byte, so at most 127 looks fit; face code 4 below has two bytes for
    // it.
    s << qint8(3) << shape << qint8(looks.size()) << period;
    for (const Look& look : looks)
        WriteLook(s, look);
}

void WriteFollowStates(QDataStream& s, qint8 shape, const QList<Look>& looks)
{
    s << qint8(4) << shape << qint16(looks.size());
    for (const Look& look : looks)
        WriteLook(s, look);
}

void WriteSteps(QDataStream& s, const Steps& st)
{
    // No shape follows the value type in this record.
    s << qint8(17) << st.valueType;
    WriteWord(s, st.value);
    s << qint8(st.looks.size()) << st.mode << st.layout << st.highlight << st.highlightText << st.blinkMode
      << st.byBit;
    WriteBit(s, st.bit);
    for (const Look& look : st.looks)
        WriteLook(s, look);
    if (st.mode == 2)
        WriteCustom(s, st.valueType, st.custom);
    // The gap ends the record, after the custom values if there are any.
    s << st.gap;
}

} // namespace FaceRecords
