#pragma once
// What the panel records of the screen objects share: the record head up to
// the conditions, the press time in the old panels' units, the one-state
// face and the two-state face. A QObject only for its translation context.
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include "common/StateFace.h"
#include "StcRegTriple.h"

class GraphicsItem;
class QGraphicsItem;
class QBrush;
class QColor;
class QDataStream;
struct FaceFlashing;
struct ObjectConditions;
struct RecordContext;

class PanelRecord : public QObject
{
    Q_OBJECT
public:
    PanelRecord() = delete;

    // The panel's object kinds: lamps (shown only), buttons (touched), GIF
    // pictures and static shapes (a recorded drawing).
    static constexpr qint8 LampKind = 0;
    static constexpr qint8 ButtonKind = 1;
    static constexpr qint8 GifKind = 5;
    static constexpr qint8 StaticShapeKind = 7;

    // The object's rectangle on the panel: the scene position of its local
    // rect's top-left corner and its size, each rounded as qRound does.
    static QRect PanelRect(const GraphicsItem& item);

    // The frame position a jump to the frame before the one that holds
    // `item` writes: one less than its position in the frame list (0 for the
    // first frame), -2 when it is on no frame of the list (a pop-up window),
    // which the panel ignores.
    static qint16 PreviousFramePosition(const QGraphicsItem& item);

    // Marker, kind, rectangle, minimum press time, repeat interval and, for
    // targets from V105 on, need confirmation and its time-out.
    static void WriteHead(QDataStream& s, const GraphicsItem& item, quint8 pressTime, quint8 repeatInterval,
                          bool needConfirm, quint8 confirmTimeout, const RecordContext& context);
    // Marker, lamp kind, rectangle and the display condition: the head of
    // an object that cannot be touched.
    static void WriteLampHead(QDataStream& s, const GraphicsItem& item, const ObjectConditions& conditions,
                              const RecordContext& context);
    // The same for an object without a display condition: always shown.
    static void WriteLampHead(QDataStream& s, const GraphicsItem& item);

    // The minimum press time (units of 100 ms) as the target takes it: from
    // V107 on unchanged, before in units of 10 ms. A time that does not fit
    // the old panels' byte is written as the longest one that does, with a
    // warning naming `objectName` in the build's first pass.
    static quint8 PressTimeForTarget(quint8 pressTime, const QString& objectName, const RecordContext& context);
    // The warning of a press time that the old panels' byte cannot hold,
    // for a type that says it in a pass of its own.
    static void WarnPressTimeForOldPanels(quint8 pressTime, const QString& objectName, const RecordContext& context);

    // A value text written as its data type takes it on the panel
    // (UtilityHMI::WriteValueText); a text that is no number of the type is
    // written as 0, and the build's first pass says so, naming the object
    // and the value (`which`, a source text of this class's context:
    // "最小值", "最大值").
    static void WriteValueText(QDataStream& s, quint8 dataType, const QString& text, const QString& objectName,
                               const char* which, const RecordContext& context);
    // The same value text as a value for a QVariant field of the record
    // (UtilityHMI::ValueTextToVariant), with the same warning.
    static QVariant ValueVariant(quint8 dataType, const QString& text, const QString& objectName, const char* which,
                                 const RecordContext& context);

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

    // What the two-state face (face code 1) of a bit button or bit lamp
    // shows: the face of state 1 while the watched bit is ON, state 0's
    // while it is OFF, each flashing on its own.
    struct TwoStateFace
    {
        quint8 faceStyle = 0;
        const FaceFlashing* onFlashing = nullptr;
        StcRegTriple onFlashingBit;
        const StateFace* onFace = nullptr;
        QBrush onBackground;
        StateFace::PanelTexts onTexts = StateFace::PanelTexts::EachLanguage;
        const FaceFlashing* offFlashing = nullptr;
        StcRegTriple offFlashingBit;
        const StateFace* offFace = nullptr;
        QBrush offBackground;
        StateFace::PanelTexts offTexts = StateFace::PanelTexts::EachLanguage;
        StcRegTriple watchedBit;
    };
    // The two faces of `object` (a two-state object: its faces, their
    // flashing, its ON background and its own brush as the OFF background)
    // with the flashing bits of its address table's slots; the watched bit
    // and the texts are the caller's.
    template<typename Object>
    static TwoStateFace TwoStateFaceOf(const Object& object, int onFlashingSlot, int offFlashingSlot,
                                       const RecordContext& context)
    {
        TwoStateFace face;
        face.faceStyle = object.GetFaceStyle();
        face.onFlashing = &object.onFlashing;
        face.onFlashingBit = Object::Addresses().PanelForm(object, onFlashingSlot, context);
        face.onFace = &object.onFace;
        face.onBackground = object.FaceBackground(true);
        face.offFlashing = &object.offFlashing;
        face.offFlashingBit = Object::Addresses().PanelForm(object, offFlashingSlot, context);
        face.offFace = &object.offFace;
        face.offBackground = object.FaceBackground(false);
        return face;
    }
    // Face code 1, face style, from V107 on both states' flashing modes,
    // flashing colours and flashing bits, then the watched bit and the face
    // blocks of state 1 and state 0.
    static void WriteTwoStateFace(QDataStream& s, const TwoStateFace& face, const GraphicsItem& item,
                                  const RecordContext& context);

private:
    // The first pass's warning of a value text that is no number of its type.
    static void WarnValueText(quint8 dataType, const QString& text, const QString& objectName, const char* which,
                              const RecordContext& context);
};
