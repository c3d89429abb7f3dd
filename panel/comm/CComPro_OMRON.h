#pragma once
// Driver of an OMRON CS/CJ controller over Host Link (protocol code 7):
// FINS memory-area reads (01 01) and writes (01 02) carried in "FA" frames
// of hex characters, "@", unit number, ..., frame check, "*", CR. Register
// types are FINS area codes; 153 stands for the counters' present values,
// which lie 0x8000 above the timers' in area 0x89.
#include "BaseComProtocol.h"

class CComPro_OMRON : public BaseComProtocol
{
public:
    // The longest read whose answer fits the receive buffer: four digits a word.
    static quint16 LongestRead(quint8 regType, bool bits);
    // Reads the status of the unit at `station`, then changes it to MONITOR
    // mode, in which it takes writes while it runs. The channel thread calls
    // it once, at its start, for each station it serves; an answer that
    // carries an error never calls it. Returns false.
    bool ShackHands(quint8 station) override;
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    // A write whose frame does not fit the send buffer is refused with 3.
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    static constexpr quint8 RegCounterValues = 153;
    // Unit numbers go out as two decimal digits.
    static constexpr quint8 LastUnit = 99;

protected:
    // The look of the first answer among late ones, as the requests' looks have them.
    QByteArray ShapeOf(const char* answer, int n) const override;

private:
    // Builds the request; its length, 0 when it cannot be sent.
    int GetSendPackage(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count, bool write,
                       const QList<unsigned short>& values);
    // Examines an answer of `received` characters; a read (n values) appends them.
    quint16 CheckReceiveFrame(quint8 station, int n, int received, QList<unsigned short>& values, bool read) const;
    // A frame of body characters sealed with its check, "*" and CR, in the send buffer; its length.
    int SealFrame(int body);
    // Sends a Host Link command (such as "MS") to the unit and receives its
    // answer: the characters received, -1 when nothing could be sent.
    int Command(quint8 station, const char* command);
};
