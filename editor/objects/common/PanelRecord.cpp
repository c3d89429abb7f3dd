/*
 * Writes the opening parts that button and lamp records share, their face blocks and their value
 * texts, straight into the caller's stream. The stream carries no field names, so the order and
 * width of each insertion is the format, and a field may only be added behind a target version
 * test. RecordContext answers both those tests and whether this is the build's first pass, which
 * keeps a warning from repeating when the same object is written again for another target.
 */
#include "common/PanelRecord.h"

#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "GraphicsItem.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "StcRegTriple.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QColor>
#include <QDataStream>

// Only the corner goes through the scene transform; the size is the item's own width and height. A
// corner at (10.5, 20.4) becomes (11, 20).
QRect PanelRecord::PanelRect(const GraphicsItem& item)
{
    const QPointF corner = item.mapToScene(item.GetLocalRect().topLeft());
    return QRect(qRound(corner.x()), qRound(corner.y()), qRound(item.GetWidth()), qRound(item.GetHeight()));
}

qint16 PanelRecord::PreviousFramePosition(const QGraphicsItem& item)
{
    // Without an open edit form there is no frame list to search, and the result is the same as
    // for an item on no frame.
    if (g_HMI && g_HMI->editForm) {
        const QList<Frame*>& frames = g_HMI->editForm->frameList;
        for (int i = 0; i < frames.size(); ++i) {
            // The frame is recognised by comparing its pointer with the item's scene. Position 3
            // gives 2, and position 0 gives 0 because qMax stops it from becoming -1.
            if (frames.at(i) == item.scene())
                return qint16(qMax(i - 1, 0));
        }
    }
    return -2;
}

void PanelRecord::WriteHead(QDataStream& s, const GraphicsItem& item, quint8 pressTime, quint8 repeatInterval,
                            bool needConfirm, quint8 confirmTimeout, const RecordContext& context)
{
    // The press time goes out exactly as passed; a caller that serves old targets converts it with
    // PressTimeForTarget first.
    s << qint8(PanelFormat::ObjectMarker) << ButtonKind << PanelRect(item);
    // The casts keep each value to one byte with its bits unchanged, so 255 goes out as 0xFF.
    s << qint8(pressTime) << qint8(repeatInterval);
    if (context.TargetAtLeast(105))
        s << needConfirm << qint8(confirmTimeout);
}

void PanelRecord::WriteLampHead(QDataStream& s, const GraphicsItem& item, const ObjectConditions& conditions,
                                const RecordContext& context)
{
    s << qint8(PanelFormat::ObjectMarker) << LampKind << PanelRect(item);
    conditions.CompileDisplay(s, context);
}

void PanelRecord::WriteLampHead(QDataStream& s, const GraphicsItem& item)
{
    // The single zero byte stands where the other overload writes the compiled display condition.
    s << qint8(PanelFormat::ObjectMarker) << LampKind << PanelRect(item) << qint8(0);
}

quint8 PanelRecord::PressTimeForTarget(quint8 pressTime, const QString& objectName, const RecordContext& context)
{
    if (context.TargetAtLeast(107))
        return pressTime;
    // The product is formed as int so that it can be compared before narrowing: 25 gives 250 and
    // fits, while 26 gives 260, which as a quint8 would wrap to 4.
    const int tens = int(pressTime) * 10;
    if (tens <= 255)
        return quint8(tens);
    // Every pass before V107 clamps alike; the build's first pass says so once.
    if (context.FirstPass())
        WarnPressTimeForOldPanels(pressTime, objectName, context);
    return 255;
}

// This does not look at the pass itself, so a caller must choose one pass or the message repeats.
// A press time of 26 is reported as 2.6 seconds.
void PanelRecord::WarnPressTimeForOldPanels(quint8 pressTime, const QString& objectName, const RecordContext& context)
{
    if (int(pressTime) * 10 > 255)
        context.Warn(tr("%1：最小按压时间%2秒超出V107之前版本触摸屏的上限2.55秒，这些版本按2.55秒写入!")
                         .arg(objectName, QString::number(pressTime / 10.0)));
}

void PanelRecord::WriteValueText(QDataStream& s, quint8 dataType, const QString& text, const QString& objectName,
                                 const char* which, const RecordContext& context)
{
    // The check only warns and never stops the write, so the record keeps its layout even with an
    // unusable text.
    WarnValueText(dataType, text, objectName, which, context);
    UtilityHMI::WriteValueText(s, dataType, text);
}

QVariant PanelRecord::ValueVariant(quint8 dataType, const QString& text, const QString& objectName,
                                   const char* which, const RecordContext& context)
{
    WarnValueText(dataType, text, objectName, which, context);
    return UtilityHMI::ValueTextToVariant(dataType, text);
}

void PanelRecord::WarnValueText(quint8 dataType, const QString& text, const QString& objectName, const char* which,
                                const RecordContext& context)
{
    // All four texts go into one arg call, so a percent sign and digit typed into the value are
    // not taken for a placeholder. `which` is translated at run time and appears untranslated if
    // the context has no entry for it.
    if (!UtilityHMI::ParseValueText(dataType, text) && context.FirstPass())
        context.Warn(tr("%1：%2“%3”不是%4，按0写入!")
                         .arg(objectName, tr(which), text, Utility::GetDataTypeName(dataType)));
}

void PanelRecord::WriteStaticFace(QDataStream& s, quint8 faceStyle, const FaceFlashing& flashing,
                                  const StcRegTriple& flashingBit, const StateFace& face, const QBrush& background,
                                  const GraphicsItem& item, bool sameText, const RecordContext& context)
{
    WriteFaceHead(s, 0, faceStyle, flashing, face.fgColor, flashingBit, context);
    face.CompileToPanel(s, background, faceStyle, item.GetWidth(), item.GetHeight(), sameText);
}

void PanelRecord::WriteFaceHead(QDataStream& s, qint8 faceCode, quint8 faceStyle, const FaceFlashing& flashing,
                                const QColor& flashColour, const StcRegTriple& flashingBit,
                                const RecordContext& context)
{
    s << faceCode << qint8(faceStyle);
    // Older targets get no flashing fields at all, so what the caller writes next follows the
    // style byte directly.
    if (context.TargetAtLeast(107))
        s << qint8(flashing.mode) << flashColour << flashing.bitUsed << flashingBit;
}

void PanelRecord::WriteTwoStateFace(QDataStream& s, const TwoStateFace& face, const GraphicsItem& item,
                                    const RecordContext& context)
{
    // WriteFaceHead cannot serve here, because the two states' flashing fields are interleaved:
    // both modes, both colours, then each state's used flag with its bit.
    s << qint8(1) << qint8(face.faceStyle);
    // The flashing pointers are read only inside this branch, but both face pointers are needed
    // for every target. All four start as null in TwoStateFace, so the caller has to fill them.
    if (context.TargetAtLeast(107)) {
        s << qint8(face.onFlashing->mode) << qint8(face.offFlashing->mode) << face.onFace->fgColor
          << face.offFace->fgColor;
        s << face.onFlashing->bitUsed << face.onFlashingBit;
        s << face.offFlashing->bitUsed << face.offFlashingBit;
    }
    // The watched bit is written for every target version and has to stay ahead of the face
    // blocks.
    s << face.watchedBit;
    face.onFace->CompileToPanel(s, face.onBackground, face.faceStyle, item.GetWidth(), item.GetHeight(),
                                face.onTexts);
    face.offFace->CompileToPanel(s, face.offBackground, face.faceStyle, item.GetWidth(), item.GetHeight(),
                                 face.offTexts);
}
