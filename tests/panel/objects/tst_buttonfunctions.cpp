// Button functions that write registers: the factory's code table (which
// class each record makes, exactly its bytes taken), damaged and unknown
// records, and the register values and operation-log entries that a press
// and a release leave behind for the bit functions.
#include "ButtonFncRecords.h"
#include "DataAccess.h"
#include "ImageAnswers.h"
#include "LogVarEvent.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "SendCache.h"
#include "SpcData.h"
#include "functions/NewButtonFnc.h"
#include "functions/bit/BitConstFnc.h"
#include "functions/bit/ButtonFnc_BitSwitch.h"
#include "functions/ButtonFnc_MultiFnc.h"
#include "functions/bit/MomentaryBitFnc.h"
#include "functions/keyboard/ButtonFnc_ASCInput.h"
#include "functions/keyboard/ButtonFnc_NumbyInput.h"
#include "functions/screen/SysKeyFnc.h"
#include "functions/system/ButtonFnc_ExportCSVRecipe.h"
#include "functions/system/ButtonFnc_ImportCSVRecipe.h"
#include "functions/screen/ButtonFnc_CloseSysDialog.h"
#include "functions/screen/ButtonFnc_Frame.h"
#include "functions/screen/ButtonFnc_OpenSysDialog.h"
#include "functions/screen/ButtonFnc_SetLanguage.h"
#include "functions/screen/ButtonFnc_UnUserLogin.h"
#include "functions/screen/DialogFnc.h"
#include "functions/state/ButtonFnc_RadioBtn.h"
#include "functions/state/ButtonFnc_Step.h"
#include "functions/system/ButtonFnc_AckAlarm.h"
#include "functions/system/ButtonFnc_ClearHsAlarm.h"
#include "functions/system/ButtonFnc_ClearHsData.h"
#include "functions/system/ButtonFnc_OffBacklight.h"
#include "functions/system/ButtonFnc_RecipeOrd.h"
#include "functions/system/ButtonFnc_Restart.h"
#include "functions/system/ButtonFnc_SaveData.h"
#include "functions/system/ButtonFnc_SaveParam.h"
#include "functions/system/ButtonFnc_SpcDataFnc.h"
#include "functions/system/ButtonFnc_TsCalibrate.h"
#include "functions/value/ButtonFnc_Const.h"
#include "functions/value/LoopStepFnc.h"
#include "functions/value/RangeStepFnc.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <typeinfo>

using namespace ButtonFncRecords;

namespace {

using Fields = std::function<void(QDataStream&)>;

// LW100 bit 3.
constexpr quint16 BitReg = 100;
// The low bits of a bit attribute carry the bit's index in the word, so index 3 is mask 0x0008,
// the mask that bitFunctions uses to check the neighbouring bits.
constexpr quint16 BitAttr = BitType | 3;

// Reads the bit through the general register access instead of asking the function under test, so
// a check sees what really reached the register.
bool BitValue()
{
    return DataRead<bool>(BitReg, 0, BitAttr);
}

// Puts the bit into a known state without passing through a button function. The tests count on
// this leaving no entry in the operation log: they set the bit first and then expect entries from
// the press and release alone.
void SetBit(bool value)
{
    DataWrite<bool>(BitReg, 0, BitAttr, value);
}

// Records of one bit function: code, register, and the acts-on-press byte
// where the code has it.
QByteArray BitRecord(qint8 code, bool actOnPress)
{
    // The stream order is the record format: the code comes first, then the register triple, then
    // the optional byte. The lambda copies its arguments, and Record adds one sentinel byte after
    // what it writes.
    return Record([=](QDataStream& s) {
        s << code;
        Triple(s, BitAttr, BitReg);
        // Codes 3 and 4, the momentary functions, have no such byte. For them actOnPress is
        // ignored, so rows may pass either value and get the same record.
        if (code < 3)
            s << actOnPress;
    });
}

// Words of the PLC image that the delivery rows use (send code 0: COM1,
// write-map entry 0).
constexpr quint16 ImageReg = 40;
// The Plc flag sends an access to the device's image instead of the local words. The same word can
// be addressed as unsigned, signed, half of a 32-bit value or a single bit, depending on what it
// is combined with.
constexpr quint16 PlcU16 = ImageAnswers::Plc | U16;
constexpr quint16 PlcS16 = ImageAnswers::Plc | S16;
constexpr quint16 PlcU32 = ImageAnswers::Plc | U32;
constexpr quint16 PlcBit3 = ImageAnswers::Plc | BitType | 3;

// The two image words from ImageReg on.
QList<quint16> ImageWords()
{
    // Both words are read as plain 16-bit values whatever type the function wrote. A 32-bit 5
    // therefore shows up as 5, 0, low word first, and a stray write to the second word is noticed
    // too.
    return {DataRead<unsigned short>(ImageReg, 0, PlcU16), DataRead<unsigned short>(ImageReg + 1, 0, PlcU16)};
}

// The values of the writes waiting for COM1, taken out.
QList<quint16> TakeWrites()
{
    // Taking is destructive: the filter accepts every write, so the queue for COM1 is empty
    // afterwards. The delivery test uses this both to check what a touch queued and to drop
    // leftovers.
    QList<quint16> values;
    for (const SendCache::TakenWrite& write : g_SendCache.Take(0, [](quint16) { return true; }))
        values.append(write.value);
    return values;
}

} // namespace

