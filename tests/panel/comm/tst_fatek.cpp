// The FATEK driver against a simulated controller over a pseudo-terminal
// pair: exact request frames for each element, values both ways, the
// 32-bit counter registers, error digits, refused requests and faulty answers.
#include "ComPro_Fatekbus.h"
#include "FatekSimulator.h"
#include "PtyPair.h"
#include "SerialRequests.h"
#include "SimulatedDevice.h"

#include <QtTest>

namespace {

using Fault = PtyDeviceSimulator::Fault;

using SerialRequests::Open;
using FatekRig = SimulatedDevice::Rig<ComPro_Fatekbus, FatekSimulator>;
using FatekScriptRig = SimulatedDevice::Rig<ComPro_Fatekbus, ScriptedPtyPeer>;

// STX, body, the sum given in hex, ETX.
QByteArray FatekFrame(const QByteArray& body, const QByteArray& sum)
{
    // The sum sits before the closing ETX and is passed in as text, which lets a row give a
    // literal expected sum or a deliberately wrong one.
    return '\x02' + body + sum + '\x03';
}

// The same with the sum over STX and body worked out.
QByteArray Sealed(const QByteArray& body)
{
    // Starting at 2 counts the STX. The sum keeps only its low eight bits: STX with 01423M0010
    // adds up to 0x20A, which leaves 0x0A.
    quint8 sum = 2;
    for (char c : body)
        sum = quint8(sum + quint8(c));
    // number() gives lower-case digits without leading zeros, so 0x0A comes out as "a" and has to
    // become "0A". Without the padding the frame would be one character short.
    return FatekFrame(body, QByteArray::number(sum, 16).toUpper().rightJustified(2, '0'));
}

} // namespace

