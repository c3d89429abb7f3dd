// Macro records: the variable, macro and macro-set stream forms with their
// version gate, damaged streams, and the syntax check of a set with the real
// host compiler.
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "LocalCodec.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "ProcessRunner.h"
#include "QNProject.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {
// The field tables, stream types included.
struct MacroAddrFields
{
    // The defaults match a newly made address: a bit on connection 0, no HW flag, station 2. Old
    // streams that lack the flag must load to the same value.
    bool word = false;
    qint8 connection = 0;
    qint8 hw = 0;
    qint16 station = 2;
    QString reg;
    QString text;
};

struct VarFields
{
    // variableStream compares these defaults with a fresh StcMacroVar. A changed default there has
    // to be changed here as well.
    QString name;
    qint8 dataType = 7;
    MacroAddrFields addr;
    qint8 access = 2;
    qint8 byteLength = 1;
};

struct MacroFields
{
    // These are the defaults of a fresh StcMacro, as macroStream checks. The stream carries the
    // name twice, so both copies are listed and can be given different values.
    qint8 reservedByte = 1;
    qint16 reservedWord = 0;
    qint8 number = 0;
    QString name = "Macro0";
    QString secondName = "Macro0";
    qint8 kind = 0;
    qint32 interval = 1;
    qint8 condition = 0;
    MacroAddrFields trigger;
    bool reservedFlag = true;
    QList<VarFields> vars;
    QString source;
    bool reservedFlag2 = false;
};

// Before V103T01 an address had no HW flag and a one-byte station.
void WriteAddr(QDataStream& s, const MacroAddrFields& a, bool oldAddr)
{
    // The cast keeps only the low byte of the station, so 300 becomes 300 - 256 = 44. The HW flag
    // is left out entirely, which makes the old form two bytes shorter.
    if (oldAddr)
        s << a.word << a.connection << quint8(a.station) << a.reg << a.text;
    else
        WriteAddrFields(s, a.word, a.connection, a.hw, a.station, a.reg, a.text);
}

// The address sits in the middle of the record. Choosing the wrong address form therefore shifts
// access and byte length as well.
void WriteVar(QDataStream& s, const VarFields& v, bool oldAddr = false)
{
    s << v.name << v.dataType;
    WriteAddr(s, v.addr, oldAddr);
    s << v.access << v.byteLength;
}

// The order and the types of these fields are the file format. The variable count is one byte and
// wraps above 255, and the variables stand between it and the source text.
void WriteMacro(QDataStream& s, const MacroFields& m, bool oldAddr = false)
{
    s << m.reservedByte << m.reservedWord << m.number << m.name << m.secondName << m.kind << m.interval
      << m.condition;
    WriteAddr(s, m.trigger, oldAddr);
    s << m.reservedFlag << quint8(m.vars.size());
    for (const VarFields& v : m.vars)
        WriteVar(s, v, oldAddr);
    s << m.source << m.reservedFlag2;
}

using MacroLists = QList<QList<MacroFields>>;   // init, close, timer, bit trigger, protocol

// value(i) gives an empty list for an index past the end, so short list sets are allowed. An empty
// list still writes its zero count, while a form without protocols lacks even the fifth count
// byte.
QByteArray SetBytes(const MacroLists& lists, bool withProtocols = true, bool oldAddr = false)
{
    return StreamBytes([&](QDataStream& s) {
        for (int i = 0; i < (withProtocols ? 5 : 4); ++i) {
            s << quint8(lists.value(i).size());
            for (const MacroFields& m : lists.value(i))
                WriteMacro(s, m, oldAddr);
        }
    });
}

// A variable, a timer macro and a bit-trigger macro with every field off its default.
VarFields Level()
{
    VarFields v;
    v.name = "Level";
    v.dataType = 0;
    // Station 300 does not fit in one byte and the HW flag is set. Both are lost in the old
    // address form, which is what the version tests look for.
    v.addr = {true, 1, 1, 300, "D", "100"};
    v.access = 1;
    v.byteLength = 2;
    return v;
}

