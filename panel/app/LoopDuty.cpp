#include "LoopDuty.h"

LoopDuty::LoopDuty(int periodMs)
    : m_Period(periodMs)
{
}

void LoopDuty::Start(qint64 nowMs)
{
    m_Next = nowMs + m_Period;
    m_On = true;
}

bool LoopDuty::Due(qint64 nowMs)
{
    if (!m_On || nowMs < m_Next)
        return false;
    m_Next += m_Period;
    if (m_Next <= nowMs)
        m_Next = nowMs + m_Period;
    return true;
}
