// Button functions that write numbers: constants, add and subtract held
// inside a range, the wrapping loops, the step function through its three
// state modes and the radio function's option areas. Each row reads the
// function from its record, acts on a local word and checks the word and
// the operation-log entries left behind.
#include "ButtonFncRecords.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "faces/LampFnc_StepStates.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <QRectF>
#include <QTemporaryDir>
#include <QtTest>

using namespace ButtonFncRecords;

namespace {

// Every test shares this one register number; the attribute passed with it decides the type and
// width of the access, so a row must write and read back with the same attribute.
constexpr quint16 ValueReg = 200;

// Value types of the records: 0 unsigned 16-bit, 1 signed 16-bit,
// 2 unsigned 32-bit, 3 signed 32-bit, 4 float; and the value class of a
// register to match.
quint16 ClassOf(qint8 valueType)
{
    // The value type is the index itself and is not checked: only 0 to 4 may be passed.
    static const quint16 classes[] = {U16, S16, U32, S32, F32};
    return classes[valueType];
}

// Types 0 and 1 share one 16-bit form, and 2 and 3 one 32-bit form. Going through qint64 keeps the
// low bits of unsigned values above the signed range: 65535 is written as the bytes FFFF and
// 0x99999999 keeps its eight digits, where a direct conversion from double would be out of range.
void WriteValue(QDataStream& s, qint8 valueType, double value)
{
    if (valueType == 4)
        s << value;
    else if (valueType < 2)
        s << qint16(qint64(value));
    else
        s << qint32(qint64(value));
}

// Returns the stored word as a double, which holds every 32-bit integer exactly. Nothing is
// decoded here: a BCD word comes back coded, so 0x0100 reads as 256.
double RegValue(quint16 attribute)
{
    // The C++ type of the access has to follow the register's class, or negative numbers and
    // floats would come back as other values. Class 0 takes the default branch.
    switch (RegAttr::ValueClass(attribute)) {
    case 1:
        return DataRead<short>(ValueReg, 0, attribute);
    case 2:
        return DataRead<unsigned int>(ValueReg, 0, attribute);
    case 3:
        return DataRead<int>(ValueReg, 0, attribute);
    case 4:
        return DataRead<float>(ValueReg, 0, attribute);
    default:
        return DataRead<unsigned short>(ValueReg, 0, attribute);
    }
}

// Counterpart of RegValue for preparing a row. The value must fit the register's type, and for BCD
// it is given already coded (0x0099 for 99). The rows expect no log entry from this write.
void SetReg(quint16 attribute, double value)
{
    switch (RegAttr::ValueClass(attribute)) {
    case 1:
        return DataWrite<short>(ValueReg, 0, attribute, short(value));
    case 2:
        return DataWrite<unsigned int>(ValueReg, 0, attribute, quint32(value));
    case 3:
        return DataWrite<int>(ValueReg, 0, attribute, int(value));
    case 4:
        return DataWrite<float>(ValueReg, 0, attribute, float(value));
    default:
        return DataWrite<unsigned short>(ValueReg, 0, attribute, quint16(value));
    }
}

// The numbers of a value record after its code and value-type bytes:
// constant {value}; add, subtract {step, minimum, maximum} with the
// continuous flag; loops {step, minimum, maximum}.
QByteArray ValueRecord(qint8 code, qint8 valueType, quint16 attribute, const QList<double>& numbers,
                       bool actOnPress, bool continuous = false)
{
    return Record([=](QDataStream& s) {
        s << code << valueType;
        Triple(s, attribute, ValueReg);
        // The position of the act-on-press flag depends on the code: a constant has it before its
        // number, the others at the very end. A flag in the wrong place would shift the bytes read
        // after it.
        if (code == 5)
            s << actOnPress;
        for (double number : numbers)
            WriteValue(s, valueType, number);
        // Only add and subtract carry the continuous flag, between the numbers and the
        // act-on-press flag; for the loops the argument is ignored.
        if (code == 6 || code == 7)
            s << continuous;
        if (code != 5)
            s << actOnPress;
    });
}

// Describes both the step function (code 37) and the radio function (code 42), which share one
// layout. The defaults are a step function counting 0, 1, 2, 3; rows copy a record and change only
// what they test.
struct StateRecord
{
    qint8 code = 37;
    qint8 valueType = 0;
    quint16 attribute = U16;
    // How a state becomes a register value: 0 the number itself, 1 the single bit 1 << state, 2
    // the table entry at that index. Rows with other numbers test what happens with an unknown
    // mode.
    qint8 mode = 0;
    quint8 stateCount = 4;
    // The radio rows with an unknown mode expect this number to be written as the value.
    double step = 1;
    double minimum = 0;
    double maximum = 3;
    QList<double> table;
    QList<QRectF> areas;   // radio only