MacroFields Pump()
{
    MacroFields m;
    m.reservedByte = -3;
    m.reservedWord = 0x1234;
    // 199 is above the signed byte range and is streamed as -57. The record must read it back as
    // the unsigned 199.
    m.number = qint8(quint8(199));
    m.name = m.secondName = "Pump";
    m.kind = 2;
    m.interval = 250;
    m.trigger = {false, 2, 0, 7, "M", "12"};
    m.reservedFlag = false;
    VarFields run;
    run.name = QString::fromUtf8("运行");
    run.addr = {false, 0, 0, 2, "HW_Bit", "10.3"};
    // Two variables with different types, names and addresses show whether the reader starts the
    // second one at the right byte.
    m.vars = {Level(), run};
    m.source = "void macro()\n{\n}\n";
    m.reservedFlag2 = true;
    return m;
}

// This record has a trigger but no variables and no source. It covers the empty variable list in
// the middle of a set and is the short record used for the damaged streams.
MacroFields Alarm()
{
    MacroFields m;
    m.number = 3;
    m.name = m.secondName = "Alarm";
    m.kind = 3;
    m.condition = 4;
    m.trigger = {false, 0, 0, 2, "HW_Bit", "0.1"};
    return m;
}

// The records the field tables describe, built without the readers.
StcAddr AddrOf(const MacroAddrFields& f)
{
    // Each member is copied by hand, so the expected records do not depend on any stream code.
    // Casting to quint8 turns the signed stream types into the record's unsigned ones.
    StcAddr a;
    a.wordFlag = f.word;
    a.connection = quint8(f.connection);
    a.hwFlag = quint8(f.hw);
    a.station = f.station;
    a.regName = f.reg;
    a.addrText = f.text;
    return a;
}

StcMacroVar VarOf(const VarFields& f)
{
    StcMacroVar v;
    v.name = f.name;
    v.dataType = quint8(f.dataType);
    v.addr = AddrOf(f.addr);
    v.access = quint8(f.access);
    v.byteLength = quint8(f.byteLength);
    return v;
}

StcMacro MacroOf(const MacroFields& f)
{
    StcMacro m;
    m.reservedByte = f.reservedByte;
    m.reservedWord = f.reservedWord;
    m.number = quint8(f.number);
    // The record keeps a single name, and it is the second of the two in the stream.
    m.name = f.secondName;
    m.kind = f.kind;
    m.interval = f.interval;
    m.triggerCondition = f.condition;
    m.triggerAddr = AddrOf(f.trigger);
    m.reservedFlag = f.reservedFlag;
    for (const VarFields& v : f.vars)
        m.vars << VarOf(v);
    m.source = f.source;
    m.reservedFlag2 = f.reservedFlag2;
    return m;
}

StcMacro SourceMacro(quint8 number, const QString& name, const QString& source)
{
    StcMacro m;
    m.number = number;
    m.name = name;
    m.source = source;
    return m;
}

// Two gates lie in this table. Addresses changed at V103T01 with ordinal 20, and the protocol list
// came with V104T01 at 31. V104 with 30 lies between them: it has new addresses but no protocol
// list.
const VersionOrdinals MacroOrdinals = {{"V102", 1}, {"V103T01", 20}, {"V104", 30}, {"V104T01", 31}, {"V110", 100}};

// A macro source as the macro editor's template frames it.
QString Template(const QString& declarations, const QString& code, const QString& eol = "\n")
{
    QStringList lines = {"//Address Variable Define"};
    if (!declarations.isEmpty())
        lines << declarations.split('\n');
    lines << "" << "void macro()" << "{\t//Please Don't change the default code!" << "\t//Add macro code here";
    lines << code.split('\n') << "}\t//end of macro";
    return lines.join(eol);
}

