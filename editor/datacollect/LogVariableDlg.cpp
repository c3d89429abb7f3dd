/*
 * The dialog fills its widgets from the variable it is given and hands the result back through the
 * same pointer at the very end of accept(). In between, the kind buttons, the address picker and
 * the parser all work on m_Addr. A click on a kind button sets m_Addr.wordFlag, and accept()
 * parses the address text by that flag.
 */
#include "LogVariableDlg.h"
#include "ui_logvariabledlg.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "StcLogVarItem.h"
#include "Utility.h"

#include <QButtonGroup>

LogVariableDlg::LogVariableDlg(StcLogVarItem* item, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LogVariableDlg)
    , m_Item(item)
    , m_Addr(item->addr)
    , m_Types(new QButtonGroup(this))
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    ui->editVarName->setText(item->name);
    m_Types->addButton(ui->rdoBitAddrType, 0);
    m_Types->addButton(ui->rdoWordAddrType, 1);
    m_Types->button(item->addrType == 1 ? 1 : 0)->setChecked(true);
    AddressFields::Show(ui->editAddr, m_Addr);
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &LogVariableDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &LogVariableDlg::reject);
    // idClicked follows a click, not setChecked(), so choosing the first button above does not
    // empty the address just loaded.
    connect(m_Types, &QButtonGroup::idClicked, this, &LogVariableDlg::btngpAddrTypeClicked);
    connect(ui->btnAddr, &QPushButton::clicked, this, &LogVariableDlg::btnAddrClicked);
}

LogVariableDlg::~LogVariableDlg()
{
    delete ui;
}

void LogVariableDlg::btngpAddrTypeClicked(int id)
{
    m_Addr.wordFlag = id == 1;
    m_Addr.regName.clear();
    m_Addr.addrText.clear();
    ui->editAddr->clear();
}

void LogVariableDlg::btnAddrClicked()
{
    AddressFields::Pick(this, &m_Addr, ui->editAddr);
}

void LogVariableDlg::accept()
{
    if (ui->editVarName->text().isEmpty()) {
        DialogKit::Warn(this, tr("变量名不能为空"));
        return;
    }
    QString failure;
    // The result goes to m_Addr, so a refused address leaves the caller's variable as it was and
    // the dialog open.
    if (!AddressFields::Parse(m_Addr.wordFlag, ui->editAddr, m_Addr, tr("地址"), &failure)) {
        DialogKit::Warn(this, failure);
        return;
    }
    m_Item->name = ui->editVarName->text();
    m_Item->addrType = m_Types->checkedId() == 1 ? 1 : 0;
    m_Item->addr = m_Addr;
    QDialog::accept();
}
