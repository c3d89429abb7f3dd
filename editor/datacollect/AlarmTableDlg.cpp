/*
 * Lets the user edit the project's alarm list on a copy, m_Alarms, with one table row per alarm at
 * the same index. Every change has to reach both the copy and the table, or later edits and
 * deletions hit the wrong alarm. AlarmItemDlg supplies new and changed records, AlarmCsvFile
 * converts the list to and from CSV rows. accept hands the copy back to the AlarmItemTable, fits
 * the objects that show a range of alarms to the new length and marks the project as modified; a
 * cancelled dialog leaves the project's list as it was.
 */
#include "AlarmTableDlg.h"
#include "Platform.h"
#include "ui_alarmtabledlg.h"

#include "AlarmCsvFile.h"
#include "AlarmItemDlg.h"
#include "AlarmItemTable.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "MultiLang.h"
#include "MyTableWidgetItem.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/HistoryAlarmTable.h"
#include "messages/RollAlarmBar.h"

#include <QHeaderView>

namespace AlarmTableForm {

// Address, condition, message, text colour and scan time, in the order ShowRow fills them.
constexpr int Columns = 5;

// A function and not a constant, so that the text is translated when a file dialog opens, with the
// interface language then in use.
QString Filter()
{
    return AlarmTableDlg::tr("表格文件(*.csv)");
}

} // namespace AlarmTableForm

// Signals are connected after the widgets are filled, so nothing below runs a slot and the
// visibility of the pop-up list is set by hand.
AlarmTableDlg::AlarmTableDlg(AlarmItemTable* table, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AlarmTableDlg)
    , m_Table(table)
    , m_Alarms(table->alarms)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    setWindowTitle(tr("报警列表"));
    if (g_HMI)
        ui->cbLang->addItems(g_HMI->multiLang->UsedNames());
    ui->cbLang->setCurrentIndex(0);
    // Needs the language combo filled and set, because ShowRow takes the message of the language
    // selected there.
    ShowAllRows();
    const int widths[AlarmTableForm::Columns] = {100, 140, 300, 80, 80};
    for (int column = 0; column < AlarmTableForm::Columns; ++column)
        ui->tableAlarmItem->setColumnWidth(column, widths[column]);
    ui->tableAlarmItem->horizontalHeader()->setStretchLastSection(true);
    ui->tableAlarmItem->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ui->ckbIsSkipPopForm->setChecked(table->popupOnAlarm);
    ui->cbPopForm->setVisible(table->popupOnAlarm);
    ui->cbPopForm->addItems(AlarmItemDlg::ScreenEntries(true));
    // The stored number is matched together with its colon, as the entries are written "NNN:name";
    // a bare prefix could hit a longer number.
    const int window = ui->cbPopForm->findText(table->popupNumber + QLatin1Char(':'), Qt::MatchStartsWith);
    if (window >= 0)
        ui->cbPopForm->setCurrentIndex(window);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AlarmTableDlg::cbLangIndexChanged);
    connect(ui->btnNew, &QPushButton::clicked, this, &AlarmTableDlg::btnNewClicked);
    connect(ui->btnEdit, &QPushButton::clicked, this, &AlarmTableDlg::btnEditClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &AlarmTableDlg::btnDeleteClicked);
    connect(ui->btnDelAll, &QPushButton::clicked, this, &AlarmTableDlg::btnDelAllClicked);
    connect(ui->btnImport, &QPushButton::clicked, this, &AlarmTableDlg::btnImportClicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &AlarmTableDlg::btnExportClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &AlarmTableDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &AlarmTableDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &AlarmTableDlg::btnHelpClicked);
    connect(ui->tableAlarmItem, &QTableWidget::cellDoubleClicked, this, &AlarmTableDlg::tableAlarmItemDoubleClicked);
    connect(ui->ckbIsSkipPopForm, &QCheckBox::stateChanged, this, &AlarmTableDlg::ckbIsSkipPopFormStateChanged);
}

