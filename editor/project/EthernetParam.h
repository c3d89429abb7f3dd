#pragma once
#include <QHostAddress>
#include <QObject>

// Ethernet settings of a connection: where the device listens.
class EthernetParam : public QObject
{
public:
    explicit EthernetParam(QObject* parent = nullptr);

    QHostAddress ipAddress{QStringLiteral("192.168.1.1")};
    quint16 port = 1028;
};
