#include "HisdataSampleSet.h"

#include "EditorGlobals.h"
#include "ProbeDataBase.h"
#include "ShownState.h"
#include "StreamRead.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

HisdataSampleSet::HisdataSampleSet(QObject* parent)
    : QThread(parent)
    , probeValues{QStringLiteral("65535"),      QStringLiteral("4294967295"), QStringLiteral("32767"),
                  QStringLiteral("2147483647"), QStringLiteral("9999"),       QStringLiteral("99999999"),
                  QStringLiteral("999.999")}
{
    // started is emitted in the worker thread: the indicator is switched on
    // in the GUI thread
    connect(this, &QThread::started, QCoreApplication::instance(), [] { ShownState::Instance()->ShowBusy(true); },
            Qt::QueuedConnection);
}

HisdataSampleSet::~HisdataSampleSet()
{
    wait();
}

int HisdataSampleSet::SaveToStream(QDataStream& s) const
{
    const int count = qMin(groups.size(), MaxGroups);
    s << qint8(count);
    for (int i = 0; i < count; ++i)
        groups.at(i).SaveToStream(s);
    return 0;
}

int HisdataSampleSet::LoadFromStream(QDataStream& s)
{
    quint8 count = 0;
    s >> count;
    StreamRead::ReadRecords(s, count, groups);
    // a damaged file is refused as a whole: nothing to probe
    if (!groups.isEmpty() && s.status() == QDataStream::Ok)
        start();
    return 0;
}

void HisdataSampleSet::run()
{
    QMutexLocker lock(&g_DataBaseMutex);
    BuildDataBase();
}

QVariant HisdataSampleSet::ProbeValue(int dataType) const
{
    // bound as the number the panel stores, not as text
    const QString text = probeValues.value(dataType);
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = text.toDouble(&ok);
    if (ok)
        return real;
    return text.isNull() ? QVariant() : QVariant(text);
}

void HisdataSampleSet::BuildDataBase()
{
    // One table per group, named by its list position, with one column per
    // item named by the item's position; every group gets as many rows as
    // it keeps samples, each holding the longest value of its items' types.
    const QList<StcHisdataSample> probeGroups = groups;
    const auto create = [&probeGroups](QSqlDatabase& db) {
        for (int j = 0; j < probeGroups.size(); ++j) {
            QString columns;
            for (int i = 0; i < probeGroups.at(j).items.size(); ++i)
                columns += QStringLiteral(",data%1 NONE").arg(i);
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("create table if not exists HsData%1 (stime INT8, etime INT8 %2)")
                                .arg(j)
                                .arg(columns)))
                return false;
        }
        return true;
    };
    const auto insert = [this, &probeGroups](QSqlDatabase& db) {
        const QVariant time = qlonglong(2147483648LL);
        for (int j = 0; j < probeGroups.size(); ++j) {
            const StcHisdataSample& group = probeGroups.at(j);
            QString columns;
            QString marks;
            QVariantList values;
            for (int i = 0; i < group.items.size(); ++i) {
                columns += QStringLiteral(",data%1").arg(i);
                marks += QStringLiteral(",?");
                values << ProbeValue(group.items.at(i).dataType);
            }
            if (group.sampleCnt <= 0)
                continue;
            QSqlQuery query(db);
            if (!query.prepare(QStringLiteral("insert into HsData%1(stime,etime%2) values(?,?%3)")
                                   .arg(j)
                                   .arg(columns, marks)))
                return false;
            query.bindValue(0, time);
            query.bindValue(1, time);
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(2 + i, values.at(i));
            for (int n = 0; n < group.sampleCnt; ++n)
                if (!query.exec())
                    return false;
        }
        return true;
    };
    ProbeDataBase::Build(QStringLiteral("HsData.db"), QStringLiteral("HsDatacon"), create, insert, probeDbSize,
                         probeReady);
}
