// Register descriptor and control bits: the descriptor's change detection
// for word writes and reads, the control-bit section of the communication
// file with its station map, control-bit accesses through the register
// functions, damaged sections, and the control bits kept in SaveParam.db.
#include "CtrlAddr.h"
#include "DataAccess.h"
#include "DroppedWrites.h"
#include "HMIPar.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "SendCache.h"
#include "Utility.h"
#include "PanelFormat.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

// The area sits above the low seven bits of the attribute, so an attribute without area bits, such
// as 0x0003 in a later test, means a local word, and its low bits hold a bit number.
constexpr quint16 AreaPlc = 1 << 7;
constexpr quint16 AreaCtrl = 3 << 7;

// A register triple as the parameter files store it, then a sentinel byte.
QByteArray TripleBytes(quint16 attribute, quint16 address, quint16 sendCode)
{
    // The sentinel shows whether a reader took exactly the six bytes of the triple: one byte more
    // or less and the next quint8 read is not 0x5A. The casts to qint16 keep the bit pattern, so
    // 0xA081 is stored as a negative number with the same 16 bits.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << qint16(attribute) << qint16(address) << qint16(sendCode) << quint8(0x5A);
    return bytes;
}

// The control-bit section: quint16 count, then the names as a QStringList
// (qint32 count, then each QString).
QByteArray SectionBytes(quint16 count, const QStringList& names)
{
    // The bit count is passed apart from the names, so a section may have bits that no station
    // uses, or a name whose index lies past the count.
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << count << qint32(names.size());
    for (const QString& name : names)
        s << name;
    return bytes;
}

// Loads a section that must be intact: the stream has to end with status Ok and with every byte
// consumed. A failed check returns from this helper, not from the test that called it. Damaged
// sections therefore call g_CtrlAddr.Init directly.
void InitCtrl(const QByteArray& bytes)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    g_CtrlAddr.Init(s);
    QCOMPARE(s.status(), QDataStream::Ok);
    QVERIFY(s.atEnd());
}

// Bit 0 is the leftmost character, so "001" means that bit 2 of three is set. This is the reverse
// of how a binary number is written.
QString BitText()
{
    QString bits;
    for (quint16 k = 0; k < g_CtrlAddr.Count(); ++k)
        bits += g_CtrlAddr.GetCtrlAddrValue(k) ? '1' : '0';
    return bits;
}

// Counts by draining: the loop takes requests until the channel of sendCode gives no more. With
// nothing queued, *lastValue stays as the caller set it.
int QueuedWrites(quint16 sendCode, quint16* lastValue = nullptr)
{
    int count = 0;
    quint16 index = 0;
    quint16 value = 0;
    const quint8 channel = SendCache::Channel(sendCode);
    while (g_SendCache.GetSendData(channel, index) && g_SendCache.GetData(channel, value)) {
        ++count;
        if (lastValue)
            *lastValue = value;
    }
    return count;
}

// The Ctrl table of SaveParam.db in folder, through the test's own connection.
class CtrlTable
{
public:
    // The connection name is fixed, so two CtrlTable objects must not live at once. That is why
    // tests that look at the database before a later Init or a second look put the object in a
    // block of its own.
    explicit CtrlTable(const QString& folder)
    {
        m_Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_ctrl"));
        m_Db.setDatabaseName(folder + QStringLiteral("/SaveParam.db"));
        m_Db.open();
    }
    ~CtrlTable()
    {
        // The order matters. Qt wants no QSqlDatabase object to refer to a connection when it is
        // removed, so the member is first closed, then overwritten with an empty object, and only
        // then is the name released.
        m_Db.close();
        m_Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("tst_ctrl"));
    }

    // With an empty list the table exists but has no row, which is a different starting point from
    // a database without the table.
    void Create(const QList<QByteArray>& rows)
    {
        QSqlQuery q(m_Db);
        QVERIFY(q.exec(QStringLiteral("create table Ctrl (data BLOB)")));
        for (const QByteArray& row : rows) {
            q.prepare(QStringLiteral("insert into Ctrl (data) values (?)"));
            q.addBindValue(row);
            QVERIFY(q.exec());
        }
    }

    // The rows' values; "missing" when the table does not exist.
    QStringList Rows()
    {
        // Each blob becomes lower-case hex with two digits per byte, byte 0 first, so the two
        // bytes 01 and 02 read "0102".
        QSqlQuery q(m_Db);
        if (!q.exec(QStringLiteral("select data from Ctrl")))
            return {QStringLiteral("missing")};
        QStringList rows;
        while (q.next())
            rows << QString::fromLatin1(q.value(0).toByteArray().toHex());
        return rows;
    }

