#include "meters/SectorDiagramDlg.h"

#include "common/FlashingRows.h"
#include "meters/DialRangePage.h"
#include "meters/ScaleMarksPage.h"
#include "ui_sectordiagramdlg.h"

#include <QButtonGroup>

namespace SectorDiagramDlgAngles {

int Degrees(int value)
{
    return ((value % 360) + 360) % 360;
}

} // namespace SectorDiagramDlgAngles

SectorDiagramDlg::SectorDiagramDlg(const SectorDiagram* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::SectorDiagramDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    SectorDiagramData& d = Data();
    m_Range = AddPage(new DialRangePage(this, true));
    m_Range->Bind(&d.dataType, &d.rangeMinValue, &d.rangeMaxValue, &d.overRangeColor, &d.lowerLimitValue,
                  &d.upperLimitValue);
    // a diagram whose first and last numbers are equal never shows a value
    m_Scale = AddPage(new ScaleMarksPage(
        this, {tr("刻度选项卡-刻度最小值不能为空!"), tr("刻度选项卡-刻度最大值不能为空!"),
               tr("刻度选项卡-最大值不能小于或等于最小值!"), tr("刻度选项卡-刻度最小值与最大值不能相等!")}));
    m_Scale->Bind(&d.dialScale);
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    UseConditions(&d.conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址-")));

    m_Direction = new QButtonGroup(this);
    m_Direction->addButton(ui->rdoAntiClockwise, 0);
    m_Direction->addButton(ui->rdoClockwise, 1);
    m_Direction->button(d.scaleDirection ? 1 : 0)->setChecked(true);
    ui->spinStartAngle->setValue(ShownStart(d.startAngle, d.scaleDirection));
    ui->spinAngle->setValue(d.angle);
    LoadAddressFields();
    // the value text's background is not offered
    DialogKit::SetVisible({ui->lbValueBgColor, ui->btnValueBgColor}, false);
    Finish();

    connect(ui->btnReadAddr, &QPushButton::clicked, this, &SectorDiagramDlg::btnReadAddrClicked);
    // the number shown stays and the sector mirrors about 6 o'clock
    connect(m_Direction, &QButtonGroup::idClicked, this, [this](int id) {
        Data().scaleDirection = id != 0;
        Data().startAngle = quint16(StartFromShown(ui->spinStartAngle->value(), Data().scaleDirection));
        Changed();
    });
    connect(ui->spinStartAngle, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().startAngle = quint16(StartFromShown(value, Data().scaleDirection));
        Changed();
    });
    connect(ui->spinAngle, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().angle = quint16(value);
        Changed();
    });
    ColourButton(ui->btnPieBgStyleColor, &d.pieBgStyleColor);
    ColourButton(ui->btnValueBgColor, &d.valueBgColor);
    ColourButton(ui->btnValueTextColor, &d.valueTextColor);
    ColourButton(ui->btnLowerStyleColor, &d.lowerStyleColor);
    ColourButton(ui->btnUpperStyleColor, &d.upperStyleColor);
}

SectorDiagramDlg::~SectorDiagramDlg()
{
    delete ui;
}

int SectorDiagramDlg::ShownStart(int startAngle, bool clockwise)
{
    return SectorDiagramDlgAngles::Degrees(clockwise ? 270 - startAngle : startAngle - 270);
}

int SectorDiagramDlg::StartFromShown(int shown, bool clockwise)
{
    return SectorDiagramDlgAngles::Degrees(clockwise ? 270 - shown : shown + 270);
}

void SectorDiagramDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

void SectorDiagramDlg::ReadChoices(SectorDiagramData& data) const
{
    data.dataType = m_Range->ChosenDataType();
}

bool SectorDiagramDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && m_Range->Check(failure) && m_Scale->Check(failure)
           && m_Range->CheckLimits(failure) && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void SectorDiagramDlg::WriteOwn()
{
    Data().startAngle = quint16(StartFromShown(ui->spinStartAngle->value(), Data().scaleDirection));
    Data().angle = quint16(ui->spinAngle->value());
}
