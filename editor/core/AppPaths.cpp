/*
 * Resolves the editor's folders from the environment anew on each call, and builds the file lookup
 * and the Config.ini reading on them.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

static QString AppPathsFromEnv(const char* name)
{
    const QString dir = qEnvironmentVariable(name);
    if (!dir.isEmpty())
        return QDir::cleanPath(QDir(dir).absolutePath());
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::InstallDir()
{
    return AppPathsFromEnv("QNTOUCH_INSTALL_DIR");
}

QString AppPaths::AppDir()
{
    return AppPathsFromEnv("QNTOUCH_APP_DIR");
}

QString AppPaths::InstalledFile(const QString& name)
{
    const QString local = AppDir() + "/" + name;
    if (QFileInfo::exists(local))
        return local;
    return InstallDir() + "/" + name;
}

QString AppPaths::ConfigSetting(const QString& key, const QString& fallback)
{
    // The first path already falls back to the installed file; the second entry matters when a
    // local Config.ini exists but lacks the key.
    for (const QString& path : {InstalledFile("Config.ini"), InstallDir() + "/Config.ini"}) {
        const QSettings config(path, QSettings::IniFormat);
        if (config.contains(key))
            return config.value(key).toString();
    }
    return fallback;
}
