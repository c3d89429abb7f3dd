#include "dynamics/DynamicRectangleDlg.h"

#include "common/FlashingRows.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "ui_dynamicrectangledlg.h"

#include <QButtonGroup>

DynamicRectangleDlg::DynamicRectangleDlg(const DynamicRectangle* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::DynamicRectangleDlg)
    , m_Corner(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    DynamicRectangleData& d = Data();
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    // its own wording of the display bit's refusal
    UseConditions(&d.conditions, nullptr, ConditionsPage::DefaultLabelsShowingBitAs(tr("显示选项卡-控制位地址")));

    m_Corner->addButton(ui->rdoStationaryTopLeft, DynamicRectangleData::TopLeft);
    m_Corner->addButton(ui->rdoStationaryTopRight, DynamicRectangleData::TopRight);
    m_Corner->addButton(ui->rdoStationaryBottomLeft, DynamicRectangleData::BottomLeft);
    m_Corner->addButton(ui->rdoStationaryBottomRight, DynamicRectangleData::BottomRight);
    if (QAbstractButton* corner = m_Corner->button(d.fixedCorner))
        corner->setChecked(true);
    ui->cbDateType->addItems({Utility::GetDataTypeName(DataType_Int16), Utility::GetDataTypeName(DataType_Int32)});
    // a stored type the list does not offer (an unsigned or BCD one) is
    // shown as an entry of its own, so that OK keeps it
    DialogKit::ShowEntry(ui->cbDateType, Utility::GetDataTypeName(d.dataType));
    ui->cbBorderType->addItems({tr("直角"), tr("截角"), tr("圆角")});
    ui->cbBorderType->setCurrentIndex(d.cornerStyle);
    ui->ckbControlPos->setChecked(d.positionControlled);
    ui->ckbControlSize->setChecked(d.sizeControlled);
    ui->spinTransparency->setValue(d.transparency);
    ui->ckbFullBg->setChecked(d.fillShown);
    ui->ckbDepictBorder->setChecked(d.borderShown);
    ui->spinLineWidth->setValue(d.lineWidth);
    // radii up to half the panel: a larger one rounds nothing more
    const int panelWidth = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam->width : 800;
    const int panelHeight = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam->height : 480;
    ui->spinXCurveRadius->setRange(0, panelWidth / 2);
    ui->spinYCurveRadius->setRange(0, panelHeight / 2);
    ui->spinXCurveRadius->setValue(d.xRadius);
    ui->spinYCurveRadius->setValue(d.yRadius);
    DialogKit::SetVisible({ui->lbBgColor, ui->btnBgColor}, d.fillShown);
    DialogKit::SetVisible({ui->lbBorderColor, ui->btnBorderColor, ui->lbLineWidth, ui->spinLineWidth}, d.borderShown);
    ShowFixedCorner();
    ShowRadii();
    LoadAddressFields();
    Finish();

    connect(ui->btnReadAddr, &QPushButton::clicked, this, [this]() { PickAddressFor(ui->editReadAddr); });
    connect(ui->ckbControlPos, &QCheckBox::stateChanged, this, [this](int state) {
        Data().positionControlled = state != 0;
        ShowFixedCorner();
        Changed();
    });
    connect(ui->ckbControlSize, &QCheckBox::stateChanged, this, [this](int state) {
        Data().sizeControlled = state != 0;
        ShowFixedCorner();
        Changed();
    });
    connect(m_Corner, &QButtonGroup::idClicked, this, [this](int id) {
        Data().fixedCorner = quint8(id);
        Changed();
    });
    connect(ui->spinTransparency, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        DynamicRectangleData& data = Data();
        data.transparency = value;
        // the rectangle keeps its transparency in both colours
        QColor fill = Edit().brush.color();
        fill.setAlpha(value);
        Edit().brush.setColor(fill);
        QColor border = data.borderBrush.color();
        border.setAlpha(value);
        data.borderBrush.setColor(border);
        Changed();
    });
    connect(ui->ckbFullBg, &QCheckBox::stateChanged, this, [this](int state) {
        DialogKit::SetVisible({ui->lbBgColor, ui->btnBgColor}, state != 0);
        Data().fillShown = state != 0;
        Changed();
    });
    connect(ui->ckbDepictBorder, &QCheckBox::stateChanged, this, [this](int state) {
        DialogKit::SetVisible({ui->lbBorderColor, ui->btnBorderColor, ui->lbLineWidth, ui->spinLineWidth}, state != 0);
        Data().borderShown = state != 0;
        Changed();
    });
    connect(ui->spinLineWidth, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().lineWidth = qint8(value);
        Changed();
    });
    connect(ui->cbBorderType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        Data().cornerStyle = quint8(qMax(0, index));
        ShowRadii();
        Changed();
    });
    connect(ui->spinXCurveRadius, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().xRadius = quint16(value);
        Changed();
    });
    connect(ui->spinYCurveRadius, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().yRadius = quint16(value);
        Changed();
    });
    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnBorderColor, &d.borderBrush);
}

DynamicRectangleDlg::~DynamicRectangleDlg()
{
    delete ui;
}

void DynamicRectangleDlg::ShowFixedCorner()
{
    ui->gbStationaryPos->setVisible(ui->ckbControlSize->isChecked() && !ui->ckbControlPos->isChecked());
}

void DynamicRectangleDlg::ShowRadii()
{
    DialogKit::SetVisible({ui->lbXCurveRadius, ui->spinXCurveRadius, ui->lbYCurveRadius, ui->spinYCurveRadius},
                          ui->cbBorderType->currentIndex() != 0);
}

void DynamicRectangleDlg::ReadChoices(DynamicRectangleData& data) const
{
    data.dataType = quint8(qMax(0, Utility::GetDataType(ui->cbDateType->currentText())));
}

bool DynamicRectangleDlg::Check(QString* failure)
{
    if (!CheckAddressFields(failure) || !CheckConditionAddresses(failure))
        return false;
    if (!ui->ckbControlPos->isChecked() && !ui->ckbControlSize->isChecked()) {
        *failure = tr("控制选项中至少选择1个控制项!");
        return false;
    }
    return ui->flashing->CheckFlashing(failure);
}

void DynamicRectangleDlg::WriteOwn()
{
    DynamicRectangleData& d = Data();
    ReadChoices(d);
    d.positionControlled = ui->ckbControlPos->isChecked();
    d.sizeControlled = ui->ckbControlSize->isChecked();
    d.cornerStyle = quint8(qMax(0, ui->cbBorderType->currentIndex()));
    // as shown: a stored radius beyond half the panel stands at the limit
    d.xRadius = quint16(ui->spinXCurveRadius->value());
    d.yRadius = quint16(ui->spinYCurveRadius->value());
}
