// Values in panel records: the value kind of a data type, a value text in
// the width its register takes, a value text as a typed variant, and the
// user and history-data records of the parameter files.
#include "DataTypes.h"
#include "StcHisdateCalParam.h"
#include "StcHsParam.h"
#include "StcUser.h"
#include "StreamBytes.h"
#include "UtilityHMI.h"

#include <QtTest>

class TestPanelValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("only the low byte counts") << 0x106 << 4;
    }
    void valueKinds()
    {
        QFETCH(int, dataType);
        QFETCH(int, kind);
        QCOMPARE(int(UtilityHMI::DataTypeToValueType(quint8(dataType))), kind);
    }

    void valueTexts_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QVariant>("variant");
        QTest::newRow("BCD 9876") << 4 << "9876" << StreamBytes([](QDataStream& s) { s << quint16(0x9876); })
                                  << QVariant(int(9876));
        QTest::newRow("BCD above four digits keeps the low word")
            << 4 << "56789" << StreamBytes([](QDataStream& s) { s << quint16(0x6789); }) << QVariant(int(56789));
        QTest::newRow("70000 is no 16-bit value") << 0 << "70000" << StreamBytes([](QDataStream& s) { s << quint16(0); })
                                                  << QVariant(int(0));
        QTest::newRow("bit as type 0") << 7 << "65535" << StreamBytes([](QDataStream& s) { s << quint16(65535); })
                                       << QVariant(int(65535));
        QTest::newRow("signed 16-bit") << 2 << "-5" << StreamBytes([](QDataStream& s) { s << qint16(-5); })
                                       << QVariant(int(-5));
        QTest::newRow("unsigned 32-bit") << 1 << "4000000000"
                                         << StreamBytes([](QDataStream& s) { s << quint32(4000000000u); })
                                         << QVariant(4000000000u);
        QTest::newRow("32-bit BCD") << 5 << "12345678"
                                    << StreamBytes([](QDataStream& s) { s << quint32(0x12345678); })
                                    << QVariant(12345678u);
        QTest::newRow("float as a double on the stream")
            << 6 << "2.5" << StreamBytes([](QDataStream& s) { s << double(2.5); }) << QVariant(2.5f);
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
        QCOMPARE(value.userType(), variant.userType());
        QCOMPARE(value, variant);
    }

    void records()
    {
        StcUser user;
        user.rights = qint8(0xFF);
        user.name = "n";
        user.password = "p";
        user.enabled = true;
        QCOMPARE(StreamBytes([&](QDataStream& s) { s << user; }),
                 StreamBytes([](QDataStream& s) { s << qint8(-1) << QString("n") << QString("p") << true; }));
        QCOMPARE(StreamBytes([&](QDataStream& s) { s << StcUserV103(user); }),
                 StreamBytes([](QDataStream& s) { s << qint8(-1) << QString("n") << QString("p"); }));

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
