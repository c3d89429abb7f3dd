#pragma once
// What the project records of the screen objects share: their head
// (position, size, number), their tail (picture list, end marker,
// re-centring and renumbering), the later flashing fields and the lost-font
// texts. A QObject only for its translation context.
#include "common/FaceFlashing.h"
#include "common/StateFace.h"
#include "RecordLayout.h"

#include <QDataStream>
#include <QList>
#include <QPolygonF>
#include <QObject>
#include <QString>

class GraphicsItem;
class QDataStream;
struct StcImage;
struct StcImgList;

class ObjectRecord : public QObject
{
    Q_OBJECT
public:
    ObjectRecord() = delete;

    // Stored after the record's last field.
    static constexpr qint16 EndMarker = qint16(0xAA55);
    // What LoadFromStream returns for a record with a wrong end marker.
    static constexpr int ReadFailed = 7;

    // ---- Pieces of the objects' record descriptions ----

    // The record of `object`: its type number, then its fields.
    template<typename Object>
    static int Save(QDataStream& s, const Object& object, const RecordLayout<Object>& layout)
    {
        s << qint32(Object::Type);
        layout.Write(s, object);
        return 0;
    }
    // Reads the record after its type number. A record the layout refuses
    // (a wrong end marker, a damaged stream) gives ReadFailed and leaves
    // the object as it is; otherwise the geometry is re-centred, the object
    // takes the smallest number its type's list leaves free, and the
    // result is 0.
    template<typename Object>
    static int Load(QDataStream& s, Object& object, const RecordLayout<Object>& layout, const RecordContext& context)
    {
        if (!layout.Read(s, object, context))
            return ReadFailed;
        FinishLoad(object);
        return 0;
    }

    // Position x and y, width, height and object number (SaveHead, LoadHead).
    template<typename Object>
    static RecordLayout<Object> HeadRecord()
    {
        return {PlaceRecord<Object>(), NumberRecord<Object>()};
    }
    // The head's two parts, for a record that keeps fields of its own
    // between them: position x and y, width and height (SavePlace,
    // LoadPlace), then the object number.
    template<typename Object>
    static RecordLayout<Object> PlaceRecord()
    {
        return RecordLayout<Object>::Custom([](QDataStream& s, const Object& object) { SavePlace(s, object); },
                                            [](QDataStream& s, Object& object, const RecordContext&) {
                                                LoadPlace(s, object);
                                                return true;
                                            });
    }
    // The head of an object drawn point by point, then its point list: it
    // stands at the stored position itself (nothing re-centres a factory
    // rect), and every point read gets its control point.
    template<typename Object>
    static RecordLayout<Object> PointsHeadRecord()
    {
        using Layout = RecordLayout<Object>;
        return {Layout::Custom([](QDataStream& s, const Object& object) { SavePlace(s, object); },
                               [](QDataStream& s, Object& object, const RecordContext&) {
                                   LoadPointPlace(s, object);
                                   return true;
                               }),
                NumberRecord<Object>(),
                Layout::Custom([](QDataStream& s, const Object& object) { s << object.GetPoints(); },
                               [](QDataStream& s, Object& object, const RecordContext&) {
                                   QPolygonF points;
                                   s >> StreamRead::Checked(points);
                                   object.SetPoints(points);
                                   return s.status() == QDataStream::Ok;
                               })};
    }
    template<typename Object>
    static RecordLayout<Object> NumberRecord()
    {
        return RecordLayout<Object>::Custom(
            [](QDataStream& s, const Object& object) { s << object.GetControlNo(); },
            [](QDataStream& s, Object& object, const RecordContext&) {
                qint16 number = 0;
                s >> number;
                object.SetControlNo(number);
                return true;
            });
    }

    // The picture list, which projects carry from V108 on (an older one is
    // rebuilt from the object's pictures and named after the object), then
    // the end marker.
    template<typename Object>
    static RecordLayout<Object> TailRecord()
    {
        return TailRecord<Object>([](const Object& object) { return object.FacePictures(); });
    }
    // The same for an object whose pictures `pictures` gives (one without
    // faces).
    template<typename Object, typename Pictures>
    static RecordLayout<Object> TailRecord(Pictures pictures)
    {
        return {PictureListRecord<Object>(pictures), RecordLayout<Object>::Marker(EndMarker)};
    }
    // The picture list alone, for a record that keeps later fields between
    // it and the end marker.
    template<typename Object>
    static RecordLayout<Object> PictureListRecord()
    {
        return PictureListRecord<Object>([](const Object& object) { return object.FacePictures(); });
    }
    template<typename Object, typename Pictures>
    static RecordLayout<Object> PictureListRecord(Pictures pictures)
    {
        using Layout = RecordLayout<Object>;
        return Layout::Value(&Object::imgList).Since("V108").Otherwise([pictures](Object& object, const RecordContext&) {
            ResetPictureList(object.imgList, pictures(object));
            object.imgList.objectName = object.ObjectName();
        });
    }

