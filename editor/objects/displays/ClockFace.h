#pragma once
#include "common/FaceFlashing.h"
#include "common/ObjectRecord.h"
#include "common/StateFace.h"
#include "RecordLayout.h"

#include <QList>
#include <QString>

class FontTextSink;
class GraphicsItem;
class HButton;
class QDataStream;
class QPainter;
class QRectF;
struct RecordContext;
struct StcRegTriple;

// What the time display and the date display keep alike: a face (border,
// second fill colour, fill style and the text style of the shown text; the
// object's brush is its background; the face's texts are unused), the
// format of the shown text, the text last drawn in the editor and the
// flashing. On the panel both are the date-time face, which formats the
// panel's clock with the record's format.
struct ClockFace
{
    explicit ClockFace(const QString& format);

    StateFace face;
    bool lcdShow = false;      // the dialog's preview as a seven-segment display; not on the panel
    QString showFormat;        // Qt date or time format ("hh:mm", "yyyy MM dd")
    QString showText;          // the text last drawn in the editor; stored, read back by nothing
    FaceFlashing flashing;     // 0 none, 1 text, 2 whole object, 3 background switch

    QList<StateFace*> Faces() { return {&face}; }

    // ---- Project record pieces, each in its stored order ----
    // Face style (the member `faceStyle` reaches in the object), border
    // brush, background brush, second colour, fill style, seven-segment
    // flag and format.
    template<typename Object, typename FaceStyle, typename Background>
    static RecordLayout<Object> LookRecord(FaceStyle faceStyle, Background background)
    {
        using Layout = RecordLayout<Object>;
        return {
            Layout::Value(faceStyle),
            StateFace::ColoursRecord<Object>(&Object::face, background),
            Layout::Value(&Object::lcdShow),
            Layout::Value(&Object::showFormat),
        };
    }
    // The shown text, the text style (with the lost-font row `chinese` or
    // `english` of the interface language: %1 the object's name with its
    // stored number, %2 the family), the flashing, which projects carry
    // from V107 on, and the end marker.
    template<typename Object>
    static RecordLayout<Object> TextRecord(const char* chinese, const char* english)
    {
        using Layout = RecordLayout<Object>;
        return {
            Layout::Value(&Object::showText),
            Layout::Block(StateFace::FirstStyleRecord(), &Object::face),
            ObjectRecord::LostFirstFontRecord<Object>(chinese, english, &Object::WarningName, &Object::face),
            Layout::Block(FaceFlashing::Record(), &Object::flashing).Since("V107"),
            Layout::Marker(ObjectRecord::EndMarker),
        };
    }

    // The editor's preview: the face (unless the fill style is 0) and
    // `text` in the text style.
    void Paint(QPainter* painter, const HButton& object, const QRectF& rect, const QBrush& background,
               const QString& text);

    // The date-time face (face code 7) of the panel record after the lamp
    // head: face style, from V107 on the flashing with the second colour as
    // its colour and `flashingBit`, the format `format`, then the face block
    // with the text style's colour, alignment and font and one empty text.
    void CompileToPanel(QDataStream& s, const GraphicsItem& item, quint8 faceStyle, const QBrush& background,
                        const QString& format, const StcRegTriple& flashingBit, const RecordContext& context) const;

    // The panel formats its clock in the text style's font.
    void FontTexts(FontTextSink& sink) const;
};
