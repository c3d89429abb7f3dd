/*
 * Turns the stored fields of a round scale into the numbers, texts and interval count its drawing
 * needs, and describes their project record. MinShown and MaxShown both go through ShiftedMark,
 * and Text prints with the same fraction digits.
 */
#include "meters/DialScale.h"

#include <QDataStream>

float ShiftedMark(float stored, int fracDigits)
{
    float value = stored;
    // 1234 with 2 digits goes to 123.4, then 12.34. Rounding to float at each step can differ in
    // the last bit from a single division by 100.
    for (int i = 0; i < fracDigits; ++i)
        value = float(value / 10.0);
    return value;
}

int DialScale::Intervals() const
{
    // 11 major ticks of 5 intervals give 50, but 11 of 30 give 300, which wraps to 44. A single
    // major tick gives 0, so a caller dividing by the result must allow for that.
    return quint8(numMinorScale * (numMajorScale - 1));
}

float DialScale::MinShown() const
{
    return ShiftedMark(scaleMarkMinValue, scaleMarkFracDigits);
}

float DialScale::MaxShown() const
{
    return ShiftedMark(scaleMarkMaxValue, scaleMarkFracDigits);
}

QFont DialScale::Font() const
{
    QFont font(QStringLiteral("Times New Roman"));
    // Qt takes only pixel sizes above 0, hence at least 1 for a stored size of 0.
    font.setPixelSize(qMax(1, int(scaleMarkFontSize)));
    return font;
}

QString DialScale::Text(double value) const
{
    return QString::number(value, 'f', scaleMarkFracDigits);
}

const RecordLayout<DialScale>& DialScale::Record()
{
    using Layout = RecordLayout<DialScale>;
    // The entries stand in stream order; moving one would misread existing projects. The two end
    // values are doubles in the stream and floats in the struct.
    static const Layout layout = {
        Layout::Value(&DialScale::showScale),
        Layout::Value(&DialScale::majorScaleColor),
        Layout::Value(&DialScale::numMajorScale),
        Layout::Value(&DialScale::minorScaleColor),
        Layout::Value(&DialScale::numMinorScale),
        Layout::Custom(nullptr,
                       [](QDataStream& s, DialScale& d, const RecordContext&) {
                           if (d.numMajorScale > 0 && d.numMinorScale > 0)
                               return true;
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&DialScale::scaleMark),
        Layout::Value(&DialScale::scaleMarkFontSize),
        Layout::Value(&DialScale::scaleMarkFontColor),
        Layout::As<double>(&DialScale::scaleMarkMinValue),
        Layout::As<double>(&DialScale::scaleMarkMaxValue),
        Layout::Value(&DialScale::scaleMarkTotalDigits),
        Layout::Value(&DialScale::scaleMarkFracDigits),
    };
    return layout;
}
