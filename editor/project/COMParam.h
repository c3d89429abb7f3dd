#pragma once
#include <QObject>
#include <QString>

// Serial-port settings of a connection.
class COMParam : public QObject
{
public:
    explicit COMParam(QObject* parent = nullptr);

    QString serialType = QStringLiteral("RS422");   // "RS232", "RS485" or "RS422"
    int baudRate = 19200;
    int dataBits = 7;
    int stopBits = 1;
    int parity = 2;   // QSerialPort::Parity value: 0 none, 2 even, 3 odd, 4 space, 5 mark
};
