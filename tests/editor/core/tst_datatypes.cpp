// Data-type, number-format, alarm-type, user-level, access and parity codes,
// and the number validator of the numeric input fields.
#include "EditorGlobals.h"
#include "MyDoubleValidator.h"
#include "Utility.h"

#include <QScopedPointer>
#include <QtTest>

namespace {
// Sets the interface language for the life of the object.
class ScopedLanguage
{
public:
    // The initializer list runs before the body, so m_Old takes the previous language before
    // g_CurLang is overwritten. Give the object a name: an unnamed temporary would die at the end
    // of its statement and put the old language back at once.
    explicit ScopedLanguage(const QString& lang) : m_Old(g_CurLang) { g_CurLang = lang; }
    // Runs on early returns too. A failing QCOMPARE leaves the test function with a return, and
    // the destructor still resets the global, so the next row does not inherit this row's
    // language.
    ~ScopedLanguage() { g_CurLang = m_Old; }

private:
    // A copy of the text, not a reference, because g_CurLang itself changes while the object
    // lives.
    QString m_Old;
};

// The two values the tests assign to g_CurLang. They also serve as cells of the "lang" column in
// getValidator_data.
const QString English = QStringLiteral("English");
const QString Chinese = QStringLiteral("Chinese");
} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on in validate. The macro
// has to stand outside any namespace or class and before the first use of the type in a test
// table.
Q_DECLARE_METATYPE(QValidator::State)

