/*
 * Shifts an address by adding n to the last dot-separated part of its text; a non-numeric last
 * part changes nothing.
 */
#include "StcAddr.h"
#include "Utility.h"

StcAddr Utility::OffsetBitAddr(const StcAddr& addr, int n)
{
    StcAddr result = addr;
    QStringList parts = addr.addrText.split('.');
    bool ok = false;
    const int last = parts.last().toInt(&ok, 10);
    if (!ok)
        return result;
    parts.last() = QString::number(last + n);
    result.addrText = parts.join('.');
    return result;
}
