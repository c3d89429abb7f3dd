#include "StcImgList.h"

#include "PicturePaths.h"
#include "StreamRead.h"

namespace StcImgListLoad {

// The stored path in the open project: a picture of a project picture folder
// is taken by file name from the folder of the same kind here; a resource
// stays as it is. Any other path is dropped (empty), so that a project file
// cannot make the editor read a file outside the project's own folders.
QString Reroot(const QString& stored)
{
    if (stored.isEmpty() || stored.startsWith(QLatin1Char(':')))
        return stored;
    const QString folder = PicturePaths::NamedFolder(stored);
    const QString name = PicturePaths::FileNameOf(stored);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    return folder + "/" + name;
}

} // namespace StcImgListLoad

int StcImgList::SaveToStream(QDataStream& s) const
{
    s << qint32(paths.size());
    for (const QString& path : paths)
        s << path;
    s << qint32(svgFlags.size());
    for (bool flag : svgFlags)
        s << flag;
    s << objectName;
    return 0;
}

int StcImgList::LoadFromStream(QDataStream& s)
{
    // Stored as a count and the strings, which is the form of a string list.
    QStringList readPaths;
    StreamRead::ReadStringList(s, readPaths);
    if (s.status() != QDataStream::Ok)
        return 0;
    for (QString& path : readPaths)
        path = StcImgListLoad::Reroot(path);

    qint32 flagCount = 0;
    s >> flagCount;
    QList<bool> readFlags;
    // The flags end early when the stream does; each one read is one byte
    // of the stream, so a damaged count cannot make the list grow past it.
    for (qint32 i = 0; i < flagCount && !s.atEnd() && s.status() == QDataStream::Ok; ++i) {
        bool flag = false;
        s >> flag;
        readFlags << flag;
    }
    QString name;
    s >> name;
    if (s.status() != QDataStream::Ok)
        return 0;

    paths = readPaths;
    svgFlags = readFlags;
    objectName = name;
    return 0;
}
