#pragma once
// A Delta DVP controller on its Modbus ASCII port: reads bits (functions 01
// and 02 alike) and registers, forces a bit and writes registers. The
// registers from 0x0EC8 to 0x0EFF are the 32-bit counters, which answer four
// bytes each. It answers its own station only; a refusal is the exception
// answer with code 02.
#include "PtyDeviceSimulator.h"

#include <QVector>

class DeltaDvpSimulator : public PtyDeviceSimulator
{
public:
    DeltaDvpSimulator(const QString& device, quint8 station);
    ~DeltaDvpSimulator() override;   // stops the thread before the memory goes

    quint16 Register(int address) const;
    void SetRegister(int address, quint16 value);
    bool Bit(int address) const;
    void SetBit(int address, bool on);
    void SetCounter32(int address, quint32 value);

    static constexpr int FirstCounter32 = 0x0EC8;
    static constexpr int LastCounter32 = 0x0EFF;

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& request, Fault fault) override;

private:
    // The LRC of the bytes the hex text stands for.
    static quint8 Lrc(const QByteArray& hex);
    static QByteArray Frame(const QByteArray& hex, bool spoilLrc);

    QVector<quint16> m_Registers;
    QVector<quint8> m_Bits;
    QVector<quint32> m_Counters32;
};
