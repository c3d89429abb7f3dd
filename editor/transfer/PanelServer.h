#pragma once
// The editor's TCP server that a panel connects to. A peer counts as the
// panel only once it has answered "CheckVersion" like a panel; there is one
// panel at a time, and while a transfer runs no other peer is taken at all,
// so that nobody can take over a transfer in progress.
#include "PanelLink.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

class QTcpServer;

class PanelServer : public QObject
{
    Q_OBJECT

public:
    explicit PanelServer(QObject* parent = nullptr);
    ~PanelServer() override;

    // Listens on every local address (IPv4 and IPv6) at the port; false
    // with the server's error text.
    bool Listen(quint16 port, QString& error);
    // Disconnects the panel and stops listening.
    void Close();
    bool IsListening() const;

    bool HasPanel() const { return m_Panel != nullptr; }
    // The messages to and from the panel (without a device while there is none).
    PanelLink* Link() { return &m_Link; }
    // Disconnects the panel (panelDisconnected follows).
    void DisconnectPanel();

    // While busy, a new connection is closed at once.
    void SetBusy(bool busy) { m_Busy = busy; }

    // How long a new peer has to answer before it is sent away.
    void SetHandshakeTimeout(int ms) { m_HandshakeTimer.setInterval(ms); }

    // The address text shown for a peer: an IPv4 peer seen through the
    // dual-stack server as its plain dotted address.
    static QString AddressText(const QTcpSocket* socket);

signals:
    // `versionReply` is the panel's answer to "CheckVersion".
    void panelConnected(const QString& address, const QString& versionReply);
    void panelDisconnected();

private:
    void OnNewConnection();
    void OnCandidateText(const QString& text);
    void DropCandidate();
    void OnPanelDisconnected();

    QTcpServer* m_Server = nullptr;
    PanelLink m_Link;
    QPointer<QTcpSocket> m_Panel;
    PanelLink m_CandidateLink;
    QPointer<QTcpSocket> m_Candidate;
    QTimer m_HandshakeTimer;
    bool m_Busy = false;
};
