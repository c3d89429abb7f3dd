#include "common/ObjectRecord.h"

#include "EditorGlobals.h"
#include "common/FaceFlashing.h"
#include "common/StateFace.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "RecordContext.h"
#include "StcImage.h"
#include "StcImgList.h"
#include "Utility.h"

#include <QDataStream>

void ObjectRecord::SaveHead(QDataStream& s, const GraphicsItem& item)
{
    SavePlace(s, item);
    s << item.GetControlNo();
}

void ObjectRecord::LoadHead(QDataStream& s, GraphicsItem& item)
{
    LoadPlace(s, item);
    qint16 number = 0;
    s >> number;
    item.SetControlNo(number);
}

void ObjectRecord::SavePlace(QDataStream& s, const GraphicsItem& item)
{
    s << item.pos().x() << item.pos().y() << item.GetWidth() << item.GetHeight();
}

void ObjectRecord::LoadPlace(QDataStream& s, GraphicsItem& item)
{
    double x = 0, y = 0, width = 0, height = 0;
    s >> x >> y >> width >> height;
    // The centre of the factories' rect (1, 1, 1, 1) lies at (1.5, 1.5).
    item.setPos(x - 1.5, y - 1.5);
    item.SetWidth(width);
    item.SetHeight(height);
}

void ObjectRecord::LoadPointPlace(QDataStream& s, GraphicsItem& item)
{
    double x = 0, y = 0, width = 0, height = 0;
    s >> x >> y >> width >> height;
    item.setPos(x, y);
    item.SetWidth(width);
    item.SetHeight(height);
}

void ObjectRecord::LoadPicture(StcImage& picture, const QString& objectName, const RecordContext& context)
{
    picture.path = LoadPicturePath(picture.path, picture.external, objectName, context);
    picture.LoadImage();
}

QString ObjectRecord::LoadPicturePath(const QString& stored, bool external, const QString& objectName,
                                      const RecordContext& context)
{
    const QString path = Utility::LoadPicPath(stored, external, context);
    if (path.isEmpty() && !stored.isEmpty())
        context.Warn(tr("%1：图片%2不在工程的图片文件夹中，已舍弃!").arg(objectName, stored));
    return path;
}

void ObjectRecord::FinishLoad(GraphicsItem& item)
{
    item.RecenterGeometry();
    // The stored number may be taken in this project; the object joins its
    // type's list only after this, so it never counts against itself.
    item.SetControlNo(qint16(NumberForMode(item.type(), 1)));
}

int ObjectRecord::NumberForMode(int type, int mode)
{
    // From the type list's number index, so that loading or copying
    // thousands of objects never walks the list once per object.
    if (mode <= 0)
        return 0;
    if (mode == 1)
        return FrameEditForm::ControlNoForCopy(type, 1);
    // Compared as the unsigned 16-bit values they are stored as; an empty
    // list counts as highest number 0.
    return qMax(FrameEditForm::HighestUnsignedControlNo(type), 0) + mode - 1;
}

void ObjectRecord::FinishDuplicate(GraphicsItem& copy, const GraphicsItem& source, int mode)
{
    copy.SetWidth(source.GetWidth());
    copy.SetHeight(source.GetHeight());
    copy.SetControlNo(qint16(NumberForMode(source.type(), mode)));
    copy.RecenterGeometry();
}

void ObjectRecord::ResetPictureList(StcImgList& list, const QList<const StcImage*>& pictures)
{
    list = StcImgList();
    for (const StcImage* picture : pictures) {
        list.paths << picture->path;
        list.svgFlags << picture->svg;
    }
}

QString ObjectRecord::LostFontText(const char* chinese, const char* english)
{
    if (g_CurLang == QLatin1String("Chinese"))
        return QString::fromUtf8(chinese);
    if (g_CurLang == QLatin1String("English"))
        return QString::fromLatin1(english);
    return QString();
}
