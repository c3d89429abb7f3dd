// The panel page: model and orientation, start frame, screen saver, boot
// pictures, alarm indication, press effect, system menu and the panel's
// default language.
#include "HMIConfigDlg.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "MultiLang.h"
#include "ProjectShell.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_hmiconfigdlg.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>

namespace HMIConfigDlgPanelRules {
// The model without boot pictures of its own.
const QString NoBootPictureModel = QStringLiteral("QN10200");

// "007:Main" for frame 7 named Main.
QString FrameItemText(const Frame* frame)
{
    // Three digits are a minimum width, so frame 1000 gives "1000:" and is not cut. The name is
    // appended rather than passed through arg(), so a percent sign in it is left alone.
    return QStringLiteral("%1").arg(frame->Number(), 3, 10, QLatin1Char('0')) + QLatin1Char(':') + frame->Name();
}

// The landscape screen size of a model of the editor's model list; empty
// for a model the list lacks.
QSize ModelSize(const QString& model)
{
    // Entries with fewer than three fields are skipped, since name, width and height are all
    // needed.
    for (const QStringList& entry : g_PanelModels) {
        if (entry.size() >= 3 && entry.at(0) == model)
            return QSize(entry.at(1).toInt(), entry.at(2).toInt());
    }
    // A default QSize is -1 by -1, not 0 by 0.
    return QSize();
}

// A frame position as the record keeps it in one byte: 255 reads as none.
int StoredPosition(qint8 position)
{
    // A position above 127 is negative in the signed byte: 200 is stored as -56 and the cast to
    // quint8 gives 200 again. -1 is passed on unchanged because it clears the selection of a combo
    // box.
    return position == -1 ? -1 : int(quint8(position));
}
} // namespace HMIConfigDlgPanelRules

// Runs before ConnectPanelPage, so no slot reacts to the values set here. That is why each group
// of dependent widgets also gets its visibility directly, from the same flag that its slot would
// use.
void HMIConfigDlg::FillPanelPage()
{
    using namespace HMIConfigDlgPanelRules;
    const HMIStart& start = m_Record->hmiStart;
    const HMIAlarm& alarm = m_Record->hmiAlarm;
    const HMIParam* panel = g_HMI ? g_HMI->hmiParam : nullptr;

    for (const QStringList& entry : g_PanelModels)
        ui->cbModel->addItem(entry.value(0));
    if (panel)
        ui->cbModel->setCurrentText(panel->model);
    ui->cbDisplayDirection->addItems({tr("水平"), tr("垂直")});
    ui->cbDisplayDirection->setCurrentIndex(panel ? panel->orientation : 0);

    // Both boxes list the frames in the order of frameList, so an item's index is the frame's
    // position, which is what the record stores. Sorting or filtering the items would make stored
    // positions point to other frames.
    if (g_HMI && g_HMI->editForm) {
        for (const Frame* frame : g_HMI->editForm->frameList) {
            ui->cbStartFrame->addItem(FrameItemText(frame));
            ui->cbSrnSaverFrame->addItem(FrameItemText(frame));
        }
    }
    ui->cbStartFrame->setCurrentIndex(StoredPosition(start.startFrame));
    m_TouchSound->button(start.touchSound ? 1 : 0)->setChecked(true);
    ui->spinFlashFreq->setValue(start.flashPeriod);
    ui->ckbEnSrnSaverFrame->setChecked(start.screenSaver);
    ui->cbSrnSaverFrame->setCurrentIndex(StoredPosition(start.screenSaverFrame));
    ui->spinSrnSaverTime->setValue(start.screenSaverTime);
    SetShown({ui->lbSrnSaverTime, ui->spinSrnSaverTime, ui->cbSrnSaverFrame, ui->lbSrnSaverTimeUnit},
             start.screenSaver);

    ui->ckbUseExternalPictrue->setChecked(start.externalPictures);
    ui->ckbEnUbootPic->setChecked(start.stage1On);
    ui->ckbEnKernelPic->setChecked(start.stage2On);
    ui->ckbFitScreenSize->setChecked(start.fitScreen);
    ui->LineEditPicturePath->setText(start.stage1Path);
    ui->LineEditPicturePath_2->setText(start.stage2Path);
    // Reads the three boxes set above, so it has to follow them.
    UpdateBootPictureWidgets();
    // A conversion started by an earlier OK may still be running when the dialog opens again.
    ShowBootPictureBusy(start.isRunning());

    m_AlarmSound->button(alarm.alarmSound ? 1 : 0)->setChecked(true);
    ui->ckbFlashWhenAlarm->setChecked(alarm.flashOnAlarm);
    Utility::SetBtnColor(ui->btnAlarmBgColor, alarm.alarmBgColor);
    SetShown({ui->lbAlarmBgColor, ui->btnAlarmBgColor}, alarm.flashOnAlarm);

    int languages = 0;
    if (g_HMI && g_HMI->multiLang) {
        // Only languages in use get an item, so the index counts used languages, not entries. With
        // the first and third of three entries in use, the third has index 1.
        for (const StcLanguage& language : g_HMI->multiLang->entries) {
            if (language.used) {
                ui->cbCurLang->addItem(language.name);
                ++languages;
            }
        }
    }
    // As an unsigned byte, a stored -1 becomes 255, which is beyond the list and falls back to the
    // first language like other values out of range. With an empty list the index stays -1.
    ui->cbCurLang->setCurrentIndex(quint8(start.defaultLanguage) < languages ? quint8(start.defaultLanguage) : 0);

    m_SystemMenu->button(start.systemMenu ? 1 : 0)->setChecked(true);
    SetShown({ui->lbPressTime, ui->spinSystemMenuPressTime, ui->lbPressTimeUint}, start.systemMenu);
    ui->spinSystemMenuPressTime->setValue(start.systemMenuPressTime);
    ui->ckbShowPressEffect->setChecked(start.pressEffect);
    Utility::SetBtnColor(ui->btnPressEffectColor, start.pressEffectColor);
    ui->btnPressEffectColor->setVisible(start.pressEffect);
}

