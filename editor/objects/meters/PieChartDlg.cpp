/*
 * Edits a pie chart's slice count, colours, data type and address. The twelve label and button
 * pairs are looked up once by name, and ShowSlicesInUse then shows as many as the count asks for.
 * The constructor fills the controls before it connects them, and later changes of the count go
 * through cbTotalDigitalcurrentIndexChanged.
 */
#include "meters/PieChartDlg.h"

#include "common/FlashingRows.h"
#include "DataTypes.h"
#include "ui_piechartdlg.h"

PieChartDlg::PieChartDlg(const PieChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::PieChartDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    PieChartData& d = Data();
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    UseConditions(&d.conditions);

    // Widget names count from 1 and the lists from 0: btnDigital1 belongs to digital[0]. The lists
    // must be filled before ShowSlicesInUse runs.
    for (int i = 1; i <= PieChartData::MaxSlices; ++i) {
        ui->cbTotalDigital->addItem(QString::number(i));
        m_SliceLabels << DialogKit::Need<QLabel>(this, QStringLiteral("lbDigital%1").arg(i));
        m_SliceButtons << DialogKit::Need<QPushButton>(this, QStringLiteral("btnDigital%1").arg(i));
    }
    ui->cbDataType->addItems({Utility::GetDataTypeName(DataType_UInt16), Utility::GetDataTypeName(DataType_UInt32)});
    ShowSlicesInUse();
    ui->cbTotalDigital->setCurrentIndex(d.totalDigital);
    ui->cbDataType->setCurrentText(Utility::GetDataTypeName(d.dataType));
    LoadAddressFields();
    Finish();

    // Adding the first item to an empty combo box already changes its index to 0. Connected
    // earlier, this slot would overwrite the stored slice count with that.
    connect(ui->cbTotalDigital, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PieChartDlg::cbTotalDigitalcurrentIndexChanged);
    connect(ui->btnControlAddr, &QPushButton::clicked, this, &PieChartDlg::btnControlAddrClicked);
    for (int i = 0; i < PieChartData::MaxSlices; ++i)
        ColourButton(m_SliceButtons.at(i), &d.digital[size_t(i)].m_Color);
}

PieChartDlg::~PieChartDlg()
{
    delete ui;
}

// Also rewrites m_Used in every slot, so the flags follow the count as soon as the dialog opens.
void PieChartDlg::ShowSlicesInUse()
{
    PieChartData& d = Data();
    for (int i = 0; i < PieChartData::MaxSlices; ++i) {
        const bool used = i < d.SliceCount();
        d.digital[size_t(i)].m_Used = used;
        m_SliceLabels.at(i)->setVisible(used);
        m_SliceButtons.at(i)->setVisible(used);
    }
}

void PieChartDlg::cbTotalDigitalcurrentIndexChanged(int index)
{
    // The list index is already the count minus one. An index of -1, no selection, becomes 0, one
    // slice.
    Data().totalDigital = quint8(qBound(0, index, PieChartData::MaxSlices - 1));
    ShowSlicesInUse();
    Changed();
}

void PieChartDlg::btnControlAddrClicked()
{
    PickAddressFor(ui->editControlAddr);
}

void PieChartDlg::ReadChoices(PieChartData& data) const
{
    // Takes the list position as the type, so the two items must stay in the order of their type
    // numbers, 0 and 1.
    data.dataType = quint8(qMax(0, ui->cbDataType->currentIndex()));
}

bool PieChartDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void PieChartDlg::WriteOwn()
{
    // Here the type is found by the displayed name instead. qMax keeps a negative result from
    // wrapping to a large quint8.
    Data().dataType = quint8(qMax(0, Utility::GetDataType(ui->cbDataType->currentText())));
}
