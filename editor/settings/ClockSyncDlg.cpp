/*
 * Edits the clock record through two Direction bundles, write and read, so that the same methods
 * fill, show and check either one. The constructor has to build both bundles and their mode groups
 * before InitDialog uses them. Addresses are edited in the AddrFieldRow copies, the other values
 * in the widgets. On OK both directions are checked first, and then everything goes into the
 * record.
 */
#include "ClockSyncDlg.h"

#include "AddrFieldRow.h"
#include "ClockSync.h"
#include "SettingsDialogKit.h"
#include "Utility.h"
#include "ui_clocksyncdlg.h"

#include <QButtonGroup>

ClockSyncDlg::ClockSyncDlg(ClockSync* clock, QWidget* parent)
    : QDialog(parent), ui(new Ui::ClockSyncDlg), m_Clock(clock)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    // The initialisers follow the member order of Direction; m_Read below uses the same order with
    // the read widgets.
    m_Write = {ui->ckbWriteTime,
               ui->lbWriteAddr,
               new AddrFieldRow(this, ui->editWriteAddr, ui->btnWriteAddr, clock->writeAddr, tr("写入地址")),
               ui->gbWriteMode,
               new QButtonGroup(this),
               {ui->lbWriteInterval, ui->spinWriteInterval, ui->lbWriteIntervalUnit},
               new AddrFieldRow(this, ui->editWriteTriggerAddr, ui->btnWriteTriggerAddr,
                                clock->writeMode.triggerAddr, tr("触发位地址"))};
    m_Read = {ui->ckbReadTime,
              ui->lbReadAddr,
              new AddrFieldRow(this, ui->editReadAddr, ui->btnReadAddr, clock->readAddr, tr("读取地址")),
              ui->gbReadMode,
              new QButtonGroup(this),
              {ui->lbReadInterval, ui->spinReadInterval, ui->lbReadIntervalUnit},
              new AddrFieldRow(this, ui->editReadTriggerAddr, ui->btnReadTriggerAddr, clock->readMode.triggerAddr,
                               tr("触发位地址"))};
    // Id 0 is periodic and 1 is triggered in both groups. FillDirection, ShowMode, CheckDirection
    // and accept rely on these ids.
    m_Write.mode->addButton(ui->rdoPeriodWrite, 0);
    m_Write.mode->addButton(ui->rdoTriggerWrite, 1);
    m_Read.mode->addButton(ui->rdoPeriodRead, 0);
    m_Read.mode->addButton(ui->rdoTriggerRead, 1);
    InitDialog();
    HideUnusedWidgets();
}

ClockSyncDlg::~ClockSyncDlg()
{
    delete ui;
}

// The box and the mode button are set before ShowDirection, which reads both to decide what is
// visible.
void ClockSyncDlg::FillDirection(Direction& d, bool on, const StcClockSyncMode& mode)
{
    d.box->setChecked(on);
    d.addr->Fill();
    d.mode->button(mode.triggerMode ? 1 : 0)->setChecked(true);
    d.trigger->Fill();
    ShowDirection(d);
}

void ClockSyncDlg::InitDialog()
{
    ui->ckbDnldSysTime->setChecked(m_Clock->dnldSysTime);
    FillDirection(m_Write, m_Clock->writeTime, m_Clock->writeMode);
    ui->spinWriteInterval->setValue(m_Clock->writeMode.interval);
    ui->ckbWriteAutoReset->setChecked(m_Clock->writeMode.autoReset);
    FillDirection(m_Read, m_Clock->readTime, m_Clock->readMode);
    ui->spinReadInterval->setValue(m_Clock->readMode.interval);
    ui->ckbReadAutoReset->setChecked(m_Clock->readMode.autoReset);

    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    // Connected after filling, so that setting the boxes from the record does not run
    // DirectionChanged and uncheck one of them.
    connect(ui->ckbWriteTime, &QCheckBox::stateChanged, this,
            [this](int state) { DirectionChanged(m_Write, m_Read, state); });
    connect(ui->ckbReadTime, &QCheckBox::stateChanged, this,
            [this](int state) { DirectionChanged(m_Read, m_Write, state); });
    connect(m_Write.mode, &QButtonGroup::idClicked, this,
            [this](int id) { ShowMode(m_Write, id); });
    connect(m_Read.mode, &QButtonGroup::idClicked, this,
            [this](int id) { ShowMode(m_Read, id); });
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &ClockSyncDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &ClockSyncDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this,
            [this] { SettingsDialogKit::ShowHelp(QStringLiteral("ClockSync"), this); });
}