// QTest columns pass their values through QVariant, which needs these types declared as metatypes.
// The macro has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(const std::type_info*)

class TestButtonFunctions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before everything else and init before every test function
    // and every data row. A slot ending in _data fills the table for the slot of the same name.
    void initTestCase();
    void init();

    void codeTable_data();
    void codeTable();
    void refusedRecords_data();
    void refusedRecords();
    void cutShort_data();
    void cutShort();

    void bitFunctions_data();
    void bitFunctions();
    void bitSwitchAlternates();
    void momentaryDestroyedWhileHeld_data();
    void momentaryDestroyedWhileHeld();
    void writesFromAValueOnlyOnceItsDeviceDeliveredIt_data();
    void writesFromAValueOnlyOnceItsDeviceDeliveredIt();

private:
    // Removed from disk together with the test object, so it outlives every test that works with
    // paths below it.
    QTemporaryDir m_Root;
};

// The paths are redirected before the operation log is enabled, so that whatever is looked up
// through PanelPaths from then on falls into the temporary directory. LW100 bit 3 is the only
// variable handed to the log.
void TestButtonFunctions::initTestCase()
{
    QVERIFY(m_Root.isValid());
    PanelPaths::Use(m_Root.path());
    QVERIFY(OperationLogFixture::Enable({{BitAttr, BitReg}}));
}

// Gives each row zeroed local words, logging switched on and an empty log. Logging has to be
// switched on every time because bitSwitchAlternates leaves it off, and the log is cleared last so
// that nothing from this preparation is counted.
void TestButtonFunctions::init()
{
    ClearLocalWords();
    SpcData::Writer(SysReg::OperationLogOn, 1);
    OperationLogFixture::Clear();
}

