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

    // A setting of Config.ini: the application folder's copy first, then the
    // installed one, then `fallback`, the value the installed file delivers
    // (so that a missing or shortened file changes nothing).
    static QString ConfigSetting(const QString& key, const QString& fallback);
};
