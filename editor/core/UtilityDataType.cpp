/*
 * Answers questions about data types, display formats, alarm types, user levels, access modes and
 * parity from constant tables. A code is mostly the index of its row, so the row order must follow
 * the enums, and a new enum value needs its row at the same position. Names are looked up through
 * NameOfCode and CodeOfName, while sizes, ranges and defaults go through DataTypeRowOf, whose null
 * result lets each caller choose its own fallback. The interface language is read from g_CurLang
 * at each call, so names follow a language switch without rebuilding a table.
 */
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSerialPort>

namespace UtilityDataType {

// A name in both interface languages: the Chinese source text of the
// translation context "Utility" and the English literal.
struct Names
{
    // QT_TRANSLATE_NOOP only marks the text for translation and leaves the literal as it is; the
    // lookup happens in ChineseName.
    const char* zh;
    const char* en;
};

struct DataTypeRow
{
    Names names;
    int regCount;            // 16-bit registers of one value
    int byteCount;           // bytes of one value
    // Kept as text so that the same literal serves the message shown to the user and, once parsed,
    // the comparison. Both are null or neither is, and the code tests minText only.
    const char* minText;     // range of a value; null for types without one
    const char* maxText;
    quint8 defaultFormat;    // EnumShowFormat
    quint16 digits;          // digits a display may show (upper limit for float and string)
    int decimals;            // decimals the number validator allows
    // Null together with macroInit; MakeMacroVarDecl tests this one before it uses either.
    const char* macroType;   // C type of a macro variable; null: no declaration
    const char* macroInit;
};

// Indexed by EnumDataType.
const DataTypeRow DataTypes[] = {
    {{QT_TRANSLATE_NOOP("Utility", "16位正整数"), "16-Bit Unsigned Int"},
     1, 2, "0", "65535", ShowFormat_UDec16, 5, 0, "unsigned short", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "32位正整数"), "32-Bit Unsigned Int"},
     2, 4, "0", "4294967295", ShowFormat_UDec32, 10, 0, "unsigned int", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "16位整数"), "16-Bit Signed Int"},
     1, 2, "-32768", "32767", ShowFormat_Dec16, 5, 0, "short", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "32位整数"), "32-Bit Signed Int"},
     2, 4, "-2147483648", "2147483647", ShowFormat_Dec32, 10, 0, "int", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "16位BCD正整数"), "16-Bit BCD"},
     1, 2, "0", "9999", ShowFormat_UDec16, 4, 0, "unsigned short", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "32位BCD正整数"), "32-Bit BCD"},
     2, 4, "0", "99999999", ShowFormat_UDec32, 8, 0, "unsigned int", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "32位浮点数"), "32-Bit Floating Point"},
     2, 4, "-9999999999", "9999999999", ShowFormat_Float, 10, 10, "float", "0"},
    {{QT_TRANSLATE_NOOP("Utility", "布尔"), "Boolean"},
     1, 1, nullptr, nullptr, ShowFormat_UDec16, 5, 0, "bool", "false"},
    {{QT_TRANSLATE_NOOP("Utility", "ASCII字符串"), "ASCII String"},
     3, 1, nullptr, nullptr, ShowFormat_UDec16, 32, 0, nullptr, nullptr},
};

// Indexed by EnumShowFormat.
const Names ShowFormats[] = {
    {QT_TRANSLATE_NOOP("Utility", "16位十进制正整数"), "16-Bit Unsigned Decimal"},
    {QT_TRANSLATE_NOOP("Utility", "16位十六进制数"), "16-Bit Hex"},
    {QT_TRANSLATE_NOOP("Utility", "16位八进制数"), "16-Bit Octal"},
    {QT_TRANSLATE_NOOP("Utility", "16位二进制数"), "16-Bit Binary"},
    {QT_TRANSLATE_NOOP("Utility", "32位十进制正整数"), "32-Bit Unsigned Decimal"},
    {QT_TRANSLATE_NOOP("Utility", "32位十六进制数"), "32-Bit Hex"},
    {QT_TRANSLATE_NOOP("Utility", "32位八进制数"), "32-Bit Octal"},
    {QT_TRANSLATE_NOOP("Utility", "32位二进制数"), "32-Bit Binary"},
    {QT_TRANSLATE_NOOP("Utility", "16位十进制整数"), "16-Bit Signed Decimal"},
    {QT_TRANSLATE_NOOP("Utility", "32位十进制整数"), "32-Bit Signed Decimal"},
    {QT_TRANSLATE_NOOP("Utility", "32位浮点数"), "32-Bit Floating Point"},
};

