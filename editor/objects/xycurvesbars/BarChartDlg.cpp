/*
 * Lets the user edit the stored properties of one bar graph: widgets are filled from Data(), edits
 * flow back into it, and the result is checked before it counts. The constructor wires two limit
 * pairs, the value range and the colour limits, to their widgets and fields, then loads the stored
 * values and only afterwards connects the signals. From then on many widgets write their field at
 * once and call Changed(), while WriteOwn() collects the texts and numbers left in the edits.
 * Shape, growth direction and scale place depend on each other: the shape limits the directions,
 * and the direction decides on which sides the scale may stand.
 */
#include "xycurvesbars/BarChartDlg.h"

#include "BarChartShapeDlg.h"
#include "DataTypes.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "MyDoubleValidator.h"
#include "UiService.h"
#include "Utility.h"
#include "common/FlashingRows.h"
#include "ui_barchartdlg.h"

#include <QButtonGroup>

namespace {

// The data types a bar can show, in the combo's order.
const quint8 BarDataTypes[] = {DataType_UInt16, DataType_UInt32, DataType_Int16, DataType_Int32, DataType_Float};

// The values serve both as button ids in m_Growth and as the stored growDirection, so renumbering
// them would turn the bars of saved objects. ScalePlace below is tied to scalePosition in the same
// way.
enum Growth { GrowUp, GrowDown, GrowLeft, GrowRight };
enum ScalePlace { ScaleTop, ScaleBottom, ScaleLeft, ScaleRight };

// Decides which axis the scale follows: an upright bar takes its scale at the left or right, a
// lying one at the top or bottom.
bool Vertical(int direction)
{
    return direction == GrowUp || direction == GrowDown;
}

// The tank pictures whose windows lie across: they fill from the left.
bool LyingTank(int style)
{
    // The numbers are shape styles, counted from 2 for the first tank picture, so they depend on
    // the order of BarChart::TankPictures(). A picture added without a case here counts as upright
    // and can then only grow up.
    switch (style) {
    case 2: case 3: case 4: case 5: case 6: case 16: case 17: case 22: case 24:
        return true;
    default:
        return false;
    }
}

} // namespace

