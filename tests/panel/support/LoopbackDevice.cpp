#include "LoopbackDevice.h"

quint16 LoopbackDevice::WaitForPort()
{
    if (m_Ready.tryAcquire(1, 5000))
        m_Ready.release();
    return m_Port;
}

void LoopbackDevice::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_Port = server.serverPort();
    m_Ready.release();
    Serve(server);
}
