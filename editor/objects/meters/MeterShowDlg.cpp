/*
 * Edits a meter's properties by binding widgets and pages straight to the fields of Data(). The
 * constructor first builds and fills the controls and then connects its own handlers, so that
 * loading the values does not set them off. Each handler stores its value and calls Changed(). The
 * data type takes another way and is fetched through ReadChoices.
 */
#include "meters/MeterShowDlg.h"

#include "common/FlashingRows.h"
#include "meters/DialRangePage.h"
#include "meters/ScaleMarksPage.h"
#include "MeterShapeDlg.h"
#include "UiService.h"
#include "ui_metershowdlg.h"

#include <QButtonGroup>

MeterShowDlg::MeterShowDlg(const MeterShow* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::MeterShowDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    MeterShowData& d = Data();
    m_Range = AddPage(new DialRangePage(this, false));
    m_Range->Bind(&d.dataType, &d.rangeMinValue, &d.rangeMaxValue);
    m_Scale = AddPage(new ScaleMarksPage(this, {tr("刻度选项卡-最小值不能为空!"), tr("刻度选项卡-最大值不能为空!"),
                                                tr("刻度选项卡-最大值不能小于或等于最小值!")}));
    m_Scale->Bind(&d.dialScale);
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    UseConditions(&d.conditions);

    m_Direction = new QButtonGroup(this);
    // The button ids double as the stored flag: 1 is clockwise and true, 0 is counter-clockwise
    // and false.
    m_Direction->addButton(ui->rdoClockwise, 1);
    m_Direction->addButton(ui->rdoAntiClockwise, 0);
    m_Direction->button(d.pointerDirection ? 1 : 0)->setChecked(true);
    ui->ckbBgTransparent->setChecked(d.bgTransparent);
    LoadAddressFields();
    Finish();

    connect(ui->btnReadAddr, &QPushButton::clicked, this, &MeterShowDlg::btnReadAddrClicked);
    connect(m_Direction, &QButtonGroup::idClicked, this, [this](int id) {
        Data().pointerDirection = id != 0;
        Changed();
    });
    connect(ui->ckbBgTransparent, &QCheckBox::stateChanged, this, [this](int state) {
        Data().bgTransparent = state != 0;
        Changed();
    });
    // The dial face is the object's own brush, so this button edits Edit().brush and not a field
    // of Data().
    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnPointerColor, &d.pointerColor);
    ColourButton(ui->btnValueTextColor, &d.valueTextColor);
}

MeterShowDlg::~MeterShowDlg()
{
    delete ui;
}

void MeterShowDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

// The name follows Qt's on_object_signal pattern, by which setupUi connects it. MeterShapeDlg gets
// a pointer to the field itself, and Changed() follows however that dialog ends.
void MeterShowDlg::on_btnMeterShape_clicked()
{
    UiService::Instance()->Exec(new MeterShapeDlg(&Data().meterShape, this));
    Changed();
}

void MeterShowDlg::ReadChoices(MeterShowData& data) const
{
    data.dataType = m_Range->ChosenDataType();
}

// The checks stop at the first one that fails, so their order decides which message is reported.
bool MeterShowDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && m_Range->Check(failure) && m_Scale->Check(failure)
           && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}
