/*
 * Offers the backups of ended editor instances and restores the chosen one. FillBackupList builds
 * the list and decides whether recovery is possible now; accept restores one entry per click and
 * keeps the dialog open until the list is empty. The caller reads the clean-up flag and the
 * restored paths after the dialog closes.
 */
#include "BackupDlg.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "Platform.h"
#include "ProcessRunner.h"
#include "QNProject.h"
#include "SeriableBackupInfo.h"
#include "UiService.h"
#include "ui_backupdlg.h"

#include <QCoreApplication>
#include <QFileInfo>

BackupDlg::BackupDlg(SeriableBackupInfo* info, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::BackupDlg)
    , m_Info(info)
{
    ui->setupUi(this);
    // The title bar has no close button; Esc still reaches QDialog's reject directly, which leaves
    // m_CleanUp false.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connect(ui->btnRecover, &QPushButton::clicked, this, &BackupDlg::accept);
    connect(ui->btnClose, &QPushButton::clicked, this, &BackupDlg::btnCloseClicked);
    FillBackupList();
}

BackupDlg::~BackupDlg()
{
    delete ui;
}

int BackupDlg::ListCount() const
{
    return ui->listBackup->count();
}

void BackupDlg::FillBackupList()
{
    if (!m_Info)
        return;
    QMap<int, StcBackupNode> map;
    if (m_Info->ReadIndex(map) != 0)
        return;
    ui->listBackup->clear();
    bool otherRuns = false;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // This instance's own entry belongs to the project being edited now, so it is neither
        // listed nor counted as another run.
        if (it->pid == QCoreApplication::applicationPid())
            continue;
        if (SeriableBackupInfo::IsRunningEditor(it->pid)) {
            otherRuns = true;
            continue;
        }
        const QString backup = SeriableBackupInfo::BackupFilePath(it->backupname);
        const QFileInfo file(backup);
        // The backup file's own time is shown when the file exists; the time in the index is the
        // fallback.
        const QDateTime date = !backup.isEmpty() && file.exists() ? file.lastModified() : it->date;
        auto* item = new QListWidgetItem(QString(" %1,  %2").arg(date.toString("yyyy-MM-dd hh:mm:ss"), it->projectname));
        // The index key travels with the item, as accept needs it to find the entry again.
        item->setData(Qt::UserRole, it.key());
        ui->listBackup->addItem(item);
    }
    // With another editor running the list can only be viewed: Recover is hidden, and closing then
    // leaves the backups in place for a later start.
    if (otherRuns && ui->listBackup->count() > 0) {
        ui->lbRecover->setText(tr("之前的工程可能存在异常关闭。关闭当前所有的QNtouch软件或重启计算机后，再重新打开软件，可以恢复异常关闭的工程。"));
        ui->btnRecover->hide();
        m_KeepBackups = true;
    } else {
        ui->lbRecover->setText(tr("上一次工程未能正常关闭，你可以选择需要恢复的工程。恢复期间建议不要编辑工程。"));
    }
}

void BackupDlg::accept()
{
    // the editor started on the recovered project opens only a ".tq" file
    const QString path = QNProject::AskPrjFilePath(
        this, tr("保存工程"), Platform::DesktopDir(), "file(*.tq)");
    QListWidgetItem* item = ui->listBackup->currentItem();
    if (path.isEmpty() || !item || !m_Info)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    const int result = m_Info->RecoverNode(id, path, true);
    if (result == 0) {
        m_Restored << QFileInfo(path).absoluteFilePath();
        // The entry leaves the index once its project is restored, so it is not offered again.
        m_Info->RemoveNode(id);
        ProcessRunner::Instance()->StartDetached(Platform::EditorProgram(AppPaths::InstallDir()),
                                                 {path, QStringLiteral("SkipBackupRecover")});
        delete item;
    } else {
        const QString reasons[] = {QString(), tr("备份信息不存在"), tr("没有找到备份文件"),
                                   tr("恢复目录下存在同名文件"), tr("目录访问失败")};
        // Results 1 to 4 pick their reason; a negative one gives no reason text, and a larger one
        // gives the last.
        UiService::Warning(this, tr("警告"), tr("%1 : 恢复失败。").arg(item->text()) + reasons[qBound(0, result, 4)]);
    }
    // This override closes the dialog only here, through the base class, when nothing is left to
    // recover.
    if (ui->listBackup->count() == 0) {
        m_CleanUp = true;
        QDialog::accept();
    }
}

void BackupDlg::btnCloseClicked()
{
    m_CleanUp = !m_KeepBackups;
    reject();
}