// The steps build on each other: the limit pairs need the widgets from setupUi, the combos need
// their items before values can be selected in them, and the signals come last.
BarChartDlg::BarChartDlg(const BarChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::BarChartDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    // The flashing page, the conditions, both limit pairs and the colour buttons keep pointers
    // into this data, so it has to stay at the same address while the dialog lives.
    BarChartData& d = Data();
    // The three texts stand in the order of the flashing modes: 0 no flashing, 1 the whole object,
    // 2 the bar alone.
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐"), tr("当前值显隐")})->Bind(&d.flashing);
    UseConditions(&d.conditions);

    // A LimitPair joins two edits, their address buttons and the checkbox that switches between
    // constants and registers with the data fields behind them. Range and limits can then share
    // the loading, checking and writing code.
    m_Range.variable = ui->ckbValueRangeVariable;
    m_Range.lower = ui->editMinValue;
    m_Range.upper = ui->editMaxValue;
    m_Range.lowerButton = ui->btnMinValue;
    m_Range.upperButton = ui->btnMaxValue;
    m_Range.variableValue = &d.rangeVariable;
    m_Range.lowerValue = &d.minValueText;
    m_Range.upperValue = &d.maxValueText;
    m_Range.lowerAddr = &d.minValueAddr;
    m_Range.upperAddr = &d.maxValueAddr;
    m_Range.lowerEmpty = tr("基本选项卡-最小值不能为空!");
    m_Range.upperEmpty = tr("基本选项卡-最大值不能为空!");
    m_Range.misordered = tr("基本选项卡-最小值不能大于或等于最大值!");
    // Goes with the message above, which refuses equal ends as well: a range from 50 to 50 has no
    // length to draw a bar in. The message of m_Limits only objects to an upper limit below the
    // lower one.
    m_Range.strict = true;
    m_Range.keepStation = true;

    m_Limits.used = ui->ckbOverRangeColor;
    m_Limits.variable = ui->ckbIsThresholdVariable;
    m_Limits.lower = ui->editLowerLimitValue;
    m_Limits.upper = ui->editUpperLimitValue;
    m_Limits.lowerButton = ui->btnLowerLimitValue;
    m_Limits.upperButton = ui->btnUpperLimitValue;
    m_Limits.rows = {ui->ckbIsThresholdVariable, ui->lbLowerLimitValue, ui->editLowerLimitValue,
                     ui->lbUpperLimitValue,      ui->editUpperLimitValue, ui->gbOverLowerColor,
                     ui->gbOverUpperColor};
    m_Limits.usedValue = &d.overRangeColors;
    m_Limits.variableValue = &d.limitsVariable;
    m_Limits.lowerValue = &d.lowerLimitText;
    m_Limits.upperValue = &d.upperLimitText;
    m_Limits.lowerAddr = &d.lowerLimitAddr;
    m_Limits.upperAddr = &d.upperLimitAddr;
    m_Limits.lowerEmpty = tr("范围选项卡-下限值不能为空!");
    m_Limits.upperEmpty = tr("范围选项卡-上限值不能为空!");
    m_Limits.misordered = tr("范围选项卡-上限值不能小于下限值!");
    m_Limits.keepStation = true;

    // The ids given here are what idClicked delivers and what CheckPlace looks up, so a button has
    // to be added under the enum value of its own direction or side.
    m_Growth = new QButtonGroup(this);
    m_Growth->addButton(ui->rdoGrowUp, GrowUp);
    m_Growth->addButton(ui->rdoGrowDown, GrowDown);
    m_Growth->addButton(ui->rdoGrowLeft, GrowLeft);
    m_Growth->addButton(ui->rdoGrowRight, GrowRight);
    m_ScalePlace = new QButtonGroup(this);
    m_ScalePlace->addButton(ui->rdoScalePosUp, ScaleTop);
    m_ScalePlace->addButton(ui->rdoScalePosDown, ScaleBottom);
    m_ScalePlace->addButton(ui->rdoScalePosLeft, ScaleLeft);
    m_ScalePlace->addButton(ui->rdoScalePosRight, ScaleRight);

    // The combos are filled before LoadOwn() because it selects entries by index or by text, and a
    // combo without items has nothing to select.
    Utility::InitBrushCombo(ui->cbBarStyle);
    for (quint8 type : BarDataTypes)
        ui->cbDateType->addItem(Utility::GetDataTypeName(type));
    for (int length = 1; length <= 8; ++length)
        ui->cbScaleLength->addItem(QString::number(length));
    ui->cbScaleFontSize->addItems(g_FontSizeList);
    // Both scale ends get the span of a signed 32-bit integer with no decimals. Each validator is
    // a child of its edit and is deleted with it.
    for (QLineEdit* edit : {ui->editScaleMinValue, ui->editScaleMaxValue})
        edit->setValidator(new MyDoubleValidator(-2147483648.0, 2147483647.0, 0, edit));
    // the split of a two-sided bar is kept, but no panel draws it
    DialogKit::SetVisible({ui->ckbPolarBar, ui->lbSplitPoint, ui->editSplitPoint}, false);
    // Loading before connecting keeps the setters from running the slots. Otherwise a stored scale
    // without values could be spoiled: checking ckbShowScale would run its slot, which sets
    // showScaleValues to true as well.
    LoadOwn();
    Finish();
    ConnectOwn();
}

BarChartDlg::~BarChartDlg()
{
    delete ui;
}

// Gives the lowest and highest value offered for a data type as texts, ready for the two range
// edits. Types without a case of their own, UInt16 among them, get 0 to 65535.
QStringList BarChartDlg::FullRange(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32: return {QStringLiteral("0"), QStringLiteral("4294967295")};
    case DataType_Int16: return {QStringLiteral("-32768"), QStringLiteral("32767")};
    case DataType_Int32: return {QStringLiteral("-2147483647"), QStringLiteral("2147483647")};
    case DataType_Float: return {QStringLiteral("-9999999999"), QStringLiteral("9999999999")};
    default: return {QStringLiteral("0"), QStringLiteral("65535")};
    }
}

