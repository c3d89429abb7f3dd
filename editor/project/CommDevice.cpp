#include "CommDevice.h"

#include "CommData.h"
#include "DeviceAreaMaps.h"

namespace CommDeviceTable {

const CommDevice Devices[] = {
    {"Vorlex_KZ00", CommDevice::Fx3uMap, CommDevice::FxBlocks, 102},
    {"Vorlex_KZ10", CommDevice::Fx3uMap, CommDevice::FxBlocks, 102},
    {"MITSUBISHI_FX3U", CommDevice::Fx3uMap, CommDevice::FxBlocks, 103},
    {"Modbus_Modbus RTU Master", CommDevice::Modbus, CommDevice::ModbusBlocks, 102},
    {"Vorlex_RD-MLK-A/N", CommDevice::DriveMap, CommDevice::DriveBlocks, 102},
    {"Modbus TCP_Modbus Master TCP/IP", CommDevice::Modbus, CommDevice::ModbusBlocks, 0},
    {"MITSUBISHI_FX2N", CommDevice::Fx2nMap, CommDevice::Fx2nBlocks, 103},
    {"XINJE_XC", CommDevice::Areas, CommDevice::ModbusBlocks, 102, &XinjeXcAreas},
    {"XINJE_XD/XL", CommDevice::Areas, CommDevice::ModbusBlocks, 102, &XinjeXdAreas},
    {"Siemens_Simatic S7-200(PPI)", CommDevice::Areas, CommDevice::S7Blocks, 104, &S7Areas},
    {"Delta Corporation_Delta DVP Series", CommDevice::Areas, CommDevice::DeltaBlocks, 104, &DeltaAreas},
    {"FATEK_FATEK ASCII", CommDevice::Areas, CommDevice::FatekBlocks, 104, &FatekAreas},
    {"Inovance_H1u/H2u", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"Inovance_H3u", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX1S", CommDevice::Fx1sCompat, CommDevice::Fx1sCompatBlocks, 102},
    {"WECON_LX2N", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX2V", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"WECON_LX3V", CommDevice::Fx2nCompat, CommDevice::Fx2nCompatBlocks, 104},
    {"OMRON_SYSMAC C/CPM Series", CommDevice::Areas, CommDevice::OmronBlocks, 104, &OmronAreas},
    {"OMRON_SYSMAC CS/CJ Series", CommDevice::Areas, CommDevice::OmronBlocks, 104, &OmronAreas},
    {"MEGMEET_MC Series", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &MegmeetAreas},
    {"INVT_IVC Series", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &InvtAreas},
    {"HollySys_LM Series", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &HollysysLmAreas},
    {"HollySys_LE Series", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &HollysysLmAreas},
    {"HollySys_LK Series", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &HollysysLkAreas},
    {"MIKOM_MX Series", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &MikomAreas},
    {"Schneider_Electric Twido", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"Schneider_Modicon Modbus RTU", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &ModiconAreas},
    {"YASKAWA_NS600 Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"YASKAWA_SERVOPACK SEGDM Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"YASKAWA_Memobus(MP Series)", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &MemobusAreas},
    {"Emerson_EC Series(RTU)", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &EmersonAreas},
    {"Haiwell_E/S Series", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &HaiwellAreas},
    {"Haiwell_H Series", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &HaiwellAreas},
    {"Taian_TP03 Series", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &TaianAreas},
    {"Yokogawa_FA-M3 Series Modbus", CommDevice::Modbus, CommDevice::ModbusBlocks, 105},
    {"ZHENGHANG_A5 Series", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &ZhenghangAreas},
    {"Trio_Trio Modbus RTU", CommDevice::Areas, CommDevice::ModbusAreaBlocks, 105, &TrioAreas},
    {"ABB_ABB", CommDevice::Areas, CommDevice::ModbusBlocks, 105, &AbbAreas},
    {"Panasonic_FP Series", CommDevice::Areas, CommDevice::PanasonicBlocks, 105, &PanasonicAreas},
    {"SamKoon_FGs Series", CommDevice::Areas, CommDevice::ModbusBlocks, 106, &SamkoonAreas},
    {"Other Protocol_User-defined Protocol", CommDevice::NoConverter, CommDevice::NoBuilder, 104},
    {"Modbus_Modbus RTU Slave", CommDevice::NoConverter, CommDevice::NoBuilder, 104},
};

// The Modbus masters of FX-type controllers ("RTU Master(Vorlex_KZ00)"
// ...) take the Modbus registers and the controller's FX registers.
const CommDevice ModbusOfFx = {"Modbus_RTU Master(FX)", CommDevice::FxOverModbus, CommDevice::ModbusBlocks, 102};

} // namespace CommDeviceTable

const CommDevice* CommDevice::Find(const QString& firm, const QString& model)
{
    using namespace CommDeviceTable;
    const QString name = CommData::GetDeviceName(firm, model);
    for (const CommDevice& device : Devices) {
        if (name == QLatin1String(device.name))
            return &device;
    }
    return CommData::IsModbusOfFx(firm, model) ? &ModbusOfFx : nullptr;
}
