// The history data and the operation log at their sizes: 8 history groups
// of 100,000 rows each in a real HsData.db, and the operation log at its
// limit of 5,000 entries in a real HsLog.db. Prints each figure beside a
// reference and their ratio:
// - a sampling pass of all 8 groups at their row limit (each deletes its
//   oldest row and inserts one), beside the 8 full counts a pass would cost
//   if it counted the tables each second;
// - the history data table reading its group anew (the first 256 rows,
//   newest first), as a new table of a frame reads it and, after a change,
//   at the sampler's signal, beside the same read of a table without the
//   index on the start time (a full sort); and scrolled far on, the next
//   rows fetched, beside the first rows read after a change;
// - the operation log table reading the log anew, unchanged and after a
//   change, and one new entry at the limit.
// It never fails on time.
#include "CommandRecorder.h"
#include "DataAccess.h"
#include "HsDataSchema.h"
#include "HsDataSpl.h"
#include "LogVarEvent.h"
#include "ObjectContext.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "PanelServices.h"
#include "ProcessRunner.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"
#include "datatables/HsSqlModel.h"
#include "datatables/LogVarModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int Groups = 8;
constexpr int Items = 4;
constexpr int Rows = 100000;
constexpr int Passes = 20;

QByteArray HsParam()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << true << qint32(Groups);
        for (int g = 0; g < Groups; ++g) {
            s << false << false << true << qint16(1);
            PanelFiles::Triple(s, 900, 6 << 13);
            s << false << qint32(Rows) << qint32(0);
            PanelFiles::Triple(s, 901, 6 << 13);
            s << qint32(Items);
            for (int i = 0; i < Items; ++i)
                PanelFiles::Triple(s, quint16(10 + i));
            s << QStringLiteral(",?").repeated(Items);
        }
        s << qint32(Groups);
        for (int g = 0; g < Groups; ++g)
            s << qint32(0);
        s << qint32(Groups);
        for (int g = 0; g < Groups; ++g) {
            s << qint32(Items);
            for (int i = 0; i < Items; ++i)
                s << qint8(1);
            s << qint32(Items);
            for (int i = 0; i < Items; ++i)
                s << false;
            s << qint32(Items);
            for (int i = 0; i < Items; ++i)
                s << 1.0f;
            s << qint32(Items);
            for (int i = 0; i < Items; ++i)
                s << 0.0f;
        }
        s << quint8(0xCD);
    });
}

// The model part of a history table's record over group 0.
QByteArray HistoryModelRecord()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << qint16(0) << QList<qint8>{1, 1, 1, 1} << QList<bool>{false, false, false, false}
          << QList<double>{1, 1, 1, 1} << QList<double>{0, 0, 0, 0} << QList<qint16>{0, 1, 2, 3, 4, 5};
        QVector<QStringList> titles;
        for (int c = 0; c < 6; ++c)
            titles << QStringList{QStringLiteral("c%1").arg(c)};
        s << titles << QStringLiteral("hh:mm:ss") << QStringLiteral("hh:mm:ss");
    });
}

QByteArray LogModelRecord()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << QColor(Qt::white) << QVector<QFont>{QFont()}
          << QVector<QStringList>{{"time"}, {"user"}, {"content"}} << QVector<QFont>{QFont()}
          << QVector<QColor>{QColor(Qt::black)};
    });
}

double Ms(const std::function<void()>& work, int times = 1)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        work();
    return timer.nsecsElapsed() / 1e6 / times;
}

// The time of `work` alone, each time after an untimed `before`.
double MsAfter(const std::function<void()>& before, const std::function<void()>& work, int times)
{
    qint64 ns = 0;
    for (int i = 0; i < times; ++i) {
        before();
        QElapsedTimer timer;
        timer.start();
        work();
        ns += timer.nsecsElapsed();
    }
    return ns / 1e6 / times;
}

