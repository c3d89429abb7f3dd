#include "numbers/NumberShowDlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TextStyleRows.h"
#include "DataTypes.h"
#include "MyDoubleValidator.h"
#include "numbers/NumberFormat.h"
#include "Utility.h"
#include "Utility1.h"
#include "ui_numbershowdlg.h"

#include <QRegularExpressionValidator>

namespace NumberShowDlgRules {

// Gain and offset: signed decimals.
const char* const ScalingPattern = "^(-?[0]|-?[1-9][0-9]{0,20})(?:\\.\\d{1,20})?$|(^\\t?$)";
// The limit edits while they name registers.
const char* const AddressPattern = "[A-Za-z0-9_\\:]+$";

} // namespace NumberShowDlgRules

NumberShowDlg::NumberShowDlg(const NumberShow* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::NumberShowDlg)
{
    using namespace NumberShowDlgRules;
    ui->setupUi(this);
    SetUpFrame();
    NumberShowData& d = Data();
    UseFace(ui->face, &d.face, &Edit().brush, &Edit().faceStyle);
    UseFlashing(ui->flashing, &d.flashing, {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")});
    UseTextStyle(ui->text, &d.face);
    UsePicture(ui->picture, ui->pictureSource, &d.face.picture, &d.imgList, 0);
    UseConditions(&d.conditions);

    ui->cbDateType->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("16位BCD正整数"),
                              tr("32位BCD正整数"), tr("32位浮点数")});
    ui->cbDateType->setCurrentIndex(d.dataType);
    cbDataTypeIndexChanged(d.dataType);
    ui->cbShowType->setCurrentText(Utility::GetShowFormatName(d.showFormat));
    ui->ckbUnit->setChecked(d.showUnit);
    ui->editUnit->setText(d.unit);
    ui->editUnit->setVisible(d.showUnit);
    PropertyDialogKit::ShowAddr(ui->editReadAddr, d.readAddr);
    ui->ckbROffsetAddr->setChecked(d.rOffsetEnabled);
    PropertyDialogKit::ShowAddr(ui->editROffsetAddr, d.rOffsetAddr);
    // the offset address is kept with the object but never offered
    PropertyDialogKit::SetVisible({ui->ckbROffsetAddr, ui->editROffsetAddr, ui->btnROffsetAddr}, false);
    ui->spinTotalDigits->setValue(d.totalDigits);
    ui->spinFracDigits->setMaximum(qMax(d.totalDigits - 1, 0));
    ui->spinFracDigits->setValue(d.fracDigits);
    cbShowTypeTextChanged(ui->cbShowType->currentText());

    ui->ckbZoom->setChecked(d.zoom);
    auto* scaling = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(ScalingPattern)), this);
    ui->editGain->setValidator(scaling);
    ui->editOffset->setValidator(scaling);
    ui->editGain->setText(d.gain);
    ui->editOffset->setText(d.offset);
    // The editor has no scaling calculator: the gain and offset are typed.
    ui->btnZoomCalculate->hide();
    ckbZoomStateChanged(d.zoom ? Qt::Checked : Qt::Unchecked);
    ui->ckbOverRangeColor->setChecked(d.overRangeColor);
    ui->ckbIsThresholdVariable->setChecked(d.thresholdVariable);
    ckbIsThresholdVariableStateChanged(d.thresholdVariable ? Qt::Checked : Qt::Unchecked);
    Utility::SetBtnColor(ui->btnLowerTextColor, d.lowerTextColor);
    Utility::SetBtnColor(ui->btnLowerBgColor, d.lowerBgBrush.color());
    Utility::SetBtnColor(ui->btnUpperTextColor, d.upperTextColor);
    Utility::SetBtnColor(ui->btnUpperBgColor, d.upperBgBrush.color());
    ShowLimitRows();
    Finish();

    connect(ui->cbDateType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &NumberShowDlg::cbDataTypeIndexChanged);
    connect(ui->cbShowType, &QComboBox::currentTextChanged, this, &NumberShowDlg::cbShowTypeTextChanged);
    connect(ui->spinTotalDigits, qOverload<int>(&QSpinBox::valueChanged), this,
            &NumberShowDlg::spinTotalDigitsValueChanged);
    connect(ui->spinFracDigits, qOverload<int>(&QSpinBox::valueChanged), this,
            &NumberShowDlg::spinFracDigitsValueChanged);
    connect(ui->ckbUnit, &QCheckBox::stateChanged, this, &NumberShowDlg::ckbUnitStateChanged);
    connect(ui->editUnit, &QLineEdit::textChanged, this, &NumberShowDlg::editUnitTextChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &NumberShowDlg::btnReadAddrClicked);
    connect(ui->btnLowerLimitValue, &QPushButton::clicked, this, &NumberShowDlg::btnLowerLimitValueClicked);
    connect(ui->btnUpperLimitValue, &QPushButton::clicked, this, &NumberShowDlg::btnUpperLimitValueClicked);
    connect(ui->ckbZoom, &QCheckBox::stateChanged, this, &NumberShowDlg::ckbZoomStateChanged);
    connect(ui->ckbOverRangeColor, &QCheckBox::stateChanged, this, &NumberShowDlg::ckbOverRangeColorStateChanged);
    connect(ui->ckbIsThresholdVariable, &QCheckBox::stateChanged, this,
            &NumberShowDlg::ckbIsThresholdVariableStateChanged);
    connect(ui->btnLowerTextColor, &QPushButton::clicked, this, &NumberShowDlg::btnLowerTextColorClicked);
    connect(ui->btnLowerBgColor, &QPushButton::clicked, this, &NumberShowDlg::btnLowerBgColorClicked);
    connect(ui->btnUpperTextColor, &QPushButton::clicked, this, &NumberShowDlg::btnUppeTextColorClicked);
    connect(ui->btnUpperBgColor, &QPushButton::clicked, this, &NumberShowDlg::btnUpperBgColorClicked);
}

