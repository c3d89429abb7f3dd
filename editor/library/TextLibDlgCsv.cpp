// The text library dialog's CSV exchange: every library as the dialog shows
// it, one record per line, every field followed by a comma. Fields are
// written and read as the data-collection tables are: a text with a comma,
// a double quote or a line break is enclosed in double quotes, so it comes
// back whole, also from a spreadsheet program that saved the file.
#include "DialogKit.h"
#include "TextLibDlg.h"

#include "LocalText.h"
#include "StickFiles.h"
#include "UiService.h"
#include "Utility1.h"
#include "ui_textlibdlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace TextLibDlgCsv {

const QString Signature = QStringLiteral("VXTextLib");
// The state count is stored in 16 signed bits; a larger count in a file is refused.
constexpr int MaxStates = 0x7FFF;

// The fields of a key line that hold something.
QStringList NonEmpty(const QStringList& fields)
{
    QStringList parts;
    for (const QString& field : fields) {
        if (!field.isEmpty())
            parts.append(field);
    }
    return parts;
}

// The second field of a key line as a count; `ok` false when it is there
// but no number. A line without it counts 0.
int CountField(const QStringList& fields, bool& ok)
{
    const QStringList parts = NonEmpty(fields);
    ok = true;
    return parts.size() >= 2 ? parts.at(1).toInt(&ok) : 0;
}

} // namespace TextLibDlgCsv

void TextLibDlg::btnExportClicked()
{
    const QString path = DialogKit::AskSavePath(
        this, tr("另存为"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), tr("文件(*.csv)"),
        QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString text;
    QTextStream out(&text);
    const QTreeWidget* tree = ui->treeWidgetText;
    const int shown = tree->columnCount() - 1;
    out << TextLibDlgCsv::Signature << ',' << QCoreApplication::applicationVersion() << ",\n";
    out << tr("语言数：,") << shown << ",\n";
    const QStringList languages = ShownLanguages();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        out << tr("名称：,") << Utility1::CsvField(row->text(0)) << ",\n";
        out << tr("状态总数：,") << row->childCount() << ",\n";
        out << tr("语言：,");
        for (const QString& name : languages)
            out << Utility1::CsvField(name) << ',';
        out << '\n';
        for (int s = 0; s < row->childCount(); ++s) {
            for (int c = 0; c <= StcTextLib::LangCount; ++c)
                out << (c <= shown ? Utility1::CsvField(row->child(s)->text(c)) : QString()) << ',';
            out << '\n';
        }
    }
    out.flush();
    QString problem;
    const QByteArray bytes = LocalText::Encode(text, path, problem);
    if (!problem.isEmpty()) {
        UiService::Warning(this, tr("警告"), problem);
        return;
    }
    // a link at the chosen name is replaced, not written through
    if (!StickFiles::WriteWholeFile(path, bytes)) {
        UiService::Warning(this, tr("警告"), tr("不能打开文件%1").arg(path));
        return;
    }
    UiService::Information(this, tr("提示"), tr("数据导出成功!"));
}

void TextLibDlg::btnImportClicked()
{
    const QString path = UiService::Instance()->GetOpenFileName(this, tr("打开"), QString(), tr("文件(*.csv)"));
    if (path.isEmpty())
        return;
    QList<StcTextLib> read;
    if (ReadCsv(path, read))
        MergeImported(read);
}

bool TextLibDlg::ReadCsv(const QString& path, QList<StcTextLib>& read)
{
    // a FIFO or device under the name would hold the editor or never end
    QFile file;
    if (!StickFiles::OpenChosenFile(file, path)) {
        UiService::Warning(this, tr("警告"), tr("不能打开文件%1").arg(path));
        return false;
    }
    QString problem;
    const QString text = LocalText::Decode(file.readAll(), path, problem);
    if (!problem.isEmpty()) {
        UiService::Warning(this, tr("警告"), problem);
        return false;
    }
    const QList<QStringList> rows = Utility1::ParseCsv(text);
    int at = 0;
    // the lines one after the other; lines past the end read as empty
    const auto next = [&rows, &at] { return at < rows.size() ? rows.at(at++) : QStringList(); };

    const QStringList first = TextLibDlgCsv::NonEmpty(next());
    if (first.size() != 2 || first.at(0) != TextLibDlgCsv::Signature) {
        UiService::Information(this, tr("提示"), tr("文件数据格式有误,导入失败!"));
        return false;
    }
    bool ok = true;
    const int fileLangs = TextLibDlgCsv::CountField(next(), ok);
    if (!ok) {
        UiService::Information(this, tr("提示"), tr("文件解析失败!"));
        return false;
    }
    StcTextLib lib;
    while (at < rows.size()) {
        const QStringList nameParts = TextLibDlgCsv::NonEmpty(next());
        if (nameParts.size() >= 2)
            lib.name = nameParts.at(1);
        const int count = TextLibDlgCsv::CountField(next(), ok);
        if (!ok || count < 0 || count > TextLibDlgCsv::MaxStates) {
            UiService::Information(this, tr("提示"), tr("文件解析失败!"));
            return false;
        }
        next();  // the language names: the dialog's own columns count
        lib.stateCount = qint16(count);
        for (QStringList& list : lib.texts)
            list.clear();
        for (int s = 0; s < count; ++s) {
            // the state label first; the texts follow in language order
            const QStringList parts = next().mid(1);
            for (int l = 0; l < StcTextLib::LangCount; ++l)
                lib.texts[l].append(l < m_LangCount && l < fileLangs ? parts.value(l) : QString());
        }
        read.append(lib);
    }
    return true;
}

// A name already in the dialog is overwritten only after a yes; a cancel
// stops the import and keeps what was merged before it. A name repeated in
// the file meets the same question.
void TextLibDlg::MergeImported(const QList<StcTextLib>& read)
{
    bool cancelled = false;
    for (const StcTextLib& lib : read) {
        const int index = LibNames().indexOf(lib.name);
        if (index < 0) {
            if (!RoomForLib()) {
                cancelled = true;
                break;
            }
            AppendLib(lib);
            continue;
        }
        if (UiService::Instance()->Message(this, QMessageBox::Information, tr("提示"),
                                           tr("工程中已存在相同名称的%1文本库，是否覆盖?").arg(lib.name),
                                           QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::NoButton)
            != QMessageBox::Yes) {
            cancelled = true;
            break;
        }
        m_WorkLibs[index].stateCount = lib.stateCount;
        for (int l = 0; l < StcTextLib::LangCount; ++l)
            m_WorkLibs[index].texts[l] = lib.texts[l];
    }
    if (!m_WorkLibs.isEmpty()) {
        ui->treeWidgetText->clear();
        FillLibRows();
    }
    if (!cancelled)
        UiService::Information(this, tr("提示"), tr("导入数据成功"));
}
