#include "WordSwitchFrameDlg.h"

#include "AddressFields.h"
#include "AddrFieldRow.h"
#include "common/PropertyDialogKit.h"
#include "SettingsDialogKit.h"
#include "StcWordSwFrame.h"
#include "Utility.h"
#include "ui_wordswitchframedlg.h"

#include <QButtonGroup>

WordSwitchFrameDlg::WordSwitchFrameDlg(StcWordSwFrame* entry, QWidget* parent)
    : QDialog(parent), ui(new Ui::WordSwitchFrameDlg), m_Entry(entry), m_Addr(entry->addr),
      m_Type(new QButtonGroup(this))
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    InitDialog();
}

WordSwitchFrameDlg::~WordSwitchFrameDlg()
{
    delete ui;
}

void WordSwitchFrameDlg::InitDialog()
{
    m_Type->addButton(ui->rdoFrame, 0);
    m_Type->addButton(ui->rdoScreen, 1);
    AddressFields::Show(ui->editAddr, m_Addr);
    ui->ckbAutoReset->setChecked(m_Entry->autoReset);
    (m_Entry->switchType == 0 ? ui->rdoFrame : ui->rdoScreen)->setChecked(true);
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->btnWordAddr, &QPushButton::clicked, this,
            [this] { AddrFieldRow::PickShortAddr(this, &m_Addr, ui->editAddr); });
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &WordSwitchFrameDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &WordSwitchFrameDlg::reject);
}

void WordSwitchFrameDlg::accept()
{
    QString failure;
    if (!AddressFields::Parse(true, ui->editAddr, m_Addr, tr("字地址"), &failure)) {
        SettingsDialogKit::Warn(this, failure);
        return;
    }
    m_Entry->autoReset = ui->ckbAutoReset->isChecked();
    m_Entry->addr = m_Addr;
    m_Entry->switchType = qint8(m_Type->checkedId());
    QDialog::accept();
}
