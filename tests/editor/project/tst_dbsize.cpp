// Database-size estimates: the four probe databases the estimate builds in
// the work folder, the recipe probe's worst-case RecipeParam file, and the
// project root's check of the summed sizes against the panel's space.
#include "AlarmItemTable.h"
#include "DataBaseEstimate.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "LocalCodec.h"
#include "LogVarTable.h"
#include "MainWindow.h"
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
#include <QMutexLocker>
#include <QProgressBar>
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

// The connection names the probes open. The watcher in probesRunOneAfterAnother() matches them
// literally and ignores every other connection.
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
        // The block makes sure that the database and query objects are gone before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        // Opened read-only, SQLite does not create a missing file, so a probe that wrote nothing
        // cannot be hidden by an empty database made here.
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
                // A failed query is logged and gives an empty list; a failed open gives an empty
                // list as well.
                qWarning("%s", qPrintable(query.lastError().text()));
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
    // Without a row the result is an invalid QVariant, so callers need not check for an empty list
    // first.
    return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
}

// What SQLite itself says the database takes.
qint64 SqliteSize(const QString& path)
{
    // For example, 5 pages of 4096 bytes make 20480.
    return Value(path, "PRAGMA page_count").toLongLong() * Value(path, "PRAGMA page_size").toLongLong();
}

// The recorded size, the length of the file and SQLite's own page count must all agree. A size
// taken before the last pages reached the file would differ from the other two.
void CheckMeasured(const QString& path, qint64 measured)
{
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(measured > 0);
    QCOMPARE(measured, QFileInfo(path).size());
    QCOMPARE(measured, SqliteSize(path));
}

// The word 0x0102 becomes the bytes 02 01, whatever the byte order of the machine running the
// test.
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
    // A slot with the names R1 and R2 becomes R1, line feed, R2, line feed, line feed. The extra
    // line feed marks the end of the slot, so a slot without names is a single line feed.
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

// The types become the data columns in the same order: Group(3, {6, 0}) asks for 3 rows with a
// type 6 value in data0 and a type 0 value in data1.
StcHisdataSample Group(int samples, const QList<qint8>& types)
{
    StcHisdataSample group;
    group.sampleCnt = samples;
    for (qint8 type : types)
        group.items << Item(type);
    return group;
}

} // namespace

