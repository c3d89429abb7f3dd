#pragma once
// A protocol driver on COM1 (port type 1, 115200 baud) opened on one end of
// a pseudo-terminal pair, and a device simulator on the other end.
#include "ModbusPeer.h"
#include "PtyPair.h"

#include <QtTest>

namespace SimulatedDevice {

constexpr quint16 TimeoutMs = 200;

template <typename Driver>
bool OpenDriver(Driver& driver, const QString& device, quint16 retries = 0, quint16 delayMs = 0)
{
    const quint8 baud115200 = 7;
    ModbusTestFrames::MapCom1(device);
    return driver.SetComPort(1) && driver.SetParameter(baud115200, 1, 0, 0, TimeoutMs, delayMs, retries);
}

// The simulator (answering as `station`) runs from construction on.
template <typename Driver, typename Simulator>
struct Rig
{
    Simulator device;
    Driver driver;
    Rig(const PtyPair& line, int station, quint16 retries = 0)
        : device(line.Second(), station)
    {
        device.start();
        if (!OpenDriver(driver, line.First(), retries))
            qWarning("the driver's port did not open");
    }
};

} // namespace SimulatedDevice
