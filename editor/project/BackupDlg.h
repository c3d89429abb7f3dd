#pragma once
// The recovery dialog of the start-up: lists the backups that editor
// instances which ended abnormally left behind, and restores one as a
// project file that a new editor instance then opens.
#include <QDialog>
#include <QStringList>

class SeriableBackupInfo;

namespace Ui {
class BackupDlg;
}

class BackupDlg : public QDialog
{
    Q_OBJECT
public:
    BackupDlg(SeriableBackupInfo* info, QWidget* parent);
    ~BackupDlg() override;

    // Lists the entries whose editor no longer runs.
    void FillBackupList();
    int ListCount() const;
    // Set when the backups are to be removed after the dialog.
    bool IsCleanUp() const { return m_CleanUp; }
    // The project files restored so far (absolute paths): the clean-up
    // spares them should the user have put one into the backup folder.
    const QStringList& RestoredFiles() const { return m_Restored; }

public Q_SLOTS:
    // The Recover button.
    void accept() override;

private Q_SLOTS:
    void btnCloseClicked();

private:
    Ui::BackupDlg* ui;
    SeriableBackupInfo* m_Info;
    bool m_KeepBackups = false;  // another editor instance runs
    bool m_CleanUp = false;
    QStringList m_Restored;
};