AlarmTableDlg::~AlarmTableDlg()
{
    delete ui;
}

// Works from the alarm type's name, which is turned back into its code, so the name has to be in
// the language GetAlarmType understands. Limits 10 and 50 give "10 ≤ x ≤ 50" for a value in range.
// An unknown name gives an empty text.
QString AlarmTableDlg::GetConditionText(const QString& alarmTypeName, const QString& fixedValue,
                                        const QString& lowerLimit, const QString& upperLimit)
{
    switch (Utility::GetAlarmType(alarmTypeName)) {
    case AlarmType_BitOn:
    case AlarmType_BitOff:
        return alarmTypeName;
    case AlarmType_FixedValue:
        return QStringLiteral("x = %1").arg(fixedValue);
    case AlarmType_InRange:
        // Both limits go in with one arg call, so a "%" sequence inside the first is not taken for
        // a place to fill.
        return QStringLiteral("%1 ≤ x ≤ %2").arg(lowerLimit, upperLimit);
    case AlarmType_OutOfRange:
        return tr("x < %1 或 x > %2").arg(lowerLimit, upperLimit);
    default:
        return QString();
    }
}

// Adds to the table alone; the caller must append the same alarm to m_Alarms to keep the indexes
// equal.
void AlarmTableDlg::AppendRow(const StcAlarmItem& alarm)
{
    const int row = ui->tableAlarmItem->rowCount();
    ui->tableAlarmItem->insertRow(row);
    ui->tableAlarmItem->setVerticalHeaderItem(row, new MyTableWidgetItem(QString::number(row + 1)));
    ShowRow(row, alarm);
}

void AlarmTableDlg::ShowAllRows()
{
    // one resize of the table: inserting 65535 rows one by one moves the
    // rows below each time
    QTableWidget* table = ui->tableAlarmItem;
    table->setUpdatesEnabled(false);
    // Takes the row count from m_Alarms, so the list must be complete before the call.
    table->setRowCount(m_Alarms.size());
    for (int row = 0; row < m_Alarms.size(); ++row) {
        table->setVerticalHeaderItem(row, new MyTableWidgetItem(QString::number(row + 1)));
        ShowRow(row, m_Alarms.at(row));
    }
    table->setUpdatesEnabled(true);
}

// Draws the alarm it is given and does not look at m_Alarms, so callers may show a row before
// storing it. The table owns the items set here and deletes those they replace.
void AlarmTableDlg::ShowRow(int row, const StcAlarmItem& alarm)
{
    // A combo without entries reports -1, which becomes language 0 here.
    const int lang = qBound(0, ui->cbLang->currentIndex(), StcAlarmItem::LangCount - 1);
    QTableWidget* table = ui->tableAlarmItem;
    table->setItem(row, 0, new MyTableWidgetItem(Utility::GetAddrText(alarm.addr)));
    table->setItem(row, 1, new MyTableWidgetItem(GetConditionText(Utility::GetAlarmTypeName(quint8(alarm.alarmType)),
                                                                  alarm.fixedValue, alarm.lowerLimit,
                                                                  alarm.upperLimit)));
    table->setItem(row, 2, new MyTableWidgetItem(alarm.messages[lang]));
    auto* colour = new MyTableWidgetItem(QString());
    colour->setBackground(alarm.textColor);
    table->setItem(row, 3, colour);
    table->setItem(row, 4, new MyTableWidgetItem(QString::number(alarm.scanTime)));
}

// Header items move with their rows: after deleting the second of four rows the headers would read
// 1, 3, 4.
void AlarmTableDlg::RenumberRows()
{
    for (int row = 0; row < ui->tableAlarmItem->rowCount(); ++row)
        ui->tableAlarmItem->setVerticalHeaderItem(row, new MyTableWidgetItem(QString::number(row + 1)));
}