// One row per record layout, with the class and flags it must yield. The type column holds
// pointers because std::type_info cannot be copied; the objects that typeid refers to live until
// the program ends, so the pointers stay valid.
void TestButtonFunctions::codeTable_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<const std::type_info*>("type");
    QTest::addColumn<bool>("actOnPress");
    QTest::addColumn<bool>("noResume");

    // Returns the writer and not the finished bytes, because codeTable wraps each row's fields in
    // Record itself.
    const auto bit = [](qint8 code, bool act) {
        return Fields([=](QDataStream& s) {
            s << code;
            Triple(s, BitAttr, BitReg);
            if (code < 3)
                s << act;
        });
    };
    QTest::newRow("0 set on release") << bit(0, false) << &typeid(ButtonFnc_BitSet) << false << false;
    QTest::newRow("1 reset on press") << bit(1, true) << &typeid(ButtonFnc_BitReset) << true << false;
    QTest::newRow("2 switch") << bit(2, true) << &typeid(ButtonFnc_BitSwitch) << true << false;
    // Both momentary rows pass false, yet expect a function that acts on press: their record has
    // no byte for it, and the class decides. They are also the only rows that expect IsNoResume to
    // be true.
    QTest::newRow("3 momentary on") << bit(3, false) << &typeid(ButtonFnc_BitPressON) << true << true;
    QTest::newRow("4 momentary off") << bit(4, false) << &typeid(ButtonFnc_BitPressOFF) << true << true;

    // Layout of the value functions. A constant (code 5) has its acts-on-press byte before its
    // single number; the others have it at the very end, after three numbers and, for add and
    // subtract, one more bool.
    const auto value = [](qint8 code, qint8 type, int numbers, bool continuous, bool act) {
        return Fields([=](QDataStream& s) {
            s << code << type;
            Triple(s, U16, 200);
            if (code == 5)
                s << act;
            for (int i = 0; i < numbers; ++i) {
                // The type byte fixes the width of each number: type 4 is stored as a double
                // although the class works with float, types 0 and 1 take 16 bits, types 2 and 3
                // take 32. A wrong width would shift everything read after it.
                if (type == 4)
                    s << double(i);
                else if (type < 2)
                    s << qint16(i);
                else
                    s << qint32(i);
            }
            if (continuous)
                s << true;
            if (code != 5)
                s << act;
        });
    };
    QTest::newRow("5 constant float") << value(5, 4, 1, false, false) << &typeid(ButtonFnc_Const<float>) << false
                                      << false;
    // Traced through the helper: code 6, type 1, the register triple, the 16-bit numbers 0, 1 and
    // 2, then true for the extra bool and true for acting on press.
    QTest::newRow("6 add short") << value(6, 1, 3, true, true) << &typeid(ButtonFnc_ADD<short>) << true << false;
    QTest::newRow("7 subtract int") << value(7, 3, 3, true, false) << &typeid(ButtonFnc_Dec<int>) << false << false;
    QTest::newRow("8 loop add unsigned int") << value(8, 2, 3, false, true) << &typeid(ButtonFnc_LoopADD<uint>)
                                             << true << false;
    QTest::newRow("9 loop subtract float") << value(9, 4, 3, false, false) << &typeid(ButtonFnc_LoopDec<float>)
                                           << false << false;

    // Layout shared by step and radio. Here the acts-on-press byte precedes mode and count, and
    // three numbers follow in the width of the type: 16 bits for type 0, otherwise 32.
    const auto state = [](qint8 code, qint8 type, qint8 mode, qint8 count, bool act) {
        return Fields([=](QDataStream& s) {
            s << code << type;
            Triple(s, U16, 200);
            s << act << mode << count;
            for (int i = 0; i < 3; ++i)
                type == 0 ? s << qint16(i) : s << qint32(i);
            // Only mode 2 carries a table of state values. Its length is written again as 32 bits
            // ahead of the values, although the count already stands above in one byte.
            if (mode == 2) {
                s << quint32(count);
                for (int i = 0; i < count; ++i)
                    type == 0 ? s << qint16(i) : s << qint32(i);
            }
            // Only the radio stores an area per state, after the table if there is one. The row
            // for 42 with a table thus ends in the length 3, the values 0, 1, 2 and three
            // rectangles.
            if (code == 42)
                for (int i = 0; i < count; ++i)
                    s << QRectF(i, 0, 1, 1);
        });
    };
    QTest::newRow("37 step with table") << state(37, 2, 2, 3, false) << &typeid(ButtonFnc_Step<uint>) << false
                                        << false;
    QTest::newRow("37 step of bits") << state(37, 0, 1, 4, true) << &typeid(ButtonFnc_Step<ushort>) << true
                                     << false;
    QTest::newRow("42 radio with table") << state(42, 0, 2, 3, true) << &typeid(ButtonFnc_RadioBtn<ushort>) << true
                                         << false;
    QTest::newRow("42 radio of 32 bits") << state(42, 2, 0, 2, false) << &typeid(ButtonFnc_RadioBtn<uint>) << false
                                         << false;

    // One argument and the acts-on-press byte. The argument is 16 bits wide for codes 20, 29 and
    // 30 and a single byte for the other codes that use this helper.
    const auto number = [](qint8 code, bool wide, bool act) {
        return Fields([=](QDataStream& s) {
            s << code;
            if (wide)
                s << qint16(-1);
            else
                s << qint8(2);
            s << act;
        });
    };
    const auto plain = [](qint8 code, bool act) { return Fields([=](QDataStream& s) { s << code << act; }); };
    // An empty multi-function, with an entry count of 0. Its record has no acts-on-press byte of
    // its own, and with no entries to consult it still has to report that it acts on press.
    QTest::newRow("15 multi-function") << Fields([](QDataStream& s) { s << qint8(15) << qint8(0); })
                                       << &typeid(ButtonFnc_MultiFnc) << true << false;
    QTest::newRow("20 frame") << number(20, true, false) << &typeid(ButtonFnc_Frame) << false << false;
    QTest::newRow("21 open window") << number(21, false, true) << &typeid(ButtonFnc_OpenDialog) << true << false;
    QTest::newRow("22 close window") << number(22, false, false) << &typeid(ButtonFnc_CloseDialog) << false
                                     << false;
    QTest::newRow("24 logout") << plain(24, false) << &typeid(ButtonFnc_UnUserLogin) << false << false;
    QTest::newRow("27 recipe command") << number(27, false, true) << &typeid(ButtonFnc_RecipeOrd) << true << false;
    QTest::newRow("28 language") << number(28, false, false) << &typeid(ButtonFnc_SetLanguage) << false << false;
    QTest::newRow("29 clear history") << number(29, true, true) << &typeid(ButtonFnc_ClearHsData) << true << false;
    QTest::newRow("30 clear alarms") << number(30, true, false) << &typeid(ButtonFnc_ClearHsAlarm) << false
                                     << false;
    QTest::newRow("31 calibrate") << plain(31, true) << &typeid(ButtonFnc_TsCalibrate) << true << false;
    QTest::newRow("32 save data") << plain(32, false) << &typeid(ButtonFnc_SaveData) << false << false;
    QTest::newRow("33 save parameters") << plain(33, true) << &typeid(ButtonFnc_SaveParam) << true << false;
    QTest::newRow("34 restart") << plain(34, false) << &typeid(ButtonFnc_Restart) << false << false;
    QTest::newRow("35 sound switch") << number(35, false, true) << &typeid(ButtonFnc_SpcDataFnc) << true << false;
    QTest::newRow("36 backlight") << plain(36, false) << &typeid(ButtonFnc_OffBacklight) << false << false;
    QTest::newRow("38 acknowledge") << number(38, false, true) << &typeid(ButtonFnc_AckAlarm) << true << false;
    QTest::newRow("39 open system window") << number(39, false, false) << &typeid(ButtonFnc_OpenSysDialog) << false
                                           << false;
    // Number entry has optional parts, so two rows cover it. This one has three 32-bit numbers
    // after the 0x30 byte and two register triples after the later bool; the next has no such
    // numbers and two QVariants in place of the triples.
    QTest::newRow("10 number entry") << Fields([](QDataStream& s) {
        s << qint8(10) << false << qint8(0x30) << quint32(2) << quint32(4) << quint32(8) << qint8(1);
        Triple(s, U16, 200);
        s << false;
        Triple(s, U16, 201);
        Triple(s, U16, 202);
        s << 1.0 << 0.0 << qint8(0);
        Triple(s, 0, 0);
        s << QVariant(0);
    }) << &typeid(ButtonFnc_NumbyInput) << false << false;
    QTest::newRow("10 number entry with limits") << Fields([](QDataStream& s) {
        s << qint8(10) << true << qint8(0) << qint8(0);
        Triple(s, S32, 200);
        s << true << QVariant(100.0) << QVariant(-100.0) << 1.0 << 0.0 << qint8(5);
        Triple(s, F32, 300);
        s << QVariant(1.5);
    }) << &typeid(ButtonFnc_NumbyInput) << true << false;
    QTest::newRow("11 text entry") << Fields([](QDataStream& s) {
        s << qint8(11) << false << qint8(0) << qint8(8);
        Triple(s, U16, 200);
        s << false << qint8(1) << qint8(0);
        Triple(s, 0, 0);
        s << QVariant(0);
    }) << &typeid(ButtonFnc_ASCInput) << false << false;
    QTest::newRow("23 login") << plain(23, true) << &typeid(ButtonFnc_UserLogin) << true << false;
    QTest::newRow("25 date and time") << plain(25, false) << &typeid(ButtonFnc_SetDateTime) << false << false;
    // The import and export rows give their first and last bool opposite values. The expected flag
    // follows the last one, so a reader that took the first for acting on press would fail here.
    QTest::newRow("43 CSV import") << Fields([](QDataStream& s) {
        s << qint8(43) << true << QString("pw") << qint16(1) << false;
    }) << &typeid(ButtonFnc_ImportCSVRecipe) << false << false;
    QTest::newRow("44 CSV export") << Fields([](QDataStream& s) {
        s << qint8(44) << false << QString() << qint16(0) << qint16(10) << QString("r") << qint8(2) << true;
    }) << &typeid(ButtonFnc_ExportCSVRecipe) << true << false;
    QTest::newRow("40 close system window") << number(40, false, true) << &typeid(ButtonFnc_CloseSysDialog)
                                            << true << false;
}

