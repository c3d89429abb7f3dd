#include "WordButtonDlg.h"
#include "AddressFields.h"
#include "ui_wordbuttondlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/TextStyleRows.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "Utility1.h"

#include <QButtonGroup>
#include <QPushButton>

namespace WordButtonDlgTables {

// The data types a word button writes, in EnumDataType order, with the
// largest total-digit count of an entered value.
struct DataTypeRow
{
    const char* name;
    int maxDigits;
};
const DataTypeRow DataTypes[] = {
    {QT_TRANSLATE_NOOP("WordButtonDlg", "16位正整数"), 5},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "32位正整数"), 10},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "16位整数"), 5},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "32位整数"), 10},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "16位BCD正整数"), 4},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "32位BCD正整数"), 8},
    {QT_TRANSLATE_NOOP("WordButtonDlg", "32位浮点数"), 10},
};
constexpr int DataTypeCount = int(sizeof(DataTypes) / sizeof(DataTypes[0]));

const char* const FlashingModes[] = {
    QT_TRANSLATE_NOOP("WordButtonDlg", "不闪烁"),
    QT_TRANSLATE_NOOP("WordButtonDlg", "文字显隐"),
    QT_TRANSLATE_NOOP("WordButtonDlg", "控件显隐"),
    QT_TRANSLATE_NOOP("WordButtonDlg", "背景切换"),
};

// The code of a data type named by its caption, or -1.
int DataTypeOfName(const QString& name)
{
    for (int i = 0; i < DataTypeCount; ++i)
        if (name == WordButtonDlg::tr(DataTypes[i].name))
            return i;
    return -1;
}

bool IsChecked(int state)
{
    return state != Qt::Unchecked;
}

} // namespace WordButtonDlgTables

WordButtonDlg::WordButtonDlg(const WordButton* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::WordButtonDlg)
{
    using namespace WordButtonDlgTables;
    ui->setupUi(this);
    SetUpFrame();
    WordButtonData& d = Data();
    QStringList modes;
    for (const char* mode : FlashingModes)
        modes << tr(mode);
    UseOneFacePages(ui, modes, true);
    ConditionsPage::Labels labels = ConditionsPage::DefaultLabels();
    labels.touchBit = tr("触摸选项卡-控制位地址");
    labels.informBit = tr("触摸选项卡-通知位地址");
    labels.informWord = tr("触摸选项卡-通知寄存器");
    labels.showBit = tr("显示选项卡-控制位地址");
    labels.informValue = tr("触摸选项卡-通知寄存器-设置值 不能为空!");
    UseConditions(&d.conditions, nullptr, labels);

    SetUpOwn();
    LoadOwn();
    // The word button offers no offset address, although a stored one is
    // still checked and written back.
    ui->ckbWOffsetAddr->hide();
    ui->editWOffsetAddr->hide();
    ui->btnWOffsetAddr->hide();
    Finish();
    ConnectOwn();
}

WordButtonDlg::~WordButtonDlg()
{
    delete ui;
}

void WordButtonDlg::SetUpOwn()
{
    using namespace WordButtonDlgTables;
    m_FuncGroup = new QButtonGroup(this);
    const QList<QAbstractButton*> functions{ui->rdoSetConstant, ui->rdoInputValue, ui->rdoInputPsw, ui->rdoAdd,
                                            ui->rdoSub,         ui->rdoInc,        ui->rdoDec};
    for (int code = 0; code < functions.size(); ++code)
        m_FuncGroup->addButton(functions[code], code);
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    for (const DataTypeRow& row : DataTypes)
        ui->cbWordDataType->addItem(tr(row.name));
}

void WordButtonDlg::LoadOwn()
{
    const WordButtonData& d = Data();
    if (QAbstractButton* function = m_FuncGroup->button(d.function))
        function->setChecked(true);
    btngpFuncClicked(d.function);
    (d.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);

    // The data type's slot resets the limits to the type's range; the stored
    // ones are put back below.
    // A type the button does not offer (a damaged record) shows, and is
    // stored as, the first one rather than no type at all.
    ui->cbWordDataType->setCurrentIndex(d.dataType < ui->cbWordDataType->count() ? d.dataType : 0);
    cbWordDataTypeTextChanged(ui->cbWordDataType->currentText());

    LoadAddressFields();
    ui->ckbWOffsetAddr->setChecked(d.useOffsetAddr);
    AddressFields::Show(ui->editWOffsetAddr, d.offsetAddr);
    ui->editWOffsetAddr->setVisible(d.useOffsetAddr);
    ui->btnWOffsetAddr->setVisible(d.useOffsetAddr);

    ui->editConstant->setText(d.constant);
    ui->spinDelayTime->setValue(d.repeatInterval);
    ui->editMinValue->setText(d.minValue);
    ui->editMaxValue->setText(d.maxValue);
    ui->spinTotalDigits->setValue(d.totalDigits);
    ui->spinFracDigits->setValue(d.fracDigits);

    ui->ckbNeedConfirm->setChecked(d.needConfirm);
    ui->ckbNeedConfirm->setEnabled(!ui->rdoInc->isChecked() && !ui->rdoDec->isChecked());
    ui->lbAutoClose->setEnabled(d.needConfirm);
    ui->lbAutoCloseUnit->setEnabled(d.needConfirm);
    ui->spinAutoCloseTime->setEnabled(d.needConfirm);
    ui->spinAutoCloseTime->setValue(d.confirmTimeout);
}

