/*
 * Edits an object's notification settings in a group box, either a bit or a register value,
 * working on an ObjectConditions record that it points to but does not own. Load copies the record
 * into the widgets and keeps the pointer; the address pickers and the data type list then write
 * through it at once and emit changed(). The check boxes, the bit's state and the value text stay
 * in the widgets until WriteBack. CheckAddresses and CheckValue return false on the first refusal,
 * so they belong before WriteBack.
 */
#include "common/NotificationBox.h"

#include "AddressFields.h"
#include "common/ObjectConditions.h"
#include "common/PropertyDialogKit.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "Utility1.h"
#include "ValueText.h"
#include "ui_notificationbox.h"

#include <QButtonGroup>

NotificationBox::NotificationBox(QWidget* parent)
    : QGroupBox(parent)
    , ui(new Ui::NotificationBox)
{
    ui->setupUi(this);
    m_Value = new QButtonGroup(this);
    // The button ids are the bit values themselves: Load picks the button by id, and WriteBack
    // compares the checked id with 1.
    m_Value->addButton(ui->rdoInformState0, 0);
    m_Value->addButton(ui->rdoInformState1, 1);
}

NotificationBox::~NotificationBox()
{
    delete ui;
}

void NotificationBox::Prepare()
{
    // Load selects a row by the record's type code, so the order of these texts matters and the
    // list must be filled before Load. addItems appends, so a second call would double the rows.
    ui->cbInformDataType->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"),
                                    tr("16位BCD正整数"), tr("32位BCD正整数"), tr("32位浮点数")});
}

void NotificationBox::Load(ObjectConditions* conditions)
{
    // The record must outlive its use here, because the slots write to it later.
    m_Record = conditions;
    const ObjectConditions& c = *conditions;
    ui->ckbInformBit->setChecked(c.informBit.enable);
    AddressFields::Show(ui->editInformBitAddr, c.informBit.address);
    m_Value->button(c.informBit.value ? 1 : 0)->setChecked(true);
    // Set directly, because setChecked emits nothing when the state stays the same: a record with
    // the bit off would otherwise leave the row showing.
    ShowBitRow(c.informBit.enable);

    ui->ckbInformReg->setChecked(c.informWord.enable);
    AddressFields::Show(ui->editInformRegAddr, c.informWord.address);
    ui->cbInformDataType->setCurrentIndex(c.informWord.dataType);
    SetValueValidator(c.informWord.dataType);
    // setText is not held back by the validator, so a stored text that does not suit the type
    // still appears and is left for CheckValue to refuse.
    ui->editInformValue->setText(c.informWord.value);
    ShowRegisterRow(c.informWord.enable);
}

void NotificationBox::Connect()
{
    // Connecting after Load keeps the filling of the widgets from running these slots, which could
    // write the data type to the record and emit changed().
    connect(ui->ckbInformBit, &QCheckBox::stateChanged, this, &NotificationBox::ckbInformBitStateChanged);
    connect(ui->ckbInformReg, &QCheckBox::stateChanged, this, &NotificationBox::ckbInformRegStateChanged);
    connect(ui->cbInformDataType, &QComboBox::currentTextChanged, this, &NotificationBox::cbInformDataTypeTextChanged);
    connect(ui->btnInformBitAddr, &QPushButton::clicked, this, &NotificationBox::btnInformBitAddrClicked);
    connect(ui->btnInformRegAddr, &QPushButton::clicked, this, &NotificationBox::btnInformRegAddrClicked);
}

bool NotificationBox::CheckAddresses(ObjectConditions& conditions, const QString& bitLabel,
                                     const QString& wordLabel, QString* failure)
{
    if (ui->ckbInformBit->isChecked()
        && !AddressFields::Parse(false, ui->editInformBitAddr, conditions.informBit.address, bitLabel,
                                          failure))
        return false;
    // Runs for an unchecked box too, where the parse above was skipped.
    Utility1::ClearHiddenAddr(ui->editInformBitAddr, conditions.informBit.address);

    if (ui->ckbInformReg->isChecked()) {
        const int type = Utility::GetDataType(ui->cbInformDataType->currentText());
        // A text that names no data type gives a negative code and is taken as code 0.
        const QList<ushort> types{ushort(type < 0 ? 0 : type)};
        if (!AddressFields::Parse(true, ui->editInformRegAddr, conditions.informWord.address, wordLabel,
                                           failure, &types))
            return false;
    }
    Utility1::ClearHiddenAddr(ui->editInformRegAddr, conditions.informWord.address);
    return true;
}

