// The dialog as a whole: construction, the widgets hidden for good, help and
// the order of OK.
#include "HMIConfigDlg.h"

#include "DialogKit.h"
#include "HMIConfig.h"
#include "HelpLauncher.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_hmiconfigdlg.h"

#include <QButtonGroup>
#include <QPushButton>

namespace HMIConfigDlgRules {
// Ids 0 and 1 stand for false and true: the pages select with `button(flag ? 1 : 0)` and read back
// with `checkedId() == 1`. Swapping the two arguments would therefore invert the stored setting.
QButtonGroup* NewGroup(QObject* parent, QAbstractButton* id0, QAbstractButton* id1)
{
    auto* group = new QButtonGroup(parent);
    group->addButton(id0, 0);
    group->addButton(id1, 1);
    return group;
}
} // namespace HMIConfigDlgRules

HMIConfigDlg::HMIConfigDlg(HMIConfig* record, QWidget* parent)
    : QDialog(parent), ui(new Ui::HMIConfigDlg), m_Record(record)
{
    using HMIConfigDlgRules::NewGroup;
    ui->setupUi(this);
    DialogKit::Prepare(this);
    m_TouchSound = NewGroup(this, ui->rdoNoTouchSound, ui->rdoHaveTouchSound);
    m_AlarmSound = NewGroup(this, ui->rdoNoAlarmSound, ui->rdoHaveAlarmSound);
    m_AlarmBarMode = NewGroup(this, ui->rdoAlarmBarAlwaysShow, ui->rdoAlarmBarPeriodShow);
    m_AlarmBarPos = NewGroup(this, ui->rdoAlarmBarShowTop, ui->rdoAlarmBarShowBottom);
    m_PictureOption = NewGroup(this, ui->rdoImgKeepOriginal, ui->rdoImg2jpg);
    m_SystemMenu = NewGroup(this, ui->rdoDisable, ui->rdoEnable);

    // Filled first and connected afterwards, so that filling fires no slot.
    FillPanelPage();
    FillUsersPage();
    FillDownloadPrintPage();
    FillStoragePage();
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    ConnectPanelPage();
    ConnectUsersPage();
    ConnectStoragePages();
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &HMIConfigDlg::btnHelpClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &HMIConfigDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &HMIConfigDlg::reject);
    // Comes last because the fill methods set the visibility of widgets themselves and could show
    // one again.
    HideUnsupported();
}

HMIConfigDlg::~HMIConfigDlg()
{
    delete ui;
}

// removeTab takes the page out of the tab widget without deleting it, so the ui pointers to its
// widgets stay valid for the code that fills them.
void HMIConfigDlg::HideUnsupported()
{
    ui->gbTouch->hide();
    ui->gbSystemAlarm->hide();
    SetShown({ui->ckbEnableUpld, ui->ckbPswWhenUpld, ui->lbPswUpld, ui->editPswUpld, ui->ckbPswWhenUDiskUpdate,
              ui->lbPswUDiskUpdate, ui->editPswUDiskUpdate, ui->ckbPswHighest, ui->ckbEnHighestUpld,
              ui->ckbHighestGradeOpt, ui->lbPswHighest, ui->editPswHighest},
             false);
    ui->tabDownloadPrint->hide();
    ui->tabwHMIConfig->removeTab(ui->tabwHMIConfig->indexOf(ui->tabDownloadPrint));
}

void HMIConfigDlg::SetShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

// The button itself holds the chosen colour until OK, when the page's write method reads it back.
// An invalid colour means that nothing was chosen, and the button keeps the old one.
void HMIConfigDlg::ChooseColour(QPushButton* button)
{
    const QColor colour = UiService::Instance()->GetColor(Utility::GetBtnColor(button), this, tr("选择颜色"));
    if (colour.isValid())
        Utility::SetBtnColor(button, colour);
}

void HMIConfigDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/HMIConfig.htm"), this);
}

// The checks stop at the first failure, so one refusal gives one warning. The conversion runs in
// its own thread and may go on after the dialog has closed; one already running is not started
// again.
void HMIConfigDlg::accept()
{
    // Every check comes before the first write, so that a refused OK leaves
    // the record as it was.
    if (!CheckByteValues() || !CheckBootPictures() || !CheckUsbNames())
        return;
    // This may set forceConversion, which has to be in place before the conversion is started
    // below.
    WritePanelPage();
    WriteUsersPage();
    WriteStoragePage();
    HMIStart& start = m_Record->hmiStart;
    // The conversion reads the record, so it starts after everything is written.
    if (start.externalPictures && (start.stage1On || start.stage2On) && !start.isRunning())
        start.start();
    QNProject::SetModified(4, true);
    QDialog::accept();
}