// The tests split into four kinds: exact frames against the simulated controller, prepared answers
// from a scripted peer, requests that must be refused before sending, and the digit helper that
// needs no line at all.
class TestFatek : public QObject
{
    Q_OBJECT

private:
    // One pair serves the whole run; a test takes both ends for as long as its own driver and
    // device exist.
    PtyPair m_Line;

private Q_SLOTS:
    // If this fails, Qt Test runs none of the tests, since nearly all of them need the line.
    void initTestCase() { QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair"); }

    // Reads byte for byte and the values they bring from the simulated controller.
    void reads_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<quint16>>("values");
        using L = QList<quint16>;
        // The body reads station 01, command 46, count 02, then the element D00000. Station and
        // count are two hex digits, the element number is decimal.
        QTest::newRow("two D registers") << quint8(8) << quint16(0) << quint16(2) << FatekFrame("014602D00000", "63")
                                         << L{ 0x2A5C, 0x7E31 };
        // For timer and counter statuses a count of 1 means one word of 16 statuses, so the frame
        // carries command 44 and the hex count 10. Timers 0, 2 and 15 set bits 0, 2 and 15, which
        // is 0x8005.
        QTest::newRow("16 timer statuses") << quint8(5) << quint16(0) << quint16(1) << FatekFrame("014410T0000", "40")
                                           << L{ 0x8005 };
        // Two words are 32 statuses, hex 20. Counter 16 is the first one and becomes bit 0 of the
        // first word; counter 47 is the last and becomes bit 15 of the second.
        QTest::newRow("32 counter statuses") << quint8(6) << quint16(16) << quint16(2)
                                             << Sealed("014420C0016") << L{ 0x0001, 0x8000 };
        // The same type 3 that addresses single M bits in a write is read as whole words through
        // WM. M16 is bit 0 and M26 is bit 10, giving 0x0401.
        QTest::newRow("M as words") << quint8(3) << quint16(16) << quint16(1) << Sealed("014601WM0016")
                                    << L{ 0x0401 };
        QTest::newRow("R register 1234") << quint8(7) << quint16(1234) << quint16(1) << Sealed("014601R01234")
                                         << L{ 0x1234 };
        // One 32-bit register yields two values, so here the list ends up longer than the count.
        // The element number after DRC has four places, where D and R have five.
        QTest::newRow("DRC: low word first") << quint8(12) << quint16(200) << quint16(1)
                                             << FatekFrame("014601DRC0200", "C9") << L{ 0x2A5C, 0x0001 };
        // The number is a leading 0 and four places, the first of which counts thousands and goes
        // on into letters: 10000 is ten thousands, written A000.
        QTest::newRow("D10000: a letter in the first place") << quint8(8) << quint16(10000) << quint16(1)
                                                             << Sealed("014601D0A000") << L{ 0xBEEF };
    }
    void reads()
    {
        QFETCH(quint8, regType);
        QFETCH(quint16, address);
        QFETCH(quint16, count);
        QFETCH(QByteArray, request);
        QFETCH(QList<quint16>, values);
        FatekRig rig(m_Line, 1);
        QVERIFY(rig.opened);
        // All rows share these contents. The elements differ in value, so reading the wrong letter
        // or number does not give the expected result by chance.
        rig.device.SetRegister("D", 0, 0x2A5C);
        rig.device.SetRegister("D", 1, 0x7E31);
        rig.device.SetRegister("D", 10000, 0xBEEF);
        rig.device.SetRegister("R", 1234, 0x1234);
        rig.device.SetRegister("DRC", 200, 0x00012A5C);
        for (int t : { 0, 2, 15 })
            rig.device.SetBit("T", t, true);
        // The first and the last counter of the 32 that are read, so a range that is off by one at
        // either end loses a bit.
        for (int c : { 16, 47 })
            rig.device.SetBit("C", c, true);
        for (int m : { 16, 26 })
            rig.device.SetBit("M", m, true);
        QList<unsigned short> list;
        QCOMPARE(rig.driver.Read(1, regType, 0, address, count, list), quint16(1));
        // Waits on the device side before the frames are compared; a read that has returned says
        // nothing by itself about stray bytes after the request.
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), QList<QByteArray>{ request });
        QCOMPARE(list, values);
    }

    // Writes byte for byte and what the simulated controller then holds.
    void writes_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<quint16>>("values");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("element");
        QTest::addColumn<quint32>("held");   // the element's value afterwards
        using L = QList<quint16>;
        // After the element come four hex digits per word, high digit first: D00100 followed by
        // 2A5C.
        QTest::newRow("D100") << quint8(8) << quint8(0) << quint16(100) << L{ 0x2A5C }
                              << FatekFrame("014701D001002A5C", "4F") << "D" << quint32(0x2A5C);
        // The list holds the low word first, as a read returns it, while the frame carries the
        // high word first: 0x2A5C, 0x0001 goes out as 00012A5C. Note that a write counts words, so
        // this one register has a count of 2, where a read asks for 1.
        QTest::newRow("DRC200: high word first") << quint8(12) << quint8(0) << quint16(200) << L{ 0x2A5C, 0x0001 }
                                                 << FatekFrame("014701DRC020000012A5C", "76") << "DRC"
                                                 << quint32(0x00012A5C);
        // A bit write is command 42 with one more digit, 3 for set and 4 for reset, followed by
        // the element. There is no data field.
        QTest::newRow("set M10") << quint8(3) << quint8(1) << quint16(10) << L{ 1 } << FatekFrame("01423M0010", "0A")
                                 << "M" << quint32(1);
        QTest::newRow("reset Y7") << quint8(2) << quint8(1) << quint16(7) << L{ 0 } << Sealed("01424Y0007") << "Y"
                                  << quint32(0);
        // 0x100 has a zero low byte, so a driver that looked at only eight bits of the value would
        // reset S3 and fail here.
        QTest::newRow("set S3 with any non-zero value") << quint8(4) << quint8(1) << quint16(3) << L{ 0x100 }
                                                        << Sealed("01423S0003") << "S" << quint32(1);
        QTest::newRow("RT5") << quint8(9) << quint8(0) << quint16(5) << L{ 0x00FF } << Sealed("014701RT000500FF")
                             << "RT" << quint32(0xFF);
    }
    void writes()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, address);
        QFETCH(QList<quint16>, values);
        QFETCH(QByteArray, request);
        QFETCH(QString, element);
        QFETCH(quint32, held);
        FatekRig rig(m_Line, 1);
        QVERIFY(rig.opened);
        // Y7 starts set so that the reset row has something to change; with a fresh, clear output
        // the final check would pass without any write.
        rig.device.SetBit("Y", 7, true);
        QList<unsigned short> list = values;
        QCOMPARE(rig.driver.Writer(1, regType, access, address, quint16(values.size()), list), quint16(1));
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), QList<QByteArray>{ request });
        // Bit and word elements are held apart in the simulated controller, so the access decides
        // which getter is asked. Both sides are widened to 32 bits because DRC needs them.
        QCOMPARE(access == 1 ? quint32(rig.device.Bit(element, address)) : rig.device.Register(element, address), held);
    }

    // Answers of every kind to a read of two D registers from D0 of
    // station 0x12, or to the write of D100 there.
    void answers_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<QByteArray>("answer");   // empty: silence
        QTest::addColumn<quint16>("result");
        QTest::addColumn<QList<quint16>>("values");
        using L = QList<quint16>;
        // The answer repeats station and command, then has one status digit, here 0, and then four
        // hex digits per register. Station 0x12 has two different digits, so mixing them up would
        // be noticed.
        QTest::newRow("two registers") << false << Sealed("124602A5C7E31") << quint16(1) << L{ 0x2A5C, 0x7E31 };
        // A non-zero status digit is reported as 512 plus the digit, here 517, and no values are
        // added.
        QTest::newRow("error digit") << false << Sealed("12465") << quint16(512 + 5) << L{};
        QTest::newRow("error digit with another command") << false << Sealed("12445") << quint16(512 + 5) << L{};
        // Same data and a correct sum, but command 44 in place of 46: with status digit 0 the
        // wrong command makes the answer invalid and the result is 256.
        QTest::newRow("another command") << false << Sealed("124402A5C7E31") << quint16(256) << L{};
        QTest::newRow("other station") << false << Sealed("114602A5C7E31") << quint16(256) << L{};
        QTest::newRow("wrong sum") << false << FatekFrame("124602A5C7E31", "00") << quint16(256) << L{};
        // Six data digits instead of the eight that two registers need. The sum is correct for the
        // shortened body, so the length alone decides.
        QTest::newRow("data cut short") << false << Sealed("124602A5C7E") << quint16(256) << L{};
        QTest::newRow("silence") << false << QByteArray() << quint16(2) << L{};
        QTest::newRow("write done") << true << Sealed("12470") << quint16(1) << L{};
        QTest::newRow("write done, lower-case sum") << true << Sealed("12470").toLower() << quint16(1) << L{};
        // For a write the digit is not reported when the command matches: echo 47 with digit 2
        // gives 256, whereas the next row, another command with digit 4, gives 516.
        QTest::newRow("write echo with an error digit") << true << Sealed("12472") << quint16(256) << L{};
        QTest::newRow("another command with an error digit") << true << Sealed("12414") << quint16(512 + 4) << L{};
        QTest::newRow("another command without one") << true << Sealed("12410") << quint16(256) << L{};
        // Guards the station comparison: 01 shares a digit with 12, and the frame is otherwise a
        // valid write answer.
        QTest::newRow("station 1 answers for 0x12") << true << Sealed("01470") << quint16(256) << L{};
    }
    void answers()
    {
        QFETCH(bool, write);
        QFETCH(QByteArray, answer);
        QFETCH(quint16, result);
        QFETCH(QList<quint16>, values);
        FatekScriptRig rig(m_Line, QList<QByteArray>{ answer });
        QVERIFY(rig.opened);
        QList<unsigned short> list;
        if (write) {
            // The write rows leave the values column empty and only the result is compared for
            // them.
            list = { 0x2A5C };
            QCOMPARE(rig.driver.Writer(0x12, 8, 0, 100, 1, list), result);
        } else {
            QCOMPARE(rig.driver.Read(0x12, 8, 0, 0, 2, list), result);
            QCOMPARE(list, values);
        }
        QVERIFY(rig.TakenIn());
        // One request per call, so neither silence nor a faulty answer makes the driver send
        // again.
        QCOMPARE(rig.device.Received().size(), 1);
    }

    // The simulated controller told to stay silent, refuse or spoil its sum.
    void simulatorFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<quint16>("readResult");
        QTest::addColumn<quint16>("writeResult");
        QTest::newRow("silent") << int(Fault::Silent) << quint16(2) << quint16(2);
        // The read reports the digit as 512 + 2. The refused write ends as 256, the same result as
        // the write echo with an error digit in answers_data.
        QTest::newRow("refusing") << int(Fault::ErrorCode) << quint16(512 + 2) << quint16(256);
        QTest::newRow("bad sum") << int(Fault::BadCheck) << quint16(256) << quint16(256);
    }
    void simulatorFaults()
    {
        QFETCH(int, fault);
        QFETCH(quint16, readResult);
        QFETCH(quint16, writeResult);
        FatekRig rig(m_Line, 3);
        QVERIFY(rig.opened);
        // The braces name station 3, type 8 (the D registers) and address 0, the order in which
        // Read and Writer take them as well.
        SerialRequests::CheckFault(rig.driver, rig.device, Fault(fault), { 3, 8, 0 }, readResult, writeResult);
    }

    // Requests the driver cannot make: 3, and not a byte on the line.
    void requestsNotSent_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<quint8>("station");
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<quint16>("count");
        QTest::addColumn<int>("listSize");
        QTest::addColumn<quint16>("result");
        QTest::newRow("read of station 0") << false << quint8(0) << quint8(8) << quint8(0) << quint16(1) << 0
                                           << quint16(3);
        QTest::newRow("read of type 13") << false << quint8(1) << quint8(13) << quint8(0) << quint16(1) << 0
                                         << quint16(3);
        // The count field has two hex digits, so 255 is the largest number it can carry and 256
        // would turn into 00.
        QTest::newRow("read of 256 registers") << false << quint8(1) << quint8(8) << quint8(0) << quint16(256) << 0
                                               << quint16(3);
        // Statuses are counted 16 to a word, so a count of only 16 already asks for 256 of them
        // and overruns the same two digits.
        QTest::newRow("read of 16 x 16 statuses") << false << quint8(1) << quint8(5) << quint8(0) << quint16(16)
                                                  << 0 << quint16(3);
        QTest::newRow("write to station 0") << true << quint8(0) << quint8(8) << quint8(0) << quint16(1) << 1
                                            << quint16(3);
        QTest::newRow("list shorter than count") << true << quint8(1) << quint8(8) << quint8(0) << quint16(2) << 1
                                                 << quint16(3);
        QTest::newRow("two bits") << true << quint8(1) << quint8(3) << quint8(1) << quint16(2) << 2 << quint16(3);
        QTest::newRow("a bit of D") << true << quint8(1) << quint8(8) << quint8(1) << quint16(1) << 1 << quint16(3);
        // Type 3 can be read as words but not written as words; M is written one bit at a time
        // with access 1.
        QTest::newRow("words to WM") << true << quint8(1) << quint8(3) << quint8(0) << quint16(1) << 1 << quint16(3);
        // A DRC register takes two words, so three leave the last one without its high half.
        QTest::newRow("DRC: three words") << true << quint8(1) << quint8(12) << quint8(0) << quint16(3) << 3
                                          << quint16(3);
        QTest::newRow("256 registers: the count would wrap") << true << quint8(1) << quint8(8) << quint8(0)
                                                             << quint16(256) << 256 << quint16(3);
        QTest::newRow("words to inputs X") << true << quint8(1) << quint8(1) << quint8(0) << quint16(1) << 1
                                           << quint16(3);
        QTest::newRow("a timer status") << true << quint8(1) << quint8(5) << quint8(1) << quint16(1) << 1
                                        << quint16(3);
        QTest::newRow("counter statuses as words") << true << quint8(1) << quint8(6) << quint8(0) << quint16(1) << 1
                                                   << quint16(3);
    }
    void requestsNotSent()
    {
        QFETCH(bool, write);
        QFETCH(quint8, station);
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(quint16, count);
        QFETCH(int, listSize);
        QFETCH(quint16, result);
        // The bare peer holds the far end before the driver opens, so anything the driver sends
        // can be caught. It never answers.
        PtyPeer device(m_Line.Second());
        ComPro_Fatekbus driver;
        QVERIFY(Open(driver, m_Line.First()));
        QList<unsigned short> list;
        // For reads listSize is 0 and the list stays empty. For writes the values do not matter,
        // because the refusal depends on type, access and counts.
        for (int i = 0; i < listSize; ++i)
            list.append(quint16(i));
        QCOMPARE(write ? driver.Writer(station, regType, access, 0, count, list)
                       : driver.Read(station, regType, access, 0, count, list),
                 result);
        // The result alone would not prove that the line stayed quiet: a driver could send first
        // and fail afterwards. Listening for a while and getting nothing settles it.
        QCOMPARE(device.Read(100), QByteArray());
    }

    // Inputs X and the timer and counter statuses have no write: setting
    // one, as a bit or as a word, is refused before a byte goes out, and
    // the controller keeps what it held. Were such a write reported done,
    // the screen would show a value the controller never took.
    void bitsWithoutAWriteAreRefused_data()
    {
        QTest::addColumn<quint8>("regType");
        QTest::addColumn<quint8>("access");
        QTest::addColumn<QString>("element");
        QTest::addColumn<quint16>("address");
        // The numbers are not 0, so an element changed at the wrong place is not mistaken for the
        // one asked for. Each entry makes two rows, named like "X5, bit" and "X5, word".
        const struct
        {
            quint8 regType;
            const char* element;
            quint16 address;
        } elements[] = { { 1, "X", 5 }, { 5, "T", 12 }, { 6, "C", 3 } };
        for (const auto& e : elements) {
            for (quint8 access : { quint8(1), quint8(0) })
                QTest::addRow("%s%d, %s", e.element, e.address, access == 1 ? "bit" : "word")
                    << e.regType << access << QString(e.element) << e.address;
        }
    }
    void bitsWithoutAWriteAreRefused()
    {
        QFETCH(quint8, regType);
        QFETCH(quint8, access);
        QFETCH(QString, element);
        QFETCH(quint16, address);
        FatekRig rig(m_Line, 1);
        QVERIFY(rig.opened);
        // A word write covers 16 elements from the address.
        const int last = access == 1 ? address : address + 15;
        // A word write uses 0xFFFF so that any single one of the 16 elements it might reach would
        // show as set.
        QList<unsigned short> list{ quint16(access == 1 ? 1 : 0xFFFF) };
        QCOMPARE(rig.driver.Writer(1, regType, access, address, 1, list), quint16(BaseComProtocol::ResultBadRequest));
        QVERIFY(rig.TakenIn());
        QCOMPARE(rig.device.Received(), QList<QByteArray>());
        // For T12 a bit write checks T12 alone and a word write checks T12 to T27. Nothing was set
        // beforehand, so every one of them must still be clear.
        for (int n = address; n <= last; ++n)
            QVERIFY2(!rig.device.Bit(element, n), qPrintable(element + QString::number(n)));
        // What the controller holds is still read as before.
        QList<unsigned short> read;
        QCOMPARE(rig.driver.Read(1, regType, 0, 0, 2, read), quint16(1));
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's argument at the comma.
        QCOMPARE(read, (QList<unsigned short>{ 0, 0 }));
    }

    void elementNumberDigits_data()
    {
        // The first place holds the whole thousands and is not limited to one digit; the other
        // three are ordinary decimal digits. 65535 splits into 65 thousands and 5, 3, 5.
        QTest::addColumn<quint16>("address");
        QTest::addColumn<QList<quint8>>("digits");
        QTest::newRow("0") << quint16(0) << QList<quint8>{ 0, 0, 0, 0 };
        QTest::newRow("1234") << quint16(1234) << QList<quint8>{ 1, 2, 3, 4 };
        QTest::newRow("9999") << quint16(9999) << QList<quint8>{ 9, 9, 9, 9 };
        QTest::newRow("10000") << quint16(10000) << QList<quint8>{ 10, 0, 0, 0 };
        QTest::newRow("65535") << quint16(65535) << QList<quint8>{ 65, 5, 3, 5 };
    }
    void elementNumberDigits()
    {
        QFETCH(quint16, address);
        QFETCH(QList<quint8>, digits);
        // The caller provides the four places. The function is static, so it is tested without a
        // driver or a line.
        quint8 out[4];
        ComPro_Fatekbus::SpiltAddr(address, out);
        QCOMPARE((QList<quint8>{ out[0], out[1], out[2], out[3] }), digits);
    }
};

QTEST_MAIN(TestFatek)
#include "tst_fatek.moc"
