/*
 * Edits one kind of control condition, with the members of ObjectConditions to work on chosen by
 * the subclass through member pointers. FindRows must come first, since the other methods use the
 * widgets it collects, then Load and Connect. Later clicks in the two boxes alter just the
 * widgets, while the address picker writes straight into the loaded record. On OK, CheckAddress
 * takes over the address text and WriteBack stores the enables, the active state and the levels.
 */
#include "common/ControlConditionBox.h"

#include "AddressFields.h"
#include "common/ObjectConditions.h"
#include "common/PropertyDialogKit.h"
#include "Utility1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

ControlConditionBox::ControlConditionBox(QWidget* parent, StcCtrlBit ObjectConditions::*bit,
                                         StcCtrlLevel ObjectConditions::*level)
    : QGroupBox(parent)
    , m_BitOf(bit)
    , m_LevelOf(level)
{
}

// Run once per box: the level check boxes are appended, so a second call would list them twice and
// shift the bits that Load tests.
void ControlConditionBox::FindRows(const QString& kind, const QList<QWidget*>& levelExtras)
{
    using Kit = DialogKit;
    m_BitBox = Kit::Need<QCheckBox>(this, "ckb" + kind + "BitCtrl");
    m_BitEdit = Kit::Need<QLineEdit>(this, "edit" + kind + "BitCtrl");
    m_BitButton = Kit::Need<QPushButton>(this, "btn" + kind + "BitCtrl");
    // The ids 0 and 1 equal the active state each radio button stands for, so Load and WriteBack
    // convert by id. Both must be added before m_BitRow asks the group for them.
    m_State = new QButtonGroup(this);
    m_State->addButton(Kit::Need<QRadioButton>(this, "rdo" + kind + "ValidState0"), 0);
    m_State->addButton(Kit::Need<QRadioButton>(this, "rdo" + kind + "ValidState1"), 1);
    m_BitRow = {Kit::Need<QLabel>(this, "lb" + kind + "BitCtrl"), m_BitEdit, m_BitButton,
                Kit::Need<QLabel>(this, "lb" + kind + "ValidState"), m_State->button(0), m_State->button(1)};
    m_LevelBox = Kit::Need<QCheckBox>(this, "ckb" + kind + "GradeCtrl");
    m_LevelRow = levelExtras;
    for (int level = 1; level <= 8; ++level) {
        m_Levels << Kit::Need<QCheckBox>(this, "ckb" + kind + "Grade" + QString::number(level));
        m_LevelRow << m_Levels.last();
    }
}

void ControlConditionBox::Load(ObjectConditions* conditions)
{
    StcCtrlBit& bit = conditions->*m_BitOf;
    const StcCtrlLevel& level = conditions->*m_LevelOf;
    // Kept for pickBit, so the record passed here must outlive the box's use of the picker.
    m_Bit = &bit;
    m_BitBox->setChecked(bit.enable);
    AddressFields::Show(m_BitEdit, bit.address);
    m_State->button(bit.activeState ? 1 : 0)->setChecked(true);
    m_LevelBox->setChecked(level.enable);
    // Bit i belongs to level i + 1: a userLevel of 5 (binary 101) checks levels 1 and 3.
    for (int i = 0; i < m_Levels.size(); ++i)
        m_Levels[i]->setChecked(level.userLevel & (1 << i));
    LoadExtras(*conditions);
    // Set directly, because with Connect still to come no slot reacts to the setChecked calls
    // above.
    DialogKit::SetVisible(m_BitRow, bit.enable);
    DialogKit::SetVisible(m_LevelRow, level.enable);
    RowsShown();
}

void ControlConditionBox::Connect()
{
    connect(m_BitBox, &QCheckBox::stateChanged, this, &ControlConditionBox::bitBoxChanged);
    connect(m_LevelBox, &QCheckBox::stateChanged, this, &ControlConditionBox::levelBoxChanged);
    connect(m_BitButton, &QPushButton::clicked, this, &ControlConditionBox::pickBit);
}

bool ControlConditionBox::CheckAddress(ObjectConditions& conditions, const QString& label, QString* failure)
{
    StcAddr& address = (conditions.*m_BitOf).address;
    // An unchecked box skips the parse, so leftover text in its edit can't block OK. A failed
    // parse returns before the clearing step and leaves the field for the user to correct.
    if (m_BitBox->isChecked() && !AddressFields::Parse(false, m_BitEdit, address, label, failure))
        return false;
    Utility1::ClearHiddenAddr(m_BitEdit, address);
    return true;
}

void ControlConditionBox::WriteBack(ObjectConditions& conditions) const
{
    StcCtrlBit& bit = conditions.*m_BitOf;
    StcCtrlLevel& level = conditions.*m_LevelOf;
    bit.enable = m_BitBox->isChecked();
    // checkedId is -1 when no button is checked, which is stored as false, like state 0.
    bit.activeState = m_State->checkedId() == 1;
    level.enable = m_LevelBox->isChecked();
    level.userLevel = PropertyDialogKit::LevelMask(m_Levels);
    WriteExtras(conditions);
}

bool ControlConditionBox::AnyOn() const
{
    return m_BitBox->isChecked() || m_LevelBox->isChecked();
}

void ControlConditionBox::bitBoxChanged(int state)
{
    // Unchecking the partner runs the partner's own slot, which hides its rows; this slot
    // therefore handles just the bit rows.
    DialogKit::SetVisible(m_BitRow, PropertyDialogKit::UncheckPartner(state, m_LevelBox));
    RowsShown();
}

void ControlConditionBox::levelBoxChanged(int state)
{
    DialogKit::SetVisible(m_LevelRow, PropertyDialogKit::UncheckPartner(state, m_BitBox));
    RowsShown();
}

void ControlConditionBox::pickBit()
{
    // The picker writes through m_Bit, which stays null until Load.
    if (m_Bit && AddressFields::Pick(window(), &m_Bit->address, m_BitEdit))
        emit changed();
}
