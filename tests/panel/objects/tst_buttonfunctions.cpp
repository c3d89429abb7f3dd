// Button functions that write registers: the factory's code table (which
// class each record makes, exactly its bytes taken), damaged and unknown
// records, and the register values and operation-log entries that a press
// and a release leave behind for the bit functions.
#include "ButtonFncRecords.h"
#include "DataAccess.h"
#include "LogVarEvent.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "functions/NewButtonFnc.h"
#include "functions/bit/BitConstFnc.h"
#include "functions/bit/ButtonFnc_BitSwitch.h"
#include "functions/bit/MomentaryBitFnc.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <typeinfo>

using namespace ButtonFncRecords;

namespace {

using Fields = std::function<void(QDataStream&)>;

// LW100 bit 3.
constexpr quint16 BitReg = 100;
constexpr quint16 BitAttr = Bit | 3;

bool BitValue()
{
    return DataRead<bool>(BitReg, 0, BitAttr);
}

void SetBit(bool value)
{
    DataWrite<bool>(BitReg, 0, BitAttr, value);
}

QStringList s_Warnings;

void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_Warnings << message;
}

// Records of one bit function: code, register, and the acts-on-press byte
// where the code has it.
QByteArray BitRecord(qint8 code, bool actOnPress)
{
    return Record([=](QDataStream& s) {
        s << code;
        Triple(s, BitAttr, BitReg);
        if (code < 3)
            s << actOnPress;
    });
}

} // namespace

Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(const std::type_info*)

class TestButtonFunctions : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QTemporaryDir m_Root;
};

void TestButtonFunctions::initTestCase()
{
    QVERIFY(m_Root.isValid());
    PanelPaths::Use(m_Root.path());
    QVERIFY(OperationLogFixture::Enable({{BitAttr, BitReg}}));
}

void TestButtonFunctions::init()
{
    ClearLocalWords();
    SpcData::Writer(SysReg::OperationLogOn, 1);
    OperationLogFixture::Clear();
}

void TestButtonFunctions::codeTable_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<const std::type_info*>("type");
    QTest::addColumn<bool>("actOnPress");
    QTest::addColumn<bool>("noResume");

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
    QTest::newRow("3 momentary on") << bit(3, false) << &typeid(ButtonFnc_BitPressON) << true << true;
    QTest::newRow("4 momentary off") << bit(4, false) << &typeid(ButtonFnc_BitPressOFF) << true << true;
}

void TestButtonFunctions::codeTable()
{
    QFETCH(Fields, fields);
    QFETCH(const std::type_info*, type);
    QFETCH(bool, actOnPress);
    QFETCH(bool, noResume);

    const std::unique_ptr<BaseButtonFnc> fnc = Read(Record(fields));
    QVERIFY(fnc);
    QCOMPARE(QString(typeid(*fnc).name()), QString(type->name()));
    QCOMPARE(fnc->IsActOnPress(), actOnPress);
    QCOMPARE(fnc->IsNoResume(), noResume);
    QCOMPARE(fnc->GetStateNum(), quint16(0));
    QCOMPARE(fnc->GetPressPoint(), QPoint(0, 0));
}

void TestButtonFunctions::refusedRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("report");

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
    QTest::newRow("code 255") << Record([](QDataStream& s) { s << qint8(-1) << true; })
                              << "button function code 255 is unknown";
    QTest::newRow("constant of type 5") << typed(5, 5) << "value type 5 of button function 5 (ButtonFnc_Const)";
    QTest::newRow("step of type 1") << typed(37, 1) << "value type 1 of button function 37 (ButtonFnc_Step)";
    QTest::newRow("radio of float") << typed(42, 4) << "value type 4 of button function 42 (ButtonFnc_RadioBtn)";
}

void TestButtonFunctions::refusedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, report);

    s_Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    for (int round = 0; round < 2; ++round) {
        QDataStream s(record);
        PanelFormat::Pin(s);
        BaseButtonFnc* fnc = nullptr;
        QVERIFY(!NewButtonFnc(s, fnc));
        QVERIFY(!fnc);
        // The rest of the record cannot be read in step: its reader stops.
        QCOMPARE(s.status(), QDataStream::ReadCorruptData);
    }
    qInstallMessageHandler(previous);
    // Reported, once although read twice (every row has its own text).
    QCOMPARE(s_Warnings.filter(report).size(), 1);
}

void TestButtonFunctions::cutShort_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("bit set") << BitRecord(0, true);
    QTest::newRow("momentary") << BitRecord(3, true);
}

void TestButtonFunctions::cutShort()
{
    QFETCH(QByteArray, record);
    // Every shorter cut of the record (the sentinel dropped first).
    const QByteArray whole = record.left(record.size() - 1);
    for (int length = 0; length < whole.size(); ++length) {
        QDataStream s(whole.left(length));
        PanelFormat::Pin(s);
        BaseButtonFnc* fnc = nullptr;
        QVERIFY(!NewButtonFnc(s, fnc));
        QVERIFY2(!fnc, qPrintable(QString::number(length)));
        QVERIFY(s.status() != QDataStream::Ok);
    }
    QVERIFY(Read(record));
}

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
    fnc->Press();
    QCOMPARE(BitValue(), afterPress);
    fnc->Release();
    QCOMPARE(BitValue(), afterRelease);
    // The other bits of the word stay as they were.
    QCOMPARE(quint16(LocalWord[BitReg] & ~0x0008), quint16(0));
    QCOMPARE(OperationLogFixture::Contents(), log);
}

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
    QCOMPARE(OperationLogFixture::Contents().size(), 2);
}

void TestButtonFunctions::momentaryDestroyedWhileHeld_data()
{
    QTest::addColumn<qint8>("code");
    QTest::addColumn<bool>("held");
    QTest::newRow("on") << qint8(3) << true;
    QTest::newRow("off") << qint8(4) << false;
}

void TestButtonFunctions::momentaryDestroyedWhileHeld()
{
    QFETCH(qint8, code);
    QFETCH(bool, held);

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
    SetBit(held);
    fnc.reset();
    QCOMPARE(BitValue(), held);
}

QTEST_MAIN(TestButtonFunctions)
#include "tst_buttonfunctions.moc"
