/*
 * Edits a number input's properties in the record that Data() returns, while the object handed in
 * stays const. The constructor binds the shared pages to that record, fills the remaining widgets
 * through LoadOwn and only then connects their signals, so loading sets off none of the slots.
 * While the monitor address follows the write address, typing or picking the one also updates the
 * other. Check tests the fields in a fixed order and stops at the first refusal, and WriteOwn
 * copies the remaining check boxes, the confirmation time and the trigger into the record.
 */
#include "numbers/NumberInputDlg.h"

#include "AddressFields.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TextStyleRows.h"
#include "numbers/NumberFacePage.h"
#include "ui_numberinputdlg.h"

#include <QButtonGroup>

// The pages and the limit pair are handed pointers into Data()'s record, so that record must stay
// in place for as long as they use it.
NumberInputDlg::NumberInputDlg(const NumberInput* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::NumberInputDlg)
{
    ui->setupUi(this);
    SetUpFrame("InputShow");
    NumberInputData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    AddPage(ui->flashing, NumberFacePage::FlashingModes())->Bind(&d.flashing);
    AddPage(ui->text)->BindStyle(&d.face);
    AddPage(ui->picture)->Bind(&d.face.picture, &d.imgList, 0, IdText());
    AddPage(ui->pictureSource)->Bind(&d.face.picture);
    // This dialog's refusals name the fields with the separator its parser
    // texts follow, except the touch bit's.
    UseConditions(&d.conditions, nullptr,
                  {tr("触摸选项卡-控制位地址"), tr("触摸选项卡-通知位地址-"), tr("触摸选项卡-通知寄存器地址-"),
                   tr("显示选项卡-控制位地址-"), tr("触摸选项卡-通知寄存器-设置值 不能为空!")});

    // The lambda lets the page's own address buttons pick through this dialog's PickAddressFor and
    // passes its result back.
    m_Number = AddPage(new NumberFacePage(this, &d, [this](QLineEdit* edit) { return PickAddressFor(edit); }));
    m_Number->UsePassword(&d.pswInputMode);
    // Registers emptied by constant limits keep their station here.
    m_Number->Thresholds().keepStation = true;
    // This ties the range page's widgets to the record fields they edit and to the refusals for
    // empty or misordered limits. Check later finds the pair again by the index that AddPair
    // returns.
    NumberFacePage::LimitPair range;
    range.used = ui->ckbInputRangeCheck;
    range.variable = ui->ckbIsInputRangeVariable;
    range.lower = ui->editInputMinValue;
    range.upper = ui->editInputMaxValue;
    range.lowerButton = ui->btnInputMinValue;
    range.upperButton = ui->btnInputMaxValue;
    range.rows = {ui->ckbIsInputRangeVariable, ui->lbInputMinValue, ui->editInputMinValue, ui->lbInputMaxValue,
                  ui->editInputMaxValue};
    range.usedValue = &d.inputRangeCheck;
    range.variableValue = &d.inputRangeVariable;
    range.lowerValue = &d.inputMin;
    range.upperValue = &d.inputMax;
    range.lowerAddr = &d.inputMinAddr;
    range.upperAddr = &d.inputMaxAddr;
    range.lowerEmpty = tr("范围选项卡-最小值不能为空!");
    range.upperEmpty = tr("范围选项卡-最大值不能为空!");
    // an entry must have room between its limits
    range.misordered = tr("范围选项卡-最大值不能小于或等于最小值!");
    // Equal limits are refused as well: 5 and 5 fail, 5 and 6 pass, as do the defaults 0 and
    // 65535.
    range.strict = true;
    range.keepStation = true;
    m_RangePair = m_Number->AddPair(range);
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    LoadOwn();
    // The offset addresses are kept with the object but never offered.
    DialogKit::SetVisible({ui->ckbWOffsetAddr, ui->editWOffsetAddr, ui->btnWOffsetAddr, ui->ckbROffsetAddr,
                                   ui->editROffsetAddr, ui->btnROffsetAddr},
                                  false);
    Finish();
    ConnectOwn();
}

