#include "QNProject.h"

#include "BackupDlg.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "ProjectBusyGuard.h"
#include "SeriableBackupInfo.h"
#include "UiService.h"

#include <QFile>

bool QNProject::BackupTick()
{
    static BackupTickState state;
    return BackupTick(state, &QNProject::BackupPrj);
}

bool QNProject::BackupTick(BackupTickState& state, const std::function<bool()>& backup)
{
    if (!g_BackupEnabled)
        return false;
    // A first frame change is taken into the frame flag only; any further
    // change (a frame change too) sets the other flag.
    if (!state.framePending && IsBackupModified(0)) {
        SetBackupModified(0, false);
        state.framePending = true;
    }
    if (!state.otherPending && AnyBackupModified()) {
        ClearBackupModified();
        state.otherPending = true;
    }
    bool due = false;
    if (state.framePending) {
        ++state.counter;
        due = state.counter >= g_BackupFrameTime || (state.otherPending && state.counter >= g_BackupConfigTime);
    } else if (state.otherPending) {
        ++state.counter;
        due = state.counter >= g_BackupConfigTime;
    }
    // a failed backup keeps the state, so the next tick tries again
    if (due && backup())
        state = BackupTickState();
    return true;
}

bool QNProject::BackupPrj()
{
    // A root that is still being opened or made by the new-project wizard is
    // no project yet: its save would replace the save folder that the open
    // is reading from.
    if (!g_HMI || !g_PrjOpened)
        return false;
    // The backup is a save: its progress display turns the event loop, and
    // a command given meanwhile (a close, an open) would change the project
    // half-way through it. The user did not ask for it: what they do
    // meanwhile (a drag begun in a frame, a double-click) waits for its end
    // rather than being lost, wholly or in part.
    ProjectBusyGuard busy(ProjectBusyGuard::Input::Held);
    SeriableBackupInfo* info = SeriableBackupInfo::Instance();
    if (!info->IsCurrentValid(g_CurPrjPath)) {
        info->Release();
        if (!info->AddNode(g_CurPrjPath))
            return false;
    }
    const QString backupPath = SeriableBackupInfo::BackupFilePath(info->current->node.backupname);
    if (backupPath.isEmpty())
        return false;
    const QString copyPath = backupPath + ".copy";
    if (QFile::exists(backupPath)) {
        QFile::remove(copyPath);
        if (!QFile::copy(backupPath, copyPath))
            return false;
    }
    QFile::remove(backupPath);
    if (!SavePrj(backupPath, true))
        return false;
    ClearBackupModified();
    QFile::remove(copyPath);
    return true;
}

void QNProject::RecoverBackup()
{
    SeriableBackupInfo* info = SeriableBackupInfo::Instance();
    BackupDlg dlg(info, UiService::MainWindow());
    if (dlg.ListCount() == 0)
        return;
    UiService::Instance()->Exec(&dlg);
    if (dlg.IsCleanUp())
        info->RemoveDeadBackups(dlg.RestoredFiles());
}
