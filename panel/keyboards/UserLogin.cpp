#include "UserLogin.h"

#include "KeyBuff.h"
#include "LogVarEvent.h"
#include "PublicFnc.h"
#include "UserRight.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyledItemDelegate>

UserLogin::UserLogin(QWidget* parent)
    : SysKeyDialog(KeyBuff::LoginDialog, QStringLiteral("Userlogin"), {"Username:", "Password:"},
                   {"用户名:", "密  码:"}, parent)
{
    m_Users = new QComboBox(this);
    m_Users->setObjectName(QStringLiteral("users"));
    m_Users->setGeometry(FirstField());
    QStringList names;
    // also forgets a password entered before
    g_UserRight.GetNameList(names);
    m_Users->addItems(names);
    m_Users->setMaxVisibleItems(4);
    m_Users->setItemDelegate(new QStyledItemDelegate(m_Users));
    m_Users->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item{height:%1px;}")
                               .arg(QString::number(0.8 * m_Users->height(), 'g')));

    m_Password = new QPushButton(QStringLiteral("* * * * * * * *"), this);
    m_Password->setObjectName(QStringLiteral("password"));
    m_Password->setFocusPolicy(Qt::NoFocus);
    m_Password->setGeometry(SecondField());
    connect(m_Password, &QPushButton::clicked, this, &UserLogin::slotInputButton);
    connect(m_Confirm, &QPushButton::clicked, this, &UserLogin::slotAckButton);
    connect(m_Exit, &QPushButton::clicked, this, &UserLogin::slotQuitButton);
}

void UserLogin::slotInputButton()
{
    PublicFnc::TouchBell();
    g_KeyBuff.SetPasswordKey(KeyBuff::LoginPassword);
}

void UserLogin::slotAckButton()
{
    PublicFnc::TouchBell();
    // no selection (-1) is 255, which no user has
    if (!g_UserRight.CheckPassword(quint8(m_Users->currentIndex()))) {
        m_Password->setStyleSheet(QStringLiteral("background-color: red"));
        return;
    }
    const QString name = g_UserRight.GetCurUserName();
    g_LogVarEvent.LogUser(LogVarEvent::LoginId, name, QStringLiteral("user login: ") + name);
    close();
}

void UserLogin::slotQuitButton()
{
    PublicFnc::TouchBell();
    close();
}
