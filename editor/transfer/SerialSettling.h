#pragma once
// The USB serial link to a panel cannot be reset. An exchange given up while
// the panel still owed it an answer (a time-out, a link that took no more
// bytes, bytes that were no reply, a file cut off) leaves the panel in the
// middle of it: taking the next texts for the data of a file, answering
// late, or still sending a file of its own. The next exchange over the link
// therefore first waits, silent, and throws away what comes: until the
// panel has dropped the abandoned exchange by its idle time-out after the
// last byte it got from the editor, plus a margin for bytes still on their
// way, and until the link has been quiet for a while (a panel that was
// still sending has ended).
#include "TransferProtocol.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class PanelLink;

class SerialSettling : public QObject
{
    Q_OBJECT

public:
    // The margin for bytes on their way after the panel's time-out.
    static constexpr int MarginMs = 3000;
    // How long the link must have been quiet before the wait ends.
    static constexpr int QuietMs = 1000;
    // A link that never goes quiet is waited for this much longer than the
    // panel's time-out, then used all the same.
    static constexpr int MaxQuietWaitMs = TransferProtocol::TransferTimeoutMs;

    explicit SerialSettling(QObject* parent = nullptr);

    // The pause after which the panel drops an exchange (the receiver's
    // --idle-timeout).
    void SetPanelIdle(int ms) { m_PanelIdleMs = ms; }

    // The exchange over link was given up with an answer owed.
    void GaveUp(const PanelLink* link);
    // A wait is owed before the next exchange over the link.
    bool Owed() const { return m_Owed; }
    // At least how long it takes, in milliseconds.
    qint64 LeastWaitMs() const;

    // Waits on link (its device open), throwing away what comes, then
    // calls done with the link cleared.
    void Wait(PanelLink* link, std::function<void()> done);
    // Forgets a wait in progress; the wait stays owed.
    void Cancel();
    bool IsWaiting() const { return m_Timer.isActive(); }

    // A panel's answers that, before the reply to a query, belong to an
    // exchange given up earlier (a panel that ended an install or a file
    // after the editor stopped waiting): PanelReplies::late.
    static QStringList LateAnswers();

private:
    void Check();

    int m_PanelIdleMs = TransferProtocol::PanelIdleTimeoutMs;
    bool m_Owed = false;
    QDeadlineTimer m_Settled;   // when the panel has let go
    QDeadlineTimer m_Limit;     // when the wait ends even with bytes still coming
    QElapsedTimer m_Waiting;
    QTimer m_Timer;
    QPointer<PanelLink> m_Link;
    std::function<void()> m_Done;
};
