// A channel polls a contiguous run of registers longer than any read length
// the connection settings offer (1 to 200 words) against a real peer of its
// protocol: whatever the read length, every entry of the run must come to
// show the device's value. The channel joins neighbouring entries up to the
// read length, but never into a read longer than its driver's device
// serves or its frames carry; the Modbus RTU master cuts its requests,
// its writes too, and a long write must reach the device whatever the
// write length.
#include "CComPro_Siemens.h"
#include "ComDataBytes.h"
#include "ComDataFile.h"
#include "ComDataFixture.h"
#include "ComThread.h"
#include "DeltaDvpSimulator.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "ModbusPeer.h"
#include "PpiSimulator.h"
#include "ProtocolFactory.h"
#include "PtyPair.h"
#include "RegisterMemory.h"
#include "SendCache.h"
#include "SpcData.h"
#include "Utility.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <time.h>

namespace ReadLengthRuns {

using ComDataBytes::MapEntry;
using ComDataBytes::MasterBlock;

constexpr qint16 ImageWords = 4000;
constexpr quint16 FirstWordImage = 100;    // word i of a run at image word 100 + i
constexpr quint16 FirstBitImage = 1000;    // bit i at bit i % 16 of image word 1000 + i / 16
constexpr int TimeoutMs = 300;

// The run of a case: `units` neighbouring registers (or bits) of one type,
// each one read-map entry, the first at `first`, `step` device addresses
// apart (the S7-200 addresses its words by byte).
struct Run
{
    qint8 protocol = 0;
    quint8 regCode = 0;
    bool bits = false;
    int units = 0;
    quint16 first = 0;
    int step = 1;
    qint16 station = 1;
};

quint16 WordOf(int unit)
{
    return quint16(0x4000 + 37 * unit);
}

bool BitOf(int unit)
{
    return unit % 3 != 1;
}

MasterBlock BlockOf(const Run& run, int readLength, quint16 tcpPort)
{
    MasterBlock b;
    b.protocol = run.protocol;
    if (run.protocol == ProtocolFactory::ModbusTcp) {
        b.address = QStringLiteral("127.0.0.1");
        b.port = qint16(tcpPort);
    }
    b.readLimit = qint16(readLength);
    b.mergeGap = 10;
    for (int i = 0; i < run.units; ++i) {
        MapEntry e;
        e.station = run.station;
        e.regCode = run.regCode;
        e.kind = run.bits ? 2 : 0;
        e.devAddr = quint16(run.first + run.step * i);
        e.bit = run.bits ? qint8(i % 16) : 0;
        e.image = run.bits ? quint16(FirstBitImage + i / 16) : quint16(FirstWordImage + i);
        b.readMap << e;
        b.alwaysList << quint16(i);
    }
    return b;
}

// Slot `slot` of a communication file holding the block, read as the
// start-up reads it, with the file's image.
StcComChannel Loaded(const MasterBlock& block, int slot)
{
    const QByteArray bytes = ComDataBytes::File(ComDataBytes::Head(ImageWords), { { slot, block } });
    const ComDataFixture file = ReadComData(bytes, 0, 0);
    AllocComWord(file.head.imageWords);
    return file.masters.value(slot);
}

// The units of the run that the image does not show as the device holds them.
QList<int> Unshown(const Run& run)
{
    QList<int> unshown;
    QReadLocker lock(&g_ComDateLock);
    for (int i = 0; i < run.units; ++i) {
        bool shown;
        if (run.bits)
            shown = bool((g_ComWord[size_t(FirstBitImage + i / 16)] >> (i % 16)) & 1) == BitOf(i);
        else
            shown = g_ComWord[size_t(FirstWordImage + i)] == WordOf(i);
        if (!shown)
            unshown << i;
    }
    return unshown;
}

// A simulated controller holding the run's values.
std::unique_ptr<PtyDeviceSimulator> Simulator(const Run& run, const QString& line)
{
    switch (run.protocol) {
    case ProtocolFactory::Fx3u:
    case ProtocolFactory::Vorlexbus:
    case ProtocolFactory::VorlexKz10: {
        auto plc = std::make_unique<FxSimulator>(line);
        for (int i = 0; i < run.units; ++i)
            plc->SetWord(run.first + i, WordOf(i));
        return plc;
    }
    case ProtocolFactory::DeltaDvp: {
        auto plc = std::make_unique<DeltaDvpSimulator>(line, quint8(run.station));
        for (int i = 0; i < run.units; ++i) {
            if (run.bits)
                plc->SetBit(run.first + i, BitOf(i));
            else
                plc->SetRegister(run.first + i, WordOf(i));
        }
        return plc;
    }
    case ProtocolFactory::Fatek: {
        auto plc = std::make_unique<FatekSimulator>(line, quint8(run.station));
        for (int i = 0; i < run.units; ++i)
            plc->SetRegister(QStringLiteral("D"), run.first + i, WordOf(i));
        return plc;
    }
    case ProtocolFactory::SiemensPpi: {
        auto plc = std::make_unique<PpiSimulator>(line, run.station);
        for (int i = 0; i < run.units; ++i) {
            const quint32 at = run.first + quint32(run.step * i);
            // the image keeps the device's bytes in their order, the first
            // in a word's low byte
            if (run.regCode == CComPro_Siemens::AreaTimers) {
                plc->SetCell(run.regCode, at, CComPro_Siemens::PPI_SwapByte(WordOf(i)));
            } else {
                plc->SetCell(run.regCode, at, quint8(WordOf(i)));
                plc->SetCell(run.regCode, at + 1, quint8(WordOf(i) >> 8));
            }
        }
        return plc;
    }
    case ProtocolFactory::OmronHostLink: {
        auto plc = std::make_unique<HostLinkSimulator>(line, run.station);
        for (int i = 0; i < run.units; ++i)
            plc->SetCell(run.regCode, run.first + quint32(i), WordOf(i));
        return plc;
    }
    case ProtocolFactory::Panasonic: {
        auto plc = std::make_unique<MewtocolSimulator>(line, run.station);
        for (int i = 0; i < run.units; ++i)
            plc->SetCell('D', run.first + quint32(i), WordOf(i));
        return plc;
    }
    default:
        return nullptr;
    }
}

} // namespace ReadLengthRuns

