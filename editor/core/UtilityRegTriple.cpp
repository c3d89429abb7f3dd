// The panel form of addresses (register triples) and the condition and
// notification blocks of the panel's object records. The panel runtime reads
// these blocks byte for byte; their layouts must not change.
#include "DataTypes.h"
#include "StcAddr.h"
#include "StcCtrlBit.h"
#include "StcCtrlLevel.h"
#include "StcInformBit.h"
#include "StcInformWord.h"
#include "StcMacroVar.h"
#include "StcRegTriple.h"
#include "Utility.h"
#include "ValueText.h"

#include <QDataStream>
#include <QVariant>

namespace UtilityRegTriple {

// Value class of the attribute word (bits 13-15).
quint16 ValueClass(quint8 dataType)
{
    switch (dataType) {
    case DataType_Int16:
        return 1;
    case DataType_UInt32:
    case DataType_Bcd32:
        return 2;
    case DataType_Int32:
        return 3;
    case DataType_Float:
        return 4;
    case DataType_Bool:
        return 6;
    default:  // 16-bit unsigned, 16-bit BCD, ASCII string and unknown codes
        return 0;
    }
}

// Number base of the attribute word (bits 10-12); radix 9 stands for BCD.
quint16 NumberBase(int radix)
{
    switch (radix) {
    case 8:
        return 1;
    case 10:
        return 2;
    case 16:
        return 3;
    case 9:
        return 4;
    default:  // 2 and anything unknown
        return 0;
    }
}

// Area of the attribute word (bits 7-9).
quint16 Area(const StcAddr& addr)
{
    if (addr.regName == QLatin1String("Ctrl"))
        return 3;
    if (addr.connection == 0)
        return addr.regName == QLatin1String("HRW") ? 2 : 0;
    return 1;
}

// Bit number of the attribute word (bits 0-3): the decimal number after the
// last "." of the address text. The parser admits 0 to 15 only; anything
// else read from a damaged project is kept to the four bits so that it can
// never change the area, base or value class of the triple.
quint16 BitNumber(const StcAddr& addr)
{
    const int dot = addr.addrText.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    bool ok = false;
    const int bit = addr.addrText.mid(dot + 1).toInt(&ok, 10);
    return ok ? quint16(bit & 0x0F) : 0;
}

// `text` read in `base` plus `offset`, modulo 65536; a text that is not a
// number counts as 0.
quint16 RegisterNumber(const QString& text, int base, quint16 offset)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, base);
    return quint16(quint64(ok ? value : 0) + offset);
}

// A notification word has a panel form only for the numeric types 0 to 6.
bool HasInformForm(const StcInformWord& word)
{
    return word.enable && word.dataType <= DataType_Float;
}

// Computes the triple of a notification word (0 to 6) and returns its value
// as the keyboard's write takes it; `code` gets the write's kind (1 unsigned
// 16-bit, 2 signed 16-bit, 3 unsigned 32-bit, 4 signed 32-bit, 5 float).
// The value is read as the dialogs read it (ValueText); the objects' writers
// leave out a notification whose text it refuses, and 0 stands for one only
// where nothing else has checked it.
QVariant InformValue(StcInformWord& word, qint8& code)
{
    Utility::MakeRegTriple(word.dataType, Utility::GetDataRadix(word.dataType), word.address, word.triple);
    switch (word.dataType) {
    case DataType_UInt16:
    case DataType_Bcd16:
        code = 1;
        break;
    case DataType_Int16:
        code = 2;
        break;
    case DataType_UInt32:
    case DataType_Bcd32:
        code = 3;
        break;
    case DataType_Int32:
        code = 4;
        break;
    default:  // float
        code = 5;
        break;
    }
    return ValueText::Parse(word.value, word.dataType).Variant();
}

} // namespace UtilityRegTriple

quint16 Utility::MakeAttrWord(quint8 dataType, int radix, const StcAddr& addr)
{
    using namespace UtilityRegTriple;
    return quint16(ValueClass(dataType) * 8192 + NumberBase(radix) * 1024 + Area(addr) * 128 + BitNumber(addr));
}

void Utility::MakeRegTriple(quint8 dataType, int radix, const StcAddr& addr, StcRegTriple& triple)
{
    const quint16 attribute = MakeAttrWord(dataType, radix, addr);
    if (addr.regName == QLatin1String("Ctrl")) {
        // address and send code come from the communication-file collection
        triple.attribute = qint16(attribute);
    } else if (addr.connection == 0) {
        triple.attribute = qint16(attribute);
        triple.address = qint16(GetInnerRegNo(addr));
    } else if (addr.connection <= 3) {
        // the collection stored the bit's place in the PLC image word in bits 0-3
        triple.attribute = qint16((quint16(triple.attribute) & 0x000F) + (attribute & 0xFFF0));
    }
}

