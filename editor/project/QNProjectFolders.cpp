#include "EditorGlobals.h"
#include "QNProject.h"

#include <QDir>

void QNProject::InitFolders(const QString& appDir)
{
    g_AppDir = QDir::cleanPath(appDir);
    g_BackupDir = g_AppDir + "/Backup";
    g_TmpDir = g_AppDir + "/tmp";
    QDir().mkpath(g_TmpDir);

    // Start from the number of work folders present, and move on past any
    // that exists: a folder that is there may belong to a running editor.
    // mkdir fails when another editor created the folder first.
    QDir tmp(g_TmpDir);
    int n = tmp.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    while (!tmp.mkdir(QString("tmp_%1").arg(n)))
        ++n;
    g_WorkDir = g_TmpDir + QString("/tmp_%1").arg(n);
    g_SaveDir = g_WorkDir + "/Save";
    g_MakeDir = g_WorkDir + "/Make";
    g_MacroDir = g_WorkDir + "/Macro";
    g_PiclibDir = g_WorkDir + "/Piclib";
    g_ExtPiclibDir = g_PiclibDir + "/ExtPiclib";
    g_CustomlibDir = g_PiclibDir + "/Customlib";
}

void QNProject::MakeWorkDirs()
{
    for (const QString& dir : {g_BackupDir, g_TmpDir, g_WorkDir, g_ExtPiclibDir, g_CustomlibDir})
        if (!dir.isEmpty())
            QDir().mkpath(dir);
}

void QNProject::RemoveWorkDir()
{
    if (!g_WorkDir.isEmpty())
        QDir(g_WorkDir).removeRecursively();
}
