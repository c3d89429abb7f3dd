/*
 * Opens the serial port and hands it to the base class with Up, or reports failure with Down,
 * which schedules the next Open. A port error and a session's wish to drop the link both end in
 * Close.
 */
#include "SerialLink.h"

#include "PanelLog.h"
#include "TransferProtocol.h"
#include "Utility.h"

SerialLink::SerialLink(const QString& device, const PanelIdentity& identity, InstallRunner* installs,
                       QObject* parent)
    : StreamLink(identity, installs, parent)
{
    m_Port.setPortName(device);
    m_Port.setReadBufferSize(ReadBufferBytes);
    connect(&m_Port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // An error while the port is not open belongs to a failed open, which Open handles through
        // its return value.
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_Port.isOpen())
            return;
        qCWarning(lcTransfer) << "serial link error" << error << m_Port.errorString();
        // Closing from inside the port's own signal is left to the event loop.
        QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
    });
}

QString SerialLink::GadgetDevice()
{
    return Utility::DevicePath(QStringLiteral("/dev/ttyGS0"));
}

void SerialLink::Open()
{
    const bool open = m_Port.open(QIODevice::ReadWrite) && m_Port.setBaudRate(TransferProtocol::GadgetBaudRate)
        && m_Port.setDataBits(QSerialPort::Data8) && m_Port.setParity(QSerialPort::NoParity)
        && m_Port.setStopBits(QSerialPort::OneStop) && m_Port.setFlowControl(QSerialPort::NoFlowControl);
    if (!open) {
        // Read before close(), which resets the error string.
        const QString why = m_Port.errorString();
        if (why != m_OpenFailure)
            qCWarning(lcTransfer).noquote() << "serial link" << m_Port.portName() << "cannot be opened:" << why
                                            << "(tried again every second)";
        m_OpenFailure = why;
        // The port may be open with only a setting refused; left open, it would make the next
        // open() fail.
        m_Port.close();
        Down();
        return;
    }
    m_OpenFailure.clear();
    // Bytes left over from before must not reach the new session as requests.
    m_Port.clear();
    qCInfo(lcTransfer) << "serial link open on" << m_Port.portName();
    Up(&m_Port);
}

void SerialLink::Close()
{
    if (m_Port.isOpen())
        m_Port.close();
    Down();
}
