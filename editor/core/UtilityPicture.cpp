// Pictures: import, project copies, build copies and drawing.
#include "EditorGlobals.h"
#include "MissingPicture.h"
#include "PictureBound.h"
#include "PicturePaths.h"
#include "PictureScramble.h"
#include "RecordContext.h"
#include "StcImage.h"
#include "UiService.h"
#include "Utility.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>

namespace UtilityPicture {

const char* const s_RunTimeSys = "/RunTime/SysPiclib";
const char* const s_RunTimeExt = "/RunTime/ExtPiclib";
const char* const s_RunTimeCustom = "/RunTime/CustomPiclib";

// Suffixes whose files keep their format in the build copies and in old
// projects' pictures; anything else becomes a JPEG.
bool KeepsFormat(const QString& suffix)
{
    return suffix == QLatin1String("svg") || suffix == QLatin1String("png") || suffix == QLatin1String("gif");
}

void ReportBuildCopyFailure(const QString& path)
{
    Utility::ShowMessage(Utility::tr("图片文件无法复制到触摸屏：%1").arg(path), 2);
    ++g_BuildErrorCount;
}

// The build copy of a raster picture: scaled down to the maximum size when
// larger, saved as PNG or as JPEG; the source unchanged when it cannot be saved.
bool WriteRasterCopy(const QString& source, const QString& suffix, const QString& copy, int maxWidth,
                     int maxHeight)
{
    QImage image = PictureBound::Read(source);
    if (image.width() > maxWidth || image.height() > maxHeight)
        image = image.scaled(maxWidth, maxHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const bool saved = suffix == QLatin1String("png") ? image.save(copy, "PNG")
                                                      : image.save(copy, "JPEG", 100);
    // a failed save may leave a part of the file behind
    return saved || PicturePaths::ReplaceFile(source, copy);
}

} // namespace UtilityPicture

QString Utility::FindSamePic(const QString& folder, const QString& file)
{
    const QString hash = GetFileHash(file);
    // an unreadable file has no contents to compare (nor has an unreadable entry)
    if (hash.isEmpty() || folder.isEmpty())
        return QString();
    // a link may lead out of the folder, where no project picture may lie
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (GetFileHash(entry.absoluteFilePath()) == hash)
            return entry.absoluteFilePath();
    }
    return QString();
}

QString Utility::CopyPicOnce(const QString& file, const QString& folder, const QString& prefix,
                             const QStringList* takenNames, PicCopyOutcome* outcome)
{
    PicCopyOutcome ignored;
    PicCopyOutcome& result = outcome ? *outcome : ignored;
    result = PicCopyFailed;
    // without a folder, a relative search would read the process's working folder
    if (folder.isEmpty())
        return QString();
    const QString same = FindSamePic(folder, file);
    if (!same.isEmpty()) {
        result = PicReused;
        return same;
    }
    QString name;
    if (takenNames) {
        int n = 0;
        while (takenNames->contains(prefix + QString::number(n)))
            ++n;
        name = prefix + QString::number(n);
    } else {
        name = GetUniqueFileName(folder, prefix);
    }
    QString copy = folder + QLatin1Char('/') + name;
    const QString suffix = QFileInfo(file).suffix();
    if (!suffix.isEmpty())
        copy += QLatin1Char('.') + suffix;
    QDir().mkpath(folder);
    if (QFile::copy(file, copy))
        result = PicCopied;
    return copy;
}

bool Utility::CheckPicValid(const QString& path, QWidget* parent)
{
    if (path.isEmpty())
        return false;
    // a FIFO or device under a picture's name would hold the editor or
    // never end: only a file (or a link to one) is read
    if (!QFileInfo(path).isFile()) {
        UiService::Information(parent, tr("提示"), tr("图片文件无效，载入失败，请重新选择！"));
        return false;
    }
    if (QFileInfo(path).suffix() == QLatin1String("svg")) {
        QSvgRenderer renderer;
        bool valid = renderer.load(path) && renderer.isValid();
        if (valid) {
            QPicture picture;
            QPainter painter(&picture);
            renderer.render(&painter);
            painter.end();
            // an invalid bounding rectangle: the drawing draws nothing
            valid = picture.boundingRect().isValid();
        }
        if (!valid)
            UiService::Information(parent, tr("提示"), tr("图片不是有效的svg矢量图格式，载入失败，请重新选择！"));
        return valid;
    }
    QPixmap pixmap;
    if (!PictureBound::Fits(path) || !pixmap.load(path) || pixmap.isNull()) {
        UiService::Information(parent, tr("提示"), tr("图片文件无效，载入失败，请重新选择！"));
        return false;
    }
    return true;
}