// Indexed by EnumAlarmType.
const Names AlarmTypes[] = {
    {QT_TRANSLATE_NOOP("Utility", "位ON报警"), "Bit ON Alarm"},
    {QT_TRANSLATE_NOOP("Utility", "位OFF报警"), "Bit OFF Alarm"},
    {QT_TRANSLATE_NOOP("Utility", "固定值报警"), "Fixed Value Alarm"},
    {QT_TRANSLATE_NOOP("Utility", "范围内报警"), "Range Alarm"},
    {QT_TRANSLATE_NOOP("Utility", "范围外报警"), "Out-of-Range Alarm"},
};

// Levels 1 to 8; level 0 is "NULL" in both languages.
const char* const NoUserLevel = "NULL";
// Level 1 sits at index 0, so lookups shift by one in both directions.
const Names UserLevels[] = {
    {QT_TRANSLATE_NOOP("Utility", "用户1"), "User1"}, {QT_TRANSLATE_NOOP("Utility", "用户2"), "User2"},
    {QT_TRANSLATE_NOOP("Utility", "用户3"), "User3"}, {QT_TRANSLATE_NOOP("Utility", "用户4"), "User4"},
    {QT_TRANSLATE_NOOP("Utility", "用户5"), "User5"}, {QT_TRANSLATE_NOOP("Utility", "用户6"), "User6"},
    {QT_TRANSLATE_NOOP("Utility", "用户7"), "User7"}, {QT_TRANSLATE_NOOP("Utility", "用户8"), "User8"},
};

// Modes 0 read, 1 write; the last row names every other mode.
const Names AccessModes[] = {
    {QT_TRANSLATE_NOOP("Utility", "读"), "Read"},
    {QT_TRANSLATE_NOOP("Utility", "写"), "Write"},
    {QT_TRANSLATE_NOOP("Utility", "读/写"), "Read/Write"},
};

// Serial-port parity values and the texts the connection records store;
// the first row answers for values and texts without a row.
struct ParityRow
{
    int value;
    const char* text;
};
// NoParity must stay first, because both parity lookups fall back to row 0.
const ParityRow Parities[] = {
    {QSerialPort::NoParity, "None"},   {QSerialPort::EvenParity, "Even"}, {QSerialPort::OddParity, "Odd"},
    {QSerialPort::SpaceParity, "Space"}, {QSerialPort::MarkParity, "Mark"},
};

// Takes the array by reference, so a plain pointer does not compile instead of giving a wrong
// count.
template <typename T, int N>
constexpr int Count(const T (&)[N])
{
    return N;
}

QString ChineseName(const Names& n)
{
    // Returns the source text itself when no installed translator has an entry for it.
    return QCoreApplication::translate("Utility", n.zh);
}

QString NameInUiLanguage(const Names& n)
{
    // Any value of g_CurLang other than "English" gives the Chinese name.
    return g_CurLang == QLatin1String("English") ? QString::fromLatin1(n.en) : ChineseName(n);
}

// Either language's name matches.
bool NameMatches(const Names& n, const QString& name)
{
    // Compares with the source text as well as its translation, so a name is still recognised when
    // a translator changes the displayed Chinese.
    return name == QLatin1String(n.en) || name == QString::fromUtf8(n.zh) || name == ChineseName(n);
}

// These two overloads let the lookup templates below work on plain name tables and on DataTypes
// alike.
const Names& NamesOf(const Names& n)
{
    return n;
}

const Names& NamesOf(const DataTypeRow& row)
{
    return row.names;
}

// Name of a code in the interface language; codes without a row give the
// name of code 0.
template <typename Row, int N>
QString NameOfCode(const Row (&rows)[N], quint8 code)
{
    // Keeps the index inside the table: with 5 alarm types, code 7 shows the name of code 0.
    return NameInUiLanguage(NamesOf(rows[code < N ? code : 0]));
}

