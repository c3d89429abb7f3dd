#include "SetDateTime.h"

#include "ClockCon.h"
#include "KeyBuff.h"
#include "KeyboardForm.h"
#include "PublicFnc.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QPushButton>

SetDateTime::SetDateTime(QWidget* parent)
    : SysKeyDialog(KeyBuff::DateTimeDialog, QStringLiteral("SetDateTime"), {"Date:", "Time:"}, {"日期:", "时间:"},
                   parent)
{
    const QFont font = KeyboardForm::BoldFont(28);

    const QDateTime now = QDateTime::currentDateTime();
    m_Date = new QDateEdit(now.date(), this);
    m_Date->setObjectName(QStringLiteral("date"));
    m_Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_Date->setGeometry(FirstField());
    m_Time = new QDateTimeEdit(now.time(), this);
    m_Time->setObjectName(QStringLiteral("time"));
    m_Time->setDisplayFormat(QStringLiteral("hh : mm : ss"));
    m_Time->setGeometry(SecondField());
    for (QDateTimeEdit* edit : {static_cast<QDateTimeEdit*>(m_Date), m_Time}) {
        edit->setFont(font);
        // the operator changes the fields with the arrows only
        edit->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_Confirm, &QPushButton::clicked, this, &SetDateTime::slotAckButton);
    connect(m_Exit, &QPushButton::clicked, this, &SetDateTime::slotQuitButton);
}

void SetDateTime::slotAckButton()
{
    QDateTime shown(m_Date->date(), m_Time->time(), Qt::LocalTime);
    if (shown.isValid())
        ClockCon::SetSysDateTime(shown);
    PublicFnc::TouchBell();
    close();
}

void SetDateTime::slotQuitButton()
{
    PublicFnc::TouchBell();
    close();
}