private:
    QSqlDatabase m_Db;
};

} // namespace

class TestCtrlAddr : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descriptorReadsItsTriple();
    void descriptorWrites_data();
    void descriptorWrites();
    void descriptorReadsReportChanges();

    void stationChecks_data();
    void stationChecks();
    void registerAccessOfControlBits();
    void damagedSection_data();
    void damagedSection();

    void firstStartCreatesTheTable();
    void restoreSavedBits_data();
    void restoreSavedBits();
    void unusableRowIsReplaced();
    void saveAndRestore();
    void saveFromAnotherThread();
    void databaseThatCannotOpen();

private:
    // Replaced before each test. Destroying the old QTemporaryDir deletes its folder along with
    // the SaveParam.db in it, so saved bits can't pass from one test or data row to the next.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

void TestCtrlAddr::init()
{
    // Qt Test runs init before each test function and again for each data row, so every row starts
    // with an empty folder. The path must be set before a test calls g_CtrlAddr.Init, which
    // already reads or creates the database there.
    m_Dir.reset(new QTemporaryDir);
    QVERIFY(m_Dir->isValid());
    Utility::s_DataBasePath = m_Dir->path();
    RuntimeRegisterServices::Install();
    AllocComWord(32);
    ClearLocalWords();
    // The send cache is global, so requests left on this channel by an earlier test are drained
    // here and can't be counted by the next.
    QueuedWrites(0x0000);
}

void TestCtrlAddr::cleanup()
{
    RegisterServices::Install(nullptr);
}

void TestCtrlAddr::descriptorReadsItsTriple()
{
    // Values with the top bit set show that the triple comes back as the same unsigned numbers
    // although it is stored signed.
    const QByteArray bytes = TripleBytes(0xA081, 0xFFFE, 0x2003);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    HMIPar par(s);
    quint8 sentinel = 0;
    s >> sentinel;
    QCOMPARE(sentinel, quint8(0x5A));
    QCOMPARE(par.Triple().attribute, quint16(0xA081));
    QCOMPARE(par.Triple().address, quint16(0xFFFE));
    QCOMPARE(par.Triple().sendCode, quint16(0x2003));
    // Before any access the last value is 0xFFFF. The write and read tests below depend on this
    // start value.
    QCOMPARE(par.LastValue(), quint16(0xFFFF));
}

void TestCtrlAddr::descriptorWrites_data()
{
    // Operations: u<n> Writer(unsigned short), c<n> Writer(unsigned char),
    // b<n> Writer(bool), d: a write of the register was dropped while its
    // device was away, and the device answers again. A PLC register queues
    // one request per write.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("lastQueued");

    // A word write equal to the last value queues nothing. As that value starts at 0xFFFF, a first
    // write of 65535 is taken for a repeat: 0 requests, and -1 tells the test to skip the value
    // check.
    QTest::newRow("same word twice") << "u5 u5" << 1 << 5;
    QTest::newRow("0xFFFF first") << "u65535" << 0 << -1;
    QTest::newRow("changes only") << "u5 u6 u6 u5" << 3 << 5;
    // The byte writer updates the last value too, so the word 200 after the byte 200 is a repeat.
    QTest::newRow("byte then same word") << "c200 u200" << 1 << 200;
    // Bit writes have no change detection: each one queues a request, and neither touches the last
    // value. In "u4 b1 u4" the word 4 goes out, bit 0 turns it into 5, and the final 4 is
    // suppressed because the last value is still 4. That leaves two requests, the later one with
    // 5.
    QTest::newRow("bit twice") << "b1 b1" << 2 << 1;
    QTest::newRow("bit leaves last value") << "u4 b1 u4" << 2 << 5;
    // The return of the device lets one equal write through: 5 is queued, then queued once more
    // after d, and the third 5 is suppressed. In the next row the changed value 6 uses up that
    // permission, so the second 6 is not sent again.
    QTest::newRow("same word again once its device is back") << "u5 d u5 u5" << 2 << 5;
    QTest::newRow("a change takes the device's return along") << "u5 d u6 u6" << 2 << 6;
}

