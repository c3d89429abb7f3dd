#pragma once
// The character frames of the FX programming port, shared by the drivers
// that speak them: STX, a command, hex fields, ETX and a two-digit sum over
// everything after STX. The device address is a word address; requests
// carry byte addresses (the word address doubled, kept to 16 bits) and
// words travel low byte first. Station and register type are not used; the
// access kind only tells a bit write (any kind but 0) from a word write.
// The drivers differ in their command characters only.
#include "BaseComProtocol.h"

class FxBus : public BaseComProtocol
{
public:
    quint16 Read(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                 QList<unsigned short>& values) override;
    quint16 Writer(quint8 station, quint8 regType, quint8 access, quint16 address, quint16 count,
                   QList<unsigned short>& values) override;

    static constexpr char Stx = 0x02;
    static constexpr char Etx = 0x03;
    static constexpr char Enq = 0x05;
    static constexpr char Ack = 0x06;
    // The most words a read asks for or a write carries: their byte count is
    // two hex digits.
    static constexpr quint16 MaxWriteWords = 127;
    // Every read asks for words, bit reads too.
    static quint16 LongestRead(quint8, bool) { return MaxWriteWords; }

protected:
    // The look of the first answer among late ones, as the requests' looks have them.
    QByteArray ShapeOf(const char* answer, int n) const override;
    struct Commands
    {
        const char* read;
        const char* wordWrite;
        const char* bitOn;
        const char* bitOff;
    };
    explicit FxBus(const Commands& commands) : m_Commands(commands) {}

    // Closes the frame whose ETX goes at etxAt: ETX and the sum; returns the length.
    quint16 SealFrame(int etxAt);

private:
    // Opens a frame in the send buffer with STX and the command; returns the next position.
    int OpenFrame(const char* command);
    // Checks an answer of n bytes to a read of count words and appends them.
    quint16 ReadAnswer(int n, quint16 count, QList<unsigned short>& values);

    Commands m_Commands;
};
