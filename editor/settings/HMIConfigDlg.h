#pragma once
#include <QDialog>
#include <QList>

#include <initializer_list>

class HMIConfig;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Ui {
class HMIConfigDlg;
}

// The panel-wide configuration of the open project: panel model and
// orientation, start-up, screen saver, boot pictures, alarm indication,
// system menu, users and passwords and the storage places. Everything is
// written into the record on OK; Cancel leaves it as it was, apart from the
// panel's default language, which follows its box at once, and the
// boot-picture copies made in the project when a picture is chosen.
//
// The form also carries download, print, touch, system alarm bar and
// upload/USB-update password settings that the panel of this editor does
// not offer; the dialog hides them for good and writes nothing back from
// them, so their stored values stay exactly as the project holds them.
class HMIConfigDlg : public QDialog
{
    Q_OBJECT
public:
    explicit HMIConfigDlg(HMIConfig* record, QWidget* parent = nullptr);
    ~HMIConfigDlg() override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    // panel page
    void ckbEnSrnSaverStateChanged(int state);
    void slotUseExternalPictrueStateChanged(bool on);
    void slotCkbUbootPic(bool on);
    void slotCkbKernelPic(bool on);
    void btnUbootPictureSelClicked();
    void btnKernelPictureSelClicked();
    void slotCbModelStateChanged(const QString& model);
    void slotMakeBootPicFinished();
    void cbCurLangIndexChanged(int index);
    void ckbFlashWhenAlarmStateChanged(int state);
    void ckbShowPressEffectStateChanged(int state);
    void btnAlarmBgColorClicked();
    void btnPressEffectColorClicked();
    void btngpSystemMenuClicked(int id);
    void btnHelpClicked();
    // users page
    void slotEnableUserStateChanged(int state);
    void slotUserNameTextChanged(const QString& text);
    void ckbPswHighestStateChanged(int state);
    void ckbEnableUpldStateChanged(int state);
    void ckbPswWhenUpldStateChanged(int state);
    void ckbPswWhenUDiskUpdateStateChanged(int state);
    void slotEnUserTimeExitChanged(int state);
    // download, print and storage pages
    void cbDnldModeIndexChanged(const QString& text);
    // the printing boxes
    void UpdatePrintWidgets();
    void cbHisDataStorageIndexChanged(int index);
    void cbHisAlarmStorageIndexChanged(int index);
    void ckbEnSystemAlarmStateChanged(int state);

private:
    // Set-up and accept of the panel page (HMIConfigDlgPanel.cpp).
    void FillPanelPage();
    void ConnectPanelPage();
    bool CheckBootPictures();
    bool CheckBootStage(int stage);
    void WritePanelPage();
    // One stage's picture choice: 1 the boot loader's, 2 the kernel's.
    void SelectBootPicture(int stage);
    bool CheckBootPictureSize(int stage, const QString& path);
    void ShowBootPictureBusy(bool busy);
    void UpdateBootPictureWidgets();
    // The checks of values that the record keeps in one byte.
    bool CheckByteValues();

    // Users page (HMIConfigDlgUsers.cpp).
    void FillUsersPage();
    void ConnectUsersPage();
    void WriteUsersPage();
    void ShowUserFields(int user, bool visible);
    int UserOfSender() const;

    // Download, print, storage and alarm-bar widgets (HMIConfigDlgStorage.cpp).
    void FillDownloadPrintPage();
    // The U-disk names of the places set to the U disk: each must be one
    // folder name, since the panel exports nothing under any other.
    bool CheckUsbNames();
    void FillStoragePage();
    void ConnectStoragePages();
    void WriteStoragePage();

    // The widgets hidden for good on this platform.
    void HideUnsupported();
    static void SetShown(std::initializer_list<QWidget*> widgets, bool shown);
    void ChooseColour(QPushButton* button);

    Ui::HMIConfigDlg* ui;
    HMIConfig* m_Record;
    QButtonGroup* m_TouchSound;
    QButtonGroup* m_AlarmSound;
    QButtonGroup* m_AlarmBarMode;
    QButtonGroup* m_AlarmBarPos;
    QButtonGroup* m_PictureOption;
    QButtonGroup* m_SystemMenu;
    // Per user 1..8 (index 0..7): the enable box and the other widgets of the group.
    QList<QCheckBox*> m_UserEnable;
    QList<QLineEdit*> m_UserName;
    QList<QLineEdit*> m_UserPsw;
    QList<QList<QCheckBox*>> m_UserGrades;
};
