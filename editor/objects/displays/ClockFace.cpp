/*
 * Draws the clock text in the editor and writes the matching face for the panel. The background,
 * the face style and the text or format come in as arguments, because they belong to the object or
 * are worked out by it.
 */
#include "displays/ClockFace.h"

#include "common/PanelRecord.h"
#include "FontTextSink.h"
#include "GraphicsItem.h"
#include "HButton.h"

#include <QDataStream>

namespace ClockFaceRecord {

// The panel's face code of the date-time display.
constexpr qint8 DateTimeFace = 7;

} // namespace ClockFaceRecord

ClockFace::ClockFace(const QString& format)
    : showFormat(format)
{
}

void ClockFace::Paint(QPainter* painter, const HButton& object, const QRectF& rect, const QBrush& background,
                      const QString& text)
{
    // With fill style 0 only the text is drawn. Otherwise the shape has to come first, or it would
    // cover the text.
    if (face.bgStyle != 0)
        object.DrawShape(painter, rect, face.borderBrush, background, face.fgColor, face.bgStyle);
    object.DrawText(painter, rect, text, face.styles[0]);
}

void ClockFace::CompileToPanel(QDataStream& s, const GraphicsItem& item, quint8 faceStyle, const QBrush& background,
                               const QString& format, const StcRegTriple& flashingBit,
                               const RecordContext& context) const
{
    PanelRecord::WriteFaceHead(s, ClockFaceRecord::DateTimeFace, faceStyle, flashing, face.fgColor, flashingBit,
                               context);
    s << format;
    // The face's own text is empty: the panel draws its clock instead.
    face.CompileToPanel(s, background, faceStyle, item.GetWidth(), item.GetHeight(),
                        StateFace::PanelTexts::FirstLanguage, false);
}

void ClockFace::FontTexts(FontTextSink& sink) const
{
    // Names the same first style that Paint draws with.
    sink.AddAscii(face.styles[0].font, QString());
}
