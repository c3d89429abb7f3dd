/*
 * Edits the ordered steps of a multi-function button. Row i of listAddFunc shows element i of
 * Data().steps, and adding, deleting and editing change both sides together and then call
 * Changed(); a row without its step would make later edits hit the wrong one. A new step takes its
 * kind from the offered row, while an existing one is edited as a copy in the sub-dialog for its
 * kind. RowText words the row for three occasions: opened, added and edited.
 */
#include "functions/MultiFuncButtonDlg.h"

#include "functions/CoilFuncDlg.h"
#include "functions/FrameJogFuncDlg.h"
#include "functions/SetDataFuncDlg.h"
#include "UiService.h"
#include "ui_multifuncbuttondlg.h"

#include <QListWidget>

MultiFuncButtonDlg::MultiFuncButtonDlg(const MultiFuncButton* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::MultiFuncButtonDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    MultiFuncButtonData& d = Data();
    UseOneFacePages(ui, {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")});
    // The field names end with a "-" of their own here.
    ConditionsPage::Labels labels = ConditionsPage::DefaultLabels();
    labels.touchBit = tr("触摸选项卡-控制位地址-");
    labels.informBit = tr("触摸选项卡-通知位地址-");
    labels.informWord = tr("触摸选项卡-通知寄存器地址-");
    labels.showBit = tr("显示选项卡-控制位地址-");
    UseConditions(&d.conditions, &d.minPressTime, labels);

    // The row of an offered kind is the kind a new step gets.
    ui->listAlternativeFunc->addItems({tr("置位线圈"), tr("复位线圈"), tr("线圈交替"), tr("画面跳转"), tr("写入数据"),
                                       tr("用户输入"), tr("线圈点动")});
    ui->listAlternativeFunc->setViewMode(QListView::ListMode);
    for (const StcMultiFunc& step : d.steps)
        ui->listAddFunc->addItem(RowText(step, Moment::Opened));
    Finish();

    connect(ui->btnAddFunc, &QPushButton::clicked, this, &MultiFuncButtonDlg::AddMultiFunc);
    // The signal's item argument is dropped; the slot reads the current row of the list instead.
    connect(ui->listAlternativeFunc, &QListWidget::itemDoubleClicked, this, &MultiFuncButtonDlg::AddMultiFunc);
    connect(ui->btnDeleteFunc, &QPushButton::clicked, this, &MultiFuncButtonDlg::btnDeleteFuncClicked);
    connect(ui->btnEditFunc, &QPushButton::clicked, this, &MultiFuncButtonDlg::EditMultiFunc);
    connect(ui->listAddFunc, &QListWidget::itemDoubleClicked, this, &MultiFuncButtonDlg::EditMultiFunc);
}

MultiFuncButtonDlg::~MultiFuncButtonDlg()
{
    delete ui;
}

QString MultiFuncButtonDlg::RowText(const StcMultiFunc& step, Moment moment)
{
    const QString kind = MultiFuncButton::GetFuncName(step.kind);
    // A step just added shows its register and address text as they stand.
    const QString address = moment == Moment::Added ? step.address.regName + step.address.addrText
                                                    : Utility::GetAddrText(step.address);
    // Kinds past the known ones end in the default branch, and GetFuncName names them as a set
    // coil: a record with kind 9 reads like one.
    switch (step.kind) {
    case StcMultiFunc::FrameJump:
        switch (step.targetKind) {
        case StcMultiFunc::StartFrame:
            return kind + tr(" 至起始画面");
        case StcMultiFunc::PreviousFrame:
            return kind + (moment == Moment::Edited ? tr(" 至前幅画面") : tr(" 至前一画面"));
        case StcMultiFunc::AFrame:
            // A new jump goes to the frame at position 0.
            return kind + (moment == Moment::Added ? tr(" 至0号画面") : tr(" 至") + Utility::GetFrameText(step.targetPos));
        default:
            return kind + tr(" 至") + Utility::GetPopupWindowText(step.targetPos);
        }
    case StcMultiFunc::WriteData:
        return kind + tr(" 地址:") + address + tr(" 设置值:") + step.value;
    case StcMultiFunc::UserInput:
        return kind + tr(" 地址:") + address;
    default:  // the coils
        return kind + QLatin1Char(' ') + address;
    }
}

void MultiFuncButtonDlg::AddMultiFunc()
{
    const int offered = ui->listAlternativeFunc->currentRow();
    if (offered < 0)
        return;
    MultiFuncButtonData& d = Data();
    // A project record may bring more than eight steps: with ten rows, adding is refused until
    // three are deleted.
    if (ui->listAddFunc->count() >= MultiFuncButtonData::MaxSteps) {
        DialogKit::Warn(this, tr("最大只能添加8项功能"));
        return;
    }
    // The step is built as a local and joins the list only at the end, so the refusals below can
    // return with nothing to undo.
    StcMultiFunc step;
    // Row 3 gives kind 3, the frame jump, so the offered rows have to keep the order of
    // GetFuncName's table.
    step.kind = quint8(offered);
    step.name = ui->listAlternativeFunc->currentItem()->text();
    if (step.IsCoil()) {
        step.address.regName = QStringLiteral("HW_Bit");
        step.address.addrText = QStringLiteral("0.0");
    } else if (step.kind == StcMultiFunc::FrameJump && d.CountOf(StcMultiFunc::FrameJump) > 0) {
        DialogKit::Warn(this, tr("只能添加一项画面跳转功能"));
        return;
    } else if (step.kind == StcMultiFunc::UserInput && d.CountOf(StcMultiFunc::UserInput) > 0) {
        DialogKit::Warn(this, tr("只能添加一项用户输入功能"));
        return;
    } else if (step.IsRegister()) {
        step.address.wordFlag = true;
        step.address.regName = QStringLiteral("HW");
        step.address.addrText = QStringLiteral("0");
        if (step.kind == StcMultiFunc::WriteData)
            step.value = QStringLiteral("0");
    }
    ui->listAddFunc->addItem(RowText(step, Moment::Added));
    d.steps.push_back(step);
    Changed();
}

void MultiFuncButtonDlg::btnDeleteFuncClicked()
{
    const int row = ui->listAddFunc->currentRow();
    if (row < 0)
        return;
    std::vector<StcMultiFunc>& steps = Data().steps;
    // Later steps move up by one, as do the rows once the item is taken.
    if (row < int(steps.size()))
        steps.erase(steps.begin() + row);
    // takeItem hands the item over without deleting it, so it is deleted here.
    delete ui->listAddFunc->takeItem(row);
    Changed();
}

void MultiFuncButtonDlg::EditMultiFunc()
{
    const int row = ui->listAddFunc->currentRow();
    std::vector<StcMultiFunc>& steps = Data().steps;
    if (row < 0 || row >= int(steps.size()))
        return;
    // The sub-dialog works on a copy; Cancel then leaves step and row as they were.
    StcMultiFunc working = steps[size_t(row)];
    // A kind that fits none of the branches opens no dialog, and this start value makes the method
    // end without a change.
    int result = QDialog::Rejected;
    if (working.IsCoil()) {
        CoilFuncDlg dialog(&working, this);
        result = UiService::Instance()->Exec(&dialog);
    } else if (working.kind == StcMultiFunc::FrameJump) {
        FrameJogFuncDlg dialog(&working, this);
        result = UiService::Instance()->Exec(&dialog);
    } else if (working.IsRegister()) {
        SetDataFuncDlg dialog(&working, this);
        result = UiService::Instance()->Exec(&dialog);
    }
    if (result != QDialog::Accepted)
        return;
    ui->listAddFunc->item(row)->setText(RowText(working, Moment::Edited));
    steps[size_t(row)] = working;
    Changed();
}

// The chain stops at the first refusal: with both the flashing bit and the notification value
// wrong, only the flashing bit is reported.
bool MultiFuncButtonDlg::Check(QString* failure)
{
    // The flashing bit comes before the notification value here.
    return CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure)
           && CheckNotificationValue(failure);
}
