// The text library dialog's CSV exchange: every library as the dialog shows
// it, one record per line, every field followed by a comma.
#include "DialogKit.h"
#include "TextLibDlg.h"

#include "LocalText.h"
#include "SafeCommit.h"
#include "UiService.h"
#include "ui_textlibdlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace TextLibDlgCsv {

const QString Signature = QStringLiteral("VXTextLib");
// The state count is stored in 16 signed bits; a larger count in a file is refused.
constexpr int MaxStates = 0x7FFF;

QStringList SplitSkipEmpty(const QString& line)
{
    return line.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The second field of a key line as a count; `ok` false when it is there
// but no number. A line without it counts 0.
int CountField(const QString& line, bool& ok)
{
    const QStringList parts = SplitSkipEmpty(line);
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
        out << tr("名称：,") << row->text(0) << ",\n";
        out << tr("状态总数：,") << row->childCount() << ",\n";
        out << tr("语言：,");
        for (const QString& name : languages)
            out << name << ',';
        out << '\n';
        for (int s = 0; s < row->childCount(); ++s) {
            for (int c = 0; c <= StcTextLib::LangCount; ++c)
                out << (c <= shown ? row->child(s)->text(c) : QString()) << ',';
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !SafeCommit::Commit(file)) {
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UiService::Warning(this, tr("警告"), tr("不能打开文件%1").arg(path));
        return false;
    }
    QString problem;
    QString text = LocalText::Decode(file.readAll(), path, problem);
    if (!problem.isEmpty()) {
        UiService::Warning(this, tr("警告"), problem);
        return false;
    }
    QTextStream in(&text, QIODevice::ReadOnly);

    const QStringList first = TextLibDlgCsv::SplitSkipEmpty(in.readLine());
    if (first.size() != 2 || first.at(0) != TextLibDlgCsv::Signature) {
        UiService::Information(this, tr("提示"), tr("文件数据格式有误,导入失败!"));
        return false;
    }
    bool ok = true;
    const int fileLangs = TextLibDlgCsv::CountField(in.readLine(), ok);
    if (!ok) {
        UiService::Information(this, tr("提示"), tr("文件解析失败!"));
        return false;
    }
    StcTextLib lib;
    while (!in.atEnd()) {
        const QStringList nameParts = TextLibDlgCsv::SplitSkipEmpty(in.readLine());
        if (nameParts.size() >= 2)
            lib.name = nameParts.at(1);
        const int count = TextLibDlgCsv::CountField(in.readLine(), ok);
        if (!ok || count < 0 || count > TextLibDlgCsv::MaxStates) {
            UiService::Information(this, tr("提示"), tr("文件解析失败!"));
            return false;
        }
        in.readLine();  // the language names: the dialog's own columns count
        lib.stateCount = qint16(count);
        for (QStringList& list : lib.texts)
            list.clear();
        for (int s = 0; s < count; ++s) {
            QStringList parts = in.readLine().split(QLatin1Char(','));
            parts.removeFirst();  // the state label
            // A spreadsheet program saves a line without the comma that ends
            // every written one: then what follows the last comma is a text.
            if (!parts.isEmpty() && parts.last().isEmpty())
                parts.removeLast();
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
