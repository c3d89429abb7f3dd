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

void NumberFace::SaveFormat(QDataStream& s) const
{
    s << dataType << showUnit << unit << showFormat;
}

void NumberFace::LoadFormat(QDataStream& s)
{
    s >> dataType >> showUnit >> unit >> showFormat;
}

void NumberFace::SaveDigits(QDataStream& s) const
{
    s << totalDigits << fracDigits << sampleText;
    face.styles[0].SaveToStream(s);
    face.picture.SaveToStream(s);
}

void NumberFace::LoadDigits(QDataStream& s, const QString& lostFontText, const QString& objectName,
                            const RecordContext& context)
{
    s >> totalDigits >> fracDigits >> sampleText;
    face.styles[0].LoadFromStream(s);
    const QString family = face.styles[0].font.family();
    if (!lostFontText.isEmpty() && !g_InstalledFonts.contains(family))
        context.Note(lostFontText.arg(objectName, family));
    face.LoadPicture(s);
}

void NumberFace::SaveScaling(QDataStream& s) const
{
    s << zoom << gain << offset;
}

void NumberFace::LoadScaling(QDataStream& s)
{
    s >> zoom >> gain >> offset;
}

void NumberFace::SaveLimits(QDataStream& s) const
{
    s << overRangeColor << thresholdVariable << lowerLimit << upperLimit << lowerLimitAddr << upperLimitAddr;
    s << lowerTextColor << lowerBgBrush << upperTextColor << upperBgBrush;
}

void NumberFace::LoadLimits(QDataStream& s)
{
    s >> overRangeColor >> thresholdVariable >> lowerLimit >> upperLimit >> lowerLimitAddr >> upperLimitAddr;
    s >> StreamRead::Checked(lowerTextColor) >> StreamRead::Checked(lowerBgBrush)
      >> StreamRead::Checked(upperTextColor) >> StreamRead::Checked(upperBgBrush);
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