    QByteArray Bytes() const
    {
        // The lambda captures its own copy by value, so it does not depend on this object.
        const StateRecord r = *this;
        return Record([r](QDataStream& s) {
            s << r.code << r.valueType;
            Triple(s, r.attribute, ValueReg);
            s << true << r.mode << qint8(r.stateCount);
            WriteValue(s, r.valueType, r.step);
            WriteValue(s, r.valueType, r.minimum);
            WriteValue(s, r.valueType, r.maximum);
            // The table and its count exist only in mode 2. An empty table still writes its count,
            // 0, so that the fields after it keep their place.
            if (r.mode == 2) {
                s << quint32(r.table.size());
                for (double value : r.table)
                    WriteValue(s, r.valueType, value);
            }
            // The areas have no count of their own in the record; each radio row here lists
            // exactly stateCount of them.
            for (const QRectF& area : r.areas)
                s << area;
        });
    }
};

} // namespace

// Lets QTest columns hold a StateRecord. The macro has to stand outside the namespace and after
// the complete type.
Q_DECLARE_METATYPE(StateRecord)

class TestValueFunctions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, then init before every data row; a slot named with _data supplies
    // the rows of the slot it is named after.
    void initTestCase();
    void init();

    void values_data();
    void values();
    void continuousAddLogsOnceAtRelease_data();
    void continuousAddLogsOnceAtRelease();
    void steps_data();
    void steps();
    void radio_data();
    void radio();
    void stepRadioAndFaceAgreeOnABcdWord_data();
    void stepRadioAndFaceAgreeOnABcdWord();

private:
    // Lives as long as the test object and removes its directory when destroyed, so what a run
    // writes there does not stay behind.
    QTemporaryDir m_Root;
};

void TestValueFunctions::initTestCase()
{
    QVERIFY(m_Root.isValid());
    // The paths are switched before the log is enabled, so that the log is set up with the
    // temporary directory already in use.
    PanelPaths::Use(m_Root.path());
    QList<OperationLogFixture::Variable> variables;
    // The same register is listed once for each attribute the rows use. The signed BCD one is
    // included although its rows expect no entry: the empty log then comes from the missing write,
    // not from an unlisted variable. The casts are needed because | yields int and the list must
    // have one element type.
    for (quint16 attribute : {U16, S16, U32, S32, F32, quint16(U16 | Bcd), quint16(S16 | Bcd), quint16(U32 | Bcd)})
        variables.append({attribute, ValueReg});
    QVERIFY(OperationLogFixture::Enable(variables));
}

void TestValueFunctions::init()
{
    ClearLocalWords();
    SpcData::Writer(SysReg::OperationLogOn, 1);
    // Emptied last, so that entries from the previous row or from this preparation cannot count in
    // the row about to run.
    OperationLogFixture::Clear();
}

