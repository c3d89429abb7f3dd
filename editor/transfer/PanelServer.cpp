/*
 * A new TCP peer is first held as m_Candidate on a link of its own, and its socket moves to
 * m_Panel and m_Link once OnCandidateText accepts its answer. A timeout, a protocol error, a
 * refusal or a lost connection before that ends in DropCandidate, which emits no signal of this
 * class. The sockets are children of m_Server, so Close lets go of both before it deletes the
 * server.
 */
#include "PanelServer.h"

#include "TransferProtocol.h"

#include <QTcpServer>
#include <QTcpSocket>

PanelServer::PanelServer(QObject* parent)
    : QObject(parent)
{
    m_HandshakeTimer.setSingleShot(true);
    m_HandshakeTimer.setInterval(TransferProtocol::QueryTimeoutMs);
    connect(&m_HandshakeTimer, &QTimer::timeout, this, &PanelServer::DropCandidate);
    connect(&m_CandidateLink, &PanelLink::textReceived, this, &PanelServer::OnCandidateText);
    connect(&m_CandidateLink, &PanelLink::protocolError, this, &PanelServer::DropCandidate);
}

PanelServer::~PanelServer()
{
    Close();
}

bool PanelServer::Listen(quint16 port, QString& error)
{
    Close();
    m_Server = new QTcpServer(this);
    if (!m_Server->listen(QHostAddress::Any, port)) {
        error = m_Server->errorString();
        delete m_Server;
        m_Server = nullptr;
        return false;
    }
    connect(m_Server, &QTcpServer::newConnection, this, &PanelServer::OnNewConnection);
    return true;
}

void PanelServer::Close()
{
    DropCandidate();
    DisconnectPanel();
    if (m_Server) {
        m_Server->close();
        delete m_Server;
        m_Server = nullptr;
    }
}

bool PanelServer::IsListening() const
{
    return m_Server && m_Server->isListening();
}

void PanelServer::DisconnectPanel()
{
    if (!m_Panel)
        return;
    // The socket's own disconnection reports it (panelDisconnected).
    m_Panel->disconnectFromHost();
    // disconnectFromHost can finish at once and run OnPanelDisconnected, which clears m_Panel, so
    // it is checked again; a socket still writing is cut off here.
    if (m_Panel && m_Panel->state() != QAbstractSocket::UnconnectedState)
        m_Panel->abort();
}

QString PanelServer::AddressText(const QTcpSocket* socket)
{
    return socket->peerAddress().toString().split(QLatin1Char(':')).last();
}

void PanelServer::OnNewConnection()
{
    while (QTcpSocket* socket = m_Server->nextPendingConnection()) {
        // The socket is its own receiver here, so this connection outlasts disconnect(this) and
        // frees the socket once it has disconnected.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (m_Busy || m_Candidate) {
            socket->abort();
            continue;
        }
        // Short commands go out at once, not gathered with later ones.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_Candidate = socket;
        connect(socket, &QTcpSocket::disconnected, this, &PanelServer::DropCandidate);
        m_CandidateLink.SetDevice(socket);
        m_HandshakeTimer.start();
        PanelLink::Replies model;
        model.anyText = true;
        if (!m_CandidateLink.SendText(QStringLiteral("CheckVersion"), model))
            DropCandidate();
    }
}

void PanelServer::OnCandidateText(const QString& text)
{
    static const QStringList refusals = {"error", "empty", "downloading", "prohibit", "0"};
    if (text.isEmpty() || refusals.contains(text)) {
        DropCandidate();
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            DropCandidate();
            return;
        }
    }
    QTcpSocket* socket = m_Candidate;
    m_HandshakeTimer.stop();
    m_CandidateLink.SetDevice(nullptr);
    // Takes DropCandidate off the socket, so that its later disconnection is reported by
    // OnPanelDisconnected alone.
    socket->disconnect(this);
    m_Candidate = nullptr;
    // A panel that answers replaces an idle one (the same panel reconnecting).
    if (m_Panel) {
        // Disconnected first, so that abort() leads to no panelDisconnected: listeners get only
        // the new panelConnected.
        m_Panel->disconnect(this);
        m_Panel->abort();
        m_Panel = nullptr;
        m_Link.SetDevice(nullptr);
    }
    m_Panel = socket;
    m_Link.SetDevice(socket);
    connect(socket, &QTcpSocket::disconnected, this, &PanelServer::OnPanelDisconnected);
    emit panelConnected(AddressText(socket), text);
}

void PanelServer::DropCandidate()
{
    m_HandshakeTimer.stop();
    m_CandidateLink.SetDevice(nullptr);
    if (m_Candidate) {
        QTcpSocket* socket = m_Candidate;
        // Cleared and disconnected before abort(), whose disconnected signal would otherwise call
        // this method again.
        m_Candidate = nullptr;
        socket->disconnect(this);
        socket->abort();
    }
}

void PanelServer::OnPanelDisconnected()
{
    // The state is cleared first, so that a slot of panelDisconnected finds HasPanel() false.
    m_Link.SetDevice(nullptr);
    m_Panel = nullptr;
    emit panelDisconnected();
}
