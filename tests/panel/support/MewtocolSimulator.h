#pragma once
// A Panasonic FP controller on MEWTOCOL-COM: answers the word reads and
// writes of contact areas (RCC/WCC), set and elapsed values (RS/WS, RK/WK)
// and data and link registers (RD/WD) addressed to its station. Cells: area
// = the area letter ('X', 'Y', 'R', 'L', 'T', 'C' for contact words, 'S',
// 'K' for set and elapsed values, 'D' for data registers, LinkRegisters for
// link registers), address = the register number. Its error code is the
// error answer "!61".
#include "PtyDeviceSimulator.h"

class MewtocolSimulator : public PtyDeviceSimulator
{
public:
    static constexpr int LinkRegisters = 'D' + 256;

    MewtocolSimulator(const QString& device, int station) : PtyDeviceSimulator(device, station) {}
    ~MewtocolSimulator() override { Finish(); }

    // A frame of the body's characters sealed with its block check and CR.
    static QByteArray Sealed(const QByteArray& body);

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& frame, Fault fault) override;
};
