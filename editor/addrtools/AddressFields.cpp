/*
 * Carries address records between dialogs and line edits: Show and Pick put a record's text form
 * into an edit, and Parse reads the edited text back into the record. CheckWritable can then judge
 * the parsed record against the project's connections. Nothing is kept between calls.
 */
#include "AddressFields.h"

#include "AddressConversion.h"
#include "AddressInputDlg.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegExpValidator>

void AddressFields::Show(QLineEdit* edit, const StcAddr& addr, bool always)
{
    if (always || !addr.addrText.isEmpty())
        edit->setText(Utility::GetAddrText(addr));
    else
        edit->clear();
}

void AddressFields::TakeAddressCharacters(QLineEdit* edit)
{
    // The validator belongs to the edit and is deleted with it. An empty text counts as unfinished
    // rather than invalid, so the field can still be cleared.
    edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[\\\\A-Za-z0-9_:.]+$")), edit));
}

bool AddressFields::Pick(QWidget* dialog, StcAddr* addr, QLineEdit* edit)
{
    // The address dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new AddressInputDlg(addr, dialog)) != QDialog::Accepted)
        return false;
    edit->setText(Utility::GetAddrText(*addr));
    return true;
}

bool AddressFields::Parse(bool wordAddr, QLineEdit* edit, StcAddr& addr, const QString& label, QString* failure,
                          const QList<ushort>* dataTypes)
{
    QString error = label;
    if (Utility::ParseAddrText(wordAddr, edit->text(), addr, error, dataTypes))
        return true;
    if (failure)
        *failure = error;
    return false;
}

bool AddressFields::CheckWritable(const StcAddr& addr, const QString& label, QString* failure)
{
    // Without a project or its connections there is nothing to judge by, and the address passes.
    if (!g_HMI || !g_HMI->commConnect || !AddressConversion::IsReadOnly(*g_HMI->commConnect, addr))
        return true;
    if (failure)
        *failure = label + QCoreApplication::translate("Utility", "-该寄存器只读,不能写入!");
    return false;
}
