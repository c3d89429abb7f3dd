#pragma once
// The receiver's stream links in the test process, each with an editor at
// its far end: over TCP the test is the editor's server on 127.0.0.1 and the
// receiver connects to it; over serial a socat pseudo-terminal pair stands
// for the USB gadget. The texts that only a silence ends are ended by a
// shorter one than the panel's unless a test asks for the panel's own
// (textSilenceMs -1), so that the many downloads of the tests stay quick.
#include "EditorScript.h"
#include "InstallRunner.h"
#include "PtyPair.h"
#include "SerialLink.h"
#include "TcpLink.h"

#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

class ReceiverRig
{
public:
    // link: "tcp" or "serial". False (with a reason) when it cannot be set up.
    static constexpr int QuickSilenceMs = 20;

    bool Start(const QString& link, InstallRunner* installs, QString* why, int idleTimeoutMs = -1,
               int stallTimeoutMs = -1, int textSilenceMs = QuickSilenceMs)
    {
        const PanelIdentity identity = PanelIdentity::FromEnvironment(QProcessEnvironment());
        if (link == QLatin1String("tcp")) {
            if (!m_Server.listen(QHostAddress::LocalHost, 0)) {
                *why = QStringLiteral("no loopback server");
                return false;
            }
            m_Link = std::make_unique<TcpLink>(QStringLiteral("127.0.0.1"), m_Server.serverPort(), identity,
                                               installs);
        } else {
            if (!m_Pty.Start()) {
                *why = QStringLiteral("socat is not installed");
                return false;
            }
            m_Link = std::make_unique<SerialLink>(m_Pty.First(), identity, installs);
        }
        if (idleTimeoutMs > 0)
            m_Link->SetIdleTimeout(idleTimeoutMs);
        if (stallTimeoutMs > 0)
            m_Link->SetStallTimeout(stallTimeoutMs);
        if (textSilenceMs > 0)
            m_Link->SetTextSilence(textSilenceMs);
        m_Link->Start();
        if (!Connect()) {
            *why = QStringLiteral("the receiver's link did not come up");
            return false;
        }
        return true;
    }

    // The editor's end of the link (again after the receiver dropped it).
    bool Connect()
    {
        if (m_Server.isListening()) {
            if (!QTest::qWaitFor([this] { return m_Server.hasPendingConnections(); }, 5000))
                return false;
            m_Socket.reset(m_Server.nextPendingConnection());
            m_Device = m_Socket.get();
        } else {
            m_Port = std::make_unique<QSerialPort>(m_Pty.Second());
            if (!m_Port->open(QIODevice::ReadWrite))
                return false;
            m_Device = m_Port.get();
            if (!QTest::qWaitFor([this] { return m_Link->IsUp(); }, 5000))
                return false;
        }
        m_Editor = std::make_unique<EditorScript::Editor>(m_Device);
        return true;
    }

    EditorScript::Editor& Editor() { return *m_Editor; }
    // The process that relays a serial link's bytes (0 over TCP).
    qint64 RelayProcessId() const { return m_Pty.ProcessId(); }
    QTcpSocket* Socket() { return m_Socket.get(); }
    QTcpServer& Server() { return m_Server; }

private:
    QTcpServer m_Server;
    PtyPair m_Pty;
    std::unique_ptr<StreamLink> m_Link;
    std::unique_ptr<QTcpSocket> m_Socket;
    std::unique_ptr<QSerialPort> m_Port;
    QIODevice* m_Device = nullptr;
    std::unique_ptr<EditorScript::Editor> m_Editor;
};
