/*
 * Defines the storage behind the editor's shared state and gives each variable its value before
 * start-up: null pointers, false flags, zero counts and empty texts, apart from the version texts,
 * the letters and the default project name. The order of initialisation against other source files
 * is not fixed, so static objects elsewhere must not read these values while they are constructed.
 */
#include "EditorGlobals.h"

#include <QCoreApplication>
#include <QSettings>

const QString g_AppVersion = QStringLiteral("V110");
const QString g_FirstPanelVersion = QStringLiteral("V102");
const QString g_LastPanelVersion = QStringLiteral("V109");
QSettings* g_ProVersionIni = nullptr;

QString g_CurLang;

bool g_ShowMessageOn = false;
quint16 g_BuildErrorCount = 0;
quint16 g_BuildWarningCount = 0;

QStringList g_InstalledFonts;
QList<QStringList> g_FontNames;
QStringList g_FontSizeList;
QList<QStringList> g_PanelModels;

static QStringList MakeLetters()
{
    QStringList letters;
    // Counts through consecutive character codes, giving 26 entries with "A" at index 0.
    for (char c = 'A'; c <= 'Z'; ++c)
        letters << QString(QChar(c));
    return letters;
}
const QStringList g_Letters = MakeLetters();

QMap<QString, QString> g_CustomPicMap;
QMap<QString, QString> g_ExtPicMap;

// These mutexes are not recursive: a thread that locks one it already holds blocks for ever.
QMutex g_MacroMutex;
QMutex g_DataBaseMutex;
QMutex g_LogoMutex;

QString g_AppDir;
QString g_BackupDir;
QString g_TmpDir;
QString g_WorkDir;
QString g_SaveDir;
QString g_MakeDir;
QString g_PanelDrivePath;
QString g_MacroDir;
QString g_PiclibDir;
QString g_ExtPiclibDir;
QString g_CustomlibDir;

QString g_CurPrjPath;
// Runs during static initialisation, before a translator can be installed, so the value starts as
// the Chinese source text.
QString g_CurPrjName = QCoreApplication::translate("QNProject", "触摸屏工程");
bool g_PrjOpened = false;
bool g_OlderPrjOpened = false;

// Start-up settings
QSettings* g_ConfigIni = nullptr;
QSettings* g_ToolsIni = nullptr;
QSettings* g_UserSettings = nullptr;
QStringList g_RecentPrjList;
bool g_BackupEnabled = false;
int g_BackupFrameTime = 0;
int g_BackupConfigTime = 0;
QString g_LastPrjPath;
int g_CommonToolCount = 0;
QList<int> g_CommonTools;
QString g_RunTimeDir;
QString g_LanDir;
QString g_CustomImgLibDir;
QTranslator* g_QtTranslator = nullptr;
QTranslator* g_AppTranslator = nullptr;
QString g_HelpFile;
QProcess* g_HelpProcess = nullptr;
QString g_StartUpPrjPath;

// Project tree
QString g_PrjName;

// Panel model change
bool g_NewPrjFlag = false;
