/*
 * Picks the typed read or write by the value class in the attribute word, so that callers can
 * handle registers of different types through one QVariant.
 */
#include "VariantData.h"

#include "DataAccess.h"

QVariant VariantDataRead(quint16 address, quint16 sendCode, quint16 attribute)
{
    switch (RegAttr::ValueClass(attribute)) {
    case 0:
        // An int holds both 16-bit ranges, 0 to 65535 here and -32768 to 32767 in class 1.
        return int(DataRead<unsigned short>(address, sendCode, attribute));
    case 1:
        return int(DataRead<short>(address, sendCode, attribute));
    case 2:
        return DataRead<unsigned int>(address, sendCode, attribute);
    case 3:
        return DataRead<int>(address, sendCode, attribute);
    case 4:
        return DataRead<float>(address, sendCode, attribute);
    default:
        return QVariant();
    }
}

void VariantDataWrite(quint16 address, quint16 sendCode, quint16 attribute, const QVariant& value)
{
    switch (RegAttr::ValueClass(attribute)) {
    case 0:
        // The cast keeps the low 16 bits: 70000 is written as 4464. A value that cannot be
        // converted gives 0.
        DataWrite<unsigned short>(address, sendCode, attribute, static_cast<unsigned short>(value.toInt()));
        break;
    case 1:
        DataWrite<short>(address, sendCode, attribute, static_cast<short>(value.toInt()));
        break;
    case 2:
        DataWrite<unsigned int>(address, sendCode, attribute, value.toUInt());
        break;
    case 3:
        DataWrite<int>(address, sendCode, attribute, value.toInt());
        break;
    case 4:
        DataWrite<float>(address, sendCode, attribute, value.toFloat());
        break;
    default:
        break;
    }
}
