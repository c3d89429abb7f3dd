#include "LocalTimeText.h"

#include <QDateTime>

QString LocalTimeText::Text(qint64 ms)
{
    constexpr qint64 HourMs = 3600 * 1000;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const qint64 hour = ms >= 0 ? ms / HourMs : -((-ms + HourMs - 1) / HourMs);
    if (hour != m_Hour) {
        // No zone changes its offset twice within an hour: the same offset
        // at both ends holds all of it.
        m_Hour = hour;
        const int first = QDateTime::fromMSecsSinceEpoch(hour * HourMs).offsetFromUtc();
        m_Steady = first == QDateTime::fromMSecsSinceEpoch(hour * HourMs + HourMs - 1).offsetFromUtc();
        m_OffsetMs = qint64(first) * 1000;
    }
    if (!m_Steady)
        return QDateTime::fromMSecsSinceEpoch(ms).toString(format);
    return QDateTime::fromMSecsSinceEpoch(ms + m_OffsetMs, Qt::UTC).toString(format);
}