// Translates the combo's text back into a type code. A text that Utility does not know gives a
// negative code, which would wrap round in a quint8 (-1 becomes 255), so UInt16 is taken instead.
quint8 BarChartDlg::ChosenDataType() const
{
    const int type = Utility::GetDataType(ui->cbDateType->currentText());
    return type < 0 ? quint8(DataType_UInt16) : quint8(type);
}

void BarChartDlg::LoadOwn()
{
    BarChartData& d = Data();
    Utility::SetBtnColor(ui->btnBorderColor, d.borderBrush.color());
    Utility::SetBtnColor(ui->btnBgColor, d.bgColor);
    ui->ckbBgTransparent->setChecked(d.bgTransparent);
    ui->cbBarStyle->setCurrentIndex(d.barFillStyle);
    Utility::SetBtnColor(ui->btnBarStyleColor, d.barPatternColor);
    Utility::SetBtnColor(ui->btnBarColor, d.barBrush.color());
    ui->ckbShowScale->setChecked(d.showScale);
    ui->ckbShowScaleValue->setChecked(d.showScaleValues);
    ui->ckbShowBorder->setChecked(d.showBorder);

    // The type's validators and span go into the edits before the pairs
    // know whether they are registers; a pair of registers keeps the
    // constants it was stored with.
    ui->cbDateType->setCurrentText(Utility::GetDataTypeName(d.dataType));
    // Called by hand because the combo's signal is not connected yet. It has to run before the
    // pairs are loaded: for a constant UInt16 range stored as 10 to 20, a later call would put 0
    // and 65535 into the edits.
    DataTypeChosen(ui->cbDateType->currentText());
    AddressFields::Show(ui->editReadAddr, d.readAddr);
    for (LimitPair* pair : {&m_Range, &m_Limits}) {
        if (*pair->variableValue) {
            pair->lower->setText(*pair->lowerValue);
            pair->upper->setText(*pair->upperValue);
        }
        pair->Load(ui->cbDateType->currentText());
    }
    ui->ckbPolarBar->setChecked(d.polarBar);
    ui->editSplitPoint->setText(d.splitPointText);
    Utility::SetBtnColor(ui->btnLowerBarColor, d.lowerBarColor);
    Utility::SetBtnColor(ui->btnLowerBgColor, d.lowerBgBrush.color());
    Utility::SetBtnColor(ui->btnUpperBarColor, d.upperBarColor);
    Utility::SetBtnColor(ui->btnUpperBgColor, d.upperBgBrush.color());

    ui->cbScaleLength->setCurrentText(QString::number(d.scaleLength));
    Utility::SetBtnColor(ui->btnScaleColor, d.scaleColor);
    ui->spMajorScaleNum->setValue(d.majorCount);
    ui->spMinorScaleNum->setValue(d.minorCount);
    ui->cbScaleFontSize->setCurrentText(QString::number(d.scaleFontSize));
    Utility::SetBtnColor(ui->btnScaleValueColor, d.scaleValueColor);
    ui->editScaleMinValue->setText(DialogKit::ScaleValueText(double(d.scaleMin)));
    ui->editScaleMaxValue->setText(DialogKit::ScaleValueText(double(d.scaleMax)));
    ui->spScaleMarkTotalDigits->setValue(d.scaleTotalDigits);
    // The maximum comes before the value because a spin box clamps what it is given. One digit
    // stays in front of the point, so 3 digits in total allow 2 after it; qMax keeps a total of 0
    // from giving -1.
    ui->spScaleMarkFracDigits->setMaximum(qMax(d.scaleTotalDigits - 1, 0));
    ui->spScaleMarkFracDigits->setValue(d.scaleFracDigits);
    ShowScaleRows();

    if (QAbstractButton* growth = m_Growth->button(d.growDirection))
        growth->setChecked(true);
    // Run for its side effects on the stored data: a direction that the shape does not allow is
    // replaced. Style 2 stored with direction 0 (up) and the scale at 2 (left) becomes direction 3
    // (right) with the scale at 0 (top).
    slotShapeItemClicked(d.shapeStyle);
    // For styles 0 and 1 the call above only enables buttons, so the stored direction and scale
    // place are checked here. Both are read again from the data, since the call may just have
    // changed them.
    CheckPlace(m_Growth, d.growDirection);
    CheckPlace(m_ScalePlace, d.scalePosition);
}