void WordButtonDlg::ConnectOwn()
{
    connect(m_FuncGroup, &QButtonGroup::idClicked, this, &WordButtonDlg::btngpFuncClicked);
    connect(ui->cbWordDataType, &QComboBox::currentTextChanged, this, &WordButtonDlg::cbWordDataTypeTextChanged);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &WordButtonDlg::btnWriteAddrClicked);
    connect(ui->ckbWOffsetAddr, &QCheckBox::stateChanged, this, &WordButtonDlg::ckbWOffsetAddrStateChanged);
    connect(ui->btnWOffsetAddr, &QPushButton::clicked, this, &WordButtonDlg::btnWOffsetAddrClicked);
    connect(ui->spinTotalDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &WordButtonDlg::spinTotalDigitsValueChanged);
    connect(ui->spinFracDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &WordButtonDlg::spinFracDigitsValueChanged);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &WordButtonDlg::ckbNeedConfirmStateChanged);
}

void WordButtonDlg::btngpFuncClicked(int code)
{
    Data().function = quint8(code);
    Changed();
    const bool continuous = code == WordButton::ContinuousIncrease || code == WordButton::ContinuousDecrease;
    const bool entering = code == WordButton::InputValue || code == WordButton::InputPassword;

    ui->lbConstant->setVisible(!entering);
    ui->editConstant->setVisible(!entering);
    ui->lbDelayTime->setVisible(continuous);
    ui->spinDelayTime->setVisible(continuous);
    ui->lbDelayUnit->setVisible(continuous);
    const bool limits = code != WordButton::SetConstant;
    ui->lbMinValue->setVisible(limits);
    ui->editMinValue->setVisible(limits);
    ui->lbMaxValue->setVisible(limits);
    ui->editMaxValue->setVisible(limits);
    ui->lbTotalDigits->setVisible(entering);
    ui->spinTotalDigits->setVisible(entering);
    ui->lbFracDigits->setVisible(code == WordButton::InputValue);
    ui->spinFracDigits->setVisible(code == WordButton::InputValue);

    // Every function choice resets the trigger: continuous functions act on
    // press and never ask for confirmation; entering a value or a password
    // acts on release.
    const bool confirm = ui->ckbNeedConfirm->isChecked();
    ui->ckbNeedConfirm->setEnabled(true);
    ui->lbAutoClose->setEnabled(confirm);
    ui->lbAutoCloseUnit->setEnabled(confirm);
    ui->spinAutoCloseTime->setEnabled(confirm);
    ui->rdoBtnPress->setEnabled(true);
    ui->rdoBtnRelease->setEnabled(true);
    ui->rdoBtnPress->setChecked(true);
    if (continuous) {
        ui->ckbNeedConfirm->setChecked(false);
        ui->ckbNeedConfirm->setEnabled(false);
        for (QWidget* widget : QList<QWidget*>{ui->lbAutoClose, ui->lbAutoCloseUnit, ui->spinAutoCloseTime,
                                               ui->rdoBtnPress, ui->rdoBtnRelease})
            widget->setEnabled(false);
    }
    if (entering)
        ui->rdoBtnRelease->setChecked(true);
}

void WordButtonDlg::cbWordDataTypeTextChanged(const QString& text)
{
    using namespace WordButtonDlgTables;
    const int code = DataTypeOfName(text);
    // The validators know the types by their names in Utility's own words.
    const QString typeName = code < 0 ? text : Utility::GetDataTypeName(quint8(code));
    for (QLineEdit* edit : {ui->editConstant, ui->editMinValue, ui->editMaxValue}) {
        QValidator* validator = Utility::GetValidator(typeName);
        validator->setParent(edit);
        edit->setValidator(validator);
    }
    // Unknown names take the 16-bit unsigned row.
    const int row = code < 0 ? 0 : code;
    const QStringList range = Utility::GetDataTypeRange(quint8(row));   // [maximum, minimum]
    ui->spinTotalDigits->setMaximum(DataTypes[row].maxDigits);
    ui->editMinValue->setText(range.value(1));
    ui->editMaxValue->setText(range.value(0));
    // A stored total of 0 must not push the decimal places below 0.
    ui->spinFracDigits->setMaximum(qMax(0, Data().totalDigits - 1));
}

