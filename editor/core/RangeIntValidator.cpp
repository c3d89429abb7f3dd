/*
 * Refuses a number above the top where QIntValidator still says intermediate: with a range of 0 to
 * 255, "300" is invalid.
 */
#include "RangeIntValidator.h"

RangeIntValidator::RangeIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State RangeIntValidator::validate(QString& input, int& pos) const
{
    const State state = QIntValidator::validate(input, pos);
    if (state != Intermediate)
        return state;
    bool number = false;
    const qlonglong value = locale().toLongLong(input, &number);
    // Numbers below the bottom and text that is no number yet stay intermediate.
    return number && value > top() ? Invalid : state;
}
