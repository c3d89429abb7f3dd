// The alarm engine on a real SQLite file with a clock and a disk-use figure
// of the test's own: conditions at their edges, the scan interval, raises
// and clears as history rows (and rows left open by a restart), the 10000
// rows and the 94 % trim, acknowledging and deleting, emptying, a history
// damaged while running (and its rows on the stick), and the alarm texts
// with their placeholders.
#include "AlarmEvent.h"
#include "DamagedPages.h"
#include "DataAccess.h"
#include "FullStick.h"
#include "ImageAnswers.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "PublicFnc.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace RegisterAttributes;

namespace {

struct Declared
{
    qint8 condition;
    qint16 scanTime;
    quint16 address;
    quint16 attribute;
    QVariant first;
    QVariant second;
    QList<QPair<quint16, quint16>> watches;   // address, attribute
    QStringList messages = {"alarm", "Alarm"};
};

// The alarms of the tests: 0 the bit at 10 set, 1 the word at 20 within
// 10..20, 2 the word at 21 outside 10..20, 3 the word at 30 equal to 5 with
// two watch registers (40 a word, 42 a float), 4 the word at 50 equal to 1,
// checked on every fifth scan.
QByteArray AlarmParam(const QList<Declared>& alarms)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << true << false << qint16(-1) << qint16(alarms.size());
        for (const Declared& a : alarms) {
            s << a.condition << a.scanTime;
            PanelFiles::Triple(s, a.address, a.attribute);
            s << a.first << a.second << QColor(Qt::red) << a.messages << false << qint8(0)
              << qint16(-1) << qint32(a.watches.size());
            for (const auto& watch : a.watches)
                PanelFiles::Triple(s, watch.first, watch.second);
        }
        s << quint8(0xCD);
    });
}

const QList<Declared> Alarms = {
    {0, 0, 10, BitType, QVariant(true), QVariant(true), {}},
    {1, 0, 20, U16, QVariant(int(20)), QVariant(int(10)), {}},
    {2, 0, 21, U16, QVariant(int(20)), QVariant(int(10)), {}},
    {0, 0, 30, U16, QVariant(int(5)), QVariant(int(0)), {{40, U16}, {42, F32}}},
    {0, 4, 50, U16, QVariant(int(1)), QVariant(int(0)), {}},
};

struct Row
{
    int alarm;
    qint64 stime;
    QVariant etime;
    int ack;
    QString data0;
    bool operator==(const Row& o) const
    {
        const bool sameEnd = etime.isNull() ? o.etime.isNull() : !o.etime.isNull() && etime.toLongLong() == o.etime.toLongLong();
        return alarm == o.alarm && stime == o.stime && sameEnd && ack == o.ack && data0 == o.data0;
    }
};

char* toString(const Row& r)
{
    return qstrdup(qPrintable(QString("alarm %1 %2..%3 ack %4 '%5'")
                                  .arg(r.alarm)
                                  .arg(r.stime)
                                  .arg(r.etime.isNull() ? QString("open") : r.etime.toString())
                                  .arg(r.ack)
                                  .arg(r.data0)));
}

// The panel settings with the alarm history copied to the stick's folder
// "alarms", or not.
void CopyAlarmsToStick(bool on)
{
    const QByteArray settings = PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(1) << QStringLiteral("English") << false << qint8(5) << false << false
          << QColor(Qt::red) << false << qint8(3) << false << QString() << on << QStringLiteral("alarms");
    });
    QDataStream s(settings);
    g_PublicFnc.Init(s);
}

} // namespace

Q_DECLARE_METATYPE(Row)

class TestAlarmEngine : public QObject
{
    Q_OBJECT

    // when the alarms of the actions on a damaged history are raised
    static constexpr qint64 ActionTime = 1800000000;

    QTemporaryDir m_Root;
    qint64 m_Now = 1700000000;
    int m_Used = 50;

    bool Start(const QByteArray& param)
    {
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile file(Utility::s_PathFileFolder + "/AlarmParam");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(param);
        file.close();
        return g_AlarmEvent.Init();
    }

    static QList<Row> Rows()
    {
        QList<Row> rows;
        QSqlQuery query(g_AlarmEvent.GetAlarmDB());
        query.exec("select alarm, stime, etime, ackType, data0 from HsAlarm order by id");
        while (query.next())
            rows << Row {query.value(0).toInt(), query.value(1).toLongLong(), query.value(2), query.value(3).toInt(),
                         query.value(4).toString()};
        return rows;
    }

    static QList<int> Ids()
    {
        QList<int> ids;
        QSqlQuery query(g_AlarmEvent.GetAlarmDB());
        query.exec("select id from HsAlarm order by id");
        while (query.next())
            ids << query.value(0).toInt();
        return ids;
    }

