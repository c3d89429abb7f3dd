#include "LocalText.h"
#include "StickFiles.h"
#include "UiService.h"
#include "Utility1.h"

#include <QFile>

#include <cerrno>
#include <cstring>

// Comma-separated tables exchanged with spreadsheet programs. A field holding
// a comma, a double quote or a line break is enclosed in double quotes with
// its inner quotes doubled, so every text survives a write and a read. Files
// are written byte for byte (no text-mode translation): a line break inside an
// enclosed field is kept as it is, and only the line end of a row follows the
// platform.
namespace Utility1Csv {

#ifdef Q_OS_WIN
const char* const LineEnd = "\r\n";
#else
const char* const LineEnd = "\n";
#endif

const QChar Quote = QLatin1Char('"');
const QChar Comma = QLatin1Char(',');
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

QString EncodeField(const QString& text)
{
    if (!text.contains(Comma) && !text.contains(Quote) && !text.contains(Cr) && !text.contains(Lf))
        return text;
    QString doubled = text;
    doubled.replace(Quote, QLatin1String("\"\""));
    return Quote + doubled + Quote;
}

void ShowOpenFailure(const QString& path, const QString& errorText)
{
    UiService::Warning(nullptr, Utility1::tr("警告"), Utility1::tr("不能打开文件 %1: \n%2").arg(path, errorText));
}

// Reads a table from the whole text of a file.
class Parser
{
public:
    explicit Parser(const QString& text) : m_Text(text) {}

    QList<QStringList> Rows()
    {
        QList<QStringList> rows;
        while (m_Pos < m_Text.size())
            rows.append(ReadRow());
        return rows;
    }

private:
    // Line feed, or carriage return and line feed, outside an enclosed field.
    int LineEndLength() const
    {
        if (m_Text.at(m_Pos) == Lf)
            return 1;
        if (m_Text.at(m_Pos) == Cr && m_Pos + 1 < m_Text.size() && m_Text.at(m_Pos + 1) == Lf)
            return 2;
        return 0;
    }

    bool AtFieldEnd() const { return m_Pos >= m_Text.size() || m_Text.at(m_Pos) == Comma || LineEndLength() > 0; }

    // Takes everything up to the next comma or line end as it stands.
    void TakePlain(QString& field)
    {
        const int start = m_Pos;
        while (!AtFieldEnd())
            ++m_Pos;
        field += m_Text.mid(start, m_Pos - start);
    }

    QString ReadField()
    {
        QString field;
        if (m_Pos < m_Text.size() && m_Text.at(m_Pos) == Quote) {
            const int opening = m_Pos++;
            // An enclosed field runs to its closing quote, across line ends.
            bool closed = false;
            while (m_Pos < m_Text.size() && !closed) {
                const QChar c = m_Text.at(m_Pos++);
                if (c != Quote) {
                    field += c;
                } else if (m_Pos < m_Text.size() && m_Text.at(m_Pos) == Quote) {
                    field += Quote;
                    ++m_Pos;
                } else {
                    closed = true;
                }
            }
            // A quote never closed did not open a field (files written without
            // enclosing, where a text began with a quote): it is read as text,
            // so that the rows after it are not swallowed.
            if (!closed) {
                field.clear();
                m_Pos = opening;
            }
        }
        // Text after a closing quote belongs to the field as it stands.
        TakePlain(field);
        return field;
    }

    QStringList ReadRow()
    {
        QStringList fields;
        int lineEnd = LineEndLength();
        if (lineEnd == 0) {
            for (;;) {
                fields.append(ReadField());
                if (m_Pos >= m_Text.size() || m_Text.at(m_Pos) != Comma)
                    break;
                ++m_Pos;
            }
            // Drop the one empty field after the comma that ends every line.
            if (fields.last().isEmpty())
                fields.removeLast();
            lineEnd = m_Pos < m_Text.size() ? LineEndLength() : 0;
        }
        m_Pos += lineEnd;
        return fields;
    }

    const QString& m_Text;
    int m_Pos = 0;
};

} // namespace Utility1Csv

bool Utility1::WriteCsv(const QString& path, const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        if (row.isEmpty())
            continue;
        for (const QString& field : row)
            text += CsvField(field) + Utility1Csv::Comma;
        text += QLatin1String(Utility1Csv::LineEnd);
    }
    QString problem;
    const QByteArray bytes = LocalText::Encode(text, path, problem);
    if (!problem.isEmpty()) {
        UiService::Warning(nullptr, Utility1::tr("警告"), problem);
        return false;
    }
    // a link at the chosen name (a stick may hold one) is replaced, not
    // written through into whatever file it names
    QString reason;
    if (!StickFiles::WriteWholeFile(path, bytes, &reason)) {
        Utility1Csv::ShowOpenFailure(path, reason);
        return false;
    }
    return true;
}

bool Utility1::ReadCsv(const QString& path, QList<QStringList>& rows)
{
    // a FIFO or device under the name would hold the editor or never end
    QFile file;
    errno = 0;
    if (!StickFiles::OpenChosenFile(file, path)) {
        // the system's reason when it gave one (no such file, no right)
        Utility1Csv::ShowOpenFailure(path, errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                                      : Utility1::tr("不是可读的文件"));
        return false;
    }
    QString problem;
    const QString text = LocalText::Decode(file.readAll(), path, problem);
    if (!problem.isEmpty()) {
        UiService::Warning(nullptr, Utility1::tr("警告"), problem);
        return false;
    }
    rows.append(ParseCsv(text));
    return true;
}

QString Utility1::CsvField(const QString& text)
{
    return Utility1Csv::EncodeField(text);
}

QList<QStringList> Utility1::ParseCsv(const QString& text)
{
    return Utility1Csv::Parser(text).Rows();
}
