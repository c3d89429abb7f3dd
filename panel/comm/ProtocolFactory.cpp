#include "ProtocolFactory.h"

#include "CComPro_Modbus.h"
#include "ComPro_DeltaDVP.h"
#include "ComPro_FX3Ubus.h"
#include "ComPro_Fatekbus.h"
#include "CComPro_OMRON.h"
#include "CComPro_Panasonic.h"
#include "CComPro_Siemens.h"
#include "ComPro_ModbusTcp.h"
#include "ComPro_Vorlexbus.h"
#include "ComPro_VorlexKz10bus.h"

namespace ProtocolTable {

struct Row
{
    qint8 code;
    ProtocolFactory::Link link;
    std::unique_ptr<BaseComProtocol> (*create)();
};

template <typename Driver>
std::unique_ptr<BaseComProtocol> Make()
{
    return std::unique_ptr<BaseComProtocol>(new Driver);
}

// The generic Modbus RTU master and the Modbus RTU devices of the device
// catalogue share their driver; the polling round tells them apart.
const Row Rows[] = {
    { ProtocolFactory::ModbusRtu, ProtocolFactory::Link::Serial, &Make<CComPro_Modbus> },
    { ProtocolFactory::ModbusTcp, ProtocolFactory::Link::Net, &Make<ComPro_ModbusTcp> },
    { ProtocolFactory::ModbusCatalogue, ProtocolFactory::Link::Serial, &Make<CComPro_Modbus> },
    { ProtocolFactory::Vorlexbus, ProtocolFactory::Link::Serial, &Make<ComPro_Vorlexbus> },
    { ProtocolFactory::Fx3u, ProtocolFactory::Link::Serial, &Make<ComPro_FX3Ubus> },
    { ProtocolFactory::VorlexKz10, ProtocolFactory::Link::Serial, &Make<ComPro_VorlexKz10bus> },
    { ProtocolFactory::DeltaDvp, ProtocolFactory::Link::Serial, &Make<ComPro_DeltaDVP> },
    { ProtocolFactory::Fatek, ProtocolFactory::Link::Serial, &Make<ComPro_Fatekbus> },
    { ProtocolFactory::SiemensPpi, ProtocolFactory::Link::Serial, &Make<CComPro_Siemens> },
    { ProtocolFactory::OmronHostLink, ProtocolFactory::Link::Serial, &Make<CComPro_OMRON> },
    { ProtocolFactory::Panasonic, ProtocolFactory::Link::Serial, &Make<CComPro_Panasonic> },
};

const Row* Find(qint8 code)
{
    for (const Row& row : Rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace ProtocolTable

std::unique_ptr<BaseComProtocol> ProtocolFactory::Create(qint8 protocolCode)
{
    const ProtocolTable::Row* row = ProtocolTable::Find(protocolCode);
    return row ? row->create() : nullptr;
}

ProtocolFactory::Link ProtocolFactory::LinkOf(qint8 protocolCode)
{
    const ProtocolTable::Row* row = ProtocolTable::Find(protocolCode);
    return row ? row->link : Link::Serial;
}

bool ProtocolFactory::HasDriver(qint8 protocolCode)
{
    return ProtocolTable::Find(protocolCode) != nullptr;
}
