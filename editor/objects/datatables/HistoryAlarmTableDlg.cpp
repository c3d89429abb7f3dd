/*
 * Fills the form from the table's data, lets the user edit it and writes the widgets back on OK.
 * Values take two routes: colours, titles and fonts are bound by pointer and edited in place by
 * buttons and pages, while check boxes, spin boxes and format boxes are copied in by the
 * constructor and back by WriteOwn(). Properties that are not offered have hidden widgets that
 * make the same round trip. The visibility of the column widgets follows three check boxes.
 */
#include "datatables/HistoryAlarmTableDlg.h"
#include "ui_historyalarmtabledlg.h"

#include "common/PropertyDialogKit.h"
#include "datatables/AlarmRangeWidgets.h"
#include "datatables/ColumnTitleRows.h"
#include "EditorGlobals.h"

#include <QButtonGroup>
#include <QCheckBox>

HistoryAlarmTableDlg::HistoryAlarmTableDlg(const HistoryAlarmTable* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::HistoryAlarmTableDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    // The pages and colour buttons below keep pointers into this data, so it must stay in place as
    // long as the dialog lives.
    HistoryAlarmTableData& d = Data();
    // the titles with their font, and the rows' font, of the language chosen
    AddPage(new ColumnTitleRows(
                this, {ui->cbColumnTitleLang, ui->cbColumnTitleFont, ui->cbColumnTitleFontSize,
                       {ui->editTimeDateColumnTitle, ui->editClearAlarmTDColTitle, ui->editAlarmMsgColumnTitle},
                       {ui->lbColumnTitleBgColor, ui->btnColumnTitleBgColor, ui->lbColumnTitleColor,
                        ui->btnColumnTitleColor}}))
        ->Bind(d.columnTitleFont, {d.timeDateColumnTitle, d.clearTimeDateColumnTitle, d.alarmMsgColumnTitle},
               d.columnTitleLang);
    // A second page on the same language box, so one choice switches title font and row font
    // together. With both widget lists empty, it handles only family and size.
    AddPage(new ColumnTitleRows(this, {ui->cbColumnTitleLang, ui->cbAlarmMsgFont, ui->cbAlarmMsgFontSize, {}, {}}))
        ->Bind(d.alarmMsgFont, {}, d.columnTitleLang);
    UseConditions(&d.conditions);

    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnBorderColor, &d.borderColor);
    ColourButton(ui->btnColumnTitleBgColor, &d.columnTitleBgColor);
    ColourButton(ui->btnAlarmClearColor, &d.alarmClearColor);
    ColourButton(ui->btnConfirmAlarmColor, &d.confirmAlarmColor);
    // Only the button's look is set here. ColourButton() binds one colour, but the title colour is
    // stored once per language, so ConnectOwn() handles the click.
    Utility::SetBtnColor(ui->btnColumnTitleColor, d.columnTitleFont[0].color);
    m_TimeOrder = new QButtonGroup(this);
    // The ids carry meaning: WriteOwn() stores timeSequence as true exactly when id 1 is checked.
    m_TimeOrder->addButton(ui->rdoTimePosSequence, 0);
    m_TimeOrder->addButton(ui->rdoTimeNegSequence, 1);
    (d.timeSequence ? ui->rdoTimeNegSequence : ui->rdoTimePosSequence)->setChecked(true);
    ui->ckbEnCtrlAddr->setChecked(d.enCtrlAddr);
    ui->ckbEnShowNumAlarmRepeat->setChecked(d.enShowNumAlarmRepeat);
    ui->ckbEnShowAlarmTotalTime->setChecked(d.enShowAlarmTotalTime);
    ui->ckbEnShowSeqNumberCol->setChecked(d.enShowSeqNumberCol);

    ui->ckbEnShowTimeDateColumn->setChecked(d.enShowTimeDateColumn);
    ui->ckbEnClearAlarmTDColumn->setChecked(d.enClearTimeDateColumn);
    ui->ckbEnFixedColumnWidth->setChecked(d.enFixedColumnWidth);
    ui->spinTimeDateColumnWidth->setValue(d.timeDateColumnWidth);
    ui->spinClearAlarmTDColWidth->setValue(d.clearTimeDateColumnWidth);
    ui->spinAlarmMsgColumnWidth->setValue(d.alarmMsgColumnWidth);
    // Needed once by hand, because the check boxes are not connected until ConnectOwn() and
    // setting them above does not run it.
    ShowColumnWidgets();
    ui->spinNumVisibleAlarmRows->setValue(d.numVisibleAlarmRows);
    const QStringList times{QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")};
    const QStringList dates{QStringLiteral("yy/MM/dd"), QStringLiteral("yyyy/MM/dd")};
    for (QComboBox* box : {ui->cbTimeShowFormat, ui->cbClearAlarmTimeFormat})
        box->addItems(times);
    for (QComboBox* box : {ui->cbDateShowFormat, ui->cbClearAlarmDateFormat})
        box->addItems(dates);
    DialogKit::ShowEntry(ui->cbTimeShowFormat, d.timeShowFormat);
    DialogKit::ShowEntry(ui->cbDateShowFormat, d.dateShowFormat);
    DialogKit::ShowEntry(ui->cbClearAlarmTimeFormat, d.clearTimeShowFormat);
    DialogKit::ShowEntry(ui->cbClearAlarmDateFormat, d.clearDateShowFormat);

    // the range of the alarm list is kept as stored
    AlarmRangeWidgets::Fill(this, Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    // Hidden, yet filled above: WriteOwn() reads most of these widgets back, so one left unfilled
    // would replace the stored property with the form's default on OK.
    DialogKit::SetVisible({ui->lbTimeSequence, ui->rdoTimePosSequence, ui->rdoTimeNegSequence, ui->ckbEnCtrlAddr,
                           ui->editCtrlAddr, ui->btnCtrlAddr, ui->ckbEnShowSeqNumberCol, ui->ckbEnShowNumAlarmRepeat,
                           ui->ckbEnShowAlarmTotalTime, ui->ckbEnShowAllAlarmMsg, ui->lbAlarmMsgShowRange,
                           ui->spinAlarmMsgStartIndex, ui->lbAlarmMsgFromTo, ui->spinAlarmMsgEndIndex},
                          false);
    Finish();
    // Connected last, so that filling the check boxes above does not count as a user's change to
    // them.
    ConnectOwn();
}

// Filling and writing back both use this set, so the range is read from the same widgets it was
// put into.
AlarmRangeWidgets::Widgets HistoryAlarmTableDlg::Range() const
{
    return {ui->ckbEnShowAllAlarmMsg, ui->spinAlarmMsgStartIndex, ui->spinAlarmMsgEndIndex};
}

HistoryAlarmTableDlg::~HistoryAlarmTableDlg()
{
    // The Ui object is no QObject and has no parent to delete it. The widgets it points to belong
    // to the dialog and go later, with the base class.
    delete ui;
}

// A width box needs both its column and fixed widths: with the raise time shown but fixed widths
// off, its title edit is visible and its width box is not. Hiding changes no value, so a width
// returns unchanged when its column is switched on again.
void HistoryAlarmTableDlg::ShowColumnWidgets()
{
    const bool fixed = ui->ckbEnFixedColumnWidth->isChecked();
    const bool raise = ui->ckbEnShowTimeDateColumn->isChecked();
    const bool clear = ui->ckbEnClearAlarmTDColumn->isChecked();
    ui->editTimeDateColumnTitle->setVisible(raise);
    ui->spinTimeDateColumnWidth->setVisible(raise && fixed);
    ui->editClearAlarmTDColTitle->setVisible(clear);
    ui->spinClearAlarmTDColWidth->setVisible(clear && fixed);
    ui->spinAlarmMsgColumnWidth->setVisible(fixed);
}

void HistoryAlarmTableDlg::ConnectOwn()
{
    // one title colour for every language
    connect(ui->btnColumnTitleColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        // A cancelled choice leaves the styles untouched and does not report a change.
        if (!DialogKit::PickColour(this, ui->btnColumnTitleColor, &chosen))
            return;
        // Written to every language, whichever one the box shows, because CompileToPanel() sends
        // the first style's colour as the colour of the title row.
        for (StcTextStyle& style : Data().columnTitleFont)
            style.color = chosen;
        Changed();
    });
    for (QCheckBox* box : {ui->ckbEnShowTimeDateColumn, ui->ckbEnClearAlarmTDColumn, ui->ckbEnFixedColumnWidth})
        connect(box, &QCheckBox::stateChanged, this, [this] { ShowColumnWidgets(); });
}

