#include "ClockCon.h"

#include "ProcessRunner.h"
#include "DataAccess.h"
#include "PanelClock.h"
#include "Utility.h"

#include <QThreadPool>

namespace ClockConTiming {
// Upper bound for each clock command; they normally end at once.
constexpr int CommandTimeoutMs = 10000;

// The clock commands run on a thread of their own, one setting after the
// other: each may take seconds, and the GUI thread, which asks for them,
// must go on refreshing the screen meanwhile.
struct OneThread : QThreadPool
{
    OneThread() { setMaxThreadCount(1); }
};

QThreadPool& CommandThread()
{
    // The runner is made first, so that it outlives the thread at exit.
    ProcessRunner::Instance();
    static OneThread thread;
    return thread;
}
} // namespace ClockConTiming

ClockCon::ClockCon(QDataStream& stream)
{
    qint8 interval = 0;
    stream >> m_FromPlc >> m_Triggered >> interval >> m_Time;
    m_Interval = quint8(interval);
    if (m_Triggered)
        stream >> m_Trigger;
}

ClockCon::~ClockCon() = default;

void ClockCon::Run(QList<unsigned short>& list)
{
    if (!m_Triggered) {
        if (m_Interval > m_SecondCount) {
            ++m_SecondCount;
            return;
        }
        Synchronise(list);
        m_SecondCount = 0;
        return;
    }
    const bool trigger = DataRead<bool>(m_Trigger.address, m_Trigger.sendCode, m_Trigger.attribute);
    if (trigger == m_LastTrigger)
        return;
    if (m_LastTrigger) {
        m_LastTrigger = false;
        return;
    }
    Synchronise(list);
    m_LastTrigger = true;
}

void ClockCon::Synchronise(QList<unsigned short>& list)
{
    if (m_FromPlc) {
        if (!DataListDeliveredAnew(m_Time.address, m_Time.attribute, 6, m_TimeSeen))
            return;
        QList<unsigned short> words;
        QDateTime time;
        if (DataListRead<unsigned short>(m_Time.address, m_Time.attribute, 6, words) && SetBcdTime(time, words))
            SetSysDateTime(time);
        return;
    }
    DataListWriter(m_Time.address, m_Time.sendCode, m_Time.attribute, list);
}

void ClockCon::GetBCDTime(QList<unsigned short>& list)
{
    // the panel's clock, which the screens' date and time faces show too
    GetBCDTime(list, PanelClock::NowToTheSecond());
}

void ClockCon::GetBCDTime(QList<unsigned short>& list, const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    list.clear();
    for (int value : {qMax(0, date.year()), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                      date.dayOfWeek()})
        list.append(DecFromBcd<unsigned short>(quint16(value)));
}

bool ClockCon::SetBcdTime(QDateTime& out, QList<unsigned short>& list)
{
    if (list.size() < 6)
        return false;
    int values[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = true;
        values[i] = BcdFromDec<unsigned short>(list.at(i), &ok);
        if (!ok)
            return false;
    }
    const QDate date(values[0], values[1], values[2]);
    if (!date.isValid())
        return false;
    const QTime time(values[3], values[4], values[5]);
    if (!time.isValid())
        return false;
    out.setDate(date);
    out.setTime(time);
    return out.isValid();
}

void ClockCon::SetSysDateTime(QDateTime& time)
{
    using namespace ClockConTiming;
    ProcessRunner* runner = ProcessRunner::Instance();
    const QString shown = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString adjfile = Utility::s_AdjtimeFilePath;
    // "hwclock" takes the time only after "date" has set it.
    CommandThread().start([runner, shown, adjfile] {
        runner->Run(QStringLiteral("date"), {QStringLiteral("-s"), shown}, CommandTimeoutMs);
        runner->Run(QStringLiteral("hwclock"), {QStringLiteral("-w"), QStringLiteral("--adjfile"), adjfile},
                    CommandTimeoutMs);
        runner->Run(QStringLiteral("sync"), {}, CommandTimeoutMs);
    });
}

bool ClockCon::WaitForSysDateTime(int timeoutMs)
{
    return ClockConTiming::CommandThread().waitForDone(timeoutMs);
}