NumberShowDlg::~NumberShowDlg()
{
    delete ui;
}

void NumberShowDlg::cbDataTypeIndexChanged(int type)
{
    const quint8 dataType = quint8(qMax(type, 0));
    ui->cbShowType->clear();
    if (!ui->ckbIsThresholdVariable->isChecked()) {
        const QString name = Utility::GetDataTypeName(dataType);
        for (QLineEdit* edit : {ui->editUpperLimitValue, ui->editLowerLimitValue})
            edit->setValidator(Utility::GetValidator(name));
    }
    for (quint8 format : NumberFormat::Formats(dataType))
        ui->cbShowType->addItem(Utility::GetShowFormatName(format));
    ui->spinTotalDigits->setMaximum(NumberFormat::MaxDigits(dataType));
    ui->spinFracDigits->setMaximum(qMax(Data().totalDigits - 1, 0));
    if (!ui->ckbIsThresholdVariable->isChecked()) {
        const QStringList range = NumberFormat::Range(dataType);
        ui->editLowerLimitValue->setText(range.at(0));
        ui->editUpperLimitValue->setText(range.at(1));
    }
}

void NumberShowDlg::cbShowTypeTextChanged(const QString& name)
{
    NumberShowData& d = Data();
    const int format = Utility::GetShowFormat(name);
    d.showFormat = format < 0 ? quint8(255) : quint8(format);
    if (NumberFormat::AllowsFraction(d.showFormat)) {
        ui->spinFracDigits->setEnabled(true);
    } else {
        d.fracDigits = 0;
        const QSignalBlocker blocker(ui->spinFracDigits);
        ui->spinFracDigits->setValue(0);
        ui->spinFracDigits->setEnabled(false);
    }
    d.sampleText = NumberFormat::SampleText(d.totalDigits, d.fracDigits);
    Changed();
}

void NumberShowDlg::spinTotalDigitsValueChanged(int total)
{
    // lowering the maximum may lower the fraction digits through their slot
    ui->spinFracDigits->setMaximum(qMax(total - 1, 0));
    Data().totalDigits = quint8(total);
    cbShowTypeTextChanged(Utility::GetShowFormatName(Data().showFormat));
}

void NumberShowDlg::spinFracDigitsValueChanged(int fraction)
{
    Data().fracDigits = quint8(fraction);
    cbShowTypeTextChanged(Utility::GetShowFormatName(Data().showFormat));
}

void NumberShowDlg::ckbUnitStateChanged(int state)
{
    Data().showUnit = state != Qt::Unchecked;
    ui->editUnit->setVisible(Data().showUnit);
    Changed();
}

void NumberShowDlg::editUnitTextChanged(const QString& text)
{
    Data().unit = text;
    Changed();
}

void NumberShowDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

void NumberShowDlg::btnLowerLimitValueClicked()
{
    PickAddressFor(ui->editLowerLimitValue);
}

void NumberShowDlg::btnUpperLimitValueClicked()
{
    PickAddressFor(ui->editUpperLimitValue);
}

void NumberShowDlg::ckbZoomStateChanged(int state)
{
    PropertyDialogKit::SetVisible({ui->lbGain, ui->editGain, ui->lbOffset, ui->editOffset}, state != Qt::Unchecked);
}

void NumberShowDlg::ckbOverRangeColorStateChanged(int)
{
    ShowLimitRows();
}

void NumberShowDlg::ckbIsThresholdVariableStateChanged(int state)
{
    using namespace NumberShowDlgRules;
    NumberShowData& d = Data();
    QLineEdit* lower = ui->editLowerLimitValue;
    QLineEdit* upper = ui->editUpperLimitValue;
    if (state != Qt::Unchecked) {
        auto* pattern = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(AddressPattern)), this);
        lower->setValidator(pattern);
        upper->setValidator(pattern);
        // the typed constants come back when the limits are constant again
        d.lowerLimit = lower->text();
        d.upperLimit = upper->text();
        PropertyDialogKit::ShowAddr(lower, d.lowerLimitAddr);
        PropertyDialogKit::ShowAddr(upper, d.upperLimitAddr);
    } else {
        const QString name = Utility::GetDataTypeName(quint8(qMax(ui->cbDateType->currentIndex(), 0)));
        lower->setValidator(Utility::GetValidator(name));
        upper->setValidator(Utility::GetValidator(name));
        lower->setText(d.lowerLimit);
        upper->setText(d.upperLimit);
    }
    ShowLimitRows();
}

