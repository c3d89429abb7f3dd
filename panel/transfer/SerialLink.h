#pragma once
// The USB link: the panel's serial gadget device, 230400 baud, 8 data bits,
// no parity, 1 stop bit, no flow control. While it cannot be opened, or
// after an error (the cable pulled), it is opened again every second; why
// it cannot be opened is logged once (another receiver holding the line
// would otherwise leave this one serving nothing without a word).
#include "StreamLink.h"

#include <QSerialPort>

class SerialLink : public StreamLink
{
    Q_OBJECT
public:
    SerialLink(const QString& device, const PanelIdentity& identity, InstallRunner* installs,
               QObject* parent = nullptr);

    // The gadget's device file ("/dev/ttyGS0", QNPANEL_DEV_TTYGS0 in tests).
    static QString GadgetDevice();

protected:
    void Open() override;
    void Close() override;

private:
    QSerialPort m_Port;
    QString m_OpenFailure;   // the last reason logged, until it opens
};