void WordButtonDlg::btnWriteAddrClicked()
{
    if (PickAddressFor(ui->editWriteAddr))
        setFocus(Qt::OtherFocusReason);
}

void WordButtonDlg::ckbWOffsetAddrStateChanged(int state)
{
    const bool on = WordButtonDlgTables::IsChecked(state);
    ui->editWOffsetAddr->setVisible(on);
    ui->btnWOffsetAddr->setVisible(on);
}

void WordButtonDlg::btnWOffsetAddrClicked()
{
    if (!AddressFields::Pick(this, &Data().offsetAddr, ui->editWOffsetAddr))
        return;
    Changed();
    setFocus(Qt::OtherFocusReason);
}

void WordButtonDlg::spinTotalDigitsValueChanged(int value)
{
    Data().totalDigits = quint8(value);
    Changed();
    ui->spinFracDigits->setMaximum(value - 1);
}

void WordButtonDlg::spinFracDigitsValueChanged(int value)
{
    Data().fracDigits = quint8(value);
    Changed();
}

void WordButtonDlg::ckbNeedConfirmStateChanged(int state)
{
    const bool on = WordButtonDlgTables::IsChecked(state);
    ui->spinAutoCloseTime->setEnabled(on);
    ui->lbAutoClose->setEnabled(on);
    ui->lbAutoCloseUnit->setEnabled(on);
}

bool WordButtonDlg::FunctionUsesConstant()
{
    return Data().function != WordButton::InputValue && Data().function != WordButton::InputPassword;
}

bool WordButtonDlg::CheckConstant(QString* failure)
{
    if (!FunctionUsesConstant())
        return true;
    const QString text = ui->editConstant->text();
    const int type = ui->cbWordDataType->currentIndex();
    const bool unsignedType = type == 0 || type == 1 || type == 4 || type == 5;
    const bool signedType = type == 2 || type == 3;
    if ((unsignedType && (text.contains('-') || text.contains('.'))) || (signedType && text.contains('.'))) {
        *failure = tr("常数设置错误!");
        return false;
    }
    // The panel record converts the text to the register's type and would
    // write 0 for a text that is no number at all ("", "-", ".", "1e") or a
    // number the type cannot hold.
    bool number = false;
    text.toDouble(&number);
    if (!number) {
        *failure = tr("常数输入格式错误");
        return false;
    }
    QString range;
    if (!Utility::CheckDataRange(quint8(type), text, range)) {
        *failure = tr("常数超出范围: %1").arg(range);
        return false;
    }
    return true;
}

bool WordButtonDlg::CheckLimits(QString* failure)
{
    if (Data().function == WordButton::SetConstant)
        return true;
    bool minOk = false;
    bool maxOk = false;
    const double minimum = ui->editMinValue->text().toDouble(&minOk);
    const double maximum = ui->editMaxValue->text().toDouble(&maxOk);
    if (!minOk)
        *failure = tr("最小值输入格式错误");
    else if (!maxOk)
        *failure = tr("最大值输入格式错误");
    else if (minimum >= maximum)
        *failure = tr("最小值不能大于等于最大值");
    else
        return true;
    return false;
}

bool WordButtonDlg::CheckOffsetAddr(QString* failure)
{
    if (ui->ckbWOffsetAddr->isChecked()
        && !AddressFields::Parse(true, ui->editWOffsetAddr, Data().offsetAddr, tr("写偏移地址"), failure))
        return false;
    Utility1::ClearHiddenAddr(ui->editWOffsetAddr, Data().offsetAddr);
    return true;
}

void WordButtonDlg::ReadChoices(WordButtonData& data) const
{
    data.dataType = quint8(ui->cbWordDataType->currentIndex());
}

bool WordButtonDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckConstant(failure) && CheckLimits(failure) && CheckOffsetAddr(failure)
           && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure) && CheckNotificationValue(failure);
}

void WordButtonDlg::WriteOwn()
{
    WordButtonData& d = Data();
    ReadChoices(d);
    d.constant = ui->editConstant->text();
    d.minValue = ui->editMinValue->text();
    d.maxValue = ui->editMaxValue->text();
    d.repeatInterval = quint8(ui->spinDelayTime->value());
    d.useOffsetAddr = ui->ckbWOffsetAddr->isChecked();
    d.needConfirm = ui->ckbNeedConfirm->isChecked();
    d.confirmTimeout = quint8(ui->spinAutoCloseTime->value());
    d.actOnPress = ui->rdoBtnPress->isChecked();
}
