#pragma once
// Serial-line peers for the panel's tests: a pseudo-terminal pair made by
// socat (bytes written to one end come out of the other), and the far end of
// such a line, driven raw by the test itself.
#include "PtyNames.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QProcess>
#include <QString>
#include <QThread>
#include <atomic>

// socat, which ends with the test process even when the test aborts.
class SocatProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();   // stops socat
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Starts socat and reads the two device names from its log; false when
    // socat is missing or names no devices within timeoutMs. The ends are
    // known by names of the pair's own (PtyNames).
    bool Start(int timeoutMs = 5000);
    QString First() const { return m_First; }
    QString Second() const { return m_Second; }
    // socat's process id (0 while it is not running).
    qint64 ProcessId() const { return m_Socat.processId(); }

private:
    SocatProcess m_Socat;
    PtyNames m_Names;
    QString m_First;
    QString m_Second;
};

// The far end of a line, opened raw (no translation, no flow control) and
// non-blocking.
class PtyPeer
{
public:
    explicit PtyPeer(const QString& device);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool IsOpen() const { return m_Fd >= 0; }
    bool Write(const QByteArray& bytes);
    // Bytes that arrive within firstMs, then until the line is silent for
    // silenceMs; readNs, when given, gets when the first of them were read
    // (the steady clock's nanoseconds, as PacedLine counts them).
    QByteArray Read(int firstMs, int silenceMs = 50, qint64* readNs = nullptr);
    // How much longer than it was to wait a wait of Read lasted, at the
    // most, in nanoseconds: the time the reading thread waited for a core
    // after its bytes or its time-out had come (a lower bound of it).
    qint64 MaxWakeLateNs() const { return m_MaxWakeLateNs.load(); }
    // Throws away whatever is waiting.
    void Drain();

private:
    int m_Fd = -1;
    std::atomic<qint64> m_MaxWakeLateNs { 0 };
};

// A peer that runs in its own thread and answers each frame it receives with
// the next scripted reply (an empty reply: stay silent), whole or, when it
// is short (up to ShortReply bytes, a text rather than data), in pieces of
// `piece` bytes with a pause between them. It records the frames it
// received.
class ScriptedPtyPeer : public QThread
{
public:
    ScriptedPtyPeer(const QString& device, const QList<QByteArray>& replies, int frameSilenceMs = 20,
                    int piece = 0);
    ~ScriptedPtyPeer() override;   // stops and joins the thread
    static constexpr int ShortReply = 255;

    QList<QByteArray> Received() const;
    // Bytes of the line read: every frame among them is in Received.
    qint64 TakenIn() const { return m_TakenIn.load(); }
    void Stop();

protected:
    void run() override;

private:
    PtyPeer m_Peer;
    QList<QByteArray> m_Replies;
    int m_FrameSilenceMs;
    int m_Piece;
    mutable QMutex m_Mutex;
    QList<QByteArray> m_Received;
    std::atomic<qint64> m_TakenIn { 0 };
    QAtomicInt m_Stop { 0 };
};