Q_DECLARE_METATYPE(ReadLengthRuns::Run)

namespace Runs = ReadLengthRuns;

class TestReadLengths : public QObject
{
    Q_OBJECT

    PtyPair m_Line;   // the panel on its first end, the device on its second
    QTemporaryDir m_Dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        QVERIFY(m_Dir.isValid());
        ModbusTestFrames::MapCom1(m_Line.First());
        Utility::s_DataBasePath = m_Dir.path();
        // Ethernet: the same time-out as COM1.
        ModbusTestFrames::SetCom1(Runs::TimeoutMs);
        SpcData::Writer(SysReg::EthBlockGap + 1, Runs::TimeoutMs);
    }

    void init()
    {
        // What an earlier case left on the line is no one's any more.
        PtyPeer(m_Line.Second()).Drain();
    }

    void everyEntryOfALongRunShowsTheDevicesValue_data()
    {
        QTest::addColumn<Runs::Run>("run");
        QTest::addColumn<int>("readLength");
        const quint8 holding = 0, coils = 0;
        const QList<QPair<QString, Runs::Run>> runs {
            // the device serves 125 registers or 2000 bits at once
            { "Modbus RTU words", { ProtocolFactory::ModbusRtu, holding, false, 260, 100 } },
            { "Modbus RTU bits", { ProtocolFactory::ModbusRtu, coils, true, 3300, 100 } },
            { "Modbus catalogue words", { ProtocolFactory::ModbusCatalogue, holding, false, 260, 100 } },
            { "Modbus catalogue bits", { ProtocolFactory::ModbusCatalogue, coils, true, 3300, 100 } },
            { "Modbus TCP words", { ProtocolFactory::ModbusTcp, holding, false, 260, 100 } },
            { "Modbus TCP bits", { ProtocolFactory::ModbusTcp, coils, true, 3300, 100 } },
            // a byte count of two hex digits: 127 words
            { "FX3U D", { ProtocolFactory::Fx3u, 0, false, 260, 0x2000, 1, 0 } },
            { "maker's bus D", { ProtocolFactory::Vorlexbus, 0, false, 260, 0x2000, 1, 0 } },
            { "KZ10 D", { ProtocolFactory::VorlexKz10, 0, false, 260, 0x2000, 1, 0 } },
            // Modbus ASCII: 125 registers, 2000 bits
            { "Delta DVP D", { ProtocolFactory::DeltaDvp, 0, false, 260, 0x1000, 1, 2 } },
            { "Delta DVP M", { ProtocolFactory::DeltaDvp, 0, true, 3300, 0x0800, 1, 2 } },
            // answers that fit the receive buffer
            { "FATEK D", { ProtocolFactory::Fatek, 8, false, 260, 0, 1, 2 } },
            { "Host Link DM", { ProtocolFactory::OmronHostLink, 0x82, false, 260, 0, 1, 2 } },
            { "MEWTOCOL DT", { ProtocolFactory::Panasonic, 9, false, 260, 0, 1, 2 } },
            // one answer telegram: 46 timers of five bytes, V words by byte address
            { "S7-200 T", { ProtocolFactory::SiemensPpi, CComPro_Siemens::AreaTimers, false, 120, 0, 1, 2 } },
            { "S7-200 VW", { ProtocolFactory::SiemensPpi, CComPro_Siemens::AreaVMemory, false, 260, 0, 2, 2 } },
        };
        for (const auto& run : runs) {
            for (int readLength : { 1, 127, 128, 200 })
                QTest::addRow("%s, read length %d", qPrintable(run.first), readLength) << run.second << readLength;
        }
    }
    void everyEntryOfALongRunShowsTheDevicesValue()
    {
        QFETCH(Runs::Run, run);
        QFETCH(int, readLength);
        ModbusPeer peer;
        std::unique_ptr<PtyDeviceSimulator> device;
        const bool modbus = run.protocol == ProtocolFactory::ModbusRtu
                            || run.protocol == ProtocolFactory::ModbusCatalogue
                            || run.protocol == ProtocolFactory::ModbusTcp;
        int slot = 0;
        if (run.protocol == ProtocolFactory::ModbusTcp) {
            QVERIFY(peer.StartTcpServer());
            slot = ComDataFile::EthernetSlot;
        } else if (modbus) {
            QVERIFY(peer.StartRtu(QStringLiteral("rtu-server"), m_Line.Second(), 115200, run.station));
        }
        if (modbus) {
            QList<quint16> values;
            for (int i = 0; i < run.units; ++i)
                values << (run.bits ? quint16(Runs::BitOf(i)) : Runs::WordOf(i));
            QVERIFY(peer.Set(run.bits ? QStringLiteral("co") : QStringLiteral("hr"), run.first, values));
        } else {
            device = Runs::Simulator(run, m_Line.Second());
            QVERIFY(device);
            device->start();
        }
        const StcComChannel block = Runs::Loaded(Runs::BlockOf(run, readLength, peer.Port()), slot);
        QVERIFY(block.complete);
        ComThread thread(quint8(slot), block);
        QVERIFY(thread.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(Runs::Unshown(run), QList<int>{}, 20000);
        thread.Stop();
    }

    // A pass whose requests all stay unsent (refused by the driver, or of
    // an access kind the channel does not know) rests as an empty pass does:
    // spinning on them would take a whole core from the panel.
    void aPassThatSendsNothingRests_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::newRow("longer than the driver reads") << 0 << 150;
        QTest::newRow("unknown access kind") << 7 << 1;
    }
    void aPassThatSendsNothingRests()
    {
        QFETCH(int, kind);
        QFETCH(int, length);
        ComDataBytes::MasterBlock written;
        written.protocol = ProtocolFactory::Fx3u;
        written.readLimit = 200;
        ComDataBytes::MapEntry entry;
        entry.station = 0;
        entry.kind = qint8(kind);
        entry.length = quint8(length);
        entry.devAddr = 0x2000;
        entry.image = Runs::FirstWordImage;
        written.readMap << entry;
        written.alwaysList << 0;
        const StcComChannel block = Runs::Loaded(written, 0);
        QVERIFY(block.complete);
        ComThread thread(0, block);
        QVERIFY(thread.isRunning());
        QTRY_COMPARE(thread.GetStatus().code, quint16(BaseComProtocol::ResultBadRequest));
        const auto processCpuMs = [] {
            timespec now {};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
        };
        const qint64 before = processCpuMs();
        QTest::qWait(2000);
        const qint64 used = processCpuMs() - before;
        thread.Stop();
        QVERIFY2(used < 300, qPrintable(QStringLiteral("%1 ms of processor time in 2 s").arg(used)));
    }

    // The device takes 123 registers in one write.
    void aLongWriteReachesTheDevice_data()
    {
        QTest::addColumn<int>("writeLength");
        for (int writeLength : { 1, 123, 124, 200 })
            QTest::addRow("write length %d", writeLength) << writeLength;
    }
    void aLongWriteReachesTheDevice()
    {
        QFETCH(int, writeLength);
        ModbusPeer peer;
        QVERIFY(peer.StartRtu(QStringLiteral("rtu-server"), m_Line.Second(), 115200, 1));
        constexpr int words = 200;
        ComDataBytes::MasterBlock written;
        written.writeLimit = qint16(writeLength);
        ComDataBytes::MapEntry entry;
        entry.devAddr = 300;
        entry.length = words;
        entry.image = Runs::FirstWordImage;
        written.writeMap << entry;
        const StcComChannel block = Runs::Loaded(written, 0);
        QVERIFY(block.complete);
        QList<quint16> values;
        {
            QWriteLocker lock(&g_ComDateLock);
            for (int i = 0; i < words; ++i) {
                values << Runs::WordOf(i);
                g_ComWord[size_t(Runs::FirstWordImage + i)] = Runs::WordOf(i);
            }
        }
        ComThread thread(0, block);
        QVERIFY(thread.isRunning());
        // The write of the entry, as a screen's register access queues it.
        g_SendCache.SetSendData(0, 0, false);
        QTRY_COMPARE_WITH_TIMEOUT(peer.Get(QStringLiteral("hr"), 300, words), values, 20000);
        thread.Stop();
    }
};

QTEST_MAIN(TestReadLengths)
#include "tst_readlengths.moc"
