#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class UdiskDownloadDlg;
}

// Makes a USB-stick package (".uq") of the open project for a panel without
// a link: it builds the project, gathers the runtime package for every panel
// version with the companion files, the upload copy and, on request, the
// forbid-upload marker and the panel firmware in the build output's
// "UDiskPrj" folder, and zips that folder into the chosen file. The package
// carries a digest entry over all its other files, so that the panel
// installs it only as it was made.
class UdiskDownloadDlg : public QDialog
{
    Q_OBJECT
public:
    explicit UdiskDownloadDlg(QWidget* parent = nullptr);
    ~UdiskDownloadDlg() override;

    // The folder the panel firmware is taken from: "underly" beside the
    // editor's program.
    static QString FirmwareDir();

private Q_SLOTS:
    void on_btnSelectDir_clicked();
    void on_btnMakeUdisk_clicked();
    void on_btnClose_clicked();
    void on_ckbUpdateHMI_stateChanged(int state);
    void on_ckbBanUpLoad_stateChanged(int state);

private:
    // The steps after the build; false when one failed (it has said why).
    bool MakePackage(const QString& folder, const QString& target);
    bool MakeFolder(const QString& folder);
    bool WriteText(const QString& path, const QByteArray& text);
    bool AddFirmware(const QString& folder);
    bool WriteDigest(const QString& folder);
    // Zips the folder beside the target and puts it in the target's place,
    // so that the target is either the whole package or left as it was.
    bool ZipInto(const QString& folder, const QString& target);
    bool Failed();
    void ShowProgress(qint64 done, qint64 total);

    Ui::UdiskDownloadDlg* ui;
    bool m_UpdateFirmware = false;
};
