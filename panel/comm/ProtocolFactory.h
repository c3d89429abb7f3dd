#pragma once
// Picks the protocol driver of a master channel by the protocol code of its
// block in the communication file, together with the transport the driver
// speaks over. A protocol added later only adds its row.
#include "BaseComProtocol.h"

#include <QtGlobal>
#include <memory>

class ProtocolFactory
{
public:
    // Protocol codes of the communication file.
    enum Code : qint8 {
        ModbusRtu = 0,          // the generic Modbus RTU master: requests cut to the channel's limits
        Vorlexbus = 1,
        ModbusTcp = 2,
        Fx3u = 3,
        SiemensPpi = 4,         // two bytes per word unit; access kinds passed to the driver
        DeltaDvp = 5,
        Fatek = 6,
        OmronHostLink = 7,
        ModbusSlave = 8,        // never a master: the slave has a block of its own
        Panasonic = 9,
        VorlexKz10 = 10,
        ModbusCatalogue = 11    // Modbus RTU devices of the catalogue: whole requests, type 113 is two words
    };

    enum class Link { Serial, Net };

    // The driver of the code, null for a code without a driver (the Modbus
    // RTU slave's code 8 among them, and the protocols not built yet).
    static std::unique_ptr<BaseComProtocol> Create(qint8 protocolCode);
    // The transport the code's driver speaks over (serial for an unknown code).
    static Link LinkOf(qint8 protocolCode);
    static bool HasDriver(qint8 protocolCode);
    // The longest read the code's driver makes of the register type, in the
    // units its count has (BaseComProtocol::LongestRead); no bound for a
    // code without a driver.
    static quint16 LongestRead(qint8 protocolCode, quint8 regType, bool bits);
};