// Runs once, after loading. The lambdas write through Data() when they fire, and each stored
// change is followed by Changed().
void BarChartDlg::ConnectOwn()
{
    BarChartData& d = Data();
    connect(ui->btnShape, &QPushButton::clicked, this, &BarChartDlg::btnShapeClicked);
    ColourButton(ui->btnBorderColor, &d.borderBrush);
    // the background is the bar area's brush and a tank window's colour
    connect(ui->btnBgColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        if (!DialogKit::PickColour(this, ui->btnBgColor, &chosen))
            return;
        Edit().brush = QBrush(chosen, Qt::SolidPattern);
        Data().bgColor = chosen;
        Changed();
    });
    ColourButton(ui->btnBarStyleColor, &d.barPatternColor);
    ColourButton(ui->btnBarColor, &d.barBrush);
    ColourButton(ui->btnLowerBarColor, &d.lowerBarColor);
    ColourButton(ui->btnLowerBgColor, &d.lowerBgBrush);
    ColourButton(ui->btnUpperBarColor, &d.upperBarColor);
    ColourButton(ui->btnUpperBgColor, &d.upperBgBrush);
    ColourButton(ui->btnScaleColor, &d.scaleColor);
    ColourButton(ui->btnScaleValueColor, &d.scaleValueColor);
    connect(ui->ckbBgTransparent, &QCheckBox::stateChanged, this, [this](int state) {
        Data().bgTransparent = state != Qt::Unchecked;
        Changed();
    });
    connect(ui->cbBarStyle, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The index is -1 when nothing is selected. Without qMax the cast would store 255, far
        // outside the fill codes 0 to 25.
        Data().barFillStyle = quint8(qMax(index, 0));
        Changed();
    });
    connect(ui->cbDateType, &QComboBox::currentTextChanged, this, &BarChartDlg::DataTypeChosen);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editReadAddr); });
    connect(m_Growth, &QButtonGroup::idClicked, this, &BarChartDlg::slotBtngpGrowDirectionClicked);
    for (LimitPair* pair : {&m_Range, &m_Limits}) {
        // Only m_Limits is given a checkbox that turns the whole pair on or off. m_Range has none,
        // hence the test.
        if (pair->used)
            connect(pair->used, &QCheckBox::stateChanged, this, [pair] { pair->ShowRows(); });
        // The lambdas capture the pair's address, not a copy. This works because both pairs are
        // members of the dialog, which is also the receiver of the connections.
        connect(pair->variable, &QCheckBox::stateChanged, this, [this, pair](int state) {
            pair->Switch(state != Qt::Unchecked, ui->cbDateType->currentText());
        });
        connect(pair->lowerButton, &QPushButton::clicked, this, [this, pair] { PickAddressFor(pair->lower); });
        connect(pair->upperButton, &QPushButton::clicked, this, [this, pair] { PickAddressFor(pair->upper); });
    }
    connect(ui->ckbShowBorder, &QCheckBox::stateChanged, this, [this](int state) {
        Data().showBorder = state != Qt::Unchecked;
        Changed();
    });
    connect(ui->ckbShowScale, &QCheckBox::stateChanged, this, [this](int state) {
        const bool on = state != Qt::Unchecked;
        // The switch overrides the separate choice for the values: hiding the scale and showing it
        // again leaves the values shown, even if they were hidden before. Both fields are written
        // here because the blocker below silences the other checkbox's slot.
        Data().showScale = on;
        Data().showScaleValues = on;
        // showing the scale shows its values too
        const QSignalBlocker blocker(ui->ckbShowScaleValue);
        ui->ckbShowScaleValue->setChecked(on);
        ShowScaleRows();
        Changed();
    });
    connect(ui->ckbShowScaleValue, &QCheckBox::stateChanged, this, [this](int state) {
        Data().showScaleValues = state != Qt::Unchecked;
        ShowScaleRows();
        Changed();
    });
    connect(ui->cbScaleLength, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Data().scaleLength = qint16(text.toInt());
        Changed();
    });
    connect(ui->cbScaleFontSize, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Data().scaleFontSize = qint16(text.toInt());
        Changed();
    });
    connect(ui->spMajorScaleNum, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) {
        Data().majorCount = qint16(n);
        Changed();
    });
    connect(ui->spMinorScaleNum, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) {
        Data().minorCount = qint16(n);
        Changed();
    });
    connect(ui->spScaleMarkTotalDigits, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) {
        // lowering the maximum may lower the fraction digits through their slot
        ui->spScaleMarkFracDigits->setMaximum(qMax(n - 1, 0));
        // When the total drops from 5 to 3 with 4 fraction digits, the line above clamps these to
        // 2 and their slot stores 2 first; the total of 3 follows here. Changed() therefore runs
        // twice, the first time with the old total still in the data.
        Data().scaleTotalDigits = qint16(n);
        Changed();
    });
    connect(ui->spScaleMarkFracDigits, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) {
        Data().scaleFracDigits = qint16(n);
        Changed();
    });
    // editingFinished comes on Enter or when the focus leaves, and not while the validator rejects
    // the text, so half-typed numbers stay out of the data. WriteOwn() reads the edit once more.
    connect(ui->editScaleMinValue, &QLineEdit::editingFinished, this, [this] {
        Data().scaleMin = ui->editScaleMinValue->text().toFloat();
        Changed();
    });
    connect(ui->editScaleMaxValue, &QLineEdit::editingFinished, this, [this] {
        Data().scaleMax = ui->editScaleMaxValue->text().toFloat();
        Changed();
    });
    connect(m_ScalePlace, &QButtonGroup::idClicked, this, [this](int id) {
        Data().scalePosition = qint16(id);
        Changed();
    });
}

