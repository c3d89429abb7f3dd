#include "MacroPropDlg.h"
#include "DialogKit.h"
#include "ui_macropropdlg.h"

#include "AddressInputDlg.h"
#include "QNProject.h"
#include "StcMacro.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QPushButton>
#include <QRegExpValidator>

MacroPropDlg::MacroPropDlg(StcMacro* macro, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MacroPropDlg)
    , m_Macro(macro)
    , m_TriggerAddr(macro->triggerAddr)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    Init();
}

MacroPropDlg::~MacroPropDlg()
{
    delete ui;
}

void MacroPropDlg::Init()
{
    ui->editMacroName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[a-zA-Z_]{1}[0-9a-zA-Z_]*$")), this));
    ui->cbBitTriggerCond->addItems(
        {QStringLiteral("ON"), QStringLiteral("OFF"), tr("上升沿"), tr("下降沿"), tr("边沿")});
    ui->spinMacroID->setValue(m_Macro->number);
    ui->spinMacroID->setEnabled(false);
    ui->editMacroName->setText(m_Macro->name);
    ui->spinTimeInterval->setValue(m_Macro->interval);
    if (!m_TriggerAddr.addrText.isEmpty())
        ui->editBitTriggerAddr->setText(Utility::GetAddrText(m_TriggerAddr));
    ui->cbBitTriggerCond->setCurrentIndex(m_Macro->triggerCondition);
    const bool timer = m_Macro->kind == StcMacro::Timer;
    const bool bitTrigger = m_Macro->kind == StcMacro::BitTrigger;
    for (QWidget* widget : {static_cast<QWidget*>(ui->lbTimeInterval), static_cast<QWidget*>(ui->spinTimeInterval),
                            static_cast<QWidget*>(ui->lbTimeUnit)})
        widget->setVisible(timer);
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->lbBitTriggerAddr), static_cast<QWidget*>(ui->editBitTriggerAddr),
          static_cast<QWidget*>(ui->btnBitTriggerAddr), static_cast<QWidget*>(ui->lbBitTriggerCond),
          static_cast<QWidget*>(ui->cbBitTriggerCond)})
        widget->setVisible(bitTrigger);
    connect(ui->btnBitTriggerAddr, &QPushButton::clicked, this, &MacroPropDlg::btnBitTriggerAddrClicked);
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MacroPropDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MacroPropDlg::btnBitTriggerAddrClicked()
{
    if (UiService::Instance()->Exec(new AddressInputDlg(&m_TriggerAddr, this)) == QDialog::Accepted)
        ui->editBitTriggerAddr->setText(Utility::GetAddrText(m_TriggerAddr));
    setFocus(Qt::OtherFocusReason);
}

void MacroPropDlg::accept()
{
    if (ui->editMacroName->text().isEmpty()) {
        UiService::Warning(this, tr("警告"), tr("宏名称不能为空!"));
        return;
    }
    if (!ui->editBitTriggerAddr->isHidden()) {
        QString error = tr("位触发地址");
        if (!Utility::ParseAddrText(m_TriggerAddr.wordFlag, ui->editBitTriggerAddr->text(), m_TriggerAddr, error)) {
            UiService::Warning(this, tr("警告"), error);
            return;
        }
    }
    Utility1::ClearHiddenAddr(ui->editBitTriggerAddr, m_TriggerAddr);
    m_Macro->name = ui->editMacroName->text();
    m_Macro->interval = ui->spinTimeInterval->value();
    m_Macro->triggerAddr = m_TriggerAddr;
    m_Macro->triggerCondition = qint8(ui->cbBitTriggerCond->currentIndex());
    QNProject::SetModified(1, true);
    QDialog::accept();
}