void TestValueFunctions::values_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<quint16>("attribute");
    QTest::addColumn<bool>("actOnPress");
    // Both columns hold the word as stored, so BCD rows give it in hexadecimal digits, while the
    // log column has the same word in decimal: 0x0100 is logged as 256.
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<QStringList>("log");

    // The attribute is derived from the value type, so the record and the register access cannot
    // disagree; flags adds BCD where wanted.
    const auto row = [](const char* name, qint8 code, qint8 type, quint16 flags, const QList<double>& numbers,
                        double before, double after, const QStringList& log, bool actOnPress = true) {
        const quint16 attribute = ClassOf(type) | flags;
        QTest::newRow(name) << ValueRecord(code, type, attribute, numbers, actOnPress) << attribute << actOnPress
                            << before << after << log;
    };
    const QStringList none;
    row("const float", 5, 4, 0, {1.5}, 0, 1.5, {"1.5"});
    row("const signed", 5, 1, 0, {-3}, 7, -3, {"-3"});
    row("const 32-bit", 5, 2, 0, {100000}, 1, 100000, {"100000"});
    row("const on release", 5, 0, 0, {42}, 1, 42, {"42"}, false);
    // The constant is written as read, also into a BCD register.
    row("const bcd as read", 5, 0, Bcd, {12}, 0, 12, {"12"});

    row("add within", 6, 0, 0, {5, 0, 100}, 10, 15, {"15"});
    // 98 + 5 = 103 passes the maximum, so the limit 100 itself is written and logged.
    row("add clamps at maximum", 6, 0, 0, {5, 0, 100}, 98, 100, {"100"});
    row("add on release", 6, 0, 0, {5, 0, 100}, 10, 15, {"15"}, false);
    // The sum needs the 17th bit: 16-bit arithmetic would give 0 here.
    row("add past 16 bits", 6, 2, 0, {1, 0, 70000}, 65535, 65536, {"65536"});
    row("add signed 32-bit", 6, 3, 0, {1000000, -5000000, 5000000}, 4500000, 5000000, {"5000000"});
    // Quarters and halves are exact in binary, so the sum and its logged text come out without
    // rounding.
    row("add float", 6, 4, 0, {0.5, 0, 10}, 1.25, 1.75, {"1.75"});
    // Decoded 99 + 1 = 100 within the decoded maximum 100, coded 0x0100.
    row("add bcd", 6, 0, Bcd, {0x0001, 0, 0x0100}, 0x0099, 0x0100, {"256"});
    // A step digit above 9: none of the three limits is decoded, so the
    // maximum stays 256 and 99 + 10 = 109 is written as 0x0109.
    row("add bcd limits kept", 6, 0, Bcd, {0x000A, 0, 0x0100}, 0x0099, 0x0109, {"265"});
    // The register keeps its 5 rather than becoming 6, and the log stays empty: a signed register
    // with the BCD flag is not written.
    row("add bcd of a signed register", 6, 1, Bcd, {1, 0, 100}, 5, 5, none);
    // 0x01999999 stands for 1999999; plus 1 is 2000000, coded 0x02000000, which is 33554432 in the
    // log. The carry runs through six digits and across the 16-bit boundary.
    row("add bcd 32-bit", 6, 2, Bcd, {1, 0, 0x99999999}, 0x01999999, 0x02000000, {"33554432"});

    // The limits are tested on the exact difference: no unsigned wrap.
    row("dec clamps unsigned at minimum", 7, 0, 0, {5, 0, 100}, 3, 0, {"0"});
    // 3 - 5 = -2 lies below 0. Unsigned arithmetic would give 4294967294 and clamp to 100 instead.
    row("dec clamps unsigned 32-bit", 7, 2, 0, {5, 0, 100}, 3, 0, {"0"});
    row("dec signed", 7, 1, 0, {5, -10, 10}, -8, -10, {"-10"});
    row("dec within", 7, 3, 0, {7, -100, 100}, 1, -6, {"-6"});

    row("loop add wraps", 8, 0, 0, {1, 0, 9}, 9, 0, {"0"});
    // Already above the range: the loop starts again at the minimum instead of clamping to 9.
    row("loop add above range", 8, 0, 0, {1, 0, 9}, 10, 0, {"0"});
    // This row and the next fit one rule: a sum not above the minimum goes to the maximum. 3 + 1 =
    // 4 is below 5, and 0 + 0 = 0 is the minimum itself; both give 9.
    row("loop add below range", 8, 0, 0, {1, 5, 9}, 3, 9, {"9"});
    row("loop add step 0 at minimum", 8, 0, 0, {0, 0, 9}, 0, 9, {"9"});
    // The sum 65536 must be compared before it is cut to 16 bits. Cut first, it would be 0, count
    // as not above the minimum and end at 65535.
    row("loop add 16-bit sum", 8, 0, 0, {1, 0, 65535}, 65535, 0, {"0"});
    row("loop add signed", 8, 1, 0, {2, -5, 5}, 4, -5, {"-5"});
    // The limit of a loop is a plain number, unlike the coded limits of add: 19 + 1 = 20 is still
    // within 20 and is written as 0x0020, which is 32. Read as digits, 20 (0x14) would mean 14 and
    // the loop would wrap.
    row("loop add bcd", 8, 0, Bcd, {1, 0, 20}, 0x0019, 0x0020, {"32"});

    row("loop dec wraps", 9, 0, 0, {1, 0, 9}, 0, 9, {"9"});
    row("loop dec within", 9, 0, 0, {1, 0, 9}, 5, 4, {"4"});
    // Mirror image of the adding loop: 12 - 1 = 11 is not below the maximum 9, so the minimum is
    // written. The step of 0 at the maximum in the next row ends the same way.
    row("loop dec above range", 9, 0, 0, {1, 0, 9}, 12, 0, {"0"});
    row("loop dec step 0 at maximum", 9, 0, 0, {0, 0, 9}, 9, 0, {"0"});
    row("loop dec float", 9, 4, 0, {0.25, -1, 1}, 0.5, 0.25, {"0.25"});
}