// Empties the table and the list together, so neither is left with rows the other lacks.
void AlarmTableDlg::ClearRows()
{
    ui->tableAlarmItem->clearContents();
    ui->tableAlarmItem->setRowCount(0);
    m_Alarms.clear();
}

void AlarmTableDlg::cbLangIndexChanged(int index)
{
    if (index < 0 || index >= StcAlarmItem::LangCount)
        return;
    // The message is the one column that depends on the project language, so the other cells stay.
    for (int row = 0; row < m_Alarms.size(); ++row)
        ui->tableAlarmItem->setItem(row, 2, new MyTableWidgetItem(m_Alarms.at(row).messages[index]));
}

void AlarmTableDlg::btnNewClicked()
{
    // Checked before the dialog opens, so nobody fills in an alarm that could not be added.
    if (m_Alarms.size() >= AlarmItemTable::MaxAlarms) {
        UiService::Information(this, tr("提示"), tr("报警条数已达上限65535！"));
        return;
    }
    StcAlarmItem alarm;
    // The alarm dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new AlarmItemDlg(&alarm, true, this)) != QDialog::Accepted)
        return;
    // One answer may create several rows: the record serves as a template whose address moves on
    // after each row.
    const int count = alarm.consecutiveCount;
    for (int i = 0; i < count; ++i) {
        StcAlarmItem added = alarm;
        // Each row stands for one alarm from here on, whatever count was entered.
        added.consecutiveCount = 1;
        AppendRow(added);
        m_Alarms.append(added);
        // Leaving before the address step matters: after the last alarm there is no next address
        // to check, and a run that ends exactly at the register limit would otherwise draw a
        // warning.
        if (m_Alarms.size() >= AlarmItemTable::MaxAlarms || i == count - 1)
            break;
        // the next alarm sits one value further on; the range check warns
        // where the register ends
        const StcAddr previous = alarm.addr;
        // The check starts from a copy because its result is written into alarm.addr. With a type
        // of two registers, three alarms lie 0, 2 and 4 registers after the first address. If the
        // check fails, the rows added so far stay.
        if (!Utility::CheckAddrRange(previous, uint(Utility::GetRegCount(quint8(alarm.dataType))),
                                     alarm.addr.addrText, 2))
            break;
    }
}

void AlarmTableDlg::EditAlarm(int row)
{
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= m_Alarms.size())
        return;
    // The dialog writes some settings into its record at once, even if it is cancelled later.
    // Handing it a copy keeps those out of the list.
    StcAlarmItem alarm = m_Alarms.at(row);
    if (UiService::Instance()->Exec(new AlarmItemDlg(&alarm, false, this)) != QDialog::Accepted)
        return;
    alarm.consecutiveCount = 1;
    ShowRow(row, alarm);
    m_Alarms[row] = alarm;
}

void AlarmTableDlg::btnEditClicked()
{
    EditAlarm(ui->tableAlarmItem->currentRow());
}

void AlarmTableDlg::tableAlarmItemDoubleClicked(int row, int /*column*/)
{
    EditAlarm(row);
}

void AlarmTableDlg::btnDeleteClicked()
{
    const int row = ui->tableAlarmItem->currentRow();
    // Tested before the question, so that without a selected row no confirmation appears.
    if (row < 0 || row >= m_Alarms.size())
        return;
    if (UiService::Question(this, tr("询问"), tr("是否确定删除所选报警项？")) != QMessageBox::Yes)
        return;
    ui->tableAlarmItem->removeRow(row);
    RenumberRows();
    // Removes the same index as in the table; both have to go before another slot uses a row
    // number.
    m_Alarms.removeAt(row);
}

void AlarmTableDlg::btnDelAllClicked()
{
    if (UiService::Question(this, tr("询问"), tr("是否确定删除全部报警项？")) != QMessageBox::Yes)
        return;
    ClearRows();
}

