#include "DataSave.h"

#include "SpcData.h"

#include <array>

DataSave g_DataSave;

namespace {

// The registers of the system words, in file order.
constexpr std::array<quint16, 30> SystemWordRegisters{
    64010, 64011, 64012, 64022, 64023, 64024,
    64311, 64301, 64302, 64303, 64304, 64305, 64306, 64307, 64308, 64309,
    64361, 64351, 64352, 64353, 64354, 64355, 64356, 64357, 64358, 64359,
    64401, 64402, 64403, 64404};

} // namespace

void DataSave::Init(QDataStream& stream)
{
    for (quint16 address : SystemWordRegisters) {
        qint16 value = 0;
        stream >> value;
        if (stream.status() != QDataStream::Ok)
            return;
        SpcData::Writer(address, quint16(value));
    }
    SpcData::Writer(SysReg::OperationLogOn, 1);
    SpcData::Writer(SysReg::KeyDebounce, 100);
}
