#pragma once
#include <QObject>

// Link settings of a connection: station numbers, timing and block sizes.
class ExtendCommParam : public QObject
{
public:
    explicit ExtendCommParam(QObject* parent = nullptr);

    quint8 hmiStation = 0;      // the panel's own station number on the link
    quint8 deviceStation = 2;
    qint16 delay = 5;           // milliseconds
    qint16 timeout = 200;       // milliseconds
    quint8 retries = 3;         // resends of a failed request
    quint8 blockGap = 10;       // gap between address blocks
    bool multiStation = false;  // addresses of this connection name a station
    quint8 readLength = 100;    // length of one continuous read
    qint16 writeLength = 1;     // length of one continuous write (serial ports)
};