void TestCtrlAddr::descriptorWrites()
{
    QFETCH(QString, ops);
    QFETCH(int, writes);
    QFETCH(int, lastQueued);

    // The low bits of this attribute are zero, so Writer(bool) acts on bit 0 of register 7.
    const QByteArray bytes = TripleBytes(AreaPlc, 7, 0x0009);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    HMIPar par(s);
    // The record of dropped writes outlives a data row. Without clearing it, a d from an earlier
    // row could let a repeated write through here and raise the count.
    DroppedWrites::Clear();
    for (const QString& op : ops.split(' ')) {
        // For "d" this gives 0, which is not used. The casts below choose the Writer overload,
        // since a plain int would not say which width is meant.
        const int n = op.mid(1).toInt();
        if (op == QLatin1String("d"))
            DroppedWrites::Back(7, 1);
        else if (op.startsWith('u'))
            par.Writer(static_cast<unsigned short>(n));
        else if (op.startsWith('c'))
            par.Writer(static_cast<unsigned char>(n));
        else
            par.Writer(n != 0);
    }
    quint16 last = 0;
    QCOMPARE(QueuedWrites(0x0009, &last), writes);
    if (lastQueued >= 0)
        QCOMPARE(int(last), lastQueued);
}

void TestCtrlAddr::descriptorReadsReportChanges()
{
    const QByteArray bytes = TripleBytes(0x0003, 500, 0);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    HMIPar par(s);

    unsigned short v = 0;
    // The result of Read tells whether the value differs from the last one, not whether the read
    // worked. The first read returns false because 0xFFFF equals the start value, yet v is still
    // filled.
    LocalWord[500] = 0xFFFF;
    QVERIFY(!par.Read(v));
    QCOMPARE(v, quint16(0xFFFF));
    LocalWord[500] = 7;
    QVERIFY(par.Read(v));
    QCOMPARE(v, quint16(7));
    QVERIFY(!par.Read(v));
    QCOMPARE(par.LastValue(), quint16(7));
    // A value written through the descriptor is no change for the next read.
    par.Writer(static_cast<unsigned short>(9));
    QCOMPARE(LocalWord[500], quint16(9));
    QVERIFY(!par.Read(v));
    QCOMPARE(v, quint16(9));
    // The bit read takes bit 3 of the attribute.
    QVERIFY(par.Read());
    // 9 is binary 1001, so bit 3 was set; 0xFFF7 has just that bit cleared. The word read
    // afterwards still reports a change, which shows that the bit read leaves the last value
    // alone.
    LocalWord[500] = 0xFFF7;
    QVERIFY(!par.Read());
    QVERIFY(par.Read(v));
    QCOMPARE(v, quint16(0xFFF7));
}

