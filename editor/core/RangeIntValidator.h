#pragma once
#include <QIntValidator>

// Whole-number validator of fields whose value must fit its range as typed
// (address bytes, port numbers): a number above the top is refused at the
// key press, where QIntValidator lets it stand as intermediate while it has
// no more digits than the top, and the field would be stored as given.
class RangeIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    RangeIntValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