// Builds the function from the row's record and checks its class, its two flags and its starting
// state: state number 0 and press point (0, 0), before any touch has happened.
void TestButtonFunctions::codeTable()
{
    QFETCH(Fields, fields);
    QFETCH(const std::type_info*, type);
    QFETCH(bool, actOnPress);
    QFETCH(bool, noResume);

    const std::unique_ptr<BaseButtonFnc> fnc = Read(Record(fields));
    QVERIFY(fnc);
    // Through a reference to the polymorphic base, typeid yields the class of the object actually
    // made. Comparing names instead of type_info objects lets a failure print both classes.
    const BaseButtonFnc& made = *fnc;
    QCOMPARE(QString(typeid(made).name()), QString(type->name()));
    QCOMPARE(fnc->IsActOnPress(), actOnPress);
    QCOMPARE(fnc->IsNoResume(), noResume);
    QCOMPARE(fnc->GetStateNum(), quint16(0));
    QCOMPARE(fnc->GetPressPoint(), QPoint(0, 0));
}

void TestButtonFunctions::refusedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("report");

    // A record whose code is known but whose type byte the class does not take. The rest is
    // ordinary data, so the refusal must come from the type alone.
    const auto typed = [](qint8 code, qint8 type) {
        return Record([=](QDataStream& s) {
            s << code << type;
            Triple(s, U16, 200);
            s << true << qint16(5);
        });
    };
    QTest::newRow("code 12") << Record([](QDataStream& s) { s << qint8(12) << true; })
                             << "button function code 12 is unknown";
    QTest::newRow("code 45") << Record([](QDataStream& s) { s << qint8(45) << true; })
                             << "button function code 45 is unknown";
    // The code byte is signed in the stream but must be reported as unsigned: -1 is the byte 0xFF
    // and has to appear as 255.
    QTest::newRow("code 255") << Record([](QDataStream& s) { s << qint8(-1) << true; })
                              << "button function code 255 is unknown";
    QTest::newRow("constant of type 5") << typed(5, 5) << "value type 5 of button function 5 (ButtonFnc_Const)";
    // Type 1 is not bad in itself: the add function takes it in codeTable. Which types are allowed
    // depends on the function code.
    QTest::newRow("step of type 1") << typed(37, 1) << "value type 1 of button function 37 (ButtonFnc_Step)";
    QTest::newRow("radio of float") << typed(42, 4) << "value type 4 of button function 42 (ButtonFnc_RadioBtn)";
}

