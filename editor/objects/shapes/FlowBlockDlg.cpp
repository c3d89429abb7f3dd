/*
 * Loads a flow block's data into the form and keeps the two in step: combo box, layout buttons,
 * spin box and check box each write their property as they change. Flashing and flow settings are
 * handled by pages bound to the same data. Check looks at the addresses before OK, and ReadChoices
 * hands on the flow page's current choices.
 */
#include "shapes/FlowBlockDlg.h"

#include "common/FlashingRows.h"
#include "shapes/FlowControlsPage.h"
#include "ui_flowblockdlg.h"

#include <QButtonGroup>

FlowBlockDlg::FlowBlockDlg(const FlowBlock* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::FlowBlockDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    FlowBlockData& d = Data();
    // Two entries, in the order of the flashing modes 0 and 1.
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);
    // With false as the first choice, the first direction button means towardEnd == false, that is
    // left or up.
    m_Flow = AddPage(new FlowControlsPage(this, [this](QLineEdit* edit) { return PickAddressFor(edit); }))
                 ->Bind(&d, &d.towardEnd, false);
    UseConditions(&d.conditions);

    Utility::InitBrushCombo(ui->cbFlowBlockStyle);
    // The combo box index is itself the fill code, so the order of its entries must match the
    // codes.
    ui->cbFlowBlockStyle->setCurrentIndex(d.fillStyle);
    auto* layout = new QButtonGroup(this);
    layout->addButton(ui->rdoHorizontal, 0);
    layout->addButton(ui->rdoVertical, 1);
    // The button ids double as the value of vertical: 0 horizontal, 1 vertical.
    layout->button(d.vertical ? 1 : 0)->setChecked(true);
    ui->spinNumFlowBlock->setValue(d.blockCount);
    ui->ckbUnBorderLine->setChecked(d.noBorder);
    LoadAddressFields();
    Finish();

    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnBgStyleColor, &d.flowForeground);
    ColourButton(ui->btnPipeBgColor, &d.pipeBackground);
    ColourButton(ui->btnPipeBgStyleColor, &d.pipeForeground);
    ColourButton(ui->btnBorderColor, &d.borderColor);
    connect(ui->cbFlowBlockStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // A combo box without a selection reports -1, which would turn into 255 as a quint8; it is
        // stored as 0 instead.
        Data().fillStyle = quint8(qMax(0, index));
        Changed();
    });
    connect(layout, &QButtonGroup::idClicked, this, [this](int id) {
        Data().vertical = id != 0;
        Changed();
    });
    connect(ui->spinNumFlowBlock, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        Data().blockCount = quint8(value);
        Changed();
    });
    connect(ui->ckbUnBorderLine, &QCheckBox::stateChanged, this, [this](int state) {
        Data().noBorder = state != 0;
        Changed();
    });
}

FlowBlockDlg::~FlowBlockDlg()
{
    delete ui;
}

void FlowBlockDlg::ReadChoices(FlowBlockData& data) const
{
    m_Flow->ReadChoices(data);
}

bool FlowBlockDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void FlowBlockDlg::WriteOwn()
{
    // Stores the style even if the user never touched the list. A stored code beyond its last
    // entry has left nothing selected and so becomes 0.
    Data().fillStyle = quint8(qMax(0, ui->cbFlowBlockStyle->currentIndex()));
}
