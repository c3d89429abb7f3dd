/*
 * Edits the stored properties of a history chart and refuses values that its panel record could
 * not use. The constructor fills the choice lists, LoadOwn copies Data() into the widgets, and
 * ConnectOwn attaches the slots last. The value axis and the look are bound as pages to parts of
 * the same Data(), so the functions here leave most of their fields alone. Check parses the
 * address fields straight into Data() and stores the curves on the way, and WriteOwn takes over
 * the remaining time-axis settings.
 */
#include "charts/HistoryChartDlg.h"

#include "AddressFields.h"
#include "charts/ChartAxisPage.h"
#include "charts/ChartDialogKit.h"
#include "charts/ChartLookPage.h"
#include "CheckBoxGroup.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "ui_historychartdlg.h"

#include <QPalette>

namespace HistoryChartDlgText {

// The project's history-data groups.
const QList<StcHisdataSample>& Groups()
{
    // The function returns a reference, so the empty list has to outlive the call; it stands in
    // while no project or sample set exists.
    static const QList<StcHisdataSample> none;
    return g_HMI && g_HMI->hisdataSampleSet ? g_HMI->hisdataSampleSet->groups : none;
}

} // namespace HistoryChartDlgText

HistoryChartDlg::HistoryChartDlg(const HistoryChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::HistoryChartDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    HistoryChartData& d = Data();
    ChartAxisPage::Widgets y = ChartAxisPage::ValueAxis(ui);
    y.adjust = ui->ckbEnYRangeAdjustable;
    y.dataType = ui->cbYRangeDataType;
    y.minAddr = ui->editYAxisMinValueAddr;
    y.maxAddr = ui->editYAxisMaxValueAddr;
    y.rangeRows = {ui->lbYRangeDataType, ui->cbYRangeDataType, ui->lbYAxisMinValueAddr, ui->editYAxisMinValueAddr,
                   ui->btnYAxisMinValueAddr, ui->lbYAxisMaxValueAddr, ui->editYAxisMaxValueAddr,
                   ui->btnYAxisMaxValueAddr};
    m_Y = AddPage(new ChartAxisPage(this, y));
    // The pages keep pointers into Data(), which is why neither LoadOwn nor WriteOwn handles the
    // value axis, the area colours or the scroll bar.
    m_Y->Bind(&d.yAxis);
    m_Look = AddPage(new ChartLookPage(this));
    m_Look->Bind(&Edit().brush, &d, &d.curveBgColor, nullptr, &d.showScrollBar, &d);
    UseConditions(&d.conditions);

    // The form numbers its curve widgets from 1, while m_Rows and curveStyle count from 0: n = 3
    // finds lbCurve3 and cbCurve3DataSrc and becomes row 2. The names are put together at run
    // time, so renaming a widget in the form is not noticed by the compiler.
    for (int n = 1; n <= HistoryChartData::MaxCurves; ++n) {
        const auto named = [n](const char* pattern) { return QString::fromLatin1(pattern).arg(n); };
        CurveRow row{DialogKit::Need<QWidget>(this, named("lbCurve%1")),
                     DialogKit::Need<QComboBox>(this, named("cbCurve%1DataSrc")),
                     DialogKit::Need<QComboBox>(this, named("cbCurve%1LineType")),
                     DialogKit::Need<QPushButton>(this, named("btnCurve%1Color"))};
        ChartDialogKit::FillLineStyles(row.lineType);
        m_Rows << row;
    }
    // The entries stand in the order of the project's list, so a combo index is directly a
    // hisdataIndex. They must be in place before LoadOwn selects one.
    for (const StcHisdataSample& group : HistoryChartDlgText::Groups())
        ui->cbHisDataSample->addItem(group.name);
    ChartDialogKit::FillFontSizes(ui->cbScaleXTimeFontSize);
    ui->cbScaleXTimeFormat->addItems({QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm")});
    ui->cbScaleXDateFormat->addItems({QStringLiteral("dd/MM/yy"), QStringLiteral("MM/dd/yy"), QStringLiteral("yy/MM/dd")});
    ChartDialogKit::FillDataTypes(ui->cbXRangeDataType);
    // the minor X ticks are kept as stored
    DialogKit::SetVisible({ui->lbNumMinorScaleX, ui->spinNumMinorScaleX}, false);
    ui->scrlareaAxis->setBackgroundRole(QPalette::Light);
    ui->scrlareaAxis->setFrameShape(QFrame::NoFrame);
    // The values are loaded before the slots are connected, so filling the widgets does not
    // trigger them; LoadOwn calls the two slots it needs itself.
    LoadOwn();
    Finish();
    ConnectOwn();
}

HistoryChartDlg::~HistoryChartDlg()
{
    // The form object is no QObject child of the dialog, so Qt does not delete it; the widgets it
    // created do belong to the dialog.
    delete ui;
}

void HistoryChartDlg::LoadOwn()
{
    const HistoryChartData& d = Data();
    ui->cbHisDataSample->setCurrentIndex(d.hisdataIndex);
    // Called directly because the signal is not connected yet. It has to run before the curve
    // count and the sources are set: it gives the spin box its maximum and fills the source lists,
    // which are empty until then.
    cbHisDataSampleIndexChanged(d.hisdataIndex);
    ui->ckbEnCurvesDisCtrl->setChecked(d.enCurvesDisCtrl);
    ui->spinNumCurves->setValue(d.curveNum);
    spinNumCurvesValueChanged(d.curveNum);
    ui->ckbEnDisModeCtrl->setChecked(d.enDisModeCtrl);
    for (int i = 0; i < m_Rows.size(); ++i) {
        // StoreCurves narrows the index to qint8, so it is read back unsigned: item 200 is kept as
        // -56 and becomes 200 again here. An index beyond the list leaves the combo without a
        // selection, which StoreCurves refuses for a curve in use.
        m_Rows.at(i).source->setCurrentIndex(quint8(d.curveStyle[i].itemIndex));
        m_Rows.at(i).lineType->setCurrentIndex(d.curveStyle[i].lineStyle);
        Utility::SetBtnColor(m_Rows.at(i).colour, d.curveStyle[i].colour);
    }
    AddressFields::Show(ui->editCurvesDisCtrlAddr, d.curvesDisCtrlAddr);
    AddressFields::Show(ui->editDisModeCtrlAddr, d.disModeCtrlAddr);
    // Only the first word of each time is shown; the five after it are derived in
    // CheckTimeAddresses.
    AddressFields::Show(ui->editStartTimeAddr, d.startTimeAddr[0]);
    AddressFields::Show(ui->editEndTimeAddr, d.endTimeAddr[0]);
    ui->spinNumMajorScaleX->setValue(d.numMajorScaleX);
    ui->ckbEnShowScaleX->setChecked(d.showScaleX);
    ui->ckbEnShowScaleLabX->setChecked(d.showScaleLabX);
    ChartDialogKit::ShowFontSize(ui->cbScaleXTimeFontSize, d.scaleXMarkFontSize);
    ui->cbScaleXTimeFormat->setCurrentText(d.timeFormat);
    ui->cbScaleXDateFormat->setCurrentText(d.dateFormat);
    ui->spinScaleXRangeDay->setValue(d.scaleXRangeDay);
    ui->spinScaleXRangeHour->setValue(d.scaleXRangeHour);
    ui->spinScaleXRangeMinute->setValue(d.scaleXRangeMinute);
    ui->spinScaleXRangeSecond->setValue(d.scaleXRangeSecond);
    ui->ckbEnXRangeAdjustable->setChecked(d.adjustXRange);
    ui->cbXRangeDataType->setCurrentIndex(d.xRangeDataType);
    AddressFields::Show(ui->editXRange, d.xRangeAddr);
    auto* shown = new CheckBoxGroup(this, 0);
    shown->AddCheckBox(ui->ckbEnCurvesDisCtrl, {ui->lbCurvesDisCtrlAddr, ui->editCurvesDisCtrlAddr,
                                                ui->btnCurvesDisCtrlAddr});
    shown->AddCheckBox(ui->ckbEnDisModeCtrl, {ui->lbDisModeCtrlAddr, ui->editDisModeCtrlAddr, ui->btnDisModeCtrlAddr,
                                              ui->lbStartTimeAddr, ui->editStartTimeAddr, ui->btnStartTimeAddr,
                                              ui->lbEndTimeAddr, ui->editEndTimeAddr, ui->btnEndTimeAddr});
    shown->AddCheckBox(ui->ckbEnShowScaleLabX, {ui->lbScaleXTimeFontSize, ui->cbScaleXTimeFontSize,
                                                ui->lbScaleXTimeFormat, ui->cbScaleXTimeFormat, ui->lbScaleXDateFormat,
                                                ui->cbScaleXDateFormat});
    shown->AddCheckBox(ui->ckbEnXRangeAdjustable,
                       {ui->lbXRange, ui->editXRange, ui->btnXRange, ui->lbXRangeDataType, ui->cbXRangeDataType});
    // The time label fields depend on two boxes, the label box above and the scale box here, so
    // they are entered in both groups. One group governs whether they are shown, the other whether
    // they can be used.
    auto* enabled = new CheckBoxGroup(this, 1);
    enabled->AddCheckBox(ui->ckbEnShowScaleX, {ui->ckbEnShowScaleLabX, ui->cbScaleXTimeFontSize,
                                               ui->cbScaleXTimeFormat, ui->cbScaleXDateFormat});
}

void HistoryChartDlg::ConnectOwn()
{
    HistoryChartData& d = Data();
    connect(ui->cbHisDataSample, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HistoryChartDlg::cbHisDataSampleIndexChanged);
    connect(ui->spinNumCurves, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &HistoryChartDlg::spinNumCurvesValueChanged);
    // The inner lambda copies the edit and address pointers, since the picker itself is gone when
    // ConnectOwn returns. The addresses point into Data(), so a picked register is stored at once,
    // before OK.
    const auto picker = [this](QPushButton* button, QLineEdit* edit, StcAddr* addr) {
        connect(button, &QPushButton::clicked, this, [this, edit, addr] {
            if (AddressFields::Pick(this, addr, edit))
                Changed();
        });
    };
    picker(ui->btnCurvesDisCtrlAddr, ui->editCurvesDisCtrlAddr, &d.curvesDisCtrlAddr);
    picker(ui->btnDisModeCtrlAddr, ui->editDisModeCtrlAddr, &d.disModeCtrlAddr);
    picker(ui->btnStartTimeAddr, ui->editStartTimeAddr, &d.startTimeAddr[0]);
    picker(ui->btnEndTimeAddr, ui->editEndTimeAddr, &d.endTimeAddr[0]);
    picker(ui->btnXRange, ui->editXRange, &d.xRangeAddr);
    for (int i = 0; i < m_Rows.size(); ++i) {
        connect(m_Rows.at(i).colour, &QPushButton::clicked, this,
                [this, button = m_Rows.at(i).colour, colour = &d.curveStyle[i].colour] {
                    if (DialogKit::PickColour(this, button, colour))
                        Changed();
                });
    }
}

void HistoryChartDlg::cbHisDataSampleIndexChanged(int index)
{
    const QList<StcHisdataSample>& groups = HistoryChartDlgText::Groups();
    // An empty combo reports -1; the rows and the maximum then stay as they were.
    if (index < 0 || index >= groups.size())
        return;
    const StcHisdataSample& group = groups.at(index);
    // A group of 4 items allows 4 curves, one of 9 items allows 6. If the maximum falls below the
    // current count, the spin box lowers its value and its signal hides the surplus rows.
    ui->spinNumCurves->setMaximum(qMin(int(group.items.size()), int(HistoryChartData::MaxCurves)));
    for (const CurveRow& row : qAsConst(m_Rows)) {
        // Clearing drops the selection and the first item added becomes current, so after a change
        // of group each row shows the new group's first item until the user picks another.
        row.source->clear();
        for (const StcHisdataItem& item : group.items)
            row.source->addItem(item.names[0]);
    }
}

void HistoryChartDlg::spinNumCurvesValueChanged(int count)
{
    // Surplus rows are only hidden; they keep their choices, which reappear when the count is
    // raised again.
    for (int i = 0; i < m_Rows.size(); ++i)
        DialogKit::SetVisible({m_Rows.at(i).label, m_Rows.at(i).source, m_Rows.at(i).lineType, m_Rows.at(i).colour},
                              i < count);
}

// The six words of the start time follow its first word, those of the end
// time its first; each must lie within its register's range.
bool HistoryChartDlg::CheckTimeAddresses(QString* failure)
{
    HistoryChartData& d = Data();
    const QList<ushort> word{DataType_UInt16};
    const QString start = tr("开始时间地址");
    const QString end = tr("结束时间地址");
    if (!AddressFields::Parse(true, ui->editStartTimeAddr, d.startTimeAddr[0], start, failure, &word)
        || !AddressFields::Parse(true, ui->editEndTimeAddr, d.endTimeAddr[0], end, failure, &word))
        return false;
    const auto follow = [&](std::array<StcAddr, HistoryChartData::TimeWords>& times, const QString& label) {
        for (int j = 1; j < HistoryChartData::TimeWords; ++j) {
            // Each word is counted from entry 0, not from its predecessor: with entry 0 at word
            // 100, entry 5 is word 105. Passing the result through the address parser again is
            // what checks its range.
            times[j] = Utility::OffsetBitAddr(times[0], j);
            // The text goes in as the field's label and comes back as the message to show.
            QString error = label;
            if (!Utility::ParseAddrText(true, Utility::GetAddrText(times[j]), times[j], error, &word)) {
                *failure = error;
                return false;
            }
        }
        return true;
    };
    // Both first words are parsed before this, and the end time is followed only if the start time
    // passed, so the failure text describes one problem.
    return follow(d.startTimeAddr, start) && follow(d.endTimeAddr, end);
}

bool HistoryChartDlg::CheckTimeSpan(QString* failure) const
{
    // Taken from the widgets, because WriteOwn stores the parts later. 1 day, 2 hours, 3 minutes
    // and 4 seconds give 86400 + 7200 + 180 + 4 = 93784.
    const quint32 span = quint32(ui->spinScaleXRangeDay->value()) * 86400 + quint32(ui->spinScaleXRangeHour->value()) * 3600
                         + quint32(ui->spinScaleXRangeMinute->value()) * 60 + quint32(ui->spinScaleXRangeSecond->value());
    if (span != 0)
        return true;
    *failure = tr("坐标轴选项卡-时间范围 (天*24*3600+小时*3600+分钟*60+秒) 不能等于0或大于%1!").arg(4294967295u);
    return false;
}

// The range is checked while the scale shows it, and stored either way:
// the panel scales the curves by it.
bool HistoryChartDlg::CheckYValues(QString* failure)
{
    if (!ui->ckbEnShowScaleY->isChecked()) {
        // StoreRange has no refusal, so the limits of a hidden scale cannot block OK.
        m_Y->StoreRange();
        return true;
    }
    return m_Y->CheckRange(tr("坐标轴选项卡-Y轴最小值不能为空!"), tr("坐标轴选项卡-Y轴最大值不能为空!"),
                              tr("坐标轴选项卡-Y轴最大值不能小于或等于最小值!"), failure);
}

// The group, the curve count and each curve's item and line: every curve
// in use shows an item of the group.
bool HistoryChartDlg::StoreCurves(QString* failure)
{
    HistoryChartData& d = Data();
    const int count = ui->spinNumCurves->value();
    // All curves in use are checked before anything is stored, so a refusal leaves these fields of
    // Data() untouched.
    for (int i = 0; i < count && i < m_Rows.size(); ++i) {
        if (m_Rows.at(i).source->currentIndex() < 0) {
            *failure = tr("曲线%1的数据源不是所选历史数据组的数据项!").arg(i + 1);
            return false;
        }
    }
    d.hisdataIndex = ui->cbHisDataSample->currentIndex();
    d.enDisModeCtrl = ui->ckbEnDisModeCtrl->isChecked();
    d.curveNum = quint8(count);
    d.enCurvesDisCtrl = ui->ckbEnCurvesDisCtrl->isChecked();
    // Hidden rows are stored too. A row without a selection keeps its former item, as -1 would
    // otherwise be read back as item 255.
    for (int i = 0; i < m_Rows.size(); ++i) {
        if (m_Rows.at(i).source->currentIndex() >= 0)
            d.curveStyle[i].itemIndex = qint8(m_Rows.at(i).source->currentIndex());
        d.curveStyle[i].lineStyle = quint8(m_Rows.at(i).lineType->currentIndex());
    }
    return true;
}

// The first register is the one typed, read as the first curve's item;
// those of the later curves follow it by their items' data types.
bool HistoryChartDlg::CheckCursorWriteAddr(QString* failure)
{
    // With the cursor off, the field is not parsed and the stored registers stay as they are.
    if (!m_Look->CursorOn())
        return true;
    HistoryChartData& d = Data();
    const StcHisdataSample* group = d.Group();
    const int item = quint8(d.curveStyle[0].itemIndex);
    // The typed register is checked by the data type of the first curve's item. If the group or
    // item is not found, the stored type serves for parsing, and UpdateCursorAddr then gives the
    // refusal.
    const QList<ushort> first{group && item < group->items.size() ? ushort(group->items.at(item).dataType)
                                                                   : ushort(d.cursorDataType[0])};
    const QString label = tr("游标线写入地址");
    if (!AddressFields::Parse(true, m_Look->CursorAddress(), d.cursorWriteAddr[0], label, failure, &first))
        return false;
    QString message = label;
    // The argument refers to entry 0 of the array that UpdateCursorAddr itself fills, so that
    // function must not change this entry while it still needs it.
    if (d.UpdateCursorAddr(d.cursorWriteAddr[0], message))
        return true;
    *failure = message;
    return false;
}

// The chain stops at the first refusal, so later steps can rely on the earlier ones. StoreCurves
// must stay before CheckCursorWriteAddr, which reads the group, count and items from Data(). An
// address whose box is off is skipped and keeps its stored value.
bool HistoryChartDlg::Check(QString* failure)
{
    HistoryChartData& d = Data();
    const QList<ushort> word{DataType_UInt16};
    // Taken from the combo, since Data() receives the new type only in WriteOwn. The combo's order
    // must therefore match the data type numbers.
    const QList<ushort> xType{ushort(ui->cbXRangeDataType->currentIndex())};
    return (!ui->ckbEnCurvesDisCtrl->isChecked()
            || AddressFields::Parse(true, ui->editCurvesDisCtrlAddr, d.curvesDisCtrlAddr, tr("曲线显示控制地址"),
                                    failure, &word))
           && (!ui->ckbEnDisModeCtrl->isChecked()
               || (AddressFields::Parse(true, ui->editDisModeCtrlAddr, d.disModeCtrlAddr, tr("显示模式控制地址"),
                                        failure, &word)
                   && CheckTimeAddresses(failure)))
           && (!ui->ckbEnXRangeAdjustable->isChecked()
               || AddressFields::Parse(true, ui->editXRange, d.xRangeAddr, tr("x轴范围地址"), failure, &xType))
           && m_Y->CheckRegisters(tr("Y轴最小值地址"), tr("Y轴最大值地址"), false, failure) && m_Y->CheckUnit(failure)
           && CheckTimeSpan(failure) && CheckYValues(failure) && CheckConditionAddresses(failure)
           && StoreCurves(failure) && CheckCursorWriteAddr(failure);
}

// The curve colours are missing here because their buttons write them directly, and the minor X
// ticks because they are not edited.
void HistoryChartDlg::WriteOwn()
{
    HistoryChartData& d = Data();
    d.numMajorScaleX = quint8(ui->spinNumMajorScaleX->value());
    d.showScaleX = ui->ckbEnShowScaleX->isChecked();
    d.showScaleLabX = ui->ckbEnShowScaleLabX->isChecked();
    // The font size is read from the entry's text, not its index; a text that is no number would
    // give 0.
    d.scaleXMarkFontSize = quint8(ui->cbScaleXTimeFontSize->currentText().toInt());
    d.timeFormat = ui->cbScaleXTimeFormat->currentText();
    d.dateFormat = ui->cbScaleXDateFormat->currentText();
    d.scaleXRangeDay = quint16(ui->spinScaleXRangeDay->value());
    d.scaleXRangeHour = quint8(ui->spinScaleXRangeHour->value());
    d.scaleXRangeMinute = quint8(ui->spinScaleXRangeMinute->value());
    d.scaleXRangeSecond = quint8(ui->spinScaleXRangeSecond->value());
    d.adjustXRange = ui->ckbEnXRangeAdjustable->isChecked();
    d.xRangeDataType = quint8(ui->cbXRangeDataType->currentIndex());
}
