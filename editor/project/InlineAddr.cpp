/*
 * Streams an address field by field, with the connection and the HW flag narrowed to one byte
 * each.
 */
#include "InlineAddr.h"

#include "StcAddr.h"

void InlineAddr::Write(QDataStream& s, const StcAddr& addr)
{
    s << addr.wordFlag << qint8(addr.connection) << addr.regName << addr.addrText << qint8(addr.hwFlag)
      << addr.station;
}

void InlineAddr::Read(QDataStream& s, StcAddr& addr, bool withStation)
{
    // Read as unsigned, so a connection of 200, written as qint8 -56, returns as 200.
    quint8 connection = 0;
    s >> addr.wordFlag >> connection >> addr.regName >> addr.addrText;
    addr.connection = connection;
    if (withStation) {
        quint8 hw = 0;
        s >> hw >> addr.station;
        addr.hwFlag = hw;
    }
}
