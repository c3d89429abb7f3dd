/*
 * Fills the slider's property dialog from the object's data, writes edits back and validates them
 * at OK. The constructor builds the choices, loads the stored values and only then connects the
 * signals, so that loading does not run the slots. After that, colour, data type and scale slots
 * change the edited data at once and most of them report it through Changed(). The range texts
 * stay in their edits until WriteOwn() takes them. Check() runs the tests one after another and
 * keeps the message of the first that fails.
 */
#include "stepbuttons/SliderSwitchDlg.h"

#include "AddressFields.h"
#include "DataTypes.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "UtilityHMI.h"
#include "ui_sliderswitchdlg.h"

#include <QButtonGroup>
#include <QComboBox>

namespace SliderSwitchDialog {

// The data types a slider offers; its BCD types come only from older
// projects.
const quint8 OfferedTypes[] = {DataType_UInt16, DataType_UInt32, DataType_Int16, DataType_Int32, DataType_Float};

// Both bounds are inclusive, so the combo lists 24 sizes, 8 to 31.
constexpr int SmallestMarkFont = 8;
constexpr int LargestMarkFont = 31;

} // namespace SliderSwitchDialog

// The button groups have the dialog as parent and go with it; the ui structure has no parent and
// is deleted in the destructor.
SliderSwitchDlg::SliderSwitchDlg(const SliderSwitch* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::SliderSwitchDlg)
    , m_ScalePos(new QButtonGroup(this))
    , m_ScaleDirection(new QButtonGroup(this))
{
    // The widgets exist only after this call, so everything that reaches through ui has to follow
    // it.
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    UseConditions(&Data().conditions);
    // Each item carries its type code as data. The code is looked up by that data, because an
    // item's place in the list need not equal its code.
    for (quint8 type : SliderSwitchDialog::OfferedTypes)
        ui->cbSlideDataType->addItem(Utility::GetDataTypeName(type), type);
    for (int size = SliderSwitchDialog::SmallestMarkFont; size <= SliderSwitchDialog::LargestMarkFont; ++size)
        ui->cbScaleMarkFontSize->addItem(QString::number(size));
    // The ids are the stored values of scalePos, so a click's id can be written without
    // translation and LoadOwn() can find the button by the value.
    m_ScalePos->addButton(ui->rdoScalePosUp, 0);
    m_ScalePos->addButton(ui->rdoScalePosDown, 1);
    m_ScalePos->addButton(ui->rdoScalePosLeft, 2);
    m_ScalePos->addButton(ui->rdoScalePosRight, 3);
    // Here the ids stand for scaleDirection: 0 is false, 1 is true.
    m_ScaleDirection->addButton(ui->rdoScaleDirectionLeft, 0);
    m_ScaleDirection->addButton(ui->rdoScaleDirectionRight, 1);
    // Loading needs the filled combos and the button ids from above, and it has to precede
    // ConnectOwn(): otherwise setting the data type would run its slot and replace the stored
    // range with the type's whole range.
    LoadOwn();
    Finish();
    ConnectOwn();
}

SliderSwitchDlg::~SliderSwitchDlg()
{
    // This frees only the structure of pointers; the widgets are children of the dialog and are
    // destroyed by Qt.
    delete ui;
}

// Gives the minimum first and the maximum second, as texts ready for the two edits;
// cbSlideDataTypeIndexChanged() relies on that order.
QStringList SliderSwitchDlg::RangeOf(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {QStringLiteral("0"), QStringLiteral("4294967295")};
    case DataType_Int16:
        return {QStringLiteral("-32768"), QStringLiteral("32767")};
    case DataType_Int32:
        return {QStringLiteral("-2147483647"), QStringLiteral("2147483647")};
    case DataType_Float:
        return {QStringLiteral("-9999999999"), QStringLiteral("9999999999")};
    // UInt16 lands here together with each type that has no case of its own, the BCD types
    // included.
    default:
        return {QStringLiteral("0"), QStringLiteral("65535")};
    }
}