// The application directory is made once for the whole class, so the database files of one test
// are still there in the next. A test that needs a file to be absent removes it first.
class TestDbSize : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;

    // Starts the probe and waits up to 60 seconds. True means only that the run has ended:
    // failedProbeKeepsItsSize() gets true from a probe that failed. Whether there is a usable size
    // is told by the ready flag of the result.
    static bool RunProbe(HMI& root, DataBaseEstimate::Kind kind)
    {
        root.dataBaseEstimate->Start(kind);
        return root.dataBaseEstimate->Wait(kind, 60000);
    }
    static DataBaseEstimate::Probe Probe(const HMI& root, DataBaseEstimate::Kind kind)
    {
        return root.dataBaseEstimate->Result(kind);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
    }

    void cleanup()
    {
        // checkDataBaseSize() switches the messages on. They are switched off here, so that this
        // also happens when a check ends the test early.
        g_ShowMessageOn = false;
    }

    // Before its first run a probe counts nothing and is ready; the log and
    // alarm probes insert 5000 and 10000 rows.
    void probesBeforeTheirFirstRun()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        // An estimate of the test's own is needed, because the root's estimate has its log probe
        // started as soon as the root is built.
        const DataBaseEstimate estimate(*root);
        for (int kind = 0; kind < DataBaseEstimate::KindCount; ++kind) {
            const DataBaseEstimate::Probe probe = estimate.Result(DataBaseEstimate::Kind(kind));
            QCOMPARE(probe.size, qint64(0));
            QVERIFY(probe.ready);
        }
        QCOMPARE(estimate.Rows(DataBaseEstimate::Log), qint64(5000));
        QCOMPARE(estimate.Rows(DataBaseEstimate::Alarm), qint64(10000));
    }

    // The root starts the log probe when it is built: 5000 operation-log rows.
    void logProbeIsBuiltWithTheRoot()
    {
        // The file of an earlier test is removed, so the one examined below must come from this
        // root.
        QFile::remove(ProbeFile("HsLog.db"));
        QScopedPointer<HMI> root(NewSettledRoot());
        const QString path = ProbeFile("HsLog.db");
        // There is no call to RunProbe() here: the probe is expected to be done when
        // NewSettledRoot() returns.
        QVERIFY(Probe(*root, DataBaseEstimate::Log).ready);
        CheckMeasured(path, Probe(*root, DataBaseEstimate::Log).size);
        QCOMPARE(Value(path, "select count(*) from HsLogTable").toInt(), 5000);
        const QList<QVariantList> first = Rows(path, "select stime, user, content, logid, typeof(content) "
                                                     "from HsLogTable order by id limit 1");
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0][0].toLongLong(), 1653576348LL);
        QCOMPARE(first[0][1].toString(), QString::fromUtf8("操作用户名"));
        QCOMPARE(first[0][2].toString(), QString("32768"));
        QCOMPARE(first[0][3].toInt(), 7);
        // The storage type matters for the size: as text, 32768 takes 5 bytes in a row, as an
        // integer fewer.
        QCOMPARE(first[0][4].toString(), QString("text"));
        // The time goes up by one per row, so the last of 5000 rows is 4999 after the first.
        QCOMPARE(Value(path, "select max(stime) from HsLogTable").toLongLong(), 1653576348LL + 4999);
    }

    void alarmProbeRows()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        // One alarm is enough: the number of rows comes from the probe and not from the length of
        // the list.
        root->alarmItemTable->alarms << StcAlarmItem();
        QVERIFY(RunProbe(*root, DataBaseEstimate::Alarm));
        const QString path = ProbeFile("HsAlarm.db");
        QVERIFY(Probe(*root, DataBaseEstimate::Alarm).ready);
        CheckMeasured(path, Probe(*root, DataBaseEstimate::Alarm).size);
        QCOMPARE(Value(path, "select count(*) from HsAlarm").toInt(), 10000);
        QCOMPARE(Value(path, "select min(alarm) from HsAlarm").toInt(), 32768);
        // The numbers start at 32768, so the last of 10000 rows has 32768 + 9999 = 42767.
        QCOMPARE(Value(path, "select max(alarm) from HsAlarm").toInt(), 42767);
        // Counting the rows that break the rule checks all 10000 with one query: each alarm ends
        // one second after it starts and has ackType 1.
        QCOMPARE(Value(path, "select count(*) from HsAlarm where etime <> stime + 1 or ackType <> 1").toInt(), 0);
        QCOMPARE(Value(path, "select count(*) from HsAlarm where data0 is not null or data7 is not null").toInt(),
                 0);
        QCOMPARE(Value(path, "select min(stime) from HsAlarm").toLongLong(), 1653576348LL);
    }

    // One table per group named by its position, one text column per item,
    // as many rows as samples, each with the longest value of the item's
    // type as the text the panel stores.
    void historyProbeTables()
    {
        // The position in this list is the data type: type 0 gives 65535 and type 6 gives 999.999.
        // The column values below follow from it.
        QCOMPARE(DataBaseEstimate::HistoryProbeValues(),
                 (QStringList{"65535", "4294967295", "32767", "2147483647", "9999", "99999999", "999.999"}));
        QScopedPointer<HMI> root(NewSettledRoot());
        // The four groups use the types 0 to 6 once each and cover the special cases: several
        // rows, a group without items, one without samples, and a single row with four columns.
        root->hisdataSampleSet->groups = {Group(3, {6, 0}), Group(2, {}), Group(0, {1}), Group(1, {2, 3, 4, 5})};
        QVERIFY(RunProbe(*root, DataBaseEstimate::History));
        const QString path = ProbeFile("HsData.db");
        QVERIFY(Probe(*root, DataBaseEstimate::History).ready);
        CheckMeasured(path, Probe(*root, DataBaseEstimate::History).size);

        const QList<QVariantList> rows0 = Rows(path, "select stime, etime, data0, data1, typeof(data0), "
                                                     "typeof(data1) from HsData0");
        QCOMPARE(rows0.size(), 3);
        for (const QVariantList& row : rows0) {
            // One more than a signed 32-bit integer holds, so the times have to be read as 64-bit
            // values.
            QCOMPARE(row[0].toLongLong(), 2147483648LL);
            QCOMPARE(row[1].toLongLong(), 2147483648LL);
            QCOMPARE(row[2].toString(), QString("999.999"));
            QCOMPARE(row[3].toString(), QString("65535"));
            QCOMPARE(row[4].toString(), QString("text"));
            QCOMPARE(row[5].toString(), QString("text"));
        }
        // every table has the start-time index the panel gives it
        QCOMPARE(Rows(path, "select tbl_name from sqlite_master where type = 'index' and sql like '%(stime)' "
                            "order by tbl_name"),
                 (QList<QVariantList>{{"HsData0"}, {"HsData1"}, {"HsData2"}, {"HsData3"}}));
        // a group without items has only the two times
        QCOMPARE(Rows(path, "select * from HsData1").size(), 2);
        // table_info gives one row per column: HsData1 has just stime and etime, and the single
        // item of HsData2 makes it 3.
        QCOMPARE(Rows(path, "pragma table_info(HsData1)").size(), 2);
        // no samples: the table, but no rows
        QCOMPARE(Rows(path, "pragma table_info(HsData2)").size(), 3);
        QCOMPARE(Value(path, "select count(*) from HsData2").toInt(), 0);
        const QList<QVariantList> rows3 = Rows(path, "select data0, data1, data2, data3 from HsData3");
        QCOMPARE(rows3.size(), 1);
        QCOMPARE(rows3[0], (QVariantList{"32767", "2147483647", "9999", "99999999"}));
        QCOMPARE(Value(path, "select count(*) from HsData3 where typeof(data0) <> 'text' or typeof(data3) <> 'text'")
                     .toInt(),
                 0);
    }

    // The recipe probe sizes the recipe database from the worst-case
    // RecipeParam of V109, made in memory: no panel file is written.
    void recipeProbe()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        const QString precompiled = g_WorkDir + "/PreCompiled/RunTime";
        // With the folder removed first, its absence after the run shows that the probe wrote
        // nothing into it.
        QVERIFY(QDir(precompiled).removeRecursively());

        StcRecipe recipe;   // three 16-bit components
        recipe.ratioCount = 2;
        for (int lang = 0; lang < 6; ++lang)
            recipe.ratioNames[lang] = lang == 0 ? QStringList{"R1", "比例2"} : QStringList{"a", "b"};
        // 5 characters of one byte are rounded up to 3 words of two bytes, which leaves one byte
        // of padding.
        recipe.parts[1].dataType = 8;   // ASCII string of 5 characters: 3 words
        recipe.parts[1].totalDigits = 5;
        recipe.parts[2].dataType = 6;   // float: 2 words
        recipe.parts[2].fracDigits = 3;
        for (StcRecipePart& part : recipe.parts)
            part.values = QStringList{"1", "2"};
        recipe.UpdateOffsets(0);
        root->recipeDataSet->recipes << recipe;

        QVERIFY(RunProbe(*root, DataBaseEstimate::Recipe));
        // the project's own values are left alone
        QCOMPARE(root->recipeDataSet->recipes[0].parts[0].values, (QStringList{"1", "2"}));
        // The probe works on recipes of its own: here both values of the string component have
        // become the long test text, while the project's set still holds 1 and 2.
        QCOMPARE(root->dataBaseEstimate->ProbeRecipes()[0].parts[1].values,
                 (QStringList{QString::fromUtf8("最大值测试"), QString::fromUtf8("最大值测试")}));
        QVERIFY(!QFileInfo::exists(precompiled));

        const QString path = ProbeFile("Recipe.db");
        QVERIFY(Probe(*root, DataBaseEstimate::Recipe).ready);
        CheckMeasured(path, Probe(*root, DataBaseEstimate::Recipe).size);
        QCOMPARE(root->dataBaseEstimate->ProbeGroups().size(), 1);

        // per ratio: 65535; "最大" in GBK cut to 5 bytes and padded to 6; 999.999 as float
        QList<quint16> ratio{0xFFFF};
        // The two characters take 4 bytes, and two zero bytes fill up the 3 words. A third
        // character would need bytes 5 and 6, but only 5 belong to the string, so no half
        // character is expected.
        const QByteArray text = LocalCodec()->fromUnicode(QString::fromUtf8("最大")) + QByteArray(2, '\0');
        // Each pair of bytes becomes one word with the first byte low. The casts to quint8 keep
        // bytes above 127 from being sign-extended and spoiling the upper half.
        for (int i = 0; i < 6; i += 2)
            ratio << quint16(quint8(text[i]) | quint8(text[i + 1]) << 8);
        const float worst = 999.999f;
        quint32 bits = 0;
        // Copying the bytes gives the bit pattern of the float, where a plain conversion would
        // give the number 999 or 1000.
        std::memcpy(&bits, &worst, 4);
        // The low word of the float comes first, as the low byte does within each word.
        ratio << quint16(bits & 0xFFFF) << quint16(bits >> 16);
        // One ratio is 1 + 3 + 2 = 6 words. The recipe has two ratios with equal worst-case
        // values, so the same 6 words come twice, 24 bytes in all.
        QCOMPARE(Value(path, "select data from Recipe where id = 0").toByteArray(), LowByteFirst(ratio + ratio));

        QList<QStringList> ratioNames{{"R1", QString::fromUtf8("比例2")}};
        QList<QStringList> partNames{{"part1", "part2", "part3"}};
        // Slot 0 has ratio names of its own and slots 1 to 5 share a and b. The component names
        // are never set by this test, so the default names are expected in every slot.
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
        // Two ratios of 1 + 2 words need exactly 6; this row and the next miss that by one on
        // either side.
        QTest::newRow("one word short") << true << 1 << 5 << 0 << false;
        QTest::newRow("one word over") << true << 1 << 7 << 0 << false;
        QTest::newRow("not configured") << false << 1 << 6 << 0 << false;
        // The 9 bytes are the closing byte, the last two 16-bit values and the 32-bit count before
        // them. The recipe data is complete, and only the tail behind it is missing.
        QTest::newRow("truncated") << true << 1 << 6 << 9 << false;
        // The count is written as a signed 16-bit value, so 0xFFFF goes into the stream as -1.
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
        // Seven words, one more than fits, so that the row with a word too many has something to
        // write.
        const QList<quint16> words{1, 2, 3, 4, 5, 6, 7};
        // Writes the file field by field in the order the reader expects. The types set the width
        // of each value, so dropping a cast would shift everything behind it.
        QByteArray bytes = StreamBytes([&](QDataStream& s) {
            s << configured << qint16(groupCount);
            // The 40 is checked below as the group's mappingAddr.
            s << true << false << true << false << true << qint16(40) << qint16(2) << qint16(2);
            for (int lang = 0; lang < 6; ++lang)
                s << QStringList{"r0", "r1"};
            for (int lang = 0; lang < 6; ++lang)
                s << QStringList{"c0", "c1"};
            s << qint8(0) << qint8(1);
            s << qint32(2);
            s << qint8(0) << qint8(0) << qint16(0) << qint8(0) << qint8(0) << quint8(1) << qint16(0) << qint16(5);
            // The 16 in this second component record comes back as its WriteCode.
            s << qint8(0) << qint8(1) << qint16(2) << qint8(3) << qint8(16) << quint8(2) << qint16(1) << qint16(7);
            // The announced number of words always matches the words that follow, so the rows one
            // short and one over fail because of the ratios and not because of a broken stream.
            s << qint32(dataWords);
            for (int i = 0; i < dataWords; ++i)
                s << words[i];
            s << qint32(2) << quint16(5) << quint16(10) << qint32(2) << quint16(0) << quint16(0);
            s << qint8(0);
        });
        bytes.chop(cut);

        DataBaseEstimate* estimate = root->dataBaseEstimate;
        // A known earlier result: a rejected file must leave 777 but take the ready flag away, and
        // an accepted one must replace both.
        estimate->SetResult(DataBaseEstimate::Recipe, {777, true});
        // The database is built directly in the test thread, not by a probe run that takes the
        // mutex itself. The lock is given back before the first check, because a failing check
        // returns at once and would leave it held.
        g_DataBaseMutex.lock();
        estimate->BuildRecipeDataBase(bytes);
        g_DataBaseMutex.unlock();
        QCOMPARE(Probe(*root, DataBaseEstimate::Recipe).ready, ready);
        const QString path = ProbeFile("Recipe.db");
        if (!ready) {
            QCOMPARE(Probe(*root, DataBaseEstimate::Recipe).size, qint64(777));
            return;
        }
        CheckMeasured(path, Probe(*root, DataBaseEstimate::Recipe).size);
        const QList<StcRecipeBuildData> groups = estimate->ProbeGroups();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].mappingAddr, qint16(40));
        QCOMPARE(groups[0].partAddrs[1].WriteCode, qint8(16));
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
        // A folder with something in it stands where the file should be: it can neither be deleted
        // as a file nor opened as a database.
        QVERIFY(QDir().mkpath(path + "/blocked"));
        root->dataBaseEstimate->SetResult(DataBaseEstimate::Alarm, {777, true});
        // True although the probe fails, because the wait reports only the end of the run.
        QVERIFY(RunProbe(*root, DataBaseEstimate::Alarm));
        QVERIFY(!Probe(*root, DataBaseEstimate::Alarm).ready);
        QCOMPARE(Probe(*root, DataBaseEstimate::Alarm).size, qint64(777));
        // The folder has to go, or the alarm probes of the following tests could not make their
        // file either.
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

        // The watcher thread writes these counters while the test thread may read them, hence the
        // atomics. polls shows that the watcher ran at all.
        QAtomicInt stop(0), overlaps(0), whileHeld(0), polls(0);
        QMutex seenLock;
        QSet<QString> seen;
        QScopedPointer<QThread> watcher(QThread::create([&] {
            while (!stop.loadAcquire()) {
                // tryLock() never blocks, so the watcher keeps looking while a probe holds the
                // mutex, which is when it can see a connection. If it gets the lock itself, no
                // probe may be at work, and any probe connection it then finds is counted in
                // whileHeld.
                const bool held = g_DataBaseMutex.tryLock();
                int open = 0;
                for (const QString& name : QSqlDatabase::connectionNames()) {
                    if (!ProbeConnections.contains(name))
                        continue;
                    ++open;
                    // The set is also read by longProbesSeen() in the test thread.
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

        const QList<DataBaseEstimate::Kind> probes{DataBaseEstimate::Log, DataBaseEstimate::History,
                                                   DataBaseEstimate::Alarm, DataBaseEstimate::Recipe};
        DataBaseEstimate* estimate = root->dataBaseEstimate;
        const auto longProbesSeen = [&] {
            QMutexLocker lock(&seenLock);
            // Only the log and alarm probes are asked for: with 5000 and 10000 rows they last
            // longest. The other two may be over between two looks.
            return seen.contains("HsLogcon") && seen.contains("HsAlarmcon");
        };
        // The watcher must see the long probes at work for the counts to
        // mean anything; one held off the processor (a loaded two-core run)
        // can miss a probe's whole run, so the four are run again then, a
        // few times at the most, every round watched the same way.
        int rounds = 0;
        while (rounds == 0 || (rounds < 5 && !longProbesSeen())) {
            ++rounds;
            // With the mutex held, no probe can get past its start, so all four are certain to be
            // counted as running at the same time before the first one goes on.
            g_DataBaseMutex.lock();
            for (DataBaseEstimate::Kind probe : probes)
                estimate->Start(probe);
            QTRY_COMPARE(root->RunningWorkers(), 4);
            // The watcher is started once, while the probes still wait, and goes on through any
            // further rounds.
            if (rounds == 1)
                watcher->start();
            g_DataBaseMutex.unlock();
            for (DataBaseEstimate::Kind probe : probes)
                QVERIFY(estimate->Wait(probe, 60000));
            // The signal comes once per round and not once per probe, so the count equals the
            // number of rounds: 2 after the second.
            QTRY_COMPARE(finished.count(), rounds);
        }
        stop.storeRelease(1);
        // The thread uses variables of this function, so it has to end before they are judged and
        // before they go out of scope.
        watcher->wait();

        QCOMPARE(overlaps.loadAcquire(), 0);
        QCOMPARE(whileHeld.loadAcquire(), 0);
        QVERIFY(polls.loadAcquire() > 0);
        QVERIFY(longProbesSeen());
        for (const QString& name : ProbeConnections)
            QVERIFY(!QSqlDatabase::contains(name));
        for (DataBaseEstimate::Kind probe : probes)
            QVERIFY(Probe(*root, probe).ready);
        // The event loop runs a little longer, so that a surplus signal still on its way would
        // raise the count checked next.
        QTest::qWait(20);
        QCOMPARE(finished.count(), rounds);
        QCOMPARE(root->RunningWorkers(), 0);
    }

    // Loading the panel configuration starts the probe of each list that
    // holds entries; the history and recipe probes show the main window's
    // busy indicator while they wait for the databases.
    void loadStartsTheProbesOfFilledLists_data()
    {
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<bool>("recipes");
        QTest::newRow("empty lists") << false << false << false;
        QTest::newRow("groups") << true << false << false;
        QTest::newRow("alarms") << false << true << false;
        QTest::newRow("recipes") << false << false << true;
        QTest::newRow("all three") << true << true << true;
    }
    void loadStartsTheProbesOfFilledLists()
    {
        QFETCH(bool, groups);
        QFETCH(bool, alarms);
        QFETCH(bool, recipes);
        {
            // One root fills the lists and saves them. It is gone before a second root, whose
            // lists start empty, loads the same configuration.
            QScopedPointer<HMI> source(NewSettledRoot());
            if (groups)
                source->hisdataSampleSet->groups = {Group(2, {0, 6}), Group(1, {1})};
            if (alarms)
                source->alarmItemTable->alarms << StcAlarmItem();
            if (recipes)
                source->recipeDataSet->recipes << StcRecipe();
            QCOMPARE(source->SaveHMIConfig(), 0);
        }
        QProgressBar* bar = MainWindow::GetInstance()->findChild<QProgressBar*>("progressBar");
        QVERIFY(bar);
        // The main window is shared by all rows, so the indicator is hidden first; if it shows
        // later, this load has shown it.
        MainWindow::GetInstance()->SetBusyIndicator(false);
        QScopedPointer<HMI> root(NewSettledRoot());
        DataBaseEstimate* estimate = root->dataBaseEstimate;
        const QList<QPair<DataBaseEstimate::Kind, bool>> filled{
            {DataBaseEstimate::History, groups}, {DataBaseEstimate::Alarm, alarms}, {DataBaseEstimate::Recipe, recipes}};
        {
            // Holding the mutex keeps a started probe waiting. Without it a short probe could be
            // finished before the test asks whether it is running.
            QMutexLocker hold(&g_DataBaseMutex);
            QCOMPARE(root->LoadHMIConfig(ReadingContext()), 0);
            for (const auto& list : filled) {
                QCOMPARE(estimate->IsRunning(list.first), list.second);
                // a probe started waits for the databases
                if (list.second)
                    QVERIFY(!estimate->Wait(list.first, 50));
            }
            // The main window itself need not be on screen: isVisibleTo() tells whether the bar
            // would show if the window did.
            QCOMPARE(bar->isVisibleTo(MainWindow::GetInstance()), groups || recipes);
            // A maximum of 0, with a minimum of 0, is the form in which a QProgressBar shows
            // activity without a percentage.
            if (groups || recipes)
                QCOMPARE(bar->maximum(), 0);
        }
        for (const auto& list : filled) {
            // Also true for a probe that was never started, so all three kinds can be waited for
            // alike.
            QVERIFY(estimate->Wait(list.first, 60000));
            // Exactly one run for a filled list: a load that started a probe twice would show
            // here.
            QCOMPARE(estimate->FinishedRuns(list.first), list.second ? 1 : 0);
            QVERIFY(Probe(*root, list.first).ready);
        }
        MainWindow::GetInstance()->SetBusyIndicator(false);
    }

    // The editor's exit waits for a probe that still runs in the open
    // project's work folder; the folder goes only after it.
    void exitWaitsForRunningProbes()
    {
        QScopedPointer<HMI> root(NewSettledRoot());
        // ReleaseWorkDir() takes no root, so the probe's root has to be the global one.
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
        // Waits until the other thread really has the mutex. Otherwise the probe could take it
        // first and be done before the exit is tried.
        held.acquire();
        root->dataBaseEstimate->Start(DataBaseEstimate::Alarm);
        QTRY_VERIFY(root->dataBaseEstimate->IsRunning(DataBaseEstimate::Alarm));
        QNProject::ReleaseWorkDir();
        // Nothing here waits for the probe, so a finished run shows that ReleaseWorkDir() returned
        // only after it.
        QCOMPARE(root->dataBaseEstimate->FinishedRuns(DataBaseEstimate::Alarm), 1);
        QVERIFY(Probe(*root, DataBaseEstimate::Alarm).ready);
        QVERIFY(!QFileInfo::exists(g_WorkDir));
        holder->wait();
        // The root belongs to the scoped pointer, so the global is cleared before the root is
        // destroyed.
        g_HMI = nullptr;
        // The work folder is gone and the application directory is shared, so the folders are
        // opened again for the following tests.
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

        // 9728 * 1024, which is the 9728 KB of the first output line.
        const qint64 space = 9961472;
        const QString avail = QString::fromUtf8("数据库可用大小：9728 KB");
        // 20480 for the log plus 2 * 4096 makes 28672. The result is 0 and nothing is listed.
        QTest::newRow("only the log probe and the allowances")
            << false << false << false << qint64(0) << qint64(0) << qint64(0) << qint64(20480) << qint64(28672) << 0
            << QStringList();
        // Each of the three sizes would fill the space alone, but with empty lists none is added.
        QTest::newRow("sizes of absent tables do not count")
            << false << false << false << space << space << space << qint64(20480) << qint64(28672) << 0
            << QStringList();
        // The alarms, 2048 for the log and 8192 for the allowances give exactly the space, and a
        // sum equal to the limit still passes.
        QTest::newRow("exactly the space")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 << qint64(2048) << space << 0
            << QStringList();
        // The extra byte rounds the alarm size up to 9953280, which is the 9720 KB in the output:
        // the lines show rounded sizes.
        QTest::newRow("one byte over counts as 2048 over")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 + 1 << qint64(2048)
            << space + 2048 << 38
            << QStringList{avail, QString::fromUtf8("报警数据库大小：9720 KB")};
        QTest::newRow("a 1-byte log probe counts as 2048")
            << false << false << true << qint64(0) << qint64(0) << space - 8192 - 2048 << qint64(1) << space << 0
            << QStringList();
        // The total is the space plus the allowances of 8192. The log has no line of its own, so
        // only the available size appears.
        QTest::newRow("the log probe alone over the space: only the space is listed")
            << false << false << false << qint64(0) << qint64(0) << qint64(0) << space << space + 8192 << 38
            << QStringList{avail};
        // 5000000 rounds up to 2442 * 2048 = 5001216, which is 4884 KB. Twice that, plus 2048 for
        // the log and 8192, makes 10012672. The history size is left out because there are no
        // groups.
        QTest::newRow("recipes and alarms without groups: three lines")
            << true << false << true << qint64(5000000) << qint64(9000000) << qint64(5000000) << qint64(1)
            << qint64(10012672) << 38
            << QStringList{avail, QString::fromUtf8("配方数据库大小：4884 KB"),
                           QString::fromUtf8("报警数据库大小：4884 KB")};
        // 2048 + 9961472 + 2048 + 0 + 8192 = 9973760. The 1025 bytes of the alarms round up to
        // 2048, while a log size of 0 stays 0.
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
        // One default entry is enough to make a table count; its content does not matter here, as
        // the size is set by hand below.
        if (recipes)
            root->recipeDataSet->recipes << StcRecipe();
        if (groups)
            root->hisdataSampleSet->groups << StcHisdataSample();
        if (alarms)
            root->alarmItemTable->alarms << StcAlarmItem();
        // The sizes are put in directly and no probe is started after this, so the sums are exact
        // and do not depend on real database files.
        root->dataBaseEstimate->SetResult(DataBaseEstimate::Recipe, {recipeSize, true});
        root->dataBaseEstimate->SetResult(DataBaseEstimate::History, {historySize, true});
        root->dataBaseEstimate->SetResult(DataBaseEstimate::Alarm, {alarmSize, true});
        root->dataBaseEstimate->SetResult(DataBaseEstimate::Log, {logSize, true});
        g_ShowMessageOn = true;
        // Lines left by earlier work would otherwise be compared together with those of the check.
        Utility::ClearMessages();

        QCOMPARE(root->CheckDataBaseSize(), result);
        QCOMPARE(OutputTexts(), lines);
        QCOMPARE(root->availableDbSize, qint64(9961472));
        // The total is kept whether or not it fits, so it is compared in the passing rows too.
        QCOMPARE(root->computedDbSize, total);
    }
};

QTEST_MAIN(TestDbSize)
#include "tst_dbsize.moc"
