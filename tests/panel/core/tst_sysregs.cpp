// System registers: the attribute table with its lookup and the access
// check of a remote master, and the services' direct access that bypasses
// the rules of the typed writes.
#include "DataAccess.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <QtTest>

// The checks run from the table outwards: its shape and lookup first, then what a remote master
// may do with a register, then the calls that skip those rules. Attribute and access tests only
// read the table, while directAccess also changes LocalWord, so it depends on init.
class TestSysRegs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no test sees
    // words left by another. directAccess needs it: its first check expects 64695 to read 0.
    void init() { ClearLocalWords(); }

    void tableShape()
    {
        const auto& table = SpcData::SpcAddrAttributeTable;
        // The count and both end addresses are pinned, so adding or removing a row means changing
        // these lines too. 206 rows over the 700 addresses 64000 to 64699 leave 494 addresses
        // without a row.
        QCOMPARE(int(table.size()), 206);
        QCOMPARE(table.front().address, quint16(64000));
        QCOMPARE(table.back().address, quint16(64699));
        // Strictly ascending order also rules out two rows for one address. The loop starts at 1
        // because each row is compared with the one before it, and a failure names the address
        // that is out of order.
        for (size_t i = 1; i < table.size(); ++i)
            QVERIFY2(table[i - 1].address < table[i].address, qPrintable(QString::number(table[i].address)));
        // Every row is found by the lookup with its own fields.
        for (const StcSpcAddrAttribute& row : table) {
            const StcSpcAddrAttribute found = SpcData::GetAttribute(row.address);
            QCOMPARE(found.access, row.access);
            QCOMPARE(found.minimum, row.minimum);
            QCOMPARE(found.maximum, row.maximum);
        }
    }

    // Rows as the register assignments give them, and registers without a
    // row, which have the default (3, 0, 65535).
    void attribute_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // 63999 here and 64700 further down lie just outside the two ends of the table, while
        // 64020, 64313, 64400 and 64692 are gaps inside it. All of them must give the default
        // rather than a neighbour's row.
        QTest::newRow("below the system area") << 63999 << 3 << 0 << 65535;
        QTest::newRow("LW64020 without row") << 64020 << 3 << 0 << 65535;
        // Access is a set of rights: 1 can be read but not written, 3 allows both, 0 neither.
        // remoteAccess_data shows each case, with 64000, 64301 and 64640.
        QTest::newRow("year") << 64000 << 1 << 0 << 9999;
        QTest::newRow("month") << 64001 << 1 << 0 << 12;
        QTest::newRow("weekday") << 64006 << 1 << 1 << 7;
        QTest::newRow("project language") << 64009 << 3 << 0 << 65535;
        QTest::newRow("screen saver") << 64010 << 3 << 0 << 60;
        QTest::newRow("system language") << 64013 << 3 << 0 << 1;
        QTest::newRow("current user") << 64030 << 1 << 0 << 65535;
        QTest::newRow("recipe group") << 64040 << 3 << 1 << 3;
        QTest::newRow("recipe command") << 64042 << 3 << 0 << 5;
        QTest::newRow("selected set 3") << 64052 << 3 << 0 << 65535;
        QTest::newRow("COM1 baud") << 64301 << 3 << 0 << 7;
        QTest::newRow("COM1 parity") << 64302 << 3 << 0 << 2;
        QTest::newRow("COM1 gap") << 64305 << 3 << 1 << 100;
        QTest::newRow("COM1 retries") << 64308 << 3 << 0 << 65535;
        QTest::newRow("COM1 result") << 64310 << 1 << 0 << 65535;
        QTest::newRow("LW64313 without row") << 64313 << 3 << 0 << 65535;
        QTest::newRow("COM2 data bits") << 64354 << 3 << 0 << 1;
        QTest::newRow("COM2 gap") << 64355 << 3 << 1 << 100;
        QTest::newRow("COM2 unused") << 64362 << 1 << 0 << 65535;
        QTest::newRow("LW64400 without row") << 64400 << 3 << 0 << 65535;
        QTest::newRow("Ethernet gap") << 64401 << 3 << 1 << 123;
        QTest::newRow("Ethernet result") << 64405 << 1 << 0 << 512;
        QTest::newRow("Ethernet port") << 64408 << 3 << 0 << 65535;
        QTest::newRow("Ethernet station") << 64410 << 1 << 0 << 65535;
        // user names are not served to a remote master, whole
        QTest::newRow("current user name") << 64554 << 0 << 0 << 65535;
        // A name spans more than one word, so the later words need access 0 as well; otherwise a
        // master could read part of the name.
        QTest::newRow("current user name second half") << 64555 << 0 << 0 << 65535;
        QTest::newRow("user 8 name") << 64634 << 0 << 0 << 65535;
        QTest::newRow("user 1 name second half") << 64565 << 0 << 0 << 65535;
        QTest::newRow("user 1 password") << 64640 << 0 << 0 << 65535;
        QTest::newRow("user 1 rights") << 64644 << 0 << 0 << 255;
        QTest::newRow("user 8 password") << 64678 << 0 << 0 << 65535;
        QTest::newRow("user 8 rights") << 64679 << 0 << 0 << 255;
        // Unlike the name, password and rights of the same user, this flag can be read by a
        // master, but not written.
        QTest::newRow("user 8 enabled") << 64687 << 1 << 0 << 1;
        QTest::newRow("operation log") << 64690 << 3 << 0 << 1;
        QTest::newRow("key debounce") << 64691 << 3 << 0 << 500;
        QTest::newRow("LW64692 without row") << 64692 << 3 << 0 << 65535;
        QTest::newRow("ratio count") << 64693 << 1 << 0 << 65535;
        QTest::newRow("run-time counter") << 64699 << 1 << 0 << 65535;
        QTest::newRow("LW64700 without row") << 64700 << 3 << 0 << 65535;
        QTest::newRow("last word") << 65534 << 3 << 0 << 65535;
    }

    void attribute()
    {
        QFETCH(int, address);
        QFETCH(int, access);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const StcSpcAddrAttribute row = SpcData::GetAttribute(quint16(address));
        QCOMPARE(int(row.access), access);
        QCOMPARE(int(row.minimum), minimum);
        QCOMPARE(int(row.maximum), maximum);
    }

    void remoteAccess_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        // The enumerators are held as int because the columns are int and the type streamed into a
        // row must match its column. remoteAccess casts the request back.
        const int R = SpcData::AttrRead, W = SpcData::AttrWrite;
        const int ok = SpcData::AccessGranted, refused = SpcData::AccessRefused, range = SpcData::AccessOutOfRange;
        QTest::newRow("ordinary word, any value") << 100 << W << 65535 << ok;
        // The limits are inclusive: with a maximum of 7, a baud value of 7 is granted and 8 is out
        // of range.
        QTest::newRow("COM1 baud 7") << 64301 << W << 7 << ok;
        QTest::newRow("COM1 baud 8") << 64301 << W << 8 << range;
        QTest::newRow("read password") << 64640 << R << 0 << refused;
        QTest::newRow("write password") << 64640 << W << 0 << refused;
        QTest::newRow("read year") << 64000 << R << 0 << ok;
        // 2024 lies within the year's 0 to 9999, so the refusal can come only from the missing
        // write right.
        QTest::newRow("write year") << 64000 << W << 2024 << refused;
        QTest::newRow("weekday 0 below minimum") << 64006 << W << 0 << refused; // read-only comes first
        QTest::newRow("recipe group 0") << 64040 << W << 0 << range;
        QTest::newRow("recipe group 3") << 64040 << W << 3 << ok;
        QTest::newRow("Ethernet gap 124") << 64401 << W << 124 << range;
        QTest::newRow("debounce 501") << 64691 << W << 501 << range;
        QTest::newRow("read out of range is no matter") << 64301 << R << 9 << ok;
        QTest::newRow("without row") << 64020 << W << 65535 << ok;
    }

    void remoteAccess()
    {
        QFETCH(int, address);
        QFETCH(int, request);
        QFETCH(int, value);
        QFETCH(int, result);
        QCOMPARE(int(SpcData::CheckAccess(quint16(address), SpcData::EnumRWAttribute(request), quint16(value))),
                 result);
    }

    // Below minimum on a register a master may write.
    void belowMinimum()
    {
        // The weekday has a minimum of 1 but is read-only, so a write of 0 is refused before its
        // range matters. 64305 has the same minimum and is writable, so there the 0 is reported as
        // out of range.
        QCOMPARE(SpcData::GetAttribute(64006).minimum, quint16(1));
        QCOMPARE(SpcData::CheckAccess(64305, SpcData::AttrWrite, 0), SpcData::AccessOutOfRange);
    }

    // The services' access: no run-time-counter exception, no comparison.
    void directAccess()
    {
        const quint16 word = 0; // attribute: local, unsigned 16-bit
        // The typed write of 5 must leave this register at 0; the same value through Writer then
        // arrives, and the typed read sees it.
        DataWrite<unsigned short>(64695, 0, word, 5);
        QCOMPARE(SpcData::Read(64695), quint16(0));
        SpcData::Writer(64695, 5);
        QCOMPARE(SpcData::Read(64695), quint16(5));
        QCOMPARE(DataRead<unsigned short>(64695, 0, word), quint16(5));
        // The seven values fill 64693 to 64699, the end of the table, and 64695 goes from 5 to 3.
        // A master may not write 64693 or 64699, yet the list goes in.
        SpcData::DataListWriter(64693, {1, 2, 3, 4, 5, 6, 7});
        for (int i = 0; i < 7; ++i)
            QCOMPARE(LocalWord[64693 + i], quint16(i + 1));
        // The list starts one word before the last: 8 goes to 65533 and 9 to 65534. The 10 would
        // belong at 65535, and only the first two are compared.
        SpcData::DataListWriter(65533, {8, 9, 10});
        QCOMPARE(LocalWord[65533], quint16(8));
        QCOMPARE(LocalWord[65534], quint16(9));
    }
};

QTEST_GUILESS_MAIN(TestSysRegs)
#include "tst_sysregs.moc"
