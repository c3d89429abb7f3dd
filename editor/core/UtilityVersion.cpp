#include "AppPaths.h"
#include "EditorGlobals.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <cmath>

bool Utility::OpenVersionTable(const QString& path)
{
    const QString file = path.isEmpty() ? AppPaths::InstallDir() + "/ProVersion.ini" : path;
    delete g_ProVersionIni;
    g_ProVersionIni = nullptr;
    if (!QFileInfo::exists(file))
        return false;
    g_ProVersionIni = new QSettings(file, QSettings::IniFormat);
    return true;
}

// Reads the ordinal of a version name; false when the table or key is missing.
static bool VersionOrdinal(const QString& name, uint& value)
{
    if (!g_ProVersionIni)
        return false;
    const QVariant v = g_ProVersionIni->value("Version/" + name);
    if (!v.isValid())
        return false;
    bool ok = false;
    value = v.toUInt(&ok);
    return ok;
}

uint Utility::VersionNumber(const QString& version)
{
    uint value = 0;
    return VersionOrdinal(version, value) ? value : 0;
}

int Utility::CompareVersion(const QString& a, const QString& b, bool* ok)
{
    uint va = 0, vb = 0;
    const bool both = VersionOrdinal(a, va) && VersionOrdinal(b, vb);
    if (ok)
        *ok = both;
    if (!both)
        return 0;
    return va > vb ? 1 : (va < vb ? -1 : 0);
}

void Utility::WaitThread(QThread* thread)
{
    if (!thread)
        return;
    while (thread->isRunning() && !thread->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    thread->quit();
}

qint64 Utility::RoundUp(qint64 value, qint64 step)
{
    if (step <= 0)
        return value;
    const qint32 steps = qint32(std::ceil(double(value) / double(step)));
    return qint64(steps) * step;
}
