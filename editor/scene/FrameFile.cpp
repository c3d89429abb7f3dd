/*
 * Saves a screen to its project file and loads it again. WriteScreenFile and ReadScreenFile fix
 * the order of head, macro data and object records and take the head as a callback, so SaveToFile
 * and LoadFromFile supply just their own fields. Both return 0 or the error code the caller chose.
 * The format has no field names: whatever one side writes, the other must read in the same order
 * and width.
 */
#include "Frame.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "GraphicsItemGroup.h"
#include "MacroData.h"
#include "PanelFormat.h"
#include "SafeCommit.h"
#include "StreamRead.h"
#include "UiService.h"
#include "Utility.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include "ScreenCompile.h"

#include <QSaveFile>

namespace FrameFile {

void WarnCannotOpen(const QString& path, const QString& error)
{
    UiService::Warning(UiService::MainWindow(), Frame::tr("警告"), Frame::tr("不能打开文件 %1: \n%2").arg(path, error));
}

void WriteObject(QGraphicsItem* item, QDataStream& stream)
{
    // An item that is neither kind of shape writes nothing, not even a type number.
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        group->SaveToStream(stream);
    else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        single->SaveToStream(stream);
}

} // namespace FrameFile

QString Frame::NameFromStored(const QByteArray& stored)
{
    // The name ends at the first zero byte, if there is one: "Main", a zero and further bytes give
    // "Main".
    const int end = stored.indexOf('\0');
    return QString::fromUtf8(end < 0 ? stored : stored.left(end));
}

QString Frame::SheetPicturePath()
{
    return AppPaths::AppDir() + QStringLiteral("/sheet.png");
}

void Frame::ReadCommonScreenFields(QDataStream& stream, const RecordContext& context)
{
    // Files of older projects lack these three fields; reading them anyway would eat the bytes of
    // whatever follows.
    if (!context.ProjectAtLeast(ProjectVersion::UnknownMatches("V105")))
        return;
    QString sheetPath;
    qint8 screenKind = 0;
    qint16 commonNo = 0;
    // The stored path is read just to move the stream past it; the sheet picture of this
    // installation is used instead.
    stream >> sheetPath >> screenKind >> commonNo;
    m_Prop.sheetPath = SheetPicturePath();
    // The kind is saved as a signed byte, so 200 comes out of the file as -56 and the cast makes
    // it 200 again.
    m_Prop.screenKind = quint8(screenKind);
    m_Prop.commonNo = commonNo;
}

int Frame::WriteScreenFile(const QString& path, int errorCode, const std::function<void(QDataStream&)>& writeHead)
{
    // QSaveFile collects the data in a temporary file and replaces the old one on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FrameFile::WarnCannotOpen(path, file.errorString());
        return errorCode;
    }
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    writeHead(stream);
    m_MacroData->SaveToStream(stream);
    for (QGraphicsItem* item : ScreenCompile::ObjectsToWrite(this))
        FrameFile::WriteObject(item, stream);
    // A record that could not be written leaves the old file in place.
    if (stream.status() != QDataStream::Ok) {
        file.cancelWriting();
        return errorCode;
    }
    return SafeCommit::Commit(file) ? 0 : errorCode;
}

int Frame::ReadScreenFile(const QString& path, int errorCode, const std::function<bool(QDataStream&)>& readHead,
                          const RecordContext& context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FrameFile::WarnCannotOpen(path, file.errorString());
        return errorCode;
    }
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    // The order matters: macro data is read only after a good head. The stream status is checked
    // as well, since a reader may report success although the data ran out.
    if (!readHead(stream) || stream.status() != QDataStream::Ok
        || m_MacroData->LoadFromStream(stream, context) != 0 || stream.status() != QDataStream::Ok) {
        Utility::ShowMessage(tr("文件%1已损坏，未能载入！").arg(QFileInfo(path).fileName()), 2);
        return errorCode;
    }
    // The objects that cannot be read are reported and counted by LoadItems:
    // the screen opens with the rest, and saving over the file asks first.
    return LoadItems(stream, context) ? 0 : errorCode;
}

int Frame::SaveToFile(const QString& path)
{
    return WriteScreenFile(path, 2, [this](QDataStream& s) {
        // LoadFromFile reads these fields in this order; the integer casts fix their width in the
        // file.
        s << sceneRect().width() << sceneRect().height() << bool(m_Prop.ColorOrImage) << m_Prop.BgColor
          << m_Prop.BgImage << m_Prop.sheetPath << qint8(m_Prop.screenKind) << qint16(m_Prop.commonNo)
          << m_Prop.picPath << m_Name.toUtf8();
    });
}

int Frame::LoadFromFile(const QString& path, const RecordContext& context)
{
    return ReadScreenFile(path, 3, [this, &context](QDataStream& s) {
        double width = 0;
        double height = 0;
        bool colorOrImage = false;
        QColor bgColor;
        QString bgImage;
        s >> width >> height >> colorOrImage >> StreamRead::Checked(bgColor) >> bgImage;
        if (s.status() != QDataStream::Ok)
            return false;
        // Only the size is stored, so a loaded screen starts at 0, 0.
        setSceneRect(0, 0, width, height);
        m_Prop.ColorOrImage = colorOrImage;
        m_Prop.BgColor = bgColor;
        m_Prop.BgImage = bgImage;
        ReadCommonScreenFields(s, context);
        // The picture is always taken from the project's external picture
        // folder, whatever folder the stored path names.
        QString picture = bgImage;
        // Older files end their head before these two fields: the picture then comes from bgImage,
        // and the frame keeps the name it has.
        if (context.ProjectAtLeast(ProjectVersion::UnknownMatches("V107"))) {
            QByteArray name;
            s >> picture >> name;
            m_Name = NameFromStored(name);
        }
        if (s.status() != QDataStream::Ok)
            return false;
        const QString fileName = QFileInfo(picture).fileName();
        if (fileName.isEmpty()) {
            // No picture stays no picture (a folder alone is none either).
            m_Prop.picPath = QString();
            m_Prop.image = QImage();
        } else {
            // A stored "D:/old/bg.png" becomes "bg.png" in the folder g_ExtPiclibDir names, so a
            // project still finds its pictures after it has been moved.
            m_Prop.SetBgImage(g_ExtPiclibDir + QLatin1Char('/') + fileName);
        }
        return true;
    }, context);
}
