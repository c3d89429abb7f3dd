#include "UdiskDownloadDlg.h"

#include "AppPaths.h"
#include "DialogKit.h"
#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MacroPlaceVersions.h"
#include "Platform.h"
#include "QNProject.h"
#include "ProjectZip.h"
#include "RunTimePackage.h"
#include "StickFiles.h"
#include "TransferProtocol.h"
#include "UiService.h"
#include "UsbPackageDigest.h"
#include "Utility.h"
#include "ui_udiskdownloaddlg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The digest lines are made with the editor's file digest.
static_assert(UsbPackageDigest::Algorithm == QCryptographicHash::Sha256, "the file digest is SHA-256");

UdiskDownloadDlg::UdiskDownloadDlg(QWidget* parent) : QDialog(parent), ui(new Ui::UdiskDownloadDlg)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    setFixedSize(size());
    ui->ckbUpdateHMI->setChecked(false);
    ui->ckbBanUpLoad->setChecked(false);
    ui->lbRemark->hide();
    DownloadKey::Attach(ui->lineEditKey);
    Utility::AdjustChildrenSize(this);
}

UdiskDownloadDlg::~UdiskDownloadDlg()
{
    delete ui;
}

QString UdiskDownloadDlg::FirmwareDir()
{
    return AppPaths::InstallDir() + QStringLiteral("/underly");
}

void UdiskDownloadDlg::on_btnSelectDir_clicked()
{
    const QString start =
        Platform::DesktopDir() + QLatin1Char('/') + g_CurPrjName;
    const QString path = UiService::Instance()->GetSaveFileName(UiService::MainWindow(), tr("保存U盘下载工程"), start,
                                                                tr("U盘下载文件(*.uq)"));
    if (path.isEmpty())
        return;
    // The panel lists only the ".uq" files on a stick: a name typed without
    // the suffix gets it.
    ui->lineFileName->setText(path.endsWith(QLatin1String(".uq"), Qt::CaseInsensitive) ? path
                                                                                       : path + QLatin1String(".uq"));
}

void UdiskDownloadDlg::on_btnMakeUdisk_clicked()
{
    setEnabled(false);
    const QString target = ui->lineFileName->text();
    QString refusal;
    if (target.isEmpty())
        UiService::Warning(this, tr("提示"), tr("文件路径不能为空！"));
    else if (QNProject::BuildPrj() != 0)
        UiService::Warning(this, tr("提示"), tr("编译失败，无法生成U盘下载工程！"));
    // the one package serves a panel of any version
    else if (!(refusal = MacroPlaceVersions::Refusal(g_MakeDir, QString())).isEmpty())
        UiService::Warning(this, tr("提示"), refusal);
    else if (MakePackage(g_MakeDir + QStringLiteral("/UDiskPrj"), target))
        UiService::Information(this, tr("提示"), tr("生成U盘下载工程成功！"));
    setEnabled(true);
}

void UdiskDownloadDlg::on_btnClose_clicked()
{
    close();
}

void UdiskDownloadDlg::on_ckbUpdateHMI_stateChanged(int state)
{
    m_UpdateFirmware = state == Qt::Checked;
}

void UdiskDownloadDlg::on_ckbBanUpLoad_stateChanged(int state)
{
    ui->lbRemark->setVisible(state == Qt::Checked);
}

