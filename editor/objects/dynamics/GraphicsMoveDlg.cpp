/*
 * Edits a moving multi-state object's data type, watched address, move style and two pairs of
 * limits. The chosen style goes into Data() at once, and ShowMoveStyle then relabels and refills
 * both pairs from the stored data. The limits themselves stay in the spin boxes: CheckLimits
 * compares them there and WriteOwn copies them into the fields the style uses. Both, like
 * ShowMoveStyle, ask Data().moveStyle which meaning a pair has, so the three must agree on it: X
 * or Y for the first pair, Y or the ratio for the second.
 */
#include "dynamics/GraphicsMoveDlg.h"

#include "DataTypes.h"
#include "common/PropertyDialogKit.h"
#include "ui_graphicsmovedlg.h"


namespace GraphicsMoveLimits {

// The largest qint16, the type of ratioLower and ratioUpper, so the casts in WriteOwn can't
// overflow a ratio.
constexpr int RatioMaximum = 32767;

} // namespace GraphicsMoveLimits

GraphicsMoveDlg::GraphicsMoveDlg(const GraphicsMove* object, QWidget* parent)
    : MultiStateDialog(object, parent)
    , ui(new Ui::GraphicsMoveDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    // The screen size bounds the coordinate boxes, so it has to be known before ShowMoveStyle
    // first fills them.
    const QSize screen = PropertyDialogKit::ScreenSize(object);
    m_SceneWidth = screen.width();
    m_SceneHeight = screen.height();
    MultiStatePages::Options options;
    options.minStates = GraphicsMoveData::MinStates;
    options.maxStates = GraphicsMoveData::MaxStates;
    ui->states->Use(options);
    UseStatePages(ui->states, MultiStatePages::FlashingModes(), false);
    UseConditions(&Data().conditions);

    const GraphicsMoveData& d = Data();
    ui->cbDataType->addItems({Utility::GetDataTypeName(DataType_UInt16), Utility::GetDataTypeName(DataType_UInt32)});
    // a stored type the list does not offer (a BCD or signed one) is shown
    // as an entry of its own, so that OK keeps it
    DialogKit::ShowEntry(ui->cbDataType, Utility::GetDataTypeName(d.dataType));
    // The position of an entry is the MoveStyle value itself, stored unchanged by
    // cbMoveStyleIndexChanged, so the captions must keep the order of the enum.
    ui->cbMoveStyle->addItems({tr("沿X轴做水平方向移动"), tr("沿Y轴做垂直方向移动"), tr("可同时做X和Y方向的移动"),
                               tr("沿X轴按比例做水平方向移动"), tr("沿Y轴按比例做垂直方向移动"),
                               tr("沿X轴按比例做反水平方向移动"), tr("沿Y轴按比例做反垂直方向移动")});
    ui->cbMoveStyle->setCurrentIndex(qBound(0, int(d.moveStyle), int(GraphicsMoveData::ReversedY)));
    // Called directly because the combo box isn't connected yet. Connecting after the loading
    // keeps the first fill from counting as a change by the user.
    ShowMoveStyle();
    LoadAddressFields();
    FinishStates();

    connect(ui->btnMotorAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editMontorAddr); });
    connect(ui->cbMoveStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GraphicsMoveDlg::cbMoveStyleIndexChanged);
    // a pair's lower limit never passes its upper one while it is edited
    connect(ui->spinCoordinateUpperLimt, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { ui->spinCoordinateLowerLimt->setMaximum(value); });
    // The ratio may run backwards, so its lower box keeps the full range; only in the X-and-Y
    // style, where this pair holds Y, does the upper value cap it. The style is read when the
    // signal arrives, not when the connection is made.
    connect(ui->spinProporUpperLimit, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        ui->spinProporLowerLimit->setMaximum(Data().moveStyle == GraphicsMoveData::XAndY
                                                 ? value
                                                 : GraphicsMoveLimits::RatioMaximum);
    });
}

GraphicsMoveDlg::~GraphicsMoveDlg()
{
    // The form is a plain object without a Qt parent, so it is deleted by hand. This has to happen
    // here, where its generated header is included; the class header only declares the type.
    delete ui;
}

void GraphicsMoveDlg::cbMoveStyleIndexChanged(int index)
{
    // Stored before ShowMoveStyle, which chooses captions, ranges and values by it. An index of -1
    // (no entry) becomes AlongX.
    Data().moveStyle = quint8(qMax(0, index));
    ShowMoveStyle();
    Changed();
}

