#pragma once
// The base of the device simulators of the serial protocol tests: a thread
// on the far end of a pseudo-terminal pair that cuts the bytes it receives
// into requests, answers each from the device's own memory and records
// them. It can be told to stay silent, to refuse (answer with the
// protocol's error) or to spoil the check of its answers.
#include "PtyPair.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>

class PtySimulator : public QThread
{
public:
    enum class Mode { Answer, Silent, ErrorCode, BadChecksum };

    explicit PtySimulator(const QString& device);
    // Stops and joins the thread; a derived simulator stops it first in its
    // own destructor, before its memory goes.
    ~PtySimulator() override;

    bool IsOpen() const { return m_Peer.IsOpen(); }
    void SetMode(Mode mode);
    // The requests received so far, each as it came.
    QList<QByteArray> Received() const;
    void ClearReceived();
    void Stop();

protected:
    void run() override;
    // Length of the request at the start of bytes: 0 while it is incomplete,
    // -1 when the first byte opens no request (it is dropped).
    virtual int RequestLength(const QByteArray& bytes) const = 0;
    // The answer to one request in the mode (empty: none); called with m_Mutex held.
    virtual QByteArray Answer(const QByteArray& request, Mode mode) = 0;

    // Guards the derived simulator's memory too.
    mutable QMutex m_Mutex;

private:
    PtyPeer m_Peer;
    Mode m_Mode = Mode::Answer;
    QList<QByteArray> m_Received;
    QAtomicInt m_Stop { 0 };
};