// Must follow FillPanelPage. The check boxes use toggled or stateChanged, which also fire when
// code changes a box, and the slots below depend on that.
void HMIConfigDlg::ConnectPanelPage()
{
    connect(ui->ckbEnSrnSaverFrame, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbEnSrnSaverStateChanged);
    connect(ui->ckbUseExternalPictrue, &QCheckBox::toggled, this,
            &HMIConfigDlg::slotUseExternalPictrueStateChanged);
    connect(ui->ckbEnUbootPic, &QCheckBox::toggled, this, &HMIConfigDlg::slotCkbUbootPic);
    connect(ui->ckbEnKernelPic, &QCheckBox::toggled, this, &HMIConfigDlg::slotCkbKernelPic);
    connect(ui->btnUbootPictureSel, &QPushButton::clicked, this, &HMIConfigDlg::btnUbootPictureSelClicked);
    connect(ui->btnKernelPictureSel, &QPushButton::clicked, this, &HMIConfigDlg::btnKernelPictureSelClicked);
    connect(ui->cbModel, &QComboBox::currentTextChanged, this, &HMIConfigDlg::slotCbModelStateChanged);
    // The record outlives the dialog; the connection ends with the dialog.
    connect(&m_Record->hmiStart, &QThread::finished, this, &HMIConfigDlg::slotMakeBootPicFinished);
    // This slot writes to the record. If it were connected before filling, adding the first
    // language would make index 0 current and overwrite the stored default.
    connect(ui->cbCurLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HMIConfigDlg::cbCurLangIndexChanged);
    connect(ui->ckbFlashWhenAlarm, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbFlashWhenAlarmStateChanged);
    connect(ui->ckbShowPressEffect, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbShowPressEffectStateChanged);
    connect(ui->btnAlarmBgColor, &QPushButton::clicked, this, &HMIConfigDlg::btnAlarmBgColorClicked);
    connect(ui->btnPressEffectColor, &QPushButton::clicked, this, &HMIConfigDlg::btnPressEffectColorClicked);
    connect(m_SystemMenu, &QButtonGroup::idClicked, this,
            &HMIConfigDlg::btngpSystemMenuClicked);
}

void HMIConfigDlg::ckbEnSrnSaverStateChanged(int state)
{
    SetShown(
        {ui->lbSrnSaverTime, ui->spinSrnSaverTime, ui->cbSrnSaverFrame, ui->lbSrnSaverTimeUnit}, state != 0);
}

