#include "SerialSettling.h"

#include "PanelLink.h"

SerialSettling::SerialSettling(QObject* parent)
    : QObject(parent)
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &SerialSettling::Check);
}

void SerialSettling::GaveUp(const PanelLink* link)
{
    m_Owed = true;
    // The panel lets go a while after the last byte it got; bytes still
    // queued leave while the port closes.
    const qint64 since = link ? qMax<qint64>(0, link->SinceLastWrite()) : 0;
    m_Settled.setRemainingTime(qMax<qint64>(0, m_PanelIdleMs + MarginMs - since));
}

qint64 SerialSettling::LeastWaitMs() const
{
    return qMax<qint64>(m_Settled.remainingTime(), QuietMs);
}

void SerialSettling::Wait(PanelLink* link, std::function<void()> done)
{
    m_Link = link;
    m_Done = std::move(done);
    link->Clear();
    link->ThrowAway(true);
    m_Waiting.start();
    m_Limit.setRemainingTime(m_Settled.remainingTime() + MaxQuietWaitMs);
    m_Timer.start(int(LeastWaitMs()));
}

void SerialSettling::Cancel()
{
    m_Timer.stop();
    if (m_Link)
        m_Link->ThrowAway(false);
    m_Link = nullptr;
    m_Done = nullptr;
}

void SerialSettling::Check()
{
    if (!m_Link) {
        Cancel();
        return;
    }
    qint64 quiet = m_Waiting.elapsed();
    const qint64 sinceRead = m_Link->SinceLastRead();
    if (sinceRead >= 0)
        quiet = qMin(quiet, sinceRead);
    const qint64 wait = qMax<qint64>(m_Settled.remainingTime(), QuietMs - quiet);
    if (wait > 0 && !m_Limit.hasExpired()) {
        m_Timer.start(int(qMin<qint64>(wait, m_Limit.remainingTime())));
        return;
    }
    m_Owed = false;
    m_Link->ThrowAway(false);
    m_Link->Clear();
    std::function<void()> done = std::move(m_Done);
    Cancel();
    if (done)
        done();
}

QStringList SerialSettling::LateAnswers()
{
    return QStringList{QStringLiteral("finish"), QStringLiteral("start"), QStringLiteral("ready")};
}
