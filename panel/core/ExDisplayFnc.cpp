#include "ExDisplayFnc.h"
#include "ConditionRecord.h"
#include "ConditionRights.h"
#include "DataAccess.h"
#include "StreamFields.h"

BaseExDisplayFnc::~BaseExDisplayFnc() = default;

bool BaseExDisplayFnc::IsDisplay()
{
    return true;
}

ExDisplayFnc_Level::ExDisplayFnc_Level(quint8 rights)
    : m_Rights(rights)
{
}

bool ExDisplayFnc_Level::IsDisplay()
{
    return (m_Rights & ConditionRights::GetLev()) != 0;
}

ExDisplayFnc_Bit::ExDisplayFnc_Bit(const StcRegTriple& bit, bool shownState)
    : m_Bit(bit)
    , m_ShownState(shownState)
{
}

bool ExDisplayFnc_Bit::IsDisplay()
{
    // read first, so that the screen follows the bit's word before its
    // first delivery too
    const bool bit = DataRead<bool>(m_Bit.address, m_Bit.sendCode, m_Bit.attribute);
    return m_BitCame.Came<bool>(m_Bit) && bit == m_ShownState;
}

bool NewExDisplayFnc(QDataStream& stream, BaseExDisplayFnc*& fnc)
{
    return ReadConditionRecord(stream, fnc, [&stream](qint8 type) -> BaseExDisplayFnc* {
        switch (type) {
        case 0:
            return new BaseExDisplayFnc;
        case 1: {
            qint8 rights = 0;
            stream >> rights;
            return new ExDisplayFnc_Level(quint8(rights));
        }
        case 2: {
            StcRegTriple bit;
            bool shownState = false;
            StreamRead::ReadFields(stream, bit.attribute, bit.address, bit.sendCode, shownState);
            return new ExDisplayFnc_Bit(bit, shownState);
        }
        default:
            return nullptr;
        }
    });
}
