#include "ExInform.h"
#include "ConditionRecord.h"
#include "DataAccess.h"

BaseExInform::~BaseExInform() = default;

void BaseExInform::Inform() {}

template<typename T>
ExInform<T>::ExInform(const StcRegTriple& reg, T value)
    : m_Reg(reg)
    , m_Value(value)
{
}

template<typename T>
void ExInform<T>::Inform()
{
    DataWrite<T>(m_Reg.address, m_Reg.sendCode, m_Reg.attribute, m_Value);
}

template class ExInform<bool>;
template class ExInform<unsigned short>;
template class ExInform<short>;
template class ExInform<unsigned int>;
template class ExInform<int>;
template class ExInform<float>;

namespace ExInformRead {

// The register triple, then the value as Stored on the stream, kept as T.
template<typename T, typename Stored>
BaseExInform* Make(QDataStream& stream)
{
    StcRegTriple reg;
    Stored value{};
    stream >> reg >> value;
    return new ExInform<T>(reg, T(value));
}

} // namespace ExInformRead

bool NewExInform(QDataStream& stream, BaseExInform*& inform)
{
    return ReadConditionRecord(stream, inform, [&stream](qint8 type) -> BaseExInform* {
        switch (type) {
        case 0:
            return new BaseExInform;
        case 1:
            return ExInformRead::Make<bool, bool>(stream);
        case 2:
            return ExInformRead::Make<unsigned short, qint16>(stream);
        case 3:
            return ExInformRead::Make<short, qint16>(stream);
        case 4:
            return ExInformRead::Make<unsigned int, qint32>(stream);
        case 5:
            return ExInformRead::Make<int, qint32>(stream);
        case 6:
            return ExInformRead::Make<float, double>(stream);
        default:
            return nullptr;
        }
    });
}
