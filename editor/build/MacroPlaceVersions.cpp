/*
 * Keeps a list of panel versions as a small text file in the build folder and turns it into a
 * refusal message. Store writes one version per line, Stored reads them back, and Refusal checks a
 * panel's version against what the last Store left.
 */
#include "MacroPlaceVersions.h"

#include "EditorGlobals.h"
#include "SafeCommit.h"

#include <QFile>
#include <QSaveFile>

QString MacroPlaceVersions::FilePath(const QString& makeDir)
{
    return makeDir + QStringLiteral("/MacroPlaceVersions");
}

QString MacroPlaceVersions::Store(const QString& makeDir, const QStringList& versions)
{
    const QString path = FilePath(makeDir);
    // An empty list is kept as no file at all, so an older list must go; a file that was never
    // there counts as success.
    if (versions.isEmpty()) {
        QFile old(path);
        return !old.exists() || old.remove() ? QString() : old.errorString();
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(versions.join(QLatin1Char('\n')).toLatin1() + '\n');
        if (SafeCommit::Commit(file))
            return QString();
    }
    return file.errorString();
}

QStringList MacroPlaceVersions::Stored(const QString& makeDir)
{
    QFile file(FilePath(makeDir));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    // Skipping empty parts drops the piece after the final newline that Store adds.
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString MacroPlaceVersions::Refusal(const QString& makeDir, const QString& version)
{
    const QStringList stored = Stored(makeDir);
    if (version.isEmpty()) {
        if (stored.isEmpty())
            return QString();
        return tr("宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址，在%2版本的触摸屏上宏指令会读写其他的地址，不能生成适用于所有触摸屏的U盘下载工程!")
            .arg(g_LastPanelVersion, stored.join(QStringLiteral(", ")));
    }
    if (!stored.contains(version))
        return QString();
    return tr("宏指令库按%1版本触摸屏的PLC映像写入宏指令的PLC地址，在%2版本的触摸屏上宏指令会读写其他的地址，不能下载到此触摸屏!")
        .arg(g_LastPanelVersion, version);
}
