/*
 * Edits a multi-state lamp: the constructor loads the fields from Data(), Check tests them, and
 * WriteOwn takes over the data type, the one choice it copies itself.
 */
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
    // The null stands where the button dialog passes its minimum press time, which a lamp does not
    // have.
    UseConditions(&Data().conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址")));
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

QString MStateLightDlg::FieldName(const AddressRow<MStateLightData>& row) const
{
    // the watched word is named as this dialog's own label reads
    if (qstrcmp(row.field, "editReadAddr") == 0)
        return tr("监视地址");
    return MultiStateDialog::FieldName(row);
}

bool MStateLightDlg::Check(QString* failure)
{
    // Stops at the first failing check, so `failure` stays as that check left it.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckStates(failure);
}

void MStateLightDlg::WriteOwn()
{
    ReadChoices(Data());
}