void TestButtonFunctions::refusedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, report);

    // Has to exist before the first read, since the warnings are counted over both rounds.
    WarningLines warnings;
    for (int round = 0; round < 2; ++round) {
        QDataStream s(record);
        PanelFormat::Pin(s);
        BaseButtonFnc* fnc = nullptr;
        QVERIFY(!NewButtonFnc(s, fnc));
        QVERIFY(!fnc);
        // The rest of the record cannot be read in step: its reader stops.
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    }
    // Reported, once although read twice (every row has its own text).
    QCOMPARE(warnings.Lines().filter(report).size(), 1);
}

// Each record here is valid and complete, picked so that cuts fall into different kinds of
// content: numbers, a table, areas, nested entries, strings and variants.
void TestButtonFunctions::cutShort_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("bit set") << BitRecord(0, true);
    QTest::newRow("momentary") << BitRecord(3, true);
    QTest::newRow("add") << Record([](QDataStream& s) {
        s << qint8(6) << qint8(3);
        Triple(s, S32, 200);
        s << qint32(1) << qint32(0) << qint32(10) << false << true;
    });
    QTest::newRow("step with table") << Record([](QDataStream& s) {
        s << qint8(37) << qint8(0);
        Triple(s, U16, 200);
        s << true << qint8(2) << qint8(2) << qint16(1) << qint16(0) << qint16(1) << quint32(2) << qint16(5)
          << qint16(6);
    });
    QTest::newRow("radio") << Record([](QDataStream& s) {
        s << qint8(42) << qint8(0);
        Triple(s, U16, 200);
        s << true << qint8(0) << qint8(2) << qint16(1) << qint16(0) << qint16(1) << QRectF(0, 0, 1, 1)
          << QRectF(1, 0, 1, 1);
    });
    // Two nested entries, each a full record of its own: a frame with argument 1 and a logout. The
    // whole is 8 bytes long; a cut at 6 leaves the first entry complete and the second absent, and
    // still no function may come out.
    QTest::newRow("multi-function") << Record([](QDataStream& s) {
        s << qint8(15) << qint8(2) << qint8(20) << qint16(1) << true << qint8(24) << false;
    });
    QTest::newRow("sound switch") << Record([](QDataStream& s) { s << qint8(35) << qint8(0) << true; });
    QTest::newRow("number entry") << Record([](QDataStream& s) {
        s << qint8(10) << false << qint8(0x10) << quint32(1) << quint32(4) << qint8(1);
        Triple(s, U16, 200);
        s << false << QVariant(10) << QVariant(0) << 1.0 << 0.0 << qint8(1);
        Triple(s, U16, 201);
        s << QVariant(3);
    });
    QTest::newRow("CSV export") << Record([](QDataStream& s) {
        s << qint8(44) << true << QString("pw") << qint16(0) << qint16(10) << QString("r") << qint8(2) << true;
    });
}

