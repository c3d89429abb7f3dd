#include "MyDoubleValidator.h"

#include <QLocale>

MyDoubleValidator::MyDoubleValidator(QObject* parent)
    : QDoubleValidator(parent)
{
}

MyDoubleValidator::MyDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State MyDoubleValidator::validate(QString& input, int& /*pos*/) const
{
    if (input.isEmpty())
        return Intermediate;
    if (bottom() >= 0 && input.startsWith(QLatin1Char('-')))
        return Invalid;
    const int dot = input.indexOf(QLatin1Char('.'));
    if (decimals() == 0 && dot >= 0)
        return Invalid;
    // a text beginning with the point is left to the number check below
    if (dot > 0 && input.size() - dot - 1 > decimals())
        return Invalid;

    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(input, &ok);
    if (!ok)
        return (bottom() < 0 && input == QLatin1String("-")) ? Intermediate : Invalid;

    if (bottom() <= value && value <= top())
        return Acceptable;
    if (value >= 0 && value < bottom()) {
        // still shorter than the bottom: more digits may bring it in range
        const int bottomLength = QString::number(bottom(), 'f', 0).size();
        return input.size() != bottomLength ? Intermediate : Invalid;
    }
    if (value >= 0 && value > top())
        return Invalid;
    if (value < 0 && value > top())
        return Intermediate;
    // below the bottom, or not a number at all ("nan")
    return Invalid;
}
