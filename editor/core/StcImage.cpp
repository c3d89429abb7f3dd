#include "StcImage.h"

#include "EditorGlobals.h"
#include "PictureCache.h"
#include "PicturePaths.h"
#include "Utility.h"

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
    if (PicturePaths::InFolder(path, g_ExtPiclibDir) || PicturePaths::InFolder(path, g_CustomlibDir))
        LoadImage();
    return 0;
}

void StcImage::SetPath(const QString& newPath, bool isSvg)
{
    path = newPath;
    svg = isSvg;
    LoadImage();
    external = !path.isEmpty() && !path.startsWith(QLatin1Char(':'))
               && !PicturePaths::InFolder(path, g_CustomlibDir);
}

void StcImage::LoadImage()
{
    image = QImage();
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || svg)
        return;

    // Objects and states that show one file share its decoded picture.
    image = PictureCache::Image(path);
}
