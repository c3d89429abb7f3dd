#pragma once
// One TCP client connection of the panel to a device. It moves byte frames
// only. As a driver's transport an answer ends when its expected length has
// come; a reply of unknown length ends when no more bytes come for 10 ms. A
// dropped connection is remade by the link itself, every 3 s until it is
// back or the owner asks to stop, while the Ethernet status register
// (LW64405) shows 7.
//
// The link and its socket live in the channel thread that uses them. That
// thread runs no event loop: the socket's signals arrive while it waits
// (connecting, reading). The drop is noted when the socket tells of it, and
// the reconnection runs in the channel thread at the link's next send or
// inside the wait that saw the drop.
#include "Transport.h"

#include <QObject>
#include <QString>

class QTcpSocket;

class Internet : public QObject, public Transport
{
    Q_OBJECT
public:
    static constexpr int RecvBufferSize = 512;
    static constexpr int ConnectTimeoutMs = 30000;
    static constexpr int ReplyEndMs = 10;
    static constexpr unsigned long ReconnectPauseMs = 3000;

    explicit Internet(QObject* parent = nullptr);
    ~Internet() override;

    // Records the receive time-out and creates the socket (once; later calls
    // only record the time-out).
    bool SetParameter(quint16 recvTimeoutMs);
    void SetIPPort(const QString& address, quint16 port);
    // Drops whatever the socket is doing and connects anew, waiting up to 30 s
    // (less when a stop is requested meanwhile).
    bool TcpConnect();
    // Hands the frame to the socket; returns what its write returned.
    int NetSend(const char* data, quint16 length);
    // Receives one reply of at most `capacity` bytes: its length, 0 when
    // nothing came within the receive time-out, -1 on a failed or empty read.
    // A reply that fills the capacity ends there; the bytes behind it stay
    // for the next call.
    int NetRecv(char* buffer, int capacity = RecvBufferSize);
    void CloseNet();

    int Send(const char* frame, quint16 length) override;
    int Receive(char* into, int room, const AnswerLength& length) override;

    quint16 GetRecvTimeout() const override { return m_RecvTimeout; }
    QString GetAddress() const { return m_Address; }
    quint16 GetPort() const { return m_Port; }
    QTcpSocket* GetSocket() const { return m_Socket; }

public Q_SLOTS:
    void slotConnectedState();
    void slotDisConnectedState();

private:
    // Waits up to timeoutMs for bytes, in slices that look at the stop flag.
    bool WaitForBytes(int timeoutMs);
    // After a drop: connects again every 3 s until it is back (true) or a
    // stop is requested (false). True at once when nothing dropped.
    bool RestoreLink();

    quint16 m_RecvTimeout = 0;   // ms
    QString m_Address;
    quint16 m_Port = 0;
    QTcpSocket* m_Socket = nullptr;
    bool m_Dropped = false;   // the connection dropped and is not made anew yet
};
