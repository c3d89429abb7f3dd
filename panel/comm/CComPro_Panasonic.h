#pragma once
// Driver of a Panasonic FP controller over MEWTOCOL-COM (protocol code 9):
// "%", station, "#", command, start and end register, values, block check,
// CR; the controller answers "$" for success and "!" for an error. Each
// register type names the command and area it is read and written with
// (25 and 26 are the data and link registers from 65536 on).
#include "BaseComProtocol.h"

class CComPro_Panasonic : public BaseComProtocol
{
public:
    // The longest read whose answer fits the receive buffer: four digits a word.
    static quint16 LongestRead(quint8 regType, bool bits);
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    // Bit writes (access kind 1) are not served; a write whose frame does
    // not fit the send buffer is refused with 3.
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    // Stations go out as two decimal digits.
    static constexpr quint8 LastStation = 99;

protected:
    // The look of the first answer among late ones, as the requests' looks have them.
    QByteArray ShapeOf(const char* answer, int n) const override;

private:
    // Builds the request; its length, 0 for a request that cannot be sent
    // (a register type without an area, registers beyond the address
    // fields, a frame larger than the send buffer).
    int GetSendPackage(quint8 station, quint8 regType, quint16 address, quint16 count, bool read,
                       const QList<unsigned short>& values);
    quint16 CheckReceiveFrame(quint8 station, int count, int n, QList<unsigned short>& values, bool read) const;
    quint16 RunRequest(int length, quint8 station, quint16 count, QList<unsigned short>& values, bool read);
};