// Code whose Chinese or English name is the text; -1 when none.
template <typename Row, int N>
int CodeOfName(const Row (&rows)[N], const QString& name)
{
    for (int i = 0; i < N; ++i)
        if (NameMatches(NamesOf(rows[i]), name))
            return i;
    // Test for this before narrowing the result to quint8, where -1 would turn into 255.
    return -1;
}

// Null for a code past the table's end; the pointer refers to static data and must not be deleted.
const DataTypeRow* DataTypeRowOf(quint8 code)
{
    return code < Count(DataTypes) ? &DataTypes[code] : nullptr;
}

// The validator's and the range table's answer for codes without a range.
const DataTypeRow& RangeRowOf(quint8 code)
{
    const DataTypeRow* row = DataTypeRowOf(code);
    // Boolean, string and unknown codes all get the 16-bit unsigned row, so callers can parse
    // minText and maxText without a null check.
    return row && row->minText ? *row : DataTypes[DataType_UInt16];
}

QString RangeText(const DataTypeRow& row)
{
    // For the 16-bit signed row this gives "-32768~32767". The row must have a range, since null
    // texts would come out as a bare "~".
    return QString::fromLatin1(row.minText) + QLatin1Char('~') + QString::fromLatin1(row.maxText);
}

} // namespace UtilityDataType

QString Utility::GetDataTypeName(quint8 code)
{
    return UtilityDataType::NameOfCode(UtilityDataType::DataTypes, code);
}

int Utility::GetDataType(const QString& name)
{
    return UtilityDataType::CodeOfName(UtilityDataType::DataTypes, name);
}

QString Utility::GetShowFormatName(quint8 code)
{
    return UtilityDataType::NameOfCode(UtilityDataType::ShowFormats, code);
}

int Utility::GetShowFormat(const QString& name)
{
    return UtilityDataType::CodeOfName(UtilityDataType::ShowFormats, name);
}

bool Utility::GetDefaultShowFormat(quint8 dataType, quint8& format)
{
    const UtilityDataType::DataTypeRow* row = UtilityDataType::DataTypeRowOf(dataType);
    // An unknown data type still sets the format, so the caller's variable is assigned on every
    // path.
    format = row ? row->defaultFormat : quint8(ShowFormat_UDec16);
    return true;
}

// Corrects both counts in place. Only floats keep a fraction, strings keep their length up to a
// limit, and the other types take the fixed digit count of their row.
bool Utility::AdjustDigits(quint8 dataType, quint16& totalDigits, quint16& fractionDigits)
{
    const UtilityDataType::DataTypeRow* row = UtilityDataType::DataTypeRowOf(dataType);
    if (!row)
        row = &UtilityDataType::DataTypes[DataType_UInt16];
    switch (dataType) {
    case DataType_Float:
        // The total is bounded first because the fraction is then measured against it. Totals 12
        // and 11 become 10 and 9; 0 and 0 become 1 and 0.
        totalDigits = qBound<quint16>(1, totalDigits, row->digits);
        // Leaves at least one digit before the decimal point. The subtraction cannot wrap, since
        // the total is at least 1 by now.
        if (fractionDigits >= totalDigits)
            fractionDigits = totalDigits - 1;
        break;
    case DataType_String:
        // Only an upper limit: a string length of 0 stays 0, and 40 becomes 32.
        totalDigits = qMin(totalDigits, row->digits);
        fractionDigits = 0;
        break;
    default:
        totalDigits = row->digits;
        fractionDigits = 0;
        break;
    }
    return true;
}

int Utility::GetRegCount(quint8 dataType)
{
    const UtilityDataType::DataTypeRow* row = UtilityDataType::DataTypeRowOf(dataType);
    return row ? row->regCount : 1;
}

int Utility::GetByteCount(quint8 dataType)
{
    const UtilityDataType::DataTypeRow* row = UtilityDataType::DataTypeRowOf(dataType);
    return row ? row->byteCount : 1;
}

