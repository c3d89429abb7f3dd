#pragma once
// The panel's users and their rights. A project defines eight users, each
// with a name, a password, a rights mask of eight grades and an enabled
// flag; at most one is logged in. The table is mirrored into the user
// registers (LW64560 on) so that system windows can show and edit it, and
// retained in the parameter blob of SaveParam.db, which overrides the
// project's table at start-up.
//
// Passwords stay in their stored forms: plain text in the parameter file,
// the registers and the parameter blob, because the editor writes them so,
// the system windows edit them in the registers and the master-password
// comparison needs the text. What keeps them from a remote Modbus master is
// the system-register attribute table, which serves neither names nor
// passwords, and the guard on the user-select register (SpcData).
//
// GUI thread only.
#include "HMIPar.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>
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
    static constexpr int NameBytes = 20;
    static constexpr int PasswordBytes = 8;

    UserRight();
    ~UserRight();

    // Reads the users section, fills the user registers and restores the
    // retained table (or stores the project's when none was retained);
    // false when the section is damaged or cut short.
    bool Init(QDataStream& stream);

    // The password keyboard's text.
    void EnterPassword(const QString& password) { m_PendingPassword = password; }
    // Names of the enabled users; clears the typed password.
    quint8 GetNameList(QStringList& out);
    // Logs in the enabled user at position when the typed password is its
    // password or the (non-empty) master password.
    bool CheckPassword(quint8 position);
    void UnLoad();
    void ClearExitTimeCount() { m_IdleTicks = 0; }

    // Rights mask of the logged-in user; 0 when nobody (enabled) is.
    quint8 GetLev() const;
    QString GetCurUserName() const;

    // Every 100 ms: automatic logout, the user-select register, the logout
    // request LW64031, the current user's name and number registers.
    void ParRefresh();

    // The whole table into the user registers.
    void SaveToReg();
    // The table from the user registers; false at the first enabled user
    // without name or password.
    bool SaveToGlobal();

    qint8 CurrentUser() const { return m_CurrentUser; }
    const QList<StcUser>& Users() const { return m_Users; }

private:
    const StcUser* LoggedIn() const;
    void WriteUser(int i, const StcUser& user);
    void RestoreRetained(const QByteArray& blob);
    void RebuildEnabled();

    qint8 m_CurrentUser = 0;
    QString m_CurrentName;
    QString m_CurrentPassword;
    QString m_MasterPassword;
    QList<StcUser> m_Users;
    QList<StcUser> m_EnabledUsers;
    QList<quint8> m_EnabledIndexes;
    QString m_PendingPassword;
    std::unique_ptr<HMIPar> m_CurrentUserRegister;
    std::unique_ptr<HMIPar> m_UserSelectRegister;
    bool m_AutoLogout = false;
    qint16 m_LogoutTime = 60;
    quint32 m_IdleTicks = 0;
};

extern UserRight g_UserRight;
