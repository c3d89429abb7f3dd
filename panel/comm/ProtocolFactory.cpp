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
    quint16 (*longestRead)(quint8 regType, bool bits);
};

template <typename Driver>
std::unique_ptr<BaseComProtocol> Make()
{
    return std::unique_ptr<BaseComProtocol>(new Driver);
}

template <typename Driver>
constexpr Row RowOf(qint8 code, ProtocolFactory::Link link)
{
    return { code, link, &Make<Driver>, &Driver::LongestRead };
}

// The generic Modbus RTU master and the Modbus RTU devices of the device
// catalogue share their driver; the polling round tells them apart.
const Row Rows[] = {
    RowOf<CComPro_Modbus>(ProtocolFactory::ModbusRtu, ProtocolFactory::Link::Serial),
    RowOf<ComPro_ModbusTcp>(ProtocolFactory::ModbusTcp, ProtocolFactory::Link::Net),
    RowOf<CComPro_Modbus>(ProtocolFactory::ModbusCatalogue, ProtocolFactory::Link::Serial),
    RowOf<ComPro_Vorlexbus>(ProtocolFactory::Vorlexbus, ProtocolFactory::Link::Serial),
    RowOf<ComPro_FX3Ubus>(ProtocolFactory::Fx3u, ProtocolFactory::Link::Serial),
    RowOf<ComPro_VorlexKz10bus>(ProtocolFactory::VorlexKz10, ProtocolFactory::Link::Serial),
    RowOf<ComPro_DeltaDVP>(ProtocolFactory::DeltaDvp, ProtocolFactory::Link::Serial),
    RowOf<ComPro_Fatekbus>(ProtocolFactory::Fatek, ProtocolFactory::Link::Serial),
    RowOf<CComPro_Siemens>(ProtocolFactory::SiemensPpi, ProtocolFactory::Link::Serial),
    RowOf<CComPro_OMRON>(ProtocolFactory::OmronHostLink, ProtocolFactory::Link::Serial),
    RowOf<CComPro_Panasonic>(ProtocolFactory::Panasonic, ProtocolFactory::Link::Serial),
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

quint16 ProtocolFactory::LongestRead(qint8 protocolCode, quint8 regType, bool bits)
{
    const ProtocolTable::Row* row = ProtocolTable::Find(protocolCode);
    return row ? row->longestRead(regType, bits) : BaseComProtocol::LongestRead(regType, bits);
}