void TestButtonFunctions::cutShort()
{
    QFETCH(QByteArray, record);
    // Every shorter cut of the record (the sentinel dropped first).
    const QByteArray whole = record.left(record.size() - 1);
    // Starts at 0, the empty stream, and stops one byte short of the complete record. The lengths
    // tried for the three-byte sound switch are 0, 1 and 2.
    for (int length = 0; length < whole.size(); ++length) {
        QDataStream s(whole.left(length));
        PanelFormat::Pin(s);
        BaseButtonFnc* fnc = nullptr;
        QVERIFY(!NewButtonFnc(s, fnc));
        QVERIFY2(!fnc, qPrintable(QString::number(length)));
        // Which error is set depends on where the cut falls, so any status but Ok will do. The
        // caller needs it to know that reading cannot go on.
        QVERIFY(s.status() != QDataStream::Ok);
    }
    // The uncut record must still be accepted; otherwise the refusals above could come from a
    // mistake in the row and not from the cut.
    QVERIFY(Read(record));
}

// Each row gives the bit before the press, after it and after the release, and the logged texts in
// order. Starting values are chosen so that every expected write changes the bit; a write at the
// wrong moment or a missing one then shows.
void TestButtonFunctions::bitFunctions_data()
{
    QTest::addColumn<qint8>("code");
    QTest::addColumn<bool>("actOnPress");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("afterPress");
    QTest::addColumn<bool>("afterRelease");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("set on press") << qint8(0) << true << false << true << true << QStringList{"true"};
    // Acting on release: nothing at the press.
    QTest::newRow("set on release") << qint8(0) << false << false << false << true << QStringList{"true"};
    QTest::newRow("reset on press") << qint8(1) << true << true << false << false << QStringList{"false"};
    QTest::newRow("reset on release") << qint8(1) << false << true << true << false << QStringList{"false"};
    QTest::newRow("switch a set bit") << qint8(2) << true << true << false << false << QStringList{"false"};
    QTest::newRow("switch on release") << qint8(2) << false << false << false << true << QStringList{"true"};
    // A momentary function writes twice, at the press and at the release, so two entries are
    // expected whatever the second column says.
    QTest::newRow("momentary on") << qint8(3) << false << false << true << false << QStringList{"true", "false"};
    QTest::newRow("momentary off") << qint8(4) << false << true << false << true << QStringList{"false", "true"};
}

void TestButtonFunctions::bitFunctions()
{
    QFETCH(qint8, code);
    QFETCH(bool, actOnPress);
    QFETCH(bool, before);
    QFETCH(bool, afterPress);
    QFETCH(bool, afterRelease);
    QFETCH(QStringList, log);

    SetBit(before);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(BitRecord(code, actOnPress));
    QVERIFY(fnc);
    // Press and release are called separately so that the bit can be checked in between. That is
    // what tells a function acting on press from one acting on release.
    fnc->Press();
    QCOMPARE(BitValue(), afterPress);
    fnc->Release();
    QCOMPARE(BitValue(), afterRelease);
    // The other bits of the word stay as they were.
    QCOMPARE(quint16(LocalWord[BitReg] & ~0x0008), quint16(0));
    // Checked after the release, so it also shows that the functions which are not momentary wrote
    // exactly once over the whole touch.
    QCOMPARE(OperationLogFixture::Contents(), log);
}

// The same object is touched repeatedly: each touch must start from the register's present value,
// so the bit goes from true to false, true and false again.
void TestButtonFunctions::bitSwitchAlternates()
{
    SetBit(true);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(BitRecord(2, true));
    QVERIFY(fnc);
    Touch(*fnc);
    QCOMPARE(BitValue(), false);
    Touch(*fnc);
    QCOMPARE(BitValue(), true);
    QCOMPARE(OperationLogFixture::Contents(), (QStringList{"false", "true"}));
    // The entries name the log variable and nobody logged in.
    QCOMPARE(OperationLogFixture::Entries().first(), QString("0::false"));

    // Logging switched off: the writes go on, the log stays.
    SpcData::Writer(SysReg::OperationLogOn, 0);
    Touch(*fnc);
    QCOMPARE(BitValue(), false);
    // The third touch changed the bit, but the log still holds just the two entries from before.
    QCOMPARE(OperationLogFixture::Contents().size(), 2);
}

// The held column is the bit's value while the button is down: true for momentary on, false for
// momentary off. The resting value is its opposite.
void TestButtonFunctions::momentaryDestroyedWhileHeld_data()
{
    QTest::addColumn<qint8>("code");
    QTest::addColumn<bool>("held");
    QTest::newRow("on") << qint8(3) << true;
    QTest::newRow("off") << qint8(4) << false;
}

