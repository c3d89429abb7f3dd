#pragma once
// The editor as a benchmark runs it: headless, its application and work
// folders in a temporary folder, the installed version table open and no
// output window.
#include "EditorGlobals.h"
#include "QNProject.h"
#include "Utility.h"

#include <QTemporaryDir>

inline void OpenBenchEditorFolders(const QTemporaryDir& appDir)
{
    qputenv("QNTOUCH_APP_DIR", appDir.path().toUtf8());
    QNProject::InitFolders(appDir.path());
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
    g_ProjectVersion = g_AppVersion;
    g_ShowMessageOn = false;
}