// Press and release are checked separately, so a function that acts at the wrong moment fails even
// if the final value is right. The log is compared as a whole list, so a second write would show
// as an extra entry.
void TestValueFunctions::values()
{
    QFETCH(QByteArray, record);
    QFETCH(quint16, attribute);
    QFETCH(bool, actOnPress);
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(QStringList, log);

    SetReg(attribute, before);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(record);
    QVERIFY(fnc);
    // Also tests the record layout: for all codes but the constant this flag is the last field, so
    // a wrong length earlier in the record tends to show here.
    QCOMPARE(fnc->IsActOnPress(), actOnPress);
    fnc->Press();
    QCOMPARE(RegValue(attribute), actOnPress ? after : before);
    fnc->Release();
    QCOMPARE(RegValue(attribute), after);
    QCOMPARE(OperationLogFixture::Contents(), log);
}

void TestValueFunctions::continuousAddLogsOnceAtRelease_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<QStringList>("log");
    // Both rows count from 0 to 4. Held continuously, only the final value is logged; otherwise
    // each step has its own entry.
    QTest::newRow("continuous") << true << QStringList{"4"};
    QTest::newRow("single steps") << false << QStringList{"1", "2", "3", "4"};
}

void TestValueFunctions::continuousAddLogsOnceAtRelease()
{
    QFETCH(bool, continuous);
    QFETCH(QStringList, log);

    // The register starts at 0 because init cleared the local words, and the maximum 100 is far
    // enough away that no step clamps.
    const std::unique_ptr<BaseButtonFnc> fnc = Read(ValueRecord(6, 0, U16, {1, 0, 100}, true, continuous));
    QVERIFY(fnc);
    // The first action and three repeats of the held Button.
    for (int press = 0; press < 4; ++press)
        fnc->Press();
    QCOMPARE(RegValue(U16), 4.0);
    // While the button is still held the continuous function has changed the register but logged
    // nothing yet; the entry appears at the release.
    QCOMPARE(OperationLogFixture::Contents().size(), continuous ? 0 : 4);
    fnc->Release();
    QCOMPARE(RegValue(U16), 4.0);
    QCOMPARE(OperationLogFixture::Contents(), log);
}

