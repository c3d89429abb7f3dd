#include "FaceClock.h"

#include "PanelClock.h"

#include <QLocale>
#include <array>

namespace FaceClock {

QDateTime Now()
{
    return PanelClock::NowToTheSecond();
}

qint64 Second()
{
    return PanelClock::Second();
}

QString Text(const QString& format)
{
    const QDateTime now = Now();
    if (format.contains(QLatin1Char('t')))
        return now.toString(format);
    struct Made
    {
        QString format;
        QDateTime at;
        QLocale locale;
        QString text;
    };
    // a screen's few formats, the one made longest ago replaced first
    static std::array<Made, 4> made;
    static std::size_t next = 0;
    const QLocale locale = QLocale::system();
    for (const Made& m : made) {
        if (m.at.isValid() && m.at == now && m.format == format && m.locale == locale)
            return m.text;
    }
    Made& slot = made[next];
    next = (next + 1) % made.size();
    slot = {format, now, locale, now.toString(format)};
    return slot.text;
}

void SetSource(std::function<QDateTime()> source)
{
    PanelClock::SetSource(std::move(source));
}

} // namespace FaceClock