QString Utility::GetUniqueFileName(const QString& dir, const QString& baseName)
{
    QSet<QString> taken;
    const QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QString& entry : QDir(dir).entryList(filters))
        taken.insert(entry.section('.', 0, 0).toLower());
    int n = 0;
    while (taken.contains((baseName + QString::number(n)).toLower()))
        ++n;
    return baseName + QString::number(n);
}

QString Utility::LoadPicPath(const QString& storedPath, bool external, const RecordContext& context)
{
    if (storedPath.isEmpty() || PicturePaths::IsResource(storedPath))
        return storedPath;

    QString name = PicturePaths::FileNameOf(storedPath);
    const QString storedName = name;
    bool convert = false;
    // Before V105 the project kept every other format as it was; those
    // pictures are JPEG files now.
    if (!context.ProjectAtLeast("V105") && !UtilityPicture::KeepsFormat(QFileInfo(name).suffix())) {
        name = QFileInfo(name).completeBaseName() + ".jpg";
        convert = true;
    }

    const QString folder = external ? g_ExtPiclibDir : PicturePaths::NamedFolder(storedPath);
    if (folder.isEmpty() || name.isEmpty()) {
        // A path that names neither picture folder is used only where it
        // already lies in the project's own folders.
        return PicturePaths::InProjectFolders(storedPath) && QFileInfo(storedPath).isFile() ? storedPath
                                                                                             : QString();
    }
    const QString result = folder + "/" + name;

    if (!QFileInfo(result).isFile()) {
        // The picture is made only from a file of the project's own folders:
        // the stored file itself when it lies there, else the file of the
        // stored name that the project folder brought into this folder.
        QString source;
        if (PicturePaths::InProjectFolders(storedPath))
            source = storedPath;
        else if (PicturePaths::IsFileOf(folder + "/" + storedName, folder))
            source = folder + "/" + storedName;
        if (!source.isEmpty()) {
            const QImage image = convert ? QImage(source) : QImage();
            if (image.isNull() || !image.save(result, "JPEG", 100))
                PicturePaths::ReplaceFile(source, result);
        }
    }
    return PicturePaths::IsFileOf(result, folder) ? result : QString();
}

void Utility::MakeRunTimePic(const QString& path, int width, int height)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.isFile() || g_MakeDir.isEmpty()) {
        UtilityPicture::ReportBuildCopyFailure(path);
        return;
    }
    const QString suffix = info.suffix();

    if (PicturePaths::IsResource(path)) {
        // library pictures go to the panel in their stored form, never scaled
        const QString folder = g_MakeDir + UtilityPicture::s_RunTimeSys;
        const QString copy = folder + "/" + info.fileName();
        if (QFileInfo(copy).isFile())
            return;
        QDir().mkpath(folder);
        if (!QFile::copy(path, copy))
            UtilityPicture::ReportBuildCopyFailure(path);
        return;
    }

    QMap<QString, QString>* map = nullptr;
    QString folder;
    QString baseName;
    if (PicturePaths::InFolder(path, g_CustomlibDir) && PicturePaths::IsFileOf(path, g_CustomlibDir)) {
        map = &g_CustomPicMap;
        folder = g_MakeDir + UtilityPicture::s_RunTimeCustom;
        baseName = "MakeCustomPic";
    } else if (PicturePaths::InFolder(path, g_ExtPiclibDir) && PicturePaths::IsFileOf(path, g_ExtPiclibDir)) {
        map = &g_ExtPicMap;
        folder = g_MakeDir + UtilityPicture::s_RunTimeExt;
        baseName = "MakeExtPic";
    } else {
        // only the project's own pictures go to the panel
        UtilityPicture::ReportBuildCopyFailure(path);
        return;
    }

    // A GIF goes as it is whatever the case of its suffix ("FAN.GIF"): as a
    // JPEG its animation would stand still on the panel. Other suffixes are
    // taken as written: a "PNG" becomes a JPEG, as a bmp does.
    const bool gif = suffix.compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
    const bool asIs = gif || suffix == QLatin1String("svg");
    if (map->contains(path)) {
        if (asIs)
            return;
        // The copy grows to the largest size asked for: a copy larger than
        // this object in either direction serves it; a smaller one is made again.
        const QString existing = map->value(path);
        const QImage copied(existing);
        if (copied.width() > width || copied.height() > height)
            return;
        PicturePaths::RemoveFile(existing);
        map->remove(path);
    }

    QDir().mkpath(folder);
    const QString copySuffix = gif || UtilityPicture::KeepsFormat(suffix) ? suffix : QStringLiteral("jpg");
    const QString copy = folder + "/" + GetUniqueFileName(folder, baseName) + "." + copySuffix;
    PicturePaths::RemoveFile(copy);
    const bool written = asIs ? QFile::copy(path, copy)
                              : UtilityPicture::WriteRasterCopy(path, suffix, copy, width, height);
    if (!written) {
        PicturePaths::RemoveFile(copy);
        UtilityPicture::ReportBuildCopyFailure(path);
        return;
    }
    map->insert(path, copy);
}

