// Values in panel records: the value kind of a data type, a value text in
// the width its register takes, a value text as a typed variant, the one
// reading of a typed constant that the dialogs and the panel records share,
// and the user and history-data records of the parameter files.
#include "DataTypes.h"
#include "StcHisdateCalParam.h"
#include "StcHsParam.h"
#include "StcUser.h"
#include "StreamBytes.h"
#include "UtilityHMI.h"
#include "ValueText.h"

#include <QtTest>

// Expected bytes are written out by hand with explicitly typed values through StreamBytes, the
// helper that also captures the code's own output. The type of each literal matters: a quint16 and
// a qint32 of equal value give different bytes.
class TestPanelValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Types that travel alike share a kind: 0, 4 and 7 give kind 0, while 1 and 5 give kind 2. BCD
    // therefore cannot be told from plain unsigned by the kind alone.
    void valueKinds_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("kind");
        QTest::newRow("16-bit unsigned") << 0 << 0;
        QTest::newRow("32-bit unsigned") << 1 << 2;
        QTest::newRow("16-bit signed") << 2 << 1;
        QTest::newRow("32-bit signed") << 3 << 3;
        QTest::newRow("16-bit BCD travels unsigned") << 4 << 0;
        QTest::newRow("32-bit BCD travels unsigned") << 5 << 2;
        QTest::newRow("float") << 6 << 4;
        QTest::newRow("bit reads as type 0") << 7 << 0;
        // 0x106 is cut to 0x06 by the quint8 cast in the test's call, so it is read as the float
        // type and gives kind 4.
        QTest::newRow("only the low byte counts") << 0x106 << 4;
    }
    void valueKinds()
    {
        QFETCH(int, dataType);
        QFETCH(int, kind);
        QCOMPARE(int(UtilityHMI::DataTypeToValueType(quint8(dataType))), kind);
    }

    // Each text is expected in two forms, the bytes of the panel record and the typed variant.
    // They differ for BCD, where the bytes hold one digit per four bits and the variant holds the
    // plain decimal value.
    void valueTexts_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QVariant>("variant");
        QTest::newRow("BCD 9876") << 4 << "9876" << StreamBytes([](QDataStream& s) { s << quint16(0x9876); })
                                  << QVariant(int(9876));
        // The digits of 56789 form 0x56789, and 16 bits keep 0x6789, so the leading 5 is lost on
        // the stream. The variant still holds 56789.
        QTest::newRow("BCD above four digits keeps the low word")
            << 4 << "56789" << StreamBytes([](QDataStream& s) { s << quint16(0x6789); }) << QVariant(int(56789));
        // A value too large for the register becomes 0 in both forms; it is not wrapped to 70000 -
        // 65536 = 4464.
        QTest::newRow("70000 is no 16-bit value") << 0 << "70000" << StreamBytes([](QDataStream& s) { s << quint16(0); })
                                                  << QVariant(int(0));
        QTest::newRow("bit as type 0") << 7 << "65535" << StreamBytes([](QDataStream& s) { s << quint16(65535); })
                                       << QVariant(int(65535));
        QTest::newRow("signed 16-bit") << 2 << "-5" << StreamBytes([](QDataStream& s) { s << qint16(-5); })
                                       << QVariant(int(-5));
        // 4000000000 does not fit a signed 32-bit int, so the variant must hold an unsigned one.
        QTest::newRow("unsigned 32-bit") << 1 << "4000000000"
                                         << StreamBytes([](QDataStream& s) { s << quint32(4000000000u); })
                                         << QVariant(4000000000u);
        QTest::newRow("32-bit BCD") << 5 << "12345678"
                                    << StreamBytes([](QDataStream& s) { s << quint32(0x12345678); })
                                    << QVariant(12345678u);
        // The two forms differ in type here: the stream gets a double, the variant a float. 2.5 is
        // exact in both, so no rounding disturbs the comparison.
        QTest::newRow("float as a double on the stream")
            << 6 << "2.5" << StreamBytes([](QDataStream& s) { s << double(2.5); }) << QVariant(2.5f);
        // These functions turn unreadable text into 0 without reporting it. ValueText::Parse,
        // tested below, refuses such text instead.
        QTest::newRow("not a number") << 3 << "x1" << StreamBytes([](QDataStream& s) { s << qint32(0); })
                                      << QVariant(int(0));
    }
    void valueTexts()
    {
        QFETCH(int, dataType);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QFETCH(QVariant, variant);
        QCOMPARE(StreamBytes([&](QDataStream& s) { UtilityHMI::WriteValueText(s, quint8(dataType), text); }), written);
        const QVariant value = UtilityHMI::ValueTextToVariant(quint8(dataType), text);
        // The type is compared separately because QVariant equality can convert between number
        // types, so an int and an unsigned int of equal value would pass the next line.
        QCOMPARE(value.userType(), variant.userType());
        QCOMPARE(value, variant);
    }

    // A constant for a register of a data type (a write-data step, a
    // notification value): whether it is taken, and if so the bytes the
    // panel record carries, or which refusal the dialog shows.
    void typedConstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("written");   // of an accepted text
        // The two helpers keep the rows short: bytes captures whatever the given function streams,
        // and u16 does so for one 16-bit value. u16 refers to bytes by reference, so it must not
        // outlive this function.
        const auto bytes = [](std::function<void(QDataStream&)> write) { return StreamBytes(write); };
        const auto u16 = [&](quint16 v) { return bytes([=](QDataStream& s) { s << v; }); };
        // Stands in the rows that are refused, where the written column is not compared.
        const QByteArray none;
        using V = ValueText;
        // Exponent notation is judged by its value, not its spelling: 1e3 is 1000 and is accepted,
        // while 1e-3 further down is a fraction and is refused.
        QTest::newRow("1e3 is a whole number") << "1e3" << 0 << int(V::Accepted) << u16(1000);
        QTest::newRow("+5") << "+5" << 0 << int(V::Accepted) << u16(5);
        QTest::newRow(" 7 with blanks") << " 7 " << 0 << int(V::Accepted) << u16(7);
        QTest::newRow("65535 on 16 bits") << "65535" << 0 << int(V::Accepted) << u16(65535);
        QTest::newRow("70000 on 16 bits") << "70000" << 0 << int(V::OutOfRange) << none;
        // A negative number for an unsigned type is refused for its form, not its range;
        // OutOfRange is kept for values such as 70000 that are too large.
        QTest::newRow("-5 unsigned") << "-5" << 0 << int(V::BadForm) << none;
        QTest::newRow("1.5 unsigned") << "1.5" << 0 << int(V::BadForm) << none;
        QTest::newRow("empty") << "  " << 0 << int(V::Empty) << none;
        QTest::newRow("letters") << "12a" << 0 << int(V::NotANumber) << none;
        QTest::newRow("a group separator") << "1,000" << 0 << int(V::NotANumber) << none;
        // The signed 16-bit limit is tested on both sides: -32768 is the last value accepted and
        // -32769 the first refused.
        QTest::newRow("-32768 signed") << "-32768" << 2 << int(V::Accepted)
                                       << bytes([](QDataStream& s) { s << qint16(-32768); });
        QTest::newRow("-32769 signed") << "-32769" << 2 << int(V::OutOfRange) << none;
        QTest::newRow("3.5 signed") << "3.5" << 2 << int(V::BadForm) << none;
        QTest::newRow("1e-3 is no whole number") << "1e-3" << 2 << int(V::BadForm) << none;
        QTest::newRow("4294967295 on 32 bits") << "4294967295" << 1 << int(V::Accepted)
                                               << bytes([](QDataStream& s) { s << quint32(4294967295u); });
        QTest::newRow("4294967296 on 32 bits") << "4294967296" << 1 << int(V::OutOfRange) << none;
        QTest::newRow("-5 on 32 bits unsigned") << "-5" << 1 << int(V::BadForm) << none;
        QTest::newRow("2147483647 signed") << "2147483647" << 3 << int(V::Accepted)
                                           << bytes([](QDataStream& s) { s << qint32(2147483647); });
        QTest::newRow("2147483648 signed") << "2147483648" << 3 << int(V::OutOfRange) << none;
        // Each decimal digit takes four bits, so 93 is written as 0x0093, which is 147 as a plain
        // number. Four digits fill 16 bits, making 9999 the largest value and 10000 out of range.
        QTest::newRow("BCD 93") << "93" << 4 << int(V::Accepted) << u16(0x0093);
        QTest::newRow("BCD 9999") << "9999" << 4 << int(V::Accepted) << u16(0x9999);
        QTest::newRow("BCD 10000") << "10000" << 4 << int(V::OutOfRange) << none;
        QTest::newRow("BCD32 99999999") << "99999999" << 5 << int(V::Accepted)
                                        << bytes([](QDataStream& s) { s << quint32(0x99999999); });
        QTest::newRow("BCD32 100000000") << "100000000" << 5 << int(V::OutOfRange) << none;
        QTest::newRow("float -1.5, a double on the stream") << "-1.5" << 6 << int(V::Accepted)
                                                            << bytes([](QDataStream& s) { s << -1.5; });
        // A float could hold 2e10, yet it is refused, so the accepted range is narrower than that
        // of the C++ type.
        QTest::newRow("float 20000000000") << "20000000000" << 6 << int(V::OutOfRange) << none;
        QTest::newRow("float inf") << "inf" << 6 << int(V::NotANumber) << none;
        // An unknown type code does not fail; it is held to 16 bits, so 70000 is refused just as
        // it is for type 0.
        QTest::newRow("a code beyond 6 reads 16 bits") << "70000" << 9 << int(V::OutOfRange) << none;
    }
    void typedConstants()
    {
        QFETCH(QString, text);
        QFETCH(int, dataType);
        QFETCH(int, result);
        QFETCH(QByteArray, written);
        const ValueText value = ValueText::Parse(text, quint8(dataType));
        QCOMPARE(int(value.result()), result);
        QCOMPARE(value.Ok(), result == ValueText::Accepted);
        // A refusal text exists exactly when the value was not accepted, so a dialog can rely on
        // either one.
        QCOMPARE(value.Refusal().isEmpty(), value.Ok());
        // Write is tried only on an accepted value; a refused one has no expected bytes.
        if (value.Ok())
            QCOMPARE(StreamBytes([&](QDataStream& s) { value.Write(s); }).toHex(), written.toHex());
    }

    void records()
    {
        StcUser user;
        // rights is a signed byte, so 0xFF is stored as -1 and is expected on the stream as
        // qint8(-1).
        user.rights = qint8(0xFF);
        user.name = "n";
        user.password = "p";
        user.enabled = true;
        QCOMPARE(StreamBytes([&](QDataStream& s) { s << user; }),
                 StreamBytes([](QDataStream& s) { s << qint8(-1) << QString("n") << QString("p") << true; }));
        // The V103 form of the same user ends after the password and leaves out the enabled flag.
        // A reader that expects the longer form would take the next record's first byte for that
        // flag.
        QCOMPARE(StreamBytes([&](QDataStream& s) { s << StcUserV103(user); }),
                 StreamBytes([](QDataStream& s) { s << qint8(-1) << QString("n") << QString("p"); }));

        // Each of the four lists is written as a qint32 element count followed by its elements, in
        // the order digits, flags, gains, offsets. Gains and offsets are floats in memory but
        // doubles on the stream; 0.5 and -1 convert exactly.
        StcHisdateCalParam scaling;
        scaling.fracDigits = {2};
        scaling.scaling = {true};
        scaling.gains = {0.5f};
        scaling.offsets = {-1.0f};
        QCOMPARE(StreamBytes([&](QDataStream& s) { s << scaling; }), StreamBytes([](QDataStream& s) {
                     s << qint32(1) << qint8(2) << qint32(1) << true << qint32(1) << double(0.5) << qint32(1)
                       << double(-1);
                 }));
    }
};

QTEST_MAIN(TestPanelValues)
#include "tst_panelvalues.moc"