void NumberShowDlg::ShowLimitRows()
{
    const bool shown = ui->ckbOverRangeColor->isChecked();
    PropertyDialogKit::SetVisible({ui->ckbIsThresholdVariable, ui->lbLowerLimitValue, ui->editLowerLimitValue,
                                   ui->lbUpperLimitValue, ui->editUpperLimitValue, ui->gbOverLowerColor,
                                   ui->gbOverUpperColor},
                                  shown);
    PropertyDialogKit::SetVisible({ui->btnLowerLimitValue, ui->btnUpperLimitValue},
                                  shown && ui->ckbIsThresholdVariable->isChecked());
}

void NumberShowDlg::btnLowerTextColorClicked()
{
    PropertyDialogKit::PickColour(this, ui->btnLowerTextColor, &Data().lowerTextColor);
    Changed();
}

void NumberShowDlg::btnLowerBgColorClicked()
{
    QColor colour;
    if (PropertyDialogKit::PickColour(this, ui->btnLowerBgColor, &colour))
        Data().lowerBgBrush.setColor(colour);
    Changed();
}

void NumberShowDlg::btnUppeTextColorClicked()
{
    PropertyDialogKit::PickColour(this, ui->btnUpperTextColor, &Data().upperTextColor);
    Changed();
}

void NumberShowDlg::btnUpperBgColorClicked()
{
    QColor colour;
    if (PropertyDialogKit::PickColour(this, ui->btnUpperBgColor, &colour))
        Data().upperBgBrush.setColor(colour);
    Changed();
}

void NumberShowDlg::ReadChoices(NumberShowData& data) const
{
    data.dataType = quint8(qMax(ui->cbDateType->currentIndex(), 0));
    data.overRangeColor = ui->ckbOverRangeColor->isChecked();
    data.thresholdVariable = ui->ckbIsThresholdVariable->isChecked();
}

bool NumberShowDlg::CheckOffsetAddress(QString* failure)
{
    StcAddr& offset = Data().rOffsetAddr;
    if (ui->ckbROffsetAddr->isChecked()
        && !PropertyDialogKit::ParseField(true, ui->editROffsetAddr, offset, tr("监视偏移地址"), failure))
        return false;
    // the offset edit is always hidden: its address goes
    Utility1::ClearHiddenAddr(ui->editROffsetAddr, offset);
    return true;
}

bool NumberShowDlg::CheckZoom(QString* failure)
{
    if (!ui->ckbZoom->isChecked())
        return true;
    if (ui->editGain->text().isEmpty())
        *failure = tr("范围选项卡-增益不能为空!");
    else if (ui->editOffset->text().isEmpty())
        *failure = tr("范围选项卡-偏移量不能为空!");
    else
        return true;
    return false;
}

bool NumberShowDlg::CheckLimits(QString* failure)
{
    if (!ui->ckbOverRangeColor->isChecked())
        return true;
    if (ui->ckbIsThresholdVariable->isChecked())
        return CheckAddressFields(failure, {QStringLiteral("editLowerLimitValue"), QStringLiteral("editUpperLimitValue")});
    const QString lower = ui->editLowerLimitValue->text();
    const QString upper = ui->editUpperLimitValue->text();
    if (lower.isEmpty()) {
        *failure = tr("范围选项卡-下限值不能为空!");
        return false;
    }
    if (upper.isEmpty()) {
        *failure = tr("范围选项卡-上限值不能为空!");
        return false;
    }
    if (lower.toFloat() > upper.toFloat()) {
        *failure = tr("范围选项卡-上限值不能小于下限值!");
        return false;
    }
    // Constant limits read no register.
    for (StcAddr* addr : {&Data().lowerLimitAddr, &Data().upperLimitAddr}) {
        if (!addr->addrText.isEmpty()) {
            addr->connection = 0;
            addr->station = 2;
            addr->regName.clear();
            addr->addrText.clear();
        }
    }
    return true;
}

bool NumberShowDlg::Check(QString* failure)
{
    return CheckAddressFields(failure, {QStringLiteral("editReadAddr")}) && CheckOffsetAddress(failure)
           && CheckZoom(failure) && CheckLimits(failure) && CheckConditionAddresses(failure)
           && CheckFlashing(failure);
}

void NumberShowDlg::WriteOwn()
{
    NumberShowData& d = Data();
    ReadChoices(d);
    d.rOffsetEnabled = ui->ckbROffsetAddr->isChecked();
    d.zoom = ui->ckbZoom->isChecked();
    d.gain = ui->editGain->text();
    d.offset = ui->editOffset->text();
    if (!d.thresholdVariable) {
        d.lowerLimit = ui->editLowerLimitValue->text();
        d.upperLimit = ui->editUpperLimitValue->text();
    }
}
