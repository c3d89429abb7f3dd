#include "StartUp.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "QNProject.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QList<QStringList> StartUp::PanelModelTable()
{
    return {
        {"QN07000", "800", "480", "7"},
        {"QN10200", "800", "480", "10"},
        {"QN10100", "1024", "600", "10"},
    };
}

QString StartUp::ConfigIniPath()
{
    const QString path = AppPaths::AppDir() + "/Config.ini";
    if (!QFileInfo::exists(path)) {
        const QString installed = AppPaths::InstallDir() + "/Config.ini";
        if (installed != path && QFileInfo::exists(installed))
            QFile::copy(installed, path);
    }
    return path;
}

bool StartUp::InitGlobals()
{
    const QString appDir = AppPaths::AppDir();
    if (!QDir().mkpath(appDir))
        return false;
    QNProject::InitFolders(appDir);
    QNProject::MakeWorkDirs();

    QSettings config(ConfigIniPath(), QSettings::IniFormat);
    g_CurLang = config.value("Lang/CurLang", "Chinese").toString();

    Utility::OpenVersionTable();
    g_ProjectVersion = g_AppVersion;
    Utility::InitFontNames();
    g_PanelModels = PanelModelTable();
    Utility::RefreshFontLists();
    return true;
}