// Copies the stored values into the widgets. Its slots are not connected yet, so whatever has to
// follow from a value, such as showing or hiding a group, is done here by hand.
void SliderSwitchDlg::LoadOwn()
{
    const SliderSwitchData& d = Data();
    Utility::SetBtnColor(ui->btnBgColor, Edit().brush.color());
    Utility::SetBtnColor(ui->btnSlideRailColor, d.slideRailColor);
    Utility::SetBtnColor(ui->btnSlideBorderColor, d.slideBorderColor);
    Utility::SetBtnColor(ui->btnSlideBgColor, d.slideBgBrush.color());
    // button() returns null for an id that is not in the group, so a stored position beyond 0..3
    // leaves the choice as the form has it.
    if (QAbstractButton* pos = m_ScalePos->button(d.scalePos))
        pos->setChecked(true);
    // No null test is needed: the expression yields only 0 or 1, and both ids were added in the
    // constructor.
    m_ScaleDirection->button(d.scaleDirection ? 1 : 0)->setChecked(true);
    // a data type the combo does not offer keeps its code; the combo shows its first
    ui->cbSlideDataType->setCurrentIndex(qMax(0, ui->cbSlideDataType->findData(d.slideDataType)));
    // The stored type is used, not the combo's, so a type the combo does not offer still gets the
    // validator of its own name.
    BoundRange(d.slideDataType);
    LoadAddressFields();
    // setText() is not held back by a validator, so the stored texts appear as they are;
    // CheckRange() judges them at OK.
    ui->editRangeMinValue->setText(d.rangeMinValue);
    ui->editRangeMaxValue->setText(d.rangeMaxValue);
    Utility::SetBtnColor(ui->btnScaleColor, d.scaleColor);
    ui->ckbShowScale->setChecked(d.showScale);
    ui->ckbScaleMark->setChecked(d.showScaleMark);
    ui->spinNumMajorScale->setValue(d.numMajorScale);
    ui->spinNumMinorScale->setValue(d.numMinorScale);
    // The marks are whole numbers within the 32-bit signed range: the third argument allows no
    // decimals. The edit is the validator's parent and so deletes it.
    for (QLineEdit* mark : {ui->editScaleMarkMinValue, ui->editScaleMarkMaxValue})
        mark->setValidator(new MyDoubleValidator(-2147483648.0, 2147483647.0, 0, mark));
    ui->editScaleMarkMinValue->setText(DialogKit::ScaleValueText(double(d.scaleMarkMinValue)));
    ui->editScaleMarkMaxValue->setText(DialogKit::ScaleValueText(double(d.scaleMarkMaxValue)));
    ui->spinScaleMarkTotalDigits->setValue(d.scaleMarkTotalDigits);
    ui->spinScaleMarkFracDigits->setValue(d.scaleMarkFracDigits);
    // One digit stays before the point: a total of 3 allows at most 2 fraction digits. Lowering
    // the maximum also lowers a larger value shown in the spin box, but the data stay untouched
    // because no slot is connected yet.
    ui->spinScaleMarkFracDigits->setMaximum(d.scaleMarkTotalDigits - 1);
    // A stored size outside the list is not found; the combo then keeps its present item and the
    // data keep their size.
    const int font = ui->cbScaleMarkFontSize->findText(QString::number(d.scaleMarkFontSize));
    if (font >= 0)
        ui->cbScaleMarkFontSize->setCurrentIndex(font);
    DialogKit::SetVisible({ui->ckbScaleMark, ui->lbScaleColor, ui->btnScaleColor, ui->lbNumMajorScale,
                           ui->spinNumMajorScale, ui->lbNumMinorScale, ui->spinNumMinorScale},
                          d.showScale);
    // Called directly, since the check box is not connected yet. It shows or hides the mark
    // settings and writes back the value just read.
    ckbScaleMarkStateChanged(d.showScaleMark ? Qt::Checked : Qt::Unchecked);
}

