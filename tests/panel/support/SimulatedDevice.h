#pragma once
// A protocol driver on COM1 (port type 1, 115200 baud) opened on one end of
// a pseudo-terminal pair, and a device simulator on the other end.
#include "PtyPair.h"
#include "SerialRequests.h"

#include <QtTest>

namespace SimulatedDevice {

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
        if (!SerialRequests::Open(driver, line.First(), 1, 7, retries))
            qWarning("the driver's port did not open");
    }
};

} // namespace SimulatedDevice