// Fits the value edits to a newly chosen data type. A constant range is replaced by the full span
// of the type, so choosing Int16 turns 0 to 100 into -32768 to 32767. Registers are left alone,
// because their edits hold addresses. The colour limits get a new validator but keep their texts.
void BarChartDlg::DataTypeChosen(const QString& name)
{
    MyDoubleValidator* split = Utility::GetValidator(name);
    // setValidator() does not take ownership, so the edit is made the parent to tie the
    // validator's lifetime to it.
    split->setParent(ui->editSplitPoint);
    ui->editSplitPoint->setValidator(split);
    for (LimitPair* pair : {&m_Range, &m_Limits})
        pair->TakeValidator(name);
    if (!m_Range.IsVariable()) {
        const QStringList range = FullRange(ChosenDataType());
        ui->editMinValue->setText(range.at(0));
        ui->editMaxValue->setText(range.at(1));
    }
}

// Shows the scale's rows in two steps: the general ones with the scale, those for numbers and font
// only if the values are shown too. It reads the checkboxes rather than the data, so they must be
// up to date before the call.
void BarChartDlg::ShowScaleRows()
{
    const bool scale = ui->ckbShowScale->isChecked();
    const bool values = scale && ui->ckbShowScaleValue->isChecked();
    DialogKit::SetVisible({ui->ckbShowScaleValue, ui->gbScalePos, ui->lbScaleLength, ui->cbScaleLength,
                           ui->lbScaleColor, ui->btnScaleColor, ui->lbMajorScaleNum, ui->spMajorScaleNum,
                           ui->lbMinorScaleNum, ui->spMinorScaleNum},
                          scale);
    DialogKit::SetVisible({ui->lbScaleFontSize, ui->cbScaleFontSize, ui->lbScaleValueColor, ui->btnScaleValueColor,
                           ui->lbScaleMin, ui->editScaleMinValue, ui->lbScaleMax, ui->editScaleMaxValue,
                           ui->lbScaleMarkTotalDigits, ui->spScaleMarkTotalDigits, ui->lbScaleMarkFracDigits,
                           ui->spScaleMarkFracDigits},
                          values);
}

