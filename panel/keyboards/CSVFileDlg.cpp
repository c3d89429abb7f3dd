#include "CSVFileDlg.h"

#include "KeyBuff.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeCsvImport.h"
#include "StickFiles.h"
#include "Utility.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace CSVFileDlgTexts {

constexpr int ShownRows = 5;
constexpr int RowHeight = 49;

bool English()
{
    return PublicFnc::GetSysLanguage() == QLatin1String("English");
}

QString Text(const char* english, const char* chinese)
{
    return English() ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}

} // namespace CSVFileDlgTexts

CSVFileDlg::CSVFileDlg(QWidget* parent)
    : QWidget(parent)
{
    using namespace CSVFileDlgTexts;
    g_KeyBuff.OpenSysKey(KeyBuff::CsvImportDialog);
    setObjectName(QStringLiteral("CSVFileDlg"));
    resize(450, 370);
    // on top, frameless, past the window manager: still a child of its page
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    setFont(font);

    m_Files = new QTableWidget(ShownRows, 1, this);
    m_Files->setObjectName(QStringLiteral("files"));
    m_Files->setGeometry(20, 20, 300, 250);
    m_Files->horizontalHeader()->hide();
    m_Files->horizontalHeader()->setStretchLastSection(true);
    m_Files->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Files->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Files->setWordWrap(true);
    for (int row = 0; row < ShownRows; ++row)
        m_Files->setRowHeight(row, RowHeight);

    auto* ok = new QPushButton(Text("OK", "确认"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(347, 96, 80, 30);
    auto* close = new QPushButton(Text("Close", "关闭"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(347, 184, 80, 30);
    connect(ok, &QPushButton::clicked, this, &CSVFileDlg::slotDownloadRecipe);
    connect(close, &QPushButton::clicked, this, &CSVFileDlg::slotCloseWidget);

    m_Status = new QLabel(this);
    m_Status->setObjectName(QStringLiteral("status"));
    m_Status->setGeometry(20, 321, 420, 42);
    m_Status->setFont(font);
    m_Progress = new QProgressBar(this);
    m_Progress->setObjectName(QStringLiteral("progress"));
    m_Progress->setGeometry(20, 286, 300, 26);
    m_Progress->setStyleSheet(QStringLiteral("QProgressBar{background: white;}"));
    m_Progress->setValue(0);

    SearchCSVFile();
}

CSVFileDlg::~CSVFileDlg()
{
    g_KeyBuff.CloseSysKey();
}

void CSVFileDlg::SearchCSVFile()
{
    using namespace CSVFileDlgTexts;
    const QString usb = Utility::SystemPath(QStringLiteral("/mnt/usb"));
    if (!QFile::exists(Utility::s_UdiskFilePath) || !Utility::CheckPathIsAvailable(usb)) {
        ShowFailure(Text("The avaliable udisk is not detected!", "未检测到可用的U盘！"));
        return;
    }
    PublicFnc::FindLocalFileFromPath(usb, QStringLiteral("*.csv"), m_Names);
    for (int row = 0; row < m_Names.size(); ++row) {
        if (row >= m_Files->rowCount()) {
            m_Files->insertRow(row);
            m_Files->setRowHeight(row, RowHeight);
        }
        m_Files->setItem(row, 0, new QTableWidgetItem(m_Names.at(row)));
    }
    if (m_Names.isEmpty())
        ShowFailure(Text("No avaliable CSV file on the udisk!", "U盘中不存在可用的csv文件！"));
}

void CSVFileDlg::SetProgress(int value)
{
    m_Progress->setValue(value);
    QApplication::processEvents();
}

void CSVFileDlg::ShowFailure(const QString& text)
{
    m_Status->setStyleSheet(QStringLiteral("color:red;"));
    m_Status->setText(text);
}

void CSVFileDlg::slotDownloadRecipe()
{
    PublicFnc::TouchBell();
    SetProgress(0);
    m_Status->clear();
    const QList<QTableWidgetItem*> chosen = m_Files->selectedItems();
    if (chosen.isEmpty() || chosen.first()->row() >= m_Names.size())
        return;
    Import(Utility::SystemPath(QStringLiteral("/mnt/usb/")) + m_Names.at(chosen.first()->row()));
}

void CSVFileDlg::Import(const QString& path)
{
    using namespace CSVFileDlgTexts;
    // the stick may have changed since it was listed: a link or a pipe now
    // standing under the name is refused, never followed or waited on
    QFile file;
    const quint16 current = g_Recipe.CurrentGroup();
    if (!StickFiles::OpenPlainFile(file, path) || current >= g_Recipe.Groups().size()) {
        ShowFailure(Text("Failed to open the selected CSV file!", "选择的CSV文件打开失败！"));
        SetProgress(100);
        return;
    }
    SetProgress(10);
    const bool replace = g_Recipe.CsvImportMode() == 0;
    const RecipeCsvImport::Result read = RecipeCsvImport::Parse(file.readAll(), g_Recipe.Groups().at(current), replace);
    file.close();
    switch (read.outcome) {
    case RecipeCsvImport::ColumnCount:
        ShowFailure(Text("The number of columns do not match the number of \nelement set by the project!",
                         "表格的列数与工程设置的成分数量不一致！"));
        break;
    case RecipeCsvImport::Names:
        ShowFailure(Text("The names of the element in the first row do not \nmatch the project settings!",
                         "表格第一行的成分名称与工程设置的不一致！"));
        break;
    case RecipeCsvImport::BadField:
        ShowFailure(Text("The data in row %1 and column %2 format error!", "表格的第%1行第%2列的格式错误！")
                        .arg(read.line)
                        .arg(read.column));
        break;
    case RecipeCsvImport::NoRatio:
        // a group always keeps at least one ratio
        ShowFailure(Text("The table holds no ratio, the recipe keeps its ratios!",
                         "表格中没有配比数据，配方保持原有配比！"));
        break;
    case RecipeCsvImport::Read:
        SetProgress(30);
        SetProgress(60);
        const int leftOut = g_Recipe.ImportRatios(read.words, replace, Text("Recipe", "配比"));
        SetProgress(90);
        if (leftOut > 0)
            m_Status->setText(Text("Have reached the limit %1, the ratio of row %2 and \nlater stop import! ",
                                   "已达上限%1，第%2行及之后的配比停止导入！")
                                  .arg(Recipe::MaxRatios)
                                  .arg(leftOut));
        m_Status->setText(m_Status->text() + Text("Import CSV recipe data success!", "\n导入CSV配方数据成功！"));
        m_Status->setStyleSheet(QStringLiteral("color:black;"));
        break;
    }
    SetProgress(100);
}

void CSVFileDlg::slotCloseWidget()
{
    PublicFnc::TouchBell();
    close();
}
