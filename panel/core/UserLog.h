#pragma once
// Where the users' logins and logouts are recorded: the operation log,
// which stands above the core and is installed at start-up
// (PanelMain::InstallServices). The base class records nothing.
#include <QString>

class UserLog
{
public:
    // The log numbers of the two entries.
    static constexpr quint16 LoginId = 6000;
    static constexpr quint16 LogoutId = 6001;

    virtual ~UserLog();

    // One login or logout entry, stored only while operation logging is on.
    virtual void LogUser(quint16 logId, const QString& user, const QString& content);

    // The installed log (never null); Install(nullptr) restores the base.
    static UserLog* Current();
    static void Install(UserLog* log);
};
