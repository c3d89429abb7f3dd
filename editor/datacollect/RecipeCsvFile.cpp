#include "RecipeCsvFile.h"

#include "DataTypes.h"
#include "EditorGlobals.h"
#include "RecipePartRules.h"
#include "RecipeTableModel.h"
#include "Utility.h"

namespace RecipeCsvTexts {

struct Names
{
    const char* zh;
    const char* en;
};

// The fixed header cells; the first ten are those of the older form.
const Names Headers[] = {
    {"序号", "NO"},
    {"成分名称(语言一)", "Ingredient Name(Language1)"},
    {"成分名称(语言二)", "Ingredient Name(Language2)"},
    {"成分名称(语言三)", "Ingredient Name(Language3)"},
    {"成分名称(语言四)", "Ingredient Name(Language4)"},
    {"成分名称(语言五)", "Ingredient Name(Language5)"},
    {"成分名称(语言六)", "Ingredient Name(Language6)"},
    {"地址", "Address"},
    {"数据类型", "Data Type"},
    {"显示类型", "Display type"},
    {"总位数", "Total number"},
    {"小数位数", "Decimal number"},
};
constexpr int OldHeaderCount = 10;
constexpr int HeaderCount = 12;
constexpr int FirstPartRow = 2;

bool HeaderMatches(const QString& cell, int column)
{
    return cell == QString::fromUtf8(Headers[column].zh) || cell == QLatin1String(Headers[column].en);
}

// The cells of a row up to its last filled one: a spreadsheet program saves
// a row without its empty last cells, or padded with empty ones to the
// widest row.
int FilledWidth(const QStringList& cells)
{
    int width = cells.size();
    while (width > 0 && cells.at(width - 1).isEmpty())
        --width;
    return width;
}

// Whether rows[row] continues the component rows: numbered one after the
// other from 1 in the third row.
bool IsPartRow(const QList<QStringList>& rows, int row)
{
    if (row >= rows.size() || rows.at(row).isEmpty() || row - 1 > RecipeCsvFile::MaxReadParts)
        return false;
    bool numbered = false;
    return rows.at(row).first().toInt(&numbered) == row - 1 && numbered;
}

bool ReadUnsigned(const QString& cell, quint16& value)
{
    bool ok = false;
    value = cell.toUShort(&ok);
    return ok;
}

} // namespace RecipeCsvTexts

QList<QStringList> RecipeCsvFile::Rows(int ratioCount, const QStringList (&ratioNames)[MultiLang::MaxLangCount],
                                       const QList<StcRecipePart>& parts)
{
    using namespace RecipeCsvTexts;
    const bool english = g_CurLang == QLatin1String("English");
    QList<QStringList> rows;
    rows.append(QStringList{QString::fromLatin1(Signature)});
    QStringList header;
    for (const Names& names : Headers)
        header << (english ? QString::fromLatin1(names.en) : QString::fromUtf8(names.zh));
    for (const QStringList& names : ratioNames) {
        for (int r = 0; r < ratioCount; ++r)
            header << names.value(r);
    }
    rows.append(header);
    for (int k = 0; k < parts.size(); ++k) {
        const StcRecipePart& part = parts.at(k);
        QStringList row{QString::number(k + 1)};
        for (const QString& name : part.names)
            row << name;
        row << Utility::GetCsvAddrText(part.dataAddr) << Utility::GetDataTypeName(part.dataType)
            << Utility::GetShowFormatName(part.showType) << QString::number(part.totalDigits)
            << QString::number(part.fracDigits);
        for (int r = 0; r < ratioCount; ++r)
            row << part.values.value(r);
        rows.append(row);
    }
    return rows;
}

