#include "StcRecipeDataType.h"

#include "CommConnect.h"
#include "CommData.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "StcAddr.h"

namespace StcRecipeDataTypeRules {

// The devices whose components are read and written as Modbus holding
// registers.
bool IsModbusDevice(const QString& device)
{
    static const char* const devices[] = {"Modbus_Modbus RTU Master", "Modbus TCP_Modbus Master TCP/IP",
                                          "Schneider_Electric Twido", "YASKAWA_NS600 Modbus",
                                          "YASKAWA_SERVOPACK SEGDM Modbus", "Yokogawa_FA-M3 Series Modbus"};
    for (const char* name : devices)
        if (device == QLatin1String(name))
            return true;
    return false;
}

// The address text as a register number of 16 bits.
bool RegisterNumber(const StcAddr& addr, qint16& number)
{
    bool ok = false;
    const uint n = addr.addrText.toUInt(&ok, 10);
    if (!ok || n > 0xFFFF)
        return false;
    number = qint16(quint16(n));
    return true;
}

} // namespace StcRecipeDataTypeRules

bool StcRecipeDataType::SetComInfor(const CommConnect& connects, const StcAddr& addr, quint8 words)
{
    using namespace StcRecipeDataTypeRules;
    if (addr.connection >= connects.connects.size())
        return false;
    const HConnect& connection = *connects.connects.at(addr.connection);
    const QString device = CommData::GetDeviceName(connection.firm, connection.model);
    IndirectStation = 0;
    Connection = qint8(addr.connection);
    if (device == QLatin1String("Vorlex_QNS1")) {
        Station = 0;
        ReadCode = 0;
        WriteCode = 0;
        return addr.regName == QLatin1String("HW") && RegisterNumber(addr, DevAddr);
    }
    if (!IsModbusDevice(device) || addr.regName != QLatin1String("MW"))
        return false;
    const ExtendCommParam& link = *connection.extendParam;
    if (link.multiStation) {
        IndirectStation = qint8(addr.hwFlag);
        Station = addr.station;
    } else {
        Station = qint16(link.deviceStation);
    }
    ReadCode = 3;
    WriteCode = words == 1 ? 6 : 16;
    return RegisterNumber(addr, DevAddr);
}

bool StcRecipeDataType::operator==(const StcRecipeDataType& o) const
{
    return IndirectStation == o.IndirectStation && Connection == o.Connection && Station == o.Station
        && ReadCode == o.ReadCode && WriteCode == o.WriteCode && WordCount == o.WordCount
        && DataOffset == o.DataOffset && DevAddr == o.DevAddr;
}

StcRecipeDataTypeV102::StcRecipeDataTypeV102(const StcRecipeDataType& full)
    : Connection(full.Connection),
      Station(qint8(full.Station & 0xFF)),
      ReadCode(full.ReadCode),
      WriteCode(full.WriteCode),
      WordCount(full.WordCount),
      DataOffset(full.DataOffset),
      DevAddr(full.DevAddr)
{
}

QDataStream& operator<<(QDataStream& s, const StcRecipeDataType& r)
{
    return s << r.IndirectStation << r.Connection << r.Station << r.ReadCode << r.WriteCode << r.WordCount
             << r.DataOffset << r.DevAddr;
}

QDataStream& operator>>(QDataStream& s, StcRecipeDataType& r)
{
    return s >> r.IndirectStation >> r.Connection >> r.Station >> r.ReadCode >> r.WriteCode >> r.WordCount
             >> r.DataOffset >> r.DevAddr;
}

QDataStream& operator<<(QDataStream& s, const StcRecipeDataTypeV102& r)
{
    return s << r.Connection << r.Station << r.ReadCode << r.WriteCode << r.WordCount << r.DataOffset
             << r.DevAddr;
}
