#include "EmulatorLaunch.h"

#include "AppPaths.h"
#include "ProcessRunner.h"
#include "ProjectZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList EmulatorLaunch::Arguments(bool online, const QStringList& links, const QSize& panelSize, bool english)
{
    QStringList arguments{online ? QStringLiteral("true") : QStringLiteral("false")};
    for (int i = 0; i < 3; ++i)
        arguments << links.value(i);
    arguments << QStringLiteral("%1*%2").arg(panelSize.width()).arg(panelSize.height());
    arguments << (english ? QStringLiteral("English") : QStringLiteral("Chinese"));
    return arguments;
}

bool EmulatorLaunch::PrepareFolder(const QString& package, const QString& appDir, const QString& hostMacroLib)
{
    const QString runTime = appDir + QStringLiteral("/RunTime");
    if (QFileInfo::exists(runTime))
        QDir(runTime).removeRecursively();
    QStringList files;
    QString problem;
    ProjectZip::ExtractDir(package, appDir, files, problem);
    if (!QFileInfo(runTime).isDir())
        return false;

    // The package holds the panel's own macro library; the emulator runs
    // the one built for this computer. A missing one is not reported: the
    // emulator then shows its macro library error page.
    const QString library = runTime + QStringLiteral("/libMacro.so");
    QFile::remove(library);
    QFile::copy(hostMacroLib, library);

    // A panel keeps the version of the editor that built its project apart
    // from the runtime folder; the emulator looks for it in the same place.
    const QString versionDir = appDir + QStringLiteral("/version");
    QDir().mkpath(versionDir);
    const QString version = versionDir + QStringLiteral("/version_QNTouch");
    QFile::remove(version);
    QFile::copy(runTime + QStringLiteral("/version"), version);
    return true;
}

bool EmulatorLaunch::Start(const QString& appDir, const QStringList& arguments)
{
    return ProcessRunner::Instance()->StartDetached(Program(), arguments, appDir);
}

QString EmulatorLaunch::Program()
{
    return AppPaths::InstallDir() + QStringLiteral("/QNPanel");
}