void TestValueFunctions::steps_data()
{
    QTest::addColumn<StateRecord>("record");
    QTest::addColumn<quint16>("stateNum");
    // Before each action the register is set to set[i] (-1: left as the
    // last action wrote it); after it holds expect[i].
    QTest::addColumn<QList<qint64>>("set");
    QTest::addColumn<QList<qint64>>("expect");
    // The state number after each action (-1: not checked).
    QTest::addColumn<QList<int>>("states");
    // False where no action may reach the register; the expected log then stays empty.
    QTest::addColumn<bool>("writes");

    StateRecord counting;
    // 3 + 1 = 4 passes the maximum 3, so the fourth action returns to 0.
    QTest::newRow("mode 0 cycles") << counting << quint16(0) << QList<qint64>{0, -1, -1, -1}
                                   << QList<qint64>{1, 2, 3, 0} << QList<int>{-1, -1, -1, -1} << true;
    QTest::newRow("mode 0 above range") << counting << quint16(0) << QList<qint64>{7} << QList<qint64>{0}
                                        << QList<int>{-1} << true;
    StateRecord narrow;
    narrow.minimum = 2;
    narrow.maximum = 5;
    // 1 + 1 = 2 only reaches the minimum and therefore goes to the maximum 5, as with the adding
    // loop.
    QTest::newRow("mode 0 below range") << narrow << quint16(0) << QList<qint64>{1} << QList<qint64>{5}
                                        << QList<int>{-1} << true;
    StateRecord bcd;
    bcd.attribute = U16 | Bcd;
    bcd.maximum = 20;
    // The maximum is the plain number 20: 0x19 means 19, so the first action gives 20, coded 0x20,
    // and the second gives 21, which wraps to 0.
    QTest::newRow("mode 0 bcd") << bcd << quint16(0) << QList<qint64>{0x19, -1} << QList<qint64>{0x20, 0}
                                << QList<int>{-1, -1} << true;

    StateRecord bits;
    bits.mode = 1;
    // A word of 0 has no state bit set and leads to state 0, value 1, not to state 1. After the
    // fourth bit, 8, the walk returns to 1.
    QTest::newRow("mode 1 walks the bits") << bits << quint16(0) << QList<qint64>{0, -1, -1, -1, -1}
                                           << QList<qint64>{1, 2, 4, 8, 1} << QList<int>{0, 1, 2, 3, 0} << true;
    // 3 is no single state bit: the step goes on from the last index.
    QTest::newRow("mode 1 unknown value") << bits << quint16(0) << QList<qint64>{0, -1, 3}
                                          << QList<qint64>{1, 2, 4} << QList<int>{0, 1, 2} << true;
    StateRecord wideBits = bits;
    wideBits.valueType = 2;
    wideBits.attribute = U32;
    wideBits.stateCount = 24;
    wideBits.maximum = 23;
    // Bit 20 lies outside 16 bits, so the lookup and the shift must both work on 32. The register
    // holds state 20, and the actions lead to 21 and 22.
    QTest::newRow("mode 1 32-bit") << wideBits << quint16(0) << QList<qint64>{1 << 20, -1}
                                   << QList<qint64>{1 << 21, 1 << 22} << QList<int>{21, 22} << true;

    StateRecord table;
    table.mode = 2;
    table.stateCount = 3;
    table.maximum = 2;
    table.table = {10, 20, 30};
    // 20 is entry 1, so the next is entry 2, value 30, and after the last entry comes entry 0
    // again.
    QTest::newRow("mode 2 from the face's state") << table << quint16(1) << QList<qint64>{20, -1}
                                                  << QList<qint64>{30, 10} << QList<int>{2, 0} << true;
    // The first action leaves the function at state 1. 99 is not in the table, so the second goes
    // on from there to state 2, value 30.
    QTest::newRow("mode 2 unknown value") << table << quint16(0) << QList<qint64>{10, 99}
                                          << QList<qint64>{20, 30} << QList<int>{1, 2} << true;
    StateRecord empty = table;
    empty.table.clear();
    // With no entry to write, the register keeps its 5 and the state stays 0, although stateCount
    // still says 3.
    QTest::newRow("mode 2 empty table") << empty << quint16(0) << QList<qint64>{5} << QList<qint64>{5}
                                        << QList<int>{0} << false;
    StateRecord odd = counting;
    odd.mode = 3;
    QTest::newRow("other mode") << odd << quint16(0) << QList<qint64>{2} << QList<qint64>{2} << QList<int>{0}
                                << false;
}

// One function object runs through all actions of a row, because the rows with unknown values
// depend on the state it remembers from the action before.
void TestValueFunctions::steps()
{
    QFETCH(StateRecord, record);
    QFETCH(quint16, stateNum);
    QFETCH(QList<qint64>, set);
    QFETCH(QList<qint64>, expect);
    QFETCH(QList<int>, states);
    QFETCH(bool, writes);

    const std::unique_ptr<BaseButtonFnc> fnc = Read(record.Bytes());
    QVERIFY(fnc);
    fnc->SetStateNum(stateNum);
    QStringList log;
    for (int i = 0; i < set.size(); ++i) {
        // Only a negative entry means "leave the register alone"; 0 is a real value to set.
        if (set.at(i) >= 0)
            SetReg(record.attribute, double(set.at(i)));
        Touch(*fnc);
        QCOMPARE(RegValue(record.attribute), double(expect.at(i)));
        if (states.at(i) >= 0)
            QCOMPARE(int(fnc->GetStateNum()), states.at(i));
        // The log gathers over all actions and is compared once at the end, with the stored word
        // in decimal: 0x20 appears as 32.
        if (writes)
            log << QString::number(expect.at(i));
    }
    QCOMPARE(OperationLogFixture::Contents(), log);
}

