// The macro library: the text of its source from the project's macro sets,
// the build with the real compilers (the emulator's library loaded and run
// here, the panel's checked to be an ARM shared object), and a build judged
// by the compilers' exit status.
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "PlcAddr.h"
#include "PopupForm.h"
#include "ProcessRunner.h"
#include "QNProject.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "StcRegTriple.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "Utility.h"

#include <QFile>
#include <QLibrary>
#include <QtEndian>
#include <QtTest>

namespace {

// Access codes as the tests use them: 0 reads the register before the macro code, 1 writes it
// afterwards, 2 does both. The code decides which read and store lines the generated class gets.
StcMacroVar Var(const QString& name, quint8 dataType, const StcAddr& addr, quint8 access)
{
    StcMacroVar var;
    var.name = name;
    var.dataType = dataType;
    var.addr = addr;
    var.access = access;
    return var;
}

// A macro source as the macro editor's template frames it.
QString Template(const QStringList& declarations, const QString& code)
{
    // SplitMacroText finds its parts by comparing whole lines with these markers, so a changed
    // space or tab here moves or empties the declarations and the body. The blank line before
    // "void macro()" does not become part of the declarations.
    QStringList lines = {"//Address Variable Define"};
    lines << declarations << "" << "void macro()" << "{\t//Please Don't change the default code!"
          << "\t//Add macro code here" << code.split('\n') << "}\t//end of macro";
    return lines.join('\n');
}

// The kind, trigger and interval are not set here; callers that build a timer or bit-trigger macro
// for the project assign them afterwards.
StcMacro Macro(quint8 number, const QString& name, const QList<StcMacroVar>& vars, const QString& code)
{
    StcMacro macro;
    macro.number = number;
    macro.name = name;
    macro.vars = vars;
    QStringList declarations;
    // Data type 7 is declared bool and every other type unsigned short. A macro with signed,
    // 32-bit or float variables therefore needs its own source, as the store test builds with
    // MakeMacroVarDecl.
    for (const StcMacroVar& var : vars)
        declarations << (var.dataType == 7 ? "bool " : "unsigned short ") + var.name + " = 0;";
    macro.source = Template(declarations, code);
    return macro;
}

// "address, send code, attribute word" of a register as the library passes it.
QString TripleText(quint8 dataType, const StcAddr& addr)
{
    // The name and the access do not appear in the triple, so placeholder values do; the data type
    // and the address decide the text.
    StcMacroVar var = Var("v", dataType, addr, 0);
    return Utility::GetMacroVarArgs(var);
}

// The numeric counterpart of TripleText: the tests use its address and attribute as keys into the
// register tables below, so they look where the generated code reads and writes.
StcRegTriple Triple(quint8 dataType, const StcAddr& addr)
{
    StcRegTriple triple;
    Utility::MakeRegTriple(dataType, 10, addr, triple);
    return triple;
}

// A panel word, or bit 0 of it for a bool.
StcAddr PanelAddr(quint8 dataType, int address)
{
    // A bool needs a bit address with the bit after the point: address 56 gives "56.0" for a bool
    // and "56" for a word. Connection 0 is the panel's own memory.
    return dataType == DataType_Bool ? PlcAddr(false, "HW_Bit", QString::number(address) + ".0", 0)
                                     : PlcAddr(true, "HW", QString::number(address), 0);
}

QString Lines(const QStringList& lines)
{
    // The final newline matters, since the generators end their last line with one and the
    // comparisons are exact.
    return lines.join('\n') + '\n';
}

// The registers behind the loaded library's register functions.
QHash<quint32, quint16> s_Words;
// Keyed by Key(), because several bits can share one word address; the words are keyed by address
// alone.
QHash<quint32, bool> s_Bits;
QList<quint16> s_WriteTimes;   // the tick at each write of the watched word
quint16 s_Now = 0;
// No word is meant to be watched until a test puts an address here; from then on WriteU16 logs the
// tick of each write to it.
quint16 s_Watched = 0xFFFF;
// The last PutChars call as "port:hex bytes"; each call replaces the one before.
QByteArray s_Sent;

quint32 Key(unsigned short address, unsigned short attribute)
{
    // The low four bits of the attribute tell the bits of one word apart. Address 5 with attribute
    // 1 gives 5 * 16 + 1 = 81, with attribute 0 it gives 80.
    return (quint32(address) << 4) | (attribute & 0xF);
}
bool ReadBit(unsigned short a, unsigned short, unsigned short attr)
{
    // A bit that was never set reads as false, and an unset word in ReadU16 reads as 0, so a test
    // has to fill in just the registers it cares about.
    return s_Bits.value(Key(a, attr));
}
unsigned short ReadU16(unsigned short a, unsigned short, unsigned short)
{
    return s_Words.value(a);
}
void WriteU16(unsigned short a, unsigned short, unsigned short, unsigned short value)
{
    // Every write is stored, but the tick is logged for the watched word alone. s_Now must be set
    // before the macro runs, or the log gets the tick of an earlier pass.
    s_Words[a] = value;
    if (a == s_Watched)
        s_WriteTimes << s_Now;
}
int PutChars(int port, char* data, int length)
{
    // The bytes are copied into text during the call, because the macro passes a buffer local to
    // its function. Port 0 with bytes 1, 2, 3 gives "0:010203".
    s_Sent = QByteArray::number(port) + ':' + QByteArray(data, length).toHex();
    return length;
}

// The operations of a built emulator library, as the runtime reaches them.
struct HostMacroLib
{
    using MacroLen = unsigned short (*)(void*, unsigned char, unsigned short);
    using RunMacro = void (*)(void*, unsigned char, unsigned short, unsigned short, unsigned short, bool);
    using SwitchMacro = void (*)(void*, unsigned char, unsigned short);
    using RunProtocol = void (*)(void*);
    using Fn = void*;
    using SetRegisterFunctions = void (*)(void*, Fn, Fn, Fn, Fn, Fn, Fn, Fn, Fn, Fn, Fn, Fn, Fn);
    using SetPortFunctions = void (*)(void*, Fn, Fn, Fn, Fn);

    // These pointers lead into the loaded library and are valid until it is unloaded. Each takes
    // the object pointer as its first argument, because the functions behind them are class
    // members.
    MacroLen macroLen = nullptr;
    RunMacro runMacro = nullptr;
    SwitchMacro switchMacro = nullptr;
    RunProtocol com1 = nullptr;
    SetRegisterFunctions setRegisters = nullptr;
    SetPortFunctions setPorts = nullptr;

