// Panel settings and services: the clock synchronisation (BCD decoding,
// periodic and trigger modes, the order of the clock commands, which never
// run on this machine), the run-time counters in SaveRunTime.db across a
// power failure, the alarm buzzer, the language bounds, the disk usage from
// "df", the emulated panel's bounded record of its commands, the locus-chart
// zoom factors and
// the float register form.
#include "ActiveAlarms.h"
#include "ClockCon.h"
#include "FullStick.h"
#include "ImageAnswers.h"
#include "CommandRecorder.h"
#include "PanelClock.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QWaitCondition>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <optional>

namespace {

// Records when each command starts and ends; "date" takes a while, so a
// command started before it ends shows up between its two lines. The clock
// commands run on a thread of their own: the record is guarded, and "date"
// can be held until the test lets it go.
class TimedRunner : public ProcessRunner
{
public:
    QByteArray output;

    ProcessResult Run(const QString& program, const QStringList& arguments, int, const QString&) override
    {
        Record("begin " + (QStringList(program) + arguments).join(' '));
        if (program == "date") {
            QThread::msleep(50);
            // held for 3 s at most, so that a runner on the GUI thread
            // shows as a slow call rather than a hang
            QMutexLocker locker(&m_Mutex);
            QDeadlineTimer most(3000);
            while (m_HoldDate && !most.hasExpired())
                m_Released.wait(&m_Mutex, most);
        }
        Record("end " + program);
        ProcessResult result;
        result.started = result.finished = true;
        result.exitCode = 0;
        result.standardOutput = output;
        return result;
    }
    bool StartDetached(const QString& program, const QStringList& arguments, const QString&) override
    {
        Record("detached " + (QStringList(program) + arguments).join(' '));
        return true;
    }

    QStringList Events() const
    {
        QMutexLocker locker(&m_Mutex);
        return m_Events;
    }
    void Clear()
    {
        QMutexLocker locker(&m_Mutex);
        m_Events.clear();
    }
    // While held, "date" does not end (for 3 s at most).
    void HoldDate(bool hold)
    {
        QMutexLocker locker(&m_Mutex);
        m_HoldDate = hold;
        m_Released.wakeAll();
    }

private:
    void Record(const QString& event)
    {
        QMutexLocker locker(&m_Mutex);
        m_Events << event;
    }

    mutable QMutex m_Mutex;
    QWaitCondition m_Released;
    QStringList m_Events;
    bool m_HoldDate = false;
};

std::unique_ptr<ClockCon> MakeClock(bool fromPlc, bool trigger, qint8 period, quint16 timeAddress,
                                    quint16 triggerAddress = 0, quint16 timeAttribute = 0)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << fromPlc << trigger << period << qint16(timeAttribute) << qint16(timeAddress) << qint16(0);
    if (trigger)
        s << qint16(0) << qint16(triggerAddress) << qint16(0);
    QDataStream r(bytes);
    PanelFormat::Pin(r);
    auto clock = std::make_unique<ClockCon>(r);
    return r.status() == QDataStream::Ok && r.atEnd() ? std::move(clock) : nullptr;
}

// TotalRunTime, LastRunTime, LastRunTimeBak and ThisRunTime as stored.
QStringList RunTimeRow()
{
    QStringList row;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(Utility::s_SaveRunTimePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("select TotalRunTime,LastRunTime,LastRunTimeBak,ThisRunTime from RunTimeTable")
                && query.next()) {
                for (int i = 0; i < 4; ++i)
                    row << query.value(i).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");
    return row;
}

// The alarm engine as the buzzer sees it: the numbers of the active alarms.
class ServicesAlarms : public ActiveAlarms
{
public:
    QList<quint16> active;
    QList<quint16> GetAlarmIdList() const override { return active; }
};

// What one step wrote to the buzzer device (a plain file here), then empties it.
QByteArray TakeBuzzerBytes(const QString& path)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
    return bytes;
}

