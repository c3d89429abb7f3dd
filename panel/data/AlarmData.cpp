#include "AlarmData.h"

#include "BcdDigits.h"
#include "DataAccess.h"
#include "PublicFnc.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace AlarmDataValues {

bool IsFloatClass(quint16 valueClass)
{
    return valueClass == 4 || valueClass == 5;
}

} // namespace AlarmDataValues

QVariant AlarmData::ReadRegister() const
{
    const StcRegTriple& r = alarmRegister;
    switch (RegAttr::ValueClass(r.attribute)) {
    case 0:
        return int(BcdDigits<quint16>(r.attribute).Plain(DataRead<quint16>(r.address, r.sendCode, r.attribute)));
    case 1:
        return int(DataRead<qint16>(r.address, r.sendCode, r.attribute));
    case 2:
        return uint(BcdDigits<quint32>(r.attribute).Plain(DataRead<quint32>(r.address, r.sendCode, r.attribute)));
    case 3:
        return int(DataRead<qint32>(r.address, r.sendCode, r.attribute));
    case 4:
        return DataRead<float>(r.address, r.sendCode, r.attribute);
    case 6:
        return DataRead<bool>(r.address, r.sendCode, r.attribute);
    default:
        // no register has these classes
        return int(0);
    }
}

namespace {

// A NaN counts as greater than anything, as it always did here: a float
// register holding one is past its upper limit.
template <typename T>
int Order(T a, T b)
{
    return a < b ? -1 : (a == b ? 0 : 1);
}

bool IsFloating(int type)
{
    return type == QMetaType::Float || type == QMetaType::Double;
}

// A register's value against a limit, in the type C++ would compare them in:
// floating point where either is, else the widest whole type, unsigned where
// the widest one is. A limit given as text is read in the value's type; a
// missing limit is below every value.
int NumberOrder(const QVariant& a, const QVariant& limit)
{
    if (!limit.isValid())
        return 1;
    QVariant b = limit;
    if (b.userType() == QMetaType::QString && !b.convert(a.userType()))
        return a.toString().compare(limit.toString());
    const int ta = a.userType();
    const int tb = b.userType();
    if (IsFloating(ta) || IsFloating(tb))
        return Order(a.toDouble(), b.toDouble());
    if (ta == QMetaType::ULongLong || tb == QMetaType::ULongLong)
        return Order(a.toULongLong(), b.toULongLong());
    if (ta == QMetaType::LongLong || tb == QMetaType::LongLong)
        return Order(a.toLongLong(), b.toLongLong());
    if (ta == QMetaType::UInt || tb == QMetaType::UInt)
        return Order(a.toUInt(), b.toUInt());
    return Order(a.toInt(), b.toInt());
}

}  // namespace

bool AlarmData::Holds(const QVariant& value) const
{
    switch (condition) {
    case 0:
        return value == firstValue;
    case 1:
        return NumberOrder(value, firstValue) <= 0 && NumberOrder(value, secondValue) >= 0;
    case 2:
        return NumberOrder(value, firstValue) > 0 || NumberOrder(value, secondValue) < 0;
    default:
        return false;
    }
}

bool AlarmData::Check()
{
    if (skipped < quint16(scanTime)) {
        ++skipped;
        return false;
    }
    skipped = 0;
    const StcRegTriple& r = alarmRegister;
    const quint64 mark = DeliveryMark();
    const bool delivered = DataDeliveredSince(r.address, r.attribute, seen);
    seen = mark;
    if (!delivered)
        return false;
    const bool now = Holds(ReadRegister());
    if (now == raised)
        return false;
    raised = now;
    if (raised) {
        // A watch register its device never answered holds the image's 0,
        // no value of the device: it is kept as unknown.
        watchValues.clear();
        for (const StcRegTriple& watch : watchRegisters)
            watchValues.append(DataDeliveredSince(watch.address, watch.attribute, 0)
                                   ? DataReadWithCast<double>(watch.address, watch.sendCode, watch.attribute)
                                   : std::numeric_limits<double>::quiet_NaN());
    }
    return true;
}

QString AlarmData::GetWatchValue(int i) const
{
    if (i < 0 || i >= watchRegisters.size())
        return QString();
    const double value = watchValues.value(i);
    if (std::isnan(value))
        return QString();
    if (AlarmDataValues::IsFloatClass(RegAttr::ValueClass(watchRegisters.at(i).attribute)))
        return QString::number(value, 'f', 6);
    return QString::number(qint64(value));
}

QString AlarmData::Format(double value, const QString& letter, quint16 attribute, int digit)
{
    using namespace AlarmDataValues;
    const quint16 valueClass = RegAttr::ValueClass(attribute);
    if (!BcdPlain(attribute, value))
        return QStringLiteral("***");
    if (letter == QLatin1String("d"))
        return QString::number(value / std::pow(10.0, digit), 'f', digit);
    if (letter == QLatin1String("f"))
        return QString::number(value, 'f', digit);
    if (letter == QLatin1String("x"))
        return QString::number(qint64(value), 16);
    if (letter == QLatin1String("X"))
        return QString::number(qint64(value), 16).toUpper();
    if (IsFloatClass(valueClass))
        return QString::number(value, 'f', 6);
    return QString::number(qint64(value));
}

QString AlarmData::GetText(const QStringList* stored) const
{
    return TextIn(g_PublicFnc.GetLanguage(), stored);
}

QString AlarmData::TextIn(int language, const QStringList* stored) const
{
    QString text = language >= 0 && language < messages.size() ? messages.at(language) : messages.value(0);
    if (watchRegisters.isEmpty())
        return text;
    static const QRegularExpression placeholder(QStringLiteral("%\\(([1-8])\\)([dfxX])?(\\.)?([0-9])?"));
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(text, from);
        if (!match.hasMatch())
            return text;
        const int n = match.captured(1).toInt();
        if (n > watchRegisters.size()) {
            from = match.capturedEnd();
            continue;
        }
        // In the matched text the letter stands at 4 and the digit from 6
        // on: "%(1)d.2" has the digit 2, "%(1)d2" none.
        const QString matched = match.captured(0);
        const QString letter = matched.mid(4, 1);
        const int digit = matched.mid(6).toInt();
        const quint16 attribute = watchRegisters.at(n - 1).attribute;
        QString replacement;
        if (stored && n - 1 < stored->size()) {
            const QString& value = stored->at(n - 1);
            bool ok = false;
            const double number = value.contains(QLatin1Char('.')) ? value.toDouble(&ok) : double(value.toLongLong(&ok));
            replacement = ok ? Format(number, letter, attribute, digit) : value;
        } else if (!std::isnan(watchValues.value(n - 1))) {
            replacement = Format(watchValues.value(n - 1), letter, attribute, digit);
        }
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        from = match.capturedStart() + replacement.size();
    }
}
