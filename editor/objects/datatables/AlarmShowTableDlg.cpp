/*
 * Loads a copy of the table's properties into the form, keeps dependent widgets in step and
 * collects the values again in WriteOwn. Fonts, titles and colours are bound to fields of Data()
 * in the constructor, so WriteOwn leaves them alone and reads the remaining widgets.
 * ShowColumnWidgets decides which column widgets are visible, once while loading and again
 * whenever one of its two check boxes changes.
 */
#include "datatables/AlarmShowTableDlg.h"
#include "ui_alarmshowtabledlg.h"

#include "common/PropertyDialogKit.h"
#include "datatables/AlarmRangeWidgets.h"
#include "datatables/ColumnTitleRows.h"
#include "EditorGlobals.h"

#include <QButtonGroup>
#include <QCheckBox>

AlarmShowTableDlg::AlarmShowTableDlg(const AlarmShowTable* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::AlarmShowTableDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart", "AlarmShow");
    AlarmShowTableData& d = Data();
    // the titles with their font, and the rows' font, of the language chosen
    AddPage(new ColumnTitleRows(
                this, {ui->cbColumnTitleLang, ui->cbColumnTitleFont, ui->cbColumnTitleFontSize,
                       {ui->editTimeDateColumn, ui->editAlarmMsgColumn},
                       {ui->lbColumnTitleBgColor, ui->btnColumnTitleBgColor, ui->lbColumnTitleColor,
                        ui->btnColumnTitleColor}}))
        ->Bind(d.columnTitleFont, {d.timeDateColumnTitle, d.alarmMsgColumnTitle}, d.columnTitleLang);
    // This second set shares the language box with the first, so one language choice serves both
    // the title font and the row font. The empty lists are there because rows have no titles or
    // colours to edit here.
    AddPage(new ColumnTitleRows(this, {ui->cbColumnTitleLang, ui->cbAlarmMsgFont, ui->cbAlarmMsgFontSize, {}, {}}))
        ->Bind(d.alarmMsgFont, {}, d.columnTitleLang);
    UseConditions(&d.conditions);

    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnBorderColor, &d.borderColor);
    ColourButton(ui->btnColumnTitleBgColor, &d.columnTitleBgColor);
    // This button is only painted here, not bound like the ones above, because a pick has to reach
    // six styles; ConnectOwn does that.
    Utility::SetBtnColor(ui->btnColumnTitleColor, d.columnTitleFont[0].color);
    // The ids carry the meaning: WriteOwn stores timeSequence as true when id 1 is checked, so
    // they must stay in step with the selection below.
    m_TimeOrder = new QButtonGroup(this);
    m_TimeOrder->addButton(ui->rdoTimePosSequence, 0);
    m_TimeOrder->addButton(ui->rdoTimeNegSequence, 1);
    (d.timeSequence ? ui->rdoTimeNegSequence : ui->rdoTimePosSequence)->setChecked(true);

    ui->ckbEnShowTimeDateColumn->setChecked(d.enShowTimeDateColumn);
    ui->ckbEnFixedColumnWidth->setChecked(d.enFixedColumnWidth);
    ui->spinTimeDateColumnWidth->setValue(d.timeDateColumnWidth);
    ui->spinAlarmMsgColumnWidth->setValue(d.alarmMsgColumnWidth);
    // Called by hand after both check boxes are set, since their signals are not connected until
    // ConnectOwn.
    ShowColumnWidgets();
    ui->spinNumVisibleAlarmRows->setValue(d.numVisibleAlarmRows);
    // The entry texts are the stored formats themselves: WriteOwn saves currentText, so rewording
    // an entry changes what goes into the project and to the panel.
    ui->cbTimeShowFormat->addItems({QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss")});
    ui->cbDateShowFormat->addItems({QStringLiteral("yy/MM/dd"), QStringLiteral("yyyy/MM/dd")});
    DialogKit::ShowEntry(ui->cbTimeShowFormat, d.timeShowFormat);
    DialogKit::ShowEntry(ui->cbDateShowFormat, d.dateShowFormat);

    // the range of the alarm list is kept as stored
    AlarmRangeWidgets::Fill(this, Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    // Hidden widgets still need their values, because WriteOwn reads them back like the visible
    // ones; without the loading above, the form's initial values would be stored.
    DialogKit::SetVisible({ui->lbTimeSequence, ui->rdoTimePosSequence, ui->rdoTimeNegSequence,
                           ui->ckbEnShowAllAlarmMsg, ui->lbAlarmMsgShowRange, ui->spinAlarmMsgStartIndex,
                           ui->lbAlarmMsgFromTo, ui->spinAlarmMsgEndIndex},
                          false);
    Finish();
    // Connected last, so that setting the initial values above does not run these handlers.
    ConnectOwn();
}

// Fill and Write both get their widgets here, which keeps them on the same three boxes.
AlarmRangeWidgets::Widgets AlarmShowTableDlg::Range() const
{
    return {ui->ckbEnShowAllAlarmMsg, ui->spinAlarmMsgStartIndex, ui->spinAlarmMsgEndIndex};
}

AlarmShowTableDlg::~AlarmShowTableDlg()
{
    delete ui;
}

// The time/date width needs both boxes checked, the message width only the fixed one. This mirrors
// ColumnWidths, where a fixed message width still counts with the time/date column hidden.
void AlarmShowTableDlg::ShowColumnWidgets()
{
    const bool time = ui->ckbEnShowTimeDateColumn->isChecked();
    const bool fixed = ui->ckbEnFixedColumnWidth->isChecked();
    DialogKit::SetVisible({ui->lbTimeDateColumn, ui->editTimeDateColumn}, time);
    ui->spinTimeDateColumnWidth->setVisible(time && fixed);
    ui->spinAlarmMsgColumnWidth->setVisible(fixed);
}

void AlarmShowTableDlg::ConnectOwn()
{
    // one title colour for every language
    connect(ui->btnColumnTitleColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        // A cancelled pick leaves before any style is touched.
        if (!DialogKit::PickColour(this, ui->btnColumnTitleColor, &chosen))
            return;
        for (StcTextStyle& style : Data().columnTitleFont)
            style.color = chosen;
        Changed();
    });
    connect(ui->ckbEnShowTimeDateColumn, &QCheckBox::stateChanged, this, [this] { ShowColumnWidgets(); });
    connect(ui->ckbEnFixedColumnWidth, &QCheckBox::stateChanged, this, [this] { ShowColumnWidgets(); });
}

bool AlarmShowTableDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure);
}

// Width boxes are read even while hidden, so a width of 80 survives switching fixed widths off and
// is there when they are switched on again.
void AlarmShowTableDlg::WriteOwn()
{
    AlarmShowTableData& d = Data();
    d.timeSequence = m_TimeOrder->checkedId() == 1;
    d.enShowTimeDateColumn = ui->ckbEnShowTimeDateColumn->isChecked();
    d.enFixedColumnWidth = ui->ckbEnFixedColumnWidth->isChecked();
    d.timeDateColumnWidth = quint16(ui->spinTimeDateColumnWidth->value());
    d.alarmMsgColumnWidth = quint16(ui->spinAlarmMsgColumnWidth->value());
    d.numVisibleAlarmRows = quint8(ui->spinNumVisibleAlarmRows->value());
    d.timeShowFormat = ui->cbTimeShowFormat->currentText();
    d.dateShowFormat = ui->cbDateShowFormat->currentText();
    AlarmRangeWidgets::Write(Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    // drawn in the editor's language again
    d.columnTitleLang = quint8(PropertyDialogKit::MainDisplayLanguage());
}
