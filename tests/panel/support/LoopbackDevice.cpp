#include "LoopbackDevice.h"

#include "DeviceTime.h"

quint16 LoopbackDevice::WaitForPort()
{
    if (m_Ready.tryAcquire(1, 5000))
        m_Ready.release();
    return m_Port;
}

void LoopbackDevice::run()
{
    // the pauses a case needs between the parts of a reply (a few ms under
    // the 10 ms that end one) hold only where the device is not kept
    // waiting for a core
    TakeDeviceTime(pthread_self());
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_Port = server.serverPort();
    m_Ready.release();
    Serve(server);
}