// idClicked comes only from the user's clicks, while the value, index and state signals also come
// when code changes a widget. Slots of the latter kind can therefore run one another. The range
// edits are left out because WriteOwn() reads them.
void SliderSwitchDlg::ConnectOwn()
{
    connect(ui->btnBgColor, &QPushButton::clicked, this, &SliderSwitchDlg::btnBgColorClicked);
    connect(ui->btnSlideRailColor, &QPushButton::clicked, this, &SliderSwitchDlg::btnSlideRailColorClicked);
    connect(ui->btnSlideBgColor, &QPushButton::clicked, this, &SliderSwitchDlg::btnSlideBgColorClicked);
    connect(ui->btnSlideBorderColor, &QPushButton::clicked, this, &SliderSwitchDlg::btnSlideBorderColorClicked);
    connect(ui->btnScaleColor, &QPushButton::clicked, this, &SliderSwitchDlg::btnScaleColorClicked);
    connect(m_ScalePos, &QButtonGroup::idClicked, this, &SliderSwitchDlg::btngpScalePosClicked);
    connect(m_ScaleDirection, &QButtonGroup::idClicked, this, &SliderSwitchDlg::btngpScaleDirectionClicked);
    // QOverload picks the int form; in Qt 5 these signals also have a form that passes a text.
    connect(ui->cbSlideDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliderSwitchDlg::cbSlideDataTypeIndexChanged);
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &SliderSwitchDlg::btnWriteAddrClicked);
    connect(ui->ckbShowScale, &QCheckBox::stateChanged, this, &SliderSwitchDlg::ckbShowScaleStateChanged);
    connect(ui->ckbScaleMark, &QCheckBox::stateChanged, this, &SliderSwitchDlg::ckbScaleMarkStateChanged);
    connect(ui->cbScaleMarkFontSize, &QComboBox::currentTextChanged, this,
            &SliderSwitchDlg::cbScaleMarkFontSizeTextChanged);
    connect(ui->spinNumMajorScale, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SliderSwitchDlg::spinNumMajorScaleValueChanged);
    connect(ui->spinNumMinorScale, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SliderSwitchDlg::spinNumMinorScaleValueChanged);
    // editingFinished comes on Enter or when the edit loses the focus, so a half-typed number is
    // not stored at each key.
    connect(ui->editScaleMarkMinValue, &QLineEdit::editingFinished, this,
            &SliderSwitchDlg::editScaleMarkMinEditingFinished);
    connect(ui->editScaleMarkMaxValue, &QLineEdit::editingFinished, this,
            &SliderSwitchDlg::editScaleMarkMaxEditingFinished);
    connect(ui->spinScaleMarkTotalDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SliderSwitchDlg::spinScaleMarkTotalDigitsValueChanged);
    connect(ui->spinScaleMarkFracDigits, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SliderSwitchDlg::spinScaleMarkFracDigitsValueChanged);
}

// Reads the code stored with the item. Without a current item the data are invalid and the result
// is 0.
quint8 SliderSwitchDlg::ShownDataType() const
{
    return quint8(ui->cbSlideDataType->currentData().toUInt());
}

// Gives both range edits a validator for the type. It limits what is typed from now on and leaves
// the present texts alone, which is why a change of type also sets new texts.
void SliderSwitchDlg::BoundRange(quint8 dataType)
{
    const QString name = Utility::GetDataTypeName(dataType);
    for (QLineEdit* range : {ui->editRangeMinValue, ui->editRangeMaxValue}) {
        MyDoubleValidator* validator = Utility::GetValidator(name);
        // QLineEdit does not take ownership of a validator, so the edit is made its parent to have
        // it deleted along with the edit.
        validator->setParent(range);
        range->setValidator(validator);
    }
}

// ---- Colours ----

void SliderSwitchDlg::btnBgColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(this, ui->btnBgColor, &colour))
        return;
    // setColor() changes only the colour, so the brush keeps its style. That is why the colour is
    // picked into a local variable first.
    Edit().brush.setColor(colour);
    Changed();
}

void SliderSwitchDlg::btnSlideRailColorClicked()
{
    if (DialogKit::PickColour(this, ui->btnSlideRailColor, &Data().slideRailColor))
        Changed();
}

void SliderSwitchDlg::btnSlideBgColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(this, ui->btnSlideBgColor, &colour))
        return;
    Data().slideBgBrush.setColor(colour);
    Changed();
}

