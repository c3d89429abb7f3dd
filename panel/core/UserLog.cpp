/*
 * Gives a log that drops its entries and leaves its installation and lookup to InstalledService.
 */
#include "UserLog.h"

#include "InstalledService.h"

UserLog::~UserLog() = default;

void UserLog::LogUser(quint16, const QString&, const QString&) {}

UserLog* UserLog::Current()
{
    return InstalledService<UserLog>::Current();
}

void UserLog::Install(UserLog* log)
{
    InstalledService<UserLog>::Install(log);
}