void TestCtrlAddr::stationChecks_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("setBits");
    QTest::addColumn<QList<QVector<int>>>("checks");   // channel, station, may poll

    // A name has the form channel_station.bit, and a set bit stops its station. Here bit 1 belongs
    // to "0_2.1", so station 2 of channel 0 stops while station 2 of channel 1 goes on. Station 5
    // of channel 1 has no name and may be polled.
    QTest::newRow("bit 1 stops station 2 of channel 0")
        << QStringList{"0_1.0", "0_2.1", "1_1.2"} << 3 << QVector<int>{1}
        << QList<QVector<int>>{{0, 2, 0}, {0, 1, 1}, {1, 5, 1}, {1, 1, 1}, {1, 2, 1}};
    QTest::newRow("bit index at the count never stops")
        << QStringList{"0_3.7"} << 3 << QVector<int>{0, 1, 2} << QList<QVector<int>>{{0, 3, 1}};
    QTest::newRow("index that is no number is bit 0")
        << QStringList{"2_4.x"} << 1 << QVector<int>{0} << QList<QVector<int>>{{2, 4, 0}, {2, 0, 1}};
    QTest::newRow("later name of a station replaces its index")
        << QStringList{"0_1.0", "0_1.2"} << 3 << QVector<int>{0} << QList<QVector<int>>{{0, 1, 1}};
    QTest::newRow("replaced index is the one that counts")
        << QStringList{"0_1.0", "0_1.2"} << 3 << QVector<int>{2} << QList<QVector<int>>{{0, 1, 0}};
    // Station 25 is checked as well, so that a match on the leading digits of 255 would be
    // noticed.
    QTest::newRow("large channel and station numbers")
        << QStringList{"3_255.1"} << 2 << QVector<int>{1} << QList<QVector<int>>{{3, 255, 0}, {3, 25, 1}};
    // The checks name the stations a lenient parser would hit: 256 cut to eight bits is 0, an
    // empty part may read as 0, and "01" or "1 " may read as 1. Bit 0 is set, so any name wrongly
    // accepted would stop one of them.
    QTest::newRow("names not in plain decimal form stop no station")
        << QStringList{"01_2.0", "1_02.0", "1_2_3.0", "1_256.0", "256_0.0", "_2.0", "1_.0", "1 _2.0"} << 1
        << QVector<int>{0} << QList<QVector<int>>{{1, 2, 1}, {1, 0, 1}, {0, 0, 1}, {0, 2, 1}, {1, 3, 1}};
    QTest::newRow("a plain name among them still stops its station")
        << QStringList{"01_2.0", "1_2.1"} << 2 << QVector<int>{1} << QList<QVector<int>>{{1, 2, 0}, {1, 1, 1}};
}

void TestCtrlAddr::stationChecks()
{
    QFETCH(QStringList, names);
    QFETCH(int, count);
    QFETCH(QVector<int>, setBits);
    QFETCH(QList<QVector<int>>, checks);

    // The folder is new, so there are no saved bits to restore and all bits start at 0. Every
    // station in the checks may then be polled until the loop below sets bits.
    InitCtrl(SectionBytes(quint16(count), names));
    QCOMPARE(int(g_CtrlAddr.Count()), count);
    QCOMPARE(BitText(), QString(count, '0'));
    for (const QVector<int>& c : checks)
        QVERIFY(g_CtrlAddr.CheckCtrlAddr(quint8(c[0]), quint8(c[1])));
    for (int bit : setBits)
        g_CtrlAddr.SetAddrValue(quint16(bit), true);
    for (const QVector<int>& c : checks)
        QCOMPARE(g_CtrlAddr.CheckCtrlAddr(quint8(c[0]), quint8(c[1])), c[2] != 0);
}

void TestCtrlAddr::registerAccessOfControlBits()
{
    InitCtrl(SectionBytes(3, {"0_1.0", "0_2.1", "1_1.2"}));

    // The first argument, the register address, is the index of the control bit. The write takes
    // effect at once, so the station check sees it without any queue in between.
    DataWrite<bool>(1, 0, AreaCtrl, true);
    QVERIFY(g_CtrlAddr.GetCtrlAddrValue(1));
    QVERIFY(DataRead<bool>(1, 0, AreaCtrl));
    QVERIFY(!g_CtrlAddr.CheckCtrlAddr(0, 2));
    DataWriteMacro<bool>(2, 0, AreaCtrl, true);
    QVERIFY(!g_CtrlAddr.CheckCtrlAddr(1, 1));
    DataWrite<bool>(1, 0, AreaCtrl, false);
    QVERIFY(g_CtrlAddr.CheckCtrlAddr(0, 2));

    // Index 3 is past the count: reads false, writes are ignored.
    DataWrite<bool>(3, 0, AreaCtrl, true);
    QVERIFY(!DataRead<bool>(3, 0, AreaCtrl));
    QCOMPARE(BitText(), QString("001"));

    // Word accesses read 0 and write nothing.
    DataWrite<unsigned short>(0, 0, AreaCtrl, 1);
    // Bit 2 alone is still set from the macro write above. The word write aimed at bit 0, and the
    // word read goes to bit 2, so the 0 it returns is not simply the value of the bit.
    QCOMPARE(BitText(), QString("001"));
    QCOMPARE(DataRead<unsigned short>(2, 0, AreaCtrl), quint16(0));
    // Control bits are never queued for a device.
    for (quint8 c = 0; c < SendCache::ChannelCount; ++c)
        QVERIFY(g_SendCache.SendEmpty(c) && g_SendCache.MacroSendEmpty(c));

    // The screens show control bits as registers: a change counts as a
    // register change, the same value written again does not.
    const quint32 before = RegisterChanges();
    DataWrite<bool>(0, 0, AreaCtrl, true);
    const quint32 changed = RegisterChanges();
    QVERIFY(changed != before);
    DataWrite<bool>(0, 0, AreaCtrl, true);
    DataWrite<bool>(3, 0, AreaCtrl, true);
    QCOMPARE(RegisterChanges(), changed);
    DataWriteMacro<bool>(0, 0, AreaCtrl, false);
    QVERIFY(RegisterChanges() != changed);
}