void GraphicsMoveDlg::ShowMoveStyle()
{
    const GraphicsMoveData& d = Data();
    const bool alongY = d.MovesAlongY();
    // True for styles 2 to 6: X-and-Y needs the pair for its Y limits, the proportional and
    // reversed styles for the ratio.
    const bool second = d.moveStyle != GraphicsMoveData::AlongX && d.moveStyle != GraphicsMoveData::AlongY;
    const auto fill = [](QLabel* lowLabel, QSpinBox* low, QLabel* highLabel, QSpinBox* high, const QString& lowText,
                         const QString& highText, int maximum, int lowValue, int highValue) {
        lowLabel->setText(lowText);
        highLabel->setText(highText);
        // The maxima are raised before the values are set, since the lower box may still be capped
        // by the previous upper value. With a cap of 100 left over, a stored lower limit of 200
        // would be cut to 100.
        low->setMaximum(maximum);
        high->setMaximum(maximum);
        low->setValue(lowValue);
        high->setValue(highValue);
    };
    // X-and-Y doesn't count as moving along Y, so its first pair holds X and its second pair Y.
    if (alongY)
        fill(ui->lbCoordinateLowerLimt, ui->spinCoordinateLowerLimt, ui->lbCoordinateUpperLimt,
             ui->spinCoordinateUpperLimt, tr("Y坐标下限："), tr("Y坐标上限："), m_SceneHeight, d.yLower, d.yUpper);
    else
        fill(ui->lbCoordinateLowerLimt, ui->spinCoordinateLowerLimt, ui->lbCoordinateUpperLimt,
             ui->spinCoordinateUpperLimt, tr("X坐标下限："), tr("X坐标上限："), m_SceneWidth, d.xLower, d.xUpper);
    if (d.moveStyle == GraphicsMoveData::XAndY)
        fill(ui->lbProporLowerLimit, ui->spinProporLowerLimit, ui->lbProporUpperLimit, ui->spinProporUpperLimit,
             tr("Y坐标下限："), tr("Y坐标上限："), m_SceneHeight, d.yLower, d.yUpper);
    else if (second)
        fill(ui->lbProporLowerLimit, ui->spinProporLowerLimit, ui->lbProporUpperLimit, ui->spinProporUpperLimit,
             tr("比例下限："), tr("比例上限："), GraphicsMoveLimits::RatioMaximum, d.ratioLower, d.ratioUpper);
    DialogKit::SetVisible({ui->lbProporLowerLimit, ui->spinProporLowerLimit, ui->lbProporUpperLimit,
                           ui->spinProporUpperLimit},
                          second);
    Utility::AdjustChildrenSize(ui->basictab);
}

void GraphicsMoveDlg::ReadChoices(GraphicsMoveData& data) const
{
    // Looked up by caption, not by position, because the list can hold an extra entry for a stored
    // type it doesn't offer. A negative result becomes 0.
    data.dataType = quint8(qMax(0, Utility::GetDataType(ui->cbDataType->currentText())));
}

bool GraphicsMoveDlg::CheckLimits(QString* failure)
{
    const GraphicsMoveData& d = Data();
    const bool alongY = d.MovesAlongY();
    const int low = ui->spinCoordinateLowerLimt->value();
    const int high = ui->spinCoordinateUpperLimt->value();
    // Needed besides the cap on the lower box, which is set only when the upper value changes and
    // so isn't in force right after loading.
    if (low > high) {
        *failure = alongY ? tr("Y坐标下限大于Y坐标上限") : tr("X坐标下限大于X坐标上限");
        return false;
    }
    const int secondLow = ui->spinProporLowerLimit->value();
    const int secondHigh = ui->spinProporUpperLimit->value();
    if (d.moveStyle == GraphicsMoveData::XAndY && secondLow > secondHigh) {
        *failure = tr("Y坐标下限大于Y坐标上限");
        return false;
    }
    // The direct styles are done here, and equal limits pass for them: 200 to 200 is accepted
    // along X but refused below for proportional X.
    if (!d.Proportional())
        return true;
    // the panel moves a proportional object only over a range of positions;
    // a ratio pair that is no range (the lower limit above the upper one)
    // is taken: the panel leaves such an object where it stands
    if (low == high) {
        *failure = alongY ? tr("按比例移动时Y坐标下限必须小于Y坐标上限") : tr("按比例移动时X坐标下限必须小于X坐标上限");
        return false;
    }
    return true;
}

bool GraphicsMoveDlg::Check(QString* failure)
{
    // Stops at the first check that fails, so the message in failure belongs to that one.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && CheckStates(failure)
        && CheckLimits(failure);
}

void GraphicsMoveDlg::WriteOwn()
{
    GraphicsMoveData& d = Data();
    const qint16 low = qint16(ui->spinCoordinateLowerLimt->value());
    const qint16 high = qint16(ui->spinCoordinateUpperLimt->value());
    // Only the axis shown is written; the other keeps its stored limits. In the X-and-Y style the
    // first pair goes to X here and the second to Y below.
    if (d.MovesAlongY()) {
        d.yLower = low;
        d.yUpper = high;
    } else {
        d.xLower = low;
        d.xUpper = high;
    }
    const qint16 secondLow = qint16(ui->spinProporLowerLimit->value());
    const qint16 secondHigh = qint16(ui->spinProporUpperLimit->value());
    if (d.moveStyle == GraphicsMoveData::XAndY) {
        d.yLower = secondLow;
        d.yUpper = secondHigh;
    } else if (d.Proportional()) {
        d.ratioLower = secondLow;
        d.ratioUpper = secondHigh;
    } else {
        // The second pair is hidden in the two plain one-axis styles, so the ratio returns to its
        // defaults instead of taking whatever the hidden boxes hold.
        d.ratioLower = 0;
        d.ratioUpper = 100;
    }
    ReadChoices(d);
}
