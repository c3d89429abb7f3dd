#include "lamps/MStateLightDlg.h"

#include "ui_mstatelightdlg.h"

#include <QComboBox>

MStateLightDlg::MStateLightDlg(const MStateLight* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::MStateLightDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    UseStatePages(ui->states);
    UseConditions(&Data().conditions);
    LoadAddressFields();
    FinishStates();
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &MStateLightDlg::btnReadAddrClicked);
}

MStateLightDlg::~MStateLightDlg()
{
    delete ui;
}

void MStateLightDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

void MStateLightDlg::ReadChoices(MStateLightData& data) const
{
    data.dataType = Values()->ChosenType();
}

bool MStateLightDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckStates(failure);
}

void MStateLightDlg::WriteOwn()
{
    ReadChoices(Data());
}
