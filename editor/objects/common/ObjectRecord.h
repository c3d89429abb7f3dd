#pragma once
// What the project records of the screen objects share: their head
// (position, size, number), their tail (picture list, end marker,
// re-centring and renumbering), the later flashing fields and the lost-font
// texts. A QObject only for its translation context.
#include <QList>
#include <QObject>
#include <QString>

class GraphicsItem;
class QDataStream;
struct FaceFlashing;
struct RecordContext;
struct StateFace;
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

    // Position x and y, width, height, object number.
    static void SaveHead(QDataStream& s, const GraphicsItem& item);
    // Reads them into an object built on the factories' rect (1, 1, 1, 1):
    // it lands on the stored position once its geometry is re-centred, and
    // keeps the stored number until the load renumbers it.
    static void LoadHead(QDataStream& s, GraphicsItem& item);
    // The one-face objects' later fields: flashing (mode, used flag, bit)
    // and act on press, which projects carry from V107 on.
    static void SaveLaterFields(QDataStream& s, const FaceFlashing& flashing, bool actOnPress);
    static void LoadLaterFields(QDataStream& s, FaceFlashing& flashing, bool& actOnPress, const RecordContext& context);

    // The texts, text styles, text-flicker flags and pictures of the two
    // faces (OFF, ON) of a two-state record, in its order. The lost-font
    // texts are those of the interface language for each face (LostFontText).
    static void SaveTwoFaces(QDataStream& s, const StateFace& off, const StateFace& on);
    static void LoadTwoFaces(QDataStream& s, StateFace& off, StateFace& on, const QString lostFont[2],
                             const QString& objectName, const RecordContext& context);

    // The picture list and the end marker.
    static void SaveTail(QDataStream& s, const StcImgList& list);
    // The picture list (projects before V108 have none: it is rebuilt from
    // the object's pictures, named `objectName`), then the end marker: a
    // wrong one gives ReadFailed and leaves the object as it is; otherwise
    // the geometry is re-centred, the object takes the smallest number its
    // type's list leaves free, and the result is 0.
    static int LoadTail(QDataStream& s, GraphicsItem& item, StcImgList& list, const QList<const StcImage*>& pictures,
                        const QString& objectName, const RecordContext& context);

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
