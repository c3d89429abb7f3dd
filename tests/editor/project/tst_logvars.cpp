// The log-variable table and the text libraries: their stream forms, the
// V107 gate of the log variables' address and the readers' handling of
// truncated and damaged streams.
#include "LogVarTable.h"
#include "StcTextLib.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TextLibSet.h"

#include <QtTest>

namespace {
// Versions are compared by these numbers, not by their text. The gate at V107 is 140, so V106T2
// with 130 takes the old form and V110 with 250 the new one. A name that is not listed counts as
// the oldest.
const VersionOrdinals LogvarsOrdinals = {{"V103T01", 40}, {"V106", 120}, {"V106T2", 130}, {"V107", 140}, {"V110", 250}};

// One log variable as its field table lists it, stream types included.
struct LogVarFields
{
    QString name;
    bool word = false;
    bool wordFlag = false;
    qint8 connection = 0;
    QString reg;
    QString text;
    qint8 hw = 0;        // stored from V107 on
    // The defaults 0 and 2 are also what a loaded address must show when the project is too old to
    // store these two fields.
    qint16 station = 2;  // stored from V107 on
};

// The expected bytes are written field by field, without the table's own code, so an error in that
// code cannot hide in both sides of a comparison. The older form simply ends after the text.
void WriteLogVar(QDataStream& s, const LogVarFields& f, bool withStation)
{
    s << f.name << f.word << f.wordFlag << f.connection << f.reg << f.text;
    if (withStation)
        s << f.hw << f.station;
}

// One count byte is followed by the records without separators, so an empty list is a single zero
// byte. The cast wraps above 255, and callers must not pass more variables than that.
QByteArray LogVarBytes(const QList<LogVarFields>& vars, bool withStation = true)
{
    return StreamBytes([&](QDataStream& s) {
        s << quint8(vars.size());
        for (const LogVarFields& f : vars)
            WriteLogVar(s, f, withStation);
    });
}

// A bit variable of a device and a word variable of the panel's memory whose
// station comes from HW7.
QList<LogVarFields> TwoVars()
{
    LogVarFields bit;
    bit.name = QString::fromUtf8("启动按钮");
    bit.connection = 1;
    bit.reg = "M";
    bit.text = "12";
    // Station 5 here and station 7 below differ from the default 2. A reader that skipped the
    // field would be noticed.
    bit.station = 5;
    LogVarFields word;
    word.name = "Speed";
    word.word = true;
    word.wordFlag = true;
    word.reg = "HW";
    word.text = "100";
    word.hw = 1;
    word.station = 7;
    return {bit, word};
}

// Entries are appended to what the table already holds. The tests use this to give a table old
// content before loading into it.
void Fill(LogVarTable& table, const QList<LogVarFields>& vars)
{
    for (const LogVarFields& f : vars) {
        StcLogVarItem item;
        item.name = f.name;
        item.addrType = f.word ? 1 : 0;
        item.addr.wordFlag = f.wordFlag;
        item.addr.connection = quint8(f.connection);
        item.addr.regName = f.reg;
        item.addr.addrText = f.text;
        item.addr.hwFlag = quint8(f.hw);
        item.addr.station = f.station;
        table.variables << item;
    }
}

// One text library as its field table lists it.
struct TextLibFields
{
    QString name;
    qint16 states = 0;
    // The index is the language slot minus one, so texts[0] belongs to slot 1.
    QStringList texts[6];
};

// A two-byte library count is followed by name, state count and six lists for each library. Each
// list starts with a four-byte count. The state count is written as given and is not derived from
// the length of any list.
QByteArray TextLibBytes(const QList<TextLibFields>& libs)
{
    return StreamBytes([&](QDataStream& s) {
        s << quint16(libs.size());
        for (const TextLibFields& f : libs) {
            s << f.name << f.states;
            for (const QStringList& list : f.texts) {
                s << quint32(list.size());
                for (const QString& text : list)
                    s << text;
            }
        }
    });
}

// Three states with texts only in language slot 1, and a library with texts
// in two slots.
QList<TextLibFields> TwoLibs()
{
    TextLibFields valve;
    valve.name = QString::fromUtf8("阀门");
    valve.states = 3;
    valve.texts[0] = QStringList{QString::fromUtf8("关"), QString::fromUtf8("开"), QString::fromUtf8("故障")};
    TextLibFields mode;
    mode.name = "Mode";
    mode.states = 2;
    mode.texts[0] = QStringList{QString::fromUtf8("手动"), QString::fromUtf8("自动")};
    // The second text is a null string, not an empty one. QDataStream stores the two differently,
    // while QString treats them as equal, so only the byte comparisons notice when one turns into
    // the other.
    mode.texts[1] = QStringList{"Manual", QString()};
    return {valve, mode};
}

// This overload appends too, and it copies all six slots, including the empty ones, since the
// stream has a count for each of them.
void Fill(TextLibSet& set, const QList<TextLibFields>& libs)
{
    for (const TextLibFields& f : libs) {
        StcTextLib lib;
        lib.name = f.name;
        lib.stateCount = f.states;
        for (int i = 0; i < 6; ++i)
            lib.texts[i] = f.texts[i];
        set.libs << lib;
    }
}
} // namespace

