#include "RunTimePackage.h"

namespace {

const QString RunTime = QStringLiteral("RunTime");
const QString ParamNew = QStringLiteral("ParamNew");

} // namespace

QString RunTimePackage::EntryName(const QString& relativePath, bool isDir, const QString& version)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    // Only the runtime folder is sent, whatever else lies beside it.
    if (parts.first() != RunTime || parts.size() < 2)
        return QString();
    const QString& top = parts.at(1);
    if (!top.startsWith(ParamNew))
        return relativePath;
    const QString folderVersion = top.mid(ParamNew.size());
    if (folderVersion.isEmpty())
        return QString();   // a stale "ParamNew" would clash with the V103 one
    if (!version.isEmpty() && folderVersion != version)
        return QString();
    if (folderVersion == QLatin1String("V103"))
        return (QStringList{RunTime, ParamNew} + parts.mid(2)).join(QLatin1Char('/'));
    if (folderVersion == QLatin1String("V102")) {
        // its files only, beside the other runtime files
        if (parts.size() != 3 || isDir)
            return QString();
        return RunTime + QLatin1Char('/') + parts.at(2);
    }
    return relativePath;
}

bool RunTimePackage::MakeForVersion(const QString& makeDir, const QString& zipPath, const QString& version,
                                    const ProjectZip::Progress& progress)
{
    // No parameter folder is named "ParamNew-": an empty version keeps none.
    const QString wanted = version.isEmpty() ? QStringLiteral("-") : version;
    return ProjectZip::CompressDir(
        zipPath, makeDir, [&wanted](const QString& path, bool isDir) { return EntryName(path, isDir, wanted); },
        progress);
}

bool RunTimePackage::MakeForAllVersions(const QString& makeDir, const QString& zipPath,
                                        const ProjectZip::Progress& progress)
{
    return ProjectZip::CompressDir(
        zipPath, makeDir, [](const QString& path, bool isDir) { return EntryName(path, isDir, QString()); },
        progress);
}
