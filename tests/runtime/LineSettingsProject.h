#pragma once
// Projects whose COM1 line is set as a user sets it in the connection
// settings dialog, who then presses OK.
//
// Make: on a Modbus RTU slave (the device of AddressTableProject), the
// user chooses the speed, parity and stop bits, the device's station, the
// time-out, the delay before each send, the retries and the read length. One frame shows a number
// display for each of the holding registers in Registers, every one its
// own request at that read length.
//
// MakeSlave: the user makes the panel the Modbus RTU slave of the line, at
// SlaveBaud with even parity and one stop bit, as station SlaveStation.
// One frame shows a number display of the panel's word HW SlaveWord, which
// a master on the line reads and writes.
//
// MakeEthernet: on a Modbus TCP device whose Ethernet connection the user
// switched on before (at the connection's first address, 192.168.1.1 port
// 1028), the user types the device's address 127.0.0.1 and its port and
// chooses the device's station, the time-out, the delay before each send,
// the retries and the read length (NetStation, NetTimeoutMs, NetDelayMs,
// NetRetries, ReadLength). One frame
// shows a number display for each of the holding registers in Registers.
//
// MakeBlocks: the objects of AddressTableProject's items on a Modbus RTU
// slave on COM1 (com1), a Modbus TCP server at 127.0.0.1 on the Ethernet
// connection (tcpPort not 0) or both (then each item names its connection,
// "W:3\MW0"); the user sets each connection's address block gap and read
// length (and a time-out of BlocksTimeoutMs), and switches its
// multi-station mode on when an item names its station ("W:2:MW0").
#include <QString>
#include <QStringList>

class HMI;

struct LineSettingsProject
{
    static constexpr int Baud = 19200;
    static constexpr int Station = 7;
    static constexpr int TimeoutMs = 450;
    static constexpr int DelayMs = 150;
    static constexpr int Retries = 2;
    static constexpr int ReadLength = 1;
    static constexpr quint16 Registers[] = {0, 1, 40};

    static constexpr int SlaveBaud = 38400;
    static constexpr int SlaveStation = 5;
    static constexpr quint16 SlaveWord = 100;

    static constexpr int NetStation = 9;
    static constexpr int NetTimeoutMs = 600;
    static constexpr int NetDelayMs = 250;
    static constexpr int NetRetries = 1;

    static constexpr int BlocksTimeoutMs = 3000;

    // False, with what went wrong in `problem`, when an address is refused
    // or the dialog does not take the settings.
    bool Make(HMI* root, QString& problem);
    bool MakeSlave(HMI* root, QString& problem);
    bool MakeEthernet(HMI* root, quint16 port, QString& problem);
    bool MakeBlocks(HMI* root, bool com1, quint16 tcpPort, int blockGap, int readLength, const QStringList& items,
                    QString& problem);
};