    static void FillRows(int count)
    {
        QSqlDatabase db = g_AlarmEvent.GetAlarmDB();
        db.transaction();
        QSqlQuery query(db);
        query.prepare("insert into HsAlarm(stime,etime,alarm,ackType) values(1,2,0,0)");
        for (int i = 0; i < count; ++i)
            query.exec();
        db.commit();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(m_Root.path());
        PanelClock::SetSource([this] { return QDateTime::fromSecsSinceEpoch(m_Now); });
        g_AlarmEvent.SetUsedSpaceSource([this] { return m_Used; });
    }
    void cleanupTestCase()
    {
        PanelClock::SetSource({});
        g_AlarmEvent.SetUsedSpaceSource({});
    }

    void init()
    {
        for (const QString& name : QDir(Utility::s_DataBasePath).entryList(QStringList{"HsAlarm.db.damaged-*"}))
            QFile::remove(Utility::s_DataBasePath + "/" + name);
        ClearLocalWords();
        m_Used = 50;
        QVERIFY(Start(AlarmParam(Alarms)));
        QVERIFY(g_AlarmEvent.Configured());
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        g_AlarmEvent.Refresh();
    }

    // Range limits belong to the range; the outside starts past them.
    void conditionsAtTheirEdges_data()
    {
        QTest::addColumn<quint16>("value");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("9") << quint16(9) << false << true;
        QTest::newRow("10") << quint16(10) << true << false;
        QTest::newRow("20") << quint16(20) << true << false;
        QTest::newRow("21") << quint16(21) << false << true;
    }
    void conditionsAtTheirEdges()
    {
        QFETCH(quint16, value);
        QFETCH(bool, inRange);
        QFETCH(bool, outOfRange);
        DataWrite<quint16>(20, 0, U16, value);
        DataWrite<quint16>(21, 0, U16, value);
        g_AlarmEvent.Refresh();
        const QList<quint16> active = g_AlarmEvent.GetAlarmIdList();
        QCOMPARE(active.contains(1), inRange);
        QCOMPARE(active.contains(2), outOfRange);
    }