    // The picture `picture` of the object a record reader is filling, as
    // the open project has it (Utility::LoadPicPath), and its cached image.
    // A stored path that leads to no picture of the library or of the
    // project's own folders is dropped with a warning naming the object:
    // nothing is read or copied from anywhere else.
    static void LoadPicture(StcImage& picture, const QString& objectName, const RecordContext& context);
    // The same for a path alone (a picture kept without its record).
    static QString LoadPicturePath(const QString& stored, bool external, const QString& objectName,
                                   const RecordContext& context);

    // The one-face objects' later fields, which projects carry from V107
    // on: the flashing (mode, used flag, bit) and act on press.
    template<typename Object, typename Flashing, typename ActOnPress>
    static RecordLayout<Object> LaterFieldsRecord(Flashing flashing, ActOnPress actOnPress)
    {
        using Layout = RecordLayout<Object>;
        return Layout{
            Layout::Block(FaceFlashing::Record(), flashing),
            Layout::Value(actOnPress),
        }.Since("V107");
    }

    // After the styles of the face the steps reach (or of every face of the
    // object's own, MultiStateData): the lost-font rows of the interface
    // language (LostFontText of `chinese`, `english`), naming the object
    // by ObjectName.
    template<typename Object, typename... Face>
    static RecordLayout<Object> LostFontsRecord(const char* chinese, const char* english, Face... face)
    {
        return RecordLayout<Object>::OnRead([=](Object& object, const RecordContext& context) {
            RecordValue::Reach(object, face...).NoteLostFonts(LostFontText(chinese, english), object.ObjectName(),
                                                              context);
        });
    }
    // The same for a face whose first style serves every language, naming
    // the object by `name` (ObjectName, or WarningName where the type's
    // warning prefix differs).
    template<typename Object, typename... Face>
    static RecordLayout<Object> LostFirstFontRecord(const char* chinese, const char* english,
                                                    QString (Object::*name)() const, Face... face)
    {
        return RecordLayout<Object>::OnRead([=](Object& object, const RecordContext& context) {
            RecordValue::Reach(object, face...).NoteLostFirstFont(LostFontText(chinese, english), (object.*name)(),
                                                                  context);
        });
    }

    // The texts, text styles, text-flicker flags and pictures of the two
    // faces (offFace, onFace) of a two-state object, in its order, with the
    // lost-font texts of each face.
    template<typename Object>
    static RecordLayout<Object> TwoFacesRecord(const char* const lostChinese[2], const char* const lostEnglish[2])
    {
        using Layout = RecordLayout<Object>;
        return {
            Layout::Block(StateFace::TextsRecord(), &Object::offFace),
            Layout::Block(StateFace::TextsRecord(), &Object::onFace),
            Layout::Block(StateFace::StylesRecord(), &Object::offFace),
            LostFontsRecord<Object>(lostChinese[0], lostEnglish[0], &Object::offFace),
            Layout::Block(StateFace::StylesRecord(), &Object::onFace),
            LostFontsRecord<Object>(lostChinese[1], lostEnglish[1], &Object::onFace),
            Layout::Value(&Object::offFace, &StateFace::textFlicker),
            Layout::Value(&Object::onFace, &StateFace::textFlicker),
            Layout::Block(StateFace::PictureRecord(), &Object::offFace),
            Layout::Block(StateFace::PictureRecord(), &Object::onFace),
        };
    }

    // What a successful read ends with: the geometry re-centred and the
    // smallest number the type's list leaves free.
    static void FinishLoad(GraphicsItem& item);

    // Position x and y, width, height, object number.
    static void SaveHead(QDataStream& s, const GraphicsItem& item);
    // Reads them into an object built on the factories' rect (1, 1, 1, 1):
    // it lands on the stored position once its geometry is re-centred, and
    // keeps the stored number until the load renumbers it.
    static void LoadHead(QDataStream& s, GraphicsItem& item);
    // The same without the object number.
    static void SavePlace(QDataStream& s, const GraphicsItem& item);
    static void LoadPlace(QDataStream& s, GraphicsItem& item);
    // The same for an object placed at the stored position as it is.
    static void LoadPointPlace(QDataStream& s, GraphicsItem& item);

    // The number a copy of an object of `type` takes in numbering mode
    // `mode`: 1 the smallest free number of the type's list, n >= 2 the
    // highest number in it (as unsigned 16-bit values, 0 for none) + n - 1,
    // 0 or less 0.
    static int NumberForMode(int type, int mode);
    // Finishes a copy made by Duplicate: the source's size, the number of
    // `mode`, the geometry re-centred.
    static void FinishDuplicate(GraphicsItem& copy, const GraphicsItem& source, int mode);

    // The picture list of a new object: its pictures, no name.
    static void ResetPictureList(StcImgList& list, const QList<const StcImage*>& pictures);

    // The lost-font message of the interface language (Chinese or English
    // as given; empty for any other interface language).
    static QString LostFontText(const char* chinese, const char* english);
};
