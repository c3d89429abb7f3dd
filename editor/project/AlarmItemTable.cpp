#include "AlarmItemTable.h"

#include "EditorGlobals.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QMutexLocker>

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
    // The alarm probe database is not built yet; the run only takes its turn
    // among the probes.
    QMutexLocker lock(&g_DataBaseMutex);
}
