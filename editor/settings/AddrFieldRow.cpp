/*
 * Ties a line edit and its button to a working copy of an address: Fill shows the copy, the button
 * changes it through an input dialog, and Check parses the field back into it.
 */
#include "AddrFieldRow.h"

#include "AddressFields.h"
#include "AddressInputDlg.h"
#include "common/PropertyDialogKit.h"
#include "SettingsDialogKit.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

AddrFieldRow::AddrFieldRow(QDialog* dialog, QLineEdit* edit, QPushButton* button, const StcAddr& addr,
                           const QString& label)
    : QObject(dialog), addr(addr), m_Dialog(dialog), m_Edit(edit), m_Button(button), m_Label(label)
{
    // the button only changes the copy and the field, so it may work before
    // the dialog has filled its other widgets
    connect(m_Button, &QPushButton::clicked, this, &AddrFieldRow::Pick);
}

void AddrFieldRow::Fill()
{
    AddressFields::Show(m_Edit, addr);
}

void AddrFieldRow::SetVisible(bool visible)
{
    m_Edit->setVisible(visible);
    m_Button->setVisible(visible);
}

void AddrFieldRow::Pick()
{
    PickShortAddr(m_Dialog, &addr, m_Edit);
}

bool AddrFieldRow::PickShortAddr(QDialog* dialog, StcAddr* addr, QLineEdit* edit)
{
    auto* input = new AddressInputDlg(addr, dialog);  // deletes itself when closed
    input->HideStation();
    if (UiService::Instance()->Exec(input) != QDialog::Accepted)
        return false;
    edit->setText(Utility::GetAddrText(*addr));
    return true;
}

bool AddrFieldRow::Check(bool inUse, bool written)
{
    QString failure;
    // A row not in use passes unparsed. The writable test runs only after a successful parse, so
    // it sees the address just entered; either failure supplies the warning text.
    if (inUse
        && (!AddressFields::Parse(addr.wordFlag, m_Edit, addr, m_Label, &failure)
            || (written && !AddressFields::CheckWritable(addr, m_Label, &failure)))) {
        SettingsDialogKit::Warn(m_Dialog, failure);
        return false;
    }
    // Also reached when the row is not in use: text left in an explicitly hidden field is cleared
    // and its address reset, with station 2.
    Utility1::ClearHiddenAddr(m_Edit, addr);
    return true;
}
