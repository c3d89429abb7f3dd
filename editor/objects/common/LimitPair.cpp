/*
 * Handles two edits that hold either constants or register addresses, working on widgets and
 * fields owned by the dialog. Switch changes what the edits show and accept, and Check and
 * WriteBack serve OK. The state of the check boxes, not the stored flags, decides which kind
 * applies, so the boxes must be up to date before the other methods run.
 */
#include "common/LimitPair.h"

#include "AddressFields.h"
#include "MyDoubleValidator.h"
#include "StcAddr.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QWidget>

namespace {

// The limit edits while they name registers.
const char* const AddressPattern = "[A-Za-z0-9_\\:]+$";

// A constant limit reads no register: its record keeps only its kind (and
// the station where the dialog's type keeps it).
void Empty(StcAddr& addr, bool keepStation)
{
    // An address without text is left exactly as it is, station included.
    if (addr.addrText.isEmpty())
        return;
    addr.connection = 0;
    if (!keepStation)
        addr.station = 2;
    addr.regName.clear();
    addr.addrText.clear();
}

} // namespace

bool LimitPair::IsUsed() const
{
    return !used || used->isChecked();
}

bool LimitPair::IsVariable() const
{
    return variable->isChecked();
}

void LimitPair::Load(const QString& dataTypeName)
{
    // A pair with a used box must have usedValue set as well.
    if (used)
        used->setChecked(*usedValue);
    // Must precede Switch: TakeValidator and ShowRows read this box rather than Switch's argument.
    variable->setChecked(*variableValue);
    Switch(*variableValue, dataTypeName);
}

void LimitPair::Switch(bool isVariable, const QString& dataTypeName)
{
    if (isVariable) {
        // A line edit doesn't own its validator, so the upper edit is made its parent and the
        // lower one shares it.
        auto* pattern = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(AddressPattern)), upper);
        lower->setValidator(pattern);
        upper->setValidator(pattern);
        // the typed constants come back when the pair is constant again
        *lowerValue = lower->text();
        *upperValue = upper->text();
        AddressFields::Show(lower, *lowerAddr);
        AddressFields::Show(upper, *upperAddr);
    } else {
        TakeValidator(dataTypeName);
        lower->setReadOnly(false);
        upper->setReadOnly(false);
        lower->setText(*lowerValue);
        upper->setText(*upperValue);
    }
    ShowRows();
}

void LimitPair::TakeValidator(const QString& dataTypeName)
{
    // The edits hold addresses now, which a number validator would not accept.
    if (IsVariable())
        return;
    MyDoubleValidator* number = Utility::GetValidator(dataTypeName);
    number->setParent(upper);
    lower->setValidator(number);
    upper->setValidator(number);
}

void LimitPair::ShowRows() const
{
    const bool isUsed = IsUsed();
    for (QWidget* row : rows)
        row->setVisible(isUsed);
    // The buttons may also be listed in rows, so their stricter condition is applied after the
    // loop.
    lowerButton->setVisible(isUsed && IsVariable());
    upperButton->setVisible(isUsed && IsVariable());
}

bool LimitPair::Check(QString* failure, const AddressCheck& addresses, int dataType) const
{
    if (!IsUsed())
        return true;
    if (IsVariable())
        return addresses(failure);
    const QString lowText = lower->text();
    const QString highText = upper->text();
    // Tested before the conversion, where empty text would become 0 and pass for a typed number.
    if (lowText.isEmpty()) {
        *failure = lowerEmpty;
        return false;
    }
    if (highText.isEmpty()) {
        *failure = upperEmpty;
        return false;
    }
    double low = 0, high = 0;
    // In single precision 16777216 and 16777217 are equal, so that pair passes unless strict is
    // set.
    if (dataType == AsFloats) {
        // as the number objects' panel holds them, in single precision
        low = lowText.toFloat();
        high = highText.toFloat();
    } else {
        // 4294967294 and 4294967295 are two numbers, not one float
        UtilityHMI::ParseValueText(quint8(dataType), lowText, &low);
        UtilityHMI::ParseValueText(quint8(dataType), highText, &high);
    }
    // Limits 5 and 5 pass normally and are refused when strict; 7 and 3 are refused either way.
    if (strict ? low >= high : low > high) {
        *failure = misordered;
        return false;
    }
    // Done last, so refused constants leave the register addresses untouched.
    Empty(*lowerAddr, keepStation);
    Empty(*upperAddr, keepStation);
    return true;
}

void LimitPair::WriteBack() const
{
    if (usedValue)
        *usedValue = IsUsed();
    *variableValue = IsVariable();
    // For registers the edits contain addresses, which must not replace the remembered constants.
    if (!*variableValue) {
        *lowerValue = lower->text();
        *upperValue = upper->text();
    }
}