void TestValueFunctions::radio_data()
{
    QTest::addColumn<StateRecord>("record");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<quint16>("faceState");
    QTest::addColumn<qint64>("expect");
    QTest::addColumn<int>("stateAfter");

    StateRecord radio;
    radio.code = 42;
    radio.stateCount = 3;
    radio.step = 0;
    // Three squares side by side; the index of the one pressed is the new state. A press at x = 15
    // falls in the second, state 1.
    radio.areas = {QRectF(0, 0, 10, 10), QRectF(10, 0, 10, 10), QRectF(20, 0, 10, 10)};
    StateRecord bits = radio;
    bits.mode = 1;
    StateRecord table = radio;
    table.mode = 2;
    table.table = {7, 8, 9};
    StateRecord wide = bits;
    wide.valueType = 2;
    wide.attribute = U32;

    QTest::newRow("mode 0 second area") << radio << QPoint(15, 5) << quint16(0) << qint64(1) << 1;
    QTest::newRow("mode 1 second area") << bits << QPoint(15, 5) << quint16(0) << qint64(2) << 1;
    QTest::newRow("mode 2 second area") << table << QPoint(15, 5) << quint16(0) << qint64(8) << 1;
    // Outside every area: the state the face shows is written again.
    QTest::newRow("outside") << radio << QPoint(50, 50) << quint16(2) << qint64(2) << 2;
    // The press misses every area, so the state comes from the face. It may exceed the three
    // states of the record: state 20 gives 1 << 20.
    QTest::newRow("mode 1 bit 20, 32-bit") << wide << QPoint(50, 50) << quint16(20) << qint64(1 << 20) << 20;
    // The same bit cut to 16 bits leaves 0, and that 0 is still written and logged.
    QTest::newRow("mode 1 bit 20, 16-bit") << bits << QPoint(50, 50) << quint16(20) << qint64(0) << 20;
    // Outside the table: nothing written (the register keeps its 99).
    QTest::newRow("mode 2 beyond the table") << table << QPoint(50, 50) << quint16(5) << qint64(99) << 5;
    StateRecord other = radio;
    other.mode = 5;
    other.step = 44;
    // With a mode outside 0 to 2 the step field, 44, is written whatever area was pressed, while
    // the state still follows the area.
    QTest::newRow("other mode writes its value") << other << QPoint(5, 5) << quint16(0) << qint64(44) << 0;
    StateRecord bcd = radio;
    bcd.attribute = U16 | Bcd;
    // State 12 is written as the digits 0x12, so the register holds 18.
    QTest::newRow("BCD, state 12") << bcd << QPoint(50, 50) << quint16(12) << qint64(0x12) << 12;
    StateRecord bcdOther = other;
    bcdOther.attribute = U16 | Bcd;
    QTest::newRow("BCD, other mode writes its value in digits") << bcdOther << QPoint(5, 5) << quint16(0)
                                                                << qint64(0x44) << 0;
    // a signed word has no BCD digits: nothing is written
    StateRecord signedBcd = radio;
    // The state still moves to 1 as the second area was pressed; only the register is left at 99.
    signedBcd.attribute = S16 | Bcd;
    QTest::newRow("BCD of a signed word") << signedBcd << QPoint(15, 5) << quint16(0) << qint64(99) << 1;
}

// A multi-state register in BCD: the radio function writes each state's
// value in digits, the step function steps from it to the next state's
// digits (the last back to the first), and the step face on the same word
// shows that state. Plain numbers and digits differ from state 10 on, and
// for custom values and powers of two from 10 on. Rows: value type and
// attribute, mode, the value table (mode 2), and the register's value for
// each state.
void TestValueFunctions::stepRadioAndFaceAgreeOnABcdWord_data()
{
    QTest::addColumn<qint8>("valueType");
    QTest::addColumn<quint16>("attribute");
    QTest::addColumn<qint8>("mode");
    QTest::addColumn<QList<double>>("table");
    // One word for each state, so its length also sets the number of states. qint64 is needed for
    // 0x99999999, which does not fit a signed 32-bit number.
    QTest::addColumn<QList<qint64>>("words");
    const quint16 bcd16 = U16 | Bcd;
    const quint16 bcd32 = U32 | Bcd;
    QTest::newRow("16-bit, state numbers") << qint8(0) << bcd16 << qint8(0) << QList<double>{}
                                           << QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x10, 0x11, 0x12};
    // The plain powers 16, 32, 64 and 128 are written as digits: state 7 is 128 and is stored as
    // 0x128.
    QTest::newRow("16-bit, powers of two") << qint8(0) << bcd16 << qint8(1) << QList<double>{}
                                           << QList<qint64>{1, 2, 4, 8, 0x16, 0x32, 0x64, 0x128};
    QTest::newRow("16-bit, custom values") << qint8(0) << bcd16 << qint8(2) << QList<double>{25, 7, 1234}
                                           << QList<qint64>{0x25, 0x7, 0x1234};
    // 99999999 is the largest number eight BCD digits can hold.
    QTest::newRow("32-bit, custom values") << qint8(2) << bcd32 << qint8(2)
                                           << QList<double>{10, 123456, 99999999}
                                           << QList<qint64>{0x10, 0x123456, 0x99999999};
}

