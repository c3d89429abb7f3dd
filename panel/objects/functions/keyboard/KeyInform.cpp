/*
 * Carries a notification unchanged from the record to g_KeyBuff: Read fills the members in stream
 * order, and Post passes them on without checking the kind.
 */
#include "KeyInform.h"

#include "KeyBuff.h"
#include "StreamFields.h"
#include "StreamValues.h"

void KeyInform::Read(QDataStream& stream)
{
    qint8 kind = 0;
    StreamRead::ReadFields(stream, kind, m_Reg.attribute, m_Reg.address, m_Reg.sendCode);
    m_Kind = quint8(kind);
    StreamValues::ReadVariant(stream, m_Value);
}

void KeyInform::Post() const
{
    g_KeyBuff.SetInform(m_Kind, m_Reg.attribute, m_Reg.address, m_Reg.sendCode, m_Value);
}
