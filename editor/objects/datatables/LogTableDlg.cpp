/*
 * Fills the form from the edited table and brings the user's changes back into it by two ways. A
 * picked colour goes into the edited data at once, through the handlers of ConnectOwn. The widths,
 * the fixed-width choice, the font size and the row count wait in their widgets until WriteOwn
 * reads them.
 */
#include "datatables/LogTableDlg.h"
#include "ui_logtabledlg.h"

#include "datatables/ColumnTitleRows.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"

#include <QCheckBox>

LogTableDlg::LogTableDlg(const LogTable* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::LogTableDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    LogTableData& d = Data();
    m_Titles = AddPage(new ColumnTitleRows(
        this, {ui->cbLang, ui->cbTitleTextFont, ui->cbTitleFontSize,
               {ui->editTimeColumn, ui->editUserColumn, ui->editContentColumn},
               {ui->lbTitleBgColor, ui->btnTitleBgColor, ui->lbTitleFontColor, ui->btnTitleFontColor}}));
    m_Titles->Bind(d.titleTextFont, {d.timeColumn, d.userColumn, d.contentColumn}, 0);
    UseConditions(&d.conditions);

    Utility::SetBtnColor(ui->btnBgColor, Edit().brush.color());
    Utility::SetBtnColor(ui->btnBorderColor, d.borderColor);
    Utility::SetBtnColor(ui->btnTitleBgColor, d.titleBgColor.color());
    Utility::SetBtnColor(ui->btnTitleFontColor, d.titleTextFont[0].color);
    Utility::SetBtnColor(ui->btnFontColor, d.fontColor);
    // no wider than the panel
    const int panelWidth = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam->width : 800;
    // The limit has to come before the values, because a spin box cuts a value to its range. A
    // stored width of 900 on a panel 800 wide is shown as 800, and WriteOwn then stores 800.
    for (QSpinBox* spin : {ui->spinTimeWidth, ui->spinUserWidth, ui->spinContentWidth})
        spin->setMaximum(panelWidth);
    ui->ckbFixColumn->setChecked(d.fixColumn);
    ui->spinTimeWidth->setValue(d.timeWidth);
    ui->spinUserWidth->setValue(d.userWidth);
    ui->spinContentWidth->setValue(d.contentWidth);
    // Called by hand because the check box is not connected until ConnectOwn, after all widgets
    // are filled.
    ShowWidths(d.fixColumn);
    ui->cbFontSize->addItems(g_FontSizeList);
    // Filled although it is hidden below, since WriteOwn reads the size back from this box.
    DialogKit::ShowEntry(ui->cbFontSize, QString::number(d.fontSize));
    ui->lbFontSize->hide();
    ui->cbFontSize->hide();
    ui->spinRowCount->setValue(d.rowCount);
    Finish();
    ConnectOwn();
}

LogTableDlg::~LogTableDlg()
{
    // The form class is no QObject, so the dialog's parent-child clean-up does not reach it.
    delete ui;
}

// Hidden spin boxes keep their numbers and WriteOwn stores them all the same, so the widths are
// back when the box is ticked again.
void LogTableDlg::ShowWidths(bool shown)
{
    DialogKit::SetVisible({ui->spinTimeWidth, ui->spinUserWidth, ui->spinContentWidth}, shown);
}

void LogTableDlg::ConnectOwn()
{
    ColourPicked(ui->btnBgColor, [this](const QColor& c) { Edit().brush.setColor(c); });
    ColourPicked(ui->btnBorderColor, [this](const QColor& c) { Data().borderColor = c; });
    ColourPicked(ui->btnTitleBgColor, [this](const QColor& c) { Data().titleBgColor.setColor(c); });
    // the panel takes the first language's title colour for all
    ColourPicked(ui->btnTitleFontColor, [this](const QColor& c) { Data().titleTextFont[0].color = c; });
    ColourPicked(ui->btnFontColor, [this](const QColor& c) { Data().fontColor = c; });
    connect(ui->ckbFixColumn, &QCheckBox::stateChanged, this, [this](int state) { ShowWidths(state != 0); });
}

bool LogTableDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure);
}

void LogTableDlg::WriteOwn()
{
    LogTableData& d = Data();
    // drawn in the panel's default language from now on
    const int shownAtStart = g_HMI && g_HMI->hmiConfig ? g_HMI->hmiConfig->hmiStart.defaultLanguage : 0;
    // A default language outside 0 to 5 falls back to 0, as it does without a project.
    d.lang = quint8(shownAtStart >= 0 && shownAtStart < LogTableData::LangCount ? shownAtStart : 0);
    d.fixColumn = ui->ckbFixColumn->isChecked();
    d.timeWidth = quint16(ui->spinTimeWidth->value());
    d.userWidth = quint16(ui->spinUserWidth->value());
    d.contentWidth = quint16(ui->spinContentWidth->value());
    const int size = ui->cbFontSize->currentText().toInt();
    // Text that is no number gives 0 from toInt, and the stored size then stays.
    if (size > 0)
        d.fontSize = quint8(size);
    d.rowCount = quint8(ui->spinRowCount->value());
}
