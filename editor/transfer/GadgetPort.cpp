#include "GadgetPort.h"

#include "TransferProtocol.h"

#include <QSerialPort>

QSerialPort* GadgetPort::Make(const QString& name, QObject* parent)
{
    auto* port = new QSerialPort(name, parent);
    port->setBaudRate(TransferProtocol::GadgetBaudRate);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return port;
}

bool GadgetPort::Open(QSerialPort* port)
{
    if (!port->open(QIODevice::ReadWrite))
        return false;
    port->clear();
    return true;
}

void GadgetPort::Close(QSerialPort* port)
{
    if (!port || !port->isOpen())
        return;
    // Clearing the output would throw the last message away even after the
    // port took it.
    if (port->bytesToWrite() > 0)
        port->waitForBytesWritten(2000);
    // a wait that failed may have had the port closed by its error's handler
    if (!port->isOpen())
        return;
    port->clear(QSerialPort::Input);
    port->close();
}