// Covers a button that goes away under the finger, when no release will come any more. Its
// destructor then has to restore the resting value, or the bit would stay in its held state.
void TestButtonFunctions::momentaryDestroyedWhileHeld()
{
    QFETCH(qint8, code);
    QFETCH(bool, held);

    // Starting from the resting value makes both the press and the restoring write visible as
    // changes.
    SetBit(!held);
    std::unique_ptr<BaseButtonFnc> fnc = Read(BitRecord(code, true));
    QVERIFY(fnc);
    fnc->Press();
    QCOMPARE(BitValue(), held);
    fnc.reset();
    QCOMPARE(BitValue(), !held);
    // Only the press was an operator's write.
    QCOMPARE(OperationLogFixture::Contents(), QStringList{FncValue::Text(held)});

    // Released before: destroying writes nothing.
    fnc = Read(BitRecord(code, true));
    Touch(*fnc);
    // After a complete touch the bit is at rest, and a needless write from the destructor would go
    // unnoticed. Moving the bit to its held value first makes such a write show up.
    SetBit(held);
    fnc.reset();
    QCOMPARE(BitValue(), held);
}

// A function whose write is computed from its register's value writes
// nothing while the register's device has not delivered it (the image's 0
// is no value it sent), a 32-bit value waiting for both its words; once
// delivered, the same touch writes what follows from the value. Constants
// write at once. Rows: the record, the words delivered before the first
// touch and after it (from ImageReg on), the image's two words after the
// first touch and after the second, and the touch point.
void TestButtonFunctions::writesFromAValueOnlyOnceItsDeviceDeliveredIt_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QList<quint16>>("early");
    QTest::addColumn<QList<quint16>>("later");
    QTest::addColumn<QList<quint16>>("first");
    QTest::addColumn<QList<quint16>>("second");
    QTest::addColumn<QPoint>("press");
    using W = QList<quint16>;

    // Always writes the trailing byte, so it fits codes 0 to 2 only; the momentary codes do not
    // have it.
    const auto bit = [](qint8 code) {
        return Fields([=](QDataStream& s) {
            s << code;
            Triple(s, PlcBit3, ImageReg);
            s << true;
        });
    };
    // step, minimum, maximum
    const auto value = [](qint8 code, qint8 type, quint16 attribute, QList<qint32> numbers) {
        return Fields([=](QDataStream& s) {
            s << code << type;
            Triple(s, attribute, ImageReg);
            if (code == 5)
                s << true;
            for (qint32 number : numbers)
                type < 2 ? s << qint16(number) : s << number;
            // Add and subtract carry one more bool before the acts-on-press byte, while the loop
            // functions do not.
            if (code == 6 || code == 7)
                s << false;
            if (code != 5)
                s << true;
        });
    };
    // three states; radio areas x 0..10, 10..20, 20..30 of y 0..10
    const auto state = [](qint8 code, qint8 mode) {
        return Fields([=](QDataStream& s) {
            s << code << qint8(0);
            Triple(s, PlcU16, ImageReg);
            // Acts on press, then the mode, three states, and the numbers 1, 0 and 2. Mode 2 is
            // not used in this test, so no table follows.
            s << true << mode << qint8(3) << qint16(1) << qint16(0) << qint16(2);
            if (code == 42)
                for (int i = 0; i < 3; ++i)
                    s << QRectF(10 * i, 0, 10, 10);
        });
    };

    QTest::newRow("bit switch") << bit(2) << W{} << W{0} << W{0, 0} << W{0x0008, 0} << QPoint();
    // The device delivers 10 after the first touch, and the second touch adds the step of 5. The
    // result 15 lies within 0 to 100.
    QTest::newRow("add") << value(6, 0, PlcU16, {5, 0, 100}) << W{} << W{10} << W{0, 0} << W{15, 0} << QPoint();
    QTest::newRow("subtract, signed") << value(7, 1, PlcS16, {1, -10, 10}) << W{} << W{3} << W{0, 0} << W{2, 0}
                                      << QPoint();
    QTest::newRow("loop add") << value(8, 0, PlcU16, {1, 0, 9}) << W{} << W{3} << W{0, 0} << W{4, 0} << QPoint();
    QTest::newRow("loop subtract") << value(9, 0, PlcU16, {1, 0, 9}) << W{} << W{5} << W{0, 0} << W{4, 0}
                                   << QPoint();
    // one word of the two came before the first touch
    QTest::newRow("add, 32 bits, a word at a time")
        << value(6, 2, PlcU32, {5, 0, 100}) << W{0} << W{0} << W{0, 0} << W{5, 0} << QPoint();
    QTest::newRow("step, index") << state(37, 0) << W{} << W{1} << W{0, 0} << W{2, 0} << QPoint();
    // In this mode the register holds one bit per state: the delivered 2 is bit 1, state 1, and
    // the step to state 2 writes bit 2, the value 4.
    QTest::newRow("step, bits") << state(37, 1) << W{} << W{2} << W{0, 0} << W{4, 0} << QPoint();
    // Outside every option area the radio writes the state it holds, and
    // only once the register's device delivered a value; inside one, its
    // state.
    QTest::newRow("radio, outside the areas") << state(42, 1) << W{} << W{0} << W{0, 0} << W{1, 0}
                                              << QPoint(50, 5);
    QTest::newRow("radio, in the second area") << state(42, 0) << W{} << W{0} << W{1, 0} << W{1, 0}
                                               << QPoint(15, 5);
    // The delivery between the touches overwrites the 7 in the image with 3, so the second 7
    // proves a second write.
    QTest::newRow("constant") << value(5, 0, PlcU16, {7}) << W{} << W{3} << W{7, 0} << W{7, 0} << QPoint();
    QTest::newRow("bit set") << bit(0) << W{} << W{0} << W{0x0008, 0} << W{0x0008, 0} << QPoint();
    // the entry that toggles holds back the constant beside it
    QTest::newRow("multi-function, set and switch") << Fields([](QDataStream& s) {
        // The constant 9 goes to the word after ImageReg, and that word is never delivered. Only
        // the toggled bit's word decides: before its delivery neither entry writes, afterwards
        // both do, giving 0x0008 and 9.
        s << qint8(15) << qint8(2);
        s << qint8(5) << qint8(0);
        Triple(s, PlcU16, ImageReg + 1);
        s << true << qint16(9);
        s << qint8(2);
        Triple(s, PlcBit3, ImageReg);
        s << true;
    }) << W{} << W{0} << W{0, 0} << W{0x0008, 9} << QPoint();
}

