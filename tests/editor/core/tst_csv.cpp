// CSV table files (writer, reader and what they do with awkward fields and
// files), and the value check of one imported alarm row.
#include "DataTypes.h"
#include "FakeUiService.h"
#include "Utility.h"
#include "Utility1.h"

#include "WaitedFifo.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using Table = QList<QStringList>;
// Lets a whole table be one column of test data. Inside a Table, {} is a row without fields and
// {""} a row with one empty field, a difference many rows below depend on.
Q_DECLARE_METATYPE(Table)

namespace {
#ifdef Q_OS_WIN
// The end of a row follows the platform. Line breaks inside an enclosed field do not: writtenBytes
// expects them back exactly as given.
const QByteArray Eol = QByteArrayLiteral("\r\n");
#else
const QByteArray Eol = QByteArrayLiteral("\n");
#endif

// Names the encoding of the literal outright. The escaped byte sequences further down pass through
// it too, so they must be complete UTF-8 characters.
QString Zh(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// The tests work on real files. Most share one temporary folder and use a file name of their own,
// while the tests with links, FIFOs or typed names make folders of their own so that nothing else
// stands in them.
class TestCsv : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    QString Path(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    QByteArray ReadBytes(const QString& path)
    {
        // Opened without the Text flag, so CR LF reaches the comparison as two bytes on every
        // platform. An empty result means an empty file or one that could not be opened.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }
    // Returns void because QVERIFY and QCOMPARE leave a function with a bare return. A failure
    // here marks the test as failed but ends just this helper, and the calling test goes on. The
    // file is closed, and so flushed, when the helper returns.
    void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

private Q_SLOTS:
    // If this check fails, QtTest runs none of the test functions.
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    // Whatever a table holds, the writer's file reads back to the same table.
    void roundTrip_data()
    {
        QTest::addColumn<Table>("table");
        QTest::newRow("plain rows of different lengths") << Table{{"a", "b", "c"}, {"1"}, {"x", "y"}};
        // A lone quote, quotes at either end and a quote next to a comma each need enclosing and
        // doubling: x"y is written as "x""y".
        QTest::newRow("quotes") << Table{{"x\"y", "\"", "\"\"", "\"start", "end\"", "say \"hi\", bye"}};
        QTest::newRow("commas") << Table{{"b,c", ",", ",,", ",lead", "trail,"}};
        // The second row shows that the break at the end of the last field is not taken for the
        // end of its row.
        QTest::newRow("line breaks") << Table{{"one\ntwo", "cr\r\nlf", "lone\rcr", "\n", "last\n"}, {"next"}};
        // Each field is followed by a comma, so {""} becomes a line with one comma and {"a", ""}
        // becomes a,, with both coming back whole. A row without fields is not among these, as the
        // writer puts out nothing for it.
        QTest::newRow("empty fields") << Table{{""}, {"", ""}, {"a", ""}, {"", "b"}, {"a", "", ""}};
        QTest::newRow("blanks kept") << Table{{" a ", "  ", "\tb"}};
        QTest::newRow("local text") << Table{{Zh("序号"), Zh("报警,名称"), Zh("“引号”")}};
        QTest::newRow("address forms") << Table{{"1", "Temp", "Word", "1:2/D/100"}, {"2", "HW", "Bit", "0:2/HW/10/1"}};
    }
    void roundTrip()
    {
        QFETCH(Table, table);
        // Each data row writes over the file of the one before.
        const QString path = Path("roundtrip.csv");
        QVERIFY(Utility1::WriteCsv(path, table));
        Table read;
        QVERIFY(Utility1::ReadCsv(path, read));
        QCOMPARE(read, table);
    }

    // The bytes the writer produces, built by hand: GBK text, a comma after
    // every field, enclosed fields only where needed, no byte-order mark.
    void writtenBytes_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QByteArray>("bytes");
        // Field by field: a needs no enclosure, b,c is enclosed for its comma, and x"y is enclosed
        // with its quote doubled. The comma after the last field is part of the format.
        QTest::newRow("plain, comma, quote")
            << Table{{"a", "b,c", "x\"y"}} << QByteArray("a,\"b,c\",\"x\"\"y\"," + Eol);
        QTest::newRow("one empty field") << Table{{""}} << QByteArray("," + Eol);
        // Three rows go in and two lines come out, so row numbers in the file can differ from
        // those in the table.
        QTest::newRow("empty row writes nothing") << Table{{"a"}, {}, {"b"}} << QByteArray("a," + Eol + "b," + Eol);
        QTest::newRow("line break enclosed, kept raw")
            << Table{{"1\n2", "3\r\n4"}} << QByteArray("\"1\n2\",\"3\r\n4\"," + Eol);
        // Two bytes for each Chinese character, then 2c, the comma. Characters outside ASCII are
        // no reason to enclose a field.
        QTest::newRow("GBK") << Table{{Zh("序号"), Zh("报警")}}
                             << QByteArray::fromHex("d0f2bac52c") + QByteArray::fromHex("b1a8beaf2c") + Eol;
        QTest::newRow("no rows") << Table{} << QByteArray();
    }
    void writtenBytes()
    {
        QFETCH(Table, table);
        QFETCH(QByteArray, bytes);
        const QString path = Path("bytes.csv");
        QVERIFY(Utility1::WriteCsv(path, table));
        QCOMPARE(ReadBytes(path), bytes);
    }

    // Files written by hand, including ones the writer would not produce.
    void readHandWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Table>("table");
        QTest::newRow("enclosed comma and quote")
            << QByteArray("a,\"b,c\",\"x\"\"y\",\n") << Table{{"a", "b,c", "x\"y"}};
        // A doubled quote stands for one quote just inside an enclosure; here the field does not
        // begin with a quote, so both stay.
        QTest::newRow("doubled quote outside enclosure stays")
            << QByteArray("a,x\"\"y,\n") << Table{{"a", "x\"\"y"}};
        // Splitting a,b,, gives four pieces, the last two empty. One is dropped as the product of
        // the closing comma, the other is a real empty field.
        QTest::newRow("only one trailing empty field dropped") << QByteArray("a,b,,\n") << Table{{"a", "b", ""}};
        QTest::newRow("lone comma") << QByteArray(",\n") << Table{{""}};
        // The last piece is dropped when it is empty, so a file without closing commas loses no
        // field.
        QTest::newRow("no trailing comma") << QByteArray("a,b\n") << Table{{"a", "b"}};
        // An empty line keeps its place as a row without fields, although the writer would not put
        // one out.
        QTest::newRow("empty line is an empty row")
            << QByteArray("a,\n\nb,\n") << Table{{"a"}, {}, {"b"}};
        QTest::newRow("CRLF lines") << QByteArray("a,b,\r\n\r\nc,\r\n") << Table{{"a", "b"}, {}, {"c"}};
        // The end of the file closes the last row too, while a line end right before it adds no
        // further row.
        QTest::newRow("last line without line end") << QByteArray("a,\nb,c") << Table{{"a"}, {"b", "c"}};
        QTest::newRow("enclosed line breaks")
            << QByteArray("\"1\r\n2\",\"3\n4\",x\r\ny,\n") << Table{{"1\r\n2", "3\n4", "x"}, {"y"}};
        // The closing quote ends the enclosure but not the field: text up to the next comma is
        // added, so "ab"cd becomes abcd.
        QTest::newRow("text after closing quote") << QByteArray("\"ab\"cd,e,\n") << Table{{"abcd", "e"}};
        // A quote opens an enclosure just at the start of a field. Here a blank comes first, so
        // the quotes are plain text.
        QTest::newRow("quote not at field start") << QByteArray("a \"b\",c\n") << Table{{"a \"b\"", "c"}};
        QTest::newRow("never closed is text") << QByteArray("\"abc") << Table{{"\"abc"}};
        // Without a closing quote, the opening one counts as text and the commas and line ends
        // after it separate again. Otherwise one stray quote would draw the rest of the file into
        // a single field.
        QTest::newRow("never closed keeps the rows after it")
            << QByteArray("x,\"ab,c\r\nd,e\n") << Table{{"x", "\"ab", "c"}, {"d", "e"}};
        // The second field is enclosed (22 at both ends) and holds a comma (2c) between its GBK
        // text and the digit 1.
        QTest::newRow("GBK") << QByteArray::fromHex("d0f2bac52c22b1a8beaf2c31222c0a")
                             << Table{{Zh("序号"), Zh("报警,1")}};
        // The three mark bytes settle the encoding and must not turn up in the first field.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray::fromHex("efbbbf") + QByteArray("caf\xc3\xa9,\n")
                                               << Table{{Zh("café")}};
        // UTF-8 without a mark, as spreadsheet programs save it: read as
        // UTF-8 whether GBK would pair it up into rare characters or not
        QTest::newRow("UTF-8 that GBK reads as rare characters")
            << QByteArray("\xe9\x9d\xa2\xe7\xb2\x89,1\r\n\xe6\xb0\xb4\xe6\x9e\x9c,2")
            << Table{{Zh("面粉"), "1"}, {Zh("水果"), "2"}};
        // Nine bytes of text: taken in pairs as GBK, the last one, B4, would need the comma as its
        // second byte, which GBK does not allow.
        QTest::newRow("UTF-8 that GBK cannot read") << QByteArray("\xe6\x8a\xa5\xe8\xad\xa6\xe6\xb0\xb4,\n")
                                                    << Table{{Zh("报警水")}};
        // GBK text that happens to be valid UTF-8 too stays GBK
        QTest::newRow("GBK of a common character") << QByteArray("a\xc2\xa1,\n") << Table{{Zh("a隆")}};
        // As UTF-8 these two bytes would be the single character U+0548. One rare GBK character is
        // thus not enough to make the reader switch.
        QTest::newRow("GBK of a rare character") << QByteArray("\xd5\x88,x,\n") << Table{{Zh("請"), "x"}};
        QTest::newRow("empty file") << QByteArray() << Table{};
    }
    void readHandWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Table, table);
        FakeUiService ui;  // a refusal's warning would wait for a click
        const QString path = Path("hand.csv");
        WriteBytes(path, bytes);
        // Must start empty, since ReadCsv adds to what it is given.
        Table read;
        QVERIFY(Utility1::ReadCsv(path, read));
        QCOMPARE(read, table);
    }

    // The reader appends to the table it is given.
    void readAppends()
    {
        const QString path = Path("append.csv");
        WriteBytes(path, "b,\n");
        Table read{{"a"}};
        QVERIFY(Utility1::ReadCsv(path, read));
        // The extra parentheses keep the preprocessor from splitting the macro argument at the
        // commas between the braces.
        QCOMPARE(read, (Table{{"a"}, {"b"}}));
    }

    // Writing over a file replaces all of its content.
    void writeReplaces()
    {
        const QString path = Path("replace.csv");
        // The old content is longer than the new, so a tail left behind by a write in place would
        // show.
        WriteBytes(path, "old,longer,content,\nsecond,\n");
        QVERIFY(Utility1::WriteCsv(path, Table{{"new"}}));
        QCOMPARE(ReadBytes(path), QByteArray("new," + Eol));
    }

    // A file that cannot be opened: a warning without parent, false, and
    // neither the table nor any file touched.
    void openFailures()
    {
        // Has to exist before the calls: it collects the warnings in messages, and the checks
        // below go by their order.
        FakeUiService ui;
        const QString missing = Path("no-such-folder/file.csv");
        Table table{{"kept"}};
        QVERIFY(!Utility1::ReadCsv(missing, table));
        QCOMPARE(table, (Table{{"kept"}}));
        QVERIFY(!Utility1::WriteCsv(missing, table));
        // The failed write must not create the missing folder in order to succeed.
        QVERIFY(!QFileInfo::exists(m_Dir.filePath("no-such-folder")));
        QVERIFY(!Utility1::WriteCsv(m_Dir.path(), table));  // a folder, not a file
        // One message for each refused call: the read, the write and the write onto a folder.
        QCOMPARE(ui.messages.size(), 3);
        for (const FakeUiService::Shown& shown : qAsConst(ui.messages)) {
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QCOMPARE(shown.title, Zh("警告"));
        }
        const QString prefix = Zh("不能打开文件 %1: \n").arg(missing);
        QVERIFY2(ui.messages[0].text.startsWith(prefix), qPrintable(ui.messages[0].text));
        // the system's error text follows
        QCOMPARE(ui.messages[0].text.mid(prefix.size()), QString::fromLocal8Bit(std::strerror(ENOENT)));
        // Starts alike because the second call used the same path. The third message names the
        // folder, so beyond icon and title it is not compared.
        QVERIFY(ui.messages[1].text.startsWith(prefix));
    }

    // A link a stick holds at the name chosen for an export is replaced by
    // the export, never written through into the file it names (one of the
    // user's, or nothing yet).
    void writeReplacesALinkAtTheName_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a file outside") << false;
        QTest::newRow("dangling link") << true;
    }
    void writeReplacesALinkAtTheName()
    {
        QFETCH(bool, dangling);
        QTemporaryDir stick;
        QTemporaryDir home;
        const QString target = home.filePath(QStringLiteral("profile"));
        if (!dangling)
            WriteBytes(target, "the user's own\n");
        const QString path = stick.filePath(QStringLiteral("alarms.csv"));
        // The link is named alarms.csv and points at the target, which does not exist in the
        // dangling case.
        QVERIFY(QFile::link(target, path));
        QVERIFY(Utility1::WriteCsv(path, Table{{"new"}}));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(ReadBytes(path), QByteArray("new," + Eol));
        // Covers both cases: an existing target is still there, and a dangling one has not come
        // into being through the link.
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(ReadBytes(target), QByteArray("the user's own\n"));
        // The export is the one entry left, so no temporary file stays behind, hidden ones
        // included.
        QCOMPARE(QDir(stick.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("alarms.csv")});
    }

    // A name the user typed is one file name whatever dots it holds; only
    // "." and ".." name no file.
    void writeTakesTheNameTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        // Two dots inside a name do not make it a path to the parent, so looking for ".." anywhere
        // in the text would refuse too much.
        QTest::newRow("dots inside") << "v1..2.csv" << true;
        QTest::newRow("dots at the end") << "recipe.csv.." << true;
        QTest::newRow("only dots") << "..." << true;
        QTest::newRow("parent") << ".." << false;
    }
    void writeTakesTheNameTyped()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        FakeUiService ui;
        QTemporaryDir stick;
        // Joined by hand, so the name reaches WriteCsv exactly as typed.
        const QString path = stick.path() + QLatin1Char('/') + name;
        QCOMPARE(Utility1::WriteCsv(path, Table{{"x"}}), written);
        if (written)
            QCOMPARE(ReadBytes(path), QByteArray("x," + Eol));
        QCOMPARE(ui.messages.size(), written ? 0 : 1);
    }

    // What stands at a chosen name and is no file is refused at once with a
    // warning: a FIFO (no writer would ever come) or a device, also through
    // a link. A link to a file is what the user chose, and is read.
    void readRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a FIFO") << "fifolink" << false;
        QTest::newRow("link to a device") << "devlink" << false;
        QTest::newRow("link to a file") << "filelink" << true;
    }
    void readRefusesWhatIsNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        FakeUiService ui;
        QTemporaryDir stick;
        const QString file = stick.filePath(QStringLiteral("plain.csv"));
        WriteBytes(file, "a,\n");
        const QString path = stick.filePath(QStringLiteral("chosen.csv"));
        const bool plainFifo = kind == QLatin1String("fifo");
        // In the plain case the FIFO stands at the chosen path itself; in the others it is made as
        // "pipe" beside it, and just the fifolink row leads there.
        WaitedFifo fifo(plainFifo ? path : stick.filePath(QStringLiteral("pipe")));
        QVERIFY(fifo.IsMade());
        if (!plainFifo)
            QVERIFY(QFile::link(kind == QLatin1String("fifolink") ? stick.filePath(QStringLiteral("pipe"))
                                    : kind == QLatin1String("devlink") ? QStringLiteral("/dev/null")
                                                                      : file,
                                path));
        Table table;
        // Started right before the read and asked right after it, so the time covers ReadCsv and
        // not the checks.
        fifo.Start();
        const bool taken = Utility1::ReadCsv(path, table);
        const qint64 took = fifo.Took();
        QCOMPARE(taken, read);
        // A refusal has to come without waiting for a writer. The limit of 4000 ms leaves room for
        // a slow machine.
        QVERIFY2(took < 4000, qPrintable(QStringLiteral("waited %1 ms").arg(took)));
        // A refused read leaves the table empty; the link to the file gives its single row.
        QCOMPARE(table, read ? (Table{{"a"}}) : Table{});
        QCOMPARE(ui.messages.size(), read ? 0 : 1);
    }

    // A character the code page cannot hold is reported with its line, and
    // the file stays as it was: no "?" in its place.
    void unencodableCharacterIsReported_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("line");
        // The emoji takes two QChars in a QString, and the message must show the whole character,
        // not one half.
        QTest::newRow("emoji in the second line") << Table{{"a"}, {"b", Zh("\xF0\x9F\x98\x80")}} << Zh("\xF0\x9F\x98\x80") << 2;
        QTest::newRow("Thai behind a line break") << Table{{"x\ny", Zh("\xE0\xB8\x81")}} << Zh("\xE0\xB8\x81") << 2;
        QTest::newRow("first field") << Table{{Zh("\xC7\x80")}} << Zh("\xC7\x80") << 1;
    }
    void unencodableCharacterIsReported()
    {
        QFETCH(Table, table);
        QFETCH(QString, character);
        QFETCH(int, line);
        FakeUiService ui;
        const QString path = Path("unencodable.csv");
        // Old content at the path proves that the writer checks the text before it touches the
        // file.
        WriteBytes(path, "old,\n");
        QVERIFY(!Utility1::WriteCsv(path, table));
        QCOMPARE(ReadBytes(path), QByteArray("old,\n"));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(ui.messages[0].text, Zh("文件%1未写入：第%2行的字符“%3”无法以GBK编码保存！").arg(path).arg(line).arg(character));
    }

    // Bytes that are no text of the file's encoding are reported with their
    // line, and nothing is read: no replacement characters in the table.
    void undecodableBytesAreReported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("encoding");
        // 81 starts a two-byte GBK character, but 20 cannot be its second byte. The bytes are not
        // valid UTF-8 either, so the message names GBK.
        QTest::newRow("GBK lead byte before a space") << QByteArray("a,\n\x81\x20,\n") << 2 << "GBK";
        QTest::newRow("GBK lead byte at the end") << QByteArray("a,\nb,\nc\xb1") << 3 << "GBK";
        QTest::newRow("GBK lead byte before the line feed") << QByteArray("a\xb1\nb,\n") << 1 << "GBK";
        // FF does not occur in UTF-8, and after the mark there is no falling back to GBK. The
        // literal is split because the letter a is a hex digit and would otherwise be drawn into
        // the escape before it.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf" "a,\nb\xff,\n") << 2 << "UTF-8";
    }
    void undecodableBytesAreReported()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, encoding);
        FakeUiService ui;
        const QString path = Path("undecodable.csv");
        WriteBytes(path, bytes);
        // Since reading appends, a row taken over before the bad byte would show up behind this
        // one.
        Table table{{"kept"}};
        QVERIFY(!Utility1::ReadCsv(path, table));
        QCOMPARE(table, (Table{{"kept"}}));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(ui.messages[0].text, Zh("文件%1未读取：第%2行含有不是%3编码文本的字节！").arg(path).arg(line).arg(encoding));
    }

    // The value check of one imported alarm row: result and the three texts
    // (fixed value, lower limit, upper limit) afterwards.
    void alarmValues_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("alarmType");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("after");
        const QStringList v{"5", "1", "9"};
        const QStringList none{"", "", ""};
        // The fixed value 7 is put there to be cleared: a range alarm uses the two limits, and
        // limitsLeft is the same row with an empty first text.
        auto limits = [](const char* lower, const char* upper) { return QStringList{"7", lower, upper}; };
        auto limitsLeft = [](const char* lower, const char* upper) { return QStringList{"", lower, upper}; };

        // A bit alarm needs none of the three values, so they are emptied when the row is
        // accepted.
        QTest::newRow("bool bit ON") << int(DataType_Bool) << int(AlarmType_BitOn) << v << true << none;
        QTest::newRow("bool bit OFF") << int(DataType_Bool) << int(AlarmType_BitOff) << v << true << none;
        // A bool has no value to compare with, so the alarm type is refused and the texts stay as
        // they were.
        QTest::newRow("bool fixed value") << int(DataType_Bool) << int(AlarmType_FixedValue) << v << false << v;
        QTest::newRow("bool in range") << int(DataType_Bool) << int(AlarmType_InRange) << v << false << v;
        QTest::newRow("word bit ON") << int(DataType_UInt16) << int(AlarmType_BitOn) << v << false << v;
        QTest::newRow("word alarm type 5") << int(DataType_UInt16) << 5 << v << false << v;

        // An accepted fixed value empties the two limits, which it does not use.
        QTest::newRow("fixed in range") << int(DataType_UInt16) << int(AlarmType_FixedValue) << v << true
                                        << QStringList{"5", "", ""};
        // 65536 is one more than 16 bits can hold. On a refused fixed value the limits are not
        // emptied, unlike the fixed text of a refused range below.
        QTest::newRow("fixed above 16-bit")
            << int(DataType_UInt16) << int(AlarmType_FixedValue) << QStringList{"65536", "1", "2"} << false
            << QStringList{"65536", "1", "2"};
        QTest::newRow("fixed negative signed")
            << int(DataType_Int16) << int(AlarmType_FixedValue) << QStringList{"-32768", "1", "2"} << true
            << QStringList{"-32768", "", ""};
        // Four BCD digits end at 9999, although 10000 would fit into 16 bits as a plain number.
        QTest::newRow("fixed BCD above 9999")
            << int(DataType_Bcd16) << int(AlarmType_FixedValue) << QStringList{"10000", "1", "2"} << false
            << QStringList{"10000", "1", "2"};
        QTest::newRow("fixed float") << int(DataType_Float) << int(AlarmType_FixedValue)
                                     << QStringList{"1.5", "1", "2"} << true << QStringList{"1.5", "", ""};
        QTest::newRow("fixed not a number") << int(DataType_Int32) << int(AlarmType_FixedValue)
                                            << QStringList{"abc", "1", "2"} << false << QStringList{"abc", "1", "2"};
        // Text that is no number passes for the string type, while the last row of this table
        // shows that a range is refused for it.
        QTest::newRow("fixed string type passes") << int(DataType_String) << int(AlarmType_FixedValue)
                                                  << QStringList{"abc", "1", "2"} << true
                                                  << QStringList{"abc", "", ""};

        QTest::newRow("16U 10..11") << int(DataType_UInt16) << int(AlarmType_InRange) << limits("10", "11") << true
                                    << limitsLeft("10", "11");
        // The lower limit must be smaller, not equal. The fixed value is emptied although the row
        // is refused, so callers cannot take a false result to mean unchanged texts.
        QTest::newRow("16U equal limits") << int(DataType_UInt16) << int(AlarmType_InRange) << limits("10", "10")
                                          << false << limitsLeft("10", "10");
        QTest::newRow("16U reversed") << int(DataType_UInt16) << int(AlarmType_OutOfRange) << limits("11", "10")
                                      << false << limitsLeft("11", "10");
        // The order is right here; both limits are refused for lying above 65535.
        QTest::newRow("16U beyond 16 bits") << int(DataType_UInt16) << int(AlarmType_InRange)
                                            << limits("70000", "80000") << false << limitsLeft("70000", "80000");
        QTest::newRow("16U negative") << int(DataType_UInt16) << int(AlarmType_InRange) << limits("-1", "5")
                                      << false << limitsLeft("-1", "5");
        QTest::newRow("16U empty limit") << int(DataType_UInt16) << int(AlarmType_InRange) << limits("", "5")
                                         << false << limitsLeft("", "5");
        // Compared as signed numbers, -5 is below 3. As an unsigned 16-bit value it would be 65531
        // and the row would fail.
        QTest::newRow("16S signed order") << int(DataType_Int16) << int(AlarmType_InRange) << limits("-5", "3")
                                          << true << limitsLeft("-5", "3");
        QTest::newRow("16S beyond") << int(DataType_Int16) << int(AlarmType_InRange) << limits("-5", "32768")
                                    << false << limitsLeft("-5", "32768");
        // 4294967295 is the largest 32-bit value. Taken as signed it would be -1, below the lower
        // limit of 1.
        QTest::newRow("32U above signed range") << int(DataType_UInt32) << int(AlarmType_OutOfRange)
                                                << limits("1", "4294967295") << true
                                                << limitsLeft("1", "4294967295");
        QTest::newRow("32S signed order") << int(DataType_Int32) << int(AlarmType_InRange)
                                          << limits("-2147483648", "-1") << true
                                          << limitsLeft("-2147483648", "-1");
        QTest::newRow("BCD16 10000") << int(DataType_Bcd16) << int(AlarmType_InRange) << limits("100", "10000")
                                     << false << limitsLeft("100", "10000");
        QTest::newRow("BCD16 9999") << int(DataType_Bcd16) << int(AlarmType_InRange) << limits("100", "9999")
                                    << true << limitsLeft("100", "9999");
        QTest::newRow("BCD32 99999999") << int(DataType_Bcd32) << int(AlarmType_InRange)
                                        << limits("0", "99999999") << true << limitsLeft("0", "99999999");
        // Nine digits, one more than the eight a 32-bit BCD value holds; the row before shows the
        // largest that fits.
        QTest::newRow("BCD32 100000000") << int(DataType_Bcd32) << int(AlarmType_InRange)
                                         << limits("0", "100000000") << false << limitsLeft("0", "100000000");
        // Cut down to whole numbers, both limits would be 0 and refused as equal, so the
        // comparison has to keep the fractions.
        QTest::newRow("float fractions") << int(DataType_Float) << int(AlarmType_InRange)
                                         << limits("-0.5", "0.25") << true << limitsLeft("-0.5", "0.25");
        QTest::newRow("float equal") << int(DataType_Float) << int(AlarmType_InRange) << limits("1.5", "1.5")
                                     << false << limitsLeft("1.5", "1.5");
        QTest::newRow("string type in range") << int(DataType_String) << int(AlarmType_InRange)
                                              << limits("1", "2") << false << limitsLeft("1", "2");
    }
    void alarmValues()
    {
        QFETCH(int, dataType);
        QFETCH(int, alarmType);
        QFETCH(QStringList, values);
        QFETCH(bool, ok);
        QFETCH(QStringList, after);
        // The check edits the list it is given. QFETCH made values a copy of the row's data, so
        // the result can be compared with after.
        QCOMPARE(Utility::CheckAlarmCsvValues(quint8(dataType), quint8(alarmType), values), ok);
        QCOMPARE(values, after);
    }

    // A row short of values is refused, not read past its end.
    void alarmValuesShortRow()
    {
        // One text short of the three the check works on. Even the fixed value stays, so the
        // length is tested before anything is emptied.
        QStringList values{"1", "2"};
        QVERIFY(!Utility::CheckAlarmCsvValues(DataType_UInt16, AlarmType_InRange, values));
        QCOMPARE(values, (QStringList{"1", "2"}));
    }
};

QTEST_MAIN(TestCsv)
#include "tst_csv.moc"
