#pragma once
// The serial port of a panel's USB serial gadget, as both transfer dialogs
// use it: the gadget's fixed line settings, opened with nothing stale in its
// buffers, and closed only after what was written has left.
#include <QString>

class QObject;
class QSerialPort;

class GadgetPort
{
public:
    GadgetPort() = delete;

    // A port object for `name` with the gadget's settings, not yet open.
    static QSerialPort* Make(const QString& name, QObject* parent);
    // Opens it for reading and writing and empties both buffers.
    static bool Open(QSerialPort* port);
    // Lets the last message (a "stop", a "finish") leave, up to 2 s, throws
    // away what came in, and closes the port.
    static void Close(QSerialPort* port);
};