// Runs the same touch twice, before and after the device has delivered the register, and compares
// the image, the send queue and CanAct each time.
void TestButtonFunctions::writesFromAValueOnlyOnceItsDeviceDeliveredIt()
{
    QFETCH(Fields, fields);
    QFETCH(QList<quint16>, early);
    QFETCH(QList<quint16>, later);
    QFETCH(QList<quint16>, first);
    QFETCH(QList<quint16>, second);
    QFETCH(QPoint, press);
    // the writes queued for the device as the runtime queues them
    RuntimeRegisterServices::Install();
    // Allocates the image; the two words in use, 40 and 41, must lie within it.
    AllocComWord(512);
    // A failing check returns from the function at once, so the clean-up has to hang on the scope
    // for the next row to start fresh. The button function is declared later and is therefore
    // destroyed earlier, while the image and the services still exist.
    const auto empty = qScopeGuard([] {
        TakeWrites();
        AllocComWord(0);
        RegisterServices::Install(nullptr);
    });
    TakeWrites();
    // Most rows deliver nothing here, which leaves the image at 0 without that being a value from
    // the device.
    if (!early.isEmpty())
        ImageAnswers::Deliver(ImageReg, early);

    const std::unique_ptr<BaseButtonFnc> fnc = Read(Record(fields));
    QVERIFY(fnc);
    fnc->SetPressPoint(press);
    // Derived from the expected words, which works only while each row that writes at once writes
    // something other than zero. A row writing 0 at once would be taken for one that has to wait.
    const bool writesAtOnce = first != QList<quint16>{0, 0};
    QCOMPARE(fnc->CanAct(), writesAtOnce);
    Touch(*fnc);
    QCOMPARE(ImageWords(), first);
    // The image alone is not enough, because a queued write of 0 would leave it unchanged.
    // Emptying the queue here also means that the last check sees writes of the second touch only.
    QCOMPARE(TakeWrites().isEmpty(), !writesAtOnce);

    // Continues behind the words already delivered. In the 32-bit row word 40 came first and word
    // 41 comes now; only then is the value 0 complete, and adding 5 gives the words 5 and 0.
    ImageAnswers::Deliver(quint16(ImageReg + early.size()), later);
    QVERIFY(fnc->CanAct());
    Touch(*fnc);
    QCOMPARE(ImageWords(), second);
    QVERIFY(!TakeWrites().isEmpty());
}

// Supplies main with the application object and runs the slots. Because the class is defined in a
// source file, the moc output has to be included after it.
QTEST_MAIN(TestButtonFunctions)
#include "tst_buttonfunctions.moc"
