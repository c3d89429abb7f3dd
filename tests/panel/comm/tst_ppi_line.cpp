// The S7-200 PPI driver on a line of the speeds the controller's port runs
// at (9600 and 19200 baud, a paced pseudo-terminal pair) against the
// simulated controller: every area the editor offers read and written
// (the longest answer and the longest job whole), and a spoilt answer to
// the job or to its poll: the data cut off halfway, a silent controller,
// a wrong check byte, the acknowledgement or the data coming after the
// time-out. Without a retry the spoilt request fails (or, where its data
// still came, succeeds) and appends nothing; the reads after it get the
// controller's values; with one retry the request itself succeeds.
#include "CComPro_Siemens.h"
#include "MachineSlip.h"
#include "PacedLine.h"
#include "PpiSimulator.h"
#include "SerialRequests.h"

#include <QtTest>
#include <memory>

using Fault = PtyDeviceSimulator::Fault;

namespace PpiLine {

constexpr quint8 Station = 2;
constexpr quint16 TimeoutMs = SerialRequests::TimeoutMs;
// Well after the time-out, so that the driver has given the answer up.
constexpr int LateMs = TimeoutMs + 300;
// The driver waits the time-out for an answer's first byte; the job's
// time on the line (37 characters, 39 ms at 9600 baud) and the
// controller's turn take a part of it.
constexpr qint64 AnswerLateToleranceNs = (TimeoutMs - 100) * 1'000'000LL;
// Reads after a late answer within which two in a row get the values.
constexpr int LateReads = 8;

quint8 BaudIndex(int baud)
{
    return baud == 19200 ? 4 : 3;
}

bool IsTimerOrCounter(int area)
{
    return area == CComPro_Siemens::AreaTimers || area == CComPro_Siemens::AreaCounters;
}

bool IsAnalog(int area)
{
    return area == CComPro_Siemens::AreaAnalogInputs || area == CComPro_Siemens::AreaAnalogOutputs;
}

// The controller's cells a read of count values from address answers.
int CellsRead(int area, int count)
{
    return IsTimerOrCounter(area) ? count : IsAnalog(area) ? 2 * (count + 1) : count + 1;
}

// What the driver must read of the cells: a byte area's word at each
// byte address, its byte in the low half; a timer's or counter's value
// (its two bytes exchanged, as they come) or its status bit.
QList<unsigned short> Expected(const PpiSimulator& device, int area, int access, int address, int count)
{
    QList<unsigned short> values;
    for (int j = 0; j < count; ++j) {
        const quint32 at = quint32(address + j);
        if (IsTimerOrCounter(area) && access == 1)
            values << quint16(device.Cell(area + PpiSimulator::StatusArea, at) << 8);
        else if (IsTimerOrCounter(area))
            values << CComPro_Siemens::PPI_SwapByte(device.Cell(area, at));
        else
            values << quint16(device.Cell(area, at) | (device.Cell(area, at + 1) << 8));
    }
    return values;
}

// The controller's cells after a write of values from address: two bytes
// a value, high first, in a byte area; the value in a timer or counter.
QList<quint16> Written(int area, const QList<unsigned short>& values)
{
    QList<quint16> cells;
    for (unsigned short value : values) {
        if (IsTimerOrCounter(area))
            cells << value;
        else
            cells << quint16(value >> 8) << quint16(value & 0xFF);
    }
    return cells;
}

QList<quint16> CellsFrom(const PpiSimulator& device, int area, int address, int n)
{
    QList<quint16> cells;
    for (int j = 0; j < n; ++j)
        cells << device.Cell(area, quint32(address + j));
    return cells;
}

// A driver opened on the near end of a line of that speed, and the
// controller on its far end.
struct LineRig
{
    PacedLine line;
    std::unique_ptr<PpiSimulator> device;
    QList<PacedLine::NearEvent> seen;   // what the driver's transport saw of the line
    // Declared last: it goes first, so that its port never waits for a
    // controller that is gone.
    CComPro_Siemens driver;
    QString problem;

