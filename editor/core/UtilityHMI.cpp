/*
 * Turns number texts into register values, checked numbers or variants according to a data type
 * code, and streams user and history records. The text functions treat a code without a case of
 * its own as unsigned 16-bit. Only ParseValueText tells a bad text from a real 0. The stream
 * operators write no field names, so a reader must take the fields in exactly this order.
 */
#include "UtilityHMI.h"

#include "DataTypes.h"
#include "StcAddr.h"
#include "StcHisdateCalParam.h"
#include "StcHsParam.h"
#include "StcUser.h"
#include "Utility.h"

#include <QDataStream>

quint8 UtilityHMI::DataTypeToValueType(quint8 dataType)
{
    // The value class of the register's attribute word (bits 13-15), which
    // the panel's typed records take as their value kind.
    if (dataType > DataType_Float)
        return 0;
    // The shift leaves the top three bits of the word: 0x8000 >> 13 is 4, the float kind.
    return quint8(Utility::MakeAttrWord(dataType, 10, StcAddr()) >> 13);
}

void UtilityHMI::WriteValueText(QDataStream& s, quint8 dataType, const QString& text)
{
    switch (dataType) {
    case DataType_Int16:
        s << qint16(text.toShort());
        break;
    case DataType_UInt32:
        s << quint32(text.toUInt());
        break;
    case DataType_Int32:
        s << qint32(text.toInt());
        break;
    case DataType_Bcd16:
        // "1234" is written as 0x1234, which is 4660. Expects at most 9999, the limit
        // ParseValueText checks.
        s << quint16(Utility::ToBcd(text.toUShort()));
        break;
    case DataType_Bcd32:
        s << quint32(Utility::ToBcd(text.toUInt()));
        break;
    case DataType_Float:
        // Takes 8 bytes on a stream at double precision, 4 at single.
        s << text.toFloat();
        break;
    default:  // 16-bit unsigned
        s << quint16(text.toUShort());
        break;
    }
}

bool UtilityHMI::ParseValueText(quint8 dataType, const QString& text, double* value)
{
    bool ok = false;
    double number = 0;
    switch (dataType) {
    case DataType_Int16:
        number = text.toShort(&ok);
        break;
    case DataType_UInt32:
        number = text.toUInt(&ok);
        break;
    case DataType_Int32:
        number = text.toInt(&ok);
        break;
    case DataType_Bcd16:
        number = text.toUShort(&ok);
        // 10000 still parses as 16-bit unsigned, but needs a fifth BCD digit and is refused.
        ok = ok && number <= 9999;
        break;
    case DataType_Bcd32:
        number = text.toUInt(&ok);
        ok = ok && number <= 99999999;
        break;
    case DataType_Float:
        // Parsed as float first, so "0.1" gives about 0.1000000015, the number a float register
        // holds.
        number = double(text.toFloat(&ok));
        break;
    default:  // 16-bit unsigned
        number = text.toUShort(&ok);
        break;
    }
    // A failed parse overwrites *value with 0; a null pointer asks for the check alone.
    if (value)
        *value = ok ? number : 0;
    return ok;
}

QVariant UtilityHMI::ValueTextToVariant(quint8 dataType, const QString& text)
{
    switch (dataType) {
    case DataType_Int16:
        // A streamed QVariant carries its type, so returning another type here would change the
        // record's bytes.
        return int(text.toShort());
    case DataType_UInt32:
    case DataType_Bcd32:
        return text.toUInt();
    case DataType_Int32:
        return text.toInt();
    case DataType_Float:
        return text.toFloat();
    default:  // 16-bit unsigned and 16-bit BCD
        return int(text.toUShort());
    }
}

QDataStream& operator<<(QDataStream& s, const StcUser& user)
{
    // The conversion selects the other operator; s << user would call this one again without end.
    return s << StcUserV103(user) << user.enabled;
}

QDataStream& operator<<(QDataStream& s, const StcUserV103& user)
{
    return s << user.user.rights << user.user.name << user.user.password;
}

QDataStream& operator<<(QDataStream& s, const StcHsParam& g)
{
    s << g.stopWhenFull << g.notify << g.periodic << g.interval << g.triggerBit << g.autoReset << g.sampleCount
      << g.threshold << g.notifyBit;
    s << qint32(g.items.size());
    for (const StcRegTriple& item : g.items)
        s << item;
    return s << g.placeholders;
}

QDataStream& operator<<(QDataStream& s, const StcHisdateCalParam& c)
{
    // Qt writes a list as a 32-bit count and its entries; a float at the
    // stream's precision, which the parameter files leave at double
    return s << c.fracDigits << c.scaling << c.gains << c.offsets;
}