void TestCtrlAddr::damagedSection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    QByteArray huge;
    {
        // The list claims 0x7FFFFFFF names but holds one. The expected status is ReadCorruptData
        // rather than ReadPastEnd, so the count has to be rejected itself instead of being
        // followed until the data runs out.
        QDataStream s(&huge, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        s << quint16(3) << qint32(0x7FFFFFFF) << QString("0_1.0");
    }
    QByteArray negative;
    {
        QDataStream s(&negative, QIODevice::WriteOnly);
        PanelFormat::Pin(s);
        s << quint16(3) << qint32(-1);
    }
    // The cuts fall at different depths: three bytes off the end break the last name, two bytes
    // keep just the bit count, and one byte is half of that count.
    const QByteArray whole = SectionBytes(3, {"0_1.0", "0_2.1"});

    QTest::newRow("name count beyond the stream") << huge << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative name count") << negative << int(QDataStream::ReadCorruptData);
    QTest::newRow("name cut short") << whole.left(whole.size() - 3) << int(QDataStream::ReadPastEnd);
    QTest::newRow("name list missing") << whole.left(2) << int(QDataStream::ReadPastEnd);
    QTest::newRow("count cut short") << whole.left(1) << int(QDataStream::ReadPastEnd);
}

void TestCtrlAddr::damagedSection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    // A good section first: the damaged one must not leave it in force.
    InitCtrl(SectionBytes(2, {"0_1.0"}));
    g_CtrlAddr.SetAddrValue(0, true);
    QVERIFY(!g_CtrlAddr.CheckCtrlAddr(0, 1));

    QDataStream s(bytes);
    PanelFormat::Pin(s);
    // Called directly because InitCtrl would insist on status Ok. After the failure the count is
    // 0, so every index is out of range: reads give false, writes are ignored, and station 1,
    // stopped a moment ago, may be polled again.
    g_CtrlAddr.Init(s);
    QCOMPARE(int(s.status()), status);
    QCOMPARE(g_CtrlAddr.Count(), quint16(0));
    QVERIFY(!g_CtrlAddr.GetCtrlAddrValue(0));
    QVERIFY(g_CtrlAddr.CheckCtrlAddr(0, 1));
    g_CtrlAddr.SetAddrValue(0, true);
    QVERIFY(!g_CtrlAddr.GetCtrlAddrValue(0));
}

void TestCtrlAddr::firstStartCreatesTheTable()
{
    InitCtrl(SectionBytes(10, {}));
    CtrlTable table(m_Dir->path());
    // Init itself stores the first row, without a call to SaveCtrl. Ten bits need two bytes, hence
    // four hex digits.
    QCOMPARE(table.Rows(), QStringList{"0000"});
    QCOMPARE(BitText(), QString("0000000000"));
}

