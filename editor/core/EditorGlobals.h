#pragma once
// Process-wide state of the editor. Everything here lives for the whole
// process and is used from the GUI thread, except the three mutexes that
// serialise the record worker threads.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

class QSettings;

// Versions
extern const QString g_AppVersion;          // the editor's own version, "V110"
extern const QString g_FirstPanelVersion;   // "V102"
extern const QString g_LastPanelVersion;    // "V109"
extern QSettings* g_ProVersionIni;          // the installed version-ordering table, null until opened

// Interface language, Config.ini "Lang/CurLang": "English" or anything else = Chinese
extern QString g_CurLang;

// Output window and build counters
extern bool g_ShowMessageOn;                // messages are dropped while false
extern quint16 g_BuildErrorCount;
extern quint16 g_BuildWarningCount;

// Fonts and panel models
extern QStringList g_InstalledFonts;        // families of the font database
extern QList<QStringList> g_FontNames;      // pairs [Chinese name, family]
extern QStringList g_FontSizeList;          // "5" .. "150"
extern QList<QStringList> g_PanelModels;    // [model, width, height, inches]
extern const QStringList g_Letters;         // "A" .. "Z"

// Picture build copies
extern QMap<QString, QString> g_CustomPicMap;
extern QMap<QString, QString> g_ExtPicMap;

// Worker-thread serialisation; never take one while holding another
extern QMutex g_MacroMutex;
extern QMutex g_DataBaseMutex;
extern QMutex g_LogoMutex;

// Editor folders (fixed at start-up by EditorFolders::Init)
extern QString g_AppDir;        // writable application folder <app>
extern QString g_BackupDir;     // <app>/Backup
extern QString g_TmpDir;        // <app>/tmp
extern QString g_WorkDir;       // <app>/tmp/tmp_<n>
extern QString g_SaveDir;       // <work>/Save
extern QString g_MakeDir;       // <work>/Make
extern QString g_MacroDir;      // <work>/Macro: macro check and build files of this editor
extern QString g_PiclibDir;     // <work>/Piclib
extern QString g_ExtPiclibDir;  // <work>/Piclib/ExtPiclib
extern QString g_CustomlibDir;  // <work>/Piclib/Customlib

// The root folder of a panel attached as a USB drive, as ConnectDevice.ini
// names it; "" when none (PanelDrive reads it)
extern QString g_PanelDrivePath;

// Open project
extern QString g_CurPrjPath;
extern QString g_CurPrjName;
extern bool g_PrjOpened;
extern bool g_OlderPrjOpened;

// ---- Start-up settings (main/StartUp.cpp) ----
class QProcess;
class QTranslator;
extern QSettings* g_ConfigIni;          // <app>/Config.ini (backup, language, last project folder)
extern QSettings* g_ToolsIni;           // <app>/Tools.ini (common tools)
extern QSettings* g_UserSettings;       // per-user store, holds only "RecentPrj"; null until start-up
extern QStringList g_RecentPrjList;     // recent project paths, oldest first, newest last (at most 6)
extern bool g_BackupEnabled;            // Config.ini "Backup/Enable" == 1
extern int g_BackupFrameTime;           // seconds, Config.ini "Backup/FrameTime"
extern int g_BackupConfigTime;          // seconds, Config.ini "Backup/ConfigTime"
extern QString g_LastPrjPath;           // Config.ini "BakPath/LastPath": folder of the last new project
extern int g_CommonToolCount;           // Tools.ini "Tool/Total", always the length of g_CommonTools
extern QList<int> g_CommonTools;        // shape kinds of the common-tools dock, in display order
extern QString g_RunTimeDir;            // <app>/RunTime (emulator)
extern QString g_LanDir;                // <work>/Lan (transfer files)
extern QString g_CustomImgLibDir;       // <documents>/QNTouch/CustomImglib
extern QTranslator* g_QtTranslator;     // Qt's own texts in the interface language
extern QTranslator* g_AppTranslator;    // the editor's texts in the interface language
extern QString g_HelpFile;              // help file of the interface language
extern QProcess* g_HelpProcess;         // the help viewer; null until the first help request
extern QString g_StartUpPrjPath;        // project named on the command line, "" for none

// ---- Project tree (main/PrjManagerForm.cpp) ----
extern QString g_PrjName;               // project display name shown at the tree root; "" until a project is opened or created

// ---- Panel model change (project/UtilityScreenSize.cpp) ----
extern bool g_NewPrjFlag;               // set by the new-project wizard before it applies the panel model
