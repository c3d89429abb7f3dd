#pragma once
// A FATEK controller on its character port: reads statuses (44) and
// registers (46), writes registers (47) and sets or resets one bit (42).
// Bit elements X, Y, M, S, T, C are bits, read as words through WX, WY, WM,
// WS; R, D, RT, RC, F are 16-bit registers, DRC 32-bit ones. It answers its
// own station only; a refusal is the error digit 2.
#include "PtyDeviceSimulator.h"

#include <QHash>
#include <QVector>

class FatekSimulator : public PtyDeviceSimulator
{
public:
    FatekSimulator(const QString& device, quint8 station);
    ~FatekSimulator() override;   // stops the thread before the memory goes

    // name: "X", "Y", "M", "S", "T", "C".
    bool Bit(const QString& name, int number) const;
    void SetBit(const QString& name, int number, bool on);
    // name: "R", "D", "RT", "RC", "F"; "DRC" holds 32 bits.
    quint32 Register(const QString& name, int number) const;
    void SetRegister(const QString& name, int number, quint32 value);

    static constexpr int Elements = 20000;

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& request, Fault fault) override;

private:
    QHash<QString, QVector<quint8>> m_Bits;
    QHash<QString, QVector<quint32>> m_Registers;
};
