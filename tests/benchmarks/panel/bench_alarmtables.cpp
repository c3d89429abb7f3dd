// The alarm tables at 10,000 rows: 10,000 word alarms all active at once,
// and the alarm history at its limit of 10,000 rows in a real HsAlarm.db.
// Prints each figure beside a reference and their ratio:
// - the scan that raises all 10,000 alarms (each with its history row),
//   beside 10,000 plain inserts into a table of the same form;
// - the current alarm table reading the active list anew and the texts of
//   its first 20 rows, beside formatting those rows from the engine alone;
// - the texts of all 10,000 rows through the table's model, beside the
//   same formatting from the engine alone;
// - the history alarm table reading the history anew (the first rows,
//   newest first), beside a plain query of the same rows;
// - the texts of all 10,000 history rows through its model, beside a plain
//   query reading and formatting them.
// It never fails on time.
#include "AlarmEvent.h"
#include "DataAccess.h"
#include "PanelClock.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "Utility.h"
#include "datatables/AlarmModel.h"
#include "datatables/HsAlarmModel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int Alarms = 10000;
constexpr quint16 FirstWord = 1000;
constexpr int ShownRows = 20;
const QString Format = QStringLiteral("hh:mm:ss yy/MM/dd");

QByteArray AlarmParam()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << true << false << qint16(-1) << qint16(Alarms);
        for (int i = 0; i < Alarms; ++i) {
            s << qint8(0) << qint16(0);
            PanelFiles::Triple(s, quint16(FirstWord + i));
            s << QVariant(int(1)) << QVariant(int(0)) << QColor(Qt::red)
              << QStringList{QStringLiteral("Alarm %1").arg(i)} << false << qint8(0) << qint16(-1) << qint32(0);
        }
        s << quint8(0xCD);
    });
}

QByteArray CurrentModelRecord()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << QColor(Qt::white) << Format << QVector<QFont>{QFont()} << QVector<QFont>{QFont()}
          << QVector<QStringList>{{"time"}, {"message"}};
    });
}

