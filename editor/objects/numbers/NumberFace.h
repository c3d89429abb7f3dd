#pragma once
#include "StcAddr.h"
#include "StcRegTriple.h"
#include "common/ObjectRecord.h"
#include "common/StateFace.h"

#include <QBrush>
#include <QColor>
#include <QString>

class FontTextSink;
class HButton;
class QDataStream;
class QPainter;
class QRectF;
struct FaceFlashing;
struct RecordContext;

// What the number display and the number input show alike: the face (one
// state: border, fill, the text style of the number and the picture; the
// face's texts are unused), the value's data type, display format, digits,
// unit and scaling, and the other colours outside a lower and an upper
// limit. Both objects' data derive from it; their records keep its parts
// in the same order, with their own fields between the parts.
struct NumberFace
{
    NumberFace();

    StateFace face;                    // fgColor: the second fill colour
    quint8 dataType = 0;               // EnumDataType
    bool showUnit = false;
    QString unit;
    quint8 showFormat = 0;             // EnumShowFormat; 255 for none
    quint8 totalDigits = 5;            // the editor's sample only
    quint8 fracDigits = 0;
    QString sampleText = QStringLiteral("88888");
    bool zoom = false;                 // shown = value x gain + offset
    QString gain = QStringLiteral("1");
    QString offset = QStringLiteral("0");
    bool overRangeColor = false;
    bool thresholdVariable = false;    // the limits are read from registers
    QString lowerLimit = QStringLiteral("0");
    QString upperLimit = QStringLiteral("65535");
    StcAddr lowerLimitAddr;            // word address
    StcAddr upperLimitAddr;            // word address
    QColor lowerTextColor;
    QBrush lowerBgBrush;
    QColor upperTextColor;
    QBrush upperBgBrush;

    QList<StateFace*> Faces() { return {&face}; }

    // ---- Project record pieces, each in its stored order ----
    // Data type, unit flag, unit, display format.
    static const RecordLayout<NumberFace>& FormatRecord();
    // Digits, sample, text style (with the lost-font row `chinese` or
    // `english` of the interface language: %1 the object's name, %2 the
    // family) and picture, of the number object `Object`.
    template<typename Object>
    static RecordLayout<Object> DigitsRecord(const char* chinese, const char* english)
    {
        using Layout = RecordLayout<Object>;
        return {
            Layout::Value(&Object::totalDigits),
            Layout::Value(&Object::fracDigits),
            Layout::Value(&Object::sampleText),
            Layout::Block(StateFace::FirstStyleRecord(), &Object::face),
            ObjectRecord::LostFirstFontRecord<Object>(chinese, english, &Object::ObjectName, &Object::face),
            Layout::Block(StateFace::PictureRecord(), &Object::face),
        };
    }
    // Scaling flag, gain, offset.
    static const RecordLayout<NumberFace>& ScalingRecord();
    // The limits with their colours.
    static const RecordLayout<NumberFace>& LimitsRecord();

    // The panel forms a face record takes from its object's address table.
    struct Triples
    {
        StcRegTriple flashing;
        StcRegTriple read;
        StcRegTriple upper;
        StcRegTriple lower;
    };
    // The panel's number face: its function code 5, the value kind, the
    // face style, from V107 on the flashing, then the read address, the
    // digits, the scaling, the limits and the face block with one font and
    // the unit as its only text.
    void CompileFace(QDataStream& s, quint8 faceStyle, const QBrush& background, const FaceFlashing& flashing,
                     const Triples& triples, double width, double height, const RecordContext& context) const;

    // The editor's preview: face, picture, the sample followed by the unit
    // and the red label of `labelAddr`.
    void Paint(QPainter* painter, const HButton& button, const QRectF& rect, const QBrush& background,
               const StcAddr& labelAddr);
    // The panel draws values in the text style's font, and the unit.
    void FontTexts(FontTextSink& sink) const;
};
