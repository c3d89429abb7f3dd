#pragma once
// One TCP client connection of the panel to a device. It moves byte frames
// only. The receive time-out is the wait for a reply to begin. As a
// driver's transport a begun answer ends when its expected length has come,
// within a bound that grows with that length; a reply of unknown length
// ends when no more bytes come for 10 ms.
//
// The link and its socket live in the channel thread that uses them. That
// thread runs no event loop. The link makes the connection on a descriptor
// of its own, which it watches in stop slices for as long as the attempt may
// take, and hands it to the socket once it is up. Frames move through that
// descriptor itself, which is switched to
// blocking with a receive time-out: one system call waits for an answer and
// takes it, where the socket's own calls would cost a poll, a look at what is
// pending and a read each time, with a notifier and signals around them. A
// drop is noted when a send or receive meets it, and when a request is
// still unacknowledged after the wait for its answer (the path to the device
// is gone); from then on the link sends and receives nothing (every send
// fails at once) until TcpConnect makes it anew. The link never holds a frame while it
// reconnects: the channel thread, which owns the reconnection, decides what
// is still worth sending once the connection is back.
#include "Transport.h"

#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;

class Internet : public QObject, public Transport
{
    Q_OBJECT
public:
    static constexpr int RecvBufferSize = 512;
    static constexpr int ConnectTimeoutMs = 30000;
    // Within that wait, the longest a SYN goes unanswered before the attempt
    // is made afresh.
    static constexpr int FreshAttemptMs = 3000;
    static constexpr int ReplyEndMs = 10;

    explicit Internet(QObject* parent = nullptr);
    ~Internet() override;

    // Records the receive time-out and creates the socket (once; later calls
    // only record the time-out).
    bool SetParameter(quint16 recvTimeoutMs);
    void SetIPPort(const QString& address, quint16 port);
    // Drops whatever the socket is doing and connects anew, waiting up to 30 s
    // (less when a stop is requested meanwhile); eachSlice, when given, is
    // called after every stop slice of that wait.
    bool TcpConnect(const std::function<void()>& eachSlice = {});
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

    // Spends the delay watching the input: what comes then is thrown away,
    // so the send that follows has nothing stale to look for.
    void WaitBeforeSend(qint32 us) override;
    int Send(const char* frame, quint16 length) override;
    int Receive(char* into, int room, const AnswerLength& length) override;

    quint16 GetRecvTimeout() const override { return m_RecvTimeout; }
    QString GetAddress() const { return m_Address; }
    quint16 GetPort() const { return m_Port; }
    QTcpSocket* GetSocket() const { return m_Socket; }

public Q_SLOTS:
    void slotConnectedState();
    void slotDisConnectedState();

protected:
    // What the link does on its connected descriptor, each in one place:
    // the reading of answers and the waits above them run as they are on
    // a connection a test scripts (with Transport's clock), by a link that
    // does these on the script instead.
    // recv() of at most room bytes, waiting up to waitMs for the first
    // (0: none, only what is there): the bytes, 0 when the device closed
    // the connection, -1 with errno (EAGAIN: nothing came in time).
    virtual ssize_t RecvInput(char* into, size_t room, int waitMs);
    // Waits until input is there or us passed: > 0 there, 0 time-out,
    // < 0 with errno.
    virtual int WaitInput(qint64 us);
    // send() of the bytes, as MSG_NOSIGNAL: what the system took, -1 with errno.
    virtual ssize_t SendOutput(const char* bytes, size_t length);
    // The bytes sent that the device's system has not yet acknowledged, -1
    // when that cannot be told.
    virtual int Unacknowledged() const;
    // A connection made: the descriptor the link moves its frames through.
    void TakeConnection(int fd);

private:
    // Takes at most room bytes of what has come, waiting up to timeoutMs for
    // the first of them in slices that look at the stop flag: the bytes
    // taken, 0 when nothing came in time (or a stop came first), -1 when
    // the connection dropped or failed.
    int Take(char* into, int room, int timeoutMs);
    // After a wait for an answer that brought nothing: when what was sent
    // has not even reached the device, resets the connection and marks it
    // dropped, so that it is never sent later. True when it did.
    bool GiveUpUnheard();
    // Throws away what has come and not been asked for; false when that
    // found the connection dropped.
    bool DropStaleInput();
    // Sets the descriptor's receive time-out when it differs from the one set.
    void SetWaitMs(int ms);
    // The connection failed or the device closed it.
    void MarkDropped();

    quint16 m_RecvTimeout = 0;   // ms
    QString m_Address;
    quint16 m_Port = 0;
    QTcpSocket* m_Socket = nullptr;
    bool m_Dropped = true;   // no connection made yet, or it dropped and is not made anew
    int m_Fd = -1;           // the connected socket's descriptor
    int m_WaitMs = -1;       // its receive time-out as set, -1 before it is set
    // The delay before the next send has just looked at the input and found
    // nothing stale.
    bool m_InputClear = false;
};