int Utility::GetDataRadix(quint8 dataType)
{
    return dataType == DataType_Bcd16 || dataType == DataType_Bcd32 ? 9 : 10;
}

quint16 Utility::GetInnerRegNo(const StcAddr& addr)
{
    using UtilityRegTriple::RegisterNumber;
    struct Row
    {
        const char* name;
        int base;
        quint16 offset;
    };
    static const Row rows[] = {
        {QT_TR_NOOP("X"), 8, 0x6500},  {QT_TR_NOOP("Y"), 8, 0x5E00},  {QT_TR_NOOP("M"), 10, 0x4000},
        {QT_TR_NOOP("SM"), 10, 0x6000}, {QT_TR_NOOP("S"), 10, 0x6700},  {QT_TR_NOOP("T"), 10, 0x6300},
        {QT_TR_NOOP("C"), 10, 0x6200},  {QT_TR_NOOP("D"), 10, 0x4000},  {QT_TR_NOOP("SD"), 10, 0x8000},
        {QT_TR_NOOP("TW"), 10, 0x0C00}, {QT_TR_NOOP("CW"), 10, 0x1000}, {QT_TR_NOOP("CD"), 10, 0x0A00},
        {QT_TR_NOOP("HW"), 10, 0},      {QT_TR_NOOP("HRW"), 10, 0},
    };
    // the bit registers count by their word number, the text before the "."
    const QString word = addr.addrText.section(QLatin1Char('.'), 0, 0);
    if (addr.regName == tr("D_Bit"))
        return RegisterNumber(word, 10, 0x4000);
    if (addr.regName == tr("HW_Bit"))
        return RegisterNumber(word, 10, 0);
    for (const Row& row : rows) {
        if (addr.regName == tr(row.name))
            return RegisterNumber(addr.addrText, row.base, row.offset);
    }
    return 0;
}

QString Utility::GetMacroVarArgs(StcMacroVar& var)
{
    MakeRegTriple(var.dataType, 10, var.addr, var.regTriple);
    return QString("%1, %2, %3")
        .arg(quint16(var.regTriple.address))
        .arg(quint16(var.regTriple.sendCode))
        .arg(quint16(var.regTriple.attribute));
}

void Utility::CompileExDisplayFnc(QDataStream& s, StcCtrlBit& bit, const StcCtrlLevel& level)
{
    if (level.enable) {
        s << qint8(1) << qint8(level.userLevel);
    } else if (bit.enable) {
        MakeRegTriple(DataType_Bool, 10, bit.address, bit.triple);
        s << qint8(2) << bit.triple << bit.activeState;
    } else {
        s << qint8(0);
    }
}

void Utility::CompileExTouchFnc(QDataStream& s, StcCtrlBit& bit, const StcCtrlLevel& level, quint8 drawBanPicture,
                                quint8 changeLevel)
{
    if (level.enable) {
        // low nibble: draw the ban picture; high nibble: offer the login
        const qint8 flags = qint8((drawBanPicture ? 1 : 0) + (changeLevel ? 16 : 0));
        s << qint8(1) << flags << qint8(level.userLevel);
    } else if (bit.enable) {
        MakeRegTriple(DataType_Bool, 10, bit.address, bit.triple);
        s << qint8(2) << bool(drawBanPicture) << bit.triple << bit.activeState;
    } else {
        s << qint8(0);
    }
}

void Utility::CompileExInform(QDataStream& s, StcInformBit& bit, StcInformWord& word)
{
    using namespace UtilityRegTriple;
    if (bit.enable) {
        MakeRegTriple(DataType_Bool, 10, bit.address, bit.triple);
        s << qint8(1) << bit.triple << bit.value;
        return;
    }
    if (!HasInformForm(word)) {
        s << qint8(0);
        return;
    }
    qint8 code = 0;
    const QVariant value = InformValue(word, code);
    // the kinds of this block are those of the keyboard's form, one higher
    s << qint8(code + 1) << word.triple;
    switch (code) {
    case 1:  // 16-bit values, the BCD form of a 16-bit value in its low half
    case 2:
        s << quint16(value.toLongLong());
        break;
    case 3:  // 32-bit values
    case 4:
        s << quint32(value.toLongLong());
        break;
    default:  // float: the panel reads a double whatever the stream's precision
        s << double(value.toFloat());
        break;
    }
}

void Utility::CompileExInformVariant(QDataStream& s, StcInformBit& bit, StcInformWord& word)
{
    using namespace UtilityRegTriple;
    if (bit.enable) {
        MakeRegTriple(DataType_Bool, 10, bit.address, bit.triple);
        s << qint8(6) << bit.triple << QVariant(bit.value);
        return;
    }
    if (!HasInformForm(word)) {
        s << qint8(0) << StcRegTriple() << QVariant();
        return;
    }
    qint8 code = 0;
    const QVariant value = InformValue(word, code);
    s << code << word.triple << value;
}
