// The address record's stream form, its version gate and the offset helper.
#include "PanelFormat.h"
#include "StcAddr.h"
#include "StcRegTriple.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "Utility.h"

#include <QtTest>


namespace {
// Bytes of a QString in a Qt data stream: length in bytes, then UTF-16
// big-endian; a null string (what a default-constructed field holds) is
// 0xFFFFFFFF alone.
QByteArray StreamString(const QString& s)
{
    QByteArray out;
    if (s.isNull())
        return QByteArray::fromHex("FFFFFFFF");
    // "D" gives the length 00000002 and then 0044. An empty string that is not null takes this
    // path too and gives four zero bytes.
    const quint32 len = quint32(s.size() * 2);
    out.append(char(len >> 24)).append(char(len >> 16)).append(char(len >> 8)).append(char(len));
    for (QChar c : s)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return out;
}

// The stream is pinned before the first write, just as in Read(), so both sides use the same
// settings.
QByteArray Write(const StcAddr& a)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << a;
    return bytes;
}

StcAddr Read(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    StcAddr a;
    // Preset so that a load which never reaches the last field can be told from one that read an
    // empty text.
    a.addrText = "untouched";
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    a.LoadFromStream(s, ReadingContext());
    if (status)
        *status = s.status();
    return a;
}
} // namespace

class TestStcAddr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // V110 has a higher ordinal than V103T01, which selects the new form. The bytes are the word
    // flag, the connection, the HW flag and the two-byte station, whose default is 2, followed by
    // two null strings.
    void defaultsStreamFromFieldTable()
    {
        ScopedVersionTable table({{"V103T01", 10}, {"V110", 50}}, "V110");
        const QByteArray expected = QByteArray::fromHex("00" "00" "00" "0002") + StreamString(QString())
                                    + StreamString(QString());
        QCOMPARE(Write(StcAddr()), expected);
    }

    void newFormRoundTrip()
    {
        ScopedVersionTable table({{"V103T01", 10}, {"V110", 50}}, "V110");
        StcAddr a;
        // The numeric fields next to each other differ, so swapped fields would show. Station 300
        // is 0x012C and needs both of its bytes.
        a.wordFlag = true;
        a.connection = 2;
        a.hwFlag = 1;
        a.station = 300;
        a.regName = "D";
        a.addrText = "100";
        const QByteArray bytes = Write(a);
        // connection before the HW flag
        QCOMPARE(bytes.left(5), QByteArray::fromHex("01" "02" "01" "012C"));
        QCOMPARE(bytes.mid(5), StreamString("D") + StreamString("100"));
        QCOMPARE(Read(bytes), a);
    }

    // Old projects carry five fields: no HW flag and a one-byte station.
    void oldFormFixture_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<VersionOrdinals>("ordinals");
        QTest::addColumn<bool>("oldForm");
        const VersionOrdinals both = {{"V103T01", 10}, {"V102T06", 5}};
        // The old form applies when the project's ordinal is below that of V103T01, or when the
        // project is not listed. An equal ordinal already means the new form.
        QTest::newRow("older project") << "V102T06" << both << true;
        QTest::newRow("unlisted project") << "1.0" << both << true;
        QTest::newRow("same version") << "V103T01" << both << false;
        // Without V103T01 in the table there is nothing to compare with, and the new form is used.
        QTest::newRow("reference unlisted")
            << "V102T06" << VersionOrdinals{{"V102T06", 5}} << false;
    }
    void oldFormFixture()
    {
        QFETCH(QString, project);
        QFETCH(VersionOrdinals, ordinals);
        QFETCH(bool, oldForm);
        ScopedVersionTable table(ordinals, project);
        // The old form reads flag 1, connection 3 and station 0xC8 = 200. Read as the new form, C8
        // becomes the HW flag and the station takes the first two bytes of the length of "M". The
        // name's length is then 0x0002004D, far more than the bytes hold.
        const QByteArray oldBytes = QByteArray::fromHex("01" "03" "C8") + StreamString("M") + StreamString("12");
        QDataStream::Status status;
        const StcAddr a = Read(oldBytes, &status);
        if (oldForm) {
            QCOMPARE(status, QDataStream::Ok);
            QCOMPARE(a.wordFlag, true);
            QCOMPARE(int(a.connection), 3);
            QCOMPARE(int(a.station), 200);
            // The old form stores no HW flag, so it has to come out as 0.
            QCOMPARE(int(a.hwFlag), 0);
            QCOMPARE(a.regName, QString("M"));
            QCOMPARE(a.addrText, QString("12"));
        } else {
            // read as six fields, the bytes do not fit: the stream reports it
            QVERIFY(status != QDataStream::Ok || a.addrText != "12");
        }
    }

    void truncatedStreamIsReported()
    {
        ScopedVersionTable table({{"V103T01", 10}, {"V110", 50}}, "V110");
        StcAddr a;
        a.regName = "D";
        a.addrText = "100";
        QDataStream::Status status;
        // Nine bytes hold the five fixed ones and the four-byte length of "D", so the stream ends
        // just before the character.
        Read(Write(a).left(9), &status);
        QCOMPARE(status, QDataStream::ReadPastEnd);
    }

    void tripleStreamsThreeInt16()
    {
        StcRegTriple t;
        // Two default objects must be equal, which would not be certain if a field were left
        // uninitialised.
        QCOMPARE(t, StcRegTriple());
        // The value exceeds the signed 16-bit range. The cast makes it negative but keeps the
        // bits, so 8402 is written.
        t.attribute = qint16(0x8402);
        t.address = 100;
        t.sendCode = 0x2003;
        QByteArray bytes;
        {
            // Not pinned: QDataStream is big-endian by default, which the expected bytes rely on.
            QDataStream s(&bytes, QIODevice::WriteOnly);
            s << t;
        }
        QCOMPARE(bytes, QByteArray::fromHex("8402" "0064" "2003"));
        StcRegTriple back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(back, t);
    }

    void offsetBitAddr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // With a dot, only the part after it moves. It does not carry into the word, so 12.7 plus
        // 1 gives 12.8.
        QTest::newRow("bit of word") << "100.3" << 2 << "100.5";
        QTest::newRow("no carry") << "12.7" << 1 << "12.8";
        QTest::newRow("plain number") << "100" << 2 << "102";
        // Text that is not a plain decimal number comes back as it was.
        QTest::newRow("hex unchanged") << "A5" << 1 << "A5";
        QTest::newRow("empty unchanged") << "" << 1 << "";
        QTest::newRow("negative offset") << "10" << -3 << "7";
    }
    void offsetBitAddr()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        StcAddr a;
        a.regName = "M";
        a.connection = 1;
        a.addrText = text;
        // The result is a separate address in which only the text differs; register name and
        // connection carry over.
        const StcAddr b = Utility::OffsetBitAddr(a, n);
        QCOMPARE(b.addrText, expected);
        QCOMPARE(b.regName, a.regName);
        QCOMPARE(b.connection, a.connection);
    }
};

QTEST_MAIN(TestStcAddr)
#include "tst_stcaddr.moc"