float FloatAt(quint16 address)
{
    const quint32 bits = quint32(LocalWord[address]) | (quint32(LocalWord[address + 1]) << 16);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

class TestPanelServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    TimedRunner m_Runner;

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Runner);
    }

    void init()
    {
        ClearLocalWords();
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        m_Runner.Clear();
        m_Runner.output.clear();
    }

    void bcdTime_data()
    {
        QTest::addColumn<QList<unsigned short>>("words");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("February 30th") << QList<unsigned short>{0x2024, 2, 0x30, 0x12, 0, 0} << false;
        QTest::newRow("leap day") << QList<unsigned short>{0x2024, 2, 0x29, 0x12, 0, 0} << true;
        QTest::newRow("nibble A in the minute") << QList<unsigned short>{0x2024, 2, 0x28, 0x12, 0x5A, 0} << false;
        QTest::newRow("nibble A in the year") << QList<unsigned short>{0x202A, 2, 0x28, 0, 0, 0} << false;
        QTest::newRow("hour 24") << QList<unsigned short>{0x2024, 2, 0x28, 0x24, 0, 0} << false;
        QTest::newRow("minute 60") << QList<unsigned short>{0x2024, 2, 0x28, 0x12, 0x60, 0} << false;
        QTest::newRow("second 60") << QList<unsigned short>{0x2024, 2, 0x28, 0x12, 0x59, 0x60} << false;
        QTest::newRow("February 29th, 2100") << QList<unsigned short>{0x2100, 2, 0x29, 0x12, 0, 0} << false;
        QTest::newRow("month 0") << QList<unsigned short>{0x2024, 0, 0x28, 0x12, 0, 0} << false;
        QTest::newRow("day 0") << QList<unsigned short>{0x2024, 2, 0, 0x12, 0, 0} << false;
        QTest::newRow("year 0") << QList<unsigned short>{0, 2, 0x28, 0x12, 0, 0} << false;
        QTest::newRow("five words") << QList<unsigned short>{0x2024, 2, 0x28, 0x12, 0} << false;
    }

    void bcdTime()
    {
        QFETCH(QList<unsigned short>, words);
        QFETCH(bool, accepted);
        QDateTime time;
        QCOMPARE(ClockCon::SetBcdTime(time, words), accepted);
        if (accepted)
            QCOMPARE(time, QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0)));
    }

    void bcdListOfNow()
    {
        QList<unsigned short> list;
        ClockCon::GetBCDTime(list, QDateTime(QDate(2025, 3, 16), QTime(9, 45, 7)));
        QCOMPARE(list, (QList<unsigned short>{0x2025, 0x03, 0x16, 0x09, 0x45, 0x07, 0x07}));
    }

    void plcSetsTheClockDateFirst()
    {
        auto clock = MakeClock(true, false, 0, 100);
        QVERIFY(clock);
        SpcData::DataListWriter(100, {0x2024, 0x12, 0x31, 0x23, 0x59, 0x58});
        QList<unsigned short> now;
        clock->Run(now);
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        QCOMPARE(m_Runner.Events(),
                 (QStringList{"begin date -s 2024-12-31 23:59:58", "end date",
                              "begin hwclock -w --adjfile " + Utility::s_AdjtimeFilePath, "end hwclock",
                              "begin sync", "end sync"}));
        // an impossible PLC time changes nothing
        m_Runner.Clear();
        LocalWord[102] = 0x32;
        clock->Run(now);
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        QVERIFY(m_Runner.Events().isEmpty());
    }

    // The PLC's time in the image sets the clock only once its device has
    // delivered it, and not again until the device delivers anew: a device
    // that fell silent leaves its last time there.
    void onlyADeliveredPlcTimeSetsTheClock()
    {
        AllocComWord(20);
        auto clock = MakeClock(true, false, 0, 4, 0, ImageAnswers::Plc);
        QVERIFY(clock);
        QList<unsigned short> now;
        const auto settings = [&] {
            clock->Run(now);
            const bool waited = ClockCon::WaitForSysDateTime(10000);
            const QStringList events = m_Runner.Events().filter(QStringLiteral("begin date"));
            m_Runner.Clear();
            return waited ? events : QStringList{QStringLiteral("still running")};
        };
        // a valid time placed by no answer
        ImageAnswers::Place(4, {0x2024, 0x12, 0x31, 0x23, 0x59, 0x58});
        QCOMPARE(settings(), QStringList());
        ImageAnswers::Deliver(4, {0x2025, 0x01, 0x02, 0x03, 0x04, 0x05});
        QCOMPARE(settings(), QStringList{"begin date -s 2025-01-02 03:04:05"});
        // the device is silent: its last time stays in the image
        QCOMPARE(settings(), QStringList());
        QCOMPARE(settings(), QStringList());
        // five of the six words delivered anew
        ImageAnswers::Deliver(4, {0x2025, 0x01, 0x02, 0x03, 0x04});
        QCOMPARE(settings(), QStringList());
        ImageAnswers::Deliver(4, {0x2025, 0x01, 0x02, 0x03, 0x04, 0x06});
        QCOMPARE(settings(), QStringList{"begin date -s 2025-01-02 03:04:06"});
    }

    // The clock commands never hold the GUI thread: a refresh tick of 5 ms
    // keeps running while "date" hangs, and a second setting waits for the
    // first, so the commands still come in their order.
    void aSlowClockCommandLeavesTheTickRunning()
    {
        auto clock = MakeClock(true, false, 0, 100);
        QVERIFY(clock);
        SpcData::DataListWriter(100, {0x2024, 0x12, 0x31, 0x23, 0x59, 0x58});
        m_Runner.HoldDate(true);
        int ticks = 0;
        QTimer refresh;
        refresh.setTimerType(Qt::PreciseTimer);
        connect(&refresh, &QTimer::timeout, [&ticks] { ++ticks; });
        refresh.start(5);
        QList<unsigned short> now;
        QElapsedTimer clockCall;
        clockCall.start();
        clock->Run(now);
        clock->Run(now);
        QVERIFY2(clockCall.elapsed() < 1000, qPrintable(QString::number(clockCall.elapsed())));
        QTRY_VERIFY(m_Runner.Events().contains("begin date -s 2024-12-31 23:59:58"));
        QTRY_VERIFY(ticks >= 20);
        QCOMPARE(m_Runner.Events(), QStringList{"begin date -s 2024-12-31 23:59:58"});
        QVERIFY(!ClockCon::WaitForSysDateTime(0));
        m_Runner.HoldDate(false);
        QVERIFY(ClockCon::WaitForSysDateTime(10000));
        const QStringList once{"begin date -s 2024-12-31 23:59:58", "end date",
                               "begin hwclock -w --adjfile " + Utility::s_AdjtimeFilePath, "end hwclock",
                               "begin sync", "end sync"};
        QCOMPARE(m_Runner.Events(), once + once);
    }

    void periodicWritesToPlc()
    {
        auto clock = MakeClock(false, false, 2, 200);
        QVERIFY(clock);
        QList<unsigned short> list;
        ClockCon::GetBCDTime(list, QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
        // period 2: the third call synchronises, then every third
        QList<int> writes;
        for (int second = 1; second <= 7; ++second) {
            LocalWord[206] = 0;
            clock->Run(list);
            if (LocalWord[206] != 0) {
                writes << second;
                QCOMPARE(LocalWord[200], quint16(0x2024));
                QCOMPARE(LocalWord[206], quint16(1));   // Monday
            }
        }
        QCOMPARE(writes, (QList<int>{3, 6}));
    }

    void triggerNeedsARisingEdge()
    {
        auto clock = MakeClock(false, true, 0, 300, 310);
        QVERIFY(clock);
        QList<unsigned short> list{1, 2, 3, 4, 5, 6, 7};
        QList<int> levels{0, 1, 1, 1, 0, 1, 1};
        QList<int> writes;
        for (int i = 0; i < levels.size(); ++i) {
            LocalWord[310] = quint16(levels.at(i));
            LocalWord[300] = 0;
            clock->Run(list);
            if (LocalWord[300] == 1)
                writes << i;
        }
        QCOMPARE(writes, (QList<int>{1, 5}));
    }

    // The 1 s duty keeps the clock registers; their changes are counted
    // apart from the other registers', so that a new second asks only the
    // objects that show the clock for a refresh, and the same time written
    // again counts nothing.
    void theClockRegistersAreCountedApart()
    {
        QDateTime now(QDate(2026, 5, 4), QTime(10, 0, 7));
        PanelClock::SetSource([&now] { return now; });
        PublicFnc duty;
        duty.Refresh1s();
        QCOMPARE(SpcData::Read(SysReg::Year + 5), quint16(0x07));
        const quint32 registers = RegisterChanges();
        const quint32 clock = ClockChanges();
        duty.Refresh1s();
        QCOMPARE(ClockChanges(), clock);
        now = now.addSecs(1);
        duty.Refresh1s();
        QCOMPARE(SpcData::Read(SysReg::Year + 5), quint16(0x08));
        QCOMPARE(ClockChanges(), clock + 1);
        QCOMPARE(RegisterChanges(), registers);
        // any other store into them counts as any register's
        SpcData::Writer(SysReg::Year + 5, 0x30);
        QCOMPARE(RegisterChanges(), registers + 1);
        PanelClock::SetSource(nullptr);
    }

    void runTimeCounters()
    {
        QFile::remove(Utility::s_SaveRunTimePath);
        PublicFnc first;
        first.GetSysRunTime(true, false);
        first.WriteRunTimeRegisters();
        QCOMPARE(FloatAt(64694), 0.0f);
        QVERIFY(QFile::exists(Utility::s_SaveRunTimePath));
        // 36 seconds of running add 0.01 h to the total and to this run
        for (int s = 0; s < 72; ++s)
            first.Refresh1s();
        QCOMPARE(FloatAt(64694), 0.02f);
        QCOMPARE(FloatAt(64698), 0.02f);
        first.SaveSysRunTime(true);   // power failure

        ClearLocalWords();
        PublicFnc second;
        second.GetSysRunTime(true, false);
        second.WriteRunTimeRegisters();
        QCOMPARE(FloatAt(64694), 0.02f);
        QCOMPARE(FloatAt(64696), 0.02f);
        QCOMPARE(FloatAt(64698), 0.0f);
        // the system menu's reload takes this run back from the database
        for (int s = 0; s < 36; ++s)
            second.Refresh1s();
        second.SaveSysRunTime(false);
        PublicFnc third;
        third.GetSysRunTime(true, true);
        QCOMPARE(third.ThisRunTime(), 0.01f);
        QCOMPARE(third.TotalRunTime(), 0.03f);
    }

    void runTimeCountersNotStored_data()
    {
        QTest::addColumn<bool>("fullDisk");   // else the database folder is gone
        QTest::newRow("a full disk") << true;
        QTest::newRow("a database that cannot be opened") << false;
    }

    // A store the database does not take says so and keeps the stored row:
    // after a power cut the panel counts on from the last store that went
    // through, and no store passes for made when it was not.
    void runTimeCountersNotStored()
    {
        QFETCH(bool, fullDisk);
        QFile::remove(Utility::s_SaveRunTimePath);
        PublicFnc counters;
        counters.GetSysRunTime(true, false);
        for (int s = 0; s < 36; ++s)
            counters.Refresh1s();
        QVERIFY(counters.SaveSysRunTime(false));
        const QStringList stored = RunTimeRow();
        QCOMPARE(stored, QStringList({"0.01", "0", "0", "0.01"}));

        for (int s = 0; s < 36; ++s)
            counters.Refresh1s();
        const QRegularExpression warning("run-time counters not stored in .*SaveRunTime\\.db: .+");
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
        {
            const QString path = Utility::s_SaveRunTimePath;
            auto back = qScopeGuard([path] { Utility::s_SaveRunTimePath = path; });
            std::optional<FullStick> disk;
            if (fullDisk) {
                // below one page: the update's journal cannot be written
                disk.emplace(512);
                QVERIFY(disk->IsSet());
            } else {
                Utility::s_SaveRunTimePath = Utility::s_HMIPath + "/gone/SaveRunTime.db";
            }
            QVERIFY(!counters.SaveSysRunTime(false));
            QVERIFY(!counters.SaveSysRunTime(true));
        }
        QCOMPARE(RunTimeRow(), stored);

        PublicFnc restart;
        restart.GetSysRunTime(true, true);
        QCOMPARE(restart.TotalRunTime(), 0.01f);
        QCOMPARE(restart.ThisRunTime(), 0.01f);
        QVERIFY(counters.SaveSysRunTime(true));
        QCOMPARE(RunTimeRow(), QStringList({"0.02", "0.02", "0", "0"}));
    }

    void diskUsage_data()
    {
        QTest::addColumn<QByteArray>("df");
        QTest::addColumn<int>("percent");
        QTest::newRow("listed") << QByteArray("Filesystem Size Used Avail Use% Mounted on\n"
                                              "/dev/root 7.1G 2.5G 4.3G 37% /usr/HMI/DataBase\n") << 37;
        QTest::newRow("seven fields") << QByteArray("/dev/root 7.1G 2.5G 4.3G 37% /usr/HMI/DataBase x\n") << -1;
        QTest::newRow("other mount") << QByteArray("/dev/root 7.1G 2.5G 4.3G 37% /usr/HMI\n") << -1;
        QTest::newRow("many spaces") << QByteArray("/dev/mmc   1G  950M   50M   95%   /usr/HMI/DataBase\n") << 95;
    }

    void diskUsage()
    {
        QFETCH(QByteArray, df);
        QFETCH(int, percent);
        m_Runner.output = df;
        QCOMPARE(PublicFnc::GetUsedCapacityPercentage(), percent);
        QCOMPARE(m_Runner.Events().first(), QString("begin df -h"));
    }

    // An emulated panel records its commands for as long as it runs, a
    // "df" at every history sample: its record stays about MaxLogBytes
    // twice over, the latest lines in order.
    void commandRecordIsBounded()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("commands.log");
        CommandRecorder recorder(log);
        const QString line = QStringLiteral("df -h");
        const int commands = int(3 * CommandRecorder::MaxLogBytes / (line.size() + 1));
        for (int i = 0; i < commands; ++i)
            recorder.Run("df", {"-h"});
        recorder.StartDetached("ts_calibrate", {"-r", "0"});
        const qint64 kept = QFileInfo(log).size() + QFileInfo(log + ".1").size();
        QVERIFY2(kept <= 2 * CommandRecorder::MaxLogBytes, qPrintable(QString::number(kept)));
        QVERIFY(kept >= CommandRecorder::MaxLogBytes);
        const QStringList lines = recorder.Lines();
        QVERIFY(lines.size() >= CommandRecorder::MaxLogBytes / (line.size() + 1));
        QCOMPARE(lines.last(), QString("ts_calibrate -r 0 &"));
        QCOMPARE(lines.count(line), lines.size() - 1);
    }

    void locusGains()
    {
        PublicFnc services;
        double gain = 2.0;
        services.GetLocusGain(gain, 3, 0, true);
        QCOMPARE(gain, 2.0);
        services.ReplaceLocusGain(4.5, 3, 0, true);
        services.ReplaceLocusGain(9.0, 3, 1, true);   // no such object yet
        double again = 1.0;
        services.GetLocusGain(again, 3, 0, true);
        QCOMPARE(again, 4.5);
        double dialog = 1.5;
        services.GetLocusGain(dialog, 3, 0, false);
        QCOMPARE(dialog, 1.5);
        double second = 7.0;
        services.GetLocusGain(second, 3, 1, true);
        QCOMPARE(second, 7.0);
    }

    void packageFiles()
    {
        const QString folder = m_Root.path() + "/stick";
        QDir().mkpath(folder + "/folder.uq");
        for (const char* name : {"/b.uq", "/a.uq", "/notes.txt", "/a.uq.bak"}) {
            QFile file(folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(folder + "/a.uq", folder + "/link.uq"));
        QStringList found;
        PublicFnc::FindLocalFileFromPath(folder, "*.uq", found);
        QCOMPARE(found, (QStringList{"a.uq", "b.uq"}));
    }

    // The buzzer sounds once when alarms appear while LW64012 asks for it and
    // is silenced once when they are gone or the register no longer asks.
    void alarmBuzzer()
    {
        const QString buzzer = Utility::DevicePath("/dev/buzzer");
        QVERIFY(QDir().mkpath(QFileInfo(buzzer).absolutePath()));
        TakeBuzzerBytes(buzzer);
        QVERIFY(QFileInfo::exists(buzzer));
        ServicesAlarms alarms;
        ActiveAlarms::Install(&alarms);
        auto restore = qScopeGuard([] { ActiveAlarms::Install(nullptr); });

        struct Step {
            quint16 sound;
            QList<quint16> active;
            QByteArray written;
        };
        const QList<Step> steps{
            {1, {}, ""},     {1, {3}, "0"}, {1, {3, 4}, ""}, {1, {}, "1"}, {1, {}, ""},
            {1, {7}, "0"},   {0, {7}, "1"}, {0, {7}, ""},    {1, {7}, "0"}, {1, {}, "1"},
        };
        for (int i = 0; i < steps.size(); ++i) {
            SpcData::Writer(SysReg::AlarmSound, steps[i].sound);
            alarms.active = steps[i].active;
            g_PublicFnc.AlarmBell();
            QVERIFY2(TakeBuzzerBytes(buzzer) == steps[i].written, qPrintable(QString("step %1").arg(i)));
        }
    }

    // A language the project does not have is never shown.
    void languageOutOfRange()
    {
        SpcData::Writer(SysReg::ProjectLanguage, 0);
        g_PublicFnc.Refresh100ms();
        g_PublicFnc.SetLanguage(5);
        QCOMPARE(SpcData::Read(SysReg::ProjectLanguage), quint16(0));
        SpcData::Writer(SysReg::ProjectLanguage, 3);
        g_PublicFnc.Refresh100ms();
        QCOMPARE(g_PublicFnc.GetLanguage(), quint8(0));
        SpcData::Writer(SysReg::ProjectLanguage, 0);
        g_PublicFnc.Refresh100ms();
    }

    void floatWords()
    {
        QCOMPARE(PublicFnc::FloatToUint16List(1.0f), (QList<quint16>{0x0000, 0x3F80}));
        QCOMPARE(PublicFnc::FloatToUint16List(-2.5f), (QList<quint16>{0x0000, 0xC020}));
    }
};

QTEST_GUILESS_MAIN(TestPanelServices)
#include "tst_panelservices.moc"
