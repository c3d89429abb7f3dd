#pragma once
#include <QObject>
#include <QString>

// CAN-port settings of a connection. They are not stored in the project:
// every load leaves them at these defaults.
class CANParam : public QObject
{
public:
    explicit CANParam(QObject* parent = nullptr);

    QString speed = QStringLiteral("100K");
    int sendPeriod = 0;   // milliseconds
};
