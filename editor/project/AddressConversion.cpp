// The address conversion: every PLC address of the project in the
// addressing of its connection's device, as the panel's driver of that
// device takes it. The codes and addresses are fixed by the panel's drivers.
#include "AddressConversion.h"

#include "AddrNumber.h"
#include "AreaMap.h"
#include "CommConnect.h"
#include "CommDevice.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "StcAddr.h"

namespace AddressConversionRows {

// The panel's internal control bit of a station (register "Ctrl"), which
// every connection has whatever its device.
const char* const CtrlRegister = "Ctrl";

// One FX register translated into a Modbus register of the FX-type
// controllers' Modbus masters: new number = offset + factor × n, n read in
// `base`; factor 0 keeps the address text as it is.
struct FxModbusRow
{
    const char* fx;
    const char* modbus;
    int base;
    int offset;
    int factor;
};

const FxModbusRow FxModbusRows[] = {
    {"X", "MB", 8, 13312, 1},     {"Y", "MB", 8, 13056, 1},     {"M", "MB", 10, 0, 0},
    {"SM", "MB", 10, -320, 1},    {"S", "MB", 10, 8192, 1},     {"T", "MB", 10, 12288, 1},
    {"C", "MB", 10, 12800, 1},    {"D_Bit", "MW_Bit", 10, 0, 0}, {"D", "MW", 10, 0, 1},
    {"SD", "MW", 10, 0, 1},       {"TW", "MW", 10, 41280, 1},   {"CW", "MW", 10, 41792, 1},
    {"CD", "MW", 10, 41592, 2},
};

} // namespace AddressConversionRows

bool AddressConversion::ConvertAddr(const CommConnect& connects, StcAddr addr, quint8 access, quint8 words,
                           quint8 listKind, quint16 listPos, StcRegTriple* triple, StcComMapEntry& entry)
{
    // Nothing of an earlier address may stay in the entry.
    entry = StcComMapEntry();
    // Only the three PLC connections carry addresses to a device.
    if (addr.connection < 1 || addr.connection > 3 || addr.connection >= connects.connects.size())
        return false;
    const HConnect& connection = *connects.connects.at(addr.connection);
    entry.Channel = quint8(addr.connection - 1);
    entry.Triple = triple;
    entry.RegName = addr.regName;
    if (addr.regName == QLatin1String(AddressConversionRows::CtrlRegister)) {
        // numbered per channel and station when the file is written
        entry.Station = addr.station;
        entry.BitMode = 2;
        return true;
    }
    entry.IsRead = access ? 1 : 0;
    entry.WordCount = words;
    entry.ListKind = listKind;
    entry.ListPos = listPos;

    const CommDevice* device = CommDevice::Find(connection.firm, connection.model);
    if (!device)
        return false;
    switch (device->converter) {
    case CommDevice::Modbus:
        return ConvertModbusAddr(addr, connection, entry);
    case CommDevice::FxOverModbus: {
        StcAddr modbus;
        if (!FxToModbusAddr(addr, modbus))
            return false;
        entry.RegName = modbus.regName;
        return ConvertModbusAddr(modbus, connection, entry);
    }
    case CommDevice::Fx3uMap:
        return ConvertFx3uAddr(addr, entry);
    case CommDevice::Fx2nMap:
        return ConvertFx2nAddr(addr, 1, entry);
    case CommDevice::DriveMap:
        return ConvertFx2nAddr(addr, 0, entry);
    case CommDevice::Fx2nCompat:
        return ConvertFx2nCompatAddr(addr, entry);
    case CommDevice::Fx1sCompat:
        return ConvertFx1sCompatAddr(addr, entry);
    case CommDevice::Areas:
        return device->areas->Convert(addr, connection, entry);
    case CommDevice::NoConverter:
        break;
    }
    return false;
}

bool AddressConversion::IsReadOnly(const CommConnect& connects, const StcAddr& addr)
{
    // the area codes the panel's Modbus master takes no write to
    constexpr quint8 ReadOnlyArea = 112;
    constexpr quint8 InputTables = 0x80;
    if (addr.connection < 1 || addr.connection >= connects.connects.size())
        return false;
    const HConnect& connection = *connects.connects.at(addr.connection);
    const CommDevice* device = CommDevice::Find(connection.firm, connection.model);
    // Only the devices of area tables name their registers by area codes;
    // the plain Modbus entries carry function codes.
    if (!device || device->converter != CommDevice::Areas
        || (device->builder != CommDevice::ModbusBlocks && device->builder != CommDevice::ModbusAreaBlocks))
        return false;
    StcComMapEntry entry;
    if (!ConvertAddr(connects, addr, 0, 1, StcComMapEntry::AlwaysList, 0, nullptr, entry))
        return false;
    return entry.RegCode == ReadOnlyArea || (entry.RegCode & InputTables);
}

bool AddressConversion::ConvertModbusAddr(const StcAddr& addr, const HConnect& connection, StcComMapEntry& entry)
{
    SetStation(MultiDeviceStation, addr, connection, entry);
    const bool coil = addr.regName == QLatin1String("MB");
    const bool wordBit = addr.regName == QLatin1String("MW_Bit");
    if (!coil && !wordBit && addr.regName != QLatin1String("MW"))
        return false;
    AddrNumber number;
    if (!wordBit || addr.wordFlag) {
        if (!number.Read(addr.addrText, 10))
            return false;
    } else if (!number.ReadWordBit(addr.addrText)) {
        return false;
    }
    if (addr.wordFlag)
        entry.BitMode = 0;
    else if (wordBit)
        entry.BitMode = 1;
    else
        entry.BitMode = 2;
    entry.BitNo = addr.wordFlag ? 0 : number.bit;
    entry.DevAddr = quint16(number.value);
    SetModbusFunction(entry);
    return true;
}

void AddressConversion::SetStation(StationRule rule, const StcAddr& addr, const HConnect& connection,
                                   StcComMapEntry& entry)
{
    const ExtendCommParam& settings = *connection.extendParam;
    if (rule == AddressStation || (rule == MultiDeviceStation && settings.multiStation)) {
        entry.IndirectStation = rule == AddressStation ? 0 : (addr.hwFlag ? 1 : 0);
        entry.Station = addr.station;
    } else {
        entry.IndirectStation = 0;
        entry.Station = settings.deviceStation;
    }
}

void AddressConversion::SetModbusFunction(StcComMapEntry& entry)
{
    const bool coil = entry.BitMode == 2;
    if (entry.IsRead)
        entry.RegCode = coil ? 1 : 3;      // read coils, read holding registers
    else if (entry.WordCount == 1)
        entry.RegCode = coil ? 5 : 6;      // write one coil, one register
    else
        entry.RegCode = coil ? 15 : 16;    // write several
}

bool AddressConversion::FxToModbusAddr(const StcAddr& fx, StcAddr& modbus)
{
    using namespace AddressConversionRows;
    modbus = fx;
    for (const FxModbusRow& row : FxModbusRows) {
        if (fx.regName != QLatin1String(row.fx))
            continue;
        modbus.regName = QString::fromLatin1(row.modbus);
        if (row.factor == 0)
            return true;
        AddrNumber number;
        if (!number.Read(fx.addrText, row.base))
            return false;
        const qint64 value = row.offset + qint64(row.factor) * number.value;
        if (value < 0 || value > 0xFFFF)
            return false;
        modbus.addrText = QString::number(value);
        return true;
    }
    return true;
}
