#pragma once
// A TCP device played by a thread of the test on 127.0.0.1: the thread
// listens at a free port, tells it (WaitForPort), then serves through the
// listening server until Serve returns.
#include <QSemaphore>
#include <QTcpServer>
#include <QThread>

class LoopbackDevice : public QThread
{
public:
    // The port the device listens at once it does; 0 when it did not within 5 s.
    quint16 WaitForPort();

protected:
    virtual void Serve(QTcpServer& server) = 0;

private:
    void run() override;

    QSemaphore m_Ready;
    quint16 m_Port = 0;
};
