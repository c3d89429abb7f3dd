#pragma once
// What the two stream links of the receiver share: while the link is up, a
// session answers the editor on it; while it is down, it is tried again
// every RetryMs. A session that finds the peer not speaking the protocol
// has the link closed, and the link is tried again as after any loss.
#include "PanelIdentity.h"

#include <QObject>
#include <QTimer>

class InstallRunner;
class QIODevice;
class TransferSession;

class StreamLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int RetryMs = 1000;
    // What the link's device may hold of the editor's bytes before the
    // session reads them: a peer that sends faster than the session takes
    // its bytes is held back by the link itself.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;

    StreamLink(const PanelIdentity& identity, InstallRunner* installs, QObject* parent = nullptr);
    ~StreamLink() override;

    void Start();
    // For tests: a shorter pause before a partial transfer is dropped.
    void SetIdleTimeout(int ms) { m_IdleTimeoutMs = ms; }
    // For tests: a shorter wait for an editor that takes no answers.
    void SetStallTimeout(int ms) { m_StallTimeoutMs = ms; }
    // For tests: a shorter silence to end a text.
    void SetTextSilence(int ms) { m_TextSilenceMs = ms; }
    bool IsUp() const { return m_Session != nullptr; }

protected:
    // Opens the link; Up or Down follows (possibly at once).
    virtual void Open() = 0;
    virtual void Close() = 0;
    // The link is up: a new session answers on device.
    void Up(QIODevice* device);
    // The link is lost: the session goes and the link is tried again.
    void Down();

private:
    PanelIdentity m_Identity;
    InstallRunner* m_Installs;
    QTimer m_Retry;
    TransferSession* m_Session = nullptr;
    int m_IdleTimeoutMs = -1;
    int m_StallTimeoutMs = -1;
    int m_TextSilenceMs = -1;
};
