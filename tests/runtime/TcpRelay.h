#pragma once
// A link between the panel's receiver and the editor's server that the test
// controls: the receiver connects to the relay, which connects on to the
// editor for each connection it takes. Bytes pass at most `bytesPerTick`
// per 10 ms each way (0: as fast as they come), and Cut closes both ends at
// once, as a dead switch would end the connection. Pull stands for a pulled
// cable: nothing passes and both of the relay's sockets are deaf (neither
// end's system hears an acknowledgement, a FIN or a reset) until the cable
// is put back.
// A new connection after a cut is relayed again.
#include "DeafSocket.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class TcpRelay
{
public:
    TcpRelay(quint16 editorPort, qint64 bytesPerTick)
        : m_EditorPort(editorPort)
        , m_BytesPerTick(bytesPerTick)
    {
        QObject::connect(&m_Server, &QTcpServer::newConnection, &m_Server, [this] { Take(); });
        m_Tick.setInterval(10);
        QObject::connect(&m_Tick, &QTimer::timeout, &m_Server, [this] { Pass(); });
        m_Tick.start();
    }
    ~TcpRelay() { Cut(); }

    bool Listen() { return m_Server.listen(QHostAddress::LocalHost); }
    quint16 Port() const { return m_Server.serverPort(); }
    bool Connected() const
    {
        return m_Panel && m_Editor && m_Editor->state() == QAbstractSocket::ConnectedState;
    }

    // Pulls the cable of the connection relayed now, or puts it back;
    // false when the system refused the filter.
    bool Pull(bool pulled)
    {
        m_Pulled = pulled;
        bool done = true;
        for (QTcpSocket* socket : {m_Panel.data(), m_Editor.data()}) {
            const int fd = socket ? int(socket->socketDescriptor()) : -1;
            if (fd < 0)
                continue;
            done = DeafSocket::Set(fd, pulled) && done;
        }
        return done;
    }

    void Cut()
    {
        for (QTcpSocket* socket : {m_Panel.data(), m_Editor.data()}) {
            if (socket) {
                socket->abort();
                socket->deleteLater();
            }
        }
        m_Panel.clear();
        m_Editor.clear();
    }

private:
    void Take()
    {
        QTcpSocket* panel = m_Server.nextPendingConnection();
        if (!panel)
            return;
        Cut();
        m_Panel = panel;
        m_Editor = new QTcpSocket(&m_Server);
        // unread bytes stay with the sender: a slow side slows the other
        for (QTcpSocket* socket : {m_Panel.data(), m_Editor.data()}) {
            socket->setReadBufferSize(64 * 1024);
            QObject::connect(socket, &QTcpSocket::disconnected, &m_Server, [this] { Cut(); });
        }
        m_Editor->connectToHost(QHostAddress::LocalHost, m_EditorPort);
    }

    void Pass()
    {
        if (m_Pulled || !Connected())
            return;
        Move(m_Panel, m_Editor);
        Move(m_Editor, m_Panel);
    }

    void Move(QTcpSocket* from, QTcpSocket* to)
    {
        if (to->bytesToWrite() > 64 * 1024)
            return;
        const QByteArray bytes = m_BytesPerTick > 0 ? from->read(m_BytesPerTick) : from->readAll();
        if (!bytes.isEmpty())
            to->write(bytes);
    }

    quint16 m_EditorPort;
    qint64 m_BytesPerTick;
    QTcpServer m_Server;
    QTimer m_Tick;
    QPointer<QTcpSocket> m_Panel;
    QPointer<QTcpSocket> m_Editor;
    bool m_Pulled = false;
};
