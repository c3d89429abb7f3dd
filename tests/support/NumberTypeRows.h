#pragma once
// What the number objects' dialogs offer per data type, as the rows of a
// data-driven test: the display formats, the most total digits and the
// constant range ("type", "formats", "digits", "lower", "upper").
#include <QString>
#include <QStringList>
#include <QtTest>

inline void AddNumberTypeRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::newRow("16-bit unsigned") << 0 << QStringList{"16位十进制正整数", "16位十六进制数", "16位八进制数", "16位二进制数"}
                                     << 5 << "0" << "65535";
    QTest::newRow("32-bit unsigned") << 1 << QStringList{"32位十进制正整数", "32位十六进制数", "32位八进制数", "32位二进制数"}
                                     << 10 << "0" << "4294967295";
    QTest::newRow("16-bit signed") << 2 << QStringList{"16位十进制整数"} << 5 << "-32768" << "32767";
    QTest::newRow("32-bit signed") << 3 << QStringList{"32位十进制整数"} << 10 << "-2147483648" << "2147483647";
    QTest::newRow("16-bit BCD") << 4 << QStringList{"16位十进制正整数"} << 4 << "0" << "9999";
    QTest::newRow("32-bit BCD") << 5 << QStringList{"32位十进制正整数"} << 8 << "0" << "99999999";
    QTest::newRow("float") << 6 << QStringList{"32位浮点数"} << 10 << "-9999999999" << "9999999999";
}