void TestValueFunctions::stepRadioAndFaceAgreeOnABcdWord()
{
    QFETCH(qint8, valueType);
    QFETCH(quint16, attribute);
    QFETCH(qint8, mode);
    QFETCH(QList<double>, table);
    QFETCH(QList<qint64>, words);
    const int n = words.size();

    StateRecord step;
    step.valueType = valueType;
    step.attribute = attribute;
    step.mode = mode;
    step.stateCount = quint8(n);
    step.maximum = n - 1;
    step.table = table;
    // Both functions come from one record and differ only in code and areas, so a disagreement
    // between them cannot stem from different settings.
    StateRecord radio = step;
    radio.code = 42;
    for (int k = 0; k < n; ++k)
        radio.areas << QRectF(10 * k, 0, 10, 10);
    const std::unique_ptr<BaseButtonFnc> stepFnc = Read(step.Bytes());
    const std::unique_ptr<BaseButtonFnc> radioFnc = Read(radio.Bytes());
    QVERIFY(stepFnc && radioFnc);

    FaceRecords::Steps cells;
    cells.valueType = valueType;
    cells.value = {ValueReg, attribute};
    cells.mode = mode;
    for (int k = 0; k < n; ++k)
        cells.looks << FaceRecords::Look();
    // The face gets the same plain values as the functions, not their coded words, so it must do
    // the BCD conversion itself.
    for (double value : table)
        cells.custom << quint32(value);
    const std::unique_ptr<BaseLampFnc> built = FaceTesting::Face([&](QDataStream& s) { FaceRecords::WriteSteps(s, cells); });
    QVERIFY(built);
    // Refresh comes first, so that the face takes up the word just written. The cast is unchecked
    // and must match the type the face was built with: the rows use only value types 0 and 2, and
    // another type would need its own branch.
    const auto shown = [&built, valueType]() {
        built->Refresh();
        if (valueType == 0)
            return static_cast<LampFnc_StepStates<unsigned short>&>(*built).CurrentState();
        return static_cast<LampFnc_StepStates<unsigned int>&>(*built).CurrentState();
    };

    for (int k = 0; k < n; ++k) {
        // Area k runs from 10k to 10k + 10, so this point is its middle.
        radioFnc->SetPressPoint(QPoint(10 * k + 5, 5));
        Touch(*radioFnc);
        QCOMPARE(qint64(RegValue(attribute)), words.at(k));
        QCOMPARE(shown(), k);
        // the step function goes on from the state the radio wrote
        stepFnc->SetStateNum(quint16(k));
        Touch(*stepFnc);
        // The modulo covers the last state, from which the step must return to the first word. The
        // next round does not depend on this value, as the radio function writes its own state
        // first.
        QCOMPARE(qint64(RegValue(attribute)), words.at((k + 1) % n));
        QCOMPARE(shown(), (k + 1) % n);
    }
}

void TestValueFunctions::radio()
{
    QFETCH(StateRecord, record);
    QFETCH(QPoint, press);
    QFETCH(quint16, faceState);
    QFETCH(qint64, expect);
    QFETCH(int, stateAfter);

    // 99 marks an untouched register. The log check below reads an expected 99 as "nothing
    // written", so no row may use 99 as a value that is really written.
    SetReg(record.attribute, 99);
    const std::unique_ptr<BaseButtonFnc> fnc = Read(record.Bytes());
    QVERIFY(fnc);
    // The face's state and the press point are both handed over before the touch, since the
    // function needs them to choose between the area and the shown state.
    fnc->SetStateNum(faceState);
    fnc->SetPressPoint(press);
    Touch(*fnc);
    QCOMPARE(RegValue(record.attribute), double(expect));
    QCOMPARE(int(fnc->GetStateNum()), stateAfter);
    QCOMPARE(OperationLogFixture::Contents(),
             expect == 99 ? QStringList() : QStringList{QString::number(expect)});
}

// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestValueFunctions)
#include "tst_valuefunctions.moc"
