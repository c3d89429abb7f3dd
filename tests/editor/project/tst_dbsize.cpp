// Database-size estimates: the four probe databases the record threads build
// in the work folder, the recipe probe's worst-case RecipeParam files, and
// the project root's check of the summed sizes against the panel's space.
#include "AlarmItemTable.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "LocalCodec.h"
#include "LogVarTable.h"
#include "OutputRows.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>
#include <QtTest>
#include <cstring>

namespace {

const QStringList ProbeConnections{"HsLogcon", "HsDatacon", "HsAlarmcon", "RecipeCon"};

QString ProbeFile(const QString& name)
{
    return g_WorkDir + "/PreCompiled/DataBase/" + name;
}

// Rows of a query on a database file, through a connection of the test
// thread that is gone again when this returns.
QList<QVariantList> Rows(const QString& path, const QString& sql)
{
    QList<QVariantList> rows;
    const QString name = QStringLiteral("tst_dbsize_reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    rows << row;
                }
            } else {
                qWarning() << query.lastError().text();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QVariant Value(const QString& path, const QString& sql)
{
    const QList<QVariantList> rows = Rows(path, sql);
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

// What SQLite itself says the database takes.
qint64 SqliteSize(const QString& path)
{
    return Value(path, "PRAGMA page_count").toLongLong() * Value(path, "PRAGMA page_size").toLongLong();
}

void CheckMeasured(const QString& path, qint64 measured)
{
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(measured > 0);
    QCOMPARE(measured, QFileInfo(path).size());
    QCOMPARE(measured, SqliteSize(path));
}

QByteArray LowByteFirst(const QList<quint16>& words)
{
    QByteArray bytes;
    for (quint16 w : words)
        bytes += char(w & 0xFF), bytes += char(w >> 8);
    return bytes;
}

// The names blob of the recipe tables: each slot's names, each ended by a
// line feed, and one more line feed per slot.
QByteArray NamesBlob(const QList<QStringList>& langs)
{
    QByteArray blob;
    for (const QStringList& slot : langs) {
        for (const QString& name : slot)
            blob += name.toUtf8() + '\n';
        blob += '\n';
    }
    return blob;
}

StcHisdataItem Item(qint8 dataType)
{
    StcHisdataItem item;
    item.dataType = dataType;
    return item;
}

StcHisdataSample Group(int samples, const QList<qint8>& types)
{
    StcHisdataSample group;
    group.sampleCnt = samples;
    for (qint8 type : types)
        group.items << Item(type);
    return group;
}

} // namespace

class TestDbSize : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;

    static bool RunProbe(QThread* thread)
    {
        thread->start();
        return thread->wait(60000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void cleanup()
    {
        g_ShowMessageOn = false;
    }

    // The root starts the log probe when it is built: 5000 operation-log rows.
    void logProbeIsBuiltWithTheRoot()
    {
        QFile::remove(ProbeFile("HsLog.db"));
        QScopedPointer<HMI> root(NewSettledRoot());
        const QString path = ProbeFile("HsLog.db");
        QVERIFY(root->logVarTable->probeReady);
        CheckMeasured(path, root->logVarTable->probeDbSize);
        QCOMPARE(Value(path, "select count(*) from HsLogTable").toInt(), 5000);
        const QList<QVariantList> first = Rows(path, "select stime, user, content, logid, typeof(content) "
                                                     "from HsLogTable order by id limit 1");
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0][0].toLongLong(), 1653576348LL);
        QCOMPARE(first[0][1].toString(), QString::fromUtf8("操作用户名"));
        QCOMPARE(first[0][2].toString(), QString("32768"));
        QCOMPARE(first[0][3].toInt(), 7);
        QCOMPARE(first[0][4].toString(), QString("text"));
        QCOMPARE(Value(path, "select max(stime) from HsLogTable").toLongLong(), 1653576348LL + 4999);
    }

    void alarmProbeRows()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        root->alarmItemTable->alarms << StcAlarmItem();
        QVERIFY(RunProbe(root->alarmItemTable));
        const QString path = ProbeFile("HsAlarm.db");
        QVERIFY(root->alarmItemTable->probeReady);
        CheckMeasured(path, root->alarmItemTable->probeDbSize);
        QCOMPARE(Value(path, "select count(*) from HsAlarm").toInt(), 10000);
        QCOMPARE(Value(path, "select min(alarm) from HsAlarm").toInt(), 32768);
        QCOMPARE(Value(path, "select max(alarm) from HsAlarm").toInt(), 42767);
        QCOMPARE(Value(path, "select count(*) from HsAlarm where etime <> stime + 1 or ackType <> 1").toInt(), 0);
        QCOMPARE(Value(path, "select count(*) from HsAlarm where data0 is not null or data7 is not null").toInt(),
                 0);
        QCOMPARE(Value(path, "select min(stime) from HsAlarm").toLongLong(), 1653576348LL);
    }