    explicit LineRig(int baud, quint16 retries = 0)
        : line(baud)
    {
        if (!line.Start()) {
            problem = QStringLiteral("the line did not start");
            return;
        }
        device = std::make_unique<PpiSimulator>(line.FarEnd(), Station);
        device->SetLateMs(LateMs);
        device->start();
        if (!SerialRequests::Open(driver, line.NearEnd(), 1, BaudIndex(baud), retries, 0, TimeoutMs))
            problem = QStringLiteral("the driver did not open the line");
        SerialRequests::WatchLine(driver, seen);
    }
    void NoteSlips(MachineSlip& slip, bool failed) const
    {
        SerialRequests::NoteSlips(slip, line, *device, seen, failed, AnswerLateToleranceNs);
    }
};

} // namespace PpiLine

class TestPpiLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each area as the editor's register table offers it: I, Q, M, S, SM
    // and V in bytes, their words and double words, AIW and AQW, T and C
    // (their values and their status bits).
    void everyAreaOnTheLine_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");   // values read
        QTest::addColumn<int>("writeCount");   // values written
        QTest::addColumn<bool>("written");   // the driver sends the write
        // A word of a byte area is read as one value and written as one;
        // a double word as three values (its four bytes) and written as two.
        const struct
        {
            const char* name;
            int area, access, address, count, writeCount;
            bool written;
        } rows[] = {
            { "V, a word", CComPro_Siemens::AreaVMemory, 0, 100, 1, 1, true },
            { "V, the last double word", CComPro_Siemens::AreaVMemory, 0, 10236, 3, 2, true },
            // 121 bytes asked, an answer of 148 bytes.
            { "V, 120 words read", CComPro_Siemens::AreaVMemory, 0, 2000, 120, 1, true },
            // 224 data bytes: the longest job, 261 bytes on the line.
            { "V, 112 words written", CComPro_Siemens::AreaVMemory, 0, 300, 1, 112, true },
            { "inputs I", CComPro_Siemens::AreaInputs, 0, 4094, 1, 1, false },
            { "outputs Q, a double word", 0x82, 0, 0, 3, 2, true },
            { "flags M", 0x83, 6, 10, 3, 2, true },
            { "S", 0x04, 0, 30, 1, 1, true },
            { "special memory SM", CComPro_Siemens::AreaSpecialMemory, 0, 4092, 3, 2, false },
            { "analog inputs AIW", CComPro_Siemens::AreaAnalogInputs, 0, 62, 1, 1, false },
            { "analog outputs AQW", CComPro_Siemens::AreaAnalogOutputs, 0, 0, 3, 3, true },
            { "timers T", CComPro_Siemens::AreaTimers, 0, 250, 6, 6, true },
            { "timer status bits", CComPro_Siemens::AreaTimers, 1, 0, 16, 16, false },
            { "counters C", CComPro_Siemens::AreaCounters, 0, 254, 2, 2, true },
            { "counter status bits", CComPro_Siemens::AreaCounters, 1, 7, 3, 3, false },
        };
        for (int baud : { 9600, 19200 }) {
            for (const auto& r : rows)
                QTest::addRow("%d baud, %s", baud, r.name)
                    << baud << r.area << r.access << r.address << r.count << r.writeCount << r.written;
        }
    }
    void everyAreaOnTheLine()
    {
        QFETCH(int, baud);
        QFETCH(int, area);
        QFETCH(int, access);
        QFETCH(int, address);
        QFETCH(int, count);
        QFETCH(int, writeCount);
        QFETCH(bool, written);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            PpiLine::LineRig rig(baud);
            if (!rig.problem.isEmpty())
                return rig.problem;
            const QString wrong = AreaOnTheLine(rig, area, access, address, count, writeCount, written);
            rig.NoteSlips(slip, !wrong.isEmpty());
            return wrong;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // A spoilt answer to a read or a write of two V words, on each line.
    void aSpoiltAnswerIsMadeGood_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<bool>("write");
        QTest::addColumn<PtyDeviceSimulator::Fault>("fault");
        QTest::addColumn<int>("spared");   // good answers before the spoilt one: 1 spares the acknowledgement
        QTest::addColumn<int>("answers");   // spoilt answers, -1 all of them
        QTest::addColumn<quint16>("result");   // without a retry
        QTest::addColumn<quint16>("retried");   // with one retry
        // Where answers come back to back, the result holds only where the
        // driver takes the first up before the next begins: a panel that a
        // busy machine wakes a character late (half a millisecond at 19200
        // baud) reads the start of the next with it and drops it. After a
        // late acknowledgement the data follows it at once: the rest of it
        // is then taken for an answer, which the checks refuse. A write's
        // retry sent while its first answer comes late finds its own
        // acknowledgement right behind that answer, and may let it pass as
        // a stray byte before its poll. Either way the request fails, and
        // appends nothing. The step whose result may so be lost: 1 the
        // request without a retry, 2 with one, 0 none.
        QTest::addColumn<int>("racing");
        for (int baud : { 9600, 19200 }) {
            for (bool write : { false, true }) {
                const char* kind = write ? "write" : "read";
                // Half a telegram ends on silence: no end delimiter in a
                // read's, too short for a write's.
                QTest::addRow("%d baud, %s, the data cut off halfway", baud, kind)
                    << baud << write << Fault::Cut << 1 << 1 << quint16(write ? 32 : 2) << quint16(1) << 0;
                QTest::addRow("%d baud, %s, the controller silent", baud, kind)
                    << baud << write << Fault::Silent << 0 << -1 << quint16(write ? 229 : 2)
                    << quint16(write ? 229 : 2) << 0;
                // The controller makes its answer when it takes the job.
                QTest::addRow("%d baud, %s, a wrong check byte", baud, kind)
                    << baud << write << Fault::BadCheck << 0 << 1 << quint16(write ? 256 : 259) << quint16(1)
                    << 0;
                // The late acknowledgement answers the poll: the data is
                // fetched with one poll more.
                QTest::addRow("%d baud, %s, the acknowledgement late", baud, kind)
                    << baud << write << Fault::Late << 0 << 1 << quint16(1) << quint16(1) << 1;
                QTest::addRow("%d baud, %s, the data late", baud, kind)
                    << baud << write << Fault::Late << 1 << 1 << quint16(write ? 32 : 2) << quint16(1)
                    << (write ? 2 : 0);
            }
        }
    }
    void aSpoiltAnswerIsMadeGood()
    {
        QFETCH(int, baud);
        QFETCH(bool, write);
        QFETCH(PtyDeviceSimulator::Fault, fault);
        QFETCH(int, spared);
        QFETCH(int, answers);
        QFETCH(quint16, result);
        QFETCH(quint16, retried);
        QFETCH(int, racing);
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) {
            PpiLine::LineRig rig(baud);
            if (!rig.problem.isEmpty())
                return rig.problem;
            const QString wrong = SpoiltAnswer(rig, write, fault, spared, answers, result, retried, racing, baud);
            rig.NoteSlips(slip, !wrong.isEmpty());
            return wrong;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    static QString AreaOnTheLine(PpiLine::LineRig& rig, int area, int access, int address, int count,
                                 int writeCount, bool written)
    {
        using SerialRequests::WordsText;
        PpiSimulator& device = *rig.device;
        const bool elements = PpiLine::IsTimerOrCounter(area);
        for (int j = 0; j < PpiLine::CellsRead(area, count); ++j) {
            if (elements) {
                device.SetCell(area, quint32(address + j), quint16(0x1234 + 0x0111 * j));
                device.SetCell(area + PpiSimulator::StatusArea, quint32(address + j), j % 3 == 0 ? 1 : 0);
            } else {
                device.SetCell(area, quint32(address + j), quint8(0x21 + 7 * j));
            }
        }
        QList<unsigned short> values { 9 };
        quint16 result = rig.driver.Read(PpiLine::Station, quint8(area), quint8(access), quint16(address),
                                         quint16(count), values);
        const QList<unsigned short> expected
            = QList<unsigned short>{ 9 } + PpiLine::Expected(device, area, access, address, count);
        if (result != BaseComProtocol::ResultOk || values != expected)
            return QStringLiteral("the read gave %1, %2 for %3")
                .arg(result)
                .arg(WordsText(values), WordsText(expected));
        const QList<PtyDeviceSimulator::Access> read { { area, quint32(address), PpiLine::CellsRead(area, count),
                                                         false } };
        if (device.Accesses() != read)
            return QStringLiteral("the controller served %1 requests, not the one read").arg(device.Accesses().size());

        QList<unsigned short> words;
        for (int j = 0; j < writeCount; ++j)
            words << quint16(0xA55A ^ (0x0103 * j));
        const QList<quint16> before = PpiLine::CellsFrom(device, area, address, PpiLine::Written(area, words).size());
        values = words;
        result = rig.driver.Writer(PpiLine::Station, quint8(area), quint8(access), quint16(address),
                                   quint16(writeCount), values);
        if (result != BaseComProtocol::ResultOk)
            return QStringLiteral("the write gave %1").arg(result);
        const QList<quint16> after = written ? PpiLine::Written(area, words) : before;
        const QList<quint16> cells = PpiLine::CellsFrom(device, area, address, after.size());
        if (cells != after)
            return QStringLiteral("the write left %1, not %2").arg(WordsText(cells), WordsText(after));
        if (device.Accesses().size() != (written ? 2 : 1))
            return QStringLiteral("%1 requests reached the controller").arg(device.Accesses().size());
        return QString();
    }

    static QString SpoiltAnswer(PpiLine::LineRig& rig, bool write, Fault fault, int spared, int answers,
                                quint16 expected, quint16 retried, int racing, int baud)
    {
        using SerialRequests::WordsText;
        PpiSimulator& device = *rig.device;
        const quint8 v = CComPro_Siemens::AreaVMemory;
        const quint16 address = 40;
        for (int j = 0; j < 3; ++j)
            device.SetCell(v, quint32(address + j), quint8(0x31 + j));
        const auto held = [&] { return PpiLine::Expected(device, v, 0, address, 2); };
        const auto read = [&](QList<unsigned short>& values) {
            values.clear();
            return rig.driver.Read(PpiLine::Station, v, 0, address, 2, values);
        };
        quint16 round = 0;
        // Each write sends words of its own, which the controller then holds.
        const auto spoil = [&](QList<unsigned short>& values) {
            device.SetFault(fault, answers, spared);
            if (!write)
                return read(values);
            ++round;
            values = { quint16(0x4100 + round), quint16(0x4200 + round) };
            const quint16 result = rig.driver.Writer(PpiLine::Station, v, 0, address, 2, values);
            values.clear();
            return result;
        };
        const auto taken = [&] {
            return PpiLine::CellsFrom(device, v, address, 4)
                   == PpiLine::Written(v, { quint16(0x4100 + round), quint16(0x4200 + round) });
        };
        // After a late answer the line takes a read or two to be in step
        // again: two reads in a row must get the values within a few.
        const auto recovered = [&](const char* after) -> QString {
            device.SetFault(Fault::None, 0);
            int inStep = 0;
            QList<unsigned short> values;
            for (int reads = 0; reads < PpiLine::LateReads && inStep < 2; ++reads) {
                const bool good = read(values) == BaseComProtocol::ResultOk;
                if (good ? values != held() : !values.isEmpty())
                    return QStringLiteral("read %1 after %2 gave %3").arg(reads).arg(after).arg(WordsText(values));
                inStep = good ? inStep + 1 : 0;
            }
            return inStep == 2 ? QString() : QStringLiteral("the reads after %1 did not get in step").arg(after);
        };

        QList<unsigned short> values;
        quint16 result = spoil(values);
        const QList<unsigned short> none;
        bool lostTheRace = racing == 1 && result != BaseComProtocol::ResultOk;
        if ((result != expected && !lostTheRace)
            || values != (result == BaseComProtocol::ResultOk && !write ? held() : none))
            return QStringLiteral("the spoilt request gave %1, %2").arg(result).arg(WordsText(values));
        // The controller takes a write whose acknowledgement came.
        if (write && result == BaseComProtocol::ResultOk && !taken())
            return QStringLiteral("the controller did not take the write");
        QString failure = recovered("the spoilt request");
        if (!failure.isEmpty())
            return failure;

        if (fault == Fault::Late)
            QThread::msleep(PpiLine::LateMs);
        if (!rig.driver.SetParameter(PpiLine::BaudIndex(baud), 1, 0, 0, PpiLine::TimeoutMs, 0, 1))
            return QStringLiteral("the driver took no retry");
        result = spoil(values);
        lostTheRace = racing == 2 && result != BaseComProtocol::ResultOk;
        if ((result != retried && !lostTheRace)
            || values != (result == BaseComProtocol::ResultOk && !write ? held() : none))
            return QStringLiteral("the spoilt request with a retry gave %1, %2").arg(result).arg(WordsText(values));
        if (write && result == BaseComProtocol::ResultOk && !taken())
            return QStringLiteral("the controller did not take the retried write");
        return recovered("the spoilt request with a retry");
    }
};

QTEST_MAIN(TestPpiLine)
#include "tst_ppi_line.moc"