bool UdiskDownloadDlg::MakePackage(const QString& folder, const QString& target)
{
    ShowProgress(0, 1);
    if (!MakeFolder(folder))
        return Failed();
    // the upload copy names its own failure in the output window
    if (!QNProject::SaveUploadCopy(folder + QStringLiteral("/UpldPrj")))
        return Failed();
    if (ui->ckbBanUpLoad->isChecked() && !WriteText(folder + QStringLiteral("/BanUpload"), QByteArray()))
        return false;

    // One package serves a panel of any firmware version; the build output
    // is only read, so a download after this still finds every version.
    const QString package = folder + QLatin1Char('/') + QLatin1String(TransferProtocol::PackageName);
    const auto progress = [this](qint64 done, qint64 total) { ShowProgress(done, total); };
    if (!RunTimePackage::MakeForAllVersions(g_MakeDir, package, progress))
        return Failed();
    const QString hash = Utility::GetFileHash(package);
    if (hash.isEmpty())
        return Failed();
    const HMIParam* panel = g_HMI->hmiParam;
    const QByteArray hashLine =
        hash.toLatin1() + TransferProtocol::HashSeparator + TransferProtocol::HashPath;
    if (!WriteText(package + QStringLiteral("_hash"), hashLine)
        || !WriteText(folder + QStringLiteral("/RotateAngle"), QByteArray::number(panel->orientation != 0 ? 90 : 0))
        || !WriteText(folder + QStringLiteral("/ScreenType"), panel->model.toUtf8())
        || !WriteText(folder + QStringLiteral("/version"), g_AppVersion.toUtf8()))
        return false;
    if (m_UpdateFirmware && !AddFirmware(folder))
        return false;
    return WriteDigest(folder) && ZipInto(folder, target);
}

bool UdiskDownloadDlg::MakeFolder(const QString& folder)
{
    QDir dir(folder);
    return (!dir.exists() || dir.removeRecursively()) && QDir().mkpath(folder);
}

bool UdiskDownloadDlg::WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        UiService::Warning(this, tr("警告"),
                           tr("不能打开文件 %1: \n%2").arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
        return false;
    }
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return Failed();
    return true;
}

bool UdiskDownloadDlg::AddFirmware(const QString& folder)
{
    // Chosen by name: the one file of the folder, whatever order the
    // system lists it in; sub-folders are no firmware.
    const QFileInfoList files = QDir(FirmwareDir()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    if (files.size() != 1) {
        UiService::Warning(this, tr("提示"), tr("未找到可更新的底层程序！"));
        return false;
    }
    const QFileInfo& firmware = files.first();
    if (!QFile::copy(firmware.filePath(), folder + QLatin1Char('/') + firmware.fileName()))
        return Failed();
    return WriteText(folder + QStringLiteral("/HMIName"), firmware.fileName().toUtf8());
}

bool UdiskDownloadDlg::WriteDigest(const QString& folder)
{
    const QDir root(folder);
    QList<QPair<QString, QString>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if (name != QLatin1String(UsbPackageDigest::EntryName) && name != QLatin1String(DownloadAuth::CodeFile))
            files.append({name, path});
    }
    QByteArray digest;
    if (!DownloadKey::DigestList(files, digest))
        return Failed();
    if (!WriteText(root.filePath(QLatin1String(UsbPackageDigest::EntryName)), digest))
        return false;
    // The digest covers every other entry: its code under the download key
    // authenticates the whole package.
    const QByteArray key = DownloadKey::Load();
    return key.isEmpty() || WriteText(root.filePath(QLatin1String(DownloadAuth::CodeFile)), DownloadKey::Code(key, digest));
}

bool UdiskDownloadDlg::ZipInto(const QString& folder, const QString& target)
{
    // The package is packed beside its name and renamed over it once whole:
    // a stick may hold a link or a pipe under either name, and neither is
    // followed or waited on; an earlier package stays until then.
    const QFileInfo where(target);
    StickFiles::WholeFile packed;
    if (!packed.Open(where.absolutePath(), {where.fileName()}, StickFiles::LastName::Chosen))
        return Failed();
    const auto progress = [this](qint64 done, qint64 total) { ShowProgress(done, total); };
    if (!ProjectZip::CompressDir(
            &packed.File(), folder, [](const QString& path, bool) { return path; }, progress)
        || !packed.Replace())
        return Failed();
    return true;
}

bool UdiskDownloadDlg::Failed()
{
    UiService::Information(this, tr("提示"), tr("生成U盘下载工程失败！"));
    return false;
}

void UdiskDownloadDlg::ShowProgress(qint64 done, qint64 total)
{
    const int maximum = ui->pgbMake->maximum();
    ui->pgbMake->setValue(total > 0 ? int(qMin(done, total) * maximum / total) : maximum);
    // packing runs in the click handler: paint now, without running other events
    ui->pgbMake->repaint();
}
