#include "AlarmItemTable.h"

#include "EditorGlobals.h"
#include "ProbeDataBase.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>

AlarmItemTable::AlarmItemTable(QObject* parent)
    : QThread(parent)
{
}

AlarmItemTable::~AlarmItemTable()
{
    wait();
}

int AlarmItemTable::SaveToStream(QDataStream& s) const
{
    const int count = qMin(alarms.size(), MaxAlarms);
    s << popupOnAlarm << popupPos << popupNumber << qint16(count);
    for (int i = 0; i < count; ++i)
        alarms.at(i).SaveToStream(s);
    return 0;
}

int AlarmItemTable::LoadFromStream(QDataStream& s)
{
    int count = 0;
    if (!Utility::IsProjectOlderThan(QStringLiteral("V107"))) {
        quint16 stored = 0;
        s >> popupOnAlarm >> popupPos >> popupNumber >> stored;
        count = stored;
    } else {
        // older projects have no pop-up settings and a one-byte count
        quint8 stored = 0;
        s >> stored;
        count = stored;
    }
    StreamRead::ReadRecords(s, count, alarms);
    // a damaged file is refused as a whole: nothing to probe
    if (!alarms.isEmpty() && s.status() == QDataStream::Ok)
        start();
    return 0;
}

void AlarmItemTable::run()
{
    // The panel's alarm history holds the same rows whatever the alarms are,
    // so the probe depends on the row count only.
    QMutexLocker lock(&g_DataBaseMutex);
    const qint64 rows = probeRows;
    const auto create = [](QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral(
            "create table if not exists HsAlarm(id INTEGER PRIMARY KEY autoincrement, stime INT8,etime INT8,"
            "alarm INT4 NOT NULL, ackType INT4, data0 TEXT, data1 TEXT, data2 TEXT, data3 TEXT, data4 TEXT, "
            "data5 TEXT, data6 TEXT, data7 TEXT)"));
    };
    const auto insert = [rows](QSqlDatabase& db) {
        for (qint64 i = 0; i < rows; ++i) {
            QSqlQuery query(db);
            if (!query.prepare(QStringLiteral(
                    "insert into HsAlarm(stime,etime,alarm,ackType,data0,data1,data2,data3,data4,data5,data6,"
                    "data7) values(?,?,?,?,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL)")))
                return false;
            query.addBindValue(quint64(1653576348) + quint64(i));
            query.addBindValue(quint64(1653576348) + quint64(i) + 1);
            query.addBindValue(int((i + 32768) % 65536));
            query.addBindValue(1);
            if (!query.exec())
                return false;
        }
        return true;
    };
    ProbeDataBase::Build(QStringLiteral("HsAlarm.db"), QStringLiteral("HsAlarmcon"), create, insert,
                         probeDbSize, probeReady);
}
