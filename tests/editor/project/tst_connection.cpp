// The project's connection list: its default set, its stream form with the
// two version gates, and the readers' handling of odd or damaged streams.
#include "CANParam.h"
#include "COMParam.h"
#include "CommConnect.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "PanelFormat.h"
#include "StcRegType.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QPointer>
#include <QtTest>

namespace {
// The limits are signed 32-bit here, while StcRegType can hold 4000000000. That value is written
// as qint32(4000000000u), which is -294967296 and has the same four bytes.
struct RegRow
{
    quint8 kind;
    QString name;
    quint8 radix;
    qint32 minimum;
    qint32 maximum;
};

// One connection record as its field table lists it, stream types included.
struct ConnFields
{
    // QDataStream writes each field in the width of its declared type, so changing a type here
    // changes the expected bytes. The defaults are those of a connection made on its own; a test
    // sets only what differs.
    qint8 enabled = 0;
    quint8 number = 1;
    QString name = "Connect";
    QString port = "COM1";
    QString firm = "Vorlex";
    QString model = "KZ00";
    quint8 portKind = 0;
    QString serialType = "RS422";
    qint32 baudRate = 19200;
    quint8 dataBits = 7;
    quint8 stopBits = 1;
    QString parity = "Even";
    QString ip = "192.168.1.1";
    // Signed in the stream: port 50000 appears as -15536, which is the same two bytes.
    qint16 tcpPort = 1028;
    quint8 hmiStation = 0;
    quint8 deviceStation = 2;
    qint16 delay = 5;
    qint16 timeout = 200;
    quint8 retries = 3;
    quint8 blockGap = 10;
    quint8 readLength = 100;    // field 21, from V102T01 on
    qint16 writeLength = 1;     // field 22, from V109T03 on
    bool multiStation = false;
    // The order of the rows counts, because the streams are compared byte by byte.
    QList<RegRow> rows = {
        {0, "X", 8, 0, 255},     {0, "Y", 8, 0, 255},       {0, "M", 10, 0, 7999},   {0, "SM", 10, 8000, 8511},
        {0, "S", 10, 0, 999},    {0, "T", 10, 0, 255},      {0, "C", 10, 0, 255},    {5, "D_Bit", 10, 0, 8511},
        {2, "D", 10, 0, 7999},   {2, "SD", 10, 8000, 8511}, {2, "TW", 10, 0, 255},   {2, "CW", 10, 0, 199},
        {4, "CD", 10, 200, 255},
    };
};

// The default connection set of a new project, position by position.
QList<ConnFields> DefaultSet()
{
    QList<ConnFields> set;
    ConnFields memory;
    memory.enabled = 1;
    memory.number = 0;
    memory.name = QString::fromUtf8("内部存储器");
    memory.port = "internal";
    memory.model = "QNS1";
    memory.rows = {{5, "HW_Bit", 10, 0, 65535}, {2, "HW", 10, 0, 65535}, {2, "HRW", 10, 0, 65535}};
    set << memory;
    // The number equals the position in the list, and the name carries it too. Everything else
    // starts from the ConnFields defaults, and the lines after the loop change what differs per
    // port.
    for (int i = 1; i <= 4; ++i) {
        ConnFields c;
        c.number = quint8(i);
        c.name = QString::fromUtf8("连接%1").arg(i);
        set << c;
    }
    set[1].portKind = 1;
    set[2].port = "COM2";
    set[2].portKind = 1;
    set[3].port = "Ethernet";
    set[3].firm = "Modbus TCP";
    set[3].model = "Modbus Master TCP/IP";
    set[3].portKind = 2;
    // The only entry with another timeout than 200. olderForms() uses it to see that entry 3 was
    // left alone.
    set[3].timeout = 1000;
    set[4].port = "CAN";
    set[4].portKind = 3;
    return set;
}

// Writes one record by hand instead of through HConnect, so that a change of the saved form shows
// up as a difference in bytes. The two flags leave out the lengths older projects lack; a reader
// that misjudges them takes the following fields from the wrong place.
void WriteRecord(QDataStream& s, const ConnFields& f, bool withReadLength = true, bool withWriteLength = true)
{
    s << f.enabled << f.number << f.name << f.port << f.firm << f.model << f.portKind;
    s << f.serialType << f.baudRate << f.dataBits << f.stopBits << f.parity;
    s << f.ip << f.tcpPort;
    s << f.hmiStation << f.deviceStation << f.delay << f.timeout << f.retries << f.blockGap;
    if (withReadLength)
        s << f.readLength;
    if (withWriteLength)
        s << f.writeLength;
    s << f.multiStation;
    // The row count is a single byte, so a record can list at most 255 rows.
    s << quint8(f.rows.size());
    for (const RegRow& r : f.rows)
        s << r.kind << r.name << r.radix << r.minimum << r.maximum;
}

// The list header is the loss flag, the retries and a one-byte count, followed by the records. A
// negative count stands for the real number of records; a given one may claim more than are
// written, as everyFieldRoundTrips() does with one record and a count of 5.
QByteArray ListBytes(const QList<ConnFields>& records, quint8 lossFlag = 0, quint8 retries = 3, int count = -1,
                     bool withReadLength = true, bool withWriteLength = true)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The writing and reading helpers both call Pin() before the first value, so that they work
    // with the same stream settings.
    PanelFormat::Pin(s);
    s << lossFlag << retries << quint8(count < 0 ? records.size() : count);
    for (const ConnFields& f : records)
        WriteRecord(s, f, withReadLength, withWriteLength);
    return bytes;
}