class TestDataTypes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Names of every code in both languages, and the reverse lookup of both,
    // for the three named code tables.
    void codeNames_data()
    {
        // Index into three parallel lists: the tables below, and nameOf and codeOf in codeNames.
        // QFETCH looks a column up by its name and checks its type, so both must agree with the
        // fetch.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        // Position is the expected code: the outer index picks the table, the inner one is the
        // code. tables[0][6], for example, says that data type 6 is the 32-bit float. An entry put
        // in the middle shifts the code of each one after it, so keep the order in step with the
        // numbers used in the other tests here.
        const QList<QList<QPair<const char*, const char*>>> tables = {
            {{"16位正整数", "16-Bit Unsigned Int"},   {"32位正整数", "32-Bit Unsigned Int"},
             {"16位整数", "16-Bit Signed Int"},       {"32位整数", "32-Bit Signed Int"},
             {"16位BCD正整数", "16-Bit BCD"},         {"32位BCD正整数", "32-Bit BCD"},
             {"32位浮点数", "32-Bit Floating Point"}, {"布尔", "Boolean"},
             {"ASCII字符串", "ASCII String"}},
            {{"16位十进制正整数", "16-Bit Unsigned Decimal"}, {"16位十六进制数", "16-Bit Hex"},
             {"16位八进制数", "16-Bit Octal"},                {"16位二进制数", "16-Bit Binary"},
             {"32位十进制正整数", "32-Bit Unsigned Decimal"}, {"32位十六进制数", "32-Bit Hex"},
             {"32位八进制数", "32-Bit Octal"},                {"32位二进制数", "32-Bit Binary"},
             {"16位十进制整数", "16-Bit Signed Decimal"},     {"32位十进制整数", "32-Bit Signed Decimal"},
             {"32位浮点数", "32-Bit Floating Point"}},
            {{"位ON报警", "Bit ON Alarm"},        {"位OFF报警", "Bit OFF Alarm"},
             {"固定值报警", "Fixed Value Alarm"}, {"范围内报警", "Range Alarm"},
             {"范围外报警", "Out-of-Range Alarm"}},
        };
        // Runs parallel to tables and only feeds the row labels; a new table needs an entry here,
        // or the loop reads past the end.
        const char* tableNames[] = {"data type", "format", "alarm type"};
        // Gives 9 + 11 + 5 = 25 rows, labelled like "format 3", so a failing row names its table
        // and code directly.
        for (int t = 0; t < tables.size(); ++t)
            for (int i = 0; i < tables[t].size(); ++i)
                QTest::addRow("%s %d", tableNames[t], i)
                    << t << i << QString::fromUtf8(tables[t][i].first) << QString(tables[t][i].second);
    }
    void codeNames()
    {
        QFETCH(int, table);
        QFETCH(int, code);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        // Both arrays follow the order of the tables in codeNames_data. Codes go in as quint8 but
        // come back as int, which leaves room for -1 as "no such name".
        QString (*const nameOf[])(quint8) = {Utility::GetDataTypeName, Utility::GetShowFormatName,
                                            Utility::GetAlarmTypeName};
        int (*const codeOf[])(const QString&) = {Utility::GetDataType, Utility::GetShowFormat,
                                                 Utility::GetAlarmType};
        {
            // Code to name depends on the current language, name to code does not: with English
            // set, the Chinese name must still give its code. The inner block restores the
            // language before the Chinese half begins.
            ScopedLanguage lang(English);
            QCOMPARE(nameOf[table](quint8(code)), en);
            QCOMPARE(codeOf[table](zh), code);
            QCOMPARE(codeOf[table](en), code);
        }
        ScopedLanguage lang(Chinese);
        QCOMPARE(nameOf[table](quint8(code)), zh);
        QCOMPARE(codeOf[table](zh), code);
        QCOMPARE(codeOf[table](en), code);
    }

    // The two directions fail differently. A code past the end gets the name of code 0, while a
    // text that matches no name gives -1. An unknown code therefore does not survive a round trip:
    // 9 becomes "16-Bit Unsigned Int", which reads back as 0.
    void unknownCodesAndNames()
    {
        ScopedLanguage lang(English);
        // 9 is the first value after the nine known types, 255 the largest a quint8 can hold. The
        // 11 and 5 below are likewise the first codes past their tables.
        QCOMPARE(Utility::GetDataTypeName(9), QString("16-Bit Unsigned Int"));
        QCOMPARE(Utility::GetDataTypeName(255), QString("16-Bit Unsigned Int"));
        QCOMPARE(Utility::GetShowFormatName(11), QString("16-Bit Unsigned Decimal"));
        QCOMPARE(Utility::GetAlarmTypeName(5), QString("Bit ON Alarm"));
        // exact, case-sensitive comparison
        QCOMPARE(Utility::GetDataType("16-bit bcd"), -1);
        // An empty text counts as unknown and must not be taken for code 0.
        QCOMPARE(Utility::GetDataType(""), -1);
        QCOMPARE(Utility::GetShowFormat("16-Bit hex"), -1);
        QCOMPARE(Utility::GetAlarmType("Range alarm"), -1);
    }

    // Everything derived from a data type, one row per code.
    void typeFacts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("regs");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("decl");
        // Limits are texts with the upper one first, the reverse of the "0~65535" order that
        // CheckDataRange writes. The list is shared by the types that have no range of their own.
        const QStringList r16 = {"65535", "0"};
        QTest::newRow("u16") << 0 << 1 << 2 << 0 << r16 << "unsigned short v = 0";
        QTest::newRow("u32") << 1 << 2 << 4 << 4 << QStringList{"4294967295", "0"} << "unsigned int v = 0";
        QTest::newRow("s16") << 2 << 1 << 2 << 8 << QStringList{"32767", "-32768"} << "short v = 0";
        QTest::newRow("s32") << 3 << 2 << 4 << 9 << QStringList{"2147483647", "-2147483648"} << "int v = 0";
        // A BCD digit takes four bits, so 16 bits hold four digits and the top is 9999, not 65535.
        // Size, format and declaration stay those of the unsigned type of the same width.
        QTest::newRow("bcd16") << 4 << 1 << 2 << 0 << QStringList{"9999", "0"} << "unsigned short v = 0";
        QTest::newRow("bcd32") << 5 << 2 << 4 << 4 << QStringList{"99999999", "0"} << "unsigned int v = 0";
        QTest::newRow("float") << 6 << 2 << 4 << 10 << QStringList{"9999999999", "-9999999999"} << "float v = 0";
        // Takes a whole register but counts as one byte, so the byte count is not simply twice the
        // register count. Format and range are those of code 0.
        QTest::newRow("bool") << 7 << 1 << 1 << 0 << r16 << "bool v = false";
        // Here too bytes are not registers times two: 3 against 1. The empty declaration means
        // that no macro variable is declared for this type.
        QTest::newRow("string") << 8 << 3 << 1 << 0 << r16 << "";
        QTest::newRow("unknown") << 9 << 1 << 1 << 0 << r16 << "";
    }
    void typeFacts()
    {
        QFETCH(int, code);
        QFETCH(int, regs);
        QFETCH(int, bytes);
        QFETCH(int, format);
        QFETCH(QStringList, range);
        QFETCH(QString, decl);
        QCOMPARE(Utility::GetRegCount(quint8(code)), regs);
        QCOMPARE(Utility::GetByteCount(quint8(code)), bytes);
        // 99 is no format code in the table, so a function that returned true without writing its
        // result would be caught. The call has to succeed even for the unknown code 9, which
        // yields format 0.
        quint8 f = 99;
        QVERIFY(Utility::GetDefaultShowFormat(quint8(code), f));
        QCOMPARE(int(f), format);
        // Lists compare element by element, so swapped limits fail as well as wrong ones.
        QCOMPARE(Utility::GetDataTypeRange(quint8(code)), range);
        QCOMPARE(Utility::MakeMacroVarDecl(quint8(code), "v"), decl);
    }

    // For numeric types the range text is written whether or not the value passes, so the caller
    // can show it either way. Types 7, 8 and 200 pass any text given here and leave the caller's
    // string alone.
    void checkDataRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("rangeText");
        QTest::newRow("u16 top") << 0 << "65535" << true << "0~65535";
        QTest::newRow("u16 over") << 0 << "65536" << false << "0~65535";
        QTest::newRow("u16 negative") << 0 << "-1" << false << "0~65535";
        // 12.5 lies between the limits, but an integer type takes whole numbers only. The hex row
        // is refused for its form as well, although 0x10 would be 16.
        QTest::newRow("u16 fraction") << 0 << "12.5" << false << "0~65535";
        QTest::newRow("u16 hex text") << 0 << "0x10" << false << "0~65535";
        QTest::newRow("u32 top") << 1 << "4294967295" << true << "0~4294967295";
        // 2 to the power 32, one past the top. Cut to 32 bits it would become 0 and pass, so the
        // test needs a wider number than the type itself.
        QTest::newRow("u32 over") << 1 << "4294967296" << false << "0~4294967295";
        QTest::newRow("s16 bottom") << 2 << "-32768" << true << "-32768~32767";
        QTest::newRow("s16 over") << 2 << "32768" << false << "-32768~32767";
        QTest::newRow("s32 under") << 3 << "-2147483649" << false << "-2147483648~2147483647";
        QTest::newRow("bcd16 top") << 4 << "9999" << true << "0~9999";
        // Fits into 16 bits but needs five digits; the BCD limit decides, not the register width.
        QTest::newRow("bcd16 20000") << 4 << "20000" << false << "0~9999";
        QTest::newRow("bcd32 top") << 5 << "99999999" << true << "0~99999999";
        QTest::newRow("bcd32 over") << 5 << "100000000" << false << "0~99999999";
        // The float type reads exponents, so "1e3" is 1000 and in range.
        QTest::newRow("float exponent") << 6 << "1e3" << true << "-9999999999~9999999999";
        QTest::newRow("float text") << 6 << "abc" << false << "-9999999999~9999999999";
        QTest::newRow("bool untouched") << 7 << "abc" << true << "kept";
        QTest::newRow("string untouched") << 8 << "" << true << "kept";
        QTest::newRow("unknown untouched") << 200 << "x" << true << "kept";
    }
    void checkDataRange()
    {
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(QString, rangeText);
        // A marker no range text can equal; it shows whether the function wrote to the string.
        QString text = "kept";
        QCOMPARE(Utility::CheckDataRange(quint8(type), value, text), valid);
        QCOMPARE(text, rangeText);
    }

    // Total and fraction digits are corrected in place. Integer types ignore what was passed and
    // get the length of their largest value with no fraction: 65535 gives 5, 4294967295 gives 10.
    // That can raise the number as well as lower it, as u32 goes from 3 to 10.
    void adjustDigits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("fraction");
        QTest::addColumn<int>("newTotal");
        QTest::addColumn<int>("newFraction");
        QTest::newRow("u16") << 0 << 8 << 2 << 5 << 0;
        QTest::newRow("u32") << 1 << 3 << 1 << 10 << 0;
        QTest::newRow("s16") << 2 << 1 << 0 << 5 << 0;
        QTest::newRow("s32") << 3 << 12 << 4 << 10 << 0;
        QTest::newRow("bcd16") << 4 << 9 << 3 << 4 << 0;
        QTest::newRow("bcd32") << 5 << 9 << 3 << 8 << 0;
        // Floats keep what the user chose within limits: the total goes to 1 to 10, then the
        // fraction to at most total - 1. So 12/15 becomes 10/9, where 9 comes from the corrected
        // total, and 0/0 becomes 1/0.
        QTest::newRow("float zero") << 6 << 0 << 0 << 1 << 0;
        QTest::newRow("float too many") << 6 << 12 << 15 << 10 << 9;
        QTest::newRow("float kept") << 6 << 6 << 3 << 6 << 3;
        // One digit must stay before the point, so 5/5 turns into 5/4.
        QTest::newRow("float fraction = total") << 6 << 5 << 5 << 5 << 4;
        // For strings the total is a length: 40 is cut to 32, 20 stays, and the fraction is
        // cleared.
        QTest::newRow("string long") << 8 << 40 << 3 << 32 << 0;
        QTest::newRow("string short") << 8 << 20 << 1 << 20 << 0;
        QTest::newRow("bool") << 7 << 9 << 9 << 5 << 0;
        QTest::newRow("unknown") << 99 << 1 << 1 << 5 << 0;
    }
    void adjustDigits()
    {
        QFETCH(int, type);
        QFETCH(int, total);
        QFETCH(int, fraction);
        // The function changes both arguments, so they must be variables of its own 16-bit type;
        // the int columns cannot be passed directly.
        quint16 t = quint16(total), f = quint16(fraction);
        QVERIFY(Utility::AdjustDigits(quint8(type), t, f));
        // QTEST compares with the named column of the current row and needs the same type, hence
        // the cast back to int.
        QTEST(int(t), "newTotal");
        QTEST(int(f), "newFraction");
    }

    // Unlike GetDataType, this lookup knows just the names of the current language. A name it does
    // not find gets the limits of the unsigned 16-bit type instead of a null pointer.
    void getValidator_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::newRow("u16") << Chinese << QString::fromUtf8("16位正整数") << 0.0 << 65535.0 << 0;
        QTest::newRow("u32") << Chinese << QString::fromUtf8("32位正整数") << 0.0 << 4294967295.0 << 0;
        QTest::newRow("s16") << Chinese << QString::fromUtf8("16位整数") << -32768.0 << 32767.0 << 0;
        QTest::newRow("s32") << Chinese << QString::fromUtf8("32位整数") << -2147483648.0 << 2147483647.0 << 0;
        QTest::newRow("bcd16") << Chinese << QString::fromUtf8("16位BCD正整数") << 0.0 << 9999.0 << 0;
        QTest::newRow("bcd32") << Chinese << QString::fromUtf8("32位BCD正整数") << 0.0 << 99999999.0 << 0;
        // The float type alone allows decimals, ten of them; the other rows expect 0, which makes
        // the validator refuse a point.
        QTest::newRow("float") << Chinese << QString::fromUtf8("32位浮点数") << -9999999999.0 << 9999999999.0 << 10;
        QTest::newRow("english float") << English << "32-Bit Floating Point" << -9999999999.0 << 9999999999.0 << 10;
        QTest::newRow("english s16") << English << "16-Bit Signed Int" << -32768.0 << 32767.0 << 0;
        // names of the other interface language are not this language's names
        QTest::newRow("english name, chinese ui") << Chinese << "16-Bit Signed Int" << 0.0 << 65535.0 << 0;
        QTest::newRow("bool") << Chinese << QString::fromUtf8("布尔") << 0.0 << 65535.0 << 0;
        QTest::newRow("empty") << English << "" << 0.0 << 65535.0 << 0;
    }
    void getValidator()
    {
        QFETCH(QString, lang);
        QFETCH(QString, name);
        // Must come before GetValidator, which reads the current language while it looks up the
        // name.
        ScopedLanguage language(lang);
        // The validator comes back without a parent, so no QObject tree will delete it and the
        // caller owns it. The scoped pointer frees it even when a check below returns early.
        QScopedPointer<MyDoubleValidator> v(Utility::GetValidator(name));
        QVERIFY(v);
        QVERIFY(!v->parent());
        QTEST(v->bottom(), "bottom");
        QTEST(v->top(), "top");
        QTEST(v->decimals(), "decimals");
        // Qt starts a QDoubleValidator in scientific notation, so this holds only if it was set on
        // purpose. The C locale fixes the point as decimal sign whatever the system uses.
        QCOMPARE(v->notation(), QDoubleValidator::StandardNotation);
        QCOMPARE(v->locale(), QLocale::c());
    }

    // Levels 1 to 8 have names; 0 and 9 both read "NULL". The reverse lookup gives 0 for "NULL",
    // for an unknown name and for a name of the other language, so a result of 0 does not tell
    // these cases apart.
    void userLevels()
    {
        {
            ScopedLanguage lang(Chinese);
            QCOMPARE(Utility::GetUserLevelName(0), QString("NULL"));
            QCOMPARE(Utility::GetUserLevelName(3), QString::fromUtf8("用户3"));
            QCOMPARE(Utility::GetUserLevelName(8), QString::fromUtf8("用户8"));
            QCOMPARE(Utility::GetUserLevelName(9), QString("NULL"));
            QCOMPARE(Utility::GetUserLevel(QString::fromUtf8("用户3")), 3);
            QCOMPARE(Utility::GetUserLevel("User3"), 0);   // only this language's names
            QCOMPARE(Utility::GetUserLevel("NULL"), 0);
        }
        ScopedLanguage lang(English);
        QCOMPARE(Utility::GetUserLevelName(0), QString("NULL"));
        QCOMPARE(Utility::GetUserLevelName(1), QString("User1"));
        QCOMPARE(Utility::GetUserLevel("User8"), 8);
        QCOMPARE(Utility::GetUserLevel(QString::fromUtf8("用户3")), 0);
        QCOMPARE(Utility::GetUserLevel("User9"), 0);
    }

    void accessTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        QTest::newRow("read") << 0 << QString::fromUtf8("读") << "Read";
        QTest::newRow("write") << 1 << QString::fromUtf8("写") << "Write";
        QTest::newRow("both") << 2 << QString::fromUtf8("读/写") << "Read/Write";
        // Values without a text of their own read as full access: 255 gives the same text as 2.
        QTest::newRow("other") << 255 << QString::fromUtf8("读/写") << "Read/Write";
    }
    void accessTexts()
    {
        QFETCH(int, mode);
        {
            ScopedLanguage lang(Chinese);
            QTEST(Utility::GetAccessText(quint8(mode)), "zh");
        }
        ScopedLanguage lang(English);
        QTEST(Utility::GetAccessText(quint8(mode)), "en");
    }

    // The numbers have a gap at 1. Both 1 and -1 are shown as "None", which reads back as 0, so
    // "back" differs from "value" in those two rows.
    void parity_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("back");
        QTest::newRow("none") << 0 << "None" << 0;
        QTest::newRow("even") << 2 << "Even" << 2;
        QTest::newRow("odd") << 3 << "Odd" << 3;
        QTest::newRow("space") << 4 << "Space" << 4;
        QTest::newRow("mark") << 5 << "Mark" << 5;
        QTest::newRow("1 has no name") << 1 << "None" << 0;
        QTest::newRow("unknown") << -1 << "None" << 0;
    }
    void parity()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        ScopedLanguage lang(Chinese);   // the texts are the same in both languages
        QCOMPARE(Utility::GetParityText(value), text);
        QTEST(Utility::GetParity(text), "back");
    }

    // Matching is exact and by the English words, so lower case and Chinese text fail. The result
    // is then 0, the code of "None", not -1 as for the data types.
    void parityUnknownText()
    {
        QCOMPARE(Utility::GetParity("even"), 0);
        QCOMPARE(Utility::GetParity(""), 0);
        QCOMPARE(Utility::GetParity(QString::fromUtf8("偶校验")), 0);
    }

    // The ten rules of the validator, in their order. Every row must give the
    // same answer whatever locale and notation the validator was given.
    void validate_data()
    {
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");
        const auto I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
        // Empty input stays open for typing although it is no number, and it is tested before any
        // limit.
        QTest::newRow("1 empty") << 100.0 << 999.0 << 0 << "" << M;
        QTest::newRow("2 minus, bottom 0") << 0.0 << 100.0 << 2 << "-" << I;
        // The sign is refused, not the value: -0 equals the bottom 0, yet no text with a minus can
        // be useful when the bottom is not negative.
        QTest::newRow("2 negative, bottom 0") << 0.0 << 100.0 << 2 << "-0" << I;
        QTest::newRow("3 point, no decimals") << 100.0 << 999.0 << 0 << "12.5" << I;
        // With 0 decimals the point itself is forbidden, even though "150." would read as 150.
        QTest::newRow("3 trailing point") << 100.0 << 999.0 << 0 << "150." << I;
        QTest::newRow("4 three decimals") << -100.0 << -10.0 << 2 << "-50.125" << I;
        QTest::newRow("4 leading point unchecked") << 0.0 << 1.0 << 2 << ".125" << A;
        // The same text as in the first rule 2 row, but with a negative bottom it may be the start
        // of a valid number.
        QTest::newRow("5 lone minus") << -100.0 << -10.0 << 2 << "-" << M;
        QTest::newRow("5 letters") << -100.0 << 100.0 << 2 << "abc" << I;
        QTest::newRow("5 open exponent") << 0.0 << 9999.0 << 0 << "1e" << I;
        // Group separators are refused, also under a locale that uses the comma for something
        // else.
        QTest::newRow("5 group separator") << 0.0 << 9999.0 << 0 << "1,000" << I;
        QTest::newRow("6 in range") << 100.0 << 999.0 << 0 << "150" << A;
        QTest::newRow("6 exponent") << 0.0 << 9999.0 << 0 << "1e3" << A;
        QTest::newRow("6 negative two decimals") << -100.0 << -10.0 << 2 << "-50.12" << A;
        QTest::newRow("6 bounds") << 100.0 << 999.0 << 0 << "999" << A;
        // Below the bottom, text length decides. "5" and "50" are shorter than "100", so more
        // digits may still lift them into range. "099" already has three characters and a value of
        // 99, so it is refused.
        QTest::newRow("7 shorter than bottom") << 100.0 << 999.0 << 0 << "5" << M;
        QTest::newRow("7 still shorter") << 100.0 << 999.0 << 0 << "50" << M;
        QTest::newRow("7 as long as bottom") << 100.0 << 999.0 << 0 << "099" << I;
        // More digits only make a positive number larger, so one above the top can never come
        // back.
        QTest::newRow("8 above top") << 100.0 << 999.0 << 0 << "1000" << I;
        QTest::newRow("8 infinity") << -100.0 << 100.0 << 0 << "inf" << I;
        // Negative numbers run the other way: -5 is above the top of -10, but one more digit can
        // make it -50, which is in range. For -200, already under the bottom of -100, further
        // digits only lead away.
        QTest::newRow("9 negative above top") << -100.0 << -10.0 << 2 << "-5" << M;
        QTest::newRow("10 below bottom") << -100.0 << -10.0 << 2 << "-200" << I;
        // NaN compares false with both limits, so range tests alone settle nothing; the result
        // still has to be Invalid.
        QTest::newRow("not a number") << -100.0 << 100.0 << 0 << "nan" << I;
    }
    void validate()
    {
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);
        MyDoubleValidator v(bottom, top, decimals);
        // German swaps the roles of comma and point. If validate followed the locale, "-50.12" or
        // "1,000" would get another answer here than under the C locale.
        const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
        const QDoubleValidator::Notation notations[] = {QDoubleValidator::StandardNotation,
                                                        QDoubleValidator::ScientificNotation};
        // One validator goes through the four combinations in turn, so its answer must not depend
        // on settings from an earlier pass either.
        for (const QLocale& locale : locales) {
            for (QDoubleValidator::Notation notation : notations) {
                v.setLocale(locale);
                v.setNotation(notation);
                // validate takes the text by non-const reference and may edit it. A fresh copy per
                // pass shows that it does not, and keeps the passes independent.
                QString input = text;
                int pos = 0;
                QCOMPARE(v.validate(input, pos), state);
                QCOMPARE(input, text);
            }
        }
        // fixup must not repair anything, not even an Invalid or half-typed text.
        QString fixed = text;
        v.fixup(fixed);
        QCOMPARE(fixed, text);
    }

    void validatorConstructors()
    {
        // The owner lives on the stack and deletes both validators as its children when the
        // function ends, so neither needs a delete.
        QObject owner;
        auto* plain = new MyDoubleValidator(&owner);
        QCOMPARE(plain->parent(), &owner);
        auto* ranged = new MyDoubleValidator(-5, 5, 1, &owner);
        QCOMPARE(ranged->bottom(), -5.0);
        QCOMPARE(ranged->top(), 5.0);
        QCOMPARE(ranged->decimals(), 1);
    }
};

// Supplies main for this test program. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestDataTypes)
#include "tst_datatypes.moc"
