/*
 * Fills the form from the data behind Data(), then has each later edit of width, border or colour
 * write straight back into that data and call Changed. The trigger, direction and speed widgets
 * are left to a FlowControlsPage bound to the same data. Width and border are loaded before their
 * signals are connected, so loading them does not count as an edit.
 */
#include "shapes/CornerFlowBlockDlg.h"

#include "shapes/FlowControlsPage.h"
#include "ui_cornerflowblockdlg.h"

CornerFlowBlockDlg::CornerFlowBlockDlg(const CornerFlowBlock* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::CornerFlowBlockDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("MeterAnimation");
    CornerFlowBlockData& d = Data();
    // With true as the first choice, the first direction button stands for forwards == true and
    // the second stores false.
    m_Flow = AddPage(new FlowControlsPage(this, [this](QLineEdit* edit) { return PickAddressFor(edit); }))
                 ->Bind(&d, &d.forwards, true);
    UseConditions(&d.conditions);

    for (int width = NarrowestPipe; width <= WidestPipe; ++width)
        ui->cbPipeWidth->addItem(QString::number(width));
    // a width the list does not hold shows none
    ui->cbPipeWidth->setCurrentIndex(ui->cbPipeWidth->findText(QString::number(d.pipeWidth)));
    ui->ckbUnBorderLine->setChecked(d.noBorder);
    LoadAddressFields();
    Finish();

    // the pipe's three colours are chosen afresh each time, from white
    SetColourChooserStart(Qt::white);
    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnPipeBgColor, &d.pipeBrush);
    ColourButton(ui->btnBorderColor, &d.borderColor);
    connect(ui->cbPipeWidth, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const uint width = text.toUInt(&ok);
        // Text that is no number, such as the empty text of a combo box without a selection,
        // leaves the stored width alone.
        if (ok) {
            Data().pipeWidth = qint16(width);
            Changed();
        }
    });
    connect(ui->ckbUnBorderLine, &QCheckBox::stateChanged, this, [this](int state) {
        Data().noBorder = state != 0;
        Changed();
    });
}

CornerFlowBlockDlg::~CornerFlowBlockDlg()
{
    delete ui;
}

void CornerFlowBlockDlg::ReadChoices(CornerFlowBlockData& data) const
{
    m_Flow->ReadChoices(data);
}

bool CornerFlowBlockDlg::Check(QString* failure)
{
    // The checks stop at the first that fails, so only one of them reports.
    if (!CheckAddressFields(failure) || !CheckConditionAddresses(failure))
        return false;
    // PipeWidthValid decides here, not the list: a stored width outside 16 to 30 passes if that
    // function accepts it.
    if (!CornerFlowBlockData::PipeWidthValid(Data().pipeWidth)) {
        *failure = tr("管道宽度无效，请选择%1到%2之间的宽度").arg(NarrowestPipe).arg(WidestPipe);
        return false;
    }
    return true;
}

void CornerFlowBlockDlg::WriteOwn()
{
}