QByteArray Save(const CommConnect& c)
{
    return SaveBytes(c);
}

// Loads the bytes and, when given, reads a trailing int32 after the list.
QDataStream::Status Load(CommConnect& c, const QByteArray& bytes, qint32* trailer = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    // A non-zero return is turned into ReadCorruptData, so callers have one status to check for
    // both ways of failing.
    if (c.LoadFromStream(s, ReadingContext()) != 0)
        return QDataStream::ReadCorruptData;
    // The trailer is read only after a list that loaded. If the reader took a byte too many or too
    // few, the value read here is not the one written.
    if (trailer)
        s >> *trailer;
    return s.status();
}

QByteArray WithTrailer(QByteArray bytes)
{
    // Append mode keeps the bytes already there and writes behind them. The array is passed by
    // value, so the caller's copy stays as it was.
    QDataStream s(&bytes, QIODevice::Append);
    PanelFormat::Pin(s);
    s << qint32(0x5A5A1234);
    return bytes;
}

// The two gate versions, with one version before them and one after; the ordinals rise with the
// version. V0XX is left out on purpose: olderForms() uses it as the project version missing from
// the table.
const VersionOrdinals ConnectionOrdinals = {{"V101", 1}, {"V102T01", 10}, {"V109T03", 90}, {"V110", 100}};
} // namespace

class TestConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultSetStreamsAsFieldTables()
    {
        // V110 lies beyond both version gates, so the saved records carry the read length and the
        // write length.
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        CommConnect c;
        QCOMPARE(c.connects.size(), 5);
        QCOMPARE(Save(c), ListBytes(DefaultSet()));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(c.connects[i]->number, i);
            // The CAN settings are not part of the stream, so the byte comparison above says
            // nothing about them.
            QCOMPARE(c.connects[i]->canParam->speed, QString("100K"));
            QCOMPARE(c.connects[i]->canParam->sendPeriod, 0);
        }
        QCOMPARE(c.connects[1]->regTypes, HConnect::DefaultRegTypes());
    }

    void listOwnsEverything()
    {
        auto* c = new CommConnect;
        // A QPointer turns null when its object is destroyed, so ownership can be checked after
        // the delete without touching freed memory.
        QPointer<HConnect> entry = c->connects[2];
        QPointer<COMParam> com = entry->comParam;
        QPointer<ExtendCommParam> link = entry->extendParam;
        QCOMPARE(entry->parent(), c);
        QCOMPARE(com->parent(), entry.data());
        delete c;
        QVERIFY(entry.isNull());
        QVERIFY(com.isNull());
        QVERIFY(link.isNull());
    }

    void regTypeEquality_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("field %d differs", i) << i;
    }
    void regTypeEquality()
    {
        QFETCH(int, field);
        const StcRegType a{5, "D_Bit", 10, 0, 8511};
        StcRegType b = a;
        QVERIFY(a == b);
        // Each row changes exactly one field of an equal copy, so a comparison that leaves a field
        // out fails in the row naming that field. Both operators are checked.
        switch (field) {
        case 0: b.kind = 2; break;
        case 1: b.name = "D"; break;
        case 2: b.radix = 8; break;
        case 3: b.minimum = 1; break;
        case 4: b.maximum = 8510; break;
        }
        QVERIFY(!(a == b));
        QVERIFY(a != b);
    }

    void everyFieldRoundTrips()
    {
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        CommConnect c;
        c.disconnectOnLoss = true;
        c.disconnectRetries = 200;
        int n = 0;
        for (HConnect* h : c.connects) {
            ++n;
            // The panel memory is enabled by default and the others are not, so each entry ends up
            // with the opposite of its default. Entry 0 is therefore expected as 0 below.
            h->enabled = !h->enabled;
            // Gives 249 down to 245, all above 127: a signed byte on the way would bring them back
            // negative.
            h->number = 250 - n;
            h->name = QString::fromUtf8("设备%1").arg(n);
            h->port = "COM2";
            h->firm = "MITSUBISHI(三菱)";
            h->model = "FX3U";
            h->portKind = 200;
            h->comParam->serialType = "RS232";
            h->comParam->baudRate = 14400;   // no panel index, kept as it is
            h->comParam->dataBits = 8;
            h->comParam->stopBits = 2;
            h->comParam->parity = 3;
            h->ethernetParam->ipAddress = QHostAddress("10.0.0." + QString::number(n));
            // Beyond the range of the signed 16-bit stream field, yet it has to come back as
            // 50000.
            h->ethernetParam->port = 50000;
            h->extendParam->hmiStation = 255;
            h->extendParam->deviceStation = 31;
            h->extendParam->delay = -7;
            h->extendParam->timeout = 30000;
            h->extendParam->retries = 9;
            h->extendParam->blockGap = 250;
            h->extendParam->multiStation = true;
            h->extendParam->readLength = 240;
            h->extendParam->writeLength = 64;
            h->regTypes = {StcRegType{3, "DB", 10, 0, 4000000000u}, StcRegType{4, "R", 16, 16, 65535}};
            // Set to other values than the defaults, so that the end of the test can show that a
            // load puts the defaults back.
            h->canParam->speed = "250K";
            h->canParam->sendPeriod = 20;
        }
        const QByteArray bytes = Save(c);

        ConnFields first;
        first.enabled = 0;
        first.number = 249;
        first.name = QString::fromUtf8("设备1");
        first.port = "COM2";
        first.firm = QString::fromUtf8("MITSUBISHI(三菱)");
        first.model = "FX3U";
        first.portKind = 200;
        first.serialType = "RS232";
        first.baudRate = 14400;
        first.dataBits = 8;
        first.stopBits = 2;
        first.parity = "Odd";
        first.ip = "10.0.0.1";
        first.tcpPort = qint16(50000);
        first.hmiStation = 255;
        first.deviceStation = 31;
        first.delay = -7;
        first.timeout = 30000;
        first.retries = 9;
        first.blockGap = 250;
        first.readLength = 240;
        first.writeLength = 64;
        first.multiStation = true;
        first.rows = {{3, "DB", 10, 0, qint32(4000000000u)}, {4, "R", 16, 16, 65535}};
        // One record under a count of 5 gives just the start of the saved list. Entry 0 is
        // compared with hand-written bytes this way.
        const QByteArray head = ListBytes({first}, 1, 200, 5);
        QCOMPARE(bytes.left(head.size()), head);

        CommConnect back;
        QCOMPARE(Load(back, bytes), QDataStream::Ok);
        // Saving the loaded list again must give the same bytes, which covers the other four
        // entries without listing their fields.
        QCOMPARE(Save(back), bytes);
        QCOMPARE(back.disconnectRetries, 200);
        const HConnect& h = *back.connects[0];
        QCOMPARE(h.enabled, false);
        QCOMPARE(h.number, 249);
        QCOMPARE(h.portKind, 200);
        QCOMPARE(h.comParam->baudRate, 14400);
        QCOMPARE(h.comParam->parity, 3);
        QCOMPARE(h.ethernetParam->ipAddress, QHostAddress("10.0.0.1"));
        QCOMPARE(h.ethernetParam->port, quint16(50000));
        QCOMPARE(h.extendParam->delay, qint16(-7));
        QCOMPARE(h.regTypes.size(), 2);   // also the panel memory's default rows are gone
        QCOMPARE(h.regTypes[0].maximum, 4000000000u);

        // the CAN settings are not stored: a load leaves their defaults, also
        // in the list that saved them
        QCOMPARE(Load(c, bytes), QDataStream::Ok);
        QCOMPARE(c.connects[4]->canParam->speed, QString("100K"));
        QCOMPARE(c.connects[4]->canParam->sendPeriod, 0);
    }

    void parityTravelsAsText_data()
    {
        QTest::addColumn<int>("parity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("back");
        // A parity of 1 is written as None and None is read as 0, so this value does not survive a
        // save and a load.
        QTest::newRow("1 has no name") << 1 << "None" << 0;
        QTest::newRow("space") << 4 << "Space" << 4;
    }
    void parityTravelsAsText()
    {
        QFETCH(int, parity);
        QFETCH(QString, text);
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        HConnect h;
        h.comParam->parity = parity;
        QByteArray bytes;
        {
            QDataStream s(&bytes, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            QCOMPARE(h.SaveToStream(s), 0);
        }
        // The lone HConnect above has the defaults listed in ConnFields, so only the parity text
        // has to be set on the expected side.
        ConnFields f;
        f.parity = text;
        QByteArray expected;
        {
            QDataStream s(&expected, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            WriteRecord(s, f);
        }
        QCOMPARE(bytes, expected);
        HConnect back;
        // Neither 0 nor 4, the two expected results, so a load that leaves the parity alone would
        // be noticed.
        back.comParam->parity = 5;
        QDataStream in(bytes);
        PanelFormat::Pin(in);
        QCOMPARE(back.LoadFromStream(in, ReadingContext()), 0);
        QTEST(back.comParam->parity, "back");
    }

    // Older projects lack the read length (before V102T01, asked by ordinals
    // with a missing key counting as 0) and the write length (before V109T03,
    // asked by the comparison that counts a missing key as equal).
    void olderForms_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("hasReadLength");
        QTest::addColumn<bool>("hasWriteLength");
        QTest::newRow("V101: neither") << "V101" << false << false;
        // Ordinal 10 equals the first gate, which is enough to have the read length, but it is
        // below the 90 of the second gate.
        QTest::newRow("V102T01: read length") << "V102T01" << true << false;
        QTest::newRow("V109T03: both") << "V109T03" << true << true;
        QTest::newRow("V110: both") << "V110" << true << true;
        // The missing key counts as 0 at the first gate, below 10, so there is no read length; at
        // the second it counts as equal, so the write length is there.
        QTest::newRow("unlisted: write length only") << "V0XX" << false << true;
    }
    void olderForms()
    {
        QFETCH(QString, project);
        QFETCH(bool, hasReadLength);
        QFETCH(bool, hasWriteLength);
        ScopedVersionTable table(ConnectionOrdinals, project);

        // The record of connection 1 is loaded as the only one and lands in entry 0: the position
        // in the stream decides, not the stored number.
        ConnFields f = DefaultSet()[1];
        f.enabled = 2;   // any non-zero byte is true
        f.readLength = 77;
        f.writeLength = 33;
        f.multiStation = true;
        f.rows = {{2, "D", 10, 0, 7999}};
        const QByteArray bytes = WithTrailer(ListBytes({f}, 1, 9, 1, hasReadLength, hasWriteLength));

        CommConnect c;
        // These values differ from the stored 77 and 33 and from the defaults, so the test can
        // tell a field that was read from one that was reset or left alone.
        c.connects[0]->extendParam->readLength = 50;
        c.connects[0]->extendParam->writeLength = 8;
        qint32 trailer = 0;
        QCOMPARE(Load(c, bytes, &trailer), QDataStream::Ok);
        QCOMPARE(trailer, qint32(0x5A5A1234));   // every byte of the record consumed

        const HConnect& h = *c.connects[0];
        QCOMPARE(c.disconnectOnLoss, true);
        QCOMPARE(c.disconnectRetries, 9);
        QCOMPARE(h.enabled, true);
        QCOMPARE(h.name, QString::fromUtf8("连接1"));
        // The two absent fields behave differently: a missing read length is set to 100, while a
        // missing write length keeps the 8 the entry held.
        QCOMPARE(int(h.extendParam->readLength), hasReadLength ? 77 : 100);
        QCOMPARE(int(h.extendParam->writeLength), hasWriteLength ? 33 : 8);
        QCOMPARE(h.extendParam->multiStation, true);
        QCOMPARE(h.regTypes.size(), 1);
        QCOMPARE(h.regTypes[0], (StcRegType{2, "D", 10, 0, 7999}));
        // entries without a stored record keep what they held
        QCOMPARE(c.connects[1]->name, QString::fromUtf8("连接1"));
        QCOMPARE(c.connects[3]->extendParam->timeout, qint16(1000));
    }

    void oddValuesInRecord()
    {
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        ConnFields f;
        f.parity = "Foo";
        f.ip = "not an address";
        CommConnect c;
        // Values other than the defaults show what a load does with text it cannot use: an unknown
        // parity becomes 0, while an unreadable address leaves the old one in place.
        c.connects[1]->comParam->parity = 3;
        c.connects[1]->ethernetParam->ipAddress = QHostAddress("10.1.1.1");
        QCOMPARE(Load(c, ListBytes({DefaultSet()[0], f})), QDataStream::Ok);
        QCOMPARE(c.connects[1]->comParam->parity, 0);
        QCOMPARE(c.connects[1]->ethernetParam->ipAddress, QHostAddress("10.1.1.1"));
    }

    // A stream naming more connections than the project holds: the five
    // entries are read, the rest is read past so that what follows the list
    // is still found.
    void surplusConnectionsReadAndDropped()
    {
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        QList<ConnFields> seven = DefaultSet();
        ConnFields extra;
        extra.name = "extra";
        seven << extra << extra;
        // The name marks the last record that has an entry. If a surplus record were written over
        // entry 4, its name would be "extra".
        seven[4].name = "fifth";
        CommConnect c;
        qint32 trailer = 0;
        QCOMPARE(Load(c, WithTrailer(ListBytes(seven)), &trailer), QDataStream::Ok);
        QCOMPARE(trailer, qint32(0x5A5A1234));
        QCOMPARE(c.connects.size(), 5);
        QCOMPARE(c.connects[4]->name, QString("fifth"));
    }

    void damagedStreamsStopCleanly()
    {
        ScopedVersionTable table(ConnectionOrdinals, "V110");
        const QByteArray full = Save(CommConnect());
        // Cuts the stream at every length from nothing to one byte short. Each cut must give a
        // status other than Ok and leave five entries. The list is new each time, so nothing
        // carries over from the cut before.
        for (int len = 0; len < full.size(); ++len) {
            CommConnect c;
            QVERIFY2(Load(c, full.left(len)) != QDataStream::Ok, qPrintable(QString::number(len)));
            QCOMPARE(c.connects.size(), 5);
        }

        // a name claiming 2 GB, and a list claiming 255 connections of 255 rows
        QByteArray huge = QByteArray::fromHex("00" "03" "01" "01" "01" "7FFFFFF0") + QByteArray(64, 'x');
        CommConnect c;
        // Only 64 bytes follow the claimed name length, so the load has to end in a failure.
        QVERIFY(Load(c, huge) != QDataStream::Ok);
        QByteArray counts = QByteArray::fromHex("00" "03" "FF");
        CommConnect d;
        // ReadPastEnd, not ReadCorruptData, means that LoadFromStream() itself returned 0 and the
        // shortage shows only in the stream's status.
        QCOMPARE(Load(d, counts), QDataStream::ReadPastEnd);
        QCOMPARE(d.connects.size(), 5);
    }
};

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