// Answers compiler runs without a compiler: a source containing "BAD" fails.
// Records what was compiled and under which conditions.
class RecordingRunner : public ProcessRunner
{
public:
    // The constructor makes this object the process runner for all code, and the destructor clears
    // it again. A slot that declares one before calling the check gets the recorder; other slots
    // run the real compiler.
    RecordingRunner() { SetInstance(this); }
    ~RecordingRunner() override { SetInstance(nullptr); }

    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QString& workingDir) override
    {
        this->program = program;
        this->arguments = arguments;
        this->timeoutMs = timeoutMs;
        this->workingDir = workingDir;
        // The source file is taken to be the last argument. It has to be read during the run,
        // because each check writes the same file again.
        QFile file(arguments.value(arguments.size() - 1));
        file.open(QIODevice::ReadOnly);
        // The bytes are decoded with the local codec, so the recorded text matches the macro only
        // if the file was written in that encoding.
        const QString source = LocalCodec()->toUnicode(file.readAll());
        sources << source;
        // If tryLock fails, somebody holds the mutex, though not necessarily the right thread. If
        // it succeeds, the lock must be given back at once, or the next check would wait on it.
        const bool locked = g_MacroMutex.tryLock();
        if (locked)
            g_MacroMutex.unlock();
        mutexHeld << !locked;
        // The comparison with the application's thread shows whether the compiler run would have
        // blocked the user interface.
        inWorker << (QThread::currentThread() != QCoreApplication::instance()->thread());

        ProcessResult result;
        // With starts set to false the exit code still says 0. Code that looks only at the exit
        // code would take a missing compiler for a success.
        result.started = starts;
        result.finished = starts;
        result.exitCode = 0;
        // The marker stands in the macro source, so a test decides for each macro whether it
        // compiles.
        if (source.contains("BAD")) {
            result.exitCode = 1;
            result.standardError = "tempMacro.c:1:1: error: bad";
        }
        return result;
    }

    bool starts = true;
    QString program;
    QStringList arguments;
    int timeoutMs = 0;
    QString workingDir;
    QStringList sources;
    QList<bool> mutexHeld;
    QList<bool> inWorker;
};

// The extra 5 seconds cover starting the process and writing the file.
const int CheckBoundMs = 35000;   // a check waits at most 30 s for the compiler
} // namespace

// The slots share the folders made in initTestCase, the global g_MacroDir and g_MacroMutex. A slot
// that changes a global has to put it back, since the later checks write into the same folder.
class TestMacro : public QObject
{
    Q_OBJECT
private:
    TestAppDir* m_App = nullptr;

    // The check runs in its own thread, and wait() blocks this one without an event loop, so a
    // check that needed the main thread would time out here. A failing QVERIFY leaves only this
    // helper, and the calling slot goes on.
    void RunCheck(MacroCheck& check)
    {
        QElapsedTimer timer;
        timer.start();
        check.start();
        QVERIFY(check.wait(2 * CheckBoundMs));
        QVERIFY(timer.elapsed() < 2 * CheckBoundMs);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App = new TestAppDir;
        QNProject::InitFolders(m_App->Path());
    }
    void cleanupTestCase()
    {
        // This pairs with InitFolders above and comes before the application folder is freed.
        QNProject::RemoveWorkDir();
        delete m_App;
    }

    // ---- stream forms ----

