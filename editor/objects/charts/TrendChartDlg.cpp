/*
 * Runs the property dialog of the real-time trend chart. The constructor hands the shared chart
 * pages pointers to fields of Data(), fills the X axis controls itself and connects their signals
 * last. Sampling, curves, Y axis and look are left to the pages, while the time axis and the
 * cursor registers are handled here. Check parses the input and already stores the X range and the
 * cursor registers in Data(), WriteOwn copies the other X axis controls, and Confirm asks about
 * what CheckProperties lists.
 */
#include "charts/TrendChartDlg.h"

#include "AddressFields.h"
#include "charts/ChartAxisPage.h"
#include "charts/ChartCurvePages.h"
#include "charts/ChartDialogKit.h"
#include "charts/ChartLookPage.h"
#include "charts/ChartSamplingPage.h"
#include "UiService.h"
#include "ui_trendchartdlg.h"

#include <QPalette>

namespace TrendChartDlgRange {

constexpr int MaxXRange = 65535;

} // namespace TrendChartDlgRange

TrendChartDlg::TrendChartDlg(const TrendChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::TrendChartDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    TrendChartData& d = Data();
    m_Sampling = AddPage(new ChartSamplingPage(this));
    m_Sampling->Bind(&d);
    m_Curves = AddPage(new ChartCurvePages(this, ChartCurvePages::Trend));
    m_Curves->Bind(&d);
    // ValueAxis supplies the widgets that go by the same names in the dialogs using it; the four
    // set here are named per dialog. The registers of this Y axis are typed into editYAxisMinValue
    // and editYAxisMaxValue, where the XY trend dialog has separate address fields.
    ChartAxisPage::Widgets y = ChartAxisPage::ValueAxis(ui);
    y.adjust = ui->ckbAdjustYAxisRange;
    y.dataType = ui->cbYAxisDataType;
    y.minAddr = ui->editYAxisMinValue;
    y.maxAddr = ui->editYAxisMaxValue;
    m_Y = AddPage(new ChartAxisPage(this, y));
    m_Y->Bind(&d.yAxis);
    m_Look = AddPage(new ChartLookPage(this));
    // The grid area is a brush in this chart, so the colour argument before it stays null; the XY
    // trend dialog passes a colour and a null brush instead. The last &d is for the cursor
    // settings, which only a chart with a cursor line hands over.
    m_Look->Bind(&Edit().brush, &d, nullptr, &d.curveBgBrush, &d.showScrollBar, &d);
    UseConditions(&d.conditions);

    // The list index is what xPattern stores, so the order is fixed: 0 sample points, 1 absolute
    // time, 2 relative time. SlotXAxisPatternChanged tests these same numbers.
    ui->cbXAxisPattern->addItems({tr("采样点"), tr("绝对时间"), tr("相对时间")});
    ui->cbTimeFormat->addItems({QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")});
    ui->cbDateFormat->addItems({QStringLiteral("yy/MM/dd"), QStringLiteral("MM/dd/yy"), QStringLiteral("dd/MM/yy")});
    ChartDialogKit::FillFontSizes(ui->cbScaleXMarkFontSize);
    ChartDialogKit::FillDataTypes(ui->cbXAxisDataType, 1);
    // the X range register is a 16-bit word and the minor X ticks are kept as stored
    DialogKit::SetVisible({ui->lbXAxisDataType, ui->cbXAxisDataType, ui->lbNumMinorScaleX, ui->spinNumMinorScaleX},
                          false);
    ui->scrlareaAxis->setBackgroundRole(QPalette::Light);
    ui->scrlareaAxis->setFrameShape(QFrame::NoFrame);
    LoadXAxis();
    Finish();

    // Connected after the loading, so that filling the controls does not run the slots halfway
    // through; LoadXAxis calls them itself where their effect is needed.
    connect(ui->cbXAxisPattern, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TrendChartDlg::SlotXAxisPatternChanged);
    connect(ui->ckbEnShowScaleX, &QCheckBox::stateChanged, this, &TrendChartDlg::ckbEnShowScaleXStateChanged);
    connect(ui->ckbEnShowScaleLabX, &QCheckBox::stateChanged, this, &TrendChartDlg::ckbEnShowScaleLabXStateChanged);
    connect(ui->ckbAdjustXAxisRange, &QCheckBox::stateChanged, this,
            &TrendChartDlg::SlotXAxisRangeVariableStateChanged);
    connect(ui->btnXAxisRangeAddr, &QPushButton::clicked, this, &TrendChartDlg::SlotBtnXAxisRangeAddrClicked);
}

TrendChartDlg::~TrendChartDlg()
{
    // Frees only the struct of widget pointers; the widgets are children of the dialog and go with
    // it.
    delete ui;
}

void TrendChartDlg::LoadXAxis()
{
    const TrendChartData& d = Data();
    ui->cbXAxisPattern->setCurrentIndex(d.xPattern);
    // Called although the scale box is not loaded yet, because the unit label has to be set even
    // when the scale is off. The enabling it does here is provisional: the call of
    // ckbEnShowScaleXStateChanged below settles it once the box has its stored state.
    SlotXAxisPatternChanged(d.xPattern);
    ui->spinNumMajorScaleX->setValue(d.numMajorScaleX);
    ui->spinNumMinorScaleX->setValue(d.numMinorScaleX);
    // Loaded but locked: WriteOwn reads the spin box back, so the stored number of minor ticks
    // passes through the dialog.
    ui->spinNumMinorScaleX->setEnabled(false);
    ui->ckbEnShowScaleX->setChecked(d.showScaleX);
    ui->ckbEnShowScaleLabX->setChecked(d.showScaleLabX);
    ui->cbTimeFormat->setCurrentText(d.timeFormat);
    ui->cbDateFormat->setCurrentText(d.dateFormat);
    ChartDialogKit::ShowFontSize(ui->cbScaleXMarkFontSize, d.scaleXMarkFontSize);
    ckbEnShowScaleXStateChanged(ui->ckbEnShowScaleX->checkState());
    ckbEnShowScaleLabXStateChanged(ui->ckbEnShowScaleLabX->checkState());
    ui->ckbAdjustXAxisRange->setChecked(d.adjustXRange);
    ui->cbXAxisDataType->setCurrentIndex(d.xRangeDataType);
    ui->cbXAxisDataType->setEnabled(false);
    SlotXAxisRangeVariableStateChanged(ui->ckbAdjustXAxisRange->checkState());
}

void TrendChartDlg::SlotXAxisPatternChanged(int pattern)
{
    // The unit comes before the early return, as the range applies with or without a visible
    // scale. With the scale off, the format and font lists stay as ckbEnShowScaleXStateChanged
    // left them, which is disabled.
    ui->lbXAxisUnit->setText(pattern == 0 ? tr("（单位：点）") : tr("（单位：秒）"));
    if (!ui->ckbEnShowScaleX->isChecked())
        return;
    // sample points have no labels; relative times no dates
    ui->cbTimeFormat->setEnabled(pattern != 0);
    ui->cbDateFormat->setEnabled(pattern == 1);
    ui->cbScaleXMarkFontSize->setEnabled(pattern != 0);
}

void TrendChartDlg::ckbEnShowScaleXStateChanged(int state)
{
    ui->ckbEnShowScaleLabX->setEnabled(state != 0);
    if (state != 0) {
        // Which lists become usable depends on the pattern, so the decision is left to its slot:
        // pattern 2 enables the time format and the font size but not the date format.
        SlotXAxisPatternChanged(ui->cbXAxisPattern->currentIndex());
        return;
    }
    ui->cbScaleXMarkFontSize->setEnabled(false);
    ui->cbDateFormat->setEnabled(false);
    ui->cbTimeFormat->setEnabled(false);
}

void TrendChartDlg::ckbEnShowScaleLabXStateChanged(int state)
{
    DialogKit::SetVisible({ui->lbTimeFormat, ui->cbTimeFormat, ui->lbDateFormat, ui->cbDateFormat,
                           ui->lbScaleXMarkFontSize, ui->cbScaleXMarkFontSize},
                          state != 0);
}

// One field serves both forms of the range, a register or a number. Each switch prepares the field
// for the new form and refills it from Data(), so text typed in the other form is not carried
// over.
void TrendChartDlg::SlotXAxisRangeVariableStateChanged(int state)
{
    const TrendChartData& d = Data();
    ui->btnXAxisRangeAddr->setEnabled(state != 0);
    if (state != 0) {
        ChartDialogKit::TakeRegister(ui->editXAxisRange);
        AddressFields::Show(ui->editXAxisRange, d.xRangeAddr);
        return;
    }
    ChartDialogKit::TakeInteger(ui->editXAxisRange, 1, TrendChartDlgRange::MaxXRange);
    ui->editXAxisRange->setText(QString::number(d.xRange));
}

void TrendChartDlg::SlotBtnXAxisRangeAddrClicked()
{
    // Pick works directly on the stored address, and the dialog is marked as changed only when it
    // reports true.
    if (AddressFields::Pick(this, &Data().xRangeAddr, ui->editXAxisRange))
        Changed();
}

// Stores the form in use and leaves the other as it was: with the box checked xRangeAddr is parsed
// and xRange keeps its number, otherwise the reverse.
bool TrendChartDlg::CheckXRange(QString* failure)
{
    TrendChartData& d = Data();
    if (ui->ckbAdjustXAxisRange->isChecked()) {
        const QList<ushort> type{ushort(ui->cbXAxisDataType->currentIndex())};
        return AddressFields::Parse(true, ui->editXAxisRange, d.xRangeAddr, tr("X轴范围地址"), failure, &type);
    }
    // Kept in 64 bits until the limits are checked, since the cast to quint16 below would wrap:
    // 70000 would become 4464 and pass as a valid range.
    const qint64 range = ChartDialogKit::IntegerOf(ui->editXAxisRange);
    if (range < 1 || range > TrendChartDlgRange::MaxXRange) {
        *failure = tr("X轴范围错误");
        return false;
    }
    d.xRange = quint16(range);
    return true;
}

// The first register is the one typed; those of the later curves follow
// it by the data types the curves have now, and must lie within their
// register's range as well.
bool TrendChartDlg::CheckCursorWriteAddr(QString* failure)
{
    if (!m_Look->CursorOn())
        return true;
    TrendChartData& d = Data();
    const QList<quint8> types = m_Curves->ChosenDataTypes();
    const QString label = tr("游标线写入地址");
    // With no curve there is no data type to parse the first register by, and types.first() needs
    // a non-empty list.
    if (types.isEmpty()) {
        *failure = label + QStringLiteral("-无法设置");
        return false;
    }
    const QList<ushort> first{types.first()};
    if (!AddressFields::Parse(true, m_Look->CursorAddress(), d.cursorWriteAddr[0], label, failure, &first))
        return false;
    // Must follow the parse of entry 0, from which the later registers are derived. With three
    // curves the loop then checks entries 1 and 2, turning each into text and parsing it again
    // with its own curve's type, so that derived registers meet the same test as typed ones.
    d.FollowFirst(d.cursorWriteAddr[0], types);
    for (int i = 1; i < types.size(); ++i) {
        QString error = label;
        const QList<ushort> type{types.at(i)};
        if (!Utility::ParseAddrText(true, Utility::GetAddrText(d.cursorWriteAddr[i]), d.cursorWriteAddr[i], error,
                                    &type)) {
            *failure = error;
            return false;
        }
    }
    return true;
}

bool TrendChartDlg::Check(QString* failure)
{
    // The && chain stops at the first failure, so `failure` describes that one alone. Curve count
    // and data types are taken from the page's current choice.
    return m_Sampling->CheckTriggers(failure)
           && m_Sampling->CheckRecordBudget(m_Curves->ChosenCount(), tr("单条曲线记录数 * 曲线数 不能大于 %1"),
                                            failure)
           && CheckXRange(failure)
           && m_Y->CheckRegisters(tr("Y轴最小值地址"), tr("Y轴最大值地址"), true, failure)
           && m_Y->CheckRange(QString(), QString(), tr("Y轴的最小值不能大于等于最大值"), failure)
           && m_Y->CheckUnit(failure) && m_Curves->CheckAddresses(failure) && CheckConditionAddresses(failure)
           && CheckCursorWriteAddr(failure);
}

// Leaves out xRange and xRangeAddr, which CheckXRange has stored while checking.
void TrendChartDlg::WriteOwn()
{
    TrendChartData& d = Data();
    d.xPattern = qint8(ui->cbXAxisPattern->currentIndex());
    d.numMajorScaleX = quint8(ui->spinNumMajorScaleX->value());
    d.numMinorScaleX = quint8(ui->spinNumMinorScaleX->value());
    d.showScaleX = ui->ckbEnShowScaleX->isChecked();
    d.showScaleLabX = ui->ckbEnShowScaleLabX->isChecked();
    d.timeFormat = ui->cbTimeFormat->currentText();
    d.dateFormat = ui->cbDateFormat->currentText();
    d.scaleXMarkFontSize = quint8(ui->cbScaleXMarkFontSize->currentText().toInt());
    d.adjustXRange = ui->ckbAdjustXAxisRange->isChecked();
    d.xRangeDataType = quint8(ui->cbXAxisDataType->currentIndex());
}

// Settings that draw no curve, or that the panel cannot use, are shown
// together; Yes goes back to editing, No (the default) accepts them.
bool TrendChartDlg::Confirm()
{
    const QStringList problems = Data().CheckProperties();
    return problems.isEmpty()
           || UiService::Question(this, tr("警告"), problems.join(QLatin1Char('\n')),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                  != QMessageBox::Yes;
}
