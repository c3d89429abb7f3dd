#pragma once
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
struct StcAddr;

// Two values of an object dialog that are constants or name two registers
// (a range's ends, the limits of an over-range colour): the box that uses
// them (none: always used), the box that makes them registers, the edits
// and their address buttons, what else is shown while they are used, the
// fields they edit and OK's refusals of their constants. While they are
// registers the edits show the addresses and the typed constants wait in
// their fields.
struct LimitPair
{
    // OK's parse of the pair's register fields (the dialog's address table's).
    using AddressCheck = std::function<bool(QString*)>;
    // Compares the constants in single precision rather than as numbers of
    // a data type.
    static constexpr int AsFloats = -1;

    QCheckBox* used = nullptr;
    QCheckBox* variable = nullptr;
    QLineEdit* lower = nullptr;
    QLineEdit* upper = nullptr;
    QPushButton* lowerButton = nullptr;
    QPushButton* upperButton = nullptr;
    QList<QWidget*> rows;
    bool* usedValue = nullptr;
    bool* variableValue = nullptr;
    QString* lowerValue = nullptr;
    QString* upperValue = nullptr;
    StcAddr* lowerAddr = nullptr;
    StcAddr* upperAddr = nullptr;
    QString lowerEmpty;            // refusal of an empty lower constant
    QString upperEmpty;
    QString misordered;            // refusal of a lower above the upper
    bool strict = false;           // equal constants are refused too
    bool keepStation = false;      // constants empty the registers but keep their station

    bool IsUsed() const;
    bool IsVariable() const;
    // The boxes from the fields, then Switch; runs no slot of the dialog.
    void Load(const QString& dataTypeName);
    // Registers: the edits take the address pattern and show the registers,
    // the constants shown are remembered; constants: the edits take the
    // validator of the data type named and show the remembered constants.
    void Switch(bool variable, const QString& dataTypeName);
    // Constants take the validator of the data type named; registers keep
    // the address pattern.
    void TakeValidator(const QString& dataTypeName);
    // The rows shown while the pair is used, the address buttons while it
    // names registers too.
    void ShowRows() const;
    // OK: an unused pair passes; registers are parsed by `addresses`;
    // constants must not be empty and must be in order, compared as numbers
    // of `dataType` (EnumDataType, or AsFloats); the registers of constants
    // are then emptied.
    bool Check(QString* failure, const AddressCheck& addresses, int dataType = AsFloats) const;
    // The boxes, and the constants while they are not registers.
    void WriteBack() const;
};
