// The history-data sampler on a real HsData.db with a clock of the test:
// the stored texts of values, when periodic and triggered groups sample,
// the row limit and the notification bit, clear requests, a table left by
// an earlier project, a reader that keeps its query open on another thread,
// and the copies to a stick folder.
#include "CommandRecorder.h"
#include "DamagedPages.h"
#include "DataAccess.h"
#include "HsDataSpl.h"
#include "ImageAnswers.h"
#include "FullStick.h"
#include "HsDataSchema.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "Utility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <ctime>

using namespace RegisterAttributes;
using ImageAnswers::Plc;

namespace {

struct Group
{
    bool stopWhenFull = false;
    bool notify = false;
    bool periodic = true;
    qint16 interval = 1;
    quint16 trigger = 0;   // a bit of LW900 (or of the image word 900 with triggerArea)
    quint16 triggerArea = 0;
    bool autoReset = false;
    qint32 limit = 1000;
    qint32 notifyAt = 0;
    quint16 notifyBit = 1;   // a bit of LW901
    qint32 mode = 0;
    // items: address, attribute, decimals, scaling, gain, offset
    struct Item
    {
        quint16 address;
        quint16 attribute;
        qint8 decimals = 0;
        bool scaling = false;
        float gain = 1;
        float offset = 0;
    };
    QList<Item> items;
};

QByteArray HsParam(const QList<Group>& groups)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << true << qint32(groups.size());
        for (const Group& g : groups) {
            s << g.stopWhenFull << g.notify << g.periodic << g.interval;
            PanelFiles::Triple(s, 900, quint16(BitType | g.triggerArea | g.trigger));
            s << g.autoReset << g.limit << g.notifyAt;
            PanelFiles::Triple(s, 901, quint16(BitType | g.notifyBit));
            s << qint32(g.items.size());
            for (const Group::Item& item : g.items)
                PanelFiles::Triple(s, item.address, item.attribute);
            s << QStringLiteral(",?").repeated(g.items.size());
        }
        s << qint32(groups.size());
        for (const Group& g : groups)
            s << g.mode;
        s << qint32(groups.size());
        for (const Group& g : groups) {
            s << qint32(g.items.size());
            for (const Group::Item& item : g.items)
                s << item.decimals;
            s << qint32(g.items.size());
            for (const Group::Item& item : g.items)
                s << item.scaling;
            s << qint32(g.items.size());
            for (const Group::Item& item : g.items)
                s << item.gain;
            s << qint32(g.items.size());
            for (const Group::Item& item : g.items)
                s << item.offset;
        }
        s << quint8(0xCD);
    });
}

// The panel settings with the history copy to the stick on or off.
void SetStickCopy(bool on, const QString& folder = QStringLiteral("hd"))
{
    const QByteArray settings = PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0) << qint8(0) << qint8(1) << QStringLiteral("English") << false << qint8(5) << false << false
          << QColor(Qt::red) << false << qint8(3) << on << folder << false << QString();
    });
    QDataStream s(settings);
    g_PublicFnc.Init(s);
}

bool Bit900(int bit)
{
    return DataRead<bool>(900, 0, quint16(BitType | bit));
}

void SetBit900(int bit, bool on)
{
    DataWrite<bool>(900, 0, quint16(BitType | bit), on);
}

// A group sampled by a trigger bit of the device (bit 0 of the image word
// 900) in `mode`, over one item.
Group DeviceTriggered(qint32 mode, const Group::Item& item, bool autoReset = false)
{
    Group g;
    g.periodic = false;
    g.mode = mode;
    g.autoReset = autoReset;
    g.triggerArea = Plc;
    g.items = {item};
    return g;
}

// Group g's rows, oldest first: start, end and values.
QList<QStringList> Rows(const HsDataSpl& sampler, int group)
{
    QList<QStringList> rows;
    QSqlQuery query(sampler.Database());
    query.exec(QString("select * from HsData%1 order by rowid").arg(group));
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

QString StartOf(const QDateTime& t)
{
    return QString::number(t.toMSecsSinceEpoch());
}

} // namespace

