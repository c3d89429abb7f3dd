// The editor and the panel's drivers agree code by code: the communication
// files the editor's writer test keeps as fixtures (one project per device
// family, every address read and written on COM1, station 2) are polled
// and written by the channel thread against that family's device
// simulator, whose log must show a read and a write of every register the
// project names.
#include "ComDataFile.h"
#include "ComThread.h"
#include "CtrlAddr.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "ModbusPeer.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "PpiSimulator.h"
#include "RegisterMemory.h"
#include "SendCache.h"
#include "SimulatedDevice.h"
#include "SpcData.h"
#include "Utility.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A register of the device as its simulator counts it: area and cell.
quint64 Reg(int area, quint32 cell)
{
    return (quint64(area) << 32) | cell;
}

// Slot 0 of the fixture, read as the start-up reads it.
StcComChannel LoadCom1(const QString& name)
{
    StcComChannel channel;
    QFile f(PanelFixtures::Path("comdata/" + name));
    if (!f.open(QIODevice::ReadOnly))
        return channel;
    QDataStream s(&f);
    PanelFormat::Pin(s);
    StcComDataHead head;
    if (!ComDataFile::ReadHead(s, head))
        return channel;
    AllocComWord(head.imageWords);
    g_CtrlAddr.Init(s);
    quint8 marker = 0;
    s >> marker;
    if (marker == PanelFormat::ObjectMarker)
        channel = ComDataFile::ReadChannel(s, 0, 0, 0);
    return channel;
}

// The named registers missing from the simulator's reads or writes.
QList<quint64> Missing(const PtyDeviceSimulator& device, const QList<quint64>& named, bool write)
{
    QList<quint64> missing;
    const QList<PtyDeviceSimulator::Access> accesses = device.Accesses();
    for (quint64 reg : named) {
        bool found = false;
        const int area = int(reg >> 32);
        const quint32 cell = quint32(reg);
        for (const PtyDeviceSimulator::Access& a : accesses)
            found = found || (a.write == write && a.area == area && a.address <= cell && cell < a.address + a.count);
        if (!found)
            missing << reg;
    }
    return missing;
}

} // namespace

class TestNamedRegisters : public QObject
{
    Q_OBJECT

    PtyPair m_Line;
    QTemporaryDir m_Dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        QVERIFY(m_Dir.isValid());
        ModbusTestFrames::MapCom1(m_Line.First());
        Utility::s_DataBasePath = m_Dir.path();
        ModbusTestFrames::SetCom1(SerialRequests::TimeoutMs);
    }

    // The registers as the editor's test names them, in the simulator's cells.
    void readsAndWritesReachTheNamedRegisters_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<qint8>("protocol");
        QTest::addColumn<QList<quint64>>("reads");
        QTest::addColumn<QList<quint64>>("writes");
        const int v = 0x84, m = 0x83, t = 31, c = 30;
        // VW 200, VD 204, T 5, V 101.3, TW 7, CW 3, MW 10; a timer's status
        // bit is not written.
        const QList<quint64> s7 { Reg(v, 200), Reg(v, 201), Reg(v, 204), Reg(v, 207), Reg(v, 101),
                                  Reg(t, 7),   Reg(c, 3),   Reg(m, 10),  Reg(m, 11) };
        QTest::newRow("S7-200") << "ComData_V109_s7_200" << qint8(4) << s7 + QList<quint64>{ Reg(t, 5) } << s7;
        // D 100, D_Bit 102.3, CIO 10, H 5, CW 5, TW 6.
        const QList<quint64> omron { Reg(0x82, 100), Reg(0x82, 102), Reg(0xB0, 10), Reg(0xB2, 5),
                                     Reg(0x89, 0x8005), Reg(0x89, 6) };
        QTest::newRow("OMRON CS/CJ") << "ComData_V109_omron_cscj" << qint8(7) << omron << omron;
        // DT 70000, DT 4464, R 10.5, WR 12, SV 3, EV 4, LD 7, WY 2.
        const QList<quint64> fp { Reg('D', 70000), Reg('D', 4464), Reg('R', 10), Reg('R', 12), Reg('S', 3),
                                  Reg('K', 4), Reg(MewtocolSimulator::LinkRegisters, 7), Reg('Y', 2) };
        QTest::newRow("Panasonic FP") << "ComData_V109_panasonic_fp" << qint8(9) << fp << fp;
    }
    void readsAndWritesReachTheNamedRegisters()
    {
        QFETCH(QString, fixture);
        QFETCH(qint8, protocol);
        QFETCH(QList<quint64>, reads);
        QFETCH(QList<quint64>, writes);
        const StcComChannel block = LoadCom1(fixture);
        QVERIFY2(block.complete, qPrintable(fixture));
        QCOMPARE(block.protocol, protocol);
        std::unique_ptr<PtyDeviceSimulator> device;
        if (protocol == 4)
            device.reset(new PpiSimulator(m_Line.Second(), 2));
        else if (protocol == 7)
            device.reset(new HostLinkSimulator(m_Line.Second(), 2));
        else
            device.reset(new MewtocolSimulator(m_Line.Second(), 2));
        device->start();
        ComThread thread(0, block);
        QVERIFY(thread.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(Missing(*device, reads, false), QList<quint64>{}, 5000);
        // Every write entry queued, as a screen's write queues it.
        for (int index = 0; index < block.writeMap.size(); ++index)
            g_SendCache.SetSendData(quint16(index), 0xFFFF, false);
        QTRY_COMPARE_WITH_TIMEOUT(Missing(*device, writes, true), QList<quint64>{}, 5000);
        thread.Stop();
    }
};

QTEST_MAIN(TestNamedRegisters)
#include "tst_namedregisters.moc"
