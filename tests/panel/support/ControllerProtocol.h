#pragma once
// The serial protocols of the controllers' own buses, each as its driver,
// its simulated controller and where the serial tests read and write words
// of it, by the name the tests' rows give it.
#include "PtyDeviceSimulator.h"
#include "SerialRequests.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class BaseComProtocol;

struct ControllerProtocol
{
    std::function<std::unique_ptr<BaseComProtocol>()> driver;
    std::function<std::unique_ptr<PtyDeviceSimulator>(const QString& device)> device;
    // The controller answering as another station.
    std::function<std::unique_ptr<PtyDeviceSimulator>(const QString& device, int station)> deviceAt;
    // Words of the controller that the tests read and write.
    SerialRequests::Target words;
    // The longest read and write of words one request of the protocol
    // carries (its count fields, and the panel's 1024-byte buffers).
    quint16 longestRead = 0;
    quint16 longestWrite = 0;
    // A read gives one value per byte address, the byte there in its low
    // half and the next one in its high half (S7 memory areas), rather
    // than one per word.
    bool bytePairs = false;
    // Frames the controller takes for one request (a PPI job, then the
    // poll for its answer).
    int framesPerRequest = 1;

    // What a read from the first word written gives after `written`.
    QList<unsigned short> ReadBack(const QList<unsigned short>& written) const;

    // "FX", "Maker's bus" (the FX frames with the short commands), "Delta
    // DVP", "Fatek", "OMRON Host Link", "Panasonic MEWTOCOL" or "Siemens PPI".
    static ControllerProtocol Named(const QString& name);
    static const QList<const char*>& AllNames();
};
