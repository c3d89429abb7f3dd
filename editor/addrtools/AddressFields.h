#pragma once
#include <QList>
#include <QString>

class QLineEdit;
class QWidget;
struct StcAddr;

// The address fields of a dialog: a line edit that shows an address record
// in its text form, the address input dialog on the record, and OK's parse
// of the edited text. All static.
class AddressFields
{
public:
    AddressFields() = delete;

    // The address text shown in an edit: the record's text form when it
    // holds an address (or always with `always`), else empty.
    static void Show(QLineEdit* edit, const StcAddr& addr, bool always = false);
    // Lets `edit` take only the characters an address is written with: the
    // connection's backslash, ASCII letters, digits, underscore, colon and
    // the bit's dot.
    static void TakeAddressCharacters(QLineEdit* edit);
    // Runs the address input dialog on `addr` (the edited copy's own record)
    // through the UI service; when confirmed, `edit` shows the record's text
    // form. Returns whether it was confirmed.
    static bool Pick(QWidget* dialog, StcAddr* addr, QLineEdit* edit);
    // Parses `edit`'s text into `addr` (Utility::ParseAddrText). On failure
    // `failure` gets `label` followed by the parser's problem text.
    static bool Parse(bool wordAddr, QLineEdit* edit, StcAddr& addr, const QString& label, QString* failure,
                      const QList<ushort>* dataTypes = nullptr);
    // Refuses an address the panel writes that lies in a register the
    // panel's driver of its device only reads (an input of a Modbus
    // device): each write there would be refused. On refusal `failure`
    // gets `label` followed by the reason.
    static bool CheckWritable(const StcAddr& addr, const QString& label, QString* failure);
};