bool NotificationBox::CheckValue(const QString& emptyRefusal, const QString& valueName, QString* failure) const
{
    if (!ui->ckbInformReg->isChecked())
        return true;
    const QString text = ui->editInformValue->text();
    QString refusal;
    if (text.isEmpty()) {
        refusal = emptyRefusal;
    } else {
        // The validator only follows the type chosen last: a value typed for
        // another type (70000 before the switch to 16 bits) is read again.
        const int type = Utility::GetDataType(ui->cbInformDataType->currentText());
        const ValueText value = ValueText::Parse(text, quint8(type < 0 ? 0 : type));
        if (value.Ok())
            return true;
        refusal = valueName + QLatin1Char('-') + value.Refusal();
    }
    if (failure)
        *failure = refusal;
    return false;
}

void NotificationBox::WriteBack(ObjectConditions& conditions) const
{
    conditions.informBit.enable = ui->ckbInformBit->isChecked();
    // With neither button checked, checkedId() is -1 and the value becomes false.
    conditions.informBit.value = m_Value->checkedId() == 1;
    conditions.informWord.enable = ui->ckbInformReg->isChecked();
    conditions.informWord.value = ui->editInformValue->text();
}

void NotificationBox::ShowBitRow(bool on)
{
    DialogKit::SetVisible({ui->lbInformBitAddr, ui->editInformBitAddr, ui->btnInformBitAddr,
                                   ui->lbInformState, ui->rdoInformState0, ui->rdoInformState1},
                                  on);
}

void NotificationBox::ShowRegisterRow(bool on)
{
    DialogKit::SetVisible({ui->lbInformRegAddr, ui->editInformRegAddr, ui->btnInformRegAddr,
                                   ui->lbInformDataType, ui->cbInformDataType, ui->lbInformValue,
                                   ui->editInformValue},
                                  on);
}

void NotificationBox::SetValueValidator(int dataType)
{
    QValidator* old = const_cast<QValidator*>(ui->editInformValue->validator());
    MyDoubleValidator* validator = Utility::GetValidator(Utility::GetDataTypeName(quint8(dataType)));
    if (validator)
        validator->setParent(ui->editInformValue);
    // The new validator is in place before the old one is deleted, and the old one is deleted only
    // if the edit owns it. A null validator leaves typing unrestricted.
    ui->editInformValue->setValidator(validator);
    if (old && old->parent() == ui->editInformValue)
        delete old;
}

void NotificationBox::ckbInformBitStateChanged(int state)
{
    // If the register box gets unchecked here, its own slot hides the register row, so this one
    // handles only the bit row.
    ShowBitRow(PropertyDialogKit::UncheckPartner(state, ui->ckbInformReg));
}

void NotificationBox::ckbInformRegStateChanged(int state)
{
    ShowRegisterRow(PropertyDialogKit::UncheckPartner(state, ui->ckbInformBit));
}

void NotificationBox::cbInformDataTypeTextChanged(const QString& text)
{
    const int type = Utility::GetDataType(text);
    // An unknown text changes nothing; cast to quint8, -1 would be stored as 255.
    if (type < 0)
        return;
    if (m_Record) {
        // WriteBack leaves the data type out, so this is where a new choice reaches the record.
        m_Record->informWord.dataType = quint8(type);
        emit changed();
    }
    SetValueValidator(type);
}

void NotificationBox::btnInformBitAddrClicked()
{
    if (m_Record && AddressFields::Pick(window(), &m_Record->informBit.address, ui->editInformBitAddr))
        emit changed();
}

void NotificationBox::btnInformRegAddrClicked()
{
    if (m_Record && AddressFields::Pick(window(), &m_Record->informWord.address, ui->editInformRegAddr))
        emit changed();
}
