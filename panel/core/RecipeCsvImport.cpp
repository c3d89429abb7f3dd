/*
 * Converts the bytes of a CSV file into the register words of a recipe group. Parse compares the
 * header with the group's first-language names, then hands the fields of the later lines to
 * AppendField, which converts by type code and appends to one flat word list. Elements follow each
 * other in group order, ratio after ratio, without separators. RecipeValueText::Store also
 * converts through AppendField, so a change to its limits reaches typed values too.
 */
#include "RecipeCsvImport.h"

#include "DataAccess.h"
#include "Recipe.h"

#include <QTextCodec>
#include <cstring>

namespace RecipeCsvImportParts {

void AppendLong(quint32 value, QList<quint16>& words)
{
    // Low word first: 0x00012345 becomes 0x2345, then 0x0001.
    words.append(quint16(value & 0xFFFF));
    words.append(quint16(value >> 16));
}

bool Unsigned(const QString& field, quint64 limit, quint64& value)
{
    bool ok = false;
    value = field.isEmpty() ? 0 : field.toULongLong(&ok, 10);
    return (field.isEmpty() || ok) && value <= limit && !field.startsWith(QLatin1Char('-'));
}

bool Signed(const QString& field, qint64 low, qint64 high, qint64& value)
{
    bool ok = false;
    value = field.isEmpty() ? 0 : field.toLongLong(&ok, 10);
    // The range is checked at 64 bits, before AppendField narrows the value, so 40000 for a 16-bit
    // type is refused rather than wrapped.
    return (field.isEmpty() || ok) && value >= low && value <= high;
}

QStringList Fields(const QByteArray& line, QTextCodec* gbk)
{
    // Trimming also takes off the carriage return of a CRLF line. A blank line still gives one
    // empty field, which Parse reads as a ratio of zeros.
    return gbk->toUnicode(line).trimmed().split(QLatin1Char(','));
}

} // namespace RecipeCsvImportParts

// textBytes and wordCount matter only for text; the other types have fixed sizes. A failure
// returns before the first append, so words is then unchanged.
bool RecipeCsvImport::AppendField(const QString& field, quint8 dataType, int textBytes, int wordCount,
                                  QList<quint16>& words)
{
    using namespace RecipeCsvImportParts;
    quint64 u = 0;
    qint64 s = 0;
    switch (dataType) {
    case 0:
        if (!Unsigned(field, 0xFFFF, u))
            return false;
        words.append(quint16(u));
        return true;
    case 1:
        if (!Unsigned(field, 0xFFFFFFFFull, u))
            return false;
        AppendLong(quint32(u), words);
        return true;
    case 2:
        if (!Signed(field, -32768, 32767, s))
            return false;
        words.append(quint16(qint16(s)));
        return true;
    case 3:
        if (!Signed(field, -2147483648LL, 2147483647LL, s))
            return false;
        AppendLong(quint32(qint32(s)), words);
        return true;
    case 4:
        if (!Unsigned(field, 9999, u))
            return false;
        words.append(DecFromBcd<unsigned short>(quint16(u)));
        return true;
    case 5:
        if (!Unsigned(field, 99999999, u))
            return false;
        AppendLong(DecFromBcd<unsigned int>(quint32(u)), words);
        return true;
    case 6: {
        bool ok = field.isEmpty();
        const float value = ok ? 0.0f : field.toFloat(&ok);
        if (!ok)
            return false;
        quint32 bits = 0;
        // Copies the bit pattern, not the number: 1.0 is 0x3F800000 and is stored as 0x0000,
        // 0x3F80.
        std::memcpy(&bits, &value, sizeof bits);
        AppendLong(bits, words);
        return true;
    }
    case 8: {
        // the text's bytes, cut to the element's length, zero-filled to its
        // words, two bytes a word with the first in the low half
        QByteArray bytes = QTextCodec::codecForName("GBK")->fromUnicode(field);
        if (bytes.size() % 2)
            bytes.append('\0');
        // With 5 text bytes in 3 words, 7 encoded bytes are padded to 8, cut to 5 and filled to 6.
        bytes = bytes.left(qMin(textBytes, 2 * wordCount));
        bytes.append(QByteArray(2 * wordCount - bytes.size(), '\0'));
        for (int w = 0; w < wordCount; ++w)
            words.append(quint16(quint8(bytes.at(2 * w)) | quint8(bytes.at(2 * w + 1)) << 8));
        return true;
    }
    default:
        return false;
    }
}

RecipeCsvImport::Result RecipeCsvImport::Parse(const QByteArray& bytes, const StcRecipeParam& group, bool replacing)
{
    using namespace RecipeCsvImportParts;
    Result result;
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // A line feed cannot be the second byte of a GBK character, so the raw bytes can be split
    // before decoding.
    QList<QByteArray> lines = bytes.split('\n');
    // the line end of the last line makes no line of its own
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QStringList& names = group.elementNames[0];
    const QStringList header = lines.isEmpty() ? QStringList() : Fields(lines.first(), gbk);
    result.line = 1;
    if (header.size() != names.size()) {
        result.outcome = ColumnCount;
        return result;
    }
    if (header != names) {
        result.outcome = Names;
        return result;
    }
    const int elements = group.elements.size();
    for (int n = 1; n < lines.size(); ++n) {
        const QStringList fields = Fields(lines.at(n), gbk);
        for (int e = 0; e < elements; ++e) {
            // value() covers short lists: a missing field is empty and converts to zero, a missing
            // type becomes 0xFF, which AppendField refuses.
            if (!AppendField(fields.value(e), group.dataTypes.value(e, 0xFF), group.totalDigits.value(e),
                             group.elements.at(e).WordCount, result.words)) {
                result.outcome = BadField;
                result.line = n + 1;
                result.column = e + 1;
                result.words.clear();
                result.ratios = 0;
                return result;
            }
        }
        ++result.ratios;
    }
    result.line = 0;
    if (result.ratios == 0 && replacing)
        result.outcome = NoRatio;
    return result;
}
