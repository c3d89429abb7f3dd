#include "ValueText.h"

#include "DataTypes.h"
#include "Utility.h"

#include <QDataStream>

#include <cmath>

namespace ValueTextRanges {

struct Range
{
    double low;
    double high;
};

Range Of(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {0, 4294967295.0};
    case DataType_Int16:
        return {-32768, 32767};
    case DataType_Int32:
        return {-2147483648.0, 2147483647.0};
    case DataType_Bcd16:
        return {0, 9999};
    case DataType_Bcd32:
        return {0, 99999999};
    case DataType_Float:
        return {-10000000000.0, 10000000000.0};
    default:
        return {0, 65535};
    }
}

bool Unsigned(quint8 dataType)
{
    return dataType != DataType_Int16 && dataType != DataType_Int32 && dataType != DataType_Float;
}

} // namespace ValueTextRanges

ValueText ValueText::Parse(const QString& text, quint8 dataType)
{
    using namespace ValueTextRanges;
    if (dataType > DataType_Float)
        dataType = DataType_UInt16;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return ValueText(Empty, dataType);
    const bool integer = dataType != DataType_Float;
    // What the type cannot hold at all is a wrong constant, not a number
    // out of range.
    if ((Unsigned(dataType) && trimmed.contains(QLatin1Char('-'))) || (integer && trimmed.contains(QLatin1Char('.'))))
        return ValueText(BadForm, dataType);
    // A double holds every integer of the 32-bit ranges exactly.
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return ValueText(NotANumber, dataType);
    // "1e-3" has no "." but is no whole number either.
    if (integer && std::floor(value) != value)
        return ValueText(BadForm, dataType);
    const Range range = Of(dataType);
    if (value < range.low || value > range.high)
        return ValueText(OutOfRange, dataType);
    ValueText parsed(Accepted, dataType);
    if (integer)
        parsed.m_Integer = qint64(value);
    else
        parsed.m_Real = value;
    return parsed;
}

QString ValueText::Refusal() const
{
    switch (m_Result) {
    case Accepted:
        return QString();
    case Empty:
        return tr("设置的数值不能为空!");
    case BadForm:
        return tr("常数设置错误!");
    case NotANumber:
        return tr("设置的数值超限或有误!");
    case OutOfRange:
        break;
    }
    return tr("设置的数值超限!");
}

void ValueText::Write(QDataStream& s) const
{
    switch (m_DataType) {
    case DataType_Int16:
        s << qint16(m_Integer);
        break;
    case DataType_UInt32:
        s << quint32(m_Integer);
        break;
    case DataType_Int32:
        s << qint32(m_Integer);
        break;
    case DataType_Bcd16:
        s << quint16(Utility::ToBcd(quint64(m_Integer)));
        break;
    case DataType_Bcd32:
        s << quint32(Utility::ToBcd(quint64(m_Integer)));
        break;
    case DataType_Float:
        s << float(m_Real);
        break;
    default:
        s << quint16(m_Integer);
        break;
    }
}

QVariant ValueText::Variant() const
{
    switch (m_DataType) {
    case DataType_Bcd16:
        return int(Utility::ToBcd(quint64(m_Integer)));
    case DataType_Int16:
    case DataType_Int32:
        return int(m_Integer);
    case DataType_UInt32:
        return uint(m_Integer);
    case DataType_Bcd32:
        return qulonglong(Utility::ToBcd(quint64(m_Integer)));
    case DataType_Float:
        return float(m_Real);
    default:
        return uint(m_Integer);
    }
}
