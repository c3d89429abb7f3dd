#pragma once
// The libmodbus peer as the device of a rig (SimulatedDevice.h): a Modbus
// RTU server answering as its station on a serial line at 115200 baud, or
// a Modbus TCP server (unit 1) on a free port of 127.0.0.1. start()
// launches it; Running() says whether it came up, Log() what it said.
#include "ModbusPeer.h"

class ModbusServer : public ModbusPeer
{
public:
    // On Ethernet.
    ModbusServer() = default;
    ModbusServer(const QString& device, int station);

    void start();
    bool Running() const { return m_Running; }

private:
    QString m_Device;
    int m_Station = 0;
    bool m_Running = false;
};
