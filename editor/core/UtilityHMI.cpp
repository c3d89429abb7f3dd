#include "UtilityHMI.h"

#include "DataTypes.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QDataStream>

quint8 UtilityHMI::DataTypeToValueType(quint8 dataType)
{
    // The value class of the register's attribute word (bits 13-15), which
    // the panel's typed records take as their value kind.
    if (dataType > DataType_Float)
        return 0;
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
        s << quint16(Utility::ToBcd(text.toUShort()));
        break;
    case DataType_Bcd32:
        s << quint32(Utility::ToBcd(text.toUInt()));
        break;
    case DataType_Float:
        s << text.toFloat();
        break;
    default:  // 16-bit unsigned
        s << quint16(text.toUShort());
        break;
    }
}