// Checks a button without a user's click, so idClicked is not emitted and the direction and place
// slots do not run. An id without a button changes nothing.
void BarChartDlg::CheckPlace(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

// Enables the two sides that suit the direction and moves a scale standing on the wrong axis, in
// the data and on the buttons. Turning an upright bar with its scale at the right to grow right
// puts the scale at the top; turning it back gives left, as the former side is not remembered.
void BarChartDlg::EnableScalePlaces(int direction)
{
    const bool vertical = Vertical(direction);
    ui->rdoScalePosUp->setEnabled(!vertical);
    ui->rdoScalePosDown->setEnabled(!vertical);
    ui->rdoScalePosLeft->setEnabled(vertical);
    ui->rdoScalePosRight->setEnabled(vertical);
    BarChartData& d = Data();
    if (vertical && (d.scalePosition == ScaleTop || d.scalePosition == ScaleBottom))
        d.scalePosition = ScaleLeft;
    else if (!vertical && (d.scalePosition == ScaleLeft || d.scalePosition == ScaleRight))
        d.scalePosition = ScaleTop;
    CheckPlace(m_ScalePlace, d.scalePosition);
}

void BarChartDlg::slotBtngpGrowDirectionClicked(int direction)
{
    BarChartData& d = Data();
    d.growDirection = quint8(direction);
    EnableScalePlaces(direction);
    if (Vertical(direction))
        d.scaleReversed = direction == GrowDown;
    Changed();
}

void BarChartDlg::btnShapeClicked()
{
    const BarChartData& d = Data();
    // The picker receives the address of shapeStyle itself, while its signal lets this dialog
    // adjust directions and scale to the style. Changed() runs once Exec() returns, whatever was
    // picked.
    auto* picker = new BarChartShapeDlg(&Data().shapeStyle, d.barBrush, d.bgColor, d.borderBrush.color(),
                                        BarChart::TankPictures(), this);
    connect(picker, &BarChartShapeDlg::signalShapeItemItemClicked, this, &BarChartDlg::slotShapeItemClicked);
    UiService::Instance()->Exec(picker);
    Changed();
}

// Adapts the growth and scale choices to a shape; the style itself is not stored here. LoadOwn()
// also calls it with the stored style, so a number outside 0 to 31 is ignored.
void BarChartDlg::slotShapeItemClicked(int style)
{
    if (style < 0 || style >= BarChart::StyleCount)
        return;
    BarChartData& d = Data();
    // The two plain bars may grow in all four directions. The stored direction is kept, and only
    // the scale sides of its axis are enabled.
    if (style < 2) {
        for (QAbstractButton* button : m_Growth->buttons())
            button->setEnabled(true);
        const bool vertical = Vertical(d.growDirection);
        ui->rdoScalePosUp->setEnabled(!vertical);
        ui->rdoScalePosDown->setEnabled(!vertical);
        ui->rdoScalePosLeft->setEnabled(vertical);
        ui->rdoScalePosRight->setEnabled(vertical);
        return;
    }
    // A lying tank can fill to the left or right, an upright one only upwards, and no tank fills
    // down.
    const bool lying = LyingTank(style);
    ui->rdoGrowUp->setEnabled(!lying);
    ui->rdoGrowDown->setEnabled(false);
    ui->rdoGrowLeft->setEnabled(lying);
    ui->rdoGrowRight->setEnabled(lying);
    // Only a direction that the tank cannot take is replaced. A lying tank already growing left
    // stays that way, one growing up or down is set to right, and an upright tank is brought back
    // to up.
    if (lying && Vertical(d.growDirection)) {
        d.growDirection = GrowRight;
        CheckPlace(m_Growth, GrowRight);
    } else if (!lying && d.growDirection != GrowUp) {
        d.growDirection = GrowUp;
        CheckPlace(m_Growth, GrowUp);
    }
    // Comes last because the scale's sides follow from the direction just settled.
    EnableScalePlaces(d.growDirection);
}

// Copies the data type and the checkbox choices into the caller's data without checking or
// touching the limit texts; those are taken over in WriteOwn().
void BarChartDlg::ReadChoices(BarChartData& data) const
{
    data.dataType = ChosenDataType();
    data.rangeVariable = m_Range.IsVariable();
    data.overRangeColors = m_Limits.IsUsed();
    data.limitsVariable = m_Limits.IsVariable();
}

// Hidden fields are not checked, so an empty end does no harm while the scale or its values are
// off. Equal ends are refused: 0 and 100 pass, 100 and 100 do not. The message is written only on
// failure.
bool BarChartDlg::CheckScaleValues(QString* failure) const
{
    if (!ui->ckbShowScale->isChecked() || !ui->ckbShowScaleValue->isChecked())
        return true;
    const QString low = ui->editScaleMinValue->text();
    const QString high = ui->editScaleMaxValue->text();
    if (low.isEmpty())
        *failure = tr("外观选项卡-刻度最小值不能为空!");
    else if (high.isEmpty())
        *failure = tr("外观选项卡-刻度最大值不能为空!");
    else if (high.toDouble() <= low.toDouble())
        *failure = tr("外观选项卡-刻度最小值不能大于或等于最大值!");
    else
        return true;
    return false;
}

// Stops at the first failure, so the message belongs to the first wrong entry in this order: read
// address, range, split point, scale, limits, conditions, flashing.
bool BarChartDlg::Check(QString* failure)
{
    // Wraps the dialog's address check, with the names of two edits, into a function that a
    // LimitPair can call without knowing the dialog. The names are captured by value because the
    // inner lambda outlives the argument.
    const auto fields = [this](QStringList names) {
        return [this, names](QString* f) { return CheckAddressFields(f, names); };
    };
    if (!CheckAddressFields(failure, {QStringLiteral("editReadAddr")}))
        return false;
    if (!m_Range.Check(failure, fields({QStringLiteral("editMinValue"), QStringLiteral("editMaxValue")}),
                       ChosenDataType()))
        return false;
    if (ui->ckbPolarBar->isChecked() && ui->editSplitPoint->text().isEmpty()) {
        *failure = tr("两极柱分割点不能为空!");
        return false;
    }
    if (!CheckScaleValues(failure))
        return false;
    if (!m_Limits.Check(failure,
                        fields({QStringLiteral("editLowerLimitValue"), QStringLiteral("editUpperLimitValue")}),
                        ChosenDataType()))
        return false;
    return CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

// Reads the edits and spin boxes again, which also catches text that no slot has stored. Fields
// missing here, such as the scale length, place and colours, rely on their own slots, so a new
// widget needs either a slot or a line here.
void BarChartDlg::WriteOwn()
{
    BarChartData& d = Data();
    d.dataType = ChosenDataType();
    m_Range.WriteBack();
    d.polarBar = ui->ckbPolarBar->isChecked();
    d.splitPointText = ui->editSplitPoint->text();
    m_Limits.WriteBack();
    d.showScale = ui->ckbShowScale->isChecked();
    d.majorCount = qint16(ui->spMajorScaleNum->value());
    d.minorCount = qint16(ui->spMinorScaleNum->value());
    d.scaleFontSize = qint16(ui->cbScaleFontSize->currentText().toInt());
    d.scaleMin = ui->editScaleMinValue->text().toFloat();
    d.scaleMax = ui->editScaleMaxValue->text().toFloat();
    d.scaleTotalDigits = qint16(ui->spScaleMarkTotalDigits->value());
    d.scaleFracDigits = qint16(ui->spScaleMarkFracDigits->value());
}