void SliderSwitchDlg::btnSlideBorderColorClicked()
{
    if (DialogKit::PickColour(this, ui->btnSlideBorderColor, &Data().slideBorderColor))
        Changed();
}

void SliderSwitchDlg::btnScaleColorClicked()
{
    if (DialogKit::PickColour(this, ui->btnScaleColor, &Data().scaleColor))
        Changed();
}

// ---- Settings written at once ----

void SliderSwitchDlg::btngpScalePosClicked(int id)
{
    Data().scalePos = quint8(id);
    Changed();
}

void SliderSwitchDlg::btngpScaleDirectionClicked(int id)
{
    Data().scaleDirection = id != 0;
    Changed();
}

void SliderSwitchDlg::cbSlideDataTypeIndexChanged(int index)
{
    // A combo without a current item reports -1, which names no data type.
    if (index < 0)
        return;
    const quint8 type = ShownDataType();
    Data().slideDataType = type;
    BoundRange(type);
    // a new data type offers its whole range
    const QStringList range = RangeOf(type);
    // Whatever was typed for the former type is replaced: choosing Int16 shows -32768 and 32767.
    // The stored range texts follow only in WriteOwn().
    ui->editRangeMinValue->setText(range.at(0));
    ui->editRangeMaxValue->setText(range.at(1));
}

void SliderSwitchDlg::btnWriteAddrClicked()
{
    PickAddressFor(ui->editWriteAddr);
}

// Setting the mark check box emits its signal if its state changes, and ckbScaleMarkStateChanged()
// then updates showScaleMark and the visibility of the mark settings. Switching the scale back on
// therefore also switches on marks that had been off before.
void SliderSwitchDlg::ckbShowScaleStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    // the marks go and come with the scale
    ui->ckbScaleMark->setChecked(on);
    DialogKit::SetVisible({ui->ckbScaleMark, ui->lbScaleColor, ui->btnScaleColor, ui->lbNumMajorScale,
                           ui->spinNumMajorScale, ui->lbNumMinorScale, ui->spinNumMinorScale},
                          on);
    Data().showScale = on;
    Changed();
}

// Also governs the groups for the scale's position and direction, which are visible only while the
// marks are on. The hidden widgets keep their values.
void SliderSwitchDlg::ckbScaleMarkStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    DialogKit::SetVisible({ui->lbScaleMarkFontSize, ui->cbScaleMarkFontSize, ui->lbScaleMarkMinValue,
                           ui->editScaleMarkMinValue, ui->lbScaleMarkMaxValue, ui->editScaleMarkMaxValue,
                           ui->lbScaleMarkTotalDigits, ui->spinScaleMarkTotalDigits, ui->lbScaleMarkFracDigits,
                           ui->spinScaleMarkFracDigits, ui->gbScalePos, ui->gbScaleDirection},
                          on);
    Data().showScaleMark = on;
    Changed();
}

void SliderSwitchDlg::cbScaleMarkFontSizeTextChanged(const QString& text)
{
    // The items are the numbers 8 to 31, so the text converts and fits the byte.
    Data().scaleMarkFontSize = quint8(text.toUInt());
    Changed();
}

void SliderSwitchDlg::spinNumMajorScaleValueChanged(int value)
{
    Data().numMajorScale = quint8(value);
    Changed();
}

void SliderSwitchDlg::spinNumMinorScaleValueChanged(int value)
{
    Data().numMinorScale = quint8(value);
    Changed();
}

void SliderSwitchDlg::editScaleMarkMinEditingFinished()
{
    // A float holds whole numbers exactly only up to 16777216; 16777217 is stored as 16777216.
    Data().scaleMarkMinValue = ui->editScaleMarkMinValue->text().toFloat();
    Changed();
}

void SliderSwitchDlg::editScaleMarkMaxEditingFinished()
{
    Data().scaleMarkMaxValue = ui->editScaleMarkMaxValue->text().toFloat();
    Changed();
}

