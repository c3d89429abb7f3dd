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
// What is owed belongs to the serial port, not to the dialog that gave up:
// the download and the upload dialog each keep a SerialSettling, and a
// download given up makes the upload started next over the same port wait,
// and the other way round.
#include "TransferProtocol.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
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

    // The exchange over link was given up with an answer owed; what still
    // waits to go out over its port is dropped.
    void GaveUp(const PanelLink* link);
    // A wait is owed before the next exchange over link's port.
    static bool Owed(const PanelLink* link);
    // At least how long it takes, in milliseconds.
    static qint64 LeastWaitMs(const PanelLink* link);
    // Forgets every port's owed wait (each test starts with quiet ports).
    static void ForgetAll();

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
    QString m_Port;             // the port waited on
    QDeadlineTimer m_Limit;     // when the wait ends even with bytes still coming
    QElapsedTimer m_Waiting;
    QTimer m_Timer;
    QPointer<PanelLink> m_Link;
    std::function<void()> m_Done;
};