QString Utility::GetRunTimePicPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (PicturePaths::IsResource(path))
        return QString(".") + UtilityPicture::s_RunTimeSys + "/" + QFileInfo(path).fileName();
    if (PicturePaths::InFolder(path, g_CustomlibDir) && g_CustomPicMap.contains(path))
        return QString(".") + UtilityPicture::s_RunTimeCustom + "/" + QFileInfo(g_CustomPicMap.value(path)).fileName();
    if (PicturePaths::InFolder(path, g_ExtPiclibDir) && g_ExtPicMap.contains(path))
        return QString(".") + UtilityPicture::s_RunTimeExt + "/" + QFileInfo(g_ExtPicMap.value(path)).fileName();
    return QString();
}

QByteArray Utility::ReadEncryptPic(const QString& path)
{
    // Pictures are read while painting: a problem is reported once in the
    // output window, never in a box.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MissingPicture::Report(path, file.errorString());
        return QByteArray();
    }
    const QByteArray restored = PictureScramble::Unscramble(file.readAll());
    if (restored.isEmpty())
        MissingPicture::Report(path, tr("图库文件已损坏"));
    return restored;
}

void Utility::DrawPic(QPainter* painter, const QRectF& rect, const QString& path, bool svg)
{
    if (!painter || path.isEmpty())
        return;
    const int x = qRound(rect.x());
    const int y = qRound(rect.y());
    const int w = qRound(rect.width());
    const int h = qRound(rect.height());

    QByteArray restored;
    QPixmap pixmap;
    if (PicturePaths::IsResource(path)) {
        restored = ReadEncryptPic(path);
        pixmap.loadFromData(restored);
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
    } else {
        pixmap = QPixmap::fromImage(PicturePaths::ReadFitted(path, QSize(w, h)));
    }
    const int dx = (w - pixmap.width()) / 2;
    const int dy = (h - pixmap.height()) / 2;

    if (!svg) {
        if (pixmap.isNull()) {
            MissingPicture::Draw(painter, rect, path);
            return;
        }
        painter->drawPixmap(QRect(x + dx, y + dy, w - 2 * dx, h - 2 * dy), pixmap);
        return;
    }
    QSvgRenderer renderer;
    if (PicturePaths::IsResource(path))
        renderer.load(restored);
    else
        renderer.load(path);
    if (!renderer.isValid()) {
        MissingPicture::Draw(painter, rect, path);
        return;
    }
    renderer.render(painter, QRectF(rect.x() + dx, rect.y() + dy, rect.width() - 2 * dx, rect.height() - 2 * dy));
}

QImage Utility::GetImage(StcImage& image)
{
    if (!image.image.isNull())
        return image.image;
    if (image.path.isEmpty())
        return QImage();
    if (PicturePaths::IsResource(image.path))
        return QImage::fromData(ReadEncryptPic(image.path));
    const QImage full = PictureBound::Read(image.path);
    image.LoadImage();
    return full;
}

bool Utility::CheckImageSize(const QString& path, int width, int height)
{
    const QImage image = PictureBound::Read(path);
    return !image.isNull() && image.width() == width && image.height() == height;
}

bool Utility::CheckPathIsAvailable(const QString& dir)
{
    const QString stem = dir + "/"
                         + QString::fromLatin1(QCryptographicHash::hash("TestPath", QCryptographicHash::Md5).toHex())
                         + "_";
    int n = 0;
    while (QFileInfo::exists(stem + QString::number(n)))
        ++n;
    QFile probe(stem + QString::number(n));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}
