#pragma once
#include <QString>

// Where the editor finds its installed files and where it may write.
// Both default to the program's folder; QNTOUCH_INSTALL_DIR and
// QNTOUCH_APP_DIR override them (tests, read-only installs).
class AppPaths
{
public:
    static QString InstallDir();  // ProVersion.ini, default Config.ini, SysDialog, ...
    static QString AppDir();      // writable: Config.ini, Backup, tmp

    // Path of an installed file: the copy in the application folder when one
    // exists there, else the installed one.
    static QString InstalledFile(const QString& name);
};
