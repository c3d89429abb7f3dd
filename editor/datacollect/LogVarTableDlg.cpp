/*
 * Edits the project's log variables in a working list, shows them in a table and exchanges them as
 * CSV rows. New, edit and delete change a table row and the list entry at the same index together.
 * Export turns the working list into a signature row, a header row and numbered data rows; import
 * checks the same layout in that order and then replaces the working list. The project's table is
 * touched only in accept().
 */
#include "LogVarTableDlg.h"
#include "Platform.h"
#include "ui_logvartabledlg.h"

#include "DialogKit.h"
#include "HelpLauncher.h"
#include "LogVarTable.h"
#include "LogVariableDlg.h"
#include "MyTableWidgetItem.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QHeaderView>

namespace LogVarTableCsv {

// The headers of each interface language, as the table's columns name them.
const char* const Headers[] = {QT_TRANSLATE_NOOP("LogVarTableDlg", "序号"),
                               QT_TRANSLATE_NOOP("LogVarTableDlg", "日志变量名"),
                               QT_TRANSLATE_NOOP("LogVarTableDlg", "地址类型"),
                               QT_TRANSLATE_NOOP("LogVarTableDlg", "连接地址")};
// ImportRows() compares these by position, so they must keep the order of the table's columns.
const char* const EnglishHeaders[] = {"NO", "Variable Name", "Address Type", "Address"};
// Row 0 holds the signature and row 1 the headers.
constexpr int FirstDataLine = 2;

QString Filter()
{
    // Called through the dialog class so that the text is looked up in that class's translation
    // context.
    return LogVarTableDlg::tr("表格文件(*.csv)");
}

} // namespace LogVarTableCsv

LogVarTableDlg::LogVarTableDlg(LogVarTable* table, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LogVarTableDlg)
    , m_Table(table)
    , m_Variables(table->variables)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    setWindowTitle(tr("日志变量表"));
    ui->tableLogVar->horizontalHeader()->setStretchLastSection(true);
    // The loop runs over the copy, so rows and entries match from the start.
    for (const StcLogVarItem& item : m_Variables)
        AppendRow(item);
    const int widths[] = {60, 110, 80, 150};
    for (int column = 0; column < 4; ++column)
        ui->tableLogVar->setColumnWidth(column, widths[column]);
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &LogVarTableDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &LogVarTableDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &LogVarTableDlg::btnHelpClicked);
    connect(ui->btnNew, &QPushButton::clicked, this, &LogVarTableDlg::btnNewClicked);
    connect(ui->btnEdit, &QPushButton::clicked, this, &LogVarTableDlg::btnEditClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &LogVarTableDlg::btnDeleteClicked);
    connect(ui->btnDelAll, &QPushButton::clicked, this, &LogVarTableDlg::btnDelAllClicked);
    connect(ui->btnImport, &QPushButton::clicked, this, &LogVarTableDlg::btnImportClicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &LogVarTableDlg::btnExportClicked);
    connect(ui->tableLogVar, &QTableWidget::cellDoubleClicked, this, &LogVarTableDlg::tableLogVarDoubleClicked);
}

LogVarTableDlg::~LogVarTableDlg()
{
    delete ui;
}

QString LogVarTableDlg::KindText(quint8 addrType)
{
    // Any value other than 1 counts as a bit. The text also goes into the CSV file, where
    // ImportRows() recognises the kind by the word itself, so new wording here has to be added
    // there too.
    return addrType == 1 ? tr("字") : tr("位");
}

bool LogVarTableDlg::EditVariable(StcLogVarItem& item)
{
    // The variable dialog deletes itself when it closes.
    return UiService::Instance()->Exec(new LogVariableDlg(&item, this)) == QDialog::Accepted;
}

void LogVarTableDlg::AppendRow(const StcLogVarItem& item)
{
    const int row = ui->tableLogVar->rowCount();
    ui->tableLogVar->insertRow(row);
    // The running number is an ordinary cell in column 0. ShowRow() leaves it alone, so editing a
    // row keeps its number.
    ui->tableLogVar->setItem(row, 0, new MyTableWidgetItem(QString::number(row + 1)));
    ShowRow(row, item);
}

