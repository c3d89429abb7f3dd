#include "EditorGlobals.h"
#include "HMI.h"
#include "QNProject.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>
#include <vector>

namespace QNProjectFolders {
// More editors than this at once means the temporary folder cannot be used.
const int MaxWorkDirs = 1000;
// The lock this editor holds on its work folder for its whole run.
struct WorkDirLock
{
    std::unique_ptr<QLockFile> lock;
    QString path;

    ~WorkDirLock() { Drop(); }
    void Drop()
    {
        // When the folder tree has been removed meanwhile (tests), the lock
        // has nothing left to remove, and unlocking it would warn that it
        // cannot: it is let go quietly and kept, locked, for the process's
        // life (never destroyed, for the same reason).
        static auto* const letGo = new std::vector<std::unique_ptr<QLockFile>>;
        if (lock && !QFileInfo::exists(path))
            letGo->push_back(std::move(lock));
        lock.reset();
    }
};
WorkDirLock s_WorkDirLock;

QString LockPath(int n)
{
    return g_TmpDir + QString("/tmp_%1.lock").arg(n);
}

// Takes work folder number n when no running editor holds it: first its lock
// (beside the folder, so that removing the folder never removes the lock),
// then the folder itself. A folder found under a lock nobody holds is the
// left-over of an editor that ended without cleaning up; it is emptied.
bool TryTakeWorkDir(int n)
{
    auto lock = std::make_unique<QLockFile>(LockPath(n));
    // A live holder is recognised by its process, never by the lock's age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    const QString name = QString("tmp_%1").arg(n);
    QDir tmp(g_TmpDir);
    if (tmp.exists(name) && !QDir(tmp.filePath(name)).removeRecursively())
        return false;
    if (!tmp.mkdir(name))
        return false;
    s_WorkDirLock.lock = std::move(lock);
    s_WorkDirLock.path = LockPath(n);
    g_WorkDir = tmp.filePath(name);
    return true;
}
} // namespace QNProjectFolders

bool QNProject::InitFolders(const QString& appDir)
{
    // A second initialisation (tests) gives up the folder held so far.
    QNProjectFolders::s_WorkDirLock.Drop();

    g_AppDir = QDir::cleanPath(appDir);
    g_BackupDir = g_AppDir + "/Backup";
    g_TmpDir = g_AppDir + "/tmp";
    QDir().mkpath(g_TmpDir);
    g_LanDir = g_TmpDir + "/Lan";

    // Each editor takes the lowest number that no running editor holds.
    // Counting the folders present would give two editors started together
    // the same folder; the lock and the exclusive mkdir cannot.
    g_WorkDir.clear();
    for (int n = 0; n < QNProjectFolders::MaxWorkDirs && g_WorkDir.isEmpty(); ++n)
        QNProjectFolders::TryTakeWorkDir(n);
    if (g_WorkDir.isEmpty()) {
        // No folder of its own: every folder below stays unset rather than
        // pointing at the file system's root.
        for (QString* dir : {&g_SaveDir, &g_MakeDir, &g_MacroDir, &g_PiclibDir, &g_ExtPiclibDir, &g_CustomlibDir})
            dir->clear();
        return false;
    }
    // The transfer files are the instance's own: two editors that send at
    // once, or one that closes its dialog while another sends, must not
    // make or remove each other's files.
    g_LanDir = g_WorkDir + "/Lan";
    g_SaveDir = g_WorkDir + "/Save";
    g_MakeDir = g_WorkDir + "/Make";
    g_MacroDir = g_WorkDir + "/Macro";
    g_PiclibDir = g_WorkDir + "/Piclib";
    g_ExtPiclibDir = g_PiclibDir + "/ExtPiclib";
    g_CustomlibDir = g_PiclibDir + "/Customlib";
    return true;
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

void QNProject::ReleaseWorkDir()
{
    // The editor is ending: a probe of the open project that still writes
    // into the work folder must end first, or the process would end below
    // a running thread.
    if (g_HMI)
        g_HMI->WaitForRecordThreads();
    RemoveWorkDir();
    QNProjectFolders::s_WorkDirLock.Drop();
}
