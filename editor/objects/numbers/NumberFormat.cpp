/*
 * Holds the rules that turn a data type and display format into sample text, number base, allowed
 * formats, digit limits and keyboard limits. The functions keep no state and depend only on their
 * arguments and on Utility. Unknown data type codes fall back to the unsigned 16-bit choices in
 * Formats, MaxDigits and Range.
 */
#include "numbers/NumberFormat.h"

#include "DataTypes.h"
#include "Utility.h"

#include <QtMath>

namespace {

bool IsBcd(quint8 dataType)
{
    return dataType == DataType_Bcd16 || dataType == DataType_Bcd32;
}

} // namespace

QString NumberFormat::SampleText(int total, int fraction, bool password)
{
    if (password)
        return QString(qMax(total, 0), QLatin1Char('*'));
    // The total includes the fraction: 5 digits with 2 in the fraction give "888.88". The point is
    // not counted.
    QString text(qMax(total - fraction, 0), QLatin1Char('8'));
    if (fraction > 0)
        text += QLatin1Char('.') + QString(fraction, QLatin1Char('8'));
    return text;
}

int NumberFormat::Radix(quint8 dataType, quint8 showFormat)
{
    if (IsBcd(dataType))
        return 9;
    // Clearing the bit of value 4 folds two codes into one case, so 1 and 5 both give base 16. The
    // code 255 becomes 251 and ends in the decimal default.
    switch (showFormat & ~4) {
    case 1:
        return 16;
    case 2:
        return 8;
    case 3:
        return 2;
    default:
        return 10;
    }
}

bool NumberFormat::AllowsFraction(quint8 showFormat)
{
    switch (showFormat) {
    case ShowFormat_UDec16:
    case ShowFormat_UDec32:
    case ShowFormat_Dec16:
    case ShowFormat_Dec32:
    case ShowFormat_Float:
        return true;
    default:
        return false;
    }
}

QList<quint8> NumberFormat::Formats(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {ShowFormat_UDec32, ShowFormat_Hex32, ShowFormat_Oct32, ShowFormat_Bin32};
    case DataType_Int16:
        return {ShowFormat_Dec16};
    case DataType_Int32:
        return {ShowFormat_Dec32};
    case DataType_Bcd16:
        return {ShowFormat_UDec16};
    case DataType_Bcd32:
        return {ShowFormat_UDec32};
    case DataType_Float:
        return {ShowFormat_Float};
    default:
        return {ShowFormat_UDec16, ShowFormat_Hex16, ShowFormat_Oct16, ShowFormat_Bin16};
    }
}

int NumberFormat::MaxDigits(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
    case DataType_Int32:
    case DataType_Float:
        return 10;
    case DataType_Bcd16:
        return 4;
    case DataType_Bcd32:
        return 8;
    default:
        return 5;
    }
}

QStringList NumberFormat::Range(quint8 dataType)
{
    // The utility lists the upper bound first, so the two are swapped on return.
    const QStringList range = Utility::GetDataTypeRange(dataType <= DataType_Float ? dataType : DataType_UInt16);
    return {range.at(1), range.at(0)};
}

QVariant NumberFormat::InputLimit(quint8 dataType, const QString& text, bool scaled, const QString& gain,
                                  const QString& offset)
{
    if (scaled) {
        const double value = text.toDouble() * gain.toDouble() + offset.toDouble();
        // Rounding comes before the BCD conversion, which takes whole numbers: 25 with gain 0.5
        // and offset 0 is 12.5 and is converted as 13.
        if (IsBcd(dataType))
            return QVariant(qlonglong(Utility::ToBcd(quint64(qFloor(value + 0.5)))));
        return QVariant(value);
    }
    if (IsBcd(dataType))
        return QVariant(qlonglong(Utility::ToBcd(text.toULongLong())));
    if (dataType == DataType_Float)
        return QVariant(text.toDouble());
    // Text that is not a whole number, such as "1.5", becomes 0 here.
    return QVariant(text.toLongLong());
}
