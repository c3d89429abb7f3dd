/*
 * Fills the editor's global variables from its ini files and sets its look and language.
 * InitGlobals makes the folders first, then reads Config.ini and Tools.ini through QSettings
 * objects kept in g_ConfigIni and g_ToolsIni; SaveSettings later writes the language and the
 * common tools back through the same two objects. The recent-project list has a per-user store of
 * its own. InstallTranslators takes the language as an argument and can run again at each switch.
 */
#include "StartUp.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "Platform.h"
#include "QNProject.h"
#include "Utility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

namespace StartUpSettings {
// Tools.ini is a file users can edit: a count beyond every possible common
// tool is not believed.
const int MaxCommonTools = 1000;
} // namespace StartUpSettings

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
    // A Config.ini already in the application folder is never overwritten, so the user's values
    // outlive the installed defaults. When both folders are the same there is nothing to copy, and
    // when neither file exists the path is still returned and QSettings starts empty.
    const QString path = AppPaths::AppDir() + "/Config.ini";
    if (!QFileInfo::exists(path)) {
        const QString installed = AppPaths::InstallDir() + "/Config.ini";
        if (installed != path && QFileInfo::exists(installed))
            QFile::copy(installed, path);
    }
    return path;
}

void StartUp::ReadConfig()
{
    delete g_ConfigIni;
    g_ConfigIni = new QSettings(ConfigIniPath(), QSettings::IniFormat);
    // A missing key reads as 0 or an empty string, so backup is on only when the file says 1.
    g_BackupEnabled = g_ConfigIni->value("Backup/Enable").toInt() == 1;
    g_BackupFrameTime = g_ConfigIni->value("Backup/FrameTime").toInt();
    g_BackupConfigTime = g_ConfigIni->value("Backup/ConfigTime").toInt();
    g_CurLang = g_ConfigIni->value("Lang/CurLang").toString();
    g_LastPrjPath = g_ConfigIni->value("BakPath/LastPath").toString();
}

void StartUp::ReadCommonTools()
{
    delete g_ToolsIni;
    g_ToolsIni = new QSettings(AppPaths::AppDir() + "/Tools.ini", QSettings::IniFormat);
    // A missing, negative or too large count leaves the list empty. With Total=3 the keys Tool1 to
    // Tool3 are read.
    const int total = g_ToolsIni->value("Tool/Total").toInt();
    g_CommonTools.clear();
    if (total > 0 && total <= StartUpSettings::MaxCommonTools)
        for (int n = 1; n <= total; ++n)
            g_CommonTools.append(g_ToolsIni->value(QString("Tool/Tool%1").arg(n)).toInt());
    g_CommonToolCount = g_CommonTools.size();
}

bool StartUp::InitGlobals()
{
    const QString appDir = AppPaths::AppDir();
    // The folder must exist before ReadConfig, which may copy Config.ini into it.
    if (!QDir().mkpath(appDir))
        return false;
    if (!QNProject::InitFolders(appDir))
        return false;
    QNProject::MakeWorkDirs();
    g_RunTimeDir = g_AppDir + "/RunTime";
    g_CustomImgLibDir = Platform::DocumentsDir() + "/QNTouch/CustomImglib";

    ReadConfig();
    Utility::OpenVersionTable();
    ReadCommonTools();

    Utility::InitFontNames();
    g_PanelModels = PanelModelTable();
    Utility::RefreshFontLists();
    return true;
}

void StartUp::InitUserSettings()
{
    // The store's place follows from the organization and application names, so these must be set
    // before the first call.
    if (!g_UserSettings)
        g_UserSettings = new QSettings(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
    if (!g_UserSettings->contains("RecentPrj"))
        g_UserSettings->setValue("RecentPrj", QStringList());
    g_RecentPrjList = g_UserSettings->value("RecentPrj").toStringList();
}

void StartUp::ApplyAppearance()
{
    QFile file(QStringLiteral(":/stylesheet/stylesheet.qss"));
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // the stored sheet may end in a NUL
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        qApp->setStyleSheet(QString::fromUtf8(bytes));
    }
    QFont appFont(QStringLiteral("Times New Roman"));
    appFont.setPixelSize(13);
    QApplication::setFont(appFont);
}

void StartUp::InstallTranslators(const QString& language)
{
    if (!g_QtTranslator)
        g_QtTranslator = new QTranslator;
    if (!g_AppTranslator)
        g_AppTranslator = new QTranslator;
    // Installed once each: a language switch reloads them in place.
    QCoreApplication::removeTranslator(g_QtTranslator);
    QCoreApplication::removeTranslator(g_AppTranslator);
    const bool english = language == QLatin1String("English");
    g_QtTranslator->load(english ? ":/lang/qt_en" : ":/lang/qt_zh");
    // Qt asks the translator installed last first, so the editor's texts, installed below, win
    // over Qt's own.
    QCoreApplication::installTranslator(g_QtTranslator);
    g_AppTranslator->load(english ? ":/lang/English" : ":/lang/Chinese");
    g_HelpFile = AppPaths::InstallDir() + (english ? "/QNTouchHelp_En.chm" : "/QNTouchHelp.chm");
    QCoreApplication::installTranslator(g_AppTranslator);
}

void StartUp::SaveSettings()
{
    if (g_ConfigIni) {
        g_ConfigIni->setValue("Lang/CurLang", g_CurLang);
        g_ConfigIni->sync();
    }
    if (g_ToolsIni) {
        g_ToolsIni->setValue("Tool/Total", QString::number(g_CommonToolCount));
        // Keys count from 1 and the list from 0: the list {5, 12} is stored as Tool1=5 and
        // Tool2=12.
        for (int n = 0; n < g_CommonTools.size(); ++n)
            g_ToolsIni->setValue(QString("Tool/Tool%1").arg(n + 1), QString::number(g_CommonTools.at(n)));
        g_ToolsIni->sync();
    }
}