// Works out the whole boot-picture group from the current boxes: a stage's path and button show
// only when external pictures and that stage are both on.
void HMIConfigDlg::UpdateBootPictureWidgets()
{
    const bool external = ui->ckbUseExternalPictrue->isChecked();
    SetShown({ui->ckbEnUbootPic, ui->ckbEnKernelPic, ui->ckbFitScreenSize}, external);
    SetShown({ui->LineEditPicturePath, ui->btnUbootPictureSel}, external && ui->ckbEnUbootPic->isChecked());
    SetShown({ui->LineEditPicturePath_2, ui->btnKernelPictureSel}, external && ui->ckbEnKernelPic->isChecked());
}

// All widgets are shown directly first, because setChecked sends no signal for a box that is
// already checked and its slot would then not show the path row. Switching off hides the stage
// boxes but leaves them checked.
void HMIConfigDlg::slotUseExternalPictrueStateChanged(bool on)
{
    SetShown({ui->LineEditPicturePath, ui->LineEditPicturePath_2, ui->btnUbootPictureSel,
                                      ui->btnKernelPictureSel, ui->ckbEnUbootPic, ui->ckbEnKernelPic,
                                      ui->ckbFitScreenSize},
                                     on);
    if (on) {
        ui->ckbEnUbootPic->setChecked(true);
        ui->ckbEnKernelPic->setChecked(true);
        ui->ckbFitScreenSize->setChecked(true);
    }
}

void HMIConfigDlg::slotCkbUbootPic(bool on)
{
    SetShown({ui->LineEditPicturePath, ui->btnUbootPictureSel}, on);
}

void HMIConfigDlg::slotCkbKernelPic(bool on)
{
    SetShown({ui->LineEditPicturePath_2, ui->btnKernelPictureSel}, on);
}

// Unchecking the external box runs slotUseExternalPictrueStateChanged, which hides the stage boxes
// and path rows too. Going on to another model brings back only the external box, unchecked; the
// rest appears when the user checks it.
void HMIConfigDlg::slotCbModelStateChanged(const QString& model)
{
    if (model == HMIConfigDlgPanelRules::NoBootPictureModel) {
        ui->ckbUseExternalPictrue->setChecked(false);
        ui->ckbFitScreenSize->setChecked(false);
        ui->ckbUseExternalPictrue->hide();
        ui->ckbFitScreenSize->hide();
    } else {
        ui->ckbUseExternalPictrue->show();
    }
}

void HMIConfigDlg::ShowBootPictureBusy(bool busy)
{
    ui->lbMakeBootImg->setAlignment(Qt::AlignCenter);
    ui->lbMakeBootImg->setVisible(busy);
    ui->pgbMakeBootImg->setVisible(busy);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a plain braced list could not deduce one type.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->ckbUseExternalPictrue, ui->ckbEnUbootPic,
                                                           ui->ckbEnKernelPic, ui->ckbFitScreenSize,
                                                           ui->btnUbootPictureSel, ui->btnKernelPictureSel})
        widget->setEnabled(!busy);
}

// The signal comes from the conversion thread, but the dialog belongs to the GUI thread, so Qt
// queues the call and the widgets are touched there.
void HMIConfigDlg::slotMakeBootPicFinished()
{
    ShowBootPictureBusy(false);
}

void HMIConfigDlg::btnUbootPictureSelClicked()
{
    SelectBootPicture(1);
}

void HMIConfigDlg::btnKernelPictureSelClicked()
{
    SelectBootPicture(2);
}

// With the fit box on, any size passes. Otherwise the size comes from the model selected in the
// box, not the stored one. For a model listed as 800 by 480 the warning ends in "800x480", also
// when the display direction is vertical.
bool HMIConfigDlg::CheckBootPictureSize(int stage, const QString& path)
{
    if (ui->ckbFitScreenSize->isChecked())
        return true;
    // The boot pictures are landscape whatever the orientation.
    const QSize size = HMIConfigDlgPanelRules::ModelSize(ui->cbModel->currentText());
    if (Utility::CheckImageSize(path, size.width(), size.height()))
        return true;
    const QString text = stage == 1 ? tr("阶段1所选图片尺寸不是") : tr("阶段2所选图片尺寸不是");
    UiService::Warning(this, tr("警告"),
                       text + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()));
    return false;
}

