#pragma once
// A controller on the FX programming port: both command sets (the "E"
// commands and the one-character commands of the older series), the ENQ
// probe and the speed-change request. Its memory is byte-addressed words
// (byte address = word address × 2); bit devices lie in the same memory,
// bit address b being bit b mod 16 of word b / 16. A refusal is a NAK.
#include "PtyDeviceSimulator.h"

#include <QVector>

class FxSimulator : public PtyDeviceSimulator
{
public:
    // The programming port has no station: 0.
    FxSimulator(const QString& device, int station = 0);
    ~FxSimulator() override;   // stops the thread before the memory goes

    quint16 Word(int wordAddress) const;
    void SetWord(int wordAddress, quint16 value);
    bool Bit(int bitAddress) const;
    // The speed codes of the speed-change requests received ('0' to '5').
    QByteArray SpeedChanges() const;

    static constexpr char Stx = 0x02;
    static constexpr char Etx = 0x03;
    static constexpr char Enq = 0x05;
    static constexpr char Ack = 0x06;
    static constexpr char Nak = 0x15;
    static constexpr int Words = 0x8000;

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& request, Fault fault) override;

private:
    // STX, body, ETX and the sum of body and ETX; a spoiled sum is one off.
    static QByteArray Frame(const QByteArray& body, bool spoilSum);

    QVector<quint16> m_Words;
    QByteArray m_SpeedChanges;
};
