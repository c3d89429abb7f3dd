#include "StcRecipeDataType.h"

#include "AddressConversion.h"
#include "CommConnect.h"
#include "CommData.h"
#include "HConnect.h"
#include "StcAddr.h"

namespace StcRecipeDataTypeRules {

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

// Whether the register table of the connection's device has `name` as a
// register of whole words: a recipe element is a run of words.
bool IsWordRegister(const HConnect& connection, const QString& name)
{
    QList<StcRegType> rows;
    CommData::GetRegTypeList(connection.firm, connection.model, rows);
    for (const StcRegType& row : qAsConst(rows)) {
        if (row.name == name)
            return row.kind == 1 || row.kind == 2 || row.kind == 4;
    }
    return false;
}

} // namespace StcRecipeDataTypeRules

bool StcRecipeDataType::SetComInfor(const CommConnect& connects, const StcAddr& addr, quint8 words)
{
    using namespace StcRecipeDataTypeRules;
    if (addr.connection >= connects.connects.size())
        return false;
    const HConnect& connection = *connects.connects.at(addr.connection);
    IndirectStation = 0;
    Connection = qint8(addr.connection);
    if (addr.connection == 0) {
        Station = 0;
        ReadCode = 0;
        WriteCode = 0;
        return CommData::GetDeviceName(connection.firm, connection.model) == QLatin1String("Vorlex_QNS1")
            && addr.regName == QLatin1String("HW") && RegisterNumber(addr, DevAddr);
    }
    if (!IsWordRegister(connection, addr.regName))
        return false;
    // The element is read and written where a screen object at the same
    // register reads and writes it, with the same codes and station; a
    // register whose reads and writes go to different places has no one
    // device address for the element.
    StcAddr wordAddr = addr;
    wordAddr.wordFlag = true;
    StcComMapEntry read;
    StcComMapEntry write;
    if (!AddressConversion::ConvertAddr(connects, wordAddr, 1, words, 0, 0, nullptr, read)
        || !AddressConversion::ConvertAddr(connects, wordAddr, 0, words, 0, 0, nullptr, write)
        || read.DevAddr != write.DevAddr)
        return false;
    IndirectStation = qint8(read.IndirectStation);
    Station = read.Station;
    ReadCode = qint8(read.RegCode);
    WriteCode = qint8(write.RegCode);
    DevAddr = qint16(read.DevAddr);
    return true;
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
