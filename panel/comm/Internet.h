#pragma once
// One TCP client connection of the panel to a device. It moves byte frames
// only. As a driver's transport an answer ends when its expected length has
// come; a reply of unknown length ends when no more bytes come for 10 ms.
//
// The link and its socket live in the channel thread that uses them. That
// thread runs no event loop: the socket's signals arrive while it waits
// (connecting, reading). A drop is noted when the socket tells of it; from
// then on the link sends and receives nothing (every send fails at once)
// until TcpConnect makes it anew. The link never holds a frame while it
// reconnects: the channel thread, which owns the reconnection, decides what
// is still worth sending once the connection is back.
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

    explicit Internet(QObject* parent = nullptr);
    ~Internet() override;

    // Records the receive time-out and creates the socket (once; later calls
    // only record the time-out).
    bool SetParameter(quint16 recvTimeoutMs);
    void SetIPPort(const QString& address, quint16 port);
    // Drops whatever the socket is doing and connects anew, waiting up to 30 s
    // (less when a stop is requested meanwhile).
    bool TcpConnect();
    // Hands the frame to the socket; returns what its write returned, -1
    // at once when the connection is not up.
    int NetSend(const char* data, quint16 length);
    // Whether a connection made by TcpConnect has dropped since (or none
    // was made): nothing goes out until TcpConnect makes it anew.
    bool IsDropped() const;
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
    // Waits up to timeoutMs for bytes, in slices that look at the stop flag;
    // false also when the connection drops meanwhile.
    bool WaitForBytes(int timeoutMs);

    quint16 m_RecvTimeout = 0;   // ms
    QString m_Address;
    quint16 m_Port = 0;
    QTcpSocket* m_Socket = nullptr;
    bool m_Dropped = true;   // no connection made yet, or it dropped and is not made anew
};