    // Loads the library and resolves every operation; false (with a
    // warning naming a missing one) when one is missing.
    bool Load(QLibrary& library)
    {
        // On a failed load nothing is resolved and every pointer stays null; the reason is in the
        // library's errorString().
        if (!library.load())
            return false;
        // The lambda clears this flag and carries on, so one run warns about every missing symbol
        // and not just the first.
        bool all = true;
        const auto symbol = [&library, &all](const char* name) {
            QFunctionPointer address = library.resolve(name);
            if (!address) {
                qWarning("missing %s", name);
                all = false;
            }
            return reinterpret_cast<void*>(address);
        };
        // The mangled names carry the parameter types (h unsigned char, t unsigned short, b bool).
        // If a generated signature changes, the symbol is not found, which is better than a call
        // with mismatched arguments. The aliases above must be changed together with these
        // strings.
        macroLen = reinterpret_cast<MacroLen>(symbol("_ZN7MyMacro8MacroLenEht"));
        runMacro = reinterpret_cast<RunMacro>(symbol("_ZN7MyMacro8RunMacroEhtttb"));
        switchMacro = reinterpret_cast<SwitchMacro>(symbol("_ZN7MyMacro11SwitchMacroEht"));
        com1 = reinterpret_cast<RunProtocol>(symbol("_ZN18UserDefineProtocol14RunProtoclCOM1Ev"));
        // Twelve function pointers: six readers, then six writers, each group in the order bool,
        // unsigned short, short, unsigned int, int, float. They are passed as void*, so the
        // compiler cannot catch two that are swapped.
        setRegisters = reinterpret_cast<SetRegisterFunctions>(
            symbol("_ZN7MyMacro9SetFncPtrEPFbtttEPFttttEPFstttEPFjtttEPFitttEPFftttEPFvtttbEPFvttttEPFvtttsEPFvtttjEPF"
                   "vtttiEPFvtttfE"));
        // The order is put characters, get characters, clear buffer, sleep, as in the generated
        // SetFncPtr.
        setPorts =
            reinterpret_cast<SetPortFunctions>(symbol("_ZN18UserDefineProtocol9SetFncPtrEPFiiPciEPFiiS0_EPFviEPFvmE"));
        return all;
    }
};

// Registers of every type behind the register functions, by address, and
// every write made to them, as "address=value".
QHash<unsigned short, double> s_Held;
// The order of the entries is the order of the stores. A store that puts back an equal value
// leaves s_Held unchanged but still shows up here.
QStringList s_Stored;

// A double holds every 16-bit and 32-bit integer and every float exactly, so one table serves all
// six register types. An address without an entry reads as 0, or false for a bool.
template<typename T>
T ReadHeld(unsigned short a, unsigned short, unsigned short)
{
    return T(s_Held.value(a));
}
template<typename T>
void StoreHeld(unsigned short a, unsigned short, unsigned short, T value)
{
    s_Held[a] = double(value);
    // The number is formatted with QString::number(double), as in the expected list of the store
    // test, so both sides round to the same six significant digits.
    s_Stored << QString::number(a) + '=' + QString::number(double(value));
}

// Answers compiler runs without compilers; records every run.
class FakeCompilers : public ProcessRunner
{
public:
    // Replaces the process runner for as long as this object lives. The destructor takes it out
    // again, so no later build calls a destroyed object.
    FakeCompilers() { SetInstance(this); }
    ~FakeCompilers() override { SetInstance(nullptr); }

    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QString& workingDir) override
    {
        // The program comes first and its arguments follow, so value(0) of a run is the compiler
        // and last() is the source file.
        runs << QStringList(program) + arguments;
        Q_UNUSED(timeoutMs)
        Q_UNUSED(workingDir)
        ProcessResult result = answer;
        // An output file is written even when the exit code reports failure. The tests can then
        // tell whether the build goes by the exit status or by the mere presence of an output
        // file.
        if (result.started && result.finished) {
            // The output path is the argument that follows "-o".
            QFile out(arguments.value(arguments.indexOf("-o") + 1));
            out.open(QIODevice::WriteOnly);
            out.write("library of " + program.toUtf8());
        }
        return result;
    }

    // Every run gets this same answer, so a test sets it before it starts the build.
    ProcessResult answer;
    QList<QStringList> runs;
};

} // namespace

