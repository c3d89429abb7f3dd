/*
 * Turns a value into the digits a number face shows: Integer rounds, clamps through Truncated and
 * then edits the digits as text, while Fixed leaves the rounding to Qt.
 */
#include "NumberText.h"

#include <cmath>
#include <limits>

namespace NumberText {

int Radix(int base)
{
    switch (base) {
    case 0:
        return 2;
    case 1:
        return 8;
    case 3:
        return 16;
    default:
        return 10;
    }
}

qint64 Truncated(double v)
{
    // 2^63, the first value past the range; -2^63 is in it
    constexpr double End = 9223372036854775808.0;
    if (std::isnan(v))
        return 0;
    if (v >= End)
        return std::numeric_limits<qint64>::max();
    if (v < -End)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

QString Integer(double v, int radix, quint8 decimals)
{
    // Halves go up below zero too: 2.5 gives 3, -2.5 gives -2.
    const qint64 rounded = Truncated(std::floor(v + 0.5));
    const bool negative = rounded < 0;
    // the magnitude as unsigned: the most negative number has no positive twin
    const quint64 magnitude = negative ? quint64(0) - quint64(rounded) : quint64(rounded);
    QString digits = QString::number(magnitude, radix);
    if (radix == 10 && decimals > 0) {
        const int n = digits.size() % 256;
        // With 2 decimals 125 becomes 1.25; 25 has no digit left for the whole part and becomes
        // 0.25.
        if (n > decimals)
            digits.insert(digits.size() - decimals, QLatin1Char('.'));
        else
            digits.prepend(QStringLiteral("0.") + QString(decimals - n, QLatin1Char('0')));
    }
    // The sign comes last so that it is not counted as a digit; -0.3 rounds to 0 and shows none.
    return negative ? QLatin1Char('-') + digits : digits;
}

QString Fixed(double v, quint8 decimals)
{
    return QString::number(v, 'f', decimals);
}

QString InvalidBcd(bool wide)
{
    return QString(wide ? 8 : 4, QLatin1Char('#'));
}

} // namespace NumberText
