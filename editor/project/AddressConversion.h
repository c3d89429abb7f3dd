#pragma once
#include "StcComMapEntry.h"

class CommConnect;
class HConnect;
struct StcAddr;
struct StcRegTriple;

// The PLC addresses of the project in the addressing of their connection's
// device, as the panel's driver of that device takes them: an area or
// function code, a device address, a bit number, an access mode and the
// station a request goes to. The codes and addresses are fixed by the
// panel's drivers. A converter that does not know a register, or finds its
// number beyond what the device's addressing holds, refuses the address
// rather than send it to another one.
class AddressConversion
{
public:
    AddressConversion() = delete;

    // Where a device request goes.
    enum StationRule {
        AddressStation,      // the address's own station
        MultiDeviceStation,  // the connection's device station; in multi-station mode the address's
                             // station, read from a panel word when its HW-station flag is set
        ConnectionStation,   // the connection's device station, whatever the address says
    };

    // Fills `entry` afresh with `addr` in the addressing of its connection's
    // device: a read (access 1) or write (0) of `words` words for the poll
    // list `listKind` at `listPos`, its results going to `triple`. The
    // panel's control bit of a station (register "Ctrl") converts on every
    // connection. False when the connection or its device has no
    // converter, or the device has no such register or number.
    static bool ConvertAddr(const CommConnect& connects, StcAddr addr, quint8 access, quint8 words, quint8 listKind,
                            quint16 listPos, StcRegTriple* triple, StcComMapEntry& entry);

    // Whether the panel's driver refuses every write to the register of
    // `addr`: the Modbus master only reads a device's input tables
    // (discrete inputs, input registers; area codes with bit 7) and its
    // read-only area (code 112), and a write there would otherwise go out
    // as one to another of the device's values. False for an address that
    // does not convert.
    static bool IsReadOnly(const CommConnect& connects, const StcAddr& addr);

    // The converters: each sets the station, register code, bit mode, bit
    // number and device address of an entry whose other fields are set.
    // The devices of the other makers are tables of areas (AreaMap,
    // DeviceAreaMaps.h). The Modbus devices follow the multi-device station
    // rule.
    static bool ConvertModbusAddr(const StcAddr& addr, const HConnect& connection, StcComMapEntry& entry);
    // The FX family sends to the address's own station.
    static bool ConvertFx3uAddr(const StcAddr& addr, StcComMapEntry& entry);
    // variant 1 the FX2N map, 0 the smaller map of the maker's drive
    static bool ConvertFx2nAddr(const StcAddr& addr, quint8 variant, StcComMapEntry& entry);
    // The FX-compatible controllers, whose drivers take their own area codes
    // and whose register tables bound the numbers.
    static bool ConvertFx2nCompatAddr(const StcAddr& addr, StcComMapEntry& entry);
    static bool ConvertFx1sCompatAddr(const StcAddr& addr, StcComMapEntry& entry);
    // The indirect-station flag and station of `entry` by `rule`.
    static void SetStation(StationRule rule, const StcAddr& addr, const HConnect& connection,
                           StcComMapEntry& entry);
    // The Modbus function code of an entry whose bit mode, access and word
    // count are set.
    static void SetModbusFunction(StcComMapEntry& entry);
    // `fx` with its FX register (X, M, D, CD ...) named as the Modbus
    // register the FX-type controllers answer it under; Modbus registers
    // stay as they are. False for a number that is none or whose Modbus
    // address falls outside 16 bits.
    static bool FxToModbusAddr(const StcAddr& fx, StcAddr& modbus);
};
