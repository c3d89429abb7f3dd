/*
 * Cycles through a record's looks by counting refresh calls, going back to the first after the
 * last. Refresh counts and changes the state, while TicksToNextMove and SkipTicks foresee and jump
 * over that count, so the three must agree on when a move falls due.
 */
#include "LampFnc_TimeStates.h"

#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "StateLooks.h"

namespace TimeStatesFace {

constexpr int TicksPerPeriod = 20;

} // namespace TimeStatesFace

LampFnc_TimeStates::LampFnc_TimeStates(QDataStream& stream)
{
    qint8 shape = 0, count = 0;
    qint16 period = 0;
    stream >> shape >> count >> period;
    m_Shape = quint8(shape);
    m_Period = quint16(period);
    StateLooks::Read(stream, quint8(count), m_Looks);
}

LampFnc_TimeStates::~LampFnc_TimeStates() = default;

// With period 2 and a count of 0 this gives 41: forty refreshes count up and the next one moves.
int LampFnc_TimeStates::TicksToNextMove() const
{
    // the refresh that finds the count at the period shows the next state
    return qMax(1, TimeStatesFace::TicksPerPeriod * int(m_Period) - m_Ticks + 1);
}

void LampFnc_TimeStates::SkipTicks(int ticks)
{
    // Held at the full count, so a long skip still leaves the move itself to the next Refresh.
    m_Ticks = qBound(0, m_Ticks + ticks, TimeStatesFace::TicksPerPeriod * int(m_Period));
}

bool LampFnc_TimeStates::Refresh()
{
    if (m_Looks.empty())
        return false;
    if (m_Ticks < TimeStatesFace::TicksPerPeriod * m_Period) {
        ++m_Ticks;
        return m_Looks[size_t(m_Current)]->TextRefresh();
    }
    m_Ticks = 0;
    m_Current = (m_Current + 1) % int(m_Looks.size());
    m_Looks[size_t(m_Current)]->TextRefresh();
    return true;
}

void LampFnc_TimeStates::Draw(QPainter* painter, QRectF rect)
{
    if (m_Looks.empty())
        return;
    PaintLamp& look = *m_Looks[size_t(m_Current)];
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    look.DrawBack(painter, m_Shape, rect, inner);
    look.DrawText(painter, inner);
}

// Face code 3.
[[maybe_unused]] static const bool s_LampFnc_TimeStatesRegistered =
    LampFncFactory::Register(3, &LampFncFactory::Make<LampFnc_TimeStates>);
