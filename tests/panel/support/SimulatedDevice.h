#pragma once
// A protocol driver and the device it talks to: the device runs on the far
// end of the driver's link from the rig's construction on, and the driver
// is opened on the near end. Serial: a port (COM1, port type 1, at 115200
// baud unless said otherwise) on one end of a pseudo-terminal pair, the
// receive time-out of SerialRequests. Ethernet: a TCP link to the device on
// 127.0.0.1.
//
// On a serial line the device is made from the line's far end and one
// argument: a controller simulator (PtyDeviceSimulator) and the station it
// answers as, the libmodbus peer as a Modbus server (ModbusServer) and its
// station, or a scripted peer (ScriptedPtyPeer) and its replies. Its
// start() starts it.
#include "PtyPair.h"
#include "SerialRequests.h"

#include <QtTest>
#include <atomic>

class BaseComProtocol;

namespace SimulatedDevice {

// How the driver's serial port is opened: the retries after a failed
// attempt, the port type (1 COM1, 2 and 3 COM2), the baud index (7:
// 115200) and the delay before each request. The receive time-out is
// SerialRequests::TimeoutMs.
struct Serial
{
    quint16 retries = 0;
    quint8 portType = 1;
    quint8 baudIndex = 7;
    quint16 delayMs = 0;
};

// How the driver's TCP link is opened: the retries after a failed attempt
// and the receive time-out.
struct Tcp
{
    quint16 retries = 0;
    quint16 timeoutMs = 200;
    quint16 delayMs = 0;   // before every request
};

// Connects the driver to the device at port on 127.0.0.1.
bool Connect(BaseComProtocol& driver, quint16 port, const Tcp& link = Tcp());

template <typename Driver, typename Device>
struct Rig
{
    // Declared first: the driver goes first, so that its link never waits
    // for a device that is gone.
    Device device;
    // Serial: the bytes the driver has handed its port from its opening on
    // (its transport's line hook counts them; a test that watches the line
    // with a hook of its own stops the count).
    std::atomic<qint64> sent { 0 };
    Driver driver;
    bool opened = false;

    template <typename DeviceArgument>
    Rig(const PtyPair& line, const DeviceArgument& argument, const Serial& port = Serial())
        : device(line.Second(), argument)
    {
        device.start();
        const auto count = [this](Transport::LineEvent event, int bytes, qint64) {
            if (event == Transport::LineEvent::Send)
                sent += bytes;
        };
        opened = SerialRequests::Open(driver, line.First(), port.portType, port.baudIndex, port.retries,
                                      port.delayMs, SerialRequests::TimeoutMs, count);
        if (!opened)
            qWarning("the driver's port did not open");
    }

    // Waits until the device has taken in every byte the driver sent, at
    // most SerialRequests::TakenInMs. Nothing else tells that a request
    // left unanswered, or one sent after the answer the driver took, has
    // got there: socat or the device's thread can be held up past the
    // driver's time-out on a busy machine. Once it has, what the device
    // recorded is all it was sent, and its count can be compared exactly.
    // Says what is missing when it is not.
    bool TakenIn() const
    {
        if (QTest::qWaitFor([this] { return device.TakenIn() >= sent.load(); }, SerialRequests::TakenInMs))
            return true;
        qWarning("the device took in %lld of the %lld bytes the driver sent", qlonglong(device.TakenIn()),
                 qlonglong(sent.load()));
        return false;
    }

    // The device, made from the arguments (a scripted device: its
    // responder), listens on a port of its own (Port()).
    template <typename... DeviceArguments>
    explicit Rig(const Tcp& link, const DeviceArguments&... arguments)
        : device(arguments...)
    {
        device.start();
        opened = Connect(driver, device.Port(), link);
        if (!opened)
            qWarning("the driver did not connect");
    }
};

} // namespace SimulatedDevice