bool Utility::CheckDataRange(quint8 dataType, const QString& value, QString& rangeText)
{
    using namespace UtilityDataType;
    const DataTypeRow* row = DataTypeRowOf(dataType);
    // Types without a range accept every text, and rangeText keeps whatever the caller had in it.
    if (!row || !row->minText)
        return true;
    // Filled before the value is checked, so the caller can show the permitted range when the
    // result is false.
    rangeText = RangeText(*row);
    bool ok = false;
    if (dataType == DataType_Float) {
        value.toFloat(&ok);
        return ok;
    }
    // Signed 64 bits hold the limits of every integer row, including 4294967295 and -2147483648,
    // so one comparison serves them all. Empty text or text with a decimal point fails to parse.
    const qlonglong v = value.toLongLong(&ok, 10);
    return ok && QByteArray(row->minText).toLongLong() <= v && v <= QByteArray(row->maxText).toLongLong();
}

QStringList Utility::GetDataTypeRange(quint8 dataType)
{
    const UtilityDataType::DataTypeRow& row = UtilityDataType::RangeRowOf(dataType);
    // The maximum comes first, the minimum second.
    return {QString::fromLatin1(row.maxText), QString::fromLatin1(row.minText)};
}

MyDoubleValidator* Utility::GetValidator(const QString& dataTypeName)
{
    using namespace UtilityDataType;
    // Starts one past the last row, so a name that matches nothing makes RangeRowOf choose the
    // 16-bit unsigned range.
    quint8 code = Count(DataTypes);
    for (int i = 0; i < Count(DataTypes); ++i)
        if (dataTypeName == NameInUiLanguage(DataTypes[i].names)) {
            code = quint8(i);
            break;
        }
    const DataTypeRow& row = RangeRowOf(code);
    // Created anew on each call with no parent passed, so the caller has to see to its lifetime.
    auto* validator = new MyDoubleValidator(QByteArray(row.minText).toDouble(), QByteArray(row.maxText).toDouble(),
                                            row.decimals);
    // Standard notation refuses exponents such as 1e5.
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale fixes the decimal separator to a point whatever the system settings, matching
    // how QString::toFloat reads the text in CheckDataRange.
    validator->setLocale(QLocale::c());
    return validator;
}

QString Utility::MakeMacroVarDecl(quint8 dataType, const QString& name)
{
    const UtilityDataType::DataTypeRow* row = UtilityDataType::DataTypeRowOf(dataType);
    if (!row || !row->macroType)
        return QString();
    // For the 16-bit signed row and the name "speed" this builds "short speed = 0", without a
    // closing semicolon.
    return QString::fromLatin1(row->macroType) + QLatin1Char(' ') + name + QLatin1String(" = ")
           + QString::fromLatin1(row->macroInit);
}

QString Utility::GetAlarmTypeName(quint8 code)
{
    return UtilityDataType::NameOfCode(UtilityDataType::AlarmTypes, code);
}

int Utility::GetAlarmType(const QString& name)
{
    return UtilityDataType::CodeOfName(UtilityDataType::AlarmTypes, name);
}

QString Utility::GetUserLevelName(quint8 level)
{
    using namespace UtilityDataType;
    // Must come before the table access: level 0 would index -1, and level 9 would read past the
    // eighth row.
    if (level == 0 || level > Count(UserLevels))
        return QString::fromLatin1(NoUserLevel);
    return NameInUiLanguage(UserLevels[level - 1]);
}

int Utility::GetUserLevel(const QString& name)
{
    using namespace UtilityDataType;
    for (int i = 0; i < Count(UserLevels); ++i)
        if (name == NameInUiLanguage(UserLevels[i]))
            return i + 1;
    // Covers "NULL", unknown texts and names in the other interface language alike.
    return 0;
}

QString Utility::GetAccessText(quint8 mode)
{
    using namespace UtilityDataType;
    // Modes 0 and 1 choose their own row; 2 and above are cut to index 2, "Read/Write".
    return NameInUiLanguage(AccessModes[qMin<int>(mode, Count(AccessModes) - 1)]);
}

QString Utility::GetParityText(int parity)
{
    using namespace UtilityDataType;
    // Searched by value, since parity constants are not row indexes.
    for (const ParityRow& row : Parities)
        if (row.value == parity)
            return QString::fromLatin1(row.text);
    return QString::fromLatin1(Parities[0].text);
}

int Utility::GetParity(const QString& name)
{
    using namespace UtilityDataType;
    // The match is exact and case-sensitive, so "even" falls through to NoParity.
    for (const ParityRow& row : Parities)
        if (name == QLatin1String(row.text))
            return row.value;
    return Parities[0].value;
}