void HMIConfigDlg::SelectBootPicture(int stage)
{
    HMIStart& start = m_Record->hmiStart;
    // The conversion reads the record, so the copy paths below must not change while it runs.
    if (start.isRunning()) {
        UiService::Warning(this, tr("警告"), tr("正在编译图片中，请等待！"));
        ShowBootPictureBusy(true);
        return;
    }
    const QString filter =
        stage == 1 ? tr("图片文件(*.png *.jpg *.ppm *.jpeg *.bmp)") : tr("图片文件(*.jpg *.jpeg *.png *.bmp *.ppm)");
    const QString chosen = UiService::Instance()->GetOpenFileName(this, tr("选择图片"), QDir::currentPath(), filter);
    // The tests run in this order and stop at the first failure: a cancelled file dialog gives an
    // empty name, which is not examined further. Nothing is copied into the project until all
    // three have passed.
    if (chosen.isEmpty() || !Utility::CheckPicValid(chosen, this) || !CheckBootPictureSize(stage, chosen))
        return;
    // The same picture is kept once in the project; a failed copy shows when
    // the conversion finds no picture.
    const QString copy = Utility::CopyPicOnce(chosen, g_ExtPiclibDir, QStringLiteral("ExtPic"));
    // The record gets the absolute path of the project's copy at once, while the field shows the
    // picture the user chose. That shown path goes into the record only at OK, in WritePanelPage.
    if (stage == 1) {
        start.stage1Copy = QFileInfo(copy).absoluteFilePath();
        ui->LineEditPicturePath->setText(chosen);
    } else {
        start.stage2Copy = QFileInfo(copy).absoluteFilePath();
        ui->LineEditPicturePath_2->setText(chosen);
    }
}

void HMIConfigDlg::cbCurLangIndexChanged(int index)
{
    // The panel's default language follows the box at once, also when the
    // dialog is then cancelled.
    m_Record->hmiStart.defaultLanguage = qint8(index);
}

void HMIConfigDlg::ckbFlashWhenAlarmStateChanged(int state)
{
    SetShown({ui->lbAlarmBgColor, ui->btnAlarmBgColor}, state != 0);
}

void HMIConfigDlg::ckbShowPressEffectStateChanged(int state)
{
    ui->btnPressEffectColor->setVisible(state != 0);
}

// Changes the button only; alarmBgColor is written at OK.
void HMIConfigDlg::btnAlarmBgColorClicked()
{
    ChooseColour(ui->btnAlarmBgColor);
}

void HMIConfigDlg::btnPressEffectColorClicked()
{
    ChooseColour(ui->btnPressEffectColor);
}

void HMIConfigDlg::btngpSystemMenuClicked(int id)
{
    SetShown({ui->lbPressTime, ui->spinSystemMenuPressTime, ui->lbPressTimeUint}, id == 1);
}

// Keeps positions within what StoredPosition can read back: index 254 is stored as -2 and comes
// back as 254, while 255 would be stored as -1 and read as none. A box without a selection has
// index -1, passes, and is stored as none.
bool HMIConfigDlg::CheckByteValues()
{
    // The record keeps a frame position in one signed byte whose 255 (-1)
    // stands for none: the 256th frame would start the panel on the first.
    const int maxPosition = 254;
    if (ui->cbStartFrame->currentIndex() > maxPosition) {
        UiService::Warning(this, tr("警告"), tr("启动画面只能是前255个画面之一！"));
        return false;
    }
    // The screen saver frame matters only while the saver is on, so its position cannot block OK
    // when it is off.
    if (ui->ckbEnSrnSaverFrame->isChecked() && ui->cbSrnSaverFrame->currentIndex() > maxPosition) {
        UiService::Warning(this, tr("警告"), tr("屏保画面只能是前255个画面之一！"));
        return false;
    }
    return true;
}

// Without external pictures neither stage is examined, even if its box is still checked.
bool HMIConfigDlg::CheckBootPictures()
{
    return !ui->ckbUseExternalPictrue->isChecked() || (CheckBootStage(1) && CheckBootStage(2));
}