void LogVarTableDlg::ShowRow(int row, const StcLogVarItem& item)
{
    ui->tableLogVar->setItem(row, 1, new MyTableWidgetItem(item.name));
    ui->tableLogVar->setItem(row, 2, new MyTableWidgetItem(KindText(item.addrType)));
    ui->tableLogVar->setItem(row, 3, new MyTableWidgetItem(Utility::GetAddrText(item.addr)));
}

void LogVarTableDlg::RenumberRows()
{
    // The numbers are cell texts and do not follow a removal by themselves: 1, 2, 4 becomes 1, 2,
    // 3.
    for (int row = 0; row < ui->tableLogVar->rowCount(); ++row)
        ui->tableLogVar->setItem(row, 0, new MyTableWidgetItem(QString::number(row + 1)));
}

void LogVarTableDlg::btnNewClicked()
{
    if (m_Variables.size() >= LogVarTable::MaxVariables) {
        UiService::Information(this, tr("提示"), tr("日志变量数已达上限255！"));
        return;
    }
    // The new variable joins the table and the list only after the dialog is confirmed, so Cancel
    // leaves no empty row.
    StcLogVarItem item;
    if (!EditVariable(item))
        return;
    AppendRow(item);
    m_Variables.append(item);
}

void LogVarTableDlg::EditRow(int row)
{
    if (row < 0 || row >= m_Variables.size())
        return;
    // The dialog gets a copy, and the list entry is replaced only after it is confirmed.
    StcLogVarItem item = m_Variables.at(row);
    if (!EditVariable(item))
        return;
    ShowRow(row, item);
    m_Variables[row] = item;
}

void LogVarTableDlg::btnEditClicked()
{
    EditRow(ui->tableLogVar->currentRow());
}

void LogVarTableDlg::tableLogVarDoubleClicked(int row, int /*column*/)
{
    EditRow(row);
}

void LogVarTableDlg::btnDeleteClicked()
{
    const int row = ui->tableLogVar->currentRow();
    // Tested before the question, so nothing is asked when no row is current.
    if (row < 0 || row >= m_Variables.size())
        return;
    if (UiService::Question(this, tr("询问"), tr("是否确定删除所选日志变量？")) == QMessageBox::No)
        return;
    ui->tableLogVar->removeRow(row);
    RenumberRows();
    m_Variables.removeAt(row);
}

void LogVarTableDlg::btnDelAllClicked()
{
    if (UiService::Question(this, tr("询问"), tr("是否确定删除全部日志变量？")) == QMessageBox::No)
        return;
    ui->tableLogVar->clearContents();
    ui->tableLogVar->setRowCount(0);
    m_Variables.clear();
}

QList<QStringList> LogVarTableDlg::CsvRows(const QList<StcLogVarItem>& variables)
{
    QList<QStringList> rows;
    // The signature stands alone in its row and is the first thing ImportRows() looks at.
    rows.append(QStringList{QString::fromLatin1(CsvSignature)});
    QStringList headers;
    // The array holds source texts that are only marked for translation; tr() turns them into the
    // interface language here.
    for (const char* header : LogVarTableCsv::Headers)
        headers << tr(header);
    rows.append(headers);
    for (int i = 0; i < variables.size(); ++i) {
        const StcLogVarItem& item = variables.at(i);
        // Numbers start at 1 and have no gaps, which the import relies on to find the end of the
        // list. Two variables give four rows in total.
        rows.append(QStringList{QString::number(i + 1), item.name, KindText(item.addrType),
                                Utility::GetCsvAddrText(item.addr)});
    }
    return rows;
}

