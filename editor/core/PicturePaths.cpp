#include "PicturePaths.h"

#include "EditorGlobals.h"
#include "PictureBound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PicturePathsImpl {

QString CanonicalDir(const QString& dir)
{
    return dir.isEmpty() ? QString() : QFileInfo(dir).canonicalFilePath();
}

// Projects written on Windows may separate folders with backslashes.
int LastSeparator(const QString& path)
{
    return qMax(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

} // namespace PicturePathsImpl

bool PicturePaths::IsResource(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

void PicturePaths::RemoveFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    QFile::remove(path);
}

bool PicturePaths::ReplaceFile(const QString& from, const QString& to)
{
    RemoveFile(to);
    return QFile::copy(from, to);
}

QString PicturePaths::FileNameOf(const QString& path)
{
    const QString name = path.mid(PicturePathsImpl::LastSeparator(path) + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString PicturePaths::NamedFolder(const QString& storedPath)
{
    // Only the folder that holds the file counts, as a whole name: the
    // application folder and any folder above the work folder are the
    // user's to name, and may carry either name inside theirs.
    const int end = PicturePathsImpl::LastSeparator(storedPath);
    if (end < 0)
        return QString();
    const QString holder = FileNameOf(storedPath.left(end));
    if (holder == QLatin1String("ExtPiclib"))
        return g_ExtPiclibDir;
    if (holder == QLatin1String("Customlib"))
        return g_CustomlibDir;
    return QString();
}

bool PicturePaths::InFolder(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !folder.isEmpty()
           && QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(folder);
}

bool PicturePaths::InProjectFolders(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return false;
    for (const QString& root : {g_ExtPiclibDir, g_CustomlibDir, g_SaveDir, g_MakeDir}) {
        const QString realRoot = PicturePathsImpl::CanonicalDir(root);
        if (!realRoot.isEmpty() && real.startsWith(realRoot + "/"))
            return true;
    }
    return false;
}

bool PicturePaths::IsFileOf(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    const QString realFolder = PicturePathsImpl::CanonicalDir(folder);
    return info.isFile() && !realFolder.isEmpty()
           && QFileInfo(info.canonicalFilePath()).absolutePath() == realFolder;
}

QImage PicturePaths::ReadFitted(const QString& path, const QSize& box)
{
    // no file to open (the reader would try, and Qt complain, once per call)
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && !PictureBound::Fits(size))
        return QImage();
    if (size.isValid()) {
        size.scale(box, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
        return reader.read();
    }
    // Formats that cannot tell their size before decoding are scaled afterwards.
    const QImage full = reader.read();
    return full.isNull() ? full : full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