// Only the addresses of the display condition can stop OK; the control address is kept without a
// check here.
bool HistoryAlarmTableDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure);
}

// Copies back just what is not bound by pointer. Titles and fonts are stored by the WriteBack() of
// the two pages, and the colours are already in the data. A property added to the constructor's
// copied values needs its line here too, or edits to it are lost.
void HistoryAlarmTableDlg::WriteOwn()
{
    HistoryAlarmTableData& d = Data();
    // With no button checked, checkedId() is -1 and the order becomes false.
    d.timeSequence = m_TimeOrder->checkedId() == 1;
    d.enCtrlAddr = ui->ckbEnCtrlAddr->isChecked();
    d.enShowNumAlarmRepeat = ui->ckbEnShowNumAlarmRepeat->isChecked();
    d.enShowAlarmTotalTime = ui->ckbEnShowAlarmTotalTime->isChecked();
    d.enShowTimeDateColumn = ui->ckbEnShowTimeDateColumn->isChecked();
    d.enClearTimeDateColumn = ui->ckbEnClearAlarmTDColumn->isChecked();
    d.enFixedColumnWidth = ui->ckbEnFixedColumnWidth->isChecked();
    d.enShowSeqNumberCol = ui->ckbEnShowSeqNumberCol->isChecked();
    d.timeDateColumnWidth = quint16(ui->spinTimeDateColumnWidth->value());
    d.clearTimeDateColumnWidth = quint16(ui->spinClearAlarmTDColWidth->value());
    d.alarmMsgColumnWidth = quint16(ui->spinAlarmMsgColumnWidth->value());
    d.numVisibleAlarmRows = quint8(ui->spinNumVisibleAlarmRows->value());
    d.timeShowFormat = ui->cbTimeShowFormat->currentText();
    d.dateShowFormat = ui->cbDateShowFormat->currentText();
    d.clearTimeShowFormat = ui->cbClearAlarmTimeFormat->currentText();
    d.clearDateShowFormat = ui->cbClearAlarmDateFormat->currentText();
    AlarmRangeWidgets::Write(Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    // drawn in the editor's language again
    d.columnTitleLang = quint8(PropertyDialogKit::MainDisplayLanguage());
}
