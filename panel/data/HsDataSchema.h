#pragma once
// The history-data database as the sampler writes it and the history chart
// and the history-data table read it: the file HsData.db in the panel's
// database folder, one table per history-data group named "HsData" and the
// group's number (its place in the HsParam file, from 0), with the columns
// stime and etime (milliseconds since the epoch, INT8) and one column per
// item of the group, "data0", "data1", ... (no type affinity; the sampler
// stores each value as the text it shows). Rows are trimmed oldest first by
// row id.
//
// Statement texts are built here from the group's number and item count
// only, never from a file's text. Each thread reads and writes through a
// connection of its own (Connection): SQLite serialises the writers, the
// busy time-out lets a reader wait for a writer's transaction.
#include <QSqlDatabase>
#include <QString>

namespace HsDataSchema {

// The columns before the items: stime, etime.
constexpr int FirstItemColumn = 2;
// How long a statement waits for another connection's transaction.
constexpr int BusyTimeoutMs = 5000;
// The write-ahead log is copied into the file once it holds this many pages
// (4 KB each), and cut back to LogLimitBytes when it starts over.
constexpr int LogCheckpointPages = 100;
constexpr int LogLimitBytes = 512 * 1024;

// <database folder>/HsData.db.
QString DatabaseFile();
// "HsData<group>".
QString TableName(int group);
// "data<item>".
QString ItemColumn(int item);
// "create table if not exists HsData<g>(stime INT8, etime INT8,data0 TEXT,...)".
QString CreateStatement(int group, int itemCount);
// "INSERT INTO HsData<g> VALUES(?,?,?...)": the two times, then one value
// per item.
QString InsertStatement(int group, int itemCount);

// The connection of that name on `file` (DatabaseFile() by default),
// opened; added on its first use. A connection is used by the thread that
// opened it only.
QSqlDatabase Connection(const QString& name, const QString& file = QString());

} // namespace HsDataSchema
