/*
 * Scrolls a line of text by an offset that Refresh raises and Draw hands to ScrollingStrip. A
 * plain text moves on each step tick; an alarm bar goes through RefreshAlarmBar, which moves only
 * while an alarm in its range is active. Both share one tick count, which TicksToNextMove and
 * SkipTicks also use to pass over the ticks between steps.
 */
#include "Lamp_TrotAlarm.h"

#include "AlarmEvent.h"
#include "LampFncFactory.h"
#include "ObjectContext.h"
#include "PaintLamp.h"
#include "PanelServices.h"
#include "PublicFnc.h"
#include "ScrollingStrip.h"

#include <algorithm>

namespace TrotAlarmFace {

// The text moves a step every this many refresh ticks (about 200 ms).
constexpr quint8 StepTicks = 40;

} // namespace TrotAlarmFace

// context.services is followed unchecked and must be set; its alarms may be null, and the bar then
// has no text.
Lamp_TrotAlarm::Lamp_TrotAlarm(QDataStream& stream, const ObjectContext& context)
    : m_Alarms(context.services->alarms)
{
    qint8 shape = 0, step = 0;
    stream >> shape;
    m_Blink.Read(stream);
    stream >> m_ToTheRight >> step >> m_AlarmBar;
    m_Shape = quint8(shape);
    m_Step = quint8(step);
    if (m_AlarmBar) {
        qint16 first = 0, last = 0;
        stream >> first >> last;
        m_FirstAlarm = quint16(first);
        m_LastAlarm = quint16(last);
    }
    m_Look.reset(new PaintLamp(stream));
}

Lamp_TrotAlarm::~Lamp_TrotAlarm() = default;

void Lamp_TrotAlarm::TakeContext(const ObjectContext& context)
{
    m_Alarms = context.services->alarms;
}

bool Lamp_TrotAlarm::Refresh()
{
    using namespace TrotAlarmFace;
    ++m_Ticks;
    bool changed = m_Blink.Refresh(*m_Look);
    // RefreshAlarmBar stands first: with changed in front, || would skip it after a blink and the
    // bar could miss its step.
    if (m_AlarmBar)
        return RefreshAlarmBar() || changed;
    if (m_Ticks != StepTicks)
        return changed;
    m_Ticks = 0;
    m_Offset = quint16(m_Offset + m_Step);
    m_Look->TextRefresh();
    return true;
}

int Lamp_TrotAlarm::TicksToNextMove() const
{
    return qMax(1, int(TrotAlarmFace::StepTicks) - int(m_Ticks));
}

void Lamp_TrotAlarm::SkipTicks(int ticks)
{
    // Stops at 39 because Refresh adds one and tests for exactly 40; a count already at 40 would
    // go past the test.
    m_Ticks = quint8(qBound(0, int(m_Ticks) + ticks, TrotAlarmFace::StepTicks - 1));
}

bool Lamp_TrotAlarm::RefreshAlarmBar()
{
    using namespace TrotAlarmFace;
    const bool alarmsChanged = m_Alarms && m_Alarms->GetAlarmChange();
    if (m_Ticks != StepTicks && !alarmsChanged)
        return false;
    // An alarm change counts as a step too, so the next regular one comes a full 40 ticks later.
    m_Ticks = 0;
    bool changed = false;
    // The first bar to see the change takes it; the others catch up at
    // their next step.
    if (alarmsChanged)
        m_Alarms->SetAlarmChange(false);
    const QList<quint16> active = m_Alarms ? m_Alarms->GetAlarmIdList() : QList<quint16>();
    const bool any = std::any_of(active.begin(), active.end(), [this](quint16 n) { return InRange(n); });
    if (any) {
        m_Scrolling = true;
        m_Offset = quint16(m_Offset + m_Step);
        changed = true;
    } else if (m_Scrolling) {
        m_Scrolling = false;
        // The next alarm starts its way from the beginning, and the one repaint asked for here
        // clears the old text.
        m_Offset = 0;
        changed = true;
    }
    const quint8 language = g_PublicFnc.GetLanguage();
    // The bar's path never reaches TextRefresh, so it follows the panel's language itself, on its
    // steps.
    if (language != m_Look->Language()) {
        m_Look->SetLanguage(language);
        changed = true;
    }
    return changed;
}

// With A then B active, moving right gives "A B " and moving left gives " B A", so B leads in
// both. A number without alarm data adds only its space.
QString Lamp_TrotAlarm::AlarmText() const
{
    QString text;
    if (!m_Alarms)
        return text;
    for (quint16 number : m_Alarms->GetAlarmIdList()) {
        if (!InRange(number))
            continue;
        const AlarmData* alarm = m_Alarms->Alarm(number);
        const QString message = alarm ? alarm->GetText() : QString();
        // Either way the last alarm of the list enters the face first.
        if (m_ToTheRight)
            text += message + QLatin1Char(' ');
        else
            text.prepend(QLatin1Char(' ') + message);
    }
    return text;
}

void Lamp_TrotAlarm::Draw(QPainter* painter, QRectF rect)
{
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    // the text moves over a background that stays: where it covers the
    // face, a kept picture of the text may be copied instead
    ScrollingStrip::Back back;
    if (Covers()) {
        back.size = rect.size();
        back.name.append('T');
        m_Blink.PictureName(*m_Look, m_Shape, back.name);
        // Paints the back alone, by the same blink drawing with an empty text step.
        back.draw = [this, rect, inner](QPainter* drawn) {
            m_Blink.Draw(drawn, *m_Look, m_Shape, rect, inner, [] {});
        };
    }
    m_Blink.Draw(painter, *m_Look, m_Shape, rect, inner, [&] {
        if (!m_AlarmBar) {
            if (const QString* text = m_Look->CurrentText())
                ScrollingStrip::Draw(painter, *m_Look, inner, *text, m_Offset, m_ToTheRight, back, m_Copied);
        } else if (m_Scrolling) {
            ScrollingStrip::Draw(painter, *m_Look, inner, AlarmText(), m_Offset, m_ToTheRight, back, m_Copied);
        }
    });
}

// Face code 9.
[[maybe_unused]] static const bool s_Lamp_TrotAlarmRegistered =
    LampFncFactory::Register(9, &LampFncFactory::Make<Lamp_TrotAlarm>);
