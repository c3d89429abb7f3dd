#include "PackageEntryRule.h"

#include <QStringList>
#include <quazip/quazipfileinfo.h>

namespace {

// An archive made on Unix keeps the file's mode in the high half of the
// external attributes; one made elsewhere gives no file type.
constexpr quint16 UnixHost = 3;
constexpr quint32 TypeMask = 0170000;
constexpr quint32 RegularFile = 0100000;
constexpr quint32 Folder = 0040000;

} // namespace

bool PackageEntryRule::IsSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return false;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool PackageEntryRule::IsSafe(const QuaZipFileInfo64& entry)
{
    if (!IsSafeName(entry.name) || entry.isSymbolicLink())
        return false;
    if (entry.versionCreated >> 8 != UnixHost)
        return true;
    const quint32 type = (entry.externalAttr >> 16) & TypeMask;
    return type == 0 || type == RegularFile || type == Folder;
}