// With 2 fraction digits set, lowering the total from 3 to 2 sets the maximum to 1. The spin box
// then falls to 1 and its signal stores that through spinScaleMarkFracDigitsValueChanged() before
// the new total is written here.
void SliderSwitchDlg::spinScaleMarkTotalDigitsValueChanged(int value)
{
    // a mark keeps at least one digit before its point
    ui->spinScaleMarkFracDigits->setMaximum(value - 1);
    Data().scaleMarkTotalDigits = quint8(value);
    Changed();
}

void SliderSwitchDlg::spinScaleMarkFracDigitsValueChanged(int value)
{
    Data().scaleMarkFracDigits = quint8(value);
    Changed();
}

// ---- OK ----

void SliderSwitchDlg::ReadChoices(SliderSwitchData& data) const
{
    // the write address is checked against the type the combo shows
    data.slideDataType = ShownDataType();
}

// Tests for empty texts first, then for numbers of the data type, then for the order of the two,
// so each case gets its own message and the comparison sees only parsed values.
bool SliderSwitchDlg::CheckRange(QString* failure)
{
    const QString minText = ui->editRangeMinValue->text();
    const QString maxText = ui->editRangeMaxValue->text();
    if (minText.isEmpty()) {
        *failure = tr("基本选项卡-最小值不能为空!");
        return false;
    }
    if (maxText.isEmpty()) {
        *failure = tr("基本选项卡-最大值不能为空!");
        return false;
    }
    // Each as a number of the data type: a text beyond it would be written as 0.
    const quint8 type = Data().slideDataType;
    // A double holds every 32-bit integer exactly, so even 4294967294 and 4294967295 compare
    // correctly.
    double minimum = 0, maximum = 0;
    if (!UtilityHMI::ParseValueText(type, minText, &minimum)) {
        *failure = tr("基本选项卡-最小值不是%1!").arg(Utility::GetDataTypeName(type));
        return false;
    }
    if (!UtilityHMI::ParseValueText(type, maxText, &maximum)) {
        *failure = tr("基本选项卡-最大值不是%1!").arg(Utility::GetDataTypeName(type));
        return false;
    }
    // Equal ends are refused too, as they leave the slider no span to move over.
    if (minimum >= maximum) {
        *failure = tr("基本选项卡-最大值不能小于或等于最小值!");
        return false;
    }
    return true;
}

bool SliderSwitchDlg::CheckScaleMarks(QString* failure) const
{
    // Marks that are not shown are not checked, so hidden fields with unusable texts cannot block
    // OK.
    if (!ui->ckbShowScale->isChecked() || !ui->ckbScaleMark->isChecked())
        return true;
    if (ui->editScaleMarkMinValue->text().isEmpty()) {
        *failure = tr("刻度选项卡-刻度最小值不能为空!");
        return false;
    }
    if (ui->editScaleMarkMaxValue->text().isEmpty()) {
        *failure = tr("刻度选项卡-刻度最大值不能为空!");
        return false;
    }
    // as whole numbers; the largest a field takes, 2147483647, is kept as the
    // float 2147483648, which an int cannot read
    if (ui->editScaleMarkMaxValue->text().toLongLong() <= ui->editScaleMarkMinValue->text().toLongLong()) {
        *failure = tr("刻度选项卡-最大值不能小于或等于最小值!");
        return false;
    }
    return true;
}

// The && chain stops at the first test that fails, so failure holds that test's message and no
// later one replaces it.
bool SliderSwitchDlg::Check(QString* failure)
{
    return CheckAddressFields(failure) && CheckRange(failure) && CheckScaleMarks(failure)
           && CheckConditionAddresses(failure) && CheckNotificationValue(failure);
}

void SliderSwitchDlg::WriteOwn()
{
    SliderSwitchData& d = Data();
    d.rangeMinValue = ui->editRangeMinValue->text();
    d.rangeMaxValue = ui->editRangeMaxValue->text();
    d.showScale = ui->ckbShowScale->isChecked();
    // a mark edited without leaving its field is taken too
    d.scaleMarkMinValue = ui->editScaleMarkMinValue->text().toFloat();
    // An empty text, which can get here while the marks are off, converts to 0.
    d.scaleMarkMaxValue = ui->editScaleMarkMaxValue->text().toFloat();
}
