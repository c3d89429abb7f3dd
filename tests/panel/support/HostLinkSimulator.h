#pragma once
// An OMRON CS/CJ unit on Host Link: answers FINS memory-area reads (0101)
// and writes (0102) in "FA" frames addressed to its unit number, and the
// status read (MS) and status change (SC) commands. Cells: area = FINS area
// code, address = the word address as sent (counters' values in area 0x89
// from 0x8000 on). Its error code is the Host Link end code 13.
#include "PtyDeviceSimulator.h"

class HostLinkSimulator : public PtyDeviceSimulator
{
public:
    HostLinkSimulator(const QString& device, int station) : PtyDeviceSimulator(device, station) {}
    ~HostLinkSimulator() override { Finish(); }

    // The mode codes of the status changes received, in order.
    QList<int> ModeChanges() const;

    // A Host Link frame of the body's characters sealed with its check, "*" and CR.
    static QByteArray Sealed(const QByteArray& body);

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& frame, Fault fault) override;

private:
    // Status changes are noted as accesses of this area, the mode as address.
    static constexpr int ModeArea = -1;
};
