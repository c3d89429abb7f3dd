#include "numbers/NumberFace.h"

#include "EditorGlobals.h"
#include "FontTextSink.h"
#include "HButton.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"
#include "UtilityHMI.h"
#include "common/AddrLabel.h"
#include "common/FaceFlashing.h"

#include <QDataStream>
#include <QStringList>

NumberFace::NumberFace()
    : lowerTextColor(Qt::black)
    , lowerBgBrush(QColor(0, 255, 0), Qt::SolidPattern)
    , upperTextColor(Qt::black)
    , upperBgBrush(QColor(255, 0, 0), Qt::SolidPattern)
{
    face.texts[0].clear();
    lowerLimitAddr.wordFlag = true;
    upperLimitAddr.wordFlag = true;
}

const RecordLayout<NumberFace>& NumberFace::FormatRecord()
{
    using Layout = RecordLayout<NumberFace>;
    static const Layout layout = {
        Layout::Value(&NumberFace::dataType),
        Layout::Value(&NumberFace::showUnit),
        Layout::Value(&NumberFace::unit),
        Layout::Value(&NumberFace::showFormat),
    };
    return layout;
}

const RecordLayout<NumberFace>& NumberFace::ScalingRecord()
{
    using Layout = RecordLayout<NumberFace>;
    static const Layout layout = {
        Layout::Value(&NumberFace::zoom),
        Layout::Value(&NumberFace::gain),
        Layout::Value(&NumberFace::offset),
    };
    return layout;
}

const RecordLayout<NumberFace>& NumberFace::LimitsRecord()
{
    using Layout = RecordLayout<NumberFace>;
    static const Layout layout = {
        Layout::Value(&NumberFace::overRangeColor),
        Layout::Value(&NumberFace::thresholdVariable),
        Layout::Value(&NumberFace::lowerLimit),
        Layout::Value(&NumberFace::upperLimit),
        Layout::Value(&NumberFace::lowerLimitAddr),
        Layout::Value(&NumberFace::upperLimitAddr),
        Layout::Value(&NumberFace::lowerTextColor),
        Layout::Value(&NumberFace::lowerBgBrush),
        Layout::Value(&NumberFace::upperTextColor),
        Layout::Value(&NumberFace::upperBgBrush),
    };
    return layout;
}

void NumberFace::CompileFace(QDataStream& s, quint8 faceStyle, const QBrush& background,
                             const FaceFlashing& flashing, const Triples& triples, double width, double height,
                             const RecordContext& context) const
{
    s << qint8(5) << qint8(UtilityHMI::DataTypeToValueType(dataType)) << qint8(faceStyle);
    if (context.TargetAtLeast(107))
        s << qint8(flashing.mode) << face.fgColor << flashing.bitUsed << triples.flashing;
    s << triples.read << qint8(fracDigits) << zoom;
    if (zoom)
        s << gain.toFloat() << offset.toFloat();
    s << overRangeColor << (overRangeColor && thresholdVariable);
    if (overRangeColor) {
        if (thresholdVariable) {
            s << triples.upper << triples.lower;
        } else {
            UtilityHMI::WriteValueText(s, dataType, upperLimit);
            UtilityHMI::WriteValueText(s, dataType, lowerLimit);
        }
        s << upperBgBrush << lowerBgBrush << upperTextColor << lowerTextColor;
    }

    const StcImage& picture = face.picture;
    s << picture.svg << Utility::GetRunTimePicPath(picture.path) << picture.stretch
      << qint8(Utility::AlignToIndex(picture.alignment)) << qint8(picture.margin);
    s << face.borderBrush.color();
    const QRectF inner = Utility::GetTextRect(0, 0, width, height, faceStyle);
    QBrush fill = background;
    s << Utility::GetBrush(inner.x(), inner.y(), inner.width(), inner.height(), fill, face.fgColor, face.bgStyle);
    const StcTextStyle& style = face.styles[0];
    s << style.color << qint16(style.alignment) << qint8(0);
    QFont font = style.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    s << QList<QFont>{Utility::SetFontSimSun16ToSonti16(font)};
    s << (showUnit ? QStringList{unit} : QStringList());
}

void NumberFace::Paint(QPainter* painter, const HButton& button, const QRectF& rect, const QBrush& background,
                       const StcAddr& labelAddr)
{
    if (face.bgStyle != 0)
        button.DrawShape(painter, rect, face.borderBrush, background, face.fgColor, face.bgStyle);
    if (!face.picture.path.isEmpty())
        button.DrawPicture(painter, rect, face.picture);
    button.DrawText(painter, rect, showUnit ? sampleText + unit : sampleText, face.styles[0]);
    AddrLabel::Paint(painter, rect, labelAddr, face.bgStyle != 0);
}

void NumberFace::FontTexts(FontTextSink& sink) const
{
    sink.AddAscii(face.styles[0].font, showUnit ? unit : QString());
}
