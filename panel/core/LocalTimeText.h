#pragma once
// Times as local "yyyy-MM-dd hh:mm:ss" text for the rows of a long copy
// (the stick's alarm and history copies). The offset from UTC is asked of
// the system once for each hour the times fall in: asked for every time
// (the C library reads the zone file again each time), it took most of a
// full copy's time.
#include <QString>

#include <limits>

class LocalTimeText
{
public:
    // ms since 1970-01-01 UTC
    QString Text(qint64 ms);

private:
    qint64 m_Hour = std::numeric_limits<qint64>::min();
    qint64 m_OffsetMs = 0;
    bool m_Steady = false;   // the offset is the same all the hour
};