NumberInputDlg::~NumberInputDlg()
{
    delete ui;
}

// Must run before ConnectOwn. With the signals connected, ticking ckbWRSameAddr would run
// CopyWriteToRead and report a change the user never made; as they are not, the enabled states
// that the slots would set are set here by hand.
void NumberInputDlg::LoadOwn()
{
    const NumberInputData& d = Data();
    (d.triggerOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    ui->ckbPswInputMode->setChecked(d.pswInputMode);
    AddressFields::Show(ui->editWriteAddr, d.writeAddr);
    ui->ckbWOffsetAddr->setChecked(d.wOffsetEnabled);
    AddressFields::Show(ui->editWOffsetAddr, d.wOffsetAddr);
    ui->ckbWRSameAddr->setChecked(d.wrSameAddr);
    AddressFields::Show(ui->editReadAddr, d.readAddr);
    ui->ckbROffsetAddr->setChecked(d.rOffsetEnabled);
    AddressFields::Show(ui->editROffsetAddr, d.rOffsetAddr);
    // Set directly rather than through ckbWRSameAddrStateChanged, which would also copy the write
    // address over the monitor address.
    ui->editReadAddr->setEnabled(!d.wrSameAddr);
    ui->btnReadAddr->setEnabled(!d.wrSameAddr);
    ui->ckbKBShowValue->setChecked(d.kbShowValue);
    ui->ckbNeedConfirm->setChecked(d.needConfirm);
    ui->spinAutoCloseTime->setValue(d.confirmTime);
    ckbNeedConfirmStateChanged(d.needConfirm ? Qt::Checked : Qt::Unchecked);
}

void NumberInputDlg::ConnectOwn()
{
    connect(ui->ckbPswInputMode, &QCheckBox::stateChanged, this, &NumberInputDlg::ckbPswInputModeStateChanged);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &NumberInputDlg::btnWriteAddrClicked);
    connect(ui->ckbWRSameAddr, &QCheckBox::stateChanged, this, &NumberInputDlg::ckbWRSameAddrStateChanged);
    connect(ui->editWriteAddr, &QLineEdit::textChanged, this, &NumberInputDlg::editWriteAddressTextChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &NumberInputDlg::btnReadAddrClicked);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &NumberInputDlg::ckbNeedConfirmStateChanged);
}

// Stored at once instead of in WriteOwn, because the sample is rebuilt from the record and has to
// show the new mode.
void NumberInputDlg::ckbPswInputModeStateChanged(int state)
{
    Data().pswInputMode = state != Qt::Unchecked;
    m_Number->RebuildSample();
}

void NumberInputDlg::CopyWriteToRead()
{
    Data().readAddr = Data().writeAddr;
    ui->editReadAddr->setText(ui->editWriteAddr->text());
    Changed();
}

// The monitor address follows only a pick that succeeded; a cancelled one leaves both addresses as
// they were.
void NumberInputDlg::btnWriteAddrClicked()
{
    if (PickAddressFor(ui->editWriteAddr) && ui->ckbWRSameAddr->isChecked())
        CopyWriteToRead();
    setFocus(Qt::OtherFocusReason);
}

// Unticking only unlocks the monitor field. It keeps the copied address as a starting point, and
// the one it held before the box was ticked does not come back.
void NumberInputDlg::ckbWRSameAddrStateChanged(int state)
{
    const bool same = state != Qt::Unchecked;
    if (same)
        CopyWriteToRead();
    ui->editReadAddr->setEnabled(!same);
    ui->btnReadAddr->setEnabled(!same);
}

void NumberInputDlg::editWriteAddressTextChanged(const QString& text)
{
    // The record follows only at OK, when the text is parsed.
    if (ui->ckbWRSameAddr->isChecked())
        ui->editReadAddr->setText(text);
}

void NumberInputDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
    setFocus(Qt::OtherFocusReason);
}

void NumberInputDlg::ckbNeedConfirmStateChanged(int state)
{
    for (QWidget* widget : QList<QWidget*>{ui->spinAutoCloseTime, ui->lbAutoClose, ui->lbAutoCloseUnit})
        widget->setEnabled(state != Qt::Unchecked);
}

// Fills whichever record it is given from the widgets as they stand now, without touching the
// dialog's own. It covers the data type and the switches that settle which addresses are in use
// and whether limits are constants or registers.
void NumberInputDlg::ReadChoices(NumberInputData& data) const
{
    data.dataType = m_Number->ChosenDataType();
    data.wrSameAddr = ui->ckbWRSameAddr->isChecked();
    data.overRangeColor = ui->ckbOverRangeColor->isChecked();
    data.thresholdVariable = ui->ckbIsThresholdVariable->isChecked();
    data.inputRangeCheck = ui->ckbInputRangeCheck->isChecked();
    data.inputRangeVariable = ui->ckbIsInputRangeVariable->isChecked();
}

// The first refusal ends the chain and leaves its text in `failure`. The write address has to be
// checked before the monitor address, since the copy below takes the record's writeAddr; the other
// way round the monitor address would keep the value from before the last typing.
bool NumberInputDlg::Check(QString* failure)
{
    NumberInputData& d = Data();
    if (!CheckAddressFields(failure, {QStringLiteral("editWriteAddr")})
        || !NumberFacePage::CheckHiddenOffset(ui->ckbWOffsetAddr, ui->editWOffsetAddr, d.wOffsetAddr,
                                              tr("写入偏移地址-"), failure))
        return false;
    // A monitor address that is the write address is not typed in.
    if (ui->ckbWRSameAddr->isChecked())
        d.readAddr = d.writeAddr;
    else if (!CheckAddressFields(failure, {QStringLiteral("editReadAddr")}))
        return false;
    // Passed to CheckPair rather than called here, because the two edits hold register addresses
    // only while the range is variable and plain numbers otherwise.
    const auto rangeAddresses = [this](QString* refusal) {
        // the minimum first, as the range page shows them
        return CheckAddressFields(refusal, {QStringLiteral("editInputMinValue")})
               && CheckAddressFields(refusal, {QStringLiteral("editInputMaxValue")});
    };
    const auto limitAddresses = [this](QString* refusal) {
        return CheckAddressFields(refusal, {QStringLiteral("editLowerLimitValue"), QStringLiteral("editUpperLimitValue")});
    };
    return NumberFacePage::CheckHiddenOffset(ui->ckbROffsetAddr, ui->editROffsetAddr, d.rOffsetAddr,
                                             tr("监视偏移地址-"), failure)
           && m_Number->CheckZoom(failure) && m_Number->CheckPair(m_Number->Pair(m_RangePair), failure, rangeAddresses)
           && m_Number->CheckPair(m_Number->Thresholds(), failure, limitAddresses) && CheckConditionAddresses(failure)
           && CheckNotificationValue(failure) && ui->flashing->CheckFlashing(failure);
}

// The password mode is absent because its slot has already stored it, and the addresses are absent
// because Check deals with them.
void NumberInputDlg::WriteOwn()
{
    NumberInputData& d = Data();
    d.wOffsetEnabled = ui->ckbWOffsetAddr->isChecked();
    d.wrSameAddr = ui->ckbWRSameAddr->isChecked();
    d.rOffsetEnabled = ui->ckbROffsetAddr->isChecked();
    d.kbShowValue = ui->ckbKBShowValue->isChecked();
    d.needConfirm = ui->ckbNeedConfirm->isChecked();
    // The record keeps the seconds in one byte, so values from 0 to 255 pass through the cast
    // unchanged.
    d.confirmTime = quint8(ui->spinAutoCloseTime->value());
    d.triggerOnPress = ui->rdoBtnPress->isChecked();
}