void LogVarTableDlg::btnExportClicked()
{
    const QString path = DialogKit::AskSavePath(this, tr("导出日志变量表"), Platform::DesktopDir(),
                                                LogVarTableCsv::Filter(), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The working list is exported, including changes not yet confirmed with OK. An empty list
    // gives just the signature and the headers, which can be imported again as an empty list.
    if (Utility1::WriteCsv(path, CsvRows(m_Variables)))
        UiService::Information(this, tr("提示"), tr("日志变量表导出成功！"));
}

void LogVarTableDlg::btnImportClicked()
{
    const QString path = UiService::Instance()->GetOpenFileName(
        this, tr("导入日志变量表"), Platform::DesktopDir(),
        LogVarTableCsv::Filter());
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    // A file that cannot be read leaves the working list unchanged.
    if (!Utility1::ReadCsv(path, rows))
        return;
    if (ImportRows(rows))
        UiService::Information(this, tr("提示"), tr("日志变量表导入成功！"));
}

bool LogVarTableDlg::ImportRows(const QList<QStringList>& rows)
{
    using namespace LogVarTableCsv;
    // The two isEmpty() tests come first because first() must not be called on an empty list.
    if (rows.isEmpty() || rows.first().isEmpty() || rows.first().first() != QLatin1String(CsvSignature)) {
        UiService::Information(this, tr("提示"), tr("该表格不是日志变量表，请重新打开！"));
        return false;
    }
    // The size tests guard the lambda: it runs only when row 1 exists and has at least four
    // fields, so at(i) stays in range. Further columns are ignored.
    const bool headersKnown = rows.size() > 1 && rows.at(1).size() >= 4 && [&] {
        for (int i = 0; i < 4; ++i) {
            const QString& header = rows.at(1).at(i);
            // the source text is the Chinese one
            if (header != QString::fromUtf8(Headers[i]) && header != QLatin1String(EnglishHeaders[i]))
                return false;
        }
        return true;
    }();
    if (!headersKnown) {
        UiService::Information(this, tr("提示"), tr("表格格式错误，不支持打开！"));
        return false;
    }
    // From here on the old working list is gone. If a later row is refused, the rows read before
    // it remain; the project's own table is still unchanged until OK.
    ui->tableLogVar->clearContents();
    ui->tableLogVar->setRowCount(0);
    m_Variables.clear();
    // Rows beyond the limit are left out, and the import still counts as successful.
    for (int line = FirstDataLine; line < rows.size() && m_Variables.size() < LogVarTable::MaxVariables; ++line) {
        const QStringList& fields = rows.at(line);
        const int number = line - FirstDataLine + 1;
        // the list ends at an empty line or one that is not the next number
        if (fields.isEmpty() || fields.first().toInt() != number)
            break;
        StcLogVarItem item;
        // value() gives an empty text for a missing field, so a short row reaches the check below
        // instead of reading out of range.
        const QString kind = fields.value(2);
        const bool word = kind == QStringLiteral("字") || kind == QLatin1String("Word");
        const bool bit = kind == QStringLiteral("位") || kind == QLatin1String("Bit");
        item.name = fields.value(1);
        // addrType and wordFlag state the same choice and must agree. wordFlag is set before
        // ParseCsvAddr() receives the address.
        item.addrType = word ? 1 : 0;
        item.addr.wordFlag = word;
        // The field count is tested first because at(3) needs a fourth field.
        if (fields.size() < 4 || item.name.isEmpty() || (!word && !bit)
            || !Utility::ParseCsvAddr(fields.at(3), item.addr)) {
            UiService::Information(
                this, tr("提示"),
                tr("该表格第%1条数据有误或连接地址与工程通讯设置不匹配，导入失败！").arg(number));
            return false;
        }
        AppendRow(item);
        m_Variables.append(item);
    }
    return true;
}

void LogVarTableDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/LogVarTable.htm"), this);
}

void LogVarTableDlg::accept()
{
    // The whole list is replaced at once. Nothing is checked here, since entries were confirmed in
    // their dialog or tested by the import when they were added.
    m_Table->variables = m_Variables;
    QNProject::SetModified(4, true);
    QDialog::accept();
}
