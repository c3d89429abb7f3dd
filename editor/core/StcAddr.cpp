#include "StcAddr.h"

#include "RecordContext.h"

void StcAddr::SaveToStream(QDataStream& s) const
{
    // the connection precedes the HW flag on disk
    s << wordFlag << qint8(connection) << qint8(hwFlag) << station << regName << addrText;
}

void StcAddr::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    qint8 conn = 0;
    if (!context.ProjectAtLeast("V103T01")) {
        // before V103T01: no HW flag and a one-byte station
        quint8 stationByte = 0;
        s >> wordFlag >> conn >> stationByte >> regName >> addrText;
        station = stationByte;
        hwFlag = 0;
    } else {
        qint8 hw = 0;
        s >> wordFlag >> conn >> hw >> station >> regName >> addrText;
        hwFlag = quint8(hw);
    }
    connection = quint8(conn);
}

bool StcAddr::operator==(const StcAddr& o) const
{
    return wordFlag == o.wordFlag && hwFlag == o.hwFlag && connection == o.connection
        && station == o.station && regName == o.regName && addrText == o.addrText;
}

QDataStream& operator<<(QDataStream& s, const StcAddr& a)
{
    a.SaveToStream(s);
    return s;
}