// The log-variable slots install a version table first, because the form of the address depends on
// the project's version. The text-library slots need none. ScopedVersionTable is a local object,
// so its setting ends with the slot.
class TestLogVars : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void logVarsStreamAsFieldTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("empty table: one byte") << 0;
        QTest::newRow("bit variable") << 1;
        QTest::newRow("bit and word variables") << 2;
    }
    // The table is saved and compared with the hand-written bytes, then loaded into a table with
    // other content and saved again. The row count picks the first entries of TwoVars.
    void logVarsStreamAsFieldTable()
    {
        QFETCH(int, count);
        ScopedVersionTable versions(LogvarsOrdinals, "V110");
        const QList<LogVarFields> vars = TwoVars().mid(0, count);
        const QByteArray golden = LogVarBytes(vars);
        LogVarTable table;
        Fill(table, vars);
        QCOMPARE(SaveBytes(table), golden);
        if (count == 0)
            QCOMPARE(golden, QByteArray(1, '\0'));

        LogVarTable back;
        Fill(back, TwoVars());   // loading replaces what the table held
        bool atEnd = false;
        QCOMPARE(LoadBytes(back, golden, &atEnd), QDataStream::Ok);
        // Reaching the end shows that the reader took exactly the bytes of the record. A reader
        // that stops early would misplace whatever follows in a real file.
        QVERIFY(atEnd);
        QCOMPARE(back.variables.size(), count);
        QCOMPARE(SaveBytes(back), golden);
        // a word variable streams true for the type and for the word flag
        if (count == 2) {
            QCOMPARE(int(back.variables[1].addrType), 1);
            QVERIFY(back.variables[1].addr.wordFlag);
        }
    }

    // Projects older than V107 store the address without HW flag and station.
    void logVarAddressGate_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("withStation");
        QTest::newRow("V106") << "V106" << false;
        QTest::newRow("V106T2") << "V106T2" << false;
        QTest::newRow("unlisted project counts as oldest") << "V099" << false;
        QTest::newRow("V107") << "V107" << true;
        QTest::newRow("V110") << "V110" << true;
    }
    // The same two variables are streamed with or without the last two address fields, depending
    // on the project. A reader that picks the wrong form gets out of step at the end of the first
    // record.
    void logVarAddressGate()
    {
        QFETCH(QString, project);
        QFETCH(bool, withStation);
        ScopedVersionTable versions(LogvarsOrdinals, project);
        QList<LogVarFields> vars = TwoVars();
        LogVarTable table;
        bool atEnd = false;
        QCOMPARE(LoadBytes(table, LogVarBytes(vars, withStation), &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        if (!withStation) {
            // whatever the device, the address keeps a new address's values
            for (LogVarFields& f : vars) {
                f.hw = 0;
                f.station = 2;
            }
        }
        // Saving uses the newest form even though an old project is still set: the expected bytes
        // contain HW flag and station for each row. Only reading depends on the version.
        QCOMPARE(SaveBytes(table), LogVarBytes(vars));
    }

    // The table is given 256 variables, one more than a count byte can express. Writing the count
    // as 256 would wrap to 0 and leave the records behind it unannounced.
    void logVarsBeyondTheCountByte()
    {
        ScopedVersionTable versions(LogvarsOrdinals, "V110");
        QList<LogVarFields> vars;
        for (int i = 0; i < LogVarTable::MaxVariables + 1; ++i) {
            LogVarFields f;
            f.name = QString("v%1").arg(i);
            vars << f;
        }
        LogVarTable table;
        Fill(table, vars);
        // the count and the records stay consistent: the 256th is not written
        const QByteArray bytes = SaveBytes(table);
        QCOMPARE(bytes, LogVarBytes(vars.mid(0, LogVarTable::MaxVariables)));
        LogVarTable back;
        bool atEnd = false;
        QCOMPARE(LoadBytes(back, bytes, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(back.variables.size(), LogVarTable::MaxVariables);
    }

    // Each shorter length of a valid stream is tried, from the bare count byte up to one byte
    // missing. All must leave the stream in an error state.
    void truncatedLogVarsFail()
    {
        ScopedVersionTable versions(LogvarsOrdinals, "V110");
        const QByteArray golden = LogVarBytes(TwoVars());
        // The size of a stream with one variable includes the count byte, so it equals the offset
        // where the second record starts. A cut exactly there leaves one whole record, but still
        // fails because the count announces two.
        const int firstRecordEnd = LogVarBytes(TwoVars().mid(0, 1)).size();
        for (int cut = 1; cut < golden.size(); ++cut) {
            LogVarTable table;
            QVERIFY2(LoadBytes(table, golden.left(cut)) != QDataStream::Ok, qPrintable(QString::number(cut)));
            // only complete records are taken over
            QCOMPARE(table.variables.size(), cut < firstRecordEnd ? 0 : 1);
        }
    }

    void textLibsStreamAsFieldTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no libraries: two bytes") << 0;
        QTest::newRow("three states in slot 1 only") << 1;
        QTest::newRow("two libraries") << 2;
    }
    // Saving, loading over old content and saving again are compared with the hand-written bytes.
    // No version table is set, as the expected form is the same for each project.
    void textLibsStreamAsFieldTable()
    {
        QFETCH(int, count);
        const QList<TextLibFields> libs = TwoLibs().mid(0, count);
        const QByteArray golden = TextLibBytes(libs);
        TextLibSet set;
        Fill(set, libs);
        QCOMPARE(SaveBytes(set), golden);
        if (count == 0)
            QCOMPARE(golden, QByteArray(2, '\0'));
        if (count == 1) {
            // the five unused slots are empty lists: a zero count each
            QVERIFY(golden.endsWith(QByteArray(5 * 4, '\0')));
        }

        TextLibSet back;
        Fill(back, TwoLibs());
        bool atEnd = false;
        QCOMPARE(LoadBytes(back, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(back.libs.size(), count);
        QCOMPARE(SaveBytes(back), golden);
        if (count == 2) {
            // The string list compares equal even if the null text came back empty. The byte
            // comparison above is the stricter check.
            QCOMPARE(back.libs[1].texts[1], (QStringList{"Manual", QString()}));
            QCOMPARE(int(back.libs[0].stateCount), 3);
        }
    }

    // Damaged text libraries: the stream reports it and no partial library is
    // taken over; absurd string-list counts allocate nothing.
    void damagedTextLibsFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("libs");
        const QByteArray good = TextLibBytes(TwoLibs());
        // Skipping the two count bytes leaves the bare record of the first library, ready to be
        // put behind a forged count.
        const QByteArray first = TextLibBytes(TwoLibs().mid(0, 1)).mid(2);
        // The stream ends with the four-byte count of the last, empty slot. Removing three bytes
        // leaves one byte of it, so the second library is incomplete and only the first is kept.
        QTest::newRow("second library cut") << good.left(good.size() - 3) << int(QDataStream::ReadPastEnd) << 1;
        QTest::newRow("count beyond the records") << good.left(2) << int(QDataStream::ReadPastEnd) << 0;
        // The expected status is ReadCorruptData, not ReadPastEnd: the count itself is refused
        // before the reader tries to fetch that many strings.
        const QByteArray absurdList = StreamBytes([](QDataStream& s) {
            s << quint16(1) << QString("Lib") << qint16(2) << quint32(0x7FFFFFFF) << QString("a");
        });
        QTest::newRow("list count of 2^31") << absurdList << int(QDataStream::ReadCorruptData) << 0;
        // The first slot is a valid empty list, so the bad count is met in the second one. As a
        // signed 32-bit number 0xFFFFFFFE is -2, which a signed upper limit would let pass.
        const QByteArray allOnes = StreamBytes([](QDataStream& s) {
            s << quint16(1) << QString("Lib") << qint16(2) << quint32(0) << quint32(0xFFFFFFFE);
        });
        QTest::newRow("list count of 2^32-2 in slot 2") << allOnes << int(QDataStream::ReadCorruptData) << 0;
        // A two-byte count can be as high as 65535, so the number itself is legal. The load has to
        // fail when the second library is missing, and it keeps the first.
        QTest::newRow("65535 libraries, one stored")
            << QByteArray::fromHex("FFFF") + first << int(QDataStream::ReadPastEnd) << 1;
    }
    void damagedTextLibsFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, libs);
        TextLibSet set;
        QCOMPARE(int(LoadBytes(set, bytes)), status);
        QCOMPARE(set.libs.size(), libs);
    }
};

QTEST_MAIN(TestLogVars)
#include "tst_logvars.moc"
