#include "AddrNumber.h"

bool AddrNumber::Read(const QString& text, int base, uint maximum)
{
    bool ok = false;
    const uint number = text.toUInt(&ok, base);
    if (!ok || number > maximum)
        return false;
    value = int(number);
    bit = 0;
    return true;
}

bool AddrNumber::ReadPointBit(const QString& text, uint maxBit)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0 || !Read(text.left(point), 10))
        return false;
    bool ok = false;
    const uint number = text.mid(point + 1).toUInt(&ok, 10);
    if (!ok || number > maxBit)
        return false;
    bit = int(number);
    return true;
}