// Repeats the size check made when the picture was chosen, because the model or the fit box may
// have changed since. It looks at the path in the field, which is the chosen picture and not the
// project's copy.
bool HMIConfigDlg::CheckBootStage(int stage)
{
    const QCheckBox* enabled = stage == 1 ? ui->ckbEnUbootPic : ui->ckbEnKernelPic;
    const QString path = (stage == 1 ? ui->LineEditPicturePath : ui->LineEditPicturePath_2)->text();
    if (!enabled->isChecked())
        return true;
    if (path.isEmpty()) {
        UiService::Warning(this, tr("警告"), stage == 1 ? tr("未选择阶段1开机图片！") : tr("未选择阶段2开机图片！"));
        return false;
    }
    return CheckBootPictureSize(stage, path);
}

// Expects the checks of accept to have passed, since the positions are narrowed to one byte here
// without another test. The order matters at the top: the external box is settled first, and the
// old model is compared before it is overwritten.
void HMIConfigDlg::WritePanelPage()
{
    HMIStart& start = m_Record->hmiStart;
    HMIAlarm& alarm = m_Record->hmiAlarm;
    HMIParam* panel = g_HMI ? g_HMI->hmiParam : nullptr;
    const QString model = ui->cbModel->currentText();
    const int orientation = ui->cbDisplayDirection->currentIndex();

    // Neither stage on: the record says no external pictures.
    if (!ui->ckbEnUbootPic->isChecked() && !ui->ckbEnKernelPic->isChecked())
        ui->ckbUseExternalPictrue->setChecked(false);
    // Pictures fitted to another model must be converted again even when
    // they did not change.
    if (ui->ckbUseExternalPictrue->isChecked() && panel && model != panel->model)
        start.forceConversion = true;
    // Model and orientation are assigned after the comparison, which needs the old values. The
    // last argument of ChangeScreenSize tells whether the orientation differs from the stored one,
    // so changing only the model passes false. Without a panel object both choices are dropped.
    if (panel) {
        if (model != panel->model || orientation != panel->orientation) {
            Utility::ChangeScreenSize(model, orientation != 0, orientation != panel->orientation);
            // The hook may be unset. It is called after ChangeScreenSize so that it gets the
            // panel's width and height as they stand after the change.
            if (ProjectShell::setPosSizeRanges)
                ProjectShell::setPosSizeRanges(panel->width, panel->height);
        }
        panel->model = model;
        panel->orientation = decltype(panel->orientation)(orientation);
    }

    start.startFrame = qint8(ui->cbStartFrame->currentIndex());
    start.touchSound = m_TouchSound->checkedId() == 1;
    start.flashPeriod = qint8(ui->spinFlashFreq->value());
    start.screenSaver = ui->ckbEnSrnSaverFrame->isChecked();
    start.screenSaverFrame = qint8(ui->cbSrnSaverFrame->currentIndex());
    start.screenSaverTime = qint8(ui->spinSrnSaverTime->value());
    // Read from the box only now, because the code above may have unchecked it when neither stage
    // was on.
    start.externalPictures = ui->ckbUseExternalPictrue->isChecked();
    // An unchanged path keeps its stored form (a project without pictures
    // stores none, not an empty one).
    if (ui->LineEditPicturePath->text() != start.stage1Path)
        start.stage1Path = ui->LineEditPicturePath->text();
    // QString treats a null and an empty string as equal, so an empty field leaves a null path
    // null.
    if (ui->LineEditPicturePath_2->text() != start.stage2Path)
        start.stage2Path = ui->LineEditPicturePath_2->text();
    start.stage1On = ui->ckbEnUbootPic->isChecked();
    start.stage2On = ui->ckbEnKernelPic->isChecked();
    start.fitScreen = ui->ckbFitScreenSize->isChecked();
    // The slot has stored changes of this box already, but not a fallback made while filling: a
    // stored 5 with three languages shows the first one, and becomes 0 in the record only here.
    start.defaultLanguage = qint8(ui->cbCurLang->currentIndex());
    start.systemMenu = m_SystemMenu->checkedId() == 1;
    start.systemMenuPressTime = qint8(ui->spinSystemMenuPressTime->value());
    alarm.alarmSound = m_AlarmSound->checkedId() == 1;
    alarm.flashOnAlarm = ui->ckbFlashWhenAlarm->isChecked();
    // The colour is stored even when flashing is off, so it is still there when flashing is
    // switched on again.
    alarm.alarmBgColor = Utility::GetBtnColor(ui->btnAlarmBgColor);
    // The press effect (gbTouch) is hidden for good: its fields keep what the
    // project holds.
}
