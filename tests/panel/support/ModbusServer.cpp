/*
 * Chooses the transport by the device name: an empty one starts TCP, any other RTU.
 */
#include "ModbusServer.h"

ModbusServer::ModbusServer(const QString& device, int station)
    : m_Device(device)
    , m_Station(station)
{
}

void ModbusServer::start()
{
    m_Running = m_Device.isEmpty() ? StartTcpServer()
                                   : StartRtu(QStringLiteral("rtu-server"), m_Device, 115200, m_Station);
}
