#pragma once
// A Delta DVP controller on its Modbus ASCII port: reads bits (functions 01
// and 02 alike) and registers, forces a bit and writes registers. The
// registers from 0x0EC8 to 0x0EFF are the 32-bit counters, which answer four
// bytes each. It answers its own station only; a refusal is the exception
// answer with code 02.
#include "PtySimulator.h"

#include <QVector>

class DeltaDvpSimulator : public PtySimulator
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
    int RequestLength(const QByteArray& bytes) const override;
    QByteArray Answer(const QByteArray& request, Mode mode) override;

private:
    quint8 m_Station;
    QVector<quint16> m_Registers;
    QVector<quint8> m_Bits;
    QVector<quint32> m_Counters32;
};
