// The operation log on a real SQLite file: which operator writes become
// entries, the newest 5000 kept and the oldest given up on a nearly full
// disk, the log tables told to re-read once per entry and once per change
// of the project language, texts bound rather than written into the
// statement, and a damaged LogParam refused.
#include "DamagedPages.h"
#include "DiskUseRecorder.h"
#include "FullStick.h"
#include "LogVarEvent.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint16 BitAttribute = 6 << 13;
constexpr quint16 WordAttribute = 0;

// Logging on, a bit variable "Valve" at 10, a word variable "Speed" at 20,
// one on a user's password, LW64650, and "Speed again", a second word
// variable at 20 (its writes are the first one's entries).
QByteArray LogParam(bool enabled = true, bool withEnd = true)
{
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << enabled;
        if (enabled) {
            s << quint16(4) << QString("Valve") << false;
            PanelFiles::Triple(s, 10, BitAttribute);
            s << QString("Speed") << true;
            PanelFiles::Triple(s, 20, WordAttribute);
            s << QString("Password") << true;
            PanelFiles::Triple(s, 64650, WordAttribute);
            s << QString("Speed again") << true;
            PanelFiles::Triple(s, 20, WordAttribute);
        }
        if (withEnd)
            s << quint8(0xCD);
    });
}

struct Entry
{
    int logId;
    QString user;
    QString content;
    bool operator==(const Entry& o) const { return logId == o.logId && user == o.user && content == o.content; }
};