    void variableStream()
    {
        // The version is set to the newest one, so the address is expected with HW flag and
        // station.
        ScopedVersionTable table(MacroOrdinals, "V110");
        const QByteArray golden = StreamBytes([](QDataStream& s) { WriteVar(s, Level()); });
        QCOMPARE(SaveBytes(VarOf(Level())), golden);
        QCOMPARE(SaveBytes(StcMacroVar()), StreamBytes([](QDataStream& s) { WriteVar(s, VarFields()); }));

        StcMacroVar loaded;
        // These three members are not part of the stream. They get unusual values here because
        // loading has to reset them to 1, 1 and an empty triple, not leave the old ones.
        loaded.count = 5;
        loaded.addrInterval = 4;
        loaded.regTriple.address = 9;
        bool atEnd = false;
        QCOMPARE(LoadBytes(loaded, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QVERIFY(loaded == VarOf(Level()));
        // The equality of variables ignores station, word flag and HW flag, so the address is
        // compared once more on its own.
        QCOMPARE(loaded.addr, VarOf(Level()).addr);
        QCOMPARE(loaded.count, quint8(1));
        QCOMPARE(loaded.addrInterval, quint8(1));
        QCOMPARE(loaded.regTriple, StcRegTriple());
    }

    // Rows 0 to 6 change a field that counts for equality, and rows 7 to 9 change one that must be
    // ignored. The number selects the matching case in the test.
    void variableEquality_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("equal");
        QTest::newRow("name") << 0 << false;
        QTest::newRow("data type") << 1 << false;
        QTest::newRow("connection") << 2 << false;
        QTest::newRow("register") << 3 << false;
        QTest::newRow("address text") << 4 << false;
        QTest::newRow("access") << 5 << false;
        QTest::newRow("byte length") << 6 << false;
        QTest::newRow("station not compared") << 7 << true;
        QTest::newRow("word and HW flag not compared") << 8 << true;
        QTest::newRow("dialog count and interval not compared") << 9 << true;
    }
    void variableEquality()
    {
        QFETCH(int, field);
        QFETCH(bool, equal);
        const StcMacroVar a = VarOf(Level());
        StcMacroVar b = a;
        switch (field) {
        // Only the case of the first letter differs, so names are compared with regard to upper
        // and lower case.
        case 0: b.name = "level"; break;
        case 1: b.dataType = 2; break;
        case 2: b.addr.connection = 2; break;
        case 3: b.addr.regName = "SD"; break;
        case 4: b.addr.addrText = "101"; break;
        case 5: b.access = 2; break;
        case 6: b.byteLength = 4; break;
        case 7: b.addr.station = 5; break;
        case 8: b.addr.wordFlag = false; b.addr.hwFlag = 0; break;
        case 9: b.count = 3; b.addrInterval = 2; break;
        }
        QCOMPARE(a == b, equal);
        // The two operators are tested separately, so a field added to one of them but not to the
        // other is noticed.
        QCOMPARE(a != b, !equal);
    }

    // A default and a fully filled macro are compared with hand-written bytes. The filled one is
    // then loaded over a record that already has three variables.
    void macroStream()
    {
        ScopedVersionTable table(MacroOrdinals, "V110");
        QCOMPARE(SaveBytes(StcMacro()), StreamBytes([](QDataStream& s) { WriteMacro(s, MacroFields()); }));
        const QByteArray golden = StreamBytes([](QDataStream& s) { WriteMacro(s, Pump()); });
        QCOMPARE(SaveBytes(MacroOf(Pump())), golden);

        StcMacro loaded;
        loaded.vars << VarOf(Level()) << VarOf(Level()) << VarOf(Level());
        bool atEnd = false;
        QCOMPARE(LoadBytes(loaded, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(loaded.vars.size(), 2);   // the list is replaced, not appended to
        QCOMPARE(loaded.number, quint8(199));
        QCOMPARE(loaded.reservedByte, qint8(-3));
        QCOMPARE(loaded.triggerAddr, MacroOf(Pump()).triggerAddr);
        QCOMPARE(loaded.vars[1].name, QString::fromUtf8("运行"));
        // Saving again compares the remaining fields at once, among them interval, source and both
        // reserved flags.
        QCOMPARE(SaveBytes(loaded), golden);
    }

    // The two names normally agree. Giving them different values is the only way to see which copy
    // the reader keeps.
    void macroKeepsSecondName()
    {
        ScopedVersionTable table(MacroOrdinals, "V110");
        MacroFields f = Alarm();
        f.name = "First";
        f.secondName = "Second";
        StcMacro loaded;
        QCOMPARE(LoadBytes(loaded, StreamBytes([&](QDataStream& s) { WriteMacro(s, f); })), QDataStream::Ok);
        QCOMPARE(loaded.name, QString("Second"));
        QCOMPARE(loaded.triggerCondition, qint8(4));
    }

    void setStream_data()
    {
        // The two flags say how the input bytes are built for the version. V102 lacks both
        // features, V104 lacks only the protocol list, and the unlisted V099 must behave like
        // V102.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("protocolsStored");
        QTest::addColumn<bool>("oldAddr");
        QTest::newRow("current") << "V110" << true << false;
        QTest::newRow("V104T01 stores protocols") << "V104T01" << true << false;
        QTest::newRow("V104: no protocol list") << "V104" << false << false;
        QTest::newRow("V102: old addresses, no protocol list") << "V102" << false << true;
        QTest::newRow("unknown version counts as oldest") << "V099" << false << true;
    }
    // A set is built in the form of the given version, loaded over old content and saved in the
    // current form. The stream is opened here directly, because the test goes on reading from it
    // after the set.
    void setStream()
    {
        QFETCH(QString, version);
        QFETCH(bool, protocolsStored);
        QFETCH(bool, oldAddr);
        ScopedVersionTable table(MacroOrdinals, version);

        MacroFields init = MacroFields();
        init.source = Template("", "");
        MacroFields com1 = MacroFields();
        com1.kind = 4;
        com1.name = com1.secondName = "COM1";
        // The order is init, close, timer, bit trigger, protocol. The empty close list and the two
        // equal bit triggers check that counts and records stay in step.
        const MacroLists lists = {{init}, {}, {Pump()}, {Alarm(), Alarm()}, {com1}};
        QByteArray bytes = SetBytes(lists, protocolsStored, oldAddr);
        // a record that follows the set must stay in place
        bytes += StreamBytes([](QDataStream& s) { s << qint32(0x5A5A1234); });

        MacroData set;
        set.closeMacros << StcMacro() << StcMacro();
        // For versions without a protocol list nothing is read for it, yet the old entry must
        // disappear. The two close macros must go as well, although the stream only holds a zero
        // count for them.
        set.protocolMacros << StcMacro();
        QDataStream in(bytes);
        PanelFormat::Pin(in);
        QCOMPARE(set.LoadFromStream(in, ReadingContext()), 0);
        qint32 trailer = 0;
        in >> trailer;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(trailer, qint32(0x5A5A1234));

        QCOMPARE(set.initMacros.size(), 1);
        QVERIFY(set.closeMacros.isEmpty());
        QCOMPARE(set.timerMacros.size(), 1);
        QCOMPARE(set.bitTriggerMacros.size(), 2);
        QCOMPARE(set.protocolMacros.size(), protocolsStored ? 1 : 0);
        // The stored station 300 comes back as 300 % 256 = 44 from an old project, because the
        // file itself only has the low byte.
        QCOMPARE(set.timerMacros[0].vars[0].addr.station, qint16(oldAddr ? 300 % 256 : 300));
        QCOMPARE(set.timerMacros[0].vars[0].addr.hwFlag, quint8(oldAddr ? 0 : 1));

        // saved again it has the current form; an old project writes an empty fifth list
        MacroLists expected = lists;
        if (!protocolsStored)
            expected[4].clear();
        if (oldAddr) {
            // Only this address needs correcting. The other addresses in the set have stations
            // below 256 and no HW flag, so the old form loses nothing of them.
            expected[2][0].vars[0].addr.station = 300 % 256;
            expected[2][0].vars[0].addr.hw = 0;
        }
        // From here on the newest version applies, so the saved bytes can be compared with the
        // current form. The two tables are destroyed in reverse order, this one first.
        ScopedVersionTable current(MacroOrdinals, "V110");
        QCOMPARE(SaveBytes(set), SetBytes(expected));
    }

    // Each of the five lists writes its count byte even when the set is not global, so an empty
    // set is five zero bytes.
    void emptySet()
    {
        ScopedVersionTable table(MacroOrdinals, "V110");
        MacroData set;
        QVERIFY(!set.isGlobal);
        QVERIFY(!set.changed);
        QCOMPARE(SaveBytes(set), QByteArray(5, '\0'));
    }

    void damagedStreams_data()
    {
        QTest::addColumn<int>("cut");   // bytes kept of the full stream; -1 for a forged stream
        QTest::addColumn<QByteArray>("forged");
        QTest::newRow("nothing") << 0 << QByteArray();
        // The list count, the three fields before the name and the name's length take 1 + 4 + 4 =
        // 9 bytes. Keeping 12 leaves three bytes of the text "Alarm". These cuts are fixed
        // offsets, so a change to Alarm or Pump moves where they fall.
        QTest::newRow("inside a macro name") << 12 << QByteArray();
        QTest::newRow("inside a trigger address") << 120 << QByteArray();
        QTest::newRow("inside a variable") << 140 << QByteArray();
        // The value -2 is a marker, not a length: the test drops one byte, the zero count of the
        // empty protocol list.
        QTest::newRow("last count missing") << -2 << QByteArray();
        QTest::newRow("255 macros announced, one present") << -1
            << StreamBytes([](QDataStream& s) {
                   s << quint8(255);
                   WriteMacro(s, Alarm());
               });
        // Two empty lists lead to a timer macro that is complete up to its variable count. The
        // count promises 255 variables and the stream ends there, so the macro is unfinished and
        // must not be kept.
        QTest::newRow("255 variables announced, none present") << -1
            << StreamBytes([](QDataStream& s) {
                   MacroFields m = Alarm();
                   s << quint8(0) << quint8(0) << quint8(1) << m.reservedByte << m.reservedWord << m.number
                     << m.name << m.name << m.kind << m.interval << m.condition;
                   WriteAddr(s, m.trigger, false);
                   s << m.reservedFlag << quint8(255);
               });
        // The length stands where the macro's name begins and is even, as the two-byte characters
        // of a string require. Only the missing data can reveal it, and the reader must not first
        // set aside that much memory.
        QTest::newRow("huge string length") << -1
            << StreamBytes([](QDataStream& s) {
                   s << quint8(1) << qint8(1) << qint16(0) << qint8(0) << quint32(0x7FFFFFFE);
               });
        // A string's byte length cannot be odd, as each character takes two bytes. This value is
        // therefore wrong in itself, however much data follows.
        QTest::newRow("odd string length") << -1
            << StreamBytes([](QDataStream& s) {
                   s << quint8(1) << qint8(1) << qint16(0) << qint8(0) << quint32(0x7FFFFFFF);
               });
    }
    // Each stream must end in an error state within 2 seconds. The limit catches a reader that
    // keeps looping over announced records or allocates for a forged length.
    void damagedStreams()
    {
        QFETCH(int, cut);
        QFETCH(QByteArray, forged);
        ScopedVersionTable table(MacroOrdinals, "V110");
        const QByteArray full = SetBytes({{Alarm()}, {}, {Pump(), Pump()}, {Alarm()}, {}});
        QByteArray bytes = forged;
        if (cut >= 0)
            bytes = full.left(cut);
        else if (cut == -2)
            bytes = full.left(full.size() - 1);

        MacroData set;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(LoadBytes(set, bytes) != QDataStream::Ok);
        QVERIFY(timer.elapsed() < 2000);
        // only whole records are kept
        for (const QList<StcMacro>* list :
             {&set.initMacros, &set.closeMacros, &set.timerMacros, &set.bitTriggerMacros, &set.protocolMacros})
            for (const StcMacro& m : *list)
                QVERIFY(m.name == "Alarm" || m.name == "Pump");
    }

    void listLengthLimit_data()
    {
        QTest::addColumn<int>("variables");
        QTest::newRow("255 fit the count byte") << 255;
        QTest::newRow("256 fail the write") << 256;
    }
    // The count byte holds up to 255. With 256 variables it would wrap to 0, so the write has to
    // fail instead.
    void listLengthLimit()
    {
        QFETCH(int, variables);
        ScopedVersionTable table(MacroOrdinals, "V110");
        StcMacro m;
        for (int i = 0; i < variables; ++i)
            m.vars << StcMacroVar();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PanelFormat::Pin(out);
        // The return value is 0 in both rows. Too many variables are reported through the stream's
        // status only, so a caller has to check that as well.
        QCOMPARE(m.SaveToStream(out), 0);
        if (variables > 255) {
            // a count byte of 0 followed by 256 records would misplace every later record
            QCOMPARE(out.status(), QDataStream::WriteFailed);
            // A failed write leaves nothing worth loading, so the rest applies only to the row
            // with 255.
            return;
        }
        QCOMPARE(out.status(), QDataStream::Ok);
        StcMacro loaded;
        bool atEnd = false;
        QCOMPARE(LoadBytes(loaded, bytes, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(loaded.vars.size(), 255);
    }

    // ---- syntax check ----

    void checkWithCompiler_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");   // part of the compiler output
        QTest::newRow("variables and code")
            << Template("unsigned short Level = 0;\nbool b1 = false;", "if (b1) Level = Level + 1;") << true
            << QString();
        // The source declares none of these functions or pointers, so they have to come from the
        // header that the check passes to the compiler with -include.
        QTest::newRow("register and port functions")
            << Template("char buf[8];", "PutChars(0, buf, 3);\nGetChars(1, buf);\nClearBuffer(0);\nSLEEP(10);\n"
                                        "unsigned short v = (*pRu16)(1, 0, 2);\n(*pWbool)(1, 0, 2, v > 3);")
            << true << QString();
        QTest::newRow("CR LF source keeps its line numbers")
            << Template("int a = 0;", "a = a + 1;\nb = a;", "\r\n") << false << QString("tempMacro.c:8:");
        QTest::newRow("missing semicolon") << Template("", "int x = 1\nx++;") << false << QString("error");
        // 100000 is larger than a 16-bit short can hold. The compiler only warns about it, but the
        // check must count that as a failure too.
        QTest::newRow("a warning fails") << Template("", "short s = 100000;") << false << QString("warning");
    }
    void checkWithCompiler()
    {
        QFETCH(QString, source);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        FakeUiService ui;
        // The caller takes the mutex, here and in the other direct calls of CheckMacroSyntax,
        // because each check writes the same tempMacro.c.
        QMutexLocker locker(&g_MacroMutex);
        // The old text must be replaced on success as well as on failure.
        QString result = "stale";
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Utility::CheckMacroSyntax(source, result), passes);
        QVERIFY(timer.elapsed() < CheckBoundMs);
        if (passes) {
            QCOMPARE(result, QString::fromUtf8("语法正确!\n"));
        } else {
            QVERIFY2(result.startsWith(QString::fromUtf8("语法错误!\n")), qPrintable(result));
            QVERIFY2(result.contains(message), qPrintable(result));
        }
        QVERIFY(ui.messages.isEmpty());
    }

    // The runner receives the program and a list of arguments, not one command line, so paths with
    // spaces need no quoting. The order matters: the header must follow -include directly, and the
    // source comes last.
    void checkRunsCompilerWithArgumentList()
    {
        RecordingRunner runner;
        QString result;
        QMutexLocker locker(&g_MacroMutex);
        QVERIFY(Utility::CheckMacroSyntax(QString::fromUtf8("// 中文\r\nvoid macro(){}"), result));
        QCOMPARE(runner.program, QString("g++"));
        QCOMPARE(runner.timeoutMs, 30000);
        QCOMPARE(runner.workingDir, g_MacroDir);
        QCOMPARE(runner.arguments.size(), 4);
        QCOMPARE(runner.arguments.mid(0, 2), QStringList({"-fsyntax-only", "-include"}));
        QVERIFY(QFile::exists(runner.arguments[2]));
        QVERIFY(runner.arguments[2].endsWith("/Macro/macroinclude.h"));
        QCOMPARE(runner.arguments[3], g_MacroDir + "/tempMacro.c");
        // The CR LF of the macro reaches the file as a single CR, so one line end stays one line
        // end. The Chinese characters have to survive the conversion to the local encoding.
        QCOMPARE(runner.sources, QStringList(QString::fromUtf8("// 中文\rvoid macro(){}")));
    }

    // The runner reports that the process did not start, while its exit code is 0. The check must
    // still fail and name the compiler in its text, so that the user can tell this from an error
    // in the macro.
    void checkFailsWhenCompilerDoesNotStart()
    {
        RecordingRunner runner;
        runner.starts = false;
        QString result;
        QMutexLocker locker(&g_MacroMutex);
        QVERIFY(!Utility::CheckMacroSyntax("void macro(){}", result));
        QVERIFY(result.startsWith(QString::fromUtf8("语法错误!\n")));
        QVERIFY(result.contains("g++"));
    }

    void checkFailsWhenSourceCannotBeWritten()
    {
        FakeUiService ui;
        // The folder is a global that the later checks use, so its value is kept to be restored.
        const QString oldDir = g_MacroDir;
        // a file stands where the macro folder should be
        g_MacroDir = m_App->WriteFile("NotAFolder", "x");
        QString result;
        {
            // The lock ends with this block. The set check below takes the mutex in its own
            // thread, and holding it here while waiting for that thread would block both until the
            // wait times out.
            QMutexLocker locker(&g_MacroMutex);
            QVERIFY(!Utility::CheckMacroSyntax("void macro(){}", result));
        }
        QVERIFY(result.startsWith(QString::fromUtf8("不能保存宏指令文件 : \n")));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QString::fromUtf8("警告"));
        QCOMPARE(ui.messages[0].text, result);

        // in a set's thread the failure is reported in the result only
        MacroData set;
        MacroCheck check(set);
        // The macro is added after the check was constructed and is still found. The check works
        // on the set itself, not on a copy made at construction.
        set.initMacros << SourceMacro(0, "Start", "void macro(){}");
        RunCheck(check);
        // The folder is restored before the comparisons, so a failing comparison does not leave
        // the later slots with an unusable path.
        g_MacroDir = oldDir;
        QCOMPARE(check.checkResult, QString::fromUtf8("初始化宏指令00:Start语法错误！"));
        // The one message is from the direct call. The thread adds none, as message boxes belong
        // to the main thread.
        QCOMPARE(ui.messages.size(), 1);
    }

    // Blink and Later both call undefined functions, but the result names only Blink: the check
    // stops at the first macro that fails. The title is made from the kind of list, the number
    // with at least two digits and the name.
    void setCheckWithCompiler()
    {
        FakeUiService ui;
        MacroData set;
        MacroCheck check(set);
        set.isGlobal = true;
        const QString good = Template("int n = 0;", "n = n + 1;");
        set.initMacros << SourceMacro(0, "Start", good);
        set.timerMacros << SourceMacro(2, "Pump", good) << SourceMacro(7, "Blink", Template("", "undefined_call();"))
                        << SourceMacro(9, "Later", Template("", "also_undefined();"));
        check.checkResult = "stale";
        RunCheck(check);
        QCOMPARE(check.checkResult, QString::fromUtf8("全局定时宏指令07:Blink语法错误！"));
        QVERIFY(ui.messages.isEmpty());

        // Removing index 1 twice takes out Blink and then Later, which has moved up into its
        // place. Start and Pump remain, and both compile.
        set.timerMacros.removeAt(1);
        set.timerMacros.removeAt(1);
        // The same check object is started again. Its result must be cleared by the run, since it
        // still holds the text about Blink.
        RunCheck(check);
        QVERIFY2(check.checkResult.isEmpty(), qPrintable(check.checkResult));
    }

    void setCheckOrderAndTitles_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<int>("failingList");   // -1: none fails
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("result");
        // Global sets have no close macros to check, and screens have no protocol macros. The
        // remaining lists are checked in the same order in both cases.
        const QStringList globalOrder = {"init", "timer", "bit", "protocol"};
        const QStringList screenOrder = {"init", "close", "timer", "bit"};
        QTest::newRow("global, all pass") << true << -1 << globalOrder << QString();
        QTest::newRow("screen, all pass") << false << -1 << screenOrder << QString();
        QTest::newRow("global init") << true << 0 << QStringList{"init"}
                                     << QString::fromUtf8("全局初始化宏指令00:init语法错误！");
        QTest::newRow("global bit trigger") << true << 3 << QStringList{"init", "timer", "bit"}
                                            << QString::fromUtf8("全局位触发宏指令199:bit语法错误！");
        // The title of a protocol has no number, only its name. Protocols come last in a global
        // set, so the other three lists have been compiled before the failure.
        QTest::newRow("global protocol named only") << true << 4 << globalOrder
                                                    << QString::fromUtf8("用户自定义协议protocol语法错误！");
        QTest::newRow("screen close") << false << 1 << QStringList{"init", "close"}
                                      << QString::fromUtf8("关闭宏指令01:close语法错误！");
        QTest::newRow("screen timer") << false << 2 << QStringList{"init", "close", "timer"}
                                      << QString::fromUtf8("定时宏指令12:timer语法错误！");
        QTest::newRow("screen bit trigger") << false << 3 << screenOrder
                                            << QString::fromUtf8("位触发宏指令199:bit语法错误！");
    }
    // All five lists are filled, including the one that this kind of set must skip. A list
    // compiled by mistake would therefore appear in the recorded order.
    void setCheckOrderAndTitles()
    {
        QFETCH(bool, global);
        QFETCH(int, failingList);
        QFETCH(QStringList, checked);
        QFETCH(QString, result);
        FakeUiService ui;
        RecordingRunner runner;
        MacroData set;
        MacroCheck check(set);
        set.isGlobal = global;
        // The index in this array is the number used in the failingList column, so the order must
        // stay init, close, timer, bit trigger, protocol.
        QList<StcMacro>* lists[] = {&set.initMacros, &set.closeMacros, &set.timerMacros, &set.bitTriggerMacros,
                                    &set.protocolMacros};
        const char* names[] = {"init", "close", "timer", "bit", "protocol"};
        const quint8 numbers[] = {0, 1, 12, 199, 0};
        for (int i = 0; i < 5; ++i)
            *lists[i] << SourceMacro(numbers[i], names[i], QString(names[i]) + (i == failingList ? " BAD" : ""));
        RunCheck(check);
        QCOMPARE(check.checkResult, result);
        QStringList compiled;
        // Each source starts with the name of its list, followed by " BAD" in the failing one. The
        // first word of each source gives the order in which the lists were compiled.
        for (const QString& source : runner.sources)
            compiled << source.section(' ', 0, 0);
        QCOMPARE(compiled, checked);
        // Each compiler run has to happen while the mutex is locked and outside the main thread,
        // not just the first one.
        QVERIFY(!runner.mutexHeld.contains(false));
        QVERIFY(!runner.inWorker.contains(false));
        QVERIFY(ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestMacro)
#include "tst_macro.moc"
