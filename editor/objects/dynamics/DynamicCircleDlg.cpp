#include "dynamics/DynamicCircleDlg.h"

#include "common/FlashingRows.h"
#include "DataTypes.h"
#include "ui_dynamiccircledlg.h"

DynamicCircleDlg::DynamicCircleDlg(const DynamicCircle* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::DynamicCircleDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    DynamicCircleData& d = Data();
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    // its own wording of the display bit's refusal
    UseConditions(&d.conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址")));

    ui->cbDataType->addItems({Utility::GetDataTypeName(DataType_UInt16), Utility::GetDataTypeName(DataType_UInt32)});
    // a stored type the list does not offer (a BCD or signed one) is shown
    // as an entry of its own, so that OK keeps it
    DialogKit::ShowEntry(ui->cbDataType, Utility::GetDataTypeName(d.dataType));
    ui->ckbCircleCenter->setChecked(d.centreControlled);
    ui->ckbRadius->setChecked(d.radiusControlled);
    ui->spinTransparency->setValue(d.transparency);
    ui->ckbSolid->setChecked(d.fillShown);
    ui->ckbStroke->setChecked(d.borderShown);
    DialogKit::SetVisible({ui->lbBgColor, ui->btnBgColor}, d.fillShown);
    DialogKit::SetVisible({ui->lbBorderColor, ui->btnBorderColor}, d.borderShown);
    LoadAddressFields();
    Finish();

    connect(ui->spinTransparency, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().transparency = qint16(value);
        Changed();
    });
    connect(ui->ckbSolid, &QCheckBox::stateChanged, this, [this](int state) {
        DialogKit::SetVisible({ui->lbBgColor, ui->btnBgColor}, state != 0);
        Data().fillShown = state != 0;
        Changed();
    });
    connect(ui->ckbStroke, &QCheckBox::stateChanged, this, [this](int state) {
        DialogKit::SetVisible({ui->lbBorderColor, ui->btnBorderColor}, state != 0);
        Data().borderShown = state != 0;
        Changed();
    });
    connect(ui->btnMonitorAddr, &QPushButton::clicked, this, [this]() { PickAddressFor(ui->editMonitorAddr); });
    ColourButton(ui->btnBorderColor, &d.borderColour);
    ColourButton(ui->btnBgColor, &Edit().brush);
}

DynamicCircleDlg::~DynamicCircleDlg()
{
    delete ui;
}

void DynamicCircleDlg::ReadChoices(DynamicCircleData& data) const
{
    // by the entry's name, not its place: a stored type shown as an extra
    // entry has no code of its place
    data.dataType = quint8(qMax(0, Utility::GetDataType(ui->cbDataType->currentText())));
}

bool DynamicCircleDlg::Check(QString* failure)
{
    if (!CheckAddressFields(failure) || !CheckConditionAddresses(failure))
        return false;
    if (!ui->ckbCircleCenter->isChecked() && !ui->ckbRadius->isChecked()) {
        *failure = tr("控制选项中至少选择1个控制项!");
        return false;
    }
    return ui->flashing->CheckFlashing(failure);
}

void DynamicCircleDlg::WriteOwn()
{
    DynamicCircleData& d = Data();
    d.centreControlled = ui->ckbCircleCenter->isChecked();
    d.radiusControlled = ui->ckbRadius->isChecked();
    ReadChoices(d);
}
