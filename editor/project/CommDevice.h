#pragma once
#include <QString>

class AreaMap;

// What the communication file does with the device of a connection: how
// its addresses are converted into the device's addressing, how its read
// blocks are built, and from which panel version on the panel drives it on
// a serial port. One row per device name (CommData::GetDeviceName); the
// firm "Modbus" has one further row for its Modbus masters of FX-type
// controllers.
struct CommDevice
{
    enum Converter {
        NoConverter,   // addresses on the device cannot be converted (yet)
        Modbus,
        FxOverModbus,  // FX registers translated into Modbus ones, then Modbus
        Fx3uMap,
        Fx2nMap,       // the FX2N map
        DriveMap,      // the FX2N map's smaller variant of the maker's drive
        Fx2nCompat,
        Fx1sCompat,
        Areas,         // the device's table of areas
    };
    enum Builder {
        NoBuilder,       // the port needs no read blocks (slave, user protocol)
        FxBlocks,        // FX3U map
        DriveBlocks,     // FX1S map of the maker's drive
        Fx2nBlocks,      // FX2N map
        Fx1sCompatBlocks,
        Fx2nCompatBlocks,
        FatekBlocks,
        ModbusBlocks,
        ModbusAreaBlocks,
        DeltaBlocks,
        S7Blocks,
        OmronBlocks,
        PanasonicBlocks,
    };

    const char* name;
    Converter converter;
    Builder builder;
    int minVersion;  // 0: not a serial-port device
    const AreaMap* areas = nullptr;  // the converter Areas

    // The device of the firm and model texts, or null for one that the
    // communication file does not know.
    static const CommDevice* Find(const QString& firm, const QString& model);
};
