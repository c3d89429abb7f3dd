/*
 * Ties address buttons to records and line edits: AddAddrInput gives each button its index in
 * m_Entries as id, and one click slot uses that id to find what to edit. Records and widgets are
 * held by pointer and must outlive their use here.
 */
#include "AddrInputGroup.h"

#include "AddressFields.h"
#include "AddressInputDlg.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

AddrInputGroup::AddrInputGroup(QObject* parent, QWidget* dialog)
    : QObject(parent)
    , m_Dialog(dialog)
    , m_Buttons(new QButtonGroup(this))
{
    connect(m_Buttons, &QButtonGroup::idClicked, this, &AddrInputGroup::slotButtonClick);
}

void AddrInputGroup::AddAddrInput(StcAddr* addr, QAbstractButton* button, QLineEdit* edit)
{
    edit->clear();
    AddressFields::TakeAddressCharacters(edit);
    if (!addr->addrText.isEmpty())
        edit->setText(Utility::GetAddrText(*addr));
    // The id is taken before the append, so the first entry gets 0 and ids match list positions.
    m_Buttons->addButton(button, m_Entries.size());
    m_Entries.append({addr, button, edit});
}

void AddrInputGroup::slotButtonClick(int id)
{
    if (id < 0 || id >= m_Entries.size())
        return;
    const Entry& entry = m_Entries.at(id);
    auto* dialog = new AddressInputDlg(entry.addr, m_Dialog);
    if (UiService::Instance()->Exec(dialog) == QDialog::Accepted)
        entry.edit->setText(Utility::GetAddrText(*entry.addr));
    if (m_Dialog)
        m_Dialog->setFocus();
}