    // Two raises in one scan go to the front in number order and share
    // their time; a clear closes the row, a new raise makes a new one.
    void raisesAndClearsAreHistoryRows()
    {
        // the in-range alarm is out of its range at 0, the out-of-range one
        // raised: take both out of the way
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        m_Now += 10;
        DataWrite<bool>(10, 0, BitType, true);
        DataWrite<quint16>(30, 0, U16, 5);
        DataWrite<quint16>(40, 0, U16, 77);
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({3, 0}));
        const qint64 raised = m_Now;
        QCOMPARE(Rows(), QList<Row>({{0, raised, QVariant(), 0, ""}, {3, raised, QVariant(), 0, "77"}}));
        QVERIFY(!g_AlarmEvent.Refresh());

        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, false);
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({3}));
        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, true);
        QVERIFY(g_AlarmEvent.Refresh());
        const QList<Row> rows = Rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).etime.toLongLong(), raised + 5);
        QCOMPARE(rows.at(2), (Row {0, raised + 10, QVariant(), 0, ""}));
        QCOMPARE(g_AlarmEvent.Alarm(3)->GetWatchValue(0), QString("77"));
        QCOMPARE(g_AlarmEvent.Alarm(3)->GetWatchValue(1), QString("0.000000"));
        QCOMPARE(g_AlarmEvent.Alarm(3)->GetWatchValue(2), QString());
    }

    // Alarms on registers of a device act only on what it delivered since
    // the last scan. The steps: what stands in the image (D delivered by
    // the device, P put there by no device: the image's own 0, an old value,
    // an operator's write that did not reach it, - nothing new), then
    // whether the alarm outside 10..20 is active after the scan.
    void alarmsActOnlyOnDeliveredValues_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("silent from the start") << "P0:off -:off -:off";
        QTest::newRow("raised, then silent") << "D5:on -:on -:on P15:on -:on";
        QTest::newRow("silent, then back and clearing") << "D30:on P15:on D15:off P40:off D40:on";
        QTest::newRow("answering") << "D5:on D12:off D25:on D25:on";
    }
    void alarmsActOnlyOnDeliveredValues()
    {
        QFETCH(QString, steps);
        AllocComWord(100);
        QVERIFY(Start(AlarmParam({{2, 0, 20, quint16(U16 | ImageAnswers::Plc), QVariant(int(20)), QVariant(int(10)), {}},
                                  {0, 0, 22, quint16(BitType | ImageAnswers::Plc), QVariant(false), QVariant(false), {}}})));
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        int raises = 0;
        bool was = false;
        for (const QString& step : steps.split(' ')) {
            const QString what = step.section(':', 0, 0);
            if (what.startsWith('D'))
                ImageAnswers::Deliver(20, {quint16(what.mid(1).toInt())});
            else if (what.startsWith('P'))
                ImageAnswers::Place(20, {quint16(what.mid(1).toInt())});
            m_Now += 1;
            g_AlarmEvent.Refresh();
            const bool on = step.section(':', 1) == "on";
            QVERIFY2(g_AlarmEvent.GetAlarmIdList().contains(0) == on, qPrintable(step));
            raises += on && !was;
            was = on;
        }
        // the alarm on the bit at 0, which no device sent: never raised
        QVERIFY(!g_AlarmEvent.GetAlarmIdList().contains(1));
        QCOMPARE(Rows().size(), raises);
    }

    // A watch register in a block its device never answered holds no value
    // of the device: the history row keeps "" for it and the texts show
    // nothing in its place, not the image's 0. A block that answered once
    // and then fell silent still gives its last answer.
    void watchValuesOnlyWhatTheDeviceDelivered()
    {
        AllocComWord(100);
        const quint16 plc16 = quint16(U16 | ImageAnswers::Plc);
        const quint16 plcFloat = quint16(F32 | ImageAnswers::Plc);
        const Declared alarm {0, 0, 20, plc16, QVariant(int(5)), QVariant(int(0)),
                              {{24, plc16}, {26, plcFloat}, {30, plc16}}, {"at %(1) f %(2)f.1 x %(3)X end"}};
        QVERIFY(Start(AlarmParam({alarm})));
        QSqlDatabase db = g_AlarmEvent.GetAlarmDB();
        QSqlQuery(db).exec("delete from HsAlarm");
        const AlarmData* data = g_AlarmEvent.Alarm(0);
        ImageAnswers::Deliver(24, {17});
        ImageAnswers::Place(26, {0, 0x4120});   // 10.0, put there by no device
        ImageAnswers::Place(30, {255});
        ImageAnswers::Deliver(20, {5});
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({0}));
        const auto stored = [&db] {
            QSqlQuery query(db);
            query.exec("select data0, data1, data2, data3 from HsAlarm order by id");
            QStringList rows;
            while (query.next())
                rows << QStringList({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                     query.value(3).toString()}).join('|');
            return rows;
        };
        QCOMPARE(stored(), QStringList({"17|||"}));
        QCOMPARE(data->GetText(), QString("at 17 f  x  end"));
        const QStringList fromRow = QStringList({"17", "", "", ""});
        QCOMPARE(data->GetText(&fromRow), QString("at 17 f  x  end"));

        // the blocks answer; then the one at 24 falls silent and its last
        // answer stands at the next raise
        ImageAnswers::Deliver(20, {6});
        ImageAnswers::Deliver(26, {0, 0x4120});
        ImageAnswers::Deliver(30, {255});
        QVERIFY(g_AlarmEvent.Refresh());
        ImageAnswers::Deliver(20, {5});
        m_Now += 1;
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(stored(), QStringList({"17|||", "17|10.000000|255|"}));
        QCOMPARE(data->GetText(), QString("at 17 f 10.0 x FF end"));
    }

    // With a scan time of 4 the register is read on every fifth scan: a
    // value that is gone by then never raises.
    void scanTimeSkipsScans()
    {
        // the scan of init() was the first; the fifth checks
        for (int i = 0; i < 4; ++i)
            g_AlarmEvent.Refresh();
        DataWrite<quint16>(50, 0, U16, 1);
        for (int i = 0; i < 4; ++i)
            g_AlarmEvent.Refresh();
        QVERIFY(!g_AlarmEvent.GetAlarmIdList().contains(4));
        DataWrite<quint16>(50, 0, U16, 0);
        g_AlarmEvent.Refresh();
        QVERIFY(!g_AlarmEvent.GetAlarmIdList().contains(4));
        DataWrite<quint16>(50, 0, U16, 1);
        for (int i = 0; i < 4; ++i)
            g_AlarmEvent.Refresh();
        QVERIFY(!g_AlarmEvent.GetAlarmIdList().contains(4));
        g_AlarmEvent.Refresh();
        QVERIFY(g_AlarmEvent.GetAlarmIdList().contains(4));
    }

    // The history keeps 10000 rows; a nearly full disk gives up the oldest
    // row for each new one, but not at exactly 10000.
    void historyIsBounded_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("raises");
        QTest::addColumn<int>("dropped");   // oldest rows deleted
        QTest::newRow("10000 rows, three raises") << 10000 << 50 << 3 << 3;
        QTest::newRow("500 rows, disk at 95 %") << 500 << 95 << 1 << 1;
        QTest::newRow("500 rows, disk at 94 %") << 500 << 94 << 1 << 0;
        QTest::newRow("9999 rows, disk full, one raise") << 9999 << 99 << 1 << 0;
    }
    void historyIsBounded()
    {
        QFETCH(int, rows);
        QFETCH(int, used);
        QFETCH(int, raises);
        QFETCH(int, dropped);
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        FillRows(rows);
        const QList<int> before = Ids();
        m_Used = used;
        DataWrite<bool>(10, 0, BitType, true);
        if (raises > 1) {
            DataWrite<quint16>(20, 0, U16, 15);
            DataWrite<quint16>(30, 0, U16, 5);
        }
        QVERIFY(g_AlarmEvent.Refresh());
        const QList<int> after = Ids();
        QCOMPARE(after.size(), rows - dropped + raises);
        QCOMPARE(after.first(), before.at(dropped));
    }

    // A disk that takes no more bytes at a raise on a nearly full disk (by
    // its figure, so the raise deletes the oldest row to make room): the
    // history stays as it was, the failure is said, and the alarm is active
    // all the same; with room again the next raise is stored.
    void aHistoryTheDiskCannotTakeStaysAsItWas()
    {
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        FillRows(500);
        const QList<int> before = Ids();
        m_Used = 95;
        DataWrite<bool>(10, 0, BitType, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^alarm history not stored .+"));
        {
            // below one page: no journal of the change can be written
            FullStick disk{512};
            QVERIFY(disk.IsSet());
            QVERIFY(g_AlarmEvent.Refresh());
        }
        QCOMPARE(Ids(), before);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({0}));

        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, false);
        DataWrite<quint16>(30, 0, U16, 5);
        QVERIFY(g_AlarmEvent.Refresh());
        const Row last = Rows().last();
        QCOMPARE(last.alarm, 3);
        QCOMPARE(last.stime, m_Now);
        QCOMPARE(Ids().size(), before.size());
    }

    // A start on a full disk makes HsAlarm.db but not its table: once the
    // disk has room the next raise makes the table and is stored.
    void aStartOnAFullDiskStoresOnceThereIsRoom()
    {
        QVERIFY(QFile::remove(Utility::s_DataBasePath + "/HsAlarm.db"));
        {
            FullStick disk{0};
            QVERIFY(disk.IsSet());
            QVERIFY(g_AlarmEvent.Init());
        }
        QVERIFY(g_AlarmEvent.Configured());
        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, true);
        QVERIFY(g_AlarmEvent.Refresh());
        // every alarm raised, the bit alarm among those true at rest, has
        // its row
        QList<int> active;
        for (quint16 number : g_AlarmEvent.GetAlarmIdList())
            active << number;
        QVERIFY(active.contains(0));
        QList<int> stored;
        for (const Row& row : Rows()) {
            QCOMPARE(row.stime, m_Now);
            stored << row.alarm;
        }
        std::sort(active.begin(), active.end());
        QCOMPARE(stored, active);
    }

    // Damage that arises in HsAlarm.db while the panel runs (a page of the
    // history written over): the scan that meets it stores its raises and
    // clears in a new history, which first gets the open rows of the
    // alarms still active and of those the scan ends, so that their ends
    // land; the damaged file is kept aside under the name the warning gives.
    void aHistoryDamagedWhileRunningIsSetAside_data()
    {
        QTest::addColumn<bool>("newestRows");
        QTest::newRow("the history's first page") << false;
        QTest::newRow("the page of the newest rows") << true;
    }
    void aHistoryDamagedWhileRunningIsSetAside()
    {
        QFETCH(bool, newestRows);
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        FillRows(300);
        const qint64 raised = m_Now;
        DataWrite<bool>(10, 0, BitType, true);
        DataWrite<quint16>(30, 0, U16, 5);
        QVERIFY(g_AlarmEvent.Refresh());
        const QString file = Utility::s_DataBasePath + "/HsAlarm.db";
        QVERIFY(DamagedPages::Damage(file, "HsAlarm",
                                     newestRows ? DamagedPages::Page::NewestRows : DamagedPages::Page::First));

        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, false);
        DataWrite<quint16>(20, 0, U16, 15);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database " + QRegularExpression::escape(file)
                                                              + " was damaged \\(.*malformed.*\\): kept as "
                                                              + QRegularExpression::escape(file)
                                                              + ".damaged-\\d{14}, a new one started$"));
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({1, 3}));
        QCOMPARE(Rows(), QList<Row>({{0, raised, QVariant(raised + 5), 0, ""},
                                     {3, raised, QVariant(), 0, "0"},
                                     {1, raised + 5, QVariant(), 0, ""}}));
        m_Now += 5;
        DataWrite<quint16>(30, 0, U16, 0);
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(Rows().at(1), (Row{3, raised, QVariant(raised + 10), 0, "0"}));
        const QStringList aside =
            QDir(Utility::s_DataBasePath).entryList(QStringList{"HsAlarm.db.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(PanelFiles::FileBytes(Utility::s_DataBasePath + "/" + aside.first()).contains(QByteArray(4096, 0x5a)));
    }

    // The rows of a history set aside for damage while running stay in the
    // day's file on the stick: the full copies after it keep them ahead of
    // the new history's rows, each row once (the active alarm's row, in
    // both, comes from the new history), also after the panel started
    // again, and a clear after the copy lands on its own row, or comes with
    // the copy when the stick was out.
    void aHistorySetAsideKeepsItsRowsOnTheStick_data()
    {
        QTest::addColumn<bool>("outForTheClear");
        QTest::newRow("the stick in for the clear") << false;
        QTest::newRow("the stick out for the clear") << true;
    }
    void aHistorySetAsideKeepsItsRowsOnTheStick()
    {
        QFETCH(bool, outForTheClear);
        CopyAlarmsToStick(true);
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        const auto plug = [] {
            QFile marker(Utility::s_UdiskFilePath);
            return marker.open(QIODevice::WriteOnly);
        };
        QVERIFY(plug());
        const auto restore = qScopeGuard([] {
            QFile::remove(Utility::s_UdiskFilePath);
            CopyAlarmsToStick(false);
        });
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        const QDateTime day = QDateTime::fromSecsSinceEpoch(m_Now);
        const QString dayFile = Utility::SystemPath("/mnt/usb/") + "alarms/" + day.toString("yyyyMMdd") + "/"
            + day.toString("dd") + ".csv";
        QFile::remove(dayFile);
        const auto line = [](qint64 raise, qint64 clear) {
            StcAlarmItemText row;
            row.raiseTime = quint32(raise);
            row.clearTime = quint32(clear);
            row.text = "alarm";
            return AlarmExport::AlarmItemCsv(row).toLatin1();
        };
        const QByteArray header = "start time, end time, alarm\n";

        // the bit alarm and the alarm with watch registers, of one text
        const qint64 raised = m_Now;
        DataWrite<bool>(10, 0, BitType, true);
        DataWrite<quint16>(30, 0, U16, 5);
        QVERIFY(g_AlarmEvent.Refresh());
        g_AlarmEvent.SaveDataToUdisk(true);
        m_Now += 5;
        DataWrite<bool>(10, 0, BitType, false);
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(PanelFiles::FileBytes(dayFile), header + line(raised, raised + 5) + line(raised, 0));

        const QString file = Utility::s_DataBasePath + "/HsAlarm.db";
        QVERIFY(DamagedPages::Damage(file, "HsAlarm", DamagedPages::Page::First));
        m_Now += 5;
        DataWrite<quint16>(20, 0, U16, 15);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database .* was damaged .*a new one started$"));
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({1, 3}));
        g_AlarmEvent.SaveDataToUdisk(true);
        QCOMPARE(PanelFiles::FileBytes(dayFile),
                 header + line(raised, raised + 5) + line(raised, 0) + line(raised + 10, 0));

        m_Now += 5;
        if (outForTheClear)
            QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
        DataWrite<quint16>(30, 0, U16, 0);
        QVERIFY(g_AlarmEvent.Refresh());
        const QByteArray cleared = header + line(raised, raised + 5) + line(raised, raised + 15) + line(raised + 10, 0);
        if (outForTheClear)
            QVERIFY(plug());
        else
            QCOMPARE(PanelFiles::FileBytes(dayFile), cleared);
        g_AlarmEvent.SaveDataToUdisk(true);
        QCOMPARE(PanelFiles::FileBytes(dayFile), cleared);

        // Started again the same day, the panel ends the rows left open
        // (the coil alarm's of before is gone with the set-aside file) and
        // its full copy still keeps the rows of before the damage.
        m_Now += 5;
        QVERIFY(Start(AlarmParam(Alarms)));
        g_AlarmEvent.SaveDataToUdisk(true);
        QCOMPARE(PanelFiles::FileBytes(dayFile),
                 header + line(raised, raised + 5) + line(raised, raised + 15) + line(raised + 10, raised + 20));

        // emptied whole, the history's copy keeps nothing of it
        g_AlarmEvent.EmptySql(AlarmEvent::AllAlarms);
        g_AlarmEvent.SaveDataToUdisk(true);
        QCOMPARE(PanelFiles::FileBytes(dayFile), header);
    }

    // A scan whose raises the history refuses while its clears go through
    // (a refusing trigger stands for the failing insert): the clears stay,
    // or the rows of alarms that went would show them active for good.
    void clearsStayWhenTheScansRaisesFail()
    {
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        DataWrite<bool>(10, 0, BitType, true);
        QVERIFY(g_AlarmEvent.Refresh());
        const qint64 raised = m_Now;

        m_Now += 5;
        QSqlQuery refuse(g_AlarmEvent.GetAlarmDB());
        QVERIFY(refuse.exec("create temp trigger refuseRaises before insert on HsAlarm "
                            "begin select raise(abort, 'no room'); end"));
        DataWrite<bool>(10, 0, BitType, false);
        DataWrite<quint16>(30, 0, U16, 5);
        const bool changed = g_AlarmEvent.Refresh();
        QVERIFY(refuse.exec("drop trigger refuseRaises"));
        QVERIFY(changed);
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({3}));
        QCOMPARE(Rows(), QList<Row>({{0, raised, QVariant(m_Now), 0, ""}}));
    }

    // Only open rows are acknowledged and only closed rows deleted.
    void acknowledgeOpenDeleteClosed()
    {
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        DataWrite<bool>(10, 0, BitType, true);
        DataWrite<quint16>(30, 0, U16, 5);
        g_AlarmEvent.Refresh();
        DataWrite<quint16>(30, 0, U16, 0);
        g_AlarmEvent.Refresh();
        const QList<int> ids = Ids();   // the bit alarm's row open, the word alarm's closed
        g_AlarmEvent.SetAckAlarmList(ids);
        QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
        QList<Row> rows = Rows();
        QCOMPARE(rows.at(0).ack, 1);
        QCOMPARE(rows.at(1).ack, 0);
        QVERIFY(g_AlarmEvent.UpdateAckAlarm(false));
        QCOMPARE(Ids(), QList<int>({ids.first()}));
    }

    // What the operator does to a history damaged while running (its first
    // page written over) starts it anew as a raise or a clear would, and is
    // done there: the listed open row acknowledged in the new history (the
    // active alarms' rows open again there), the listed closed row gone
    // with the damaged file, an alarm's rows or all of them emptied. The
    // action is reported done.
    void anActionOnADamagedHistoryIsDoneInANewOne_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<Row>>("after");
        const qint64 t = ActionTime;
        QTest::newRow("acknowledge") << "acknowledge"
                                     << QList<Row>{{1, t + 5, QVariant(), 1, ""}, {0, t, QVariant(), 0, ""}};
        QTest::newRow("delete") << "delete" << QList<Row>{{1, t + 5, QVariant(), 0, ""}, {0, t, QVariant(), 0, ""}};
        QTest::newRow("empty one alarm") << "empty one" << QList<Row>{{0, t, QVariant(), 0, ""}};
        QTest::newRow("empty all") << "empty all" << QList<Row>{};
    }
    void anActionOnADamagedHistoryIsDoneInANewOne()
    {
        QFETCH(QString, action);
        QFETCH(QList<Row>, after);
        m_Now = ActionTime;
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QSqlQuery(g_AlarmEvent.GetAlarmDB()).exec("delete from HsAlarm");
        FillRows(300);
        // the bit alarm raised, the word alarm raised and cleared, the range alarm raised
        DataWrite<bool>(10, 0, BitType, true);
        DataWrite<quint16>(30, 0, U16, 5);
        QVERIFY(g_AlarmEvent.Refresh());
        m_Now += 5;
        DataWrite<quint16>(30, 0, U16, 0);
        DataWrite<quint16>(20, 0, U16, 15);
        QVERIFY(g_AlarmEvent.Refresh());
        const QList<int> ids = Ids().mid(300);   // alarm 0 open, alarm 3 closed, alarm 1 open
        QCOMPARE(ids.size(), 3);
        const QString file = Utility::s_DataBasePath + "/HsAlarm.db";
        QVERIFY(DamagedPages::Damage(file, "HsAlarm", DamagedPages::Page::First));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database .* was damaged .*a new one started$"));
        if (action == "acknowledge") {
            g_AlarmEvent.SetAckAlarmList({ids.at(1), ids.at(2)});
            QVERIFY(g_AlarmEvent.UpdateAckAlarm(true));
        } else if (action == "delete") {
            g_AlarmEvent.SetAckAlarmList({ids.at(1)});
            QVERIFY(g_AlarmEvent.UpdateAckAlarm(false));
        } else {
            g_AlarmEvent.EmptySql(action == "empty all" ? AlarmEvent::AllAlarms : 1);
            QVERIFY(g_AlarmEvent.ToEmpty());
        }
        QCOMPARE(Rows(), after);
        QCOMPARE(QDir(Utility::s_DataBasePath).entryList(QStringList{"HsAlarm.db.damaged-*"}, QDir::Files).size(), 1);
    }

    // Emptying everything clears the alarms at once; those still true come
    // back with new rows at the next scan.
    void emptyingAll()
    {
        DataWrite<bool>(10, 0, BitType, true);
        g_AlarmEvent.Refresh();
        QVERIFY(!g_AlarmEvent.GetAlarmIdList().isEmpty());
        g_AlarmEvent.EmptySql(AlarmEvent::AllAlarms);
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        QVERIFY(Rows().isEmpty());
        QVERIFY(g_AlarmEvent.ToEmpty());
        QVERIFY(!g_AlarmEvent.ToEmpty());
        QVERIFY(g_AlarmEvent.Refresh());
        QVERIFY(g_AlarmEvent.GetAlarmIdList().contains(0));
        QCOMPARE(Rows().size(), 2);   // the bit alarm and the out-of-range alarm at 0
        // a number the project has not deletes nothing
        g_AlarmEvent.EmptySql(9);
        QVERIFY(!g_AlarmEvent.ToEmpty());
    }

    // Emptying everything ends the active alarms at once: the next scan
    // reports the change, which the buzzer, the pop-up window and the alarm
    // bar follow, also when no alarm comes back at it.
    void emptyingAllIsTheNextScansChange_data()
    {
        QTest::addColumn<int>("alarm");
        QTest::addColumn<bool>("stillTrue");
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("the condition gone meanwhile") << 0 << false << false;
        QTest::newRow("its next check not due yet") << 4 << true << false;
        QTest::newRow("still true: it comes back") << 0 << true << true;
    }
    void emptyingAllIsTheNextScansChange()
    {
        QFETCH(int, alarm);
        QFETCH(bool, stillTrue);
        QFETCH(bool, comesBack);
        const quint16 number = quint16(alarm);
        // the out-of-range alarm at 0 out of the way
        DataWrite<quint16>(21, 0, U16, 15);
        g_AlarmEvent.Refresh();
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        if (number == 0)
            DataWrite<bool>(10, 0, BitType, true);
        else
            DataWrite<quint16>(50, 0, U16, 1);
        for (int i = 0; i < 5 && !g_AlarmEvent.GetAlarmIdList().contains(number); ++i)
            g_AlarmEvent.Refresh();
        QCOMPARE(g_AlarmEvent.GetAlarmIdList(), QList<quint16>({number}));

        g_AlarmEvent.EmptySql(AlarmEvent::AllAlarms);
        if (!stillTrue)
            DataWrite<bool>(10, 0, BitType, false);
        QVERIFY(g_AlarmEvent.Refresh());
        QCOMPARE(g_AlarmEvent.GetAlarmIdList().contains(number), comesBack);
        QVERIFY(!g_AlarmEvent.Refresh());
        // with nothing active, emptying changes nothing the scan reports
        DataWrite<bool>(10, 0, BitType, false);
        DataWrite<quint16>(50, 0, U16, 0);
        for (int i = 0; i < 5; ++i)
            g_AlarmEvent.Refresh();
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        g_AlarmEvent.EmptySql(AlarmEvent::AllAlarms);
        QVERIFY(!g_AlarmEvent.Refresh());
    }

    // A row left open when the panel went down is closed with the start
    // time, so a later clear does not leave it open for good.
    void openRowsCloseAtStart()
    {
        DataWrite<bool>(10, 0, BitType, true);
        g_AlarmEvent.Refresh();
        const qint64 raised = m_Now;
        m_Now += 100;
        QVERIFY(Start(AlarmParam(Alarms)));
        QVERIFY(g_AlarmEvent.GetAlarmIdList().isEmpty());
        for (const Row& row : Rows())
            QCOMPARE(row.etime.toLongLong(), m_Now);
        QCOMPARE(Rows().first().stime, raised);
    }

    // ---- Texts ----

    void placeholders_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("d with point and digit") << "v=%(1)d.2" << U16 << 3150.0 << "v=31.50";
        QTest::newRow("d with a digit only") << "v=%(1)d2" << U16 << 3150.0 << "v=3150";
        QTest::newRow("upper-case hexadecimal") << "%(1)X!" << U16 << 255.0 << "FF!";
        QTest::newRow("lower-case hexadecimal") << "%(1)x" << U16 << 255.0 << "ff";
        QTest::newRow("f with two decimals") << "%(1)f.2" << F32 << 2.5 << "2.50";
        QTest::newRow("float without a letter") << "%(1)" << F32 << 2.5 << "2.500000";
        QTest::newRow("bcd") << "%(1)" << Bcd << double(0x12) << "12";
        QTest::newRow("bcd with a nibble above 9") << "%(1)" << Bcd << double(0x1A) << "***";
        QTest::newRow("watch the alarm has not") << "%(3) and %(1)" << U16 << 7.0 << "%(3) and 7";
    }
    void placeholders()
    {
        QFETCH(QString, message);
        QFETCH(quint16, attribute);
        QFETCH(double, value);
        QFETCH(QString, shown);
        AlarmData alarm;
        alarm.messages = QStringList {message};
        alarm.watchRegisters = {StcRegTriple {attribute, 40, 0}, StcRegTriple {U16, 41, 0}};
        alarm.watchValues = {value, 0.0};
        QCOMPARE(alarm.TextIn(0), shown);
    }

    // A watched register of BCD digits is compared by the number they stand
    // for (a nibble above 9 counting as 9); other bases by the word itself.
    void aBcdRegisterIsReadByItsDigits_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("16-bit 0x0150") << quint16(U16 | Bcd) << quint32(0x0150) << QVariant(int(150));
        QTest::newRow("16-bit 0x015A") << quint16(U16 | Bcd) << quint32(0x015A) << QVariant(int(159));
        QTest::newRow("16-bit decimal") << quint16(U16) << quint32(0x0150) << QVariant(int(0x0150));
        QTest::newRow("32-bit 0x00123456") << quint16(U32 | Bcd) << quint32(0x00123456) << QVariant(uint(123456));
    }
    void aBcdRegisterIsReadByItsDigits()
    {
        QFETCH(quint16, attribute);
        QFETCH(quint32, code);
        QFETCH(QVariant, read);
        if (RegAttr::ValueClass(attribute) == 2)
            DataWrite<quint32>(40, 0, U32, code);
        else
            DataWrite<quint16>(40, 0, U16, quint16(code));
        AlarmData alarm;
        alarm.alarmRegister = StcRegTriple{attribute, 40, 0};
        QCOMPARE(alarm.ReadRegister(), read);
    }

    // Each register class orders its values as numbers against limits of
    // its own class: negative words, 32-bit words past the signed range and
    // fractions of a float limit.
    void conditionsOfEachClass_data()
    {
        QTest::addColumn<QVariant>("upper");
        QTest::addColumn<QVariant>("lower");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("within");
        const auto row = [](const char* name, QVariant upper, QVariant lower, QVariant value, bool within) {
            QTest::newRow(name) << upper << lower << value << within;
        };
        row("int below a negative lower", int(-5), int(-10), int(-11), false);
        row("int at a negative lower", int(-5), int(-10), int(-10), true);
        row("int at the upper", int(-5), int(-10), int(-5), true);
        row("int past the upper", int(-5), int(-10), int(-4), false);
        row("uint past the signed range", 4000000000u, 3000000000u, 3500000000u, true);
        row("uint above a wide upper", 4000000000u, 3000000000u, 4000000001u, false);
        row("uint below a wide lower", 4000000000u, 3000000000u, 2999999999u, false);
        row("float just inside the lower", 2.5f, 1.25f, 1.26f, true);
        row("float just below the lower", 2.5f, 1.25f, 1.24f, false);
        row("float just above the upper", 2.5f, 1.25f, 2.51f, false);
        row("float negative range", -1.0f, -2.0f, -1.5f, true);
        row("float NaN counts as above", 2.5f, 1.25f, std::nanf(""), false);
        row("no upper limit", QVariant(), int(0), int(5), false);
        row("limits as text", QString("20"), QString("10"), int(9), false);
    }
    void conditionsOfEachClass()
    {
        QFETCH(QVariant, upper);
        QFETCH(QVariant, lower);
        QFETCH(QVariant, value);
        QFETCH(bool, within);
        AlarmData alarm;
        alarm.firstValue = upper;
        alarm.secondValue = lower;
        alarm.condition = 1;
        QCOMPARE(alarm.Holds(value), within);
        alarm.condition = 2;
        QCOMPARE(alarm.Holds(value), !within);
    }

    // A history row's stored texts fill the placeholders; an empty one
    // shows nothing, and a language the alarm has no text for shows the
    // first.
    void storedValuesAndLanguages()
    {
        AlarmData alarm;
        alarm.messages = QStringList {"a=%(1) b=%(2)d.1", "second"};
        alarm.watchRegisters = {StcRegTriple {U16, 40, 0}, StcRegTriple {U16, 41, 0}};
        alarm.watchValues = {1.0, 2.0};
        const QStringList stored {"", "125"};
        QCOMPARE(alarm.TextIn(0, &stored), QString("a= b=12.5"));
        QCOMPARE(alarm.TextIn(0), QString("a=1 b=0.2"));
        QCOMPARE(alarm.TextIn(1), QString("second"));
        QCOMPARE(alarm.TextIn(5, &stored), QString("a= b=12.5"));
    }
};

QTEST_MAIN(TestAlarmEngine)
#include "tst_alarmengine.moc"