void AlarmTableDlg::btnExportClicked()
{
    const QString path = DialogKit::AskSavePath(this, tr("导出报警列表"), Platform::DesktopDir(),
                                                AlarmTableForm::Filter(), QStringLiteral("csv"));
    // An empty path means the user closed the file dialog without choosing.
    if (path.isEmpty())
        return;
    // Writes the list as it stands in the dialog, including changes not yet confirmed with OK.
    if (Utility1::WriteCsv(path, AlarmCsvFile::Rows(m_Alarms)))
        UiService::Information(this, tr("提示"), tr("报警列表导出成功！"));
}

void AlarmTableDlg::btnImportClicked()
{
    const QString path =
        UiService::Instance()->GetOpenFileName(this, tr("导入报警列表"), QString(), AlarmTableForm::Filter());
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    // A file that cannot be read ends the import here, before the present list is touched.
    if (!Utility1::ReadCsv(path, rows))
        return;
    // The whole file is turned into alarms before anything is cleared, so a wrong signature or
    // header leaves the list unchanged.
    const AlarmCsvFile::Import import = AlarmCsvFile::Read(rows, AlarmItemTable::MaxAlarms);
    if (import.result == AlarmCsvFile::Import::Read || import.result == AlarmCsvFile::Import::RowRefused) {
        // an import replaces the list, up to a refused row
        ClearRows();
        // Has to follow ClearRows, which empties m_Alarms too, and precede ShowAllRows, which
        // draws from it.
        m_Alarms = import.alarms;
        ShowAllRows();
    }
    // Shown for every outcome of the parsing, so a partial import is reported as well.
    UiService::Information(this, tr("提示"), AlarmCsvFile::Message(import));
}

void AlarmTableDlg::ckbIsSkipPopFormStateChanged(int state)
{
    // the project takes the option at OK, with the rest of the list
    ui->cbPopForm->setVisible(state != Qt::Unchecked);
}

void AlarmTableDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/AlarmTable.htm"), this);
}

namespace AlarmTableRanges {

// The objects of type T that show a range of the list keep it within the
// list: a last alarm beyond it becomes the list's last (kept in eight bits,
// so 255 for an empty list), a first one beyond the last becomes 0.
template<typename T>
void KeepWithin(int count)
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    // The lookup is by type code and yields the base class; the cast picks out the objects that
    // really are a T.
    for (GraphicsItem* item : g_HMI->editForm->ControlList(T::Type)) {
        auto* object = dynamic_cast<T*>(item);
        if (!object)
            continue;
        // The end is corrected first because the start is then compared with the corrected value.
        // With 10 alarms, a range of 15 to 20 first ends at 9, and then 15 lies beyond 9 and
        // becomes 0.
        if (int(object->alarmMsgEndIndex) >= count)
            object->alarmMsgEndIndex = quint8(count - 1);
        if (object->alarmMsgStartIndex > object->alarmMsgEndIndex)
            object->alarmMsgStartIndex = 0;
    }
}

} // namespace AlarmTableRanges

// The one place where the dialog's work reaches the project. The ranges are fitted to the length
// of the list just stored.
void AlarmTableDlg::accept()
{
    m_Table->alarms = m_Alarms;
    AlarmTableRanges::KeepWithin<AlarmShowTable>(m_Alarms.size());
    AlarmTableRanges::KeepWithin<RollAlarmBar>(m_Alarms.size());
    AlarmTableRanges::KeepWithin<HistoryAlarmTable>(m_Alarms.size());
    m_Table->popupOnAlarm = ui->ckbIsSkipPopForm->isChecked();
    // Position and number of the selected window are stored even while the option is off; without
    // any pop-up window they are -1 and empty.
    m_Table->popupPos = qint16(ui->cbPopForm->currentIndex());
    m_Table->popupNumber = AlarmItemDlg::EntryNumber(ui->cbPopForm->currentText());
    // Set on each OK, whether or not the list was changed.
    QNProject::SetModified(4, true);
    QDialog::accept();
}
