/*
 * Connects the flow widgets of a dialog's form, looked up by name, to a FlowControls and a
 * separate direction flag. Bind must come before Load, Connect and WriteBack, which use its
 * pointers without testing them. Clicks on direction and speed go straight into the bound data,
 * while the direction bit's settings wait in the widgets for WriteBack. ShowRows keeps the
 * dependent rows in step with the current choices.
 */
#include "shapes/FlowControlsPage.h"

#include "DialogKit.h"
#include "shapes/FlowControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The dialog is the page's QObject parent and the page is the parent of its button groups, so they
// are deleted along with the dialog.
FlowControlsPage::FlowControlsPage(QWidget* dialog, const AddressPicker& pickAddress)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Pick(pickAddress)
{
    // the radio buttons share one parent: each choice is a group of its own
    m_DirectionGroup = Group({"rdoFlowLeft", "rdoFlowRight"});
    m_ValidStateGroup = Group({"rdoTouchValidState0", "rdoTouchValidState1"});
    m_SpeedKindGroup = Group({"rdoFlowSpeedStatic", "rdoFlowSpeedDynamic"});
    m_FixedSpeedGroup = Group({"rdoSpeedLow", "rdoSpeedMiddle", "rdoSpeedHigh"});
    m_DirectionBit = DialogKit::Need<QCheckBox>(dialog, QStringLiteral("ckbDirectionTouchCtrl"));
}

// Ids count up from 0 in the order of the names, and the other methods rely on that: low, middle
// and high give fixedSpeed 0, 1 and 2, and id 1 means a valid state of 1 or a register speed.
// Reordering a list changes what is stored.
QButtonGroup* FlowControlsPage::Group(std::initializer_list<const char*> buttons)
{
    auto* group = new QButtonGroup(this);
    int id = 0;
    for (const char* name : buttons)
        group->addButton(DialogKit::Need<QRadioButton>(m_Dialog, QLatin1String(name)), id++);
    return group;
}

// Keeps the pointers, so the data must live as long as the page uses it. Returns the page so that
// the call can be chained to AddPage.
FlowControlsPage* FlowControlsPage::Bind(FlowControls* controls, bool* direction, bool firstChoice)
{
    m_Controls = controls;
    m_Direction = direction;
    m_FirstChoice = firstChoice;
    return this;
}

void FlowControlsPage::Load()
{
    // The same stored value can check either button: true checks button 0 when the first choice is
    // true, and button 1 when it is false.
    m_DirectionGroup->button(*m_Direction == m_FirstChoice ? 0 : 1)->setChecked(true);
    m_DirectionBit->setChecked(m_Controls->directionBit.enable);
    m_ValidStateGroup->button(m_Controls->directionBit.activeState ? 1 : 0)->setChecked(true);
    m_SpeedKindGroup->button(m_Controls->dynamicSpeed ? 1 : 0)->setChecked(true);
    // A stored speed above 2 has no button; button() then returns null and no speed gets checked
    // here.
    if (QAbstractButton* speed = m_FixedSpeedGroup->button(m_Controls->fixedSpeed))
        speed->setChecked(true);
    // Checking buttons from code does not emit idClicked, so the rows have to be refreshed
    // explicitly.
    ShowRows();
}

void FlowControlsPage::ShowRows()
{
    // Read from the check box, not the data, which learns of the switch only in WriteBack.
    const bool bit = m_DirectionBit->isChecked();
    for (const char* name : {"lbTouchCtrlAddr", "editTouchCtrlAddr", "btnTouchCtrlAddr", "lbTouchValidState",
                             "rdoTouchValidState0", "rdoTouchValidState1"})
        DialogKit::Need<QWidget>(m_Dialog, QLatin1String(name))->setVisible(bit);
    const bool dynamic = m_SpeedKindGroup->checkedId() == 1;
    for (QAbstractButton* speed : m_FixedSpeedGroup->buttons())
        speed->setVisible(!dynamic);
    for (const char* name : {"editFlowSpeedDynamic", "btnFlowSpeedDynamic"})
        DialogKit::Need<QWidget>(m_Dialog, QLatin1String(name))->setVisible(dynamic);
}

void FlowControlsPage::Connect()
{
    connect(m_DirectionGroup, &QButtonGroup::idClicked, this, [this](int id) {
        *m_Direction = id == 0 ? m_FirstChoice : !m_FirstChoice;
        emit changed();
    });
    // Nothing is stored at this point, so only the rows follow and changed is not emitted.
    connect(m_DirectionBit, &QCheckBox::stateChanged, this, [this] { ShowRows(); });
    connect(m_SpeedKindGroup, &QButtonGroup::idClicked, this, [this](int id) {
        m_Controls->dynamicSpeed = id != 0;
        ShowRows();
        emit changed();
    });
    connect(m_FixedSpeedGroup, &QButtonGroup::idClicked, this, [this](int id) {
        m_Controls->fixedSpeed = quint8(id);
        emit changed();
    });
    // A field and its button share the end of their names: ReadAddr gives editReadAddr and
    // btnReadAddr.
    for (const char* name : {"ReadAddr", "TouchCtrlAddr", "FlowSpeedDynamic"}) {
        auto* edit = DialogKit::Need<QLineEdit>(m_Dialog, QLatin1String("edit") + QLatin1String(name));
        connect(DialogKit::Need<QPushButton>(m_Dialog, QLatin1String("btn") + QLatin1String(name)),
                &QPushButton::clicked, this, [this, edit] {
                    // A picker that returns false leads to no change signal.
                    if (m_Pick(edit))
                        emit changed();
                });
    }
}

// Fills the controls it is given, which need not be the bound ones. These two flags decide whether
// the direction and speed address rows are in use; the valid state affects no row and is left out.
void FlowControlsPage::ReadChoices(FlowControls& controls) const
{
    controls.directionBit.enable = m_DirectionBit->isChecked();
    controls.dynamicSpeed = m_SpeedKindGroup->checkedId() == 1;
}

void FlowControlsPage::WriteBack()
{
    m_Controls->directionBit.enable = m_DirectionBit->isChecked();
    m_Controls->directionBit.activeState = m_ValidStateGroup->checkedId() == 1;
}