    // One table per group named by its position, one column per item, as
    // many rows as samples, each with the longest value of the item's type.
    void historyProbeTables()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        root->hisdataSampleSet->groups = {Group(3, {6, 0}), Group(2, {}), Group(0, {1}), Group(1, {2, 3, 4, 5})};
        QVERIFY(RunProbe(root->hisdataSampleSet));
        const QString path = ProbeFile("HsData.db");
        QVERIFY(root->hisdataSampleSet->probeReady);
        CheckMeasured(path, root->hisdataSampleSet->probeDbSize);

        const QList<QVariantList> rows0 = Rows(path, "select stime, etime, data0, data1, typeof(data0), "
                                                     "typeof(data1) from HsData0");
        QCOMPARE(rows0.size(), 3);
        for (const QVariantList& row : rows0) {
            QCOMPARE(row[0].toLongLong(), 2147483648LL);
            QCOMPARE(row[1].toLongLong(), 2147483648LL);
            QCOMPARE(row[2].toDouble(), 999.999);
            QCOMPARE(row[3].toLongLong(), 65535LL);
            QCOMPARE(row[4].toString(), QString("real"));
            QCOMPARE(row[5].toString(), QString("integer"));
        }
        // a group without items has only the two times
        QCOMPARE(Rows(path, "select * from HsData1").size(), 2);
        QCOMPARE(Rows(path, "pragma table_info(HsData1)").size(), 2);
        // no samples: the table, but no rows
        QCOMPARE(Rows(path, "pragma table_info(HsData2)").size(), 3);
        QCOMPARE(Value(path, "select count(*) from HsData2").toInt(), 0);
        const QList<QVariantList> rows3 = Rows(path, "select data0, data1, data2, data3 from HsData3");
        QCOMPARE(rows3.size(), 1);
        QCOMPARE(rows3[0], (QVariantList{32767LL, 2147483647LL, 9999LL, 99999999LL}));
    }

    // The recipe probe writes the worst-case RecipeParam of V108 and of
    // V109, whose layouts are the same, and sizes the recipe database from
    // the V109 file.
    void recipeProbe()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        const QString v108 = root->GetPreCompiledParamDir(108) + "/RecipeParam";
        const QString v109 = root->GetPreCompiledParamDir(109) + "/RecipeParam";
        QFile::remove(v108);
        QFile::remove(v109);

        StcRecipe recipe;   // three 16-bit components
        recipe.ratioCount = 2;
        for (int lang = 0; lang < 6; ++lang)
            recipe.ratioNames[lang] = lang == 0 ? QStringList{"R1", "比例2"} : QStringList{"a", "b"};
        recipe.parts[1].dataType = 8;   // ASCII string of 5 characters: 3 words
        recipe.parts[1].totalDigits = 5;
        recipe.parts[2].dataType = 6;   // float: 2 words
        recipe.parts[2].fracDigits = 3;
        for (StcRecipePart& part : recipe.parts)
            part.values = QStringList{"1", "2"};
        recipe.UpdateOffsets(0);
        root->recipeDataSet->recipes << recipe;
        g_TargetVersion = "V102";

        QVERIFY(RunProbe(root->recipeDataSet));
        // the probe's thread writes its files without touching the build's target
        QCOMPARE(g_TargetVersion, QString("V102"));
        // the project's own values are left alone
        QCOMPARE(root->recipeDataSet->recipes[0].parts[0].values, (QStringList{"1", "2"}));
        QCOMPARE(root->recipeDataSet->probeRecipes[0].parts[1].values,
                 (QStringList{QString::fromUtf8("最大值测试"), QString::fromUtf8("最大值测试")}));

        QFile f108(v108), f109(v109);
        QVERIFY(f108.open(QIODevice::ReadOnly));
        QVERIFY(f109.open(QIODevice::ReadOnly));
        QCOMPARE(f109.readAll(), f108.readAll());

        const QString path = ProbeFile("Recipe.db");
        QVERIFY(root->recipeDataSet->probeReady);
        CheckMeasured(path, root->recipeDataSet->probeDbSize);
        QCOMPARE(root->recipeDataSet->probeGroups.size(), 1);

        // per ratio: 65535; "最大" in GBK cut to 5 bytes and padded to 6; 999.999 as float
        QList<quint16> ratio{0xFFFF};
        const QByteArray text = LocalCodec()->fromUnicode(QString::fromUtf8("最大")) + QByteArray(2, '\0');
        for (int i = 0; i < 6; i += 2)
            ratio << quint16(quint8(text[i]) | quint8(text[i + 1]) << 8);
        const float worst = 999.999f;
        quint32 bits = 0;
        std::memcpy(&bits, &worst, 4);
        ratio << quint16(bits & 0xFFFF) << quint16(bits >> 16);
        QCOMPARE(Value(path, "select data from Recipe where id = 0").toByteArray(), LowByteFirst(ratio + ratio));

        QList<QStringList> ratioNames{{"R1", QString::fromUtf8("比例2")}};
        QList<QStringList> partNames{{"part1", "part2", "part3"}};
        for (int lang = 1; lang < 6; ++lang) {
            ratioNames << QStringList{"a", "b"};
            partNames << QStringList{"part1", "part2", "part3"};
        }
        QCOMPARE(Value(path, "select data from RecipeRatio where id = 0").toByteArray(), NamesBlob(ratioNames));
        QCOMPARE(Value(path, "select data from RecipeElement where id = 0").toByteArray(), NamesBlob(partNames));
    }

    // The probe reads a RecipeParam file back; a file that is not configured,
    // damaged or whose data does not match its ratios leaves the probe not
    // ready and its size as it was.
    void recipeDataBaseFromFile_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("groupCount");
        QTest::addColumn<int>("dataWords");
        QTest::addColumn<int>("cut");   // bytes cut off the end
        QTest::addColumn<bool>("ready");
        // two components of 1 and 2 words, two ratios: 6 words
        QTest::newRow("consistent") << true << 1 << 6 << 0 << true;
        QTest::newRow("one word short") << true << 1 << 5 << 0 << false;
        QTest::newRow("one word over") << true << 1 << 7 << 0 << false;
        QTest::newRow("not configured") << false << 1 << 6 << 0 << false;
        QTest::newRow("truncated") << true << 1 << 6 << 9 << false;
        QTest::newRow("absurd group count") << true << 0xFFFF << 6 << 0 << false;
    }
    void recipeDataBaseFromFile()
    {
        QFETCH(bool, configured);
        QFETCH(int, groupCount);
        QFETCH(int, dataWords);
        QFETCH(int, cut);
        QFETCH(bool, ready);
        QScopedPointer<HMI> root(NewSettledRoot());
        const QList<quint16> words{1, 2, 3, 4, 5, 6, 7};
        QByteArray bytes = StreamBytes([&](QDataStream& s) {
            s << configured << qint16(groupCount);
            s << true << false << true << false << true << qint16(40) << qint16(2) << qint16(2);
            for (int lang = 0; lang < 6; ++lang)
                s << QStringList{"r0", "r1"};
            for (int lang = 0; lang < 6; ++lang)
                s << QStringList{"c0", "c1"};
            s << qint8(0) << qint8(1);
            s << qint32(2);
            s << qint8(0) << qint8(0) << qint16(0) << qint8(0) << qint8(0) << quint8(1) << qint16(0) << qint16(5);
            s << qint8(0) << qint8(1) << qint16(2) << qint8(3) << qint8(16) << quint8(2) << qint16(1) << qint16(7);
            s << qint32(dataWords);
            for (int i = 0; i < dataWords; ++i)
                s << words[i];
            s << qint32(2) << quint16(5) << quint16(10) << qint32(2) << quint16(0) << quint16(0);
            s << qint8(0);
        });
        bytes.chop(cut);
        const QString file = m_App->WriteFile("RecipeParamFixture", bytes);

        RecipeDataSet* set = root->recipeDataSet;
        set->probeDbSize = 777;
        set->probeReady = true;
        g_DataBaseMutex.lock();
        set->BuildRecipeDataBase(file);
        g_DataBaseMutex.unlock();
        QCOMPARE(set->probeReady, ready);
        const QString path = ProbeFile("Recipe.db");
        if (!ready) {
            QCOMPARE(set->probeDbSize, qint64(777));
            return;
        }
        CheckMeasured(path, set->probeDbSize);
        QCOMPARE(set->probeGroups.size(), 1);
        QCOMPARE(set->probeGroups[0].mappingAddr, qint16(40));
        QCOMPARE(set->probeGroups[0].partAddrs[1].WriteCode, qint8(16));
        QCOMPARE(Value(path, "select data from Recipe where id = 0").toByteArray(),
                 LowByteFirst(words.mid(0, 6)));
        const QList<QStringList> ratioNames = QVector<QStringList>(6, QStringList{"r0", "r1"}).toList();
        QCOMPARE(Value(path, "select data from RecipeRatio where id = 0").toByteArray(), NamesBlob(ratioNames));
    }

    // A probe whose file cannot be replaced keeps its old size and is not ready.
    void failedProbeKeepsItsSize()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        const QString path = ProbeFile("HsAlarm.db");
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path + "/blocked"));
        root->alarmItemTable->probeDbSize = 777;
        QVERIFY(RunProbe(root->alarmItemTable));
        QVERIFY(!root->alarmItemTable->probeReady);
        QCOMPARE(root->alarmItemTable->probeDbSize, qint64(777));
        QVERIFY(QDir(path).removeRecursively());
    }

    // The four probes take the databases mutex for their whole run: a watcher
    // never sees two probe connections at once, nor one while it holds the
    // mutex itself. The root counts them and signals once when all are done.
    void probesRunOneAfterAnother()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        root->hisdataSampleSet->groups = {Group(500, {0, 1, 6})};
        root->alarmItemTable->alarms << StcAlarmItem();
        root->recipeDataSet->recipes << StcRecipe();
        WorkersFinishedCount finished(root.data());

        QAtomicInt stop(0), overlaps(0), whileHeld(0), polls(0);
        QMutex seenLock;
        QSet<QString> seen;
        QScopedPointer<QThread> watcher(QThread::create([&] {
            while (!stop.loadAcquire()) {
                const bool held = g_DataBaseMutex.tryLock();
                int open = 0;
                for (const QString& name : QSqlDatabase::connectionNames()) {
                    if (!ProbeConnections.contains(name))
                        continue;
                    ++open;
                    QMutexLocker lock(&seenLock);
                    seen << name;
                }
                if (held) {
                    if (open)
                        whileHeld.ref();
                    g_DataBaseMutex.unlock();
                }
                if (open > 1)
                    overlaps.ref();
                polls.ref();
                QThread::yieldCurrentThread();
            }
        }));

        QList<QThread*> probes{root->logVarTable, root->hisdataSampleSet, root->alarmItemTable,
                               root->recipeDataSet};
        g_DataBaseMutex.lock();
        for (QThread* probe : probes)
            probe->start();
        QTRY_COMPARE(root->RunningWorkers(), 4);
        watcher->start();
        g_DataBaseMutex.unlock();
        for (QThread* probe : probes)
            QVERIFY(probe->wait(60000));
        stop.storeRelease(1);
        watcher->wait();

        QCOMPARE(overlaps.loadAcquire(), 0);
        QCOMPARE(whileHeld.loadAcquire(), 0);
        QVERIFY(polls.loadAcquire() > 0);
        // the long probes are certainly seen at work
        QVERIFY(seen.contains("HsLogcon"));
        QVERIFY(seen.contains("HsAlarmcon"));
        for (const QString& name : ProbeConnections)
            QVERIFY(!QSqlDatabase::contains(name));
        QVERIFY(root->logVarTable->probeReady && root->hisdataSampleSet->probeReady
                && root->alarmItemTable->probeReady && root->recipeDataSet->probeReady);
        QTRY_COMPARE(finished.count(), 1);
        QTest::qWait(20);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(root->RunningWorkers(), 0);
    }

    // The editor's exit waits for a probe that still runs in the open
    // project's work folder; the folder goes only after it.
    void exitWaitsForRunningProbes()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        g_HMI = root.data();
        root->alarmItemTable->alarms << StcAlarmItem();
        // Another thread holds the databases mutex for a while: the probe
        // waits for it at its start.
        QSemaphore held;
        QScopedPointer<QThread> holder(QThread::create([&held] {
            QMutexLocker lock(&g_DataBaseMutex);
            held.release();
            QThread::msleep(300);
        }));
        holder->start();
        held.acquire();
        root->alarmItemTable->start();
        QTRY_VERIFY(root->alarmItemTable->isRunning());
        QNProject::ReleaseWorkDir();
        QVERIFY(root->alarmItemTable->isFinished());
        QVERIFY(root->alarmItemTable->probeReady);
        QVERIFY(!QFileInfo::exists(g_WorkDir));
        holder->wait();
        g_HMI = nullptr;
        m_App->OpenEditorFolders();
    }

    // The sum of the present tables' sizes, each rounded up to 2048 bytes,
    // plus the log probe and two 4096-byte allowances, against 9961472 bytes.
    void checkDataBaseSize_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<qint64>("recipeSize");
        QTest::addColumn<qint64>("historySize");
        QTest::addColumn<qint64>("alarmSize");
        QTest::addColumn<qint64>("logSize");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("lines");

        const qint64 space = 9961472;
        const QString avail = QString::fromUtf8("数据库可用大小：9728 KB");
        QTest::newRow("only the log probe and the allowances")
            << false << false << false << qint64(0) << qint64(0) << qint64(0) << qint64(20480) << qint64(28672) << 0
            << QStringList();
        QTest::newRow("sizes of absent tables do not count")
            << false << false << false << space << space << space << qint64(20480) << qint64(28672) << 0
            << QStringList();
        QTest::newRow("exactly the space")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 << qint64(2048) << space << 0
            << QStringList();
        QTest::newRow("one byte over counts as 2048 over")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 + 1 << qint64(2048)
            << space + 2048 << 38
            << QStringList{avail, QString::fromUtf8("报警数据库大小：9720 KB")};
        QTest::newRow("a 1-byte log probe counts as 2048")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 << qint64(1) << space << 0
            << QStringList();
        QTest::newRow("the log probe alone over the space: only the space is listed")
            << false << false << false << qint64(0) << qint64(0) << qint64(0) << space << space + 8192 << 38
            << QStringList{avail};
        QTest::newRow("recipes and alarms without groups: three lines")
            << true << false << true << qint64(5000000) << qint64(9000000) << qint64(5000000) << qint64(1)
            << qint64(10012672) << 38
            << QStringList{avail, QString::fromUtf8("配方数据库大小：4884 KB"),
                           QString::fromUtf8("报警数据库大小：4884 KB")};
        QTest::newRow("all three tables")
            << true << true << true << qint64(2048) << space << qint64(1025) << qint64(0) << qint64(9973760) << 38
            << QStringList{avail, QString::fromUtf8("配方数据库大小：2 KB"), QString::fromUtf8("历史数据库大小：9728 KB"),
                           QString::fromUtf8("报警数据库大小：2 KB")};
    }
    void checkDataBaseSize()
    {
        QFETCH(bool, recipes);
        QFETCH(bool, groups);
        QFETCH(bool, alarms);
        QFETCH(qint64, recipeSize);
        QFETCH(qint64, historySize);
        QFETCH(qint64, alarmSize);
        QFETCH(qint64, logSize);
        QFETCH(qint64, total);
        QFETCH(int, result);
        QFETCH(QStringList, lines);
        QScopedPointer<HMI> root(NewSettledRoot());
        if (recipes)
            root->recipeDataSet->recipes << StcRecipe();
        if (groups)
            root->hisdataSampleSet->groups << StcHisdataSample();
        if (alarms)
            root->alarmItemTable->alarms << StcAlarmItem();
        root->recipeDataSet->probeDbSize = recipeSize;
        root->hisdataSampleSet->probeDbSize = historySize;
        root->alarmItemTable->probeDbSize = alarmSize;
        root->logVarTable->probeDbSize = logSize;
        g_ShowMessageOn = true;
        Utility::ClearMessages();

        QCOMPARE(root->CheckDataBaseSize(), result);
        QCOMPARE(OutputTexts(), lines);
        QCOMPARE(root->availableDbSize, qint64(9961472));
        QCOMPARE(root->computedDbSize, total);
    }
};

QTEST_MAIN(TestDbSize)
#include "tst_dbsize.moc"
