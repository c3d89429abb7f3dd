/*
 * Edits one bit-triggered switch: the constructor copies the entry's address into m_Addr, fills
 * the widgets and connects the signals last. The target list depends on the type, so FillTargets
 * rebuilds it at each click on a type button. In accept the checks come before the writes to the
 * entry; the type alone is also stored earlier, at the click.
 */
#include "BitSwitchFrameDlg.h"

#include "AddressFields.h"
#include "AddrFieldRow.h"
#include "common/PropertyDialogKit.h"
#include "SettingsDialogKit.h"
#include "StcBitSwFrame.h"
#include "SwitchTargets.h"
#include "Utility.h"
#include "ui_bitswitchframe.h"

#include <QButtonGroup>

BitSwitchFrameDlg::BitSwitchFrameDlg(StcBitSwFrame* entry, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::BitSwitchFrame)
    , m_Entry(entry)
    , m_Addr(entry->addr)
    , m_Condition(new QButtonGroup(this))
    , m_Type(new QButtonGroup(this))
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    InitDialog();
}

BitSwitchFrameDlg::~BitSwitchFrameDlg()
{
    delete ui;
}

void BitSwitchFrameDlg::InitDialog()
{
    AddressFields::Show(ui->editBitAddr, m_Addr);
    m_Condition->addButton(ui->rdoCondition0, 0);
    m_Condition->addButton(ui->rdoCondition1, 1);
    m_Type->addButton(ui->rdoFrame, 0);
    m_Type->addButton(ui->rdoScreen, 1);
    m_Condition->button(m_Entry->condition ? 1 : 0)->setChecked(true);
    // A stored type other than 0 selects the button with id 1, so one button is checked whatever
    // the entry holds. FillTargets below reads the checked id and therefore has to come after
    // this.
    m_Type->button(m_Entry->switchType == 0 ? 0 : 1)->setChecked(true);
    ui->ckbAutoReset->setChecked(m_Entry->autoReset);
    FillTargets(m_Type->checkedId(), m_Entry->frameNo);
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &BitSwitchFrameDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &BitSwitchFrameDlg::reject);
    connect(ui->btnBitAddr, &QPushButton::clicked, this,
            [this] { AddrFieldRow::PickShortAddr(this, &m_Addr, ui->editBitAddr); });
    connect(m_Type, &QButtonGroup::idClicked, this, &BitSwitchFrameDlg::btnSwitchTypeClicked);
}

// After clear(), adding items makes the first one current, which is what remains when no target
// has the number. The loop does not stop at a match, so a later duplicate wins.
void BitSwitchFrameDlg::FillTargets(int switchType, const QString& frameNo)
{
    ui->cbFrame->clear();
    const QStringList texts = SwitchTargets::Texts(switchType);
    ui->cbFrame->addItems(texts);
    for (int i = 0; i < texts.size(); ++i)
        if (SwitchTargets::NumberOf(texts.at(i)) == frameNo)
            ui->cbFrame->setCurrentIndex(i);
}

void BitSwitchFrameDlg::btnSwitchTypeClicked(int id)
{
    FillTargets(id, QString());
    // the caller's working entry, which it drops on Cancel
    m_Entry->switchType = qint8(id);
}

void BitSwitchFrameDlg::accept()
{
    QString failure;
    // Text typed by hand reaches m_Addr only here; the address dialog has already changed both the
    // field and m_Addr.
    if (!AddressFields::Parse(false, ui->editBitAddr, m_Addr, tr("位地址"), &failure)) {
        SettingsDialogKit::Warn(this, failure);
        return;
    }
    if (ui->cbFrame->count() == 0 || ui->cbFrame->currentIndex() < 0) {
        SettingsDialogKit::Warn(this, tr("请选择要切换的画面或窗口"));
        return;
    }
    // the panel takes the target's list position in one byte
    if (ui->cbFrame->currentIndex() > SwitchTargets::MaxPosition) {
        SettingsDialogKit::Warn(this, tr("只能切换到前256个画面或窗口"));
        return;
    }
    m_Entry->addr = m_Addr;
    m_Entry->condition = m_Condition->checkedId() == 1;
    m_Entry->autoReset = ui->ckbAutoReset->isChecked();
    m_Entry->frameIndex = quint8(ui->cbFrame->currentIndex());
    m_Entry->switchType = qint8(m_Type->checkedId());
    // The number is stored beside the position because InitDialog finds the target again by its
    // number, not by frameIndex.
    m_Entry->frameNo = SwitchTargets::NumberOf(ui->cbFrame->currentText());
    QDialog::accept();
}
