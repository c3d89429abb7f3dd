#include "StcImage.h"

#include "EditorGlobals.h"
#include "Utility.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace StcImageFile {

QString CleanFolder(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

bool InFolder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && CleanFolder(path) == QDir::cleanPath(folder);
}

} // namespace StcImageFile

int StcImage::SaveToStream(QDataStream& s) const
{
    s << external << path << svg << stretch;
    s << qint8(Utility::AlignToIndex(alignment));
    s << qint8(margin);
    return 0;
}

int StcImage::LoadFromStream(QDataStream& s)
{
    bool isExternal = false;
    QString storedPath;
    bool isSvg = false;
    bool isStretch = false;
    qint8 alignIndex = 0;
    quint8 storedMargin = 0;
    s >> isExternal >> storedPath >> isSvg >> isStretch >> alignIndex >> storedMargin;
    if (s.status() != QDataStream::Ok)
        return 0;

    external = isExternal;
    path = storedPath;
    svg = isSvg;
    stretch = isStretch;
    alignment = Utility::IndexToAlign(alignIndex);
    margin = storedMargin;
    // A path read from a project file is decoded only when it lies in one of
    // the open project's picture folders; any other stored path is re-rooted
    // by the owning object's load, which sets the path again.
    image = QImage();
    if (StcImageFile::InFolder(path, g_ExtPiclibDir) || StcImageFile::InFolder(path, g_CustomlibDir))
        LoadImage();
    return 0;
}

void StcImage::SetPath(const QString& newPath, bool isSvg)
{
    path = newPath;
    svg = isSvg;
    LoadImage();
    external = !path.isEmpty() && !path.startsWith(QLatin1Char(':'))
               && !StcImageFile::InFolder(path, g_CustomlibDir);
}

void StcImage::LoadImage()
{
    image = QImage();
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || svg)
        return;

    const QSize box(1024, 600);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid()) {
        size.scale(box, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
        image = reader.read();
        return;
    }
    // Formats that cannot tell their size before decoding are scaled afterwards.
    const QImage full = reader.read();
    if (!full.isNull())
        image = full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