void TestCtrlAddr::restoreSavedBits_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("bits");

    // Bits without a stored byte stay 0: ff covers bits 0 to 7, and bits 8 and 9 remain clear. In
    // 0102, byte 0 gives bit 0, and the 2 in byte 1 gives bit 8 + 1 = 9.
    QTest::newRow("one byte for ten bits") << QByteArray::fromHex("ff") << 10 << "1111111100";
    QTest::newRow("bit k is bit k mod 8 of byte k div 8") << QByteArray::fromHex("0102") << 10 << "1000000001";
    // fe is binary 11111110, so bit 0 is clear and bits 1 and 2 are set; the rest lies past the
    // count of 3.
    QTest::newRow("later bits of the blob ignored") << QByteArray::fromHex("fe01") << 3 << "011";
    QTest::newRow("empty blob restores nothing") << QByteArray("") << 4 << "0000";
}

void TestCtrlAddr::restoreSavedBits()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, count);
    QFETCH(QString, bits);

    {
        CtrlTable table(m_Dir->path());
        table.Create({stored});
    }
    InitCtrl(SectionBytes(quint16(count), {"0_1.0"}));
    QCOMPARE(BitText(), bits);
    // A usable row is left as it was.
    CtrlTable table(m_Dir->path());
    // The row keeps its length even when it doesn't fit the count, as with two stored bytes for
    // three bits.
    QCOMPARE(table.Rows(), QStringList{QString::fromLatin1(stored.toHex())});
}

void TestCtrlAddr::unusableRowIsReplaced()
{
    {
        CtrlTable table(m_Dir->path());
        // The table is there but without a row. Init has to add one, and 17 bits round up to three
        // zero bytes.
        table.Create({});
    }
    InitCtrl(SectionBytes(17, {}));
    QCOMPARE(BitText(), QString(17, '0'));
    CtrlTable table(m_Dir->path());
    QCOMPARE(table.Rows(), QStringList{"000000"});
}

void TestCtrlAddr::saveAndRestore()
{
    const QByteArray section = SectionBytes(10, {"0_1.0", "0_2.9"});
    InitCtrl(section);
    g_CtrlAddr.SetAddrValue(0, true);
    g_CtrlAddr.SetAddrValue(9, true);
    QVERIFY(g_CtrlAddr.SaveCtrl());
    {
        CtrlTable table(m_Dir->path());
        // Bits 0 and 9 give 01 and 02. The single entry also shows that saving replaces the row
        // Init had stored instead of adding a second.
        QCOMPARE(table.Rows(), QStringList{"0102"});
    }
    InitCtrl(section);
    QCOMPARE(BitText(), QString("1000000001"));
    // The restored bit 9 works on the station map too, not just on the bit values.
    QVERIFY(!g_CtrlAddr.CheckCtrlAddr(0, 2));
}

void TestCtrlAddr::saveFromAnotherThread()
{
    InitCtrl(SectionBytes(8, {}));
    g_CtrlAddr.SetAddrValue(7, true);
    // The power-fail thread stores through a connection of its own.
    std::unique_ptr<QThread> thread(QThread::create([] { g_CtrlAddr.SaveCtrl(); }));
    thread->start();
    QVERIFY(thread->wait(10000));
    CtrlTable table(m_Dir->path());
    QCOMPARE(table.Rows(), QStringList{"80"});
}

void TestCtrlAddr::databaseThatCannotOpen()
{
    // SQLite creates a missing file but not missing folders, so opening fails here. Init still
    // reads the section, and the bits and station map work in memory.
    Utility::s_DataBasePath = m_Dir->path() + QStringLiteral("/missing/folder");
    InitCtrl(SectionBytes(3, {"0_1.2"}));
    QCOMPARE(BitText(), QString("000"));
    g_CtrlAddr.SetAddrValue(2, true);
    QVERIFY(!g_CtrlAddr.CheckCtrlAddr(0, 1));
    // the bits are lost, and that is said
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("control bits not stored in .*/missing/folder/SaveParam\\.db: .+"));
    QVERIFY(!g_CtrlAddr.SaveCtrl());
    QVERIFY(!QFile::exists(Utility::s_DataBasePath + QStringLiteral("/SaveParam.db")));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCtrlAddr)
#include "tst_ctrladdr.moc"
