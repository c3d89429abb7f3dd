#pragma once
#include <QDoubleValidator>

// Number validator of the editor's numeric input fields. Bottom, top and
// decimals are the base validator's; only validate differs: it reads the text
// with the C locale's number syntax (exponent forms included) whatever locale
// and notation the validator is given, and lets a user type towards a
// positive bottom only while the text is shorter than the bottom.
class MyDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    explicit MyDoubleValidator(QObject* parent = nullptr);
    MyDoubleValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
