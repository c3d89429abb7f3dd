/*
 * Looks up the communication entry of a controller from its maker and model texts. CommData turns
 * the two into one device name, and Find compares that name with a constant table, row by row.
 * Each row pairs a name with a converter, a block builder and a number. A name that the table
 * lacks may still belong to a Modbus master of an FX-type controller, and those share one entry
 * outside the table. The entries are constants that live as long as the program, so a caller may
 * keep the pointer and must not delete it.
 */
#include "CommDevice.h"

#include "CommData.h"

namespace CommDeviceTable {

// The name has to match the text from CommData::GetDeviceName character for character, case
// included: "XINJE_XD/XL" is one device, and "XINJE_XD" would find nothing. The names are all
// different, so the order of the rows does not affect the result. A row with NoConverter and
// NoBuilder still makes its device known: Find returns an entry for it, not null.
const CommDevice Devices[] = {
    {"Vorlex_KZ00", CommDevice::Fx3uMap, CommDevice::FxBlocks, 102},
    {"Vorlex_KZ10", CommDevice::Fx3uMap, CommDevice::FxBlocks, 102},
    {"MITSUBISHI_FX3U", CommDevice::Fx3uMap, CommDevice::FxBlocks, 103},
    {"Modbus_Modbus RTU Master", CommDevice::Modbus, CommDevice::ModbusBlocks, 102},
    {"Vorlex_RD-MLK-A/N", CommDevice::DriveMap, CommDevice::DriveBlocks, 102},
    {"Modbus TCP_Modbus Master TCP/IP", CommDevice::Modbus, CommDevice::ModbusBlocks, 0},
    {"MITSUBISHI_FX2N", CommDevice::Fx2nMap, CommDevice::Fx2nBlocks, 103},
    {"XINJE_XC", CommDevice::NoConverter, CommDevice::ModbusBlocks, 102},
    {"XINJE_XD/XL", CommDevice::NoConverter, CommDevice::ModbusBlocks, 102},
    {"Siemens_Simatic S7-200(PPI)", CommDevice::NoConverter, CommDevice::S7Blocks, 104},
    {"Delta Corporation_Delta DVP Series", CommDevice::NoConverter, CommDevice::DeltaBlocks, 104},
    {"FATEK_FATEK ASCII", CommDevice::NoConverter, CommDevice::FatekBlocks, 104},
    {"Inovance_H1u/H2u", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"Inovance_H3u", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX1S", CommDevice::Fx1sCompat, CommDevice::Fx1sCompatBlocks, 102},
    {"WECON_LX2N", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX2V", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX3V", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"OMRON_SYSMAC C/CPM Series", CommDevice::NoConverter, CommDevice::OmronBlocks, 104},
    {"OMRON_SYSMAC CS/CJ Series", CommDevice::NoConverter, CommDevice::OmronBlocks, 104},
    {"MEGMEET_MC Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"INVT_IVC Series", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"HollySys_LM Series", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"HollySys_LE Series", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"HollySys_LK Series", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"MIKOM_MX Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Schneider_Electric Twido", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"Schneider_Modicon Modbus RTU", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"YASKAWA_NS600 Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"YASKAWA_SERVOPACK SEGDM Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"YASKAWA_Memobus(MP Series)", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"Emerson_EC Series(RTU)", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Haiwell_E/S Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Haiwell_H Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Taian_TP03 Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Yokogawa_FA-M3 Series Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"ZHENGHANG_A5 Series", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"Trio_Trio Modbus RTU", CommDevice::NoConverter, CommDevice::ModbusAreaBlocks, 105},
    {"ABB_ABB", CommDevice::NoConverter, CommDevice::ModbusBlocks, 105},
    {"Panasonic_FP Series", CommDevice::NoConverter, CommDevice::PanasonicBlocks, 105},
    {"SamKoon_FGs Series", CommDevice::NoConverter, CommDevice::ModbusBlocks, 106},
    {"Other Protocol_User-defined Protocol", CommDevice::NoConverter, CommDevice::NoBuilder, 104},
    {"Modbus_Modbus RTU Slave", CommDevice::NoConverter, CommDevice::NoBuilder, 104},
};

// The Modbus masters of FX-type controllers ("RTU Master(Vorlex_KZ00)"
// ...) take the Modbus registers and the controller's FX registers.
const CommDevice ModbusOfFx = {"Modbus_RTU Master(FX)", CommDevice::FxOverModbus, CommDevice::ModbusBlocks, 102};

} // namespace CommDeviceTable

// Returns null for a device that is neither in the table nor an FX-type Modbus master, so callers
// must test the result.
const CommDevice* CommDevice::Find(const QString& firm, const QString& model)
{
    using namespace CommDeviceTable;
    const QString name = CommData::GetDeviceName(firm, model);
    for (const CommDevice& device : Devices) {
        if (name == QLatin1String(device.name))
            return &device;
    }
    // Asked only after the table has failed, so a row of the table wins. The entry returned here
    // carries its own fixed name, which differs from the name that was looked up.
    return CommData::IsModbusOfFx(firm, model) ? &ModbusOfFx : nullptr;
}
