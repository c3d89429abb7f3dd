#pragma once
// The Ethernet link: the panel connects as a TCP client to the editor's
// server and keeps trying, also after the editor has closed the connection.
// The panel mostly waits for the editor without sending: a connection whose
// far end is gone without a word (the editor's computer restarted while the
// cable was out, or its system gave the connection up meanwhile) would be
// waited on for good, and the editor would wait for a panel that never
// comes. The system probes an idle connection: one the editor's system
// has forgotten is reset at the first probe once the path is back, one it
// does not answer at all is given up, and the link is made anew.
// An attempt to connect whose SYN goes unanswered for AttemptMs is made
// afresh: the system would send it again further and further apart (8 s and
// more), and an editor back after some seconds would find the panel only
// that much later.
#include "StreamLink.h"

#include <QTcpSocket>
#include <QTimer>

class TcpLink : public StreamLink
{
    Q_OBJECT
public:
    // Silence before the first probe, between probes, and the unanswered
    // probes (or the longest a sent answer may stay unacknowledged) after
    // which the connection counts as lost.
    static constexpr int ProbeIdleS = 10;
    static constexpr int ProbeIntervalS = 5;
    static constexpr int ProbeCount = 3;
    static constexpr int AttemptMs = 3000;

    TcpLink(const QString& host, quint16 port, const PanelIdentity& identity, InstallRunner* installs,
            QObject* parent = nullptr);
    ~TcpLink() override;

protected:
    void Open() override;
    void Close() override;

private:
    void WatchIdleConnection();

    QString m_Host;
    quint16 m_Port;
    QTcpSocket m_Socket;
    QTimer m_Attempt;
};