class TestHistorySampler : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;
    QDateTime m_Now;
    qint64 m_ClockSet = 0;   // ms by which the clock was set forward

    // A sampler over `groups`, its tables emptied, the clock at m_Now.
    std::unique_ptr<HsDataSpl> Start(const QList<Group>& groups)
    {
        QFile file(Utility::s_PathFileFolder + "/HsParam");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        file.write(HsParam(groups));
        file.close();
        return Started();
    }

    // A sampler of the groups HsParam holds, as Start.
    std::unique_ptr<HsDataSpl> Started()
    {
        auto sampler = std::make_unique<HsDataSpl>();
        sampler->SetClock([this] { return m_Now; });
        // steady time runs with the clock, less the clock's settings
        sampler->SetSteadyClock([this] { return m_Now.toMSecsSinceEpoch() - m_ClockSet; });
        sampler->SetCapacity([] { return 10; });
        if (!sampler->Init() || !sampler->DatabaseOpen())
            return nullptr;
        return sampler;
    }

    // HsData.db as an earlier panel left it: made by these statements.
    static bool EarlierDatabase(const QStringList& statements)
    {
        bool made = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
            db.setDatabaseName(Utility::s_DataBasePath + "/HsData.db");
            made = db.open();
            QSqlQuery q(db);
            for (const QString& statement : statements)
                made = made && q.exec(statement);
            db.close();
        }
        QSqlDatabase::removeDatabase("old");
        return made;
    }

    // The values of group 0's first item in HsData.db, oldest first, read
    // by a connection of their own.
    static QStringList StoredValues()
    {
        QStringList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "stored");
            db.setDatabaseName(HsDataSchema::DatabaseFile());
            QSqlQuery query(db);
            if (db.open() && query.exec("select data0 from HsData0 order by rowid"))
                while (query.next())
                    values << query.value(0).toString();
        }
        QSqlDatabase::removeDatabase("stored");
        return values;
    }

    // The stick's marker file: a stick is in.
    static void PlugStick()
    {
        QDir().mkpath(QFileInfo(Utility::s_UdiskFilePath).path());
        QFile marker(Utility::s_UdiskFilePath);
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }

    // Another connection to HsData.db, its write transaction begun.
    static void Hold(QSqlQuery& hold)
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(Utility::s_DataBasePath + "/HsData.db");
        QVERIFY(holder.open());
        hold = QSqlQuery(holder);
        QVERIFY2(hold.exec("begin exclusive"), qPrintable(hold.lastError().text()));
    }

    // A sampler of one item (the local word 10) every second whose
    // database another connection holds through `hold`; null (the test
    // failed) when it could not be held.
    std::unique_ptr<HsDataSpl> StartHeld(QSqlQuery& hold)
    {
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        if (!sampler) {
            QTest::qFail("the sampler did not start", __FILE__, __LINE__);
            return nullptr;
        }
        Hold(hold);
        if (QTest::currentTestFailed())
            return nullptr;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history rows could not be written"));
        return sampler;
    }

    // One pass a second.
    void Tick(HsDataSpl& sampler, int seconds = 1)
    {
        for (int i = 0; i < seconds; ++i) {
            m_Now = m_Now.addSecs(1);
            sampler.Refresh();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(m_Root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        ProcessRunner::SetInstance(&m_Commands);
    }

    void cleanupTestCase() { ProcessRunner::SetInstance(nullptr); }

    void init()
    {
        ClearLocalWords();
        SetStickCopy(false);
        QFile::remove(Utility::s_DataBasePath + "/HsData.db");
        QFile::remove(Utility::s_DataBasePath + "/HsData.db-wal");
        QFile::remove(Utility::s_DataBasePath + "/HsData.db-shm");
        for (const QString& name : QDir(Utility::s_DataBasePath).entryList(QStringList{"HsData.db.damaged-*"}))
            QFile::remove(Utility::s_DataBasePath + "/" + name);
        QFile::remove(Utility::s_UdiskFilePath);
        QDir(Utility::SystemPath("/mnt/usb")).removeRecursively();
        HsDataSpl::SetEmpty(HsDataSpl::NoClear);
        m_Now = QDateTime(QDate(2024, 5, 7), QTime(8, 0, 0));
        m_Commands.Clear();
    }

    void storedTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("valueClass");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 3705.0 << 0 << 2 << "37.05";
        QTest::newRow("more decimals than digits") << 5.0 << 0 << 3 << "0.005";
        QTest::newRow("negative, as many decimals as digits") << -5.0 << 1 << 1 << "-0.5";
        QTest::newRow("negative, more decimals") << -7.0 << 1 << 3 << "-0.007";
        QTest::newRow("zero") << 0.0 << 0 << 2 << "0.00";
        QTest::newRow("half rounds up") << 2.5 << 0 << 0 << "3";
        QTest::newRow("negative half rounds up") << -2.5 << 1 << 0 << "-2";
        QTest::newRow("float") << 3.14159 << 4 << 2 << "3.14";
        QTest::newRow("32-bit") << 4000000000.0 << 2 << 1 << "400000000.0";
    }

    void storedTexts()
    {
        QFETCH(double, value);
        QFETCH(int, valueClass);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(HsDataSpl::FormatValue(value, valueClass, decimals), text);
    }

    // Registers of each class, one scaled, reach the table as texts with
    // the pass's times, trailing zeros of their decimals kept.
    void aPassStoresTheRegisters()
    {
        Group g;
        g.items = {{10, U16, 2}, {11, S16, 0}, {12, F32, 1}, {14, U16, 0, true, 0.1f, 0}, {15, U16, 1},
                   {16, F32, 2}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        DataWrite<quint16>(10, 0, U16, 3705);
        DataWrite<qint16>(11, 0, S16, -12);
        DataWrite<float>(12, 0, F32, 2.25f);
        DataWrite<quint16>(14, 0, U16, 25);
        DataWrite<quint16>(15, 0, U16, 30);
        DataWrite<float>(16, 0, F32, 12.5f);
        QSignalSpy changed(sampler.get(), &HsDataSpl::signalHsChange);
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0), (QList<QStringList>{{StartOf(m_Now), StartOf(m_Now), "37.05", "-12", "2.3", "3",
                                                          "3.0", "12.50"}}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(sampler->RowCount(0), 1);
    }

    void periods_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("rowsAfterTen");
        QTest::newRow("0 every second") << 0 << 10;
        QTest::newRow("1 every second") << 1 << 10;
        QTest::newRow("5 every fifth") << 5 << 2;
    }

    void periods()
    {
        QFETCH(int, period);
        QFETCH(int, rowsAfterTen);
        Group g;
        g.interval = qint16(period);
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        Tick(*sampler, 4);
        QCOMPARE(Rows(*sampler, 0).size(), period == 5 ? 0 : 4);
        Tick(*sampler, 6);
        QCOMPARE(Rows(*sampler, 0).size(), rowsAfterTen);
    }

    void aHeldPassCountsItsSeconds_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QList<int>>("secondsPerPass");
        QTest::addColumn<int>("rows");
        QTest::newRow("5: three seconds in one pass keep the grid") << 5 << QList<int>{1, 1, 1, 3, 1, 1, 1, 1} << 2;
        QTest::newRow("5: twelve seconds in one pass, one row") << 5 << QList<int>{1, 12, 1, 1, 1, 1} << 2;
        QTest::newRow("1: two seconds in one pass, one row") << 1 << QList<int>{1, 2, 1} << 3;
    }

    // The timer thread held (a slow write) runs one pass for several seconds:
    // a periodic group keeps its interval of the clock, not of passes.
    void aHeldPassCountsItsSeconds()
    {
        QFETCH(int, period);
        QFETCH(QList<int>, secondsPerPass);
        QFETCH(int, rows);
        Group g;
        g.interval = qint16(period);
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        for (const int seconds : secondsPerPass) {
            m_Now = m_Now.addSecs(seconds);
            sampler->Refresh(seconds);
        }
        QCOMPARE(Rows(*sampler, 0).size(), rows);
    }

    // Mode 0 takes a row while the bit is 1 and with auto-reset clears it
    // first; mode 1 the same for 0; mode 2 makes one row of each interval
    // between two changes.
    void triggers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("autoReset");
        QTest::addColumn<QList<bool>>("bits");   // the bit before each pass; the PLC sets it
        QTest::addColumn<QList<int>>("rows");    // rows after each pass
        QTest::addColumn<bool>("bitAfter");
        QTest::newRow("0, auto-reset: a bit set once is one row")
            << 0 << true << QList<bool>{true} << QList<int>{1} << false;
        QTest::newRow("0 held on: a row every second")
            << 0 << false << QList<bool>{true, true, true} << QList<int>{1, 2, 3} << true;
        QTest::newRow("0 off: nothing") << 0 << false << QList<bool>{false, false} << QList<int>{0, 0} << false;
        QTest::newRow("1, auto-reset: 0 is one row and set again")
            << 1 << true << QList<bool>{false} << QList<int>{1} << true;
        QTest::newRow("2: an interval between two changes")
            << 2 << false << QList<bool>{true, true, false, true} << QList<int>{0, 0, 1, 1} << true;
        QTest::newRow("9: never") << 9 << false << QList<bool>{true, false} << QList<int>{0, 0} << false;
    }

    void triggers()
    {
        QFETCH(int, mode);
        QFETCH(bool, autoReset);
        QFETCH(QList<bool>, bits);
        QFETCH(QList<int>, rows);
        QFETCH(bool, bitAfter);
        Group g;
        g.periodic = false;
        g.mode = mode;
        g.autoReset = autoReset;
        g.trigger = 3;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        const QDateTime opened = m_Now.addSecs(1);
        for (int i = 0; i < bits.size(); ++i) {
            SetBit900(3, bits.at(i));
            Tick(*sampler);
            QCOMPARE(Rows(*sampler, 0).size(), rows.at(i));
        }
        QCOMPARE(Bit900(3), bitAfter);
        if (mode == 2) {
            const QStringList row = Rows(*sampler, 0).first();
            QCOMPARE(row.at(0), StartOf(opened));                // the interval's start
            QCOMPARE(row.at(1), StartOf(opened.addSecs(2)));     // its end
        }
    }

    // At the limit the oldest row goes for each new one, or sampling stops
    // until a clear; the notification bit is set by the sample that finds
    // the count at the notification count.
    void rowLimit_data()
    {
        QTest::addColumn<bool>("stopWhenFull");
        QTest::addColumn<QStringList>("values");   // the table after 6 passes, value n in pass n
        QTest::newRow("rolling") << false << QStringList{"3", "4", "5", "6"};
        QTest::newRow("stop when full") << true << QStringList{"1", "2", "3", "4"};
    }

    void rowLimit()
    {
        QFETCH(bool, stopWhenFull);
        QFETCH(QStringList, values);
        Group g;
        g.limit = 4;
        g.stopWhenFull = stopWhenFull;
        g.notify = true;
        g.notifyAt = 3;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        for (int n = 1; n <= 6; ++n) {
            DataWrite<quint16>(10, 0, U16, quint16(n));
            Tick(*sampler);
            // the fourth pass finds 3 rows
            QCOMPARE(DataRead<bool>(901, 0, BitType | 1), n >= 4);
        }
        QStringList stored;
        for (const QStringList& row : Rows(*sampler, 0))
            stored << row.at(2);
        QCOMPARE(stored, values);
        QCOMPARE(sampler->RowCount(0), 4);
        if (stopWhenFull) {
            HsDataSpl::SetEmpty(1);
            sampler->EmptySql();
            Tick(*sampler);
            QCOMPARE(Rows(*sampler, 0).size(), 1);
        }
    }

    // The first change of an edge pair opens the interval and nothing more:
    // a table at its limit keeps its rows until the second change's row
    // replaces the oldest, and the notification bit waits for that sample.
    void anEdgeIntervalMakesRoomOnlyForItsRow()
    {
        Group g;
        g.periodic = false;
        g.mode = 2;
        g.trigger = 3;
        g.limit = 2;
        g.notify = true;
        g.notifyAt = 1;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        const QList<int> rows{0, 1, 1, 2, 2, 2};
        const QList<bool> notified{false, false, false, true, true, true};
        for (int n = 1; n <= rows.size(); ++n) {
            DataWrite<quint16>(10, 0, U16, quint16(n));
            SetBit900(3, n % 2 == 1);
            Tick(*sampler);
            QCOMPARE(Rows(*sampler, 0).size(), rows.at(n - 1));
            QCOMPARE(DataRead<bool>(901, 0, BitType | 1), notified.at(n - 1));
        }
        QStringList stored;
        for (const QStringList& row : Rows(*sampler, 0))
            stored << row.at(2);
        QCOMPARE(stored, (QStringList{"4", "6"}));
    }

    // A row of one sampling time (every period, a trigger's state) starts
    // and ends at that time, though the clock moves on while the pass runs.
    void aSampleHasOneTime_data()
    {
        QTest::addColumn<bool>("periodic");
        QTest::newRow("period") << true;
        QTest::newRow("trigger ON") << false;
    }

    void aSampleHasOneTime()
    {
        QFETCH(bool, periodic);
        Group g;
        g.periodic = periodic;
        g.trigger = 3;
        g.items = {{10, U16}, {11, F32, 2}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        sampler->SetClock([this] {
            m_Now = m_Now.addMSecs(1);
            return m_Now;
        });
        SetBit900(3, true);
        Tick(*sampler, 2);
        const QList<QStringList> rows = Rows(*sampler, 0);
        QCOMPARE(rows.size(), 2);
        for (const QStringList& row : rows)
            QCOMPARE(row.at(1), row.at(0));
    }

    // A clock set back makes the newest rows start before the older ones:
    // the table at its limit still gives up its first-written row.
    void theOldestRowGoesAfterTheClockWasSetBack()
    {
        Group g;
        g.limit = 3;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        for (int n = 1; n <= 6; ++n) {
            if (n == 3)
                m_Now = m_Now.addSecs(-3600);
            DataWrite<quint16>(10, 0, U16, quint16(n));
            Tick(*sampler);
        }
        QStringList stored;
        for (const QStringList& row : Rows(*sampler, 0))
            stored << row.at(2);
        QCOMPARE(stored, (QStringList{"4", "5", "6"}));
    }

    void aFullPartitionMakesRoom()
    {
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        Tick(*sampler, 3);
        sampler->SetCapacity([] { return 95; });
        Tick(*sampler, 2);
        QCOMPARE(Rows(*sampler, 0).size(), 3);
    }

    // On a small partition the write-ahead log of the seconds must not
    // outgrow the rows by far: each second's commit adds two pages to it,
    // so that it filled a partition of a few megabytes by itself while the
    // rows took some kilobytes, and every later second was lost. Here no
    // file may grow past 1 MB, which ten minutes of rows do not need; a
    // table shows the group meanwhile.
    void theLogOfTheSecondsDoesNotFillASmallPartition()
    {
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        const int seconds = 600;
        {
            FullStick full(1 << 20);
            QVERIFY(full.IsSet());
            for (int n = 1; n <= seconds; ++n) {
                DataWrite<quint16>(10, 0, U16, quint16(n));
                Tick(*sampler);
                if (n % 60 == 0)
                    QCOMPARE(Rows(*sampler, 0).size(), n);
            }
        }
        const QStringList stored = StoredValues();
        QCOMPARE(stored.size(), seconds);
        QCOMPARE(stored.last(), QString::number(seconds));
    }

    // A start on a full disk makes HsData.db but not its table: the
    // seconds sampled wait, and once the disk has room the table is made
    // and they are written.
    void aStartOnAFullDiskStoresOnceThereIsRoom()
    {
        Group g;
        g.items = {{10, U16}};
        QVERIFY(Start({g}));
        QVERIFY(QFile::remove(HsDataSchema::DatabaseFile()));
        std::unique_ptr<HsDataSpl> sampler;
        {
            FullStick full(0);
            QVERIFY(full.IsSet());
            sampler = Started();
        }
        QVERIFY(sampler);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^history rows could not be written"));
        Tick(*sampler, 3);
        QCOMPARE(StoredValues(), (QStringList{"0", "0", "0"}));
    }

    void clearRequests_data()
    {
        QTest::addColumn<quint16>("request");
        QTest::addColumn<QList<int>>("rowsLeft");
        QTest::addColumn<QList<int>>("signalled");
        QTest::newRow("all") << quint16(0xFFFF) << QList<int>{0, 0, 0} << QList<int>{0, 1, 2};
        QTest::newRow("2 is the second group") << quint16(2) << QList<int>{2, 0, 2} << QList<int>{1};
        QTest::newRow("beyond the groups") << quint16(4) << QList<int>{2, 2, 2} << QList<int>{};
        QTest::newRow("none") << quint16(0xFFFE) << QList<int>{2, 2, 2} << QList<int>{};
    }

    void clearRequests()
    {
        QFETCH(quint16, request);
        QFETCH(QList<int>, rowsLeft);
        QFETCH(QList<int>, signalled);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g, g, g});
        QVERIFY(sampler);
        Tick(*sampler, 2);
        QSignalSpy changed(sampler.get(), &HsDataSpl::signalHsChange);
        HsDataSpl::SetEmpty(request);
        sampler->EmptySql();
        QCOMPARE(HsDataSpl::PendingClear(), HsDataSpl::NoClear);
        QList<int> rows, groups;
        for (int i = 0; i < 3; ++i) {
            rows << Rows(*sampler, i).size();
            QCOMPARE(sampler->RowCount(i), rowsLeft.at(i));
        }
        for (const QList<QVariant>& args : changed)
            groups << args.first().toInt();
        QCOMPARE(rows, rowsLeft);
        QCOMPARE(groups, signalled);
    }

    // A table of the group made when the item columns were numeric keeps
    // its rows, in their order, and from then on stores the texts whole.
    void anEarlierNumericTableKeepsItsRowsAndTakesTexts()
    {
        QVERIFY(EarlierDatabase({"create table HsData0(stime INT8, etime INT8,data0 NONE)",
                                 "create index HsData0_stime on HsData0(stime)",
                                 "insert into HsData0 values(9, 9, '1.50')",
                                 "insert into HsData0 values(5, 5, '2.25')"}));
        Group g;
        g.items = {{10, U16, 2}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        QCOMPARE(sampler->RowCount(0), 2);
        DataWrite<quint16>(10, 0, U16, 250);
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0), (QList<QStringList>{{"9", "9", "1.5"}, {"5", "5", "2.25"},
                                                         {StartOf(m_Now), StartOf(m_Now), "2.50"}}));
        QSqlQuery index(sampler->Database());
        QVERIFY(index.exec("select count(*) from sqlite_master where type = 'index' and tbl_name = 'HsData0'"));
        QVERIFY(index.next());
        QCOMPARE(index.value(0).toInt(), 1);
    }

    // A table of an earlier project with other columns is set aside, its
    // rows kept, and the group's rows go into a new table.
    void aTableOfAnotherProjectIsSetAside()
    {
        QVERIFY(EarlierDatabase({"create table HsData0(stime INT8, etime INT8, data0 NONE)",
                                 "insert into HsData0 values(1, 2, 'old')"}));
        Group g;
        g.items = {{10, U16}, {11, U16}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history table HsData0 had the columns "
                                                              "stime,etime,data0 instead of stime,etime,data0,data1: "
                                                              "kept as HsData0_20240507080000"));
        auto sampler = Start({g});
        QVERIFY(sampler);
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0).size(), 1);
        QCOMPARE(Rows(*sampler, 0).first().size(), 4);
        QSqlQuery old(sampler->Database());
        QVERIFY(old.exec("select data0 from HsData0_20240507080000"));
        QVERIFY(old.next());
        QCOMPARE(old.value(0).toString(), QString("old"));
        // a table that fits is kept as it is
        auto again = Start({g});
        QVERIFY(again);
        QCOMPARE(again->RowCount(0), 1);
    }

    // A table that shows a long group keeps its query open while it
    // scrolls; the sampler on its own thread goes on writing meanwhile.
    void aReaderDoesNotStopTheSampler()
    {
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        {
            QSqlDatabase db = sampler->Database();
            QVERIFY(db.transaction());
            QSqlQuery fill(db);
            fill.prepare("insert into HsData0 values(?, ?, ?)");
            for (int i = 0; i < 2000; ++i) {
                fill.addBindValue(i);
                fill.addBindValue(i);
                fill.addBindValue(QString::number(i));
                QVERIFY(fill.exec());
            }
            QVERIFY(db.commit());
        }
        QSqlQueryModel model;
        model.setQuery("select * from HsData0 order by stime desc", sampler->Database());
        QVERIFY(model.canFetchMore());   // the reader's statement stays open
        QThread timer;
        QObject worker;
        worker.moveToThread(&timer);
        timer.start();
        QElapsedTimer took;
        took.start();
        QMetaObject::invokeMethod(&worker, [&] { Tick(*sampler, 3); }, Qt::BlockingQueuedConnection);
        timer.quit();
        timer.wait();
        QVERIFY2(took.elapsed() < 4000, "the passes waited for the reader");
        // the reader's open statement holds its view of the table until it ends
        model.clear();
        model.setQuery("select count(*) from HsData0", sampler->Database());
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 2003);
    }


    // While a stick is in and the copy is on, every second's rows are
    // appended to the day's file, the header once; a full export takes the
    // first free file name, and the seconds after it append to that file.
    void copiesToTheStick()
    {
        SetStickCopy(true);
        Group g;
        g.items = {{10, U16}, {11, U16, 1}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        DataWrite<quint16>(10, 0, U16, 17);
        DataWrite<quint16>(11, 0, U16, 25);
        Tick(*sampler, 2);
        const QString folder = Utility::SystemPath("/mnt/usb/") + "hd/20240507";
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString("(none)");
        };
        const QString header = "stime, etime, data0, data1\n";
        QCOMPARE(read(folder + "/07-0.csv"), header + " 2024-05-07 08:00:01, 2024-05-07 08:00:01, 17, 2.5\n"
                                                      " 2024-05-07 08:00:02, 2024-05-07 08:00:02, 17, 2.5\n");
        QVERIFY(m_Commands.Lines().contains("sync"));

        sampler->SetSaveHistoryData(false);
        sampler->SavaDataToUdisk();
        Tick(*sampler);   // buffered while the export runs
        sampler->SetSaveHistoryData(true);
        QCOMPARE(sampler->ExportFileNumber(0), 1);
        QCOMPARE(read(folder + "/07-0-1.csv"), header + " 2024-05-07 08:00:01, 2024-05-07 08:00:01, 17, 2.5\n"
                                                        " 2024-05-07 08:00:02, 2024-05-07 08:00:02, 17, 2.5\n");
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0).size(), 4);
        QVERIFY(read(folder + "/07-0-1.csv").endsWith(" 2024-05-07 08:00:03, 2024-05-07 08:00:03, 17, 2.5\n"
                                                      " 2024-05-07 08:00:04, 2024-05-07 08:00:04, 17, 2.5\n"));
    }

    // Each group's seconds after a full export go to that group's new copy,
    // also when the groups' copies of the day are not as many (a group the
    // project gained today, or files taken off the stick): group 0 already
    // has a copy there and makes its second, group 1 its first.
    void eachGroupAppendsToItsOwnCopy()
    {
        SetStickCopy(true);
        Group first, second;
        first.items = {{10, U16}};
        second.items = {{11, U16}};
        auto sampler = Start({first, second});
        QVERIFY(sampler);
        PlugStick();
        const QString folder = Utility::SystemPath("/mnt/usb/") + "hd/20240507";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray earlier = "stime, etime, data0\n 2024-05-06 23:59:59, 2024-05-06 23:59:59, 1\n";
        {
            QFile old(folder + "/07-0.csv");
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(earlier), qint64(earlier.size()));
        }
        DataWrite<quint16>(10, 0, U16, 17);
        DataWrite<quint16>(11, 0, U16, 25);
        sampler->SetSaveHistoryData(false);
        sampler->SavaDataToUdisk();
        sampler->SetSaveHistoryData(true);
        Tick(*sampler);
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
        };
        QCOMPARE(read(folder + "/07-0.csv"), earlier);
        QCOMPARE(read(folder + "/07-0-1.csv"),
                 QByteArray("stime, etime, data0\n 2024-05-07 08:00:01, 2024-05-07 08:00:01, 17\n"));
        QCOMPARE(read(folder + "/07-1.csv"),
                 QByteArray("stime, etime, data0\n 2024-05-07 08:00:01, 2024-05-07 08:00:01, 25\n"));
        QVERIFY(!QFile::exists(folder + "/07-1-1.csv"));
    }

    // A full copy whose rows the database cannot give (its table damaged
    // where the rows start, or after the first rows) is no copy: the
    // stick keeps the files it had, no part file stays, the panel says
    // so, and the seconds after it go on in the newest file there is.
    void aCopyThatCannotReadItsRowsLeavesTheStickAsItWas_data()
    {
        QTest::addColumn<bool>("newestRows");
        QTest::addColumn<bool>("earlierCopy");
        QTest::newRow("where the rows start, after a copy") << false << true;
        QTest::newRow("after the first rows, no copy yet") << true << false;
    }
    void aCopyThatCannotReadItsRowsLeavesTheStickAsItWas()
    {
        QFETCH(bool, newestRows);
        QFETCH(bool, earlierCopy);
        SetStickCopy(true, "damaged");
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        // enough rows for the table to take several pages
        for (int i = 0; i < 400; ++i) {
            DataWrite<quint16>(10, 0, U16, quint16(i));
            Tick(*sampler);
        }
        const QString folder = Utility::SystemPath("/mnt/usb/") + "damaged/20240507";
        PlugStick();
        if (earlierCopy) {
            sampler->SavaDataToUdisk();
            QCOMPARE(sampler->ExportFileNumber(0), 0);
        }
        const auto files = [&] {
            QStringList listed;
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                listed << name + ":" + QString::number(QFileInfo(folder + "/" + name).size());
            return listed;
        };
        const QStringList before = files();
        QCOMPARE(before.size(), earlierCopy ? 1 : 0);
        QVERIFY(DamagedPages::Damage(HsDataSchema::DatabaseFile(), "HsData0",
                                     newestRows ? DamagedPages::Page::NewestRows : DamagedPages::Page::First));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history data copy damaged/20240507/07-0(-1)?.csv not "
                                                              "made: the database .*HsData.db could not be read"));
        sampler->SetSaveHistoryData(false);
        sampler->SavaDataToUdisk();
        sampler->SetSaveHistoryData(true);
        QCOMPARE(files(), before);
        QCOMPARE(sampler->ExportFileNumber(0), 0);
        QDir(Utility::SystemPath("/mnt/usb/") + "damaged").removeRecursively();
    }

    // A stick put in while the panel runs gets the seconds sampled before
    // the host's full copy of it with that copy, once: no day file of
    // their own under the copy's name comes first, and none of them goes
    // into the copy an earlier stick left. The seconds after the copy
    // follow in its file. The stick is seen gone by a pass, or only by the
    // host when it came back within the second.
    void aStickPutInWhileRunningGetsEachRowOnceInItsCopy_data()
    {
        QTest::addColumn<bool>("seenGoneByAPass");
        QTest::newRow("gone for a pass") << true;
        QTest::newRow("back within the second") << false;
    }
    void aStickPutInWhileRunningGetsEachRowOnceInItsCopy()
    {
        QFETCH(bool, seenGoneByAPass);
        SetStickCopy(true);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        const QString folder = Utility::SystemPath("/mnt/usb/") + "hd/20240507";
        const auto line = [](int second) {
            return QString(" 2024-05-07 08:00:%1, 2024-05-07 08:00:%1, %2\n")
                .arg(second, 2, 10, QLatin1Char('0'))
                .arg(second);
        };
        const auto lines = [&](int from, int to) {
            QString text = "stime, etime, data0\n";
            for (int second = from; second <= to; ++second)
                text += line(second);
            return text;
        };
        const auto tick = [&](int second) {
            DataWrite<quint16>(10, 0, U16, quint16(second));
            Tick(*sampler);
        };
        const auto files = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        const auto fullCopy = [&] {
            sampler->SetSaveHistoryData(false);
            sampler->SavaDataToUdisk();
            sampler->SetSaveHistoryData(true);
        };
        for (int second = 1; second <= 3; ++second)
            tick(second);
        // the pass that comes between the stick's marker and the host's copy
        PlugStick();
        tick(4);
        QCOMPARE(files(), QStringList());
        fullCopy();
        tick(5);
        QCOMPARE(files(), QStringList{"07-0.csv"});
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0.csv")), lines(1, 5));

        // out and in again, with the day's copy of the first time on it
        QVERIFY(QFile::remove(Utility::s_UdiskFilePath));
        if (seenGoneByAPass) {
            tick(6);
        } else {
            // out and back while the second runs: no pass looks meanwhile
            sampler->StickRemoved();
            m_Now = m_Now.addSecs(1);
        }
        PlugStick();
        tick(7);
        QCOMPARE(files(), QStringList{"07-0.csv"});
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0.csv")), lines(1, 5));
        fullCopy();
        tick(8);
        QCOMPARE(files(), (QStringList{"07-0-1.csv", "07-0.csv"}));
        QString copied = lines(1, 5);
        if (seenGoneByAPass)
            copied += line(6);
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0-1.csv")), copied + line(7) + line(8));
    }

    // A pass under way when the host's full copy begins (its second
    // written, not yet committed) ends before the copy reads: that second
    // reaches the stick in the copy, as the seconds before it do, and not
    // in a day file of its own. The stick was left in at start (its copy
    // due) or put in while running.
    void aPassUnderWayWhenTheCopyBeginsReachesTheCopy_data()
    {
        QTest::addColumn<bool>("leftInAtStart");
        QTest::newRow("left in at start") << true;
        QTest::newRow("put in while running") << false;
    }
    void aPassUnderWayWhenTheCopyBeginsReachesTheCopy()
    {
        QFETCH(bool, leftInAtStart);
        SetStickCopy(true);
        Group g;
        g.items = {{10, U16}};
        // outlives the sampler, whose copy's thread tells it
        QSemaphore copyMet;
        auto sampler = Start({g});
        QVERIFY(sampler);
        if (leftInAtStart)
            PlugStick();
        sampler->SetFullCopyDue(leftInAtStart);
        const auto tick = [&](int second) {
            DataWrite<quint16>(10, 0, U16, quint16(second));
            Tick(*sampler);
        };
        for (int second = 1; second <= 3; ++second)
            tick(second);
        if (!leftInAtStart)
            PlugStick();
        // Second 4's pass has written its row when the host starts the
        // copy; the pass goes on once the copy waits for it. A copy that
        // does not wait has read its rows by the end of the bound (it does
        // not wait for the pass either), without the pass's second.
        bool started = false;
        bool met = false;
        sampler->SetMeetingHook([&](HsDataSpl::Meeting meeting) {
            if (meeting == HsDataSpl::Meeting::CopyWaits) {
                copyMet.release();
            } else if (meeting == HsDataSpl::Meeting::PassWritten && !started) {
                started = true;
                sampler->StartFullCopy();
                met = copyMet.tryAcquire(1, 30000);
            }
        });
        tick(4);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(!sampler->FullCopyRunning(), 30000);
        tick(5);
        const QString folder = Utility::SystemPath("/mnt/usb/") + "hd/20240507";
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"07-0.csv"});
        QString lines = "stime, etime, data0\n";
        for (int second = 1; second <= 5; ++second)
            lines += QString(" 2024-05-07 08:00:0%1, 2024-05-07 08:00:0%1, %1\n").arg(second);
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0.csv")), lines);
        QVERIFY(met);
    }

    // Damage that arises in HsData.db while the panel runs (a page of the
    // table written over) makes the pass's write fail: its rows wait, the
    // file is set aside as it is under a dated name that the warning
    // gives, and a new one takes the rows that waited and the ones after,
    // none of them lost or twice.
    void aDatabaseDamagedWhileRunningIsSetAside_data()
    {
        QTest::addColumn<bool>("newestRows");
        QTest::newRow("the table's first page") << false;
        QTest::newRow("the page of the newest rows") << true;
    }
    void aDatabaseDamagedWhileRunningIsSetAside()
    {
        QFETCH(bool, newestRows);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        const auto tick = [&](int value) {
            DataWrite<quint16>(10, 0, U16, quint16(value));
            Tick(*sampler);
        };
        for (int i = 1; i <= 300; ++i)
            tick(i);
        const QString file = HsDataSchema::DatabaseFile();
        QVERIFY(DamagedPages::Damage(file, "HsData0",
                                     newestRows ? DamagedPages::Page::NewestRows : DamagedPages::Page::First));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history rows could not be written .*malformed"));
        tick(301);
        QVERIFY(sampler->DamageFound());
        tick(302);
        QSignalSpy changed(sampler.get(), &HsDataSpl::signalHsChange);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database " + QRegularExpression::escape(file)
                                                              + " was damaged \\(.*malformed.*\\): kept as "
                                                              + QRegularExpression::escape(file)
                                                              + ".damaged-20240507080\\d\\d\\d, a new one started$"));
        sampler->StartAnewIfDamaged();
        QVERIFY(!sampler->DamageFound());
        QCOMPARE(changed.count(), 1);
        tick(303);
        QStringList values;
        for (const QStringList& row : Rows(*sampler, 0))
            values << row.at(2);
        QCOMPARE(values, (QStringList{"301", "302", "303"}));
        QCOMPARE(sampler->RowCount(0), 3);
        const QStringList aside =
            QDir(Utility::s_DataBasePath).entryList(QStringList{"HsData.db.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // kept as it was: not mended, the page written over still there
        QVERIFY(PanelFiles::FileBytes(Utility::s_DataBasePath + "/" + aside.first()).contains(QByteArray(4096, 0x5a)));
    }

    // A clear that meets damage arisen while the panel runs (the page of
    // the table's oldest rows written over, which the passes' writes do not
    // meet) sets the file aside as a pass's write does, once the passes'
    // thread has let go of it: the new file holds no row of before, as
    // asked, and takes the seconds after it, none lost.
    void aClearOfADamagedDatabaseStartsANewOne_data()
    {
        QTest::addColumn<int>("request");
        QTest::newRow("its group") << 1;
        QTest::newRow("every group") << int(HsDataSpl::ClearAll);
    }
    void aClearOfADamagedDatabaseStartsANewOne()
    {
        QFETCH(int, request);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        // the passes on a thread of their own, as the timer's
        QThread timer;
        QObject worker;
        worker.moveToThread(&timer);
        timer.start();
        const auto stop = qScopeGuard([&] {
            timer.quit();
            timer.wait();
        });
        const auto tick = [&](int value) {
            DataWrite<quint16>(10, 0, U16, quint16(value));
            QMetaObject::invokeMethod(&worker, [&] { Tick(*sampler); }, Qt::BlockingQueuedConnection);
        };
        for (int i = 1; i <= 300; ++i)
            tick(i);
        const QString file = HsDataSchema::DatabaseFile();
        QVERIFY(DamagedPages::Damage(file, "HsData0", DamagedPages::Page::OldestRows));
        const auto setAside = [] {
            return QDir(Utility::s_DataBasePath).entryList(QStringList{"HsData.db.damaged-*"}, QDir::Files);
        };
        HsDataSpl::SetEmpty(quint16(request));
        sampler->EmptySql();
        // not while the passes' connection is open on it
        sampler->StartAnewIfDamaged();
        QCOMPARE(setAside(), QStringList());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history rows could not be written .*malformed"));
        tick(301);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database .* was damaged .*a new one started$"));
        sampler->StartAnewIfDamaged();
        tick(302);
        QStringList values;
        for (const QStringList& row : Rows(*sampler, 0))
            values << row.at(2);
        QCOMPARE(values, (QStringList{"301", "302"}));
        QCOMPARE(sampler->RowCount(0), 2);
        // once the panel has ended too: no connection left on the file set
        // aside took the new file's log with it
        timer.quit();
        timer.wait();
        sampler.reset();
        QCOMPARE(StoredValues(), (QStringList{"301", "302"}));
        QCOMPARE(setAside().size(), 1);
    }

    // A stick put in so soon after a start without one that no pass has
    // looked for one yet waits for its full copy as any stick put in while
    // running (the host tells the sampler at start that none is in).
    void aStickPutInBeforeTheFirstPassWaitsForItsCopy()
    {
        SetStickCopy(true);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        sampler->SetFullCopyDue(false);
        const QString folder = Utility::SystemPath("/mnt/usb/") + "hd/20240507";
        PlugStick();
        DataWrite<quint16>(10, 0, U16, 17);
        Tick(*sampler);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        sampler->SetSaveHistoryData(false);
        sampler->SavaDataToUdisk();
        sampler->SetSaveHistoryData(true);
        Tick(*sampler);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"07-0.csv"});
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0.csv")),
                 QString("stime, etime, data0\n 2024-05-07 08:00:01, 2024-05-07 08:00:01, 17\n"
                         " 2024-05-07 08:00:02, 2024-05-07 08:00:02, 17\n"));
    }

    // A group of a local word and two registers of a device stores a row
    // only for a second in which the device delivered both since the last
    // one: a silent device leaves a gap (no row of the 0 or the old value
    // the image holds), rows come back with the device. The pattern has a
    // letter a second: D the device answered before it (the second's
    // number and ten times it), H it answered the 16-bit item and half
    // the 32-bit one, '.' it did not (the image holds a value no device
    // sent).
    void rowsOnlyFromWhatTheDeviceDelivered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("silent from the start") << "......";
        QTest::newRow("stops after a while") << "DDD...";
        QTest::newRow("comes back") << "..DD.D";
        QTest::newRow("half a 32-bit value") << "DHD";
        QTest::newRow("answering") << "DDDD";
    }
    void rowsOnlyFromWhatTheDeviceDelivered()
    {
        QFETCH(QString, pattern);
        AllocComWord(100);
        Group g;
        g.items = {{10, U16}, {20, quint16(U16 | Plc)}, {30, quint16(U32 | Plc)}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        DataWrite<quint16>(10, 0, U16, 5);
        ImageAnswers::Place(20, {7});
        QList<QStringList> expected;
        for (int second = 1; second <= pattern.size(); ++second) {
            const QChar answer = pattern.at(second - 1);
            if (answer == 'D' || answer == 'H') {
                ImageAnswers::Deliver(20, {quint16(second)});
                ImageAnswers::Deliver(30, answer == 'D' ? QList<quint16>{quint16(10 * second), 0}
                                                        : QList<quint16>{quint16(10 * second)});
            } else {
                ImageAnswers::Place(20, {quint16(100 + second)});
            }
            Tick(*sampler);
            if (answer == 'D')
                expected << QStringList{StartOf(m_Now), StartOf(m_Now), "5", QString::number(second),
                                        QString::number(10 * second)};
        }
        QCOMPARE(Rows(*sampler, 0), expected);
        QCOMPARE(sampler->RowCount(0), qint64(expected.size()));
    }

    // A trigger bit of a device that has not delivered it releases no
    // sample: mode 1 samples on 0, and the image's 0 before any answer
    // or a 0 left from the last answer is no 0 the device sent.
    void aTriggerNoDeviceSentReleasesNothing()
    {
        AllocComWord(1000);
        auto sampler = Start({DeviceTriggered(1, {10, U16})});
        QVERIFY(sampler);
        Tick(*sampler, 3);
        QCOMPARE(Rows(*sampler, 0).size(), 0);
        ImageAnswers::Deliver(900, {0});
        Tick(*sampler, 3);
        QCOMPARE(Rows(*sampler, 0).size(), 1);
        ImageAnswers::Deliver(900, {0});
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0).size(), 2);
        ImageAnswers::Deliver(900, {1});
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0).size(), 2);
    }

    // A sample request of the device whose values it has not delivered is
    // not reset: the bit stays set until the values come, and then makes
    // its one row. Modes 0 and 1, the item in a block that does not answer
    // at first.
    void aRequestWaitsForItsValues_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0: a set bit asks") << 0;
        QTest::newRow("1: a clear bit asks") << 1;
    }
    void aRequestWaitsForItsValues()
    {
        QFETCH(int, mode);
        AllocComWord(1000);
        auto sampler = Start({DeviceTriggered(mode, {20, quint16(U16 | Plc)}, true)});
        QVERIFY(sampler);
        const quint16 asks = mode == 0 ? 1 : 0;
        const auto bit = [] { return DataRead<bool>(900, 0, quint16(BitType | Plc)); };
        ImageAnswers::Place(20, {7});
        for (int second = 0; second < 2; ++second) {
            ImageAnswers::Deliver(900, {asks});
            Tick(*sampler);
            QCOMPARE(Rows(*sampler, 0).size(), 0);
            QCOMPARE(bit(), bool(asks));
        }
        ImageAnswers::Deliver(900, {asks});
        ImageAnswers::Deliver(20, {42});
        Tick(*sampler);
        const QList<QStringList> rows = Rows(*sampler, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().last(), QString("42"));
        QCOMPARE(bit(), !asks);
    }

    // A trigger that comes while the items' block has fallen silent stores
    // no row of the values that block sent long ago: a triggered group's
    // values must have come since the trigger's previous answer.
    void aTriggerTakesOnlyFreshValues()
    {
        AllocComWord(1000);
        auto sampler = Start({DeviceTriggered(0, {20, quint16(U16 | Plc)})});
        QVERIFY(sampler);
        ImageAnswers::Deliver(20, {5});
        for (int second = 0; second < 5; ++second) {
            ImageAnswers::Deliver(900, {0});
            Tick(*sampler);
        }
        // the trigger's block answers, the items' block no more
        ImageAnswers::Deliver(900, {1});
        Tick(*sampler);
        QCOMPARE(Rows(*sampler, 0).size(), 0);
        ImageAnswers::Deliver(900, {1});
        ImageAnswers::Deliver(20, {6});
        Tick(*sampler);
        QList<QStringList> rows = Rows(*sampler, 0);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().last(), QString("6"));
        // a poll round longer than a second: the values came in the second
        // before the trigger's next answer
        ImageAnswers::Deliver(20, {7});
        Tick(*sampler);
        ImageAnswers::Deliver(900, {1});
        Tick(*sampler);
        rows = Rows(*sampler, 0);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last().last(), QString("7"));
    }

    // Another connection holds HsData.db for 12 s, beyond the busy time-out
    // of the readers: the seconds meanwhile keep their rhythm, and every
    // sample of them is in the table once the hold ends, in order.
    void aBusyDatabaseLosesNoSample()
    {
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        QSignalSpy changed(sampler.get(), &HsDataSpl::signalHsChange);
        {
            QSqlQuery hold;
            Hold(hold);
            if (QTest::currentTestFailed())
                return;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history rows could not be written .*kept"));
            QElapsedTimer held;
            held.start();
            int second = 0;
            while (held.elapsed() < 12000) {
                DataWrite<quint16>(10, 0, U16, quint16(++second));
                QElapsedTimer pass;
                pass.start();
                Tick(*sampler);
                // the pass waited briefly, not for the whole busy time-out
                QVERIFY2(pass.elapsed() < 1000, qPrintable(QString::number(pass.elapsed())));
                QTest::qWait(int(qMax<qint64>(0, 1000 - pass.elapsed())));
            }
            QCOMPARE(changed.count(), 0);
            QCOMPARE(sampler->RowCount(0), 0);
            QVERIFY(hold.exec("commit"));
            QVERIFY(second >= 11);
            DataWrite<quint16>(10, 0, U16, quint16(++second));
            Tick(*sampler);
            const QList<QStringList> rows = Rows(*sampler, 0);
            QCOMPARE(rows.size(), second);
            for (int i = 0; i < second; ++i)
                QCOMPARE(rows.at(i).at(2), QString::number(i + 1));
            QCOMPARE(sampler->RowCount(0), qint64(second));
            QVERIFY(changed.count() >= 1);
        }
        QSqlDatabase::removeDatabase("holder");
    }

    // A database that takes nothing for longer than the bound keeps only
    // the rows of the last RetryMinutes, says that it dropped the older
    // ones, and writes the kept ones once it takes them again.
    void aDatabaseBusyForLongDropsTheOldest()
    {
        QSqlQuery hold;
        auto sampler = StartHeld(hold);
        if (!sampler)
            return;
        {
            // a sample a minute, the clock moved on by the test
            const int minutes = HsDataSpl::RetryMinutes + 3;
            for (int i = 1; i <= minutes; ++i) {
                DataWrite<quint16>(10, 0, U16, quint16(i));
                if (i > HsDataSpl::RetryMinutes + 1)
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("^1 history rows older than %1 "
                                                                                  "minutes could not be written and "
                                                                                  "were dropped")
                                                                              .arg(HsDataSpl::RetryMinutes)));
                m_Now = m_Now.addSecs(59);
                Tick(*sampler);
            }
            QVERIFY(hold.exec("commit"));
            m_Now = m_Now.addSecs(59);
            Tick(*sampler);
            const QList<QStringList> rows = Rows(*sampler, 0);
            // the rows of the last RetryMinutes and the one after the hold
            QCOMPARE(rows.size(), HsDataSpl::RetryMinutes + 1 + 1);
            QCOMPARE(rows.first().at(2), QString::number(minutes - HsDataSpl::RetryMinutes));
            QCOMPARE(rows.last().at(2), QString::number(minutes));
        }
        hold = QSqlQuery();
        QSqlDatabase::removeDatabase("holder");
    }

    // The clock set forward by an hour, and back, while the database takes
    // nothing: the rows waiting for it are seconds old, not an hour, and
    // every one is written once it is free.
    void aClockSetWhileTheDatabaseIsBusyLosesNoRow()
    {
        QSqlQuery hold;
        auto sampler = StartHeld(hold);
        if (!sampler)
            return;
        {
            const QList<qint64> settings = {0, 3600, 0, -7200, 0};
            for (int i = 0; i < settings.size(); ++i) {
                m_Now = m_Now.addSecs(settings.at(i));
                m_ClockSet += settings.at(i) * 1000;
                DataWrite<quint16>(10, 0, U16, quint16(i + 1));
                Tick(*sampler);
            }
            QVERIFY(hold.exec("commit"));
        }
        hold = QSqlQuery();
        QSqlDatabase::removeDatabase("holder");
        Tick(*sampler);
        QStringList values;
        for (const QStringList& row : Rows(*sampler, 0))
            values << row.at(2);
        QCOMPARE(values, QStringList({"1", "2", "3", "4", "5", "5"}));
    }

    // The stick holds a link where the day's file or folder would be, to a
    // panel file: neither the seconds' copy nor the full export writes
    // through it, and the panel file keeps its bytes; the database keeps
    // the rows.
    void aLinkOnTheStickIsNotFollowed_data()
    {
        QTest::addColumn<bool>("folderLink");
        QTest::newRow("the file a link") << false;
        QTest::newRow("the day folder a link") << true;
    }
    void aLinkOnTheStickIsNotFollowed()
    {
        QFETCH(bool, folderLink);
        const QString name = folderLink ? "linkedfolder" : "linkedfile";
        SetStickCopy(true, name);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        const QString panel = m_Root.path() + "/panel-" + name;
        QVERIFY(QDir().mkpath(panel));
        const QString target = panel + "/07-0.csv";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("panel file\n");
        }
        const QString day = Utility::SystemPath("/mnt/usb/") + name + "/20240507";
        QVERIFY(QDir().mkpath(folderLink ? QFileInfo(day).path() : day));
        QVERIFY(folderLink ? QFile::link(panel, day) : QFile::link(target, day + "/07-0.csv"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be opened"));
        Tick(*sampler, 2);
        sampler->SetSaveHistoryData(false);
        sampler->SavaDataToUdisk();
        sampler->SetSaveHistoryData(true);
        QCOMPARE(Rows(*sampler, 0).size(), 2);
        QCOMPARE(PanelFiles::FileBytes(target), QByteArray("panel file\n"));
        if (folderLink)
            QCOMPARE(QDir(panel).entryList(QDir::Files), QStringList{"07-0.csv"});
        QDir(Utility::SystemPath("/mnt/usb/") + name).removeRecursively();
        QDir(panel).removeRecursively();
    }

    // A stick that fills up takes a second's lines whole or not at all, and
    // the full export ends its file after the last whole line; both say
    // so. Once the stick has room, the next second's lines follow whole
    // lines.
    void aFullStickTakesWholeLines_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("the seconds' copy") << false;
        QTest::newRow("the full export") << true;
    }
    void aFullStickTakesWholeLines()
    {
        QFETCH(bool, full);
        const QString name = full ? "fullexport" : "fullcopy";
        SetStickCopy(true, name);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        DataWrite<quint16>(10, 0, U16, 17);
        Tick(*sampler, 3);
        const auto line = [](int second) {
            return QString(" 2024-05-07 08:00:0%1, 2024-05-07 08:00:0%1, 17\n").arg(second);
        };
        const QString header = "stime, etime, data0\n";
        const QString folder = Utility::SystemPath("/mnt/usb/") + name + "/20240507";
        const QString path = folder + (full ? "/07-0-1.csv" : "/07-0.csv");
        const QString before = full ? header : header + line(1) + line(2) + line(3);
        {
            // room for one more line and half of the next
            FullStick stick(rlim_t(before.size() + line(4).size() + line(4).size() / 2));
            QVERIFY(stick.IsSet());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
            if (full) {
                sampler->SetSaveHistoryData(false);
                sampler->SavaDataToUdisk();
                sampler->SetSaveHistoryData(true);
            } else {
                sampler->SavaDataToUdisk(0, {line(4), line(5)});
            }
        }
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(path)), full ? header + line(1) : before);
        if (!full) {
            sampler->SavaDataToUdisk(0, {line(6)});
            QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(path)), before + line(6));
        }
        QCOMPARE(Rows(*sampler, 0).size(), 3);
        QDir(Utility::SystemPath("/mnt/usb/") + name).removeRecursively();
    }

    // A full export tells every row's times in local time across the
    // changes of a zone's offset: summer time beginning and ending, and a
    // change of half an hour in the middle of an hour of UTC.
    void aFullExportTellsLocalTimesAcrossOffsetChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");   // three hours from here
        QTest::newRow("summer time begins") << QByteArray("Europe/Berlin")
                                            << QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC);
        QTest::newRow("summer time ends") << QByteArray("Europe/Berlin")
                                          << QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC);
        QTest::newRow("half an hour, mid-hour") << QByteArray("Australia/Lord_Howe")
                                                << QDateTime(QDate(2026, 10, 3), QTime(14, 0), Qt::UTC);
    }
    void aFullExportTellsLocalTimesAcrossOffsetChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        const QByteArray zoneBefore = qgetenv("TZ");
        const auto restore = qScopeGuard([&] {
            if (zoneBefore.isEmpty())
                qunsetenv("TZ");
            else
                qputenv("TZ", zoneBefore);
            tzset();
        });
        qputenv("TZ", zone);
        tzset();
        SetStickCopy(true, "zones");
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        const auto local = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd hh:mm:ss"); };
        QStringList expected{"stime, etime, data0"};
        QSqlQuery insert(sampler->Database());
        QVERIFY(insert.prepare(HsDataSchema::InsertStatement(0, 1)));
        const qint64 start = from.toMSecsSinceEpoch();
        for (qint64 ms = start; ms < start + 3 * 3600 * 1000; ms += 7 * 60 * 1000 + 1) {
            for (const QVariant& value : {QVariant(ms), QVariant(ms + 999), QVariant("1")})
                insert.addBindValue(value);
            QVERIFY(insert.exec());
            expected << " " + local(ms) + ", " + local(ms + 999) + ", 1";
        }
        expected << "";
        sampler->SavaDataToUdisk();
        const QString path = Utility::SystemPath("/mnt/usb/") + "zones/20240507/07-0.csv";
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(path)).split('\n'), expected);
        QDir(Utility::SystemPath("/mnt/usb/zones")).removeRecursively();
    }

    // The panel starts again with the stick still in after a power cut
    // that left half of the last second's line in the day's file: the
    // next second's lines follow the last whole line, not the half one.
    void aHalfLineLeftByAPowerCutIsDropped()
    {
        SetStickCopy(true, "cut");
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        const QString folder = Utility::SystemPath("/mnt/usb/") + "cut/20240507";
        QVERIFY(QDir().mkpath(folder));
        const QString whole = "stime, etime, data0\n 2024-05-07 07:59:58, 2024-05-07 07:59:58, 16\n";
        {
            QFile file(folder + "/07-0.csv");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write((whole + " 2024-05-07 07:59:59, 2024-").toLatin1());
        }
        DataWrite<quint16>(10, 0, U16, 17);
        Tick(*sampler);
        QCOMPARE(QString::fromLatin1(PanelFiles::FileBytes(folder + "/07-0.csv")),
                 whole + " 2024-05-07 08:00:01, 2024-05-07 08:00:01, 17\n");
        QDir(Utility::SystemPath("/mnt/usb/cut")).removeRecursively();
    }

    // A project's folder name that leads off the stick copies nothing.
    void anExportFolderStaysOnTheStick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("up") << "..";
        QTest::newRow("a path") << "a/../../b";
        QTest::newRow("a slash") << "x/y";
    }

    void anExportFolderStaysOnTheStick()
    {
        QFETCH(QString, name);
        SetStickCopy(true, name);
        Group g;
        g.items = {{10, U16}};
        auto sampler = Start({g});
        QVERIFY(sampler);
        PlugStick();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("would leave the USB stick"));
        Tick(*sampler);
        sampler->SavaDataToUdisk();
        QCOMPARE(Rows(*sampler, 0).size(), 1);
        const QStringList written =
            QDir(m_Root.path()).entryList(QStringList{"*.csv"}, QDir::Files, QDir::Name)
            + QDir(Utility::SystemPath("/mnt")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(!QDirIterator(m_Root.path(), {"*.csv"}, QDir::Files, QDirIterator::Subdirectories).hasNext(),
                 qPrintable(written.join(' ')));
    }
};

QTEST_GUILESS_MAIN(TestHistorySampler)
#include "tst_historysampler.moc"
