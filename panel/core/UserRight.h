#pragma once
// The panel's users and their rights. So far it reads the users section of
// the parameter file and keeps it; the user registers, login, the automatic
// logout and the retained user table are not built yet.
#include "HMIPar.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <memory>

struct StcUser
{
    bool enabled = false;
    quint8 rights = 0;   // bit k: grade k + 1
    QString name;
    QString password;
};

class UserRight
{
public:
    static constexpr int UserCount = 8;

    UserRight();
    ~UserRight();

    // Reads the users section; false when it is damaged or cut short.
    bool Init(QDataStream& stream);

    qint8 CurrentUser() const { return m_CurrentUser; }
    const QList<StcUser>& Users() const { return m_Users; }

private:
    qint8 m_CurrentUser = 0;
    QString m_MasterPassword;
    QList<StcUser> m_Users;
    bool m_AutoLogout = false;
    qint16 m_LogoutTime = 60;
    std::unique_ptr<HMIPar> m_CurrentUserRegister;
    std::unique_ptr<HMIPar> m_UserSelectRegister;
};

extern UserRight g_UserRight;