class TestMacroLib : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // A new project for each test, made in init() and closed in cleanup(), so a test may change
    // its macros freely.
    HMI* m_Root = nullptr;
    // The edge bit and the level bit are bits 0 and 1 of the same word, which also checks that the
    // generated code addresses single bits.
    StcAddr m_EdgeBit = PlcAddr(false, "HW_Bit", "5.0", 0);
    StcAddr m_LevelBit = PlcAddr(false, "HW_Bit", "5.1", 0);
    StcAddr m_Count = PlcAddr(true, "HW", "20", 0);
    StcAddr m_Hits = PlcAddr(true, "HW", "21", 0);
    StcAddr m_Ticks = PlcAddr(true, "HW", "22", 0);
    StcAddr m_Boot = PlcAddr(true, "HW", "23", 0);
    StcAddr m_Open = PlcAddr(true, "HW", "24", 0);
    // On connection 1, unlike the other addresses here, which are on connection 0. Reading it is
    // what makes a timer macro wait for Flag.
    StcAddr m_Plc = PlcAddr(true, "D", "100", 1);

    // Global set: init Start, rising-edge Edge, bit-on Level, timer Tick
    // (5 ticks) and the COM1 protocol; frame 0: init Open and close Shut;
    // frame 1: none; pop-up window 0: timer PopTick.
    void BuildProject()
    {
        // The dispatcher tests spell out this project's layout in full, so a macro added, removed
        // or moved here changes the expected text and the macro counts there.
        MacroData* global = m_Root->macroData;
        global->initMacros = {Macro(0, "Start", {Var("Boot", 0, m_Boot, 1)}, "Boot = 77;")};
        StcMacro edge = Macro(2, "Edge", {Var("Count", 0, m_Count, 2)}, "Count = Count + 1;");
        edge.kind = StcMacro::BitTrigger;
        // Condition codes: 0 while on, 1 while off, 2 rising edge, 3 falling edge, 4 either edge.
        edge.triggerCondition = 2;
        edge.triggerAddr = m_EdgeBit;
        StcMacro level = Macro(3, "Level", {Var("Hits", 0, m_Hits, 2)}, "Hits = Hits + 1;");
        level.kind = StcMacro::BitTrigger;
        level.triggerCondition = 0;
        level.triggerAddr = m_LevelBit;
        // The position in the list, not the macro's number, becomes the MacroNum of RunMacro: Edge
        // is 0 and Level is 1. Timers are counted after the bit triggers, so Tick is 2.
        global->bitTriggerMacros = {edge, level};
        StcMacro tick = Macro(4, "Tick", {Var("Ticks", 0, m_Ticks, 2)}, "Ticks = Ticks + 1;");
        tick.kind = StcMacro::Timer;
        tick.interval = 5;
        global->timerMacros = {tick};
        global->protocolMacros = {Macro(0, "COM1", {}, "char buf[3] = {1, 2, 3};\nPutChars(0, buf, 3);")};

        // Frames are created with number 1 upwards, while the generated names and the dispatchers
        // count from 0: this one becomes "frame_0".
        Frame* first = m_Root->editForm->NewFrame(1, "F1");
        first->GetMacroData()->initMacros = {Macro(0, "Open", {Var("Open", 0, m_Open, 1)}, "Open = 5;")};
        first->GetMacroData()->closeMacros = {Macro(1, "Shut", {Var("Open", 0, m_Open, 1)}, "Open = 6;")};
        // Left without macros, so that the dispatchers have to produce an empty case for a page
        // that has nothing to run.
        m_Root->editForm->NewFrame(2, "F2");
        auto* popup = new PopupForm(1, "W1", m_Root->editForm);
        m_Root->editForm->NewPopupForm(popup);
        StcMacro popTick = Macro(2, "PopTick", {}, "");
        popTick.kind = StcMacro::Timer;
        popup->GetMacroData()->timerMacros = {popTick};
    }

    // A file that cannot be opened gives the same empty result as an empty one, so two missing
    // files compare equal. Callers need a separate check that there was content.
    QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        // The work folders are set up once for the whole run and removed in cleanupTestCase(); the
        // tests share the files written there.
        QVERIFY(QNProject::InitFolders(m_App->Path()));
    }
    void cleanupTestCase()
    {
        QNProject::RemoveWorkDir();
    }
    void init()
    {
        // The project is filled before each test function and also before each data row.
        m_Root = OpenSettledRoot();
        BuildProject();
    }
    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    // ---- source text ----

    void splitMacroText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<QString>("body");
        // The blank line inside the code is kept, and both parts end with a newline although the
        // source itself does not.
        QTest::newRow("template") << Template({"int a = 0;", "bool b = 0;"}, "a = 1;\n\nb = a;")
                                  << "int a = 0;\nbool b = 0;\n" << "a = 1;\n\nb = a;\n";
        QTest::newRow("no variables") << Template({}, "x();") << "" << "x();\n";
        // Without the end marker the body stays empty even though code is present; the
        // declarations are still cut out.
        QTest::newRow("no end line: no body") << QString("//t\nint a;\n\nvoid macro()\n{\n\t//Add macro code here\nx();")
                                              << "int a;\n" << "";
        QTest::newRow("no function line: no declarations")
            << QString("//t\nint a;\n\t//Add macro code here\nx();\n}\t//end of macro") << "" << "x();\n";
        // With a trailing space the function line and the start marker are not recognised, but the
        // end marker is. The body then runs from the first line of the source up to the end
        // marker, and the declarations are empty.
        QTest::newRow("lines compared whole") << QString("//t\nvoid macro() \n\t//Add macro code here \nx();\n}\t//end of macro")
                                              << "" << "//t\nvoid macro() \n\t//Add macro code here \nx();\n";
    }
    void splitMacroText()
    {
        QFETCH(QString, source);
        QFETCH(QString, declarations);
        QFETCH(QString, body);
        // Both outputs start with old text, so a split that finds nothing must clear them and not
        // leave them as they were.
        QString d = "stale";
        QString b = "stale";
        Utility::SplitMacroText(source, d, b);
        QCOMPARE(d, declarations);
        QCOMPARE(b, body);
    }

    void variableLines_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("writer");
        QTest::newRow("16-bit unsigned") << 0 << "(*pRu16)" << "(*pWu16)";
        // BCD types go through the same functions as the unsigned types of their width; the
        // generated line does no conversion.
        QTest::newRow("16-bit BCD") << 4 << "(*pRu16)" << "(*pWu16)";
        QTest::newRow("32-bit unsigned") << 1 << "(*pRu32)" << "(*pWu32)";
        QTest::newRow("32-bit BCD") << 5 << "(*pRu32)" << "(*pWu32)";
        QTest::newRow("16-bit signed") << 2 << "(*pRi16)" << "(*pWi16)";
        QTest::newRow("32-bit signed") << 3 << "(*pRi32)" << "(*pWi32)";
        QTest::newRow("float") << 6 << "(*pRf32)" << "(*pWf32)";
        QTest::newRow("bool") << 7 << "(*pRbool)" << "(*pWbool)";
        // Strings have no register function, so both generators return an empty text.
        QTest::newRow("string: none") << 8 << "" << "";
    }
    void variableLines()
    {
        QFETCH(int, dataType);
        QFETCH(QString, reader);
        QFETCH(QString, writer);
        // Type 7 needs a bit address, the other types take a word.
        const StcAddr addr = dataType == 7 ? m_EdgeBit : m_Count;
        const StcMacroVar var = Var("Val", quint8(dataType), addr, 2);
        const QString triple = TripleText(quint8(dataType), addr);
        QCOMPARE(Utility::MakeVarReadCode(var), reader.isEmpty() ? QString() : "Val = " + reader + "(" + triple + ");\n");
        // The store line itself is unconditional. The comparison that skips unchanged variables is
        // put around it by the class generators.
        QCOMPARE(Utility::MakeVarWriteCode(var),
                 writer.isEmpty() ? QString() : writer + "(" + triple + ", Val);\n");
    }

    void runOnceClass()
    {
        const StcMacro macro = m_Root->editForm->frameList[0]->GetMacroData()->closeMacros[0];
        // Shut only writes its variable, so there is no read line, and the store stands without a
        // comparison. The class name joins the scope, the macro's name and its number, and the
        // global object repeats it with a small m.
        QCOMPARE(Utility::MakeMacroClass(macro, "frame_0"),
                 Lines({"class Macro_frame_0_Shut_1", "{", "public:", "Macro_frame_0_Shut_1(){}",
                        "~Macro_frame_0_Shut_1(){}", "void IsRun(){", "(*pRbool)(65535, 65535, 65535);",
                        "unsigned short Open = 0;", "Open = 6;",
                        "(*pWu16)(" + TripleText(0, m_Open) + ", Open);", "}", "}macro_frame_0_Shut_1;"}));
    }

    void timerClass()
    {
        // Covers two kinds of variable at once: Level is read from a PLC and brings in the Flag
        // test, while Run is read and written and brings in the saved copy and the comparison.
        StcMacro macro = Macro(7, "Pump", {Var("Level", 0, m_Plc, 0), Var("Run", 7, m_EdgeBit, 2)}, "Run = Level > 3;");
        macro.interval = 250;
        // The elapsed time is stored in an unsigned short, so it stays right when the tick count
        // wraps: at tick 4 after a run at 65535 the difference is 5. VorlexTimeBak is set inside
        // the Flag test, so a pass without Flag does not use up the interval. Run is cast to its
        // register's type before it is compared with the copy read earlier.
        QCOMPARE(Utility::MakeTimeMacroClass(macro, "global_1000"),
                 Lines({"class Macro_global_1000_Pump_7", "{", "public:", "Macro_global_1000_Pump_7()", "{",
                        "VorlexTimeBak = 0;", "}", "~Macro_global_1000_Pump_7(){}", "",
                        "void IsRun(unsigned short Time, bool Flag){", "if(Flag == true){",
                        "unsigned short TempVorlexAx = Time - VorlexTimeBak;", "if(TempVorlexAx >= 250){",
                        "VorlexTimeBak = Time;", "unsigned short Level = 0;", "bool Run = 0;",
                        "Level = (*pRu16)(" + TripleText(0, m_Plc) + ");",
                        "Run = (*pRbool)(" + TripleText(7, m_EdgeBit) + ");", "bool VorlexRead1 = Run;",
                        "Run = Level > 3;", "if((bool)(Run) != VorlexRead1)",
                        "(*pWbool)(" + TripleText(7, m_EdgeBit) + ", Run);", "}", "}", "}", "private:",
                        "unsigned short VorlexTimeBak;", "}macro_global_1000_Pump_7;"}));
    }

    void timerWaitsForThePlc_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("waits");
        // Waiting depends on two things: the variable is read, and its connection is not 0. The
        // last row shows that a PLC variable that is just written does not make the timer wait.
        QTest::newRow("reads panel memory") << 0 << 0 << false;
        QTest::newRow("reads a PLC") << 1 << 0 << true;
        QTest::newRow("reads and writes a PLC on connection 3") << 3 << 2 << true;
        QTest::newRow("only writes a PLC") << 2 << 1 << false;
    }
    void timerWaitsForThePlc()
    {
        QFETCH(int, connection);
        QFETCH(int, access);
        QFETCH(bool, waits);
        StcAddr addr = m_Plc;
        addr.connection = quint8(connection);
        const StcMacro macro = Macro(2, "T", {Var("V", 0, addr, quint8(access))}, "");
        const QString text = Utility::MakeTimeMacroClass(macro, "frame_3");
        QCOMPARE(text.contains("if(Flag == true){\n"), waits);
        // The Flag test opens one more block, which has to be closed again at the end of IsRun.
        QCOMPARE(text.count('{'), text.count('}'));
    }

    void bitTriggerClass_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("plcTrigger");
        QTest::addColumn<QString>("condition");
        // The level conditions do not compare with the previous state, so the macro runs on every
        // pass while the bit is on (or off).
        QTest::newRow("on") << 0 << false << "if(TempVorlexNewType){\nVorlexTypeBak = TempVorlexNewType;\n";
        QTest::newRow("off") << 1 << false << "if(!TempVorlexNewType){\nVorlexTypeBak = TempVorlexNewType;\n";
        // The new state is saved between the two tests. A falling edge is therefore recorded
        // without running the macro, and the next rising edge counts again.
        QTest::newRow("rising, PLC bit")
            << 2 << true
            << "if(VorlexTypeBak != TempVorlexNewType){\nVorlexTypeBak = TempVorlexNewType;\nif(TempVorlexNewType){\n";
        QTest::newRow("falling")
            << 3 << false
            << "if(VorlexTypeBak != TempVorlexNewType){\nVorlexTypeBak = TempVorlexNewType;\nif(!TempVorlexNewType){\n";
        // With either edge the change itself is enough, so there is no second condition and one
        // closing brace fewer.
        QTest::newRow("either edge, PLC bit")
            << 4 << true << "if(VorlexTypeBak != TempVorlexNewType){\nVorlexTypeBak = TempVorlexNewType;\n";
    }
    void bitTriggerClass()
    {
        QFETCH(int, code);
        QFETCH(bool, plcTrigger);
        QFETCH(QString, condition);
        StcMacro macro = Macro(9, "Bell", {Var("Hits", 0, m_Hits, 1)}, "Hits = 1;");
        macro.triggerCondition = qint8(code);
        // The trigger bit decides about the Flag test here: the macro's one variable is on the
        // panel and is just written, so it cannot ask for it.
        macro.triggerAddr = plcTrigger ? PlcAddr(false, "M", "12", 2) : m_LevelBit;
        const QString body = "unsigned short Hits = 0;\nHits = 1;\n(*pWu16)(" + TripleText(0, m_Hits) + ", Hits);\n";
        // The saved state starts as false. A bit that is already on at the first pass therefore
        // looks like a rising edge.
        const QString head = Lines({"class Macro_ppform_1_Bell_9", "{", "public:", "Macro_ppform_1_Bell_9()", "{",
                                    "VorlexTypeBak = false;", "}", "~Macro_ppform_1_Bell_9(){}", "",
                                    "void IsRun(unsigned short Time, bool Flag){"});
        // Two braces close the outer condition and IsRun, one more the Flag test, and one more the
        // inner condition of codes 2 and 3. A rising edge on a PLC bit needs 2 + 1 + 1 = 4.
        const int closing = 2 + (plcTrigger ? 1 : 0) + (code == 2 || code == 3 ? 1 : 0);
        QCOMPARE(Utility::MakeBitTriggerMacroClass(macro, "ppform_1"),
                 head + (plcTrigger ? "if(Flag == true){\n" : "") + "bool TempVorlexNewType = (*pRbool)("
                     + TripleText(7, macro.triggerAddr) + ");\n" + condition + body + QString("}\n").repeated(closing)
                     + "private:\nbool VorlexTypeBak;\n}macro_ppform_1_Bell_9;\n");
    }

    void dispatchFunctions()
    {
        // Cyclic macros alone are counted. The global set has two bit triggers and one timer, so
        // 3; frame 0 has just an init and a close macro, so 0; the pop-up window has one timer, so
        // 1. Num is not looked at for type 0.
        QCOMPARE(Utility::MakeMacroLenFunc(),
                 Lines({"unsigned short MyMacro::MacroLen(unsigned char Type, unsigned short Num)", "{",
                        "unsigned short TempLen = 0;", "switch(Type){", "case 0:", "TempLen = 3;", "break;",
                        "case 1:", "switch (Num){", "case 0:", "TempLen = 0;", "break;", "case 1:", "TempLen = 0;",
                        "break;", "default:", "break;", "}", "break;", "case 2:", "switch (Num){", "case 0:",
                        "TempLen = 1;", "break;", "default:", "break;", "}", "break;", "default:", "break;", "}",
                        "return TempLen;", "}"}));
        // What types 3 and 4 contain for this project: one empty case for the single pop-up
        // window, which has no run-once macros.
        const QStringList noCalls = {"case 0:", "break;", "default:", "break;", "}", "break;"};
        // Type 0 runs the global init macros, type 1 the init macros and type 2 the close macros
        // of frame Num. A frame without such macros keeps an empty case.
        QCOMPARE(Utility::MakeSwitchMacroCode(),
                 Lines(QStringList {"void MyMacro::SwitchMacro(unsigned char Type, unsigned short Num)", "{",
                                    "switch(Type){", "case 0:", "UserMacro::macro_global_1000_Start_0.IsRun();",
                                    "break;", "case 1:", "switch(Num){", "case 0:",
                                    "UserMacro::macro_frame_0_Open_0.IsRun();", "break;", "case 1:", "break;",
                                    "default:", "break;", "}", "break;", "case 2:", "switch(Num){", "case 0:",
                                    "UserMacro::macro_frame_0_Shut_1.IsRun();", "break;", "case 1:", "break;",
                                    "default:", "break;", "}", "break;", "case 3:", "switch(Num){"}
                       + noCalls + QStringList {"case 4:", "switch(Num){"} + noCalls
                       + QStringList {"default:", "break;", "}", "}"}));
        // The inner switch of a frame without cyclic macros: just the default, so any MacroNum
        // does nothing.
        const QStringList noCyclic = {"switch(MacroNum){", "default:", "break;", "}", "break;"};
        // The case numbers count positions, bit triggers before timers, and have nothing to do
        // with the number in the class name: Edge, number 2, is case 0. MacroLen's count gives the
        // range of MacroNum, here 0 to 2 for the global set.
        QCOMPARE(Utility::MakeRunMacroCode(),
                 Lines(QStringList {"void MyMacro::RunMacro(unsigned char Type,unsigned short PageNum,unsigned short "
                                    "MacroNum,unsigned short TempTime,bool TempFlag)",
                                    "{", "switch(Type){", "case 0:", "switch(MacroNum){", "case 0:",
                                    "UserMacro::macro_global_1000_Edge_2.IsRun(TempTime,TempFlag);", "break;",
                                    "case 1:", "UserMacro::macro_global_1000_Level_3.IsRun(TempTime,TempFlag);",
                                    "break;", "case 2:", "UserMacro::macro_global_1000_Tick_4.IsRun(TempTime,TempFlag);",
                                    "break;", "default:", "break;", "}", "break;", "case 1:", "switch(PageNum){",
                                    "case 0:"}
                       + noCyclic + QStringList {"case 1:"} + noCyclic
                       + QStringList {"default:", "break;", "}", "break;", "case 2:", "switch(PageNum){", "case 0:",
                                      "switch(MacroNum){", "case 0:",
                                      "UserMacro::macro_ppform_0_PopTick_2.IsRun(TempTime,TempFlag);", "break;",
                                      "default:", "break;", "}", "break;", "default:", "break;", "}", "break;",
                                      "default:", "break;", "}", "}"}));
    }

    void userProtocols_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString com2 = "void UserDefineProtocol::RunProtoclCOM2()\n{\n}\n";
        const QString com1 = "void UserDefineProtocol::RunProtoclCOM1()\n{\n}\n";
        // The port words are replaced as plain text, also at the end of a longer name:
        // MyPutChars(0) becomes My(*pputs)(0).
        QTest::newRow("port words become the port functions")
            << QStringList {"COM1"} << "MyPutChars(0);\nGetChars(1, b);\nClearBuffer(0);\nSLEEP(5);"
            << "void UserDefineProtocol::RunProtoclCOM1()\n{\nMy(*pputs)(0);\n(*pgets)(1, b);\n(*pclear)(0);\n"
                   "(*psleep)(5);\n}\n" + com2;
        // Both functions must exist for the library to link its interface. The port without a
        // macro gets an empty one after the one that has code, so here COM1 follows COM2.
        QTest::newRow("only COM2") << QStringList {"COM2"} << "x();"
                                   << "void UserDefineProtocol::RunProtoclCOM2()\n{\nx();\n}\n" + com1;
        QTest::newRow("none: two empty functions") << QStringList() << "" << com1 + com2;
    }
    void userProtocols()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // Removes the COM1 macro that BuildProject added, so the row's names alone decide the
        // result.
        m_Root->macroData->protocolMacros.clear();
        for (const QString& name : names)
            m_Root->macroData->protocolMacros << Macro(0, name, {}, code);
        QCOMPARE(Utility::MakeUserProtocolCode(), expected);
        // other kinds keep the words as written
        QVERIFY(Utility::MakeMacroClass(Macro(0, "P", {}, "PutChars(0, b, 1);"), "global_1000").contains("PutChars"));
    }

    void sourceFileHeadAndOrder()
    {
        QString error;
        QVERIFY(m_Root->WriteMacroSource(error));
        const QByteArray x86 = FileBytes(g_MacroDir + "/X86Output/macro.cpp");
        // Both compilers get the same text, each from its own folder.
        QCOMPARE(FileBytes(g_MacroDir + "/A8Output/macro.cpp"), x86);
        const QString text = QString::fromUtf8(x86);
        // The function pointers are globals declared ahead of the namespace, because the macro
        // classes and the protocol functions both call through them.
        QVERIFY(text.startsWith("#include \"macro.h\"\n\nPRBool pRbool;\nPRU16  pRu16;\nPRI16  pRi16;\nPRU32  pRu32;\n"
                                "PRI32  pRi32;\nPRF32  pRf32;\nPWBool pWbool;\nPWU16  pWu16;\nPWI16  pWi16;\n"
                                "PWU32  pWu32;\nPWI32  pWi32;\nPWF32  pWf32;\nPPUTS pputs;\nPGETS pgets;\n"
                                "PCLEAR pclear;\nPSLEEP psleep;\nnamespace UserMacro\n{\nclass Macro_global_1000_Start_0\n"));
        // classes set by set, kind by kind; then the fixed functions and the dispatchers
        QStringList order = {"class Macro_global_1000_Start_0", "class Macro_global_1000_Tick_4",
                             "class Macro_global_1000_Edge_2", "class Macro_global_1000_Level_3",
                             "class Macro_frame_0_Open_0", "class Macro_frame_0_Shut_1",
                             "class Macro_ppform_0_PopTick_2", "}\n\nMyMacro::MyMacro()\n{\n}\n\n",
                             Utility::MakeMacroLenFunc() + "\n" + Utility::MakeSwitchMacroCode() + "\n"
                                 + Utility::MakeRunMacroCode() + "\n"
                                 + "void UserDefineProtocol::SetFncPtr(PPUTS putchars, PGETS getchars, "
                                   "PCLEAR clearbuffer, PSLEEP sleep)\n{\npputs = putchars;\npgets = getchars;\n"
                                   "pclear = clearbuffer;\npsleep = sleep;\n}\n"
                                 + Utility::MakeUserProtocolCode() + "\n"};
        // Everything before this position is already matched. Each part is searched from the end
        // of the previous one, so the parts must appear in this order and cannot overlap.
        int at = 0;
        for (const QString& part : order) {
            const int found = text.indexOf(part, at);
            // indexOf gives -1 for a missing part, which is below any position and fails here with
            // the part's text.
            QVERIFY2(found >= at, qPrintable(part));
            at = found + part.size();
        }
        // The last part must end exactly at the end of the file; gaps are accepted between parts
        // but not after them.
        QCOMPARE(at, text.size());
        // Protocol macros become the bodies of the RunProtocl functions and get no class.
        QVERIFY(!text.contains("class Macro_global_1000_COM1"));
    }

    void sourceFileNotWritable()
    {
        FakeUiService ui;
        const QString saved = g_MacroDir;
        // A plain file takes the place of the macro folder, so no output folder can exist below it
        // and the write has to fail.
        g_MacroDir = m_App->WriteFile("not-a-folder", "x");
        QString error;
        QVERIFY(!m_Root->WriteMacroSource(error));
        g_MacroDir = saved;
        // With an empty argument the translated text ends just before the path, so the test does
        // not depend on which path is reported.
        QVERIFY(error.startsWith(Utility::tr("不能写入宏指令文件 : \n%1").arg(QString())));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text, error);
    }

    // ---- the build with the real compilers ----

    void buildRunsOnTheEmulatorAndThePanel()
    {
        QString error;
        QVERIFY(m_Root->WriteMacroSource(error));
        QString result;
        // Needs both compilers, g++ and arm-linux-gnueabihf-g++, on the machine that runs the
        // tests. On failure the compiler's messages become the test's message.
        QVERIFY2(Utility::BuildMacroLib(result), qPrintable(result));

        // the panel's library: a 32-bit little-endian ARM shared object
        const QByteArray elf = FileBytes(Utility::PanelMacroLibPath()).left(20);
        // The literal is split because a hex escape takes every hex digit that follows: in
        // "\x7fELF" the E would be read as part of the number.
        QCOMPARE(elf.left(4), QByteArray("\x7f" "ELF"));
        // Byte 4 of an ELF header is the class, 1 for 32-bit, and byte 5 the byte order, 1 for
        // little-endian. The two fields read below depend on that order.
        QCOMPARE(int(elf[4]), 1);
        QCOMPARE(int(elf[5]), 1);
        QCOMPARE(qFromLittleEndian<quint16>(elf.constData() + 16), quint16(3));   // shared object
        QCOMPARE(qFromLittleEndian<quint16>(elf.constData() + 18), quint16(40));  // ARM
        QVERIFY(!QFile::exists(Utility::PanelMacroLibPath() + ".part"));

        // the emulator's library, loaded and run here
        QLibrary library(Utility::HostMacroLibPath());
        HostMacroLib lib;
        QVERIFY2(lib.Load(library), qPrintable(library.errorString()));
        const auto macroLen = lib.macroLen;
        const auto runMacro = lib.runMacro;
        const auto switchMacro = lib.switchMacro;
        const auto com1 = lib.com1;
        const auto setRegisters = lib.setRegisters;
        const auto setPorts = lib.setPorts;
        // The generated dispatchers reach the global macro objects and function pointers and no
        // member data, so the address of one char is enough as the object pointer.
        char self = 0;
        // The project's macros read bits and 16-bit words and write 16-bit words, so three of the
        // twelve functions are enough. A macro of another type added to BuildProject would call a
        // null pointer here.
        setRegisters(&self, reinterpret_cast<void*>(ReadBit), reinterpret_cast<void*>(ReadU16), nullptr, nullptr,
                     nullptr, nullptr, nullptr, reinterpret_cast<void*>(WriteU16), nullptr, nullptr, nullptr, nullptr);
        setPorts(&self, reinterpret_cast<void*>(PutChars), nullptr, nullptr, nullptr);

        QCOMPARE(int(macroLen(&self, 0, 0)), 3);
        // Type 0 ignores Num, so even 77 gives the global count.
        QCOMPARE(int(macroLen(&self, 0, 77)), 3);
        QCOMPARE(int(macroLen(&self, 1, 0)), 0);
        QCOMPARE(int(macroLen(&self, 2, 0)), 1);
        QCOMPARE(int(macroLen(&self, 3, 0)), 0);

        s_Words.clear();
        switchMacro(&self, 0, 0);
        QCOMPARE(s_Words.value(Triple(0, m_Boot).address), quint16(77));
        switchMacro(&self, 1, 0);
        // Open and Shut write the same word, 5 and then 6, so each value shows which of the two
        // macros ran.
        QCOMPARE(s_Words.value(Triple(0, m_Open).address), quint16(5));
        switchMacro(&self, 2, 0);
        QCOMPARE(s_Words.value(Triple(0, m_Open).address), quint16(6));

        // rising edge: a bit already on at the first pass counts as a change
        const StcRegTriple edge = Triple(7, m_EdgeBit);
        const quint16 count = quint16(Triple(0, m_Count).address);
        const auto setBit = [](const StcRegTriple& t, bool on) { s_Bits[Key(quint16(t.address), quint16(t.attribute))] = on; };
        setBit(edge, true);
        // The first pass sees false change to true and counts 1. The second finds the bit
        // unchanged and adds nothing.
        runMacro(&self, 0, 0, 0, 0, true);
        runMacro(&self, 0, 0, 0, 1, true);
        QCOMPARE(s_Words.value(count), quint16(1));
        setBit(edge, false);
        // The pass with the bit off is needed: it saves the off state, and without it the next
        // pass would see no change and the count would stay at 1.
        runMacro(&self, 0, 0, 0, 2, true);
        setBit(edge, true);
        runMacro(&self, 0, 0, 0, 3, true);
        QCOMPARE(s_Words.value(count), quint16(2));
        // bit on: every pass while it is on
        const StcRegTriple level = Triple(7, m_LevelBit);
        setBit(level, true);
        // Flag is false here and for the timer below. Both macros use panel memory alone, so they
        // must run without waiting for a PLC. Three passes with the bit on give 3 hits, and the
        // fourth, with it off, adds none.
        for (int i = 0; i < 3; ++i)
            runMacro(&self, 0, 0, 1, 0, false);
        setBit(level, false);
        runMacro(&self, 0, 0, 1, 0, false);
        QCOMPARE(s_Words.value(Triple(0, m_Hits).address), quint16(3));
        // MacroNum past the set's macros runs nothing
        const auto before = s_Words;
        runMacro(&self, 0, 0, 3, 0, true);
        QCOMPARE(s_Words, before);

        // the timer keeps its 5-tick rhythm across the wrap of the tick count
        s_Watched = quint16(Triple(0, m_Ticks).address);
        // Goes 21 ticks past the wrap. The last run before it is at 65535 = 5 * 13107, the next at
        // 4, because 4 - 65535 is 5 in 16 bits; then come 9, 14 and 19.
        for (int t = 0; t < 65536 + 21; ++t) {
            s_Now = quint16(t);
            runMacro(&self, 0, 0, 2, s_Now, false);
        }
        QCOMPARE(s_WriteTimes.mid(0, 4), QList<quint16>({5, 10, 15, 20}));
        QCOMPARE(s_WriteTimes.mid(s_WriteTimes.size() - 6), QList<quint16>({65530, 65535, 4, 9, 14, 19}));
        // 13107 runs up to tick 65535 and 4 after the wrap. The first is at 5, not at 0, because
        // the saved time starts at 0.
        QCOMPARE(s_WriteTimes.size(), 13107 + 4);

        // Works only after setPorts, since the protocol function sends through the pputs pointer.
        com1(&self);
        QCOMPARE(s_Sent, QByteArray("0:010203"));
        // The pointers in lib must not be called after this.
        library.unload();
    }

    // A variable that is read and written goes back to its register only
    // when the run changed it: one the code left alone (or set to what it
    // read) must not put what was read, a register's 0 before its device
    // delivered it, over the register. Write-only variables always go.
    void builtMacroStoresOnlyTheVariablesItChanged()
    {
        struct Row
        {
            const char* name;
            quint8 dataType;
            int address;
            quint8 access;
            double held;     // what the register holds before the run
            const char* code;
            bool stored;     // whether the run writes the register
            double after;    // what the register holds after the run
        };
        // Access 2 rows are stored only if the value changed. The write-only rows start from the
        // declared 0, so Reset puts 0 over the held 5 although its code is empty, and the
        // read-only row Only changes its variable but leaves the register at 8.
        const Row rows[] = {
            {"Kept", DataType_UInt16, 40, 2, 0, "", false, 0},
            {"Seen", DataType_UInt16, 41, 2, 9, "", false, 9},
            {"Same", DataType_UInt16, 42, 2, 7, "Same = 7;", false, 7},
            {"Count", DataType_UInt16, 43, 2, 41, "Count = Count + 1;", true, 42},
            {"Level", DataType_Int16, 44, 2, -5, "", false, -5},
            {"Drop", DataType_Int16, 45, 2, -5, "Drop = Drop - 1;", true, -6},
            {"Total", DataType_UInt32, 46, 2, 100000, "Total = Total * 2;", true, 200000},
            {"Digits", DataType_Bcd32, 48, 2, 0x1234, "", false, 0x1234},
            {"Offset", DataType_Int32, 50, 2, -70000, "Offset = Offset + 1;", true, -69999},
            {"Ratio", DataType_Float, 52, 2, 2.5, "", false, 2.5},
            {"Gain", DataType_Float, 54, 2, 1.0, "Gain = Gain + 0.5f;", true, 1.5},
            // a register that holds no number is no change either, though a
            // NaN compares unequal to itself
            {"Noise", DataType_Float, 62, 2, qQNaN(), "", false, qQNaN()},
            {"Lamp", DataType_Bool, 56, 2, 1, "", false, 1},
            {"Run", DataType_Bool, 57, 2, 0, "Run = !Run;", true, 1},
            {"Set", DataType_UInt16, 58, 1, 5, "Set = 3;", true, 3},
            {"Reset", DataType_UInt16, 59, 1, 5, "", true, 0},
            {"Only", DataType_UInt16, 60, 0, 8, "Only = 1;", false, 8},
        };
        QList<StcMacroVar> vars;
        QStringList declarations;
        QStringList code;
        for (const Row& row : rows) {
            vars << Var(row.name, row.dataType, PanelAddr(row.dataType, row.address), row.access);
            // Declared with the type that belongs to the data type, which the Macro helper cannot
            // do.
            declarations << Utility::MakeMacroVarDecl(row.dataType, row.name) + ';';
            if (*row.code)
                code << row.code;
        }
        // declared wider than its register: a change the register cannot
        // hold is no change
        vars << Var("Wide", DataType_UInt16, PanelAddr(DataType_UInt16, 61), 2);
        // The read gives 12 and the code makes it 65548, which is 12 again in 16 bits. The
        // comparison casts to the register's type first, so it finds no change.
        declarations << "int Wide = 0;";
        code << "Wide = Wide + 65536;";
        StcMacro macro = Macro(0, "Start", {}, "");
        macro.vars = vars;
        macro.source = Template(declarations, code.join('\n'));
        // Replaces the project's init macro, so switchMacro with type 0 runs this macro alone.
        m_Root->macroData->initMacros = {macro};

        QString error;
        QVERIFY(m_Root->WriteMacroSource(error));
        QString result;
        QVERIFY2(Utility::BuildMacroLib(result), qPrintable(result));
        QLibrary library(Utility::HostMacroLibPath());
        HostMacroLib lib;
        QVERIFY2(lib.Load(library), qPrintable(library.errorString()));
        char self = 0;
        const auto fn = [](auto f) { return reinterpret_cast<void*>(f); };
        // The order must be that of SetFncPtr: readers, then writers, each from bool to float. All
        // twelve are given because the rows use every register type.
        lib.setRegisters(&self, fn(ReadHeld<bool>), fn(ReadHeld<unsigned short>), fn(ReadHeld<short>),
                         fn(ReadHeld<unsigned int>), fn(ReadHeld<int>), fn(ReadHeld<float>), fn(StoreHeld<bool>),
                         fn(StoreHeld<unsigned short>), fn(StoreHeld<short>), fn(StoreHeld<unsigned int>),
                         fn(StoreHeld<int>), fn(StoreHeld<float>));
        s_Held.clear();
        s_Stored.clear();
        for (const Row& row : rows) {
            // A 0 needs no entry, as a missing one reads as 0. NaN differs from 0, so it is
            // entered.
            if (row.held != 0)
                s_Held[quint16(row.address)] = row.held;
        }
        s_Held[61] = 12;
        lib.switchMacro(&self, 0, 0);
        QStringList expected;
        for (const Row& row : rows) {
            // The stores are expected in the order of the variables, which is the order of the
            // rows.
            if (row.stored)
                expected << QString::number(row.address) + '=' + QString::number(row.after);
            const double after = s_Held.value(quint16(row.address));
            // NaN equals nothing, itself included, so the row that expects it has to be checked
            // with qIsNaN.
            QVERIFY2(qIsNaN(row.after) ? qIsNaN(after) : after == row.after, row.name);
        }
        // Compares the writes and not just the values: it catches a store that put back what was
        // read, and any write to word 61, which is not among the rows.
        QCOMPARE(s_Stored, expected);
        library.unload();
    }

    void failedBuildKeepsTheLastLibrary()
    {
        QString error;
        QString result;
        QVERIFY(m_Root->WriteMacroSource(error));
        QVERIFY2(Utility::BuildMacroLib(result), qPrintable(result));
        const QByteArray good = FileBytes(Utility::HostMacroLibPath());
        // An empty result would also match a missing file later, and the comparison after the
        // failed build would prove nothing.
        QVERIFY(!good.isEmpty());

        m_Root->macroData->initMacros[0].source = Template({}, "undeclaredName = 1;");
        QVERIFY(m_Root->WriteMacroSource(error));
        QVERIFY(!Utility::BuildMacroLib(result));
        // The compiler's own message must reach the caller, so that the user can see which name is
        // wrong.
        QVERIFY2(result.contains("undeclaredName"), qPrintable(result));
        // Byte for byte the library of the first build: a failed compile must not replace or
        // remove it.
        QCOMPARE(FileBytes(Utility::HostMacroLibPath()), good);
        QVERIFY(!QFile::exists(Utility::HostMacroLibPath() + ".part"));
    }

    // ---- judged by the exit status ----

    void buildJudgedByExitStatus_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<bool>("built");
        QTest::addColumn<int>("runs");
        // The fourth value is the expected result and the last the number of compiler runs. Two
        // runs mean that both libraries were built; one means that the first failure stopped the
        // build before the panel's compiler.
        QTest::newRow("success that mentions an error") << true << true << 0 << QByteArray("warning: error_count unused")
                                                        << true << 2;
        QTest::newRow("failure without the word") << true << true << 1 << QByteArray("undefined reference") << false
                                                  << 1;
        QTest::newRow("silent failure") << true << true << 1 << QByteArray() << false << 1;
        QTest::newRow("compiler not started") << false << false << -1 << QByteArray() << false << 1;
        // Started but not finished: the exit code means nothing yet, and the fake writes no
        // output.
        QTest::newRow("time limit") << true << false << -1 << QByteArray() << false << 1;
    }
    void buildJudgedByExitStatus()
    {
        QFETCH(bool, started);
        QFETCH(bool, finished);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, messages);
        QFETCH(bool, built);
        QFETCH(int, runs);
        // Libraries left by earlier tests are removed, so a file that exists afterwards comes from
        // this build.
        QFile::remove(Utility::HostMacroLibPath());
        QFile::remove(Utility::PanelMacroLibPath());
        // Must exist before BuildMacroLib is called, or the real compilers would run.
        FakeCompilers compilers;
        compilers.answer.started = started;
        compilers.answer.finished = finished;
        compilers.answer.exitCode = exitCode;
        compilers.answer.standardError = messages;

        QString result;
        QCOMPARE(Utility::BuildMacroLib(result), built);
        QCOMPARE(compilers.runs.size(), runs);
        // In the rows with exit code 1 the fake did write an output file, so this also checks that
        // a failed compile's output does not end up under the library's name.
        QCOMPARE(QFile::exists(Utility::HostMacroLibPath()), built);
        QCOMPARE(QFile::exists(Utility::PanelMacroLibPath()), built);
        // The messages are passed on after a success too, so warnings are not lost. For rows
        // without messages this holds for any text, and the check for "libMacro" below covers the
        // failures.
        QVERIFY(result.contains(QString::fromLatin1(messages)));
        if (!built)
            QVERIFY(result.contains("libMacro"));
        // the compilers themselves with argument lists, no shell between
        const QStringList host = compilers.runs[0];
        QCOMPARE(host.value(0), QString("g++"));
        QVERIFY(host.contains("-shared") && host.contains("-fPIC"));
        QCOMPARE(host.last(), g_MacroDir + "/X86Output/macro.cpp");
        // The panel's compiler runs just when the first one succeeded; without this test runs[1]
        // would be out of range in the failing rows.
        if (runs == 2) {
            QCOMPARE(compilers.runs[1].value(0), QString("arm-linux-gnueabihf-g++"));
            QCOMPARE(compilers.runs[1].last(), g_MacroDir + "/A8Output/macro.cpp");
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it; without that the meta-object code would be missing at link time.
QTEST_MAIN(TestMacroLib)
#include "tst_macrolib.moc"
