/*
 * Ties one session to each period the link is up. Start makes the first try; the subclass's Open
 * leads to Up or Down, and Down starts the timer that calls Open again.
 */
#include "StreamLink.h"

#include "TransferSession.h"

StreamLink::StreamLink(const PanelIdentity& identity, InstallRunner* installs, QObject* parent)
    : QObject(parent)
    , m_Identity(identity)
    , m_Installs(installs)
{
    m_Retry.setSingleShot(true);
    m_Retry.setInterval(RetryMs);
    connect(&m_Retry, &QTimer::timeout, this, [this] { Open(); });
}

StreamLink::~StreamLink()
{
    delete m_Session;
}

void StreamLink::Start()
{
    Open();
}

void StreamLink::Up(QIODevice* device)
{
    m_Retry.stop();
    delete m_Session;
    m_Session = new TransferSession(device, m_Identity, m_Installs, this);
    // -1 means not set: the session keeps its own default.
    if (m_IdleTimeoutMs > 0)
        m_Session->SetIdleTimeout(m_IdleTimeoutMs);
    if (m_StallTimeoutMs > 0)
        m_Session->SetStallTimeout(m_StallTimeoutMs);
    if (m_TextSilenceMs > 0)
        m_Session->SetTextSilence(m_TextSilenceMs);
    // Closing the link from inside the session's own handler would pull
    // the session away under it.
    connect(m_Session, &TransferSession::DropLink, this, [this] { Close(); }, Qt::QueuedConnection);
}

void StreamLink::Down()
{
    if (m_Session) {
        // Down may be running inside a call from this session, so its deletion waits for the event
        // loop.
        m_Session->deleteLater();
        m_Session = nullptr;
    }
    // A second Down for the same loss does not prolong the wait.
    if (!m_Retry.isActive())
        m_Retry.start();
}
