/*
 * Writes the parts of a button's panel record that depend on the target version: the head, the
 * press time and a static face. The fields are streamed in a fixed order, and TargetAtLeast
 * decides which ones a given target gets, so a change of order or condition changes the record's
 * layout.
 */
#include "common/ButtonPanelRecord.h"

#include "EditorGlobals.h"
#include "common/FaceFlashing.h"
#include "GraphicsItem.h"
#include "PanelFormat.h"
#include "common/StateFace.h"
#include "Utility.h"

#include <QDataStream>

bool ButtonPanelRecord::TargetAtLeast(const char* version)
{
    // This compares text, not numbers, so the order holds only between versions with equally many
    // digits, such as V105 and V107.
    return g_TargetVersion.compare(QLatin1String(version), Qt::CaseSensitive) >= 0;
}

QRect ButtonPanelRecord::PanelRect(const GraphicsItem& item)
{
    const QPointF corner = item.mapToScene(item.GetLocalRect().topLeft());
    return QRect(qRound(corner.x()), qRound(corner.y()), qRound(item.GetWidth()), qRound(item.GetHeight()));
}

void ButtonPanelRecord::WriteHead(QDataStream& s, const GraphicsItem& item, quint8 pressTime, quint8 repeatInterval,
                                  bool needConfirm, quint8 confirmTimeout)
{
    s << qint8(PanelFormat::ObjectMarker) << ButtonKind << PanelRect(item);
    // The casts keep the bits: 255 still goes out as the byte 0xFF.
    s << qint8(pressTime) << qint8(repeatInterval);
    if (TargetAtLeast("V105"))
        s << needConfirm << qint8(confirmTimeout);
}

quint8 ButtonPanelRecord::PressTimeForTarget(quint8 pressTime, const QString& objectName)
{
    if (TargetAtLeast("V107"))
        return pressTime;
    // Tenths of a second become hundredths for the older targets: 25 gives 250, while 26 would
    // give 260, too much for a byte, and is written as 255.
    const int tens = int(pressTime) * 10;
    if (tens <= 255)
        return quint8(tens);
    // Every pass before V107 clamps alike; the build's first pass says so once.
    if (g_TargetVersion == g_FirstPanelVersion)
        Warn(tr("%1：最小按压时间%2秒超出V107之前版本触摸屏的上限2.55秒，这些版本按2.55秒写入!")
                 .arg(objectName, QString::number(pressTime / 10.0)));
    return 255;
}

void ButtonPanelRecord::WriteStaticFace(QDataStream& s, quint8 faceStyle, const FaceFlashing& flashing,
                                        StcRegTriple& flashingTriple, StateFace& face, const QBrush& background,
                                        const GraphicsItem& item, bool sameText)
{
    s << qint8(0) << qint8(faceStyle);
    if (TargetAtLeast("V107")) {
        s << qint8(flashing.mode) << face.fgColor;
        flashing.CompileBit(s, flashingTriple);
    }
    face.CompileToPanel(s, background, faceStyle, item.GetWidth(), item.GetHeight(), sameText);
}

void ButtonPanelRecord::Warn(const QString& text)
{
    Utility::ShowMessage(text, 1);
    ++g_BuildWarningCount;
}
