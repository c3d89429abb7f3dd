/*
 * Connects the XY curve chart's form to the dialog's working data. The constructor adds one page
 * for the curves, one for each axis and one for the look, and binds each to its part of Data().
 * Only the refresh settings are handled here directly. On OK, Check asks the pages in turn and
 * WriteOwn stores the refresh settings.
 */
#include "xycurvesbars/XYCurveChartDlg.h"

#include "charts/ChartAxisPage.h"
#include "charts/ChartLookPage.h"
#include "DialogKit.h"
#include "ui_xycurvechartdlg.h"
#include "xycurvesbars/XYCurvePages.h"

#include <QPalette>

XYCurveChartDlg::XYCurveChartDlg(const XYCurveChart* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::XYCurveChartDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    XYCurveChartData& d = Data();
    m_Curves = AddPage(new XYCurvePages(this));
    // XYCurvePages uses the bound pointer untested when it loads and connects, so binding comes
    // right after the page is added.
    m_Curves->Bind(&d);
    m_X = AddPage(new ChartAxisPage(this, ChartAxisPage::XYAxisX(ui)));
    m_X->Bind(&d.xAxis);
    m_Y = AddPage(new ChartAxisPage(this, ChartAxisPage::XYAxisY(ui)));
    m_Y->Bind(&d.yAxis);
    AddPage(new ChartLookPage(this))->Bind(&Edit().brush, &d, &d.curveBgColor, nullptr);
    UseConditions(&d.conditions);
    ui->scrlareaAxis->setBackgroundRole(QPalette::Light);
    ui->scrlareaAxis->setFrameShape(QFrame::NoFrame);
    (d.autoUpdate ? ui->ckbAutoUpdate : ui->ckbNonautoUpdate)->setChecked(true);
    ui->spinSamplePeriod->setValue(d.samplePeriod);
    LoadAddressFields();
    RestrictAddressFields();
    for (QLineEdit* edit : {ui->editXAxisMinValueAddr, ui->editXAxisMaxValueAddr, ui->editYAxisMinValueAddr,
                            ui->editYAxisMaxValueAddr})
        AddressFields::TakeAddressCharacters(edit);
    // The connection to toggled is made further down, so the rows are set once by hand to match
    // the button checked above.
    ShowRefreshRows();
    Finish();
    connect(ui->ckbAutoUpdate, &QCheckBox::toggled, this, &XYCurveChartDlg::ShowRefreshRows);
    connect(ui->btnCtrlAddr, &QPushButton::clicked, this, [this] { PickAddressFor(ui->editCtrlAddr); });
}

XYCurveChartDlg::~XYCurveChartDlg()
{
    // The Ui structure is not a QObject and has no parent to delete it; the widgets it points to
    // belong to the dialog.
    delete ui;
}

void XYCurveChartDlg::ShowRefreshRows()
{
    const bool automatic = ui->ckbAutoUpdate->isChecked();
    DialogKit::SetVisible({ui->lbSamplePeriod, ui->spinSamplePeriod, ui->lbPeriodUnit}, automatic);
    DialogKit::SetVisible({ui->lbCtrlAddr, ui->editCtrlAddr, ui->btnCtrlAddr}, !automatic);
}

void XYCurveChartDlg::ReadChoices(XYCurveChartData& data) const
{
    // Whether the control word's address row applies depends on autoUpdate, so the form's current
    // choice is handed over here. The period affects no address row.
    data.autoUpdate = ui->ckbAutoUpdate->isChecked();
}

bool XYCurveChartDlg::Check(QString* failure)
{
    // a chart that refreshes by itself keeps its control word as it was
    if (!ui->ckbAutoUpdate->isChecked() && !CheckAddressFields(failure, {QStringLiteral("editCtrlAddr")}))
        return false;
    const QString xRange = tr("x轴最大、最小值输入错误。注意最小值不能大于等于最大值。");
    const QString yRange = tr("Y轴最大、最小值输入错误。注意最小值不能大于等于最大值。");
    // The chain stops at the first failing test, so the message in failure belongs to that one.
    // The curves' test also lays the points out in the working data, and that stays done when a
    // later test fails.
    return m_Curves->Check(failure) && m_X->CheckRange(xRange, xRange, xRange, failure)
           && m_X->CheckRegisters(tr("X轴最小值地址"), tr("X轴最大值地址"), false, failure)
           && m_Y->CheckRange(yRange, yRange, yRange, failure)
           && m_Y->CheckRegisters(tr("Y轴最小值地址"), tr("Y轴最大值地址"), false, failure) && m_Y->CheckUnit(failure)
           && CheckConditionAddresses(failure);
}

void XYCurveChartDlg::WriteOwn()
{
    XYCurveChartData& d = Data();
    d.autoUpdate = ui->ckbAutoUpdate->isChecked();
    d.samplePeriod = ui->spinSamplePeriod->value();
}
