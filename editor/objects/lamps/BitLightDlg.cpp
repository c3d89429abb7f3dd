#include "lamps/BitLightDlg.h"

#include "AddressFields.h"
#include "ui_bitlightdlg.h"

BitLightDlg::BitLightDlg(const BitLight* object, QWidget* parent)
    : TwoStateDialog(object, parent)
    , ui(new Ui::BitLightDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    BitLightData& d = Data();
    UseTwoStatePages({tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("开关交替"), tr("背景切换")});
    UseConditions(&d.conditions);

    States()->Load();
    LoadAddressFields();
    ui->ckbROffsetAddr->setChecked(d.useReadOffset);
    AddressFields::Show(ui->editROffsetAddr, d.readOffsetAddr);
    // The offset is kept with the lamp but never offered here.
    for (QWidget* w : {static_cast<QWidget*>(ui->ckbROffsetAddr), static_cast<QWidget*>(ui->editROffsetAddr),
                       static_cast<QWidget*>(ui->btnROffsetAddr)})
        w->hide();
    Finish();
    States()->Connect();
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &BitLightDlg::btnReadAddrClicked);
}

BitLightDlg::~BitLightDlg()
{
    delete ui;
}

void BitLightDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

bool BitLightDlg::Check(QString* failure)
{
    // The offset address is neither shown nor editable here, so OK neither
    // refuses nor clears it: it stays as loaded, with its switch.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void BitLightDlg::WriteOwn()
{
    Data().allTransparent = ui->ckbAllStateSetTsp->checkState() != Qt::Unchecked;
}
