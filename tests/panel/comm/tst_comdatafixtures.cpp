// The communication files the editor writes (kept as fixtures by the
// editor's writer test), read back by the panel's own readers: the head,
// the control bits, and every slot to its end byte 0xCD, with the places
// and device addresses the editor gave its addresses.
#include "ComDataFile.h"
#include "ComDataFixture.h"
#include "ComPollList.h"
#include "CtrlAddr.h"
#include "PanelFormat.h"
#include "Utility.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Reads three stored communication files through ReadComDataFixture and compares the result with
// literal values, so a change in either the stored bytes or the panel's readers shows up here. A
// table-driven walk checks the frame of each file first: slot markers, head, control-bit count and
// end bytes. The other tests then look inside single slots for map entries, poll groups and texts.
// Reading also fills the global g_CtrlAddr, so its checks hold only for the file read last.
class TestComDataFixtures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip every test of the class, so none runs with an unusable
        // folder. The directory is a member because QTemporaryDir deletes it on destruction.
        QVERIFY(m_Dir.isValid());
        Utility::s_DataBasePath = m_Dir.path();
    }

    void walksEverySlot_data()
    {
        QTest::addColumn<QString>("name");
        // The position in the list is the slot number: 0xAB at index 2 means a master block in
        // slot 2, and 18 means a slot without a block.
        QTest::addColumn<QList<int>>("markers");
        QTest::addColumn<int>("imageWords");
        QTest::addColumn<int>("ctrlBits");
        QTest::addColumn<int>("frames");
        QTest::newRow("three masters") << "ComData_V109_masters" << QList<int>{0xAB, 0xAB, 0xAB, 18, 18, 18} << 11
                                       << 2 << 1;
        QTest::newRow("slave and user protocol")
            << "ComData_V109_slave_userprotocol" << QList<int>{18, 0xAC, 18, 18, 0xAB, 18} << 1 << 0 << 1;
        QTest::newRow("XY chart tables") << "ComData_V109_xycharts" << QList<int>{18, 18, 0xAB, 18, 18, 18} << 18 << 0
                                         << 2;
    }

    void walksEverySlot()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, markers);
        QFETCH(int, imageWords);
        QFETCH(int, ctrlBits);
        QFETCH(int, frames);
        // The frame count has to fit the project behind the fixture; the XY chart file is read
        // with 2 and yields two frame lists.
        const ComDataFixture r = ReadComDataFixture(name, frames);
        QVERIFY(r.whole);
        QCOMPARE(r.markers, markers);
        QCOMPARE(int(r.head.imageWords), imageWords);
        QCOMPARE(int(g_CtrlAddr.Count()), ctrlBits);
        // Without this check an empty list would let the loop below pass without comparing a
        // single end byte.
        QVERIFY(!r.ends.isEmpty());
        for (int end : r.ends)
            QCOMPARE(end, int(PanelFormat::EndMarker));
    }

    // What the editor placed reaches the panel's records field by field.
    void mastersCarryTheEditorsPlaces()
    {
        const ComDataFixture r = ReadComDataFixture("ComData_V109_masters");
        QVERIFY(r.whole);
        QCOMPARE(r.head.byteRanges, (QList<QList<quint16>>{{0, 0}, {3, 3}}));
        QVERIFY(g_CtrlAddr.CheckCtrlAddr(0, 2));
        // Setting control bit 1 switches off station 3 of slot 1 alone; station 2 of slot 0 is
        // asked again afterwards to show that the bits do not affect each other.
        g_CtrlAddr.SetAddrValue(1, true);
        QVERIFY(!g_CtrlAddr.CheckCtrlAddr(1, 3));
        QVERIFY(g_CtrlAddr.CheckCtrlAddr(0, 2));

        const StcComChannel com1 = r.masters.value(0);
        QCOMPARE(int(com1.protocol), 1);
        QCOMPARE(com1.driverName, QStringLiteral("KZ00"));
        QCOMPARE(com1.alwaysList, (QList<unsigned short>{1}));
        QCOMPARE(com1.frameLists.value(0), (QList<unsigned short>{0}));
        // The size comes first because QCOMPARE leaves the test on a mismatch, so at(1) is never
        // reached on a shorter map.
        QCOMPARE(com1.readMap.size(), 2);
        QCOMPARE(int(com1.readMap.at(1).RegCode), 10);
        QCOMPARE(int(com1.readMap.at(1).BitNo), 15);
        QCOMPARE(int(com1.readMap.at(1).DevAddr), 18000);
        QCOMPARE(int(com1.readMap.at(1).ImageAddr), 2);
        QCOMPARE(com1.writeMap.size(), 1);
        QCOMPARE(int(com1.writeMap.at(0).DevAddr), 0x400A);
        QCOMPARE(int(com1.writeMap.at(0).BitMode), 2);

        const StcComChannel com2 = r.masters.value(1);
        QCOMPARE(int(com2.readLimit), 6);
        QCOMPARE(int(com2.writeLimit), 4);
        QCOMPARE(int(com2.mergeGap), 2);
        QCOMPARE(com2.dialogLists.value(0), (QList<unsigned short>{0}));
        QCOMPARE(int(com2.readMap.value(0).IndirectStation), 1);
        QCOMPARE(int(com2.readMap.value(0).Station), 3);
        QCOMPARE(int(com2.readMap.value(0).ImageAddr), 5);
        QCOMPARE(int(com2.writeMap.value(0).RegCode), 16);
        QCOMPARE(int(com2.writeMap.value(0).WordCount), 2);

        const StcComChannel net = r.masters.value(2);
        QCOMPARE(net.address, QStringLiteral("192.168.1.10"));
        QCOMPARE(int(net.port), 502);
        // The numbers in the groups are indexes into readMap, and the empty first group keeps its
        // place, so entry 1 stays in group 1.
        QCOMPARE(net.alwaysGroups, (QVector<QList<unsigned short>>{{}, {1}}));
        QCOMPARE(net.frameGroups.value(0), (QVector<QList<unsigned short>>{{2}}));
        QCOMPARE(net.dialogGroups.value(0), (QVector<QList<unsigned short>>{{4}}));
        QCOMPARE(net.singleLists, (QVector<QList<unsigned short>>{{3}}));
        QCOMPARE(net.readMap.size(), 5);
        QCOMPARE(int(net.readMap.at(4).DevAddr), 43);
        // Image word 10 is the last one of this file, whose head announces 11 words (0 to 10).
        QCOMPARE(int(net.readMap.at(4).ImageAddr), 10);
    }

    // The XY charts' tables: the XY trend chart's curves polled always,
    // the periodically refreshed XY curve charts with their screens, the
    // others read once on request; a chart without curves keeps its table.
    void xyChartTables()
    {
        const ComDataFixture r = ReadComDataFixture("ComData_V109_xycharts", 2);
        QVERIFY(r.whole);
        const StcComChannel net = r.masters.value(2);
        QVERIFY(net.complete);
        QVERIFY(net.alwaysList.isEmpty());
        QCOMPARE(net.frameLists.size(), 2);
        QCOMPARE(net.alwaysGroups, (QVector<QList<unsigned short>>{{0, 1}, {2, 3}}));
        QCOMPARE(net.frameGroups.value(0), (QVector<QList<unsigned short>>{{4, 5, 6, 7}, {8, 9}}));
        QCOMPARE(net.frameGroups.value(1), (QVector<QList<unsigned short>>{{10, 11}}));
        QCOMPARE(net.dialogGroups.value(0), (QVector<QList<unsigned short>>{{12, 13}}));
        // A single read is requested by its list number, so the empty table must stay: without it,
        // entries 16 and 17 would move from list 2 to list 1.
        QCOMPARE(net.singleLists, (QVector<QList<unsigned short>>{{14, 15}, {}, {16, 17}}));
        QCOMPARE(net.readMap.size(), 18);
        QCOMPARE(int(net.readMap.at(17).DevAddr), 460);
        QCOMPARE(int(net.readMap.at(17).ImageAddr), 17);
        // the poll list of frame 0 with the window open takes its own tables
        const QList<unsigned short> polled = ComPollList::ForScreens(net, 0, 1);
        // The last argument of ForScreens is a bit mask of open windows, so 1 opens window 0.
        // Entries 0 to 3 come from the always groups, 4 and 9 from frame 0, 12 and 13 from the
        // window.
        for (unsigned short entry : {0, 1, 2, 3, 4, 9, 12, 13})
            QVERIFY2(polled.contains(entry), qPrintable(QString::number(entry)));
        // Entries 10 and 11 belong to frame 1, while 14 and 16 are in single-read lists, which no
        // screen brings into the poll list.
        for (unsigned short entry : {10, 11, 14, 16})
            QVERIFY2(!polled.contains(entry), qPrintable(QString::number(entry)));
    }

    void slaveAndUserProtocolTexts()
    {
        const ComDataFixture r = ReadComDataFixture("ComData_V109_slave_userprotocol");
        QVERIFY(r.whole);
        // Texts are keyed by slot: 1 is the slot marked 0xAC in the walk above, 4 the one marked
        // 0xAB.
        QCOMPARE(r.texts.value(1), QStringLiteral("Modbus RTU Slave"));
        QCOMPARE(r.texts.value(4), QStringLiteral("User-defined Protocol"));
    }
};

QTEST_GUILESS_MAIN(TestComDataFixtures)
#include "tst_comdatafixtures.moc"