bool RecipeCsvFile::ParsePartRow(const QStringList& cells, int version, int ratioCount, StcRecipePart& part)
{
    using namespace RecipeCsvTexts;
    const bool digits = version > 1;
    const int firstValue = digits ? HeaderCount : OldHeaderCount;
    if (cells.size() < ratioCount + firstValue)
        return false;
    // a value after the last ratio would be lost
    if (FilledWidth(cells) > ratioCount + firstValue)
        return false;
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        part.names[lang] = cells.at(1 + lang);
    const int dataType = Utility::GetDataType(cells.at(8));
    if (dataType < 0 || dataType == DataType_Bool)
        return false;
    part.dataType = quint8(dataType);
    Utility::GetDefaultShowFormat(part.dataType, part.showType);
    quint16 total = 5;
    quint16 fraction = part.dataType == DataType_Float ? 3 : 0;
    if (digits) {
        if (!ReadUnsigned(cells.at(10), total) || !ReadUnsigned(cells.at(11), fraction))
            return false;
        Utility::AdjustDigits(part.dataType, total, fraction);
    }
    part.totalDigits = qint16(total);
    part.fracDigits = qint16(fraction);
    // the address of a whole value, never in the recipe memory
    part.dataAddr.wordFlag = true;
    const QList<ushort> types = RecipePartRules::AddressTypes(part.dataType, part.totalDigits);
    if (!Utility::ParseCsvAddr(cells.at(7), part.dataAddr, &types) || RecipePartRules::InRecipeMemory(part.dataAddr))
        return false;
    part.values = cells.mid(firstValue, ratioCount);
    return true;
}

int RecipeCsvFile::RatioCount(const QList<QStringList>& rows, int firstValue)
{
    using namespace RecipeCsvTexts;
    // The header of the editor's own file holds six names per ratio, filled
    // or not. A spreadsheet program cuts the names of the unused last
    // languages, so the header alone may give fewer ratios than the file
    // holds: the filled names and the values of the component rows count too.
    const QStringList& header = rows.at(1);
    const int names = FilledWidth(header) - firstValue;
    int count = qMax((header.size() - firstValue) / 6, (names + 5) / 6);
    for (int row = FirstPartRow; IsPartRow(rows, row); ++row)
        count = qMax(count, FilledWidth(rows.at(row)) - firstValue);
    return count;
}

RecipeCsvFile::Import RecipeCsvFile::Read(const QList<QStringList>& rows)
{
    using namespace RecipeCsvTexts;
    Import import;
    if (rows.isEmpty() || rows.first().isEmpty()
        || (rows.first().first() != QLatin1String(Signature) && rows.first().first() != QLatin1String(OldSignature)))
        return import;
    const QString signature = rows.first().first();
    // the number after the ten characters of the old signature
    const int version = signature.size() <= 10 ? 0 : signature.mid(10).toInt();
    import.result = Import::BadHeader;
    if (rows.size() < 2)
        return import;
    const QStringList& header = rows.at(1);
    const int fixed = version > 1 ? HeaderCount : OldHeaderCount;
    if (header.size() <= (version > 1 ? 17 : 15))
        return import;
    for (int column = 0; column < fixed; ++column) {
        if (!HeaderMatches(header.at(column), column))
            return import;
    }
    const int base = version > 1 ? HeaderCount : OldHeaderCount;
    import.ratioCount = qBound(1, RatioCount(rows, base), RecipeTableModel::MaxRatios);
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        for (int r = 0; r < import.ratioCount; ++r)
            import.ratioNames[lang] << header.value(base + import.ratioCount * lang + r);
    }

    import.result = Import::Read;
    int row = FirstPartRow;
    for (; IsPartRow(rows, row); ++row) {
        StcRecipePart part;
        if (!ParsePartRow(rows.at(row), version, import.ratioCount, part)) {
            import.result = Import::PartRefused;
            import.refusedNumber = row - 1;
            return import;
        }
        import.parts.append(part);
    }
    // what the list's end leaves behind is told, not dropped in silence
    for (; row < rows.size(); ++row)
        import.droppedRows += rows.at(row).isEmpty() ? 0 : 1;
    return import;
}

QString RecipeCsvFile::Message(const Import& import)
{
    switch (import.result) {
    case Import::NotRecipe:
        return tr("该表格不是配方，请重新打开！");
    case Import::BadHeader:
        return tr("表格格式错误，不支持打开！");
    case Import::PartRefused:
        return tr("该表格第%1条数据有误或连接地址与工程通讯设置不匹配，导入失败！").arg(import.refusedNumber);
    case Import::Read:
        break;
    }
    if (import.droppedRows > 0)
        return tr("配方导入成功！文件中其后的%1行未导入。").arg(import.droppedRows);
    return tr("配方导入成功！");
}
