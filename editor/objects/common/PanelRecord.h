#pragma once
// What the panel records of the screen objects share: the record head up to
// the conditions, the press time in the old panels' units and the one-state
// face. A QObject only for its translation context.
#include <QObject>
#include <QRect>
#include <QString>

class GraphicsItem;
class QBrush;
class QColor;
class QDataStream;
struct FaceFlashing;
struct RecordContext;
struct StateFace;
struct StcRegTriple;

class PanelRecord : public QObject
{
    Q_OBJECT
public:
    PanelRecord() = delete;

    // The panel's object kinds: lamps (shown only) and buttons (touched).
    static constexpr qint8 LampKind = 0;
    static constexpr qint8 ButtonKind = 1;

    // The object's rectangle on the panel: the scene position of its local
    // rect's top-left corner and its size, each rounded as qRound does.
    static QRect PanelRect(const GraphicsItem& item);

    // Marker, kind, rectangle, minimum press time, repeat interval and, for
    // targets from V105 on, need confirmation and its time-out.
    static void WriteHead(QDataStream& s, const GraphicsItem& item, quint8 pressTime, quint8 repeatInterval,
                          bool needConfirm, quint8 confirmTimeout, const RecordContext& context);
    // Marker, kind and rectangle of an object the panel shows as a lamp.
    static void WriteLampHead(QDataStream& s, const GraphicsItem& item);
    // The minimum press time (units of 100 ms) as the target takes it: from
    // V107 on unchanged, before in units of 10 ms. A time that does not fit
    // the old panels' byte is written as the longest one that does, with a
    // warning naming `objectName` in the build's first pass.
    static quint8 PressTimeForTarget(quint8 pressTime, const QString& objectName, const RecordContext& context);

    // A face's code and style, then from V107 on the flashing mode, the
    // flashing colour `flashColour`, the used flag and `flashingBit` (the
    // flashing bit's panel form).
    static void WriteFaceHead(QDataStream& s, qint8 faceCode, quint8 faceStyle, const FaceFlashing& flashing,
                              const QColor& flashColour, const StcRegTriple& flashingBit,
                              const RecordContext& context);
    // The one-state face: face code 0, face style, from V107 on the flashing
    // mode, the flashing colour (the face's foreground colour), the used flag
    // and `flashingBit` (the flashing bit's panel form), then the face block.
    static void WriteStaticFace(QDataStream& s, quint8 faceStyle, const FaceFlashing& flashing,
                                const StcRegTriple& flashingBit, const StateFace& face, const QBrush& background,
                                const GraphicsItem& item, bool sameText, const RecordContext& context);
};
