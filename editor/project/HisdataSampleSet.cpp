#include "HisdataSampleSet.h"

#include "EditorGlobals.h"
#include "MainWindow.h"
#include "StreamRead.h"

#include <QDataStream>
#include <QMutexLocker>

HisdataSampleSet::HisdataSampleSet(QObject* parent)
    : QThread(parent)
    , probeValues{QStringLiteral("65535"),      QStringLiteral("4294967295"), QStringLiteral("32767"),
                  QStringLiteral("2147483647"), QStringLiteral("9999"),       QStringLiteral("99999999"),
                  QStringLiteral("999.999")}
{
    // started is emitted in the worker thread: the indicator is switched on
    // in the GUI thread
    MainWindow* window = MainWindow::GetInstance();
    connect(this, &QThread::started, window, [window] { window->SetBusyIndicator(true); },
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
    // The history probe database is not built yet; the run only takes its
    // turn among the probes.
    QMutexLocker lock(&g_DataBaseMutex);
}
