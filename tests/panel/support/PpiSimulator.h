#pragma once
// An S7-200 on its PPI port: acknowledges every job telegram addressed to it
// with 0xE5 and hands the job's answer to the next poll telegram. Its
// memory areas hold bytes (cell area = area code, cell address = byte
// address); timers and counters hold 16-bit values (cell area 31 or 30,
// address = element) and status bits (area + StatusArea). A start job is
// answered and counted. Its error code refuses the item with 0x0A.
#include "PtyDeviceSimulator.h"

class PpiSimulator : public PtyDeviceSimulator
{
public:
    static constexpr int StatusArea = 0x100;
    static constexpr quint8 RefusedItem = 0x0A;

    PpiSimulator(const QString& device, int station) : PtyDeviceSimulator(device, station) {}
    ~PpiSimulator() override { Finish(); }

    // Start jobs received, addressed to the simulator or not.
    int StartJobs() const { return m_StartJobs.loadRelaxed(); }
    // Station the last start job was addressed to, -1 before the first.
    int StartStation() const { return m_StartStation.loadRelaxed(); }

protected:
    int FrameLength(const QByteArray& pending) const override;
    QByteArray Answer(const QByteArray& frame, Fault fault) override;

private:
    QByteArray ReadAnswer(const QByteArray& job, Fault fault);
    QByteArray WriteAnswer(const QByteArray& job, Fault fault);
    QByteArray Telegram(QByteArray body, Fault fault) const;

    QByteArray m_Pending;      // the answer the next poll fetches
    QAtomicInt m_StartJobs { 0 };
    QAtomicInt m_StartStation { -1 };
};
