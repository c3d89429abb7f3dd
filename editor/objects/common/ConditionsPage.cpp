/*
 * Runs a dialog's condition boxes and its optional press time row as one page. Bind stores the
 * record's pointers, and the overloads without a record pass them on to those that take one. Load,
 * Check and WriteBack then go through the boxes in turn, skipping the touch, notification and
 * press time parts that the form lacks.
 */
#include "common/ConditionsPage.h"

#include "common/DisplayConditionBox.h"
#include "common/NotificationBox.h"
#include "common/PressTimeRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TouchConditionBox.h"

ConditionsPage::Labels ConditionsPage::DefaultLabels()
{
    return {tr("触摸选项卡-控制位地址"), tr("触摸选项卡-通知位地址"), tr("触摸选项卡-通知寄存器地址"),
            tr("显示选项卡-控制位地址"), tr("触摸选项卡-通知寄存器-设置值 不能为空!"), tr("触摸选项卡-通知寄存器-设置值")};
}

ConditionsPage::Labels ConditionsPage::DefaultLabelsShowingBitAs(const QString& showBit)
{
    Labels labels = DefaultLabels();
    labels.showBit = showBit;
    return labels;
}

// The touch box, the notification box and the press time row may be missing and are then null, so
// each later use tests for them. The first two must be present or absent together, which lets one
// test of m_Touch cover both.
ConditionsPage::ConditionsPage(QWidget* dialog)
    : QObject(dialog)
    , m_Labels(DefaultLabels())
    , m_Touch(dialog->findChild<TouchConditionBox*>())
    , m_Inform(dialog->findChild<NotificationBox*>())
    , m_Display(DialogKit::Need<DisplayConditionBox>(dialog, QString()))
    , m_PressTime(dialog->findChild<PressTimeRow*>())
{
    // An object that is only shown has no touch and no notification.
    Q_ASSERT(bool(m_Touch) == bool(m_Inform));
    if (m_Touch) {
        m_Inform->Prepare();
        connect(m_Touch, &TouchConditionBox::changed, this, &ConditionsPage::changed);
        connect(m_Inform, &NotificationBox::changed, this, &ConditionsPage::changed);
    }
    connect(m_Display, &DisplayConditionBox::changed, this, &ConditionsPage::changed);
}

void ConditionsPage::Load(ObjectConditions* conditions, int minPressTime)
{
    if (m_Touch) {
        m_Touch->Load(conditions);
        m_Inform->Load(conditions);
    }
    if (m_PressTime)
        m_PressTime->Load(minPressTime);
    m_Display->Load(conditions);
}

void ConditionsPage::Bind(ObjectConditions* conditions, quint8* minPressTime)
{
    // Only the pointers are kept, so the record and the press time must outlive their use here.
    m_Bound = conditions;
    m_BoundPressTime = minPressTime;
}

void ConditionsPage::Load()
{
    // Without a bound press time the row is loaded with 0.
    Load(m_Bound, m_BoundPressTime ? *m_BoundPressTime : 0);
}

bool ConditionsPage::Check(QString* failure)
{
    // The value is looked at only once the addresses have passed, so `failure` tells of the first
    // problem alone.
    return CheckAddresses(failure) && CheckInformValue(failure);
}

void ConditionsPage::WriteBack()
{
    // Bind must have been given a record before this, as the pointer is dereferenced untested.
    WriteBack(*m_Bound, m_BoundPressTime);
}

QWidget* ConditionsPage::PageWidget()
{
    return m_PressTime;
}

void ConditionsPage::Connect()
{
    if (m_Touch) {
        m_Touch->Connect();
        m_Inform->Connect();
    }
    m_Display->Connect();
}

bool ConditionsPage::CheckAddresses(ObjectConditions& conditions, QString* failure)
{
    return CheckTouchAddresses(conditions, failure) && CheckDisplayAddress(conditions, failure);
}

bool ConditionsPage::CheckTouchAddresses(ObjectConditions& conditions, QString* failure)
{
    // A form without touch boxes passes, having nothing to check.
    return !m_Touch
           || (m_Touch->CheckAddress(conditions, m_Labels.touchBit, failure)
               && m_Inform->CheckAddresses(conditions, m_Labels.informBit, m_Labels.informWord, failure));
}

bool ConditionsPage::CheckDisplayAddress(ObjectConditions& conditions, QString* failure)
{
    return m_Display->CheckAddress(conditions, m_Labels.showBit, failure);
}

bool ConditionsPage::CheckInformValue(QString* failure)
{
    return !m_Inform || m_Inform->CheckValue(m_Labels.informValue, m_Labels.informValueName, failure);
}

void ConditionsPage::WriteBack(ObjectConditions& conditions, quint8* minPressTime)
{
    if (m_Touch)
        m_Touch->WriteBack(conditions);
    // Both are needed: a form may have the row while its caller passes no place for the value.
    if (m_PressTime && minPressTime)
        *minPressTime = m_PressTime->Value();
    if (m_Inform)
        m_Inform->WriteBack(conditions);
    m_Display->WriteBack(conditions);
}