void Row(const char* what, double ms, const char* reference, double referenceMs)
{
    std::printf("%-52s %9.3f ms   %-40s %9.3f ms   ratio %6.3f\n", what, ms, reference, referenceMs,
                referenceMs > 0 ? ms / referenceMs : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion("V109");
    QTemporaryDir root;
    PanelPaths::Use(root.path());
    QDir().mkpath(Utility::s_PathFileFolder);
    CommandRecorder commands;
    ProcessRunner::SetInstance(&commands);
    ClearLocalWords();

    QFile file(Utility::s_PathFileFolder + "/HsParam");
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(HsParam());
    file.close();

    HsDataSpl sampler;
    sampler.SetCapacity([] { return 10; });
    if (!sampler.Init() || !sampler.DatabaseOpen()) {
        std::printf("HsData.db did not open\n");
        return 1;
    }
    QSqlDatabase db = sampler.Database();
    const double filled = Ms([&] {
        for (int g = 0; g < Groups; ++g) {
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(HsDataSchema::InsertStatement(g, Items));
            for (int r = 0; r < Rows; ++r) {
                insert.addBindValue(qint64(r) * 1000);
                insert.addBindValue(qint64(r) * 1000);
                for (int i = 0; i < Items; ++i)
                    insert.addBindValue(QString::number(r % 1000));
                insert.exec();
            }
            db.commit();
        }
    });
    // a copy of group 0 without the index, for the reference read
    QSqlQuery(db).exec("create table Unindexed as select * from HsData0");
    std::printf("%d groups of %d rows (%d items) written in %.0f ms\n\n", Groups, Rows, Items, filled);

    // the sampler as the panel starts it: one count per table, once
    HsDataSpl started;
    started.SetCapacity([] { return 10; });
    const double init = Ms([&] { started.Init(); });
    const double counts = Ms([&] {
        for (int g = 0; g < Groups; ++g) {
            QSqlQuery count(db);
            count.exec(QStringLiteral("select count(*) from HsData%1").arg(g));
            count.next();
        }
    });
    Row("start-up of the sampler (reads, one count a table)", init, "the 8 full counts alone", counts);
    const double pass = Ms([&] { started.Refresh(); }, Passes);
    Row("one sampling pass, 8 groups at their limit", pass, "8 full counts (one pass's, if counted)", counts);
    std::printf("    rows of group 0 after %d passes: %lld (limit %d)\n", Passes, started.RowCount(0), Rows);

    // the history data table's read at each signal: the first rows shown
    const QByteArray record = HistoryModelRecord();
    QDataStream stream(record);
    HsSqlModel model(stream, &started);
    const double reread = Ms([&] {
        model.slotUpdate(0);
        model.rowCount();
    }, Passes);
    QSqlQueryModel unindexed;
    const double sorted = Ms([&] {
        unindexed.setQuery("select * from Unindexed order by stime desc", started.Database());
        unindexed.rowCount();
    }, Passes);
    Row("history table: group read anew, newest first", reread, "the same without the start-time index", sorted);
    // at the sampler's signal the group changed: one row changes before each read
    QSqlDatabase shown = started.Database();
    const double changedRead = MsAfter(
        [&] {
            QSqlQuery change(shown);
            if (!change.exec("update HsData0 set data0 = data0 + 1 where rowid = (select max(rowid) from HsData0)"))
                std::printf("    the change failed: %s\n", qPrintable(change.lastError().text()));
        },
        [&] {
            model.slotUpdate(0);
            model.rowCount();
        },
        Passes);
    Row("history table: group read anew after a change", changedRead, "the same without the start-time index",
        sorted);
    // Scrolled on: the view asks for 255 rows more at a time. The next block
    // after 10,201 rows, the database as it stood, and after another
    // group's row changed (the table's rows held are read again to see
    // whether they still come first).
    const auto scrolled = [&] {
        model.slotUpdate(0);
        for (int i = 0; i < 39; ++i)
            model.fetchMore(QModelIndex());
    };
    const double nextBlock = MsAfter(scrolled, [&] { model.fetchMore(QModelIndex()); }, 5);
    const double nextChanged = MsAfter(
        [&] {
            scrolled();
            QSqlQuery change(shown);
            if (!change.exec("update HsData1 set data0 = data0 + 1 where rowid = (select max(rowid) from HsData1)"))
                std::printf("    the change failed: %s\n", qPrintable(change.lastError().text()));
        },
        [&] { model.fetchMore(QModelIndex()); }, 5);
    // a table reads rows past a block for the blocks after it: the nine
    // blocks after 10,201 rows one after another, a block's share
    const double nineBlocks = MsAfter(scrolled, [&] {
        for (int i = 0; i < 9; ++i)
            model.fetchMore(QModelIndex());
    }, 5) / 9;
    Row("history table: 255 rows more after 10,201", nextBlock, "the first rows read anew after a change",
        changedRead);
    Row("history table: each of the 9 blocks after 10,201", nineBlocks, "the first rows read anew after a change",
        changedRead);
    Row("history table: 255 rows more, another group changed", nextChanged,
        "the first rows read anew after a change", changedRead);

    // the operation log at its limit
    QFile logParam(Utility::s_PathFileFolder + "/LogParam");
    if (!logParam.open(QIODevice::WriteOnly))
        return 1;
    logParam.write(PanelFiles::LogParam());
    logParam.close();
    g_LogVarEvent.Init();
    QSqlDatabase logDb = g_LogVarEvent.GetLogDB();
    QSqlQuery(logDb).exec("delete from HsLogTable");
    logDb.transaction();
    QSqlQuery fill(logDb);
    fill.prepare("insert into HsLogTable(stime, user, content, logid) values(?, 'op', ?, 0)");
    for (int i = 0; i < LogVarEvent::MaxEntries; ++i) {
        fill.addBindValue(i);
        fill.addBindValue(QString::number(i));
        fill.exec();
    }
    logDb.commit();
    SpcData::Writer(SysReg::OperationLogOn, 1);
    const QByteArray logRecord = LogModelRecord();
    QDataStream logStream(logRecord);
    LogVarModel logModel(logStream, &g_LogVarEvent);
    const double logRead = Ms([&] {
        logModel.slotUpdate();
        logModel.rowCount();
    }, Passes);
    const double entry = Ms([&] { g_LogVarEvent.UpdateLogSql({0, 99999, "op", "new"}); }, Passes);
    Row("log table: 5,000 entries read anew", logRead, "one new entry at the limit", entry);
    const double changedLogRead = MsAfter(
        [&] {
            QSqlQuery change(logDb);
            if (!change.exec("update HsLogTable set user = 'op' where id = (select max(id) from HsLogTable)"))
                std::printf("    the change failed: %s\n", qPrintable(change.lastError().text()));
        },
        [&] {
            logModel.slotUpdate();
            logModel.rowCount();
        },
        Passes);
    Row("log table: 5,000 entries read anew after a change", changedLogRead, "one new entry at the limit", entry);

    ProcessRunner::SetInstance(nullptr);
    return 0;
}