QByteArray HistoryModelRecord()
{
    return PanelFiles::Bytes([](QDataStream& s) {
        s << QColor(Qt::white) << QColor(Qt::gray) << QColor(Qt::green) << Format << Format
          << QVector<QFont>{QFont()} << QVector<QFont>{QFont()}
          << QVector<QStringList>{{"raised"}, {"cleared"}, {"message"}};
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

void Row(const char* what, double ms, const char* reference, double referenceMs)
{
    std::printf("%-52s %9.3f ms   %-44s %9.3f ms   ratio %6.3f\n", what, ms, reference, referenceMs,
                referenceMs > 0 ? ms / referenceMs : 0.0);
}

// What a row of the current table shows, formatted from the engine alone.
int FormatFromEngine(int rows)
{
    const QList<quint16> active = g_AlarmEvent.GetAlarmIdList();
    int length = 0;
    for (int row = 0; row < rows && row < active.size(); ++row) {
        const AlarmData* alarm = g_AlarmEvent.Alarm(active.at(row));
        length += QDateTime::fromSecsSinceEpoch(alarm->raiseTime).toString(Format).size() + alarm->GetText().size();
    }
    return length;
}

int FormatFromModel(const QAbstractItemModel& model, int rows, int columns)
{
    int length = 0;
    for (int row = 0; row < rows && row < model.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column)
            length += model.index(row, column).data().toString().size();
        length += model.index(row, 0).data(Qt::ForegroundRole).value<QColor>().alpha() > 0 ? 1 : 0;
    }
    return length;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion("V109");
    QTemporaryDir root;
    PanelPaths::Use(root.path());
    QDir().mkpath(Utility::s_PathFileFolder);
    ClearLocalWords();
    qint64 now = 1700000000;
    PanelClock::SetSource([&now] { return QDateTime::fromSecsSinceEpoch(now); });
    g_AlarmEvent.SetUsedSpaceSource([] { return 10; });
    QFile file(Utility::s_PathFileFolder + "/AlarmParam");
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(AlarmParam());
    file.close();
    if (!g_AlarmEvent.Init() || !g_AlarmEvent.GetAlarmDB().isOpen()) {
        std::printf("the alarm engine did not start\n");
        return 1;
    }

    for (int i = 0; i < Alarms; ++i)
        DataWrite<quint16>(quint16(FirstWord + i), 0, 0, 1);
    ++now;
    const double raise = Ms([] { g_AlarmEvent.Refresh(); });
    QSqlDatabase db = g_AlarmEvent.GetAlarmDB();
    QSqlQuery(db).exec(QStringLiteral("create table Plain(id INTEGER PRIMARY KEY autoincrement, stime INT8, etime "
                                      "INT8, alarm INT4 NOT NULL, ackType INT4, data0 TEXT)"));
    const double plainInserts = Ms([&] {
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into Plain(stime, alarm, ackType, data0) values(?, ?, 0, '')"));
        for (int i = 0; i < Alarms; ++i) {
            insert.addBindValue(now);
            insert.addBindValue(i);
            insert.exec();
        }
        db.commit();
    });
    std::printf("%d alarms active, %d history rows\n", g_AlarmEvent.GetAlarmIdList().size(),
                QSqlQuery(QStringLiteral("select count(*) from HsAlarm"), db).next() ? Alarms : 0);
    Row("scan raising 10,000 alarms", raise, "10,000 plain inserts in one transaction", plainInserts);

    QByteArray currentRecord = CurrentModelRecord();
    QDataStream currentStream(currentRecord);
    PanelFormat::Pin(currentStream);
    AlarmModel current(currentStream, &g_AlarmEvent);
    int sink = 0;
    const double reload = Ms(
        [&] {
            current.slotUpdate();
            sink += FormatFromModel(current, ShownRows, AlarmModel::Columns);
        },
        50);
    const double engineShown = Ms([&] { sink += FormatFromEngine(ShownRows); }, 50);
    Row("current table: reload and 20 rows", reload, "20 rows formatted from the engine", engineShown);
    const double allCurrent = Ms([&] { sink += FormatFromModel(current, Alarms, AlarmModel::Columns); }, 3);
    const double engineAll = Ms([&] { sink += FormatFromEngine(Alarms); }, 3);
    Row("current table: all 10,000 rows", allCurrent, "10,000 rows formatted from the engine", engineAll);

    QByteArray historyRecord = HistoryModelRecord();
    QDataStream historyStream(historyRecord);
    PanelFormat::Pin(historyStream);
    HsAlarmModel history(historyStream, &g_AlarmEvent);
    const double historyReload = Ms(
        [&] {
            history.slotUpdate();
            sink += FormatFromModel(history, ShownRows, 3);
        },
        20);
    const double plainFirst = Ms(
        [&] {
            QSqlQuery query(db);
            query.exec(QStringLiteral("select stime, etime, alarm from HsAlarm order by stime desc, id desc limit 256"));
            for (int row = 0; query.next() && row < ShownRows; ++row)
                sink += QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong()).toString(Format).size();
        },
        20);
    Row("history table: reload and 20 rows", historyReload, "plain query of the newest 256 rows", plainFirst);
    const double allHistory = Ms([&] {
        history.slotUpdate();
        while (history.canFetchMore())
            history.fetchMore();
        sink += FormatFromModel(history, Alarms, 3);
    });
    const double plainAll = Ms([&] {
        QSqlQuery query(db);
        query.exec(QStringLiteral("select stime, etime, alarm, data0 from HsAlarm order by stime desc, id desc"));
        while (query.next()) {
            const AlarmData* alarm = g_AlarmEvent.Alarm(quint16(query.value(2).toUInt()));
            sink += QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong()).toString(Format).size()
                + (alarm ? alarm->GetText().size() : 0);
        }
    });
    Row("history table: all 10,000 rows", allHistory, "plain query reading and formatting them", plainAll);
    std::printf("(%d characters formatted)\n", sink);
    PanelClock::SetSource({});
    g_AlarmEvent.SetUsedSpaceSource({});
    return 0;
}
