#include "charts/ChartValueAxis.h"

#include "charts/ChartDefaults.h"
#include "FontTextSink.h"
#include "Utility.h"

ChartValueAxis::ChartValueAxis(quint8 major, quint8 minor, const char* minWord, const char* maxWord)
    : numMajorScale(major)
    , numMinorScale(minor)
    , minAddr(ChartDefaults::PanelAddr(true, QString::fromLatin1(minWord)))
    , maxAddr(ChartDefaults::PanelAddr(true, QString::fromLatin1(maxWord)))
{
}

QFont ChartValueAxis::MarkFont(int pixelSize)
{
    // a font made the way the panel records always made it: point size -1,
    // weight -1, upright, then the pixel size
    QFont font(QStringLiteral("Times New Roman"), -1, -1, false);
    font.setPixelSize(qMax(1, pixelSize));
    return Utility::SetFontSimSun16ToSonti16(font);
}

void ChartValueAxis::FontTexts(FontTextSink& sink, int xMarkFontSize) const
{
    sink.AddAscii(MarkFont(xMarkFontSize), QString());
    sink.AddAscii(MarkFont(), unit);
}
