/*
 * Runs the property dialog of the XY trend chart almost wholly through shared chart pages. The
 * constructor tells two axis pages which widgets to drive and binds every page to its part of
 * Data(); Check then asks the pages in a fixed order whether the input is usable.
 */
#include "charts/XYTrendChartDlg.h"

#include "charts/ChartAxisPage.h"
#include "charts/ChartCurvePages.h"
#include "charts/ChartLookPage.h"
#include "charts/ChartSamplingPage.h"
#include "ui_xytrendchartdlg.h"

#include <QPalette>

XYTrendChartDlg::XYTrendChartDlg(const XYTrendChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::XYTrendChartDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    XYTrendChartData& d = Data();
    m_Sampling = AddPage(new ChartSamplingPage(this));
    m_Sampling->Bind(&d);
    m_Curves = AddPage(new ChartCurvePages(this, ChartCurvePages::XY));
    m_Curves->Bind(&d);
    // The X axis has no common helper like ValueAxis, so its widgets are listed one by one. Each
    // limit has a field for the number and another for the register.
    ChartAxisPage::Widgets x;
    x.major = ui->spinNumMajorScaleX;
    x.showScale = ui->ckbEnShowScaleX;
    x.showLabels = ui->ckbEnShowScaleLabX;
    x.fontSize = ui->cbScaleXMarkFontSize;
    x.adjust = ui->ckbAdjustXAxisRange;
    x.dataType = ui->cbXAxisDataType;
    x.minValue = ui->editXAxisMinValue;
    x.maxValue = ui->editXAxisMaxValue;
    x.minAddr = ui->editXAxisMinValueAddr;
    x.maxAddr = ui->editXAxisMaxValueAddr;
    x.pickMin = ui->btnXAxisMinValueAddr;
    x.pickMax = ui->btnXAxisMaxValueAddr;
    x.labelRows = {ui->lbScaleXMarkFontSize, ui->cbScaleXMarkFontSize};
    // The font size list is in both the label group and the scale group, since it matters only
    // when both are shown.
    x.scaleRows = {ui->cbScaleXMarkFontSize, ui->ckbEnShowScaleLabX};
    x.rangeRows = {ui->lbXAxisDataType, ui->cbXAxisDataType, ui->lbXAxisMinValueAddr, ui->editXAxisMinValueAddr,
                   ui->btnXAxisMinValueAddr, ui->lbXAxisMaxValueAddr, ui->editXAxisMaxValueAddr,
                   ui->btnXAxisMaxValueAddr};
    m_X = AddPage(new ChartAxisPage(this, x));
    m_X->Bind(&d.xAxis);
    ChartAxisPage::Widgets y = ChartAxisPage::ValueAxis(ui);
    y.adjust = ui->ckbAdjustYAxisRange;
    y.dataType = ui->cbYAxisDataType;
    y.minAddr = ui->editYAxisMinValueAddr;
    y.maxAddr = ui->editYAxisMaxValueAddr;
    y.rangeRows = {ui->lbYAxisDataType, ui->cbYAxisDataType, ui->lbYAxisMinValueAddr, ui->editYAxisMinValueAddr,
                   ui->btnYAxisMinValueAddr, ui->lbYAxisMaxValueAddr, ui->editYAxisMaxValueAddr,
                   ui->btnYAxisMaxValueAddr};
    m_Y = AddPage(new ChartAxisPage(this, y));
    m_Y->Bind(&d.yAxis);
    // The page is not kept in a member because Check asks nothing of it. This chart has neither
    // scroll bar nor cursor line, so those arguments are left out.
    AddPage(new ChartLookPage(this))->Bind(&Edit().brush, &d, &d.curveBgColor, nullptr);
    UseConditions(&d.conditions);
    ui->scrlareaAxis->setBackgroundRole(QPalette::Light);
    ui->scrlareaAxis->setFrameShape(QFrame::NoFrame);
    Finish();
}

XYTrendChartDlg::~XYTrendChartDlg()
{
    // The widgets themselves belong to the dialog as its children; only the struct pointing to
    // them is freed.
    delete ui;
}

// Stops at the first failure and reports just that. Each axis has its numbers checked before its
// registers, and a minimum equal to the maximum is refused too. The record budget comes last and
// uses the curve count chosen on the page, because the records allowed per curve shrink as curves
// are added.
bool XYTrendChartDlg::Check(QString* failure)
{
    return m_Sampling->CheckTriggers(failure) && m_Curves->CheckAddresses(failure)
           && m_X->CheckRange(tr("x轴最小值为非整数"), tr("x轴最大值为非整数"), tr("x轴最小值不能大于等于最大值"),
                              failure)
           && m_X->CheckRegisters(tr("X轴最小值地址"), tr("X轴最大值地址"), false, failure)
           && m_Y->CheckRange(tr("Y轴最小值为非整数"), tr("Y轴最大值为非整数"), tr("Y轴最小值不能大于等于最大值"),
                              failure)
           && m_Y->CheckRegisters(tr("Y轴最小值地址"), tr("Y轴最大值地址"), false, failure) && m_Y->CheckUnit(failure)
           && CheckConditionAddresses(failure)
           && m_Sampling->CheckRecordBudget(m_Curves->ChosenCount(), tr("单条曲线记录数不能大于 (%1 / 曲线数)"),
                                            failure);
}