char* toString(const Entry& e)
{
    return qstrdup(qPrintable(QString("%1 '%2' '%3'").arg(e.logId).arg(e.user, e.content)));
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestOperationLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    DiskUseRecorder m_Commands;

    // Fills the log with `count` entries whose texts are their numbers.
    static bool Fill(int count)
    {
        QSqlDatabase db = g_LogVarEvent.GetLogDB();
        if (!db.transaction())
            return false;
        QSqlQuery fill(db);
        fill.prepare("insert into HsLogTable(stime, user, content, logid) values(?, '', ?, 0)");
        for (int i = 0; i < count; ++i) {
            fill.addBindValue(i);
            fill.addBindValue(QString::number(i));
            if (!fill.exec())
                return false;
        }
        return db.commit();
    }

    bool Start(const QByteArray& logParam)
    {
        const QString folder = Utility::s_PathFileFolder;
        QDir().mkpath(folder);
        QFile file(folder + "/LogParam");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(logParam);
        file.close();
        return g_LogVarEvent.Init();
    }

    static QList<Entry> Entries()
    {
        QList<Entry> entries;
        QSqlQuery query(g_LogVarEvent.GetLogDB());
        query.exec("select logid, user, content from HsLogTable order by id");
        while (query.next())
            entries << Entry{query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()};
        return entries;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
    }
    void cleanupTestCase() { ProcessRunner::SetInstance(nullptr); }

    void init()
    {
        for (const QString& name : QDir(Utility::s_DataBasePath).entryList(QStringList{"HsLog.db.damaged-*"}))
            QFile::remove(Utility::s_DataBasePath + "/" + name);
        ClearLocalWords();
        SpcData::Writer(SysReg::OperationLogOn, 1);
        m_Commands.used = 37;
        QVERIFY(Start(LogParam()));
        QSqlQuery(g_LogVarEvent.GetLogDB()).exec("delete from HsLogTable");
        g_LogVarEvent.Refresh();
    }

    // A write is logged only while logging is on, and only for the log
    // variable of its register and kind.
    void writesThatAreLogged_data()
    {
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<bool>("loggingOn");
        QTest::addColumn<QList<Entry>>("entries");
        QTest::newRow("bit variable") << quint16(10) << BitAttribute << true << QList<Entry>{{0, "", "v"}};
        QTest::newRow("word variable") << quint16(20) << WordAttribute << true << QList<Entry>{{1, "", "v"}};
        QTest::newRow("word write to the bit variable's word")
            << quint16(10) << quint16(WordAttribute) << true << QList<Entry>{};
        QTest::newRow("another register") << quint16(11) << BitAttribute << true << QList<Entry>{};
        QTest::newRow("logging off") << quint16(10) << BitAttribute << false << QList<Entry>{};
        // the users' names and passwords never reach the log
        QTest::newRow("a user's password") << quint16(64650) << WordAttribute << true << QList<Entry>{};
    }

    void writesThatAreLogged()
    {
        QFETCH(quint16, address);
        QFETCH(quint16, attribute);
        QFETCH(bool, loggingOn);
        QFETCH(QList<Entry>, entries);
        SpcData::Writer(SysReg::OperationLogOn, loggingOn ? 1 : 0);
        g_LogVarEvent.CheckLog(address, 0, attribute, "v");
        QCOMPARE(Entries(), entries);
        QCOMPARE(g_LogVarEvent.Refresh(), !entries.isEmpty());
        QVERIFY(!g_LogVarEvent.Refresh());
    }

    // Every entry carries the panel's clock, which need not be the system's
    // (a test's, or one set back a day): a login, a write and a logout made
    // in this order stand in this order with the panel's seconds, whatever
    // way the two clocks differ.
    void entriesTakeThePanelsClock_data()
    {
        QTest::addColumn<qint64>("offset");   // panel clock minus the system's, in seconds
        QTest::newRow("a day behind") << qint64(-86400);
        QTest::newRow("a year ahead") << qint64(366 * 86400);
    }
    void entriesTakeThePanelsClock()
    {
        QFETCH(qint64, offset);
        const qint64 start = QDateTime::currentSecsSinceEpoch() + offset;
        qint64 now = start;
        PanelClock::SetSource([&now] { return QDateTime::fromSecsSinceEpoch(now); });
        const auto restore = qScopeGuard([] { PanelClock::SetSource({}); });
        g_LogVarEvent.LogUser(LogVarEvent::LoginId, "op", "user login: op");
        ++now;
        g_LogVarEvent.CheckLog(20, 0, WordAttribute, "120");
        ++now;
        g_LogVarEvent.LogUser(LogVarEvent::LogoutId, QString(), "user logout");
        QList<qint64> times;
        QList<int> ids;
        QSqlQuery query(g_LogVarEvent.GetLogDB());
        QVERIFY(query.exec("select stime, logid from HsLogTable order by stime, id"));
        while (query.next()) {
            times << query.value(0).toLongLong();
            ids << query.value(1).toInt();
        }
        QCOMPARE(ids, (QList<int>{LogVarEvent::LoginId, 1, LogVarEvent::LogoutId}));
        QCOMPARE(times, (QList<qint64>{start, start + 1, start + 2}));
    }

    // Damage that arises in HsLog.db while the panel runs (a page of the
    // log written over): the entry that meets it is stored in a new log,
    // and so are the ones after; the damaged file is kept aside under a
    // dated name that the warning gives.
    void aLogDamagedWhileRunningIsSetAside_data()
    {
        QTest::addColumn<bool>("newestRows");
        QTest::newRow("the log's first page") << false;
        QTest::newRow("the page of the newest entries") << true;
    }
    void aLogDamagedWhileRunningIsSetAside()
    {
        QFETCH(bool, newestRows);
        const QString file = Utility::s_DataBasePath + "/HsLog.db";
        QVERIFY(Fill(300));
        QVERIFY(DamagedPages::Damage(file, "HsLogTable",
                                     newestRows ? DamagedPages::Page::NewestRows : DamagedPages::Page::First));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^database " + QRegularExpression::escape(file)
                                                              + " was damaged \\(.*malformed.*\\): kept as "
                                                              + QRegularExpression::escape(file)
                                                              + ".damaged-\\d{14}, a new one started$"));
        g_LogVarEvent.CheckLog(20, 0, WordAttribute, "120");
        g_LogVarEvent.LogUser(LogVarEvent::LogoutId, QString(), "user logout");
        QCOMPARE(Entries(), (QList<Entry>{{1, "", "120"}, {LogVarEvent::LogoutId, "", "user logout"}}));
        QVERIFY(g_LogVarEvent.Refresh());
        const QStringList aside = QDir(Utility::s_DataBasePath).entryList(QStringList{"HsLog.db.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(PanelFiles::FileBytes(Utility::s_DataBasePath + "/" + aside.first()).contains(QByteArray(4096, 0x5a)));
    }

    void theNewest5000AreKept()
    {
        QVERIFY(Fill(LogVarEvent::MaxEntries));
        QVERIFY(g_LogVarEvent.UpdateLogSql({1, 99999, "op", "newest"}));
        const QList<Entry> entries = Entries();
        QCOMPARE(entries.size(), LogVarEvent::MaxEntries);
        QCOMPARE(entries.first().content, QString("1"));
        QCOMPARE(entries.last(), (Entry{1, "op", "newest"}));
    }

    // On a disk more than 94 % full each new entry first gives up the
    // oldest, whatever the count; below the limit and with room nothing goes.
    void aNearlyFullDiskGivesUpTheOldest_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("dropped");
        QTest::newRow("disk at 95 %") << 10 << 95 << 1;
        QTest::newRow("disk at 94 %") << 10 << 94 << 0;
        QTest::newRow("4999 entries") << LogVarEvent::MaxEntries - 1 << 37 << 0;
    }
    void aNearlyFullDiskGivesUpTheOldest()
    {
        QFETCH(int, entries);
        QFETCH(int, used);
        QFETCH(int, dropped);
        QVERIFY(Fill(entries));
        m_Commands.used = used;
        QVERIFY(g_LogVarEvent.UpdateLogSql({1, 99999, "op", "newest"}));
        const QList<Entry> stored = Entries();
        QCOMPARE(stored.size(), entries - dropped + 1);
        QCOMPARE(stored.first().content, QString::number(dropped));
        QCOMPARE(stored.last(), (Entry{1, "op", "newest"}));
    }

    // A start on a full disk makes HsLog.db but not its table: once the
    // disk has room the next entry makes the table and is stored.
    void aStartOnAFullDiskLogsOnceThereIsRoom()
    {
        QVERIFY(QFile::remove(Utility::s_DataBasePath + "/HsLog.db"));
        {
            FullStick full(0);
            QVERIFY(full.IsSet());
            QVERIFY(g_LogVarEvent.Init());
        }
        QVERIFY(g_LogVarEvent.UpdateLogSql({1, 99999, "op", "with room again"}));
        QCOMPARE(Entries(), (QList<Entry>{{1, "op", "with room again"}}));
    }

    // A change of the project language tells the log tables once, as their
    // variable names change with it; no entry is made for it.
    void aLanguageChangeIsToldOnce()
    {
        // two project languages
        const QByteArray settings = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(0) << qint8(0) << qint8(2) << QStringLiteral("English") << false << qint8(5) << false << false
              << QColor(Qt::red) << false << qint8(3) << false << QString() << false << QString();
        });
        QDataStream stream(settings);
        g_PublicFnc.Init(stream);
        const auto restore = qScopeGuard([] {
            g_PublicFnc.SetLanguage(0);
            g_PublicFnc.Refresh100ms();
            g_LogVarEvent.Refresh();
        });
        QVERIFY(!g_LogVarEvent.Refresh());
        g_PublicFnc.SetLanguage(1);
        g_PublicFnc.Refresh100ms();
        QCOMPARE(g_PublicFnc.GetLanguage(), quint8(1));
        QVERIFY(g_LogVarEvent.Refresh());
        QVERIFY(!g_LogVarEvent.Refresh());
        QVERIFY(Entries().isEmpty());
    }

    // Texts are bound, never part of the statement.
    void quotesAreStoredAsTheyAre()
    {
        QVERIFY(g_LogVarEvent.UpdateLogSql({6000, 1, "o'brien", "user login: o'brien\"); drop table HsLogTable;--"}));
        QCOMPARE(Entries(), (QList<Entry>{{6000, "o'brien", "user login: o'brien\"); drop table HsLogTable;--"}}));
    }

    // A log file that cannot be opened (a folder stands in its place):
    // the panel starts, logging is off, and neither a logged write nor a
    // login leaves an entry or tells the tables to re-read; once the file
    // can be opened again, the next start logs as before.
    void aLogThatCannotOpenStoresNothing()
    {
        const QString file = Utility::s_DataBasePath + "/HsLog.db";
        g_LogVarEvent.GetLogDB().close();
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        auto restore = qScopeGuard([file] { QDir(file).removeRecursively(); });
        QVERIFY(Start(LogParam()));
        QVERIFY(!g_LogVarEvent.Enabled());
        QVERIFY(!g_LogVarEvent.GetLogDB().isOpen());
        g_LogVarEvent.CheckLog(10, 0, BitAttribute, "v");
        g_LogVarEvent.LogUser(LogVarEvent::LoginId, "boss", "user login: boss");
        QVERIFY(!g_LogVarEvent.UpdateLogSql({6001, 1, "", "user logout"}));
        QVERIFY(!g_LogVarEvent.Refresh());
        QVERIFY(QFileInfo(file).isDir());

        restore.dismiss();
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(Start(LogParam()));
        QVERIFY(g_LogVarEvent.Enabled());
        g_LogVarEvent.CheckLog(10, 0, BitAttribute, "v");
        QCOMPARE(Entries(), (QList<Entry>{{0, "", "v"}}));
    }

    void aDamagedLogParamIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no end byte") << LogParam(true, false);
        QTest::newRow("cut in a variable") << LogParam().left(12);
        QTest::newRow("empty") << QByteArray();
    }

    void aDamagedLogParamIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Start(bytes));
        QVERIFY(!g_LogVarEvent.Enabled());
        g_LogVarEvent.CheckLog(10, 0, BitAttribute, "v");
        QVERIFY(Start(LogParam(false)));
        QVERIFY(!g_LogVarEvent.Enabled());
    }
};

QTEST_MAIN(TestOperationLog)
#include "tst_operationlog.moc"