// The panel keeps neither of these choices: they stay as stored.
void ClockSyncDlg::HideUnusedWidgets()
{
    ui->ckbDnldSysTime->hide();
    ui->ckbWriteAutoReset->hide();
    ui->ckbReadAutoReset->hide();
}

void ClockSyncDlg::ShowDirection(const Direction& d)
{
    const bool on = d.box->isChecked();
    d.addrLabel->setVisible(on);
    d.addr->SetVisible(on);
    d.modeBox->setVisible(on);
    if (on) {
        ShowMode(d, d.mode->checkedId());
    } else {
        // Both the period and the trigger widgets are hidden here, whichever mode is selected. The
        // mode button itself keeps its state, so checking the box again brings back the same
        // choice.
        for (QWidget* widget : d.periodWidgets)
            widget->setVisible(false);
        d.trigger->SetVisible(false);
    }
}

void ClockSyncDlg::ShowMode(const Direction& d, int id)
{
    for (QWidget* widget : d.periodWidgets)
        widget->setVisible(id == 0);
    d.trigger->SetVisible(id == 1);
}

// Unchecking the other box fires its own stateChanged, which calls this method again with the
// roles swapped and state 0. That call hides the other direction's widgets and goes no further, so
// the two cannot keep calling each other. Unchecking a box does not check the other, so both may
// be off.
void ClockSyncDlg::DirectionChanged(const Direction& d, const Direction& other, int state)
{
    ShowDirection(d);
    if (state != 0 && other.box->isChecked())
        other.box->setChecked(false);
}

// The write direction is recognised by its address, so `d` must stay a reference to the member; a
// copy would never equal &m_Write. The trigger address is needed only when the direction is on and
// in trigger mode; otherwise Check gets false and clears a hidden field.
bool ClockSyncDlg::CheckDirection(const Direction& d)
{
    const bool on = d.box->isChecked();
    // the panel writes the time to the write address
    return d.addr->Check(on, &d == &m_Write) && d.trigger->Check(on && d.mode->checkedId() == 1);
}

void ClockSyncDlg::accept()
{
    // The first refusal ends the check, so the user sees one message at a time and the record is
    // untouched.
    if (!CheckDirection(m_Write) || !CheckDirection(m_Read))
        return;
    ClockSync& clock = *m_Clock;
    clock.dnldSysTime = ui->ckbDnldSysTime->isChecked();
    clock.writeTime = ui->ckbWriteTime->isChecked();
    clock.writeMode.triggerMode = m_Write.mode->checkedId() == 1;
    clock.writeMode.interval = quint8(ui->spinWriteInterval->value());
    clock.readTime = ui->ckbReadTime->isChecked();
    clock.readMode.triggerMode = m_Read.mode->checkedId() == 1;
    clock.readMode.interval = quint8(ui->spinReadInterval->value());
    // The copies hold the typed text only after CheckDirection has parsed it. A direction that is
    // off stores the address that Check reset.
    clock.writeAddr = m_Write.addr->addr;
    clock.writeMode.triggerAddr = m_Write.trigger->addr;
    clock.readAddr = m_Read.addr->addr;
    clock.readMode.triggerAddr = m_Read.trigger->addr;
    SettingsDialogKit::MarkChanged();
    QDialog::accept();
}
