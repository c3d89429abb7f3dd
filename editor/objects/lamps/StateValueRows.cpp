/*
 * Writes the data type and the state type straight into the bound MultiStateData, leaves the
 * custom values to their own dialog, and emits changed. Prepare comes first, as it gives the
 * buttons the ids that Load and the click slot use as stored codes. Bind must precede Load, which
 * uses the data pointer untested, and Connect comes last so that loading runs no slots.
 */
#include "lamps/StateValueRows.h"

#include "common/PropertyDialogKit.h"
#include "lamps/CustomStateDlg.h"
#include "lamps/MultiStateData.h"
#include "UiService.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

// The widgets are looked up by object name in the dialog, so its setupUi must have run.
StateValueRows::StateValueRows(QWidget* dialog)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_DataType(DialogKit::Need<QComboBox>(dialog, "cbDataType"))
    , m_StateType(new QButtonGroup(this))
    , m_Custom(DialogKit::Need<QPushButton>(dialog, "btnCustomState"))
{
}

void StateValueRows::Prepare()
{
    m_DataType->addItems({tr("16位正整数"), tr("32位正整数")});
    m_StateType->addButton(DialogKit::Need<QRadioButton>(m_Dialog, "rdoStateNum"), MultiStateData::StateNumber);
    m_StateType->addButton(DialogKit::Need<QRadioButton>(m_Dialog, "rdoStateNumPower2"),
                           MultiStateData::PowerOfTwo);
    m_StateType->addButton(DialogKit::Need<QRadioButton>(m_Dialog, "rdoCustomState"),
                           MultiStateData::CustomValues);
}

void StateValueRows::Bind(MultiStateData* data)
{
    m_Data = data;
}

void StateValueRows::Load()
{
    // the two offered types stand at the index of their code; another type
    // stored (a BCD or signed one) is shown as an entry of its own, so that
    // OK keeps it
    if (m_Data->dataType < OfferedTypes)
        m_DataType->setCurrentIndex(m_Data->dataType);
    else
        DialogKit::ShowEntry(m_DataType, Utility::GetDataTypeName(m_Data->dataType));
    // A stored code without a radio button gives null here, and the selection is then left alone.
    if (QAbstractButton* type = m_StateType->button(m_Data->stateType))
        type->setChecked(true);
    m_Custom->setVisible(m_Data->stateType == MultiStateData::CustomValues);
}

void StateValueRows::Connect()
{
    connect(m_DataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StateValueRows::cbDataTypeIndexChanged);
    // idClicked comes from the user's clicks, not from setChecked.
    connect(m_StateType, &QButtonGroup::idClicked, this, &StateValueRows::btngpStateTypeClicked);
    connect(m_Custom, &QAbstractButton::clicked, this, &StateValueRows::btnCustomStateClicked);
}

void StateValueRows::cbDataTypeIndexChanged(int index)
{
    if (index < 0)
        return;
    m_Data->dataType = TypeAt(index);
    emit changed();
}

quint8 StateValueRows::TypeAt(int index) const
{
    // Index 1 is code 1 directly, and -1 becomes 0. An entry from index 2 on, such as the one Load
    // adds for another stored type, is turned back into its code through its name.
    if (index < OfferedTypes)
        return quint8(qMax(0, index));
    return quint8(qMax(0, Utility::GetDataType(m_DataType->itemText(index))));
}

quint8 StateValueRows::ChosenType() const
{
    return TypeAt(m_DataType->currentIndex());
}

void StateValueRows::btngpStateTypeClicked(int id)
{
    m_Data->stateType = quint8(id);
    m_Custom->setVisible(id == MultiStateData::CustomValues);
    emit changed();
}

void StateValueRows::btnCustomStateClicked()
{
    // The values dialog writes the list only on its OK, and deletes itself.
    auto* dialog = new CustomStateDlg(&m_Data->customValues, Utility::GetDataTypeName(m_Data->dataType), m_Dialog);
    if (UiService::Instance()->Exec(dialog) == QDialog::Accepted)
        emit changed();
}
