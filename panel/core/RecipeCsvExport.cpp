// The recipe memory's CSV export of ratios of the current group to the
// U-disk ("/mnt/usb"), reported in a non-modal message box, and the ratios
// a CSV import brings in.
#include "MyMsgBox.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StickFiles.h"
#include "Utility.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

void Recipe::SetCsvExport(quint16 startRatio, quint16 ratioCount, const QString& fileName, quint8 namingMode)
{
    m_CsvStartRatio = startRatio;
    m_CsvRatioCount = ratioCount;
    m_CsvFileName = fileName;
    m_CsvNamingMode = namingMode;
}

QString Recipe::CsvFilePath()
{
    // the name from the frame file names a file on the stick and nothing else
    if (!m_Configured || m_CsvStartRatio >= RatioCount(m_CurrentGroup) || !StickFiles::IsPlainName(m_CsvFileName))
        return QString();
    const QString stem = Utility::SystemPath(QStringLiteral("/mnt/usb/")) + m_CsvFileName;
    QString path;
    switch (m_CsvNamingMode) {
    case 1:
        for (int n = 0;; ++n) {
            path = stem + QStringLiteral("-%1.csv").arg(n);
            if (!StickFiles::Taken(path))
                return path;
        }
    case 2:
        path = stem + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
            + QStringLiteral(".csv");
        break;
    default:
        path = stem + QStringLiteral(".csv");
        break;
    }
    // a file of that name is replaced once the new one is whole
    return path;
}

Recipe::CsvWrite Recipe::WriteCsv(const QString& path)
{
    const QFileInfo where(path);
    StickFiles::WholeFile file;
    if (!file.Open(where.path(), {where.fileName()}))
        return CsvWrite::NotCreated;
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    const quint16 group = m_CurrentGroup;
    const StcRecipeParam& recipe = m_Groups.at(group);
    QByteArray bytes = gbk->fromUnicode(recipe.elementNames[0].join(QLatin1Char(','))) + '\n';
    const int ratios = RatioCount(group);
    const int last = qMin<int>(m_CsvStartRatio + m_CsvRatioCount, ratios);
    const int words = recipe.WordsPerRatio();
    for (int r = m_CsvStartRatio; r < last; ++r) {
        QStringList values;
        for (int e = 0; e < recipe.elements.size(); ++e) {
            values.append(GetRecipeToTable(group, quint16(r * words + recipe.elements.at(e).DataOffset), quint16(e),
                                           recipe.totalDigits.value(e), recipe.fractionDigits.value(e))
                              .toString());
        }
        bytes += gbk->fromUnicode(values.join(QLatin1Char(','))) + '\n';
    }
    // Reported done only once the whole file is on the stick: a full stick,
    // one pulled meanwhile or a power cut leaves no shortened file that an
    // import would later take for the recipe.
    if (StickFiles::WriteWhole(file.File(), bytes) && file.Replace())
        return CsvWrite::Done;
    return CsvWrite::NotWritten;
}

void Recipe::ExportRecipeToCSV()
{
    if (m_ExportMessageOpen)
        return;
    const bool english = PublicFnc::GetSysLanguage() == QLatin1String("English");
    const auto text = [english](const char* en, const char* zh) {
        return english ? QString::fromLatin1(en) : QString::fromUtf8(zh);
    };
    auto* box = new MyMsgBox(&m_ExportMessageOpen);
    box->setModal(false);
    m_ExportMessageOpen = true;
    // a marker that outlasted its stick leaves the bare mount point, the
    // panel's own storage, which takes no export
    if (!QFile::exists(Utility::s_UdiskFilePath) || Utility::MountedStick().isEmpty()
        || !Utility::CheckPathIsAvailable(Utility::SystemPath(QStringLiteral("/mnt/usb")))) {
        box->setIcon(QMessageBox::Warning);
        box->setText(text("The avaliable udisk is not detected!", "未检测到可用的U盘!"));
        box->show();
        return;
    }
    const QString failed = text("Failed to create CSV file before export!", "导出前创建CSV文件失败!");
    if (!StickFiles::IsPlainName(m_CsvFileName)) {
        box->setIcon(QMessageBox::Warning);
        box->setText(failed);
        box->show();
        return;
    }
    const QString path = CsvFilePath();
    if (path.isEmpty()) {
        box->setIcon(QMessageBox::Warning);
        box->setText(text("There is no data to export for the set ratio position!", "设置的导出配比位置无数据可导出!"));
        box->show();
        return;
    }
    box->setIcon(QMessageBox::Information);
    box->setText(text("Exporting......", "导出中......"));
    box->show();
    const CsvWrite written = WriteCsv(path);
    if (written != CsvWrite::Done) {
        box->setIcon(QMessageBox::Warning);
        box->setText(written == CsvWrite::NotCreated
                         ? failed
                         : text("Failed to write the CSV file: the udisk is full or was removed!",
                                "写入CSV文件失败：U盘已满或已拔出!"));
        return;
    }
    box->setText(text("Success in export!", "导出完成!"));
}

int Recipe::ImportRatios(const QList<quint16>& words, bool replace, const QString& prefix)
{
    int leftOut = 0;
    {
        QWriteLocker locker(&m_Lock);
        if (!ValidGroup(m_CurrentGroup))
            return 0;
        StcRecipeParam& group = m_Groups[m_CurrentGroup];
        const int perRatio = group.WordsPerRatio();
        if (perRatio <= 0)
            return 0;
        if (replace) {
            group.data.clear();
            for (QStringList& names : group.ratioNames)
                names.clear();
            group.ratioCount = 0;
        }
        const int ratios = words.size() / perRatio;
        for (int r = 0; r < ratios; ++r) {
            if (group.ratioCount >= MaxRatios) {
                leftOut = r + 1;
                break;
            }
            for (QStringList& names : group.ratioNames) {
                // a language short of names keeps each new name at its ratio
                while (names.size() < group.ratioCount)
                    names.append(QString());
                names.append(prefix + QString::number(group.ratioCount));
            }
            group.data += words.mid(r * perRatio, perRatio);
            ++group.ratioCount;
        }
        SpcData::Writer(SysReg::RecipeRatioCount, group.ratioCount);
        m_UpdateTable = true;
        NoteRegisterChange();
    }
    SaveRatioDataToRegister();
    return leftOut;
}
