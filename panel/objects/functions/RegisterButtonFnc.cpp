/*
 * Reads one register triple from the record and names that register when it logs.
 */
#include "RegisterButtonFnc.h"

#include "LogVarEvent.h"

RegisterButtonFnc::RegisterButtonFnc(QDataStream& stream)
{
    stream >> m_Reg;
}

void RegisterButtonFnc::Log(const QString& text) const
{
    g_LogVarEvent.CheckLog(m_Reg.address, m_Reg.sendCode, m_Reg.attribute, text);
}
