// Status words, PLC control, clock synchronisation and project password:
// their stream forms in HMIConfig.vmt, every version gate of the readers, the
// frame-file lookup of old projects and damaged streams.
#include "ClockSync.h"
#include "EditorGlobals.h"
#include "HMIStatus.h"
#include "PLCControl.h"
#include "PrjEncrypt.h"
#include "StreamBytes.h"
#include "TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The ordinals rise in version order. V999 is left out, which the unknown-version row of the gate
// test needs.
const VersionOrdinals StatusrecordsOrdinals = {{"V102", 10}, {"V103T01", 20}, {"V103T02", 30}, {"V103T03", 35},
                                  {"V103T04", 40}, {"V104", 50},  {"V106", 60},    {"V107", 70},
                                  {"V108", 80},    {"V109", 90},  {"V110", 100}};

// An address as the short form stores it.
struct ShortAddr
{
    // Tests fill this struct by position, as in {true, 1, "D", "100"}, so the members must keep
    // this order, which is also the stream order.
    bool word = false;
    qint8 connection = 0;
    QString reg;
    QString text;
};

// Writes the expected bytes by hand: flag, connection, register and text. HW flag and station have
// no place here, unlike in the recipe components.
void WriteShort(QDataStream& s, const ShortAddr& a)
{
    s << a.word << a.connection << a.reg << a.text;
}

// Leaves HW flag and station at the constructor's values, 0 and 2. Comparing a loaded address with
// this result therefore suits the short form, which stores neither.
StcAddr MakeAddr(const ShortAddr& a)
{
    StcAddr addr;
    addr.wordFlag = a.word;
    addr.connection = quint8(a.connection);
    addr.regName = a.reg;
    addr.addrText = a.text;
    return addr;
}

// Points g_SaveDir at a temporary save folder for the test's lifetime.
class ScopedSaveDir
{
public:
    // The old path is saved in the initialiser list, before the body overwrites the global.
    ScopedSaveDir()
        : m_Old(g_SaveDir)
    {
        g_SaveDir = m_Dir.path();
    }
    // The body runs before the members are destroyed, so g_SaveDir is back at its old value before
    // QTemporaryDir deletes the folder.
    ~ScopedSaveDir() { g_SaveDir = m_Old; }

    // Creates an empty file, as the frame lookup is tested by names alone. The parent folders have
    // to be made first because opening a file does not create them.
    void AddFile(const QString& relative) const
    {
        const QString path = m_Dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
    // Lets a test create a folder whose name looks like a frame file.
    void AddFolder(const QString& relative) const { QDir().mkpath(m_Dir.filePath(relative)); }

private:
    QTemporaryDir m_Dir;
    QString m_Old;
};

// PLCControl takes a panel name and a reading context, so it has its own loader here. The returned
// code and the stream status are separate results: a truncated stream returns 0 with a bad status,
// while a project without frame files returns 3.
int LoadPlc(PLCControl& record, const QByteArray& bytes, QDataStream::Status* status = nullptr,
            bool* atEnd = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    // The panel name selects the folder for the frame lookup, so tests must place their files
    // under HMI1.
    const int result = record.LoadFromStream(s, QStringLiteral("HMI1"), ReadingContext());
    if (status)
        *status = s.status();
    if (atEnd)
        *atEnd = s.atEnd();
    return result;
}

// The first four items of the PLC control stream, with set values.
void WritePlcHead(QDataStream& s)
{
    // These items are the same in each version the gate test covers. The values must stay in step
    // with CheckPlcHead and FillPlc.
    s << true;
    WriteShort(s, {true, 1, "D", "100"});
    s << false;
    WriteShort(s, {true, 0, "HW", "20"});
    s << true;
    WriteShort(s, {true, 2, "SD", "8001"});
    s << true;   // word-controlled frame switching
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the calling
// function goes on with its next line.
void CheckPlcHead(const PLCControl& p)
{
    QCOMPARE(p.ctrlChangeRecipe, true);
    QCOMPARE(p.addrChangeRecipe, MakeAddr({true, 1, "D", "100"}));
    // The one false flag among true ones reveals flags that were read in the wrong order.
    QCOMPARE(p.ctrlWriteRecipe, false);
    QCOMPARE(p.addrWriteRecipe, MakeAddr({true, 0, "HW", "20"}));
    QCOMPARE(p.ctrlCurGrade, true);
    QCOMPARE(p.addrCtrlCurGrade, MakeAddr({true, 2, "SD", "8001"}));
    QCOMPARE(p.wordSwFrame, true);
}

// A full PLC control record of the current version and its bytes from the field table.
void FillPlc(PLCControl& p)
{
    p.ctrlChangeRecipe = true;
    p.addrChangeRecipe = MakeAddr({true, 1, "D", "100"});
    // ctrlWriteRecipe is not set and stays false, matching the second flag of WritePlcHead. The
    // address is filled all the same, so it must be stored even when its flag is off.
    p.addrWriteRecipe = MakeAddr({true, 0, "HW", "20"});
    p.ctrlCurGrade = true;
    p.addrCtrlCurGrade = MakeAddr({true, 2, "SD", "8001"});
    p.wordSwFrame = true;
    StcWordSwFrame w1;
    w1.addr = MakeAddr({true, 1, "D", "200"});
    w1.autoReset = true;
    w1.switchType = 1;
    StcWordSwFrame w2;
    w2.addr = MakeAddr({true, 3, "D", "300"});
    w2.switchType = 2;
    p.wordSwFrameList = {w1, w2};
    p.bitSwFrame = true;
    StcBitSwFrame b1;
    b1.addr = MakeAddr({false, 1, "M", "5"});
    b1.condition = false;
    b1.autoReset = true;
    // Above 127 to catch a signed read: the byte 0xC8 would become -56.
    b1.frameIndex = 200;
    b1.frameNo = "012";
    b1.switchType = 1;
    // Apart from the address this entry keeps its constructor values: condition true, auto reset
    // false, index 0, number "000" and type 0, as the last line of FullPlcBytes spells out.
    StcBitSwFrame b2;
    b2.addr = MakeAddr({false, 0, "HW_Bit", "3.4"});
    p.bitSwFrameList = {b1, b2};
}

// Must describe the same record as FillPlc, entry for entry; a change to one needs the same change
// in the other.
QByteArray FullPlcBytes()
{
    return StreamBytes([](QDataStream& s) {
        WritePlcHead(s);
        // The flag for word switches was the last item of the head, so the list starts directly
        // with its one-byte count.
        s << qint8(2);
        WriteShort(s, {true, 1, "D", "200"});
        s << true << qint8(1);
        WriteShort(s, {true, 3, "D", "300"});
        s << false << qint8(2);
        // The first value is the flag for bit switches and the second the length of their list.
        s << true << qint8(2);
        WriteShort(s, {false, 1, "M", "5"});
        s << false << true << qint8(200) << QString("012") << qint8(1);
        WriteShort(s, {false, 0, "HW_Bit", "3.4"});
        s << true << false << qint8(0) << QString("000") << qint8(0);
    });
}

// Applies the password scramble of the stored form: XOR with 0x5A + 37 * position.
QByteArray Scrambled(QByteArray bytes)
{
    // The key is cut to one byte: position 0 uses 0x5A, position 1 0x7F, and position 5 gives 275,
    // which is 0x13. XOR undoes itself, so the same function also restores the text. It works on a
    // copy because the array is passed by value.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ quint8(0x5A + 37 * i));
    return bytes;
}

// After the first flag come two halves of equal structure, one for writing and one for reading the
// time: flag, address, trigger mode, interval, trigger address and auto reset. The intervals are
// parameters because a load followed by a save can change them.
QByteArray ClockBytes(qint16 writeInterval, qint16 readInterval)
{
    return StreamBytes([&](QDataStream& s) {
        s << true << true;
        WriteShort(s, {true, 1, "D", "500"});
        s << true << writeInterval;
        WriteShort(s, {false, 1, "M", "7"});
        s << true;
        s << false;
        WriteShort(s, {true, 0, "HW", "30"});
        s << false << readInterval;
        WriteShort(s, {false, 0, QString(), QString()});
        s << false;
    });
}
} // namespace

// A test that streams a record first puts a ScopedVersionTable in place, since the readers choose
// the stored form by the project version it sets. QtTest runs a slot once for each row of the slot
// with the same name and the suffix _data.
class TestStatusRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsStreamAsFieldTables()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        // The strings are null, not merely empty. QDataStream writes the two differently, a null
        // string as length 0xFFFFFFFF and an empty one as length 0, so this also pins how the
        // defaults are initialised.
        const ShortAddr emptyWord{true, 0, QString(), QString()};
        const ShortAddr emptyBit{false, 0, QString(), QString()};
        QCOMPARE(SaveBytes(HMIStatus()), StreamBytes([&](QDataStream& s) {
                     for (int i = 0; i < 4; ++i) {
                         s << false;
                         WriteShort(s, emptyWord);
                     }
                 }));
        QCOMPARE(SaveBytes(PLCControl()), StreamBytes([&](QDataStream& s) {
                     for (int i = 0; i < 3; ++i) {
                         s << false;
                         WriteShort(s, emptyWord);
                     }
                     // Both switch lists are empty, leaving just a flag and a zero count for each.
                     s << false << qint8(0) << false << qint8(0);
                 }));
        QCOMPARE(SaveBytes(ClockSync()), StreamBytes([&](QDataStream& s) {
                     s << false << false;
                     WriteShort(s, emptyWord);
                     // 60 is the interval a new record starts with, in both halves.
                     s << false << qint16(60);
                     WriteShort(s, emptyBit);
                     s << false << false;
                     WriteShort(s, emptyWord);
                     s << false << qint16(60);
                     WriteShort(s, emptyBit);
                     s << false;
                 }));
        // an empty password is an empty (not a null) byte array
        QCOMPARE(SaveBytes(PrjEncrypt()), QByteArray::fromHex("00" "00000000"));
    }

    void hmiStatusRoundTrip()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        HMIStatus status;
        status.enCurFrameID = true;
        status.addrCurFrameID = MakeAddr({true, 1, "D", "10"});
        // Its enable flag stays off, so this shows that the address is stored and read back even
        // while disabled.
        status.addrCurRecipeID = MakeAddr({true, 2, "D", "11"});
        // The reverse case: enabled, but with an address that is still empty.
        status.enCurUserGrade = true;
        status.enCurLang = true;
        status.addrCurLang = MakeAddr({true, 0, "HW", "12"});
        const QByteArray golden = StreamBytes([](QDataStream& s) {
            s << true;
            WriteShort(s, {true, 1, "D", "10"});
            s << false;
            WriteShort(s, {true, 2, "D", "11"});
            s << true;
            WriteShort(s, {true, 0, QString(), QString()});
            s << true;
            WriteShort(s, {true, 0, "HW", "12"});
        });
        // Saving and loading are each compared with the hand-made bytes, so a reader and a writer
        // that are wrong in the same way cannot hide each other.
        QCOMPARE(SaveBytes(status), golden);

        HMIStatus loaded;
        bool atEnd = false;
        QCOMPARE(LoadBytes(loaded, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(loaded.enCurFrameID, true);
        QCOMPARE(loaded.addrCurFrameID, status.addrCurFrameID);
        QCOMPARE(loaded.enCurRecipeID, false);
        QCOMPARE(loaded.addrCurRecipeID, status.addrCurRecipeID);
        QCOMPARE(loaded.enCurUserGrade, true);
        QCOMPARE(loaded.addrCurUserGrade, status.addrCurUserGrade);
        QCOMPARE(loaded.enCurLang, true);
        QCOMPARE(loaded.addrCurLang, status.addrCurLang);
    }

    void clockSyncStream_data()
    {
        QTest::addColumn<qint16>("storedWrite");
        QTest::addColumn<qint16>("storedRead");
        QTest::addColumn<int>("writeInterval");
        QTest::addColumn<int>("readInterval");
        QTest::newRow("plain intervals") << qint16(5) << qint16(255) << 5 << 255;
        // The stream has 16 bits for an interval and the record keeps the low byte: 0x013C is 316
        // and becomes 0x3C, which is 60, and -1 becomes 0xFF, which is 255.
        QTest::newRow("high byte dropped") << qint16(0x013C) << qint16(-1) << 60 << 255;
    }
    void clockSyncStream()
    {
        QFETCH(qint16, storedWrite);
        QFETCH(qint16, storedRead);
        QFETCH(int, writeInterval);
        QFETCH(int, readInterval);
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        const QByteArray golden = ClockBytes(storedWrite, storedRead);

        ClockSync clock;
        bool atEnd = false;
        QCOMPARE(LoadBytes(clock, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(clock.dnldSysTime, true);
        QCOMPARE(clock.writeTime, true);
        QCOMPARE(clock.writeAddr, MakeAddr({true, 1, "D", "500"}));
        QCOMPARE(clock.writeMode.triggerMode, true);
        QCOMPARE(int(clock.writeMode.interval), writeInterval);
        QCOMPARE(clock.writeMode.triggerAddr, MakeAddr({false, 1, "M", "7"}));
        QCOMPARE(clock.writeMode.autoReset, true);
        QCOMPARE(clock.readTime, false);
        QCOMPARE(clock.readAddr, MakeAddr({true, 0, "HW", "30"}));
        QCOMPARE(clock.readMode.triggerMode, false);
        QCOMPARE(int(clock.readMode.interval), readInterval);
        // The stored strings are null and the flag is false, so the result has to equal a
        // default-constructed address.
        QCOMPARE(clock.readMode.triggerAddr, StcAddr());
        QCOMPARE(clock.readMode.autoReset, false);

        // the writer carries the byte value as int16
        QCOMPARE(SaveBytes(clock), ClockBytes(qint16(writeInterval), qint16(readInterval)));
    }

    void plcControlStream()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        ScopedSaveDir save;   // no frame files: the current form needs none
        PLCControl plc;
        FillPlc(plc);
        const QByteArray golden = FullPlcBytes();
        QCOMPARE(SaveBytes(plc), golden);

        PLCControl loaded;
        // One old entry in each list makes the size checks below fail if loading appends.
        loaded.wordSwFrameList << StcWordSwFrame();   // lists are replaced, not appended to
        loaded.bitSwFrameList << StcBitSwFrame();
        QDataStream::Status status;
        bool atEnd = false;
        QCOMPARE(LoadPlc(loaded, golden, &status, &atEnd), 0);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(atEnd);
        CheckPlcHead(loaded);
        // Has to come before the loop: a failed comparison leaves the test, so the loop never
        // indexes a list that is too short.
        QCOMPARE(loaded.wordSwFrameList.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(loaded.wordSwFrameList[i].addr, plc.wordSwFrameList[i].addr);
            QCOMPARE(loaded.wordSwFrameList[i].autoReset, plc.wordSwFrameList[i].autoReset);
            QCOMPARE(loaded.wordSwFrameList[i].switchType, plc.wordSwFrameList[i].switchType);
        }
        QCOMPARE(loaded.bitSwFrame, true);
        QCOMPARE(loaded.bitSwFrameList.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const StcBitSwFrame& a = loaded.bitSwFrameList[i];
            const StcBitSwFrame& b = plc.bitSwFrameList[i];
            QCOMPARE(a.addr, b.addr);
            QCOMPARE(a.condition, b.condition);
            QCOMPARE(a.autoReset, b.autoReset);
            QCOMPARE(a.frameIndex, b.frameIndex);
            QCOMPARE(a.frameNo, b.frameNo);
            QCOMPARE(a.switchType, b.switchType);
        }
    }

    // The short form has no room for the HW flag and the station: an address
    // comes back with the constructor's values, whatever the record held.
    void shortFormDropsStationAndHwFlag_data()
    {
        // An index into the array of addresses in the test; the rows and that array must keep the
        // same order.
        QTest::addColumn<int>("place");
        QTest::newRow("status word") << 0;
        QTest::newRow("plc control address") << 1;
        QTest::newRow("word switch") << 2;
        QTest::newRow("bit switch") << 3;
        QTest::newRow("clock address") << 4;
        QTest::newRow("clock trigger bit") << 5;
    }
    void shortFormDropsStationAndHwFlag()
    {
        QFETCH(int, place);
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        HMIStatus status, statusIn;
        PLCControl plc, plcIn;
        ClockSync clock, clockIn;
        plc.wordSwFrameList << StcWordSwFrame();
        plc.bitSwFrameList << StcBitSwFrame();
        // The pointers are taken after both lists have been filled, since a later append could
        // move the entries and leave the pointers dangling.
        StcAddr* saved[] = {&status.addrCurRecipeID, &plc.addrWriteRecipe, &plc.wordSwFrameList[0].addr,
                            &plc.bitSwFrameList[0].addr, &clock.readAddr, &clock.writeMode.triggerAddr};
        StcAddr& addr = *saved[place];
        // Places 3 and 5 are the bit switch and the trigger bit, so these two get a bit address
        // and the others a word address.
        addr = MakeAddr({place != 3 && place != 5, 3, "D", "42"});
        addr.hwFlag = 1;
        addr.station = 5;
        // Built through MakeAddr, so it has HW flag 0 and station 2 and not the 1 and 5 just set.
        const StcAddr expected = MakeAddr({addr.wordFlag, 3, "D", "42"});

        // the bytes are those of the same address at station 2 without the HW flag
        auto bytesOf = [&] {
            // Captures by reference, so each call saves the records as they are at that moment.
            // The second call below thus sees the changed address.
            if (place == 0)
                return SaveBytes(status);
            if (place <= 3)
                return SaveBytes(plc);
            return SaveBytes(clock);
        };
        // Must be saved before the two fields are reset, otherwise the comparison would hold the
        // bytes against themselves.
        const QByteArray withStation = bytesOf();
        addr.hwFlag = 0;
        addr.station = 2;
        QCOMPARE(withStation, bytesOf());

        // a loaded address gets station 2 and HW flag 0 even over other values
        QDataStream::Status result;
        StcAddr* loaded = nullptr;
        if (place == 0) {
            // Other values are planted first, so the test fails if loading merely leaves the two
            // fields untouched.
            statusIn.addrCurRecipeID.station = 7;
            statusIn.addrCurRecipeID.hwFlag = 1;
            result = LoadBytes(statusIn, withStation);
            loaded = &statusIn.addrCurRecipeID;
        } else if (place <= 3) {
            // Only the fixed address can be prepared like this; the addresses in the two lists
            // belong to entries that loading creates.
            plcIn.addrWriteRecipe.station = 7;
            plcIn.addrWriteRecipe.hwFlag = 1;
            LoadPlc(plcIn, withStation, &result);
            // Both sizes are checked before the pointer to a list entry is taken.
            QCOMPARE(plcIn.wordSwFrameList.size(), 1);
            QCOMPARE(plcIn.bitSwFrameList.size(), 1);
            loaded = place == 1 ? &plcIn.addrWriteRecipe
                : place == 2    ? &plcIn.wordSwFrameList[0].addr
                                : &plcIn.bitSwFrameList[0].addr;
        } else {
            clockIn.readAddr.station = 7;
            clockIn.readAddr.hwFlag = 1;
            clockIn.writeMode.triggerAddr.station = 7;
            clockIn.writeMode.triggerAddr.hwFlag = 1;
            result = LoadBytes(clockIn, withStation);
            loaded = place == 4 ? &clockIn.readAddr : &clockIn.writeMode.triggerAddr;
        }
        QCOMPARE(result, QDataStream::Ok);
        QCOMPARE(*loaded, expected);
        // Checked one by one so that the result does not depend on what the comparison of whole
        // addresses covers, and a failure names the field.
        QCOMPARE(loaded->station, qint16(2));
        QCOMPARE(loaded->hwFlag, quint8(0));
    }

    // Old forms of the PLC control record, built from the field table with
    // the parts each version stored.
    void plcControlVersionGates_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("singleWord");       // before V104: one word switch, no count
        QTest::addColumn<bool>("wordAutoReset");    // stored auto reset of word switches
        QTest::addColumn<bool>("frameNoStored");    // from V103T04
        QTest::addColumn<bool>("typeStored");       // from V104
        QTest::newRow("V103T01") << "V103T01" << true << false << false << false;
        QTest::newRow("V103T02") << "V103T02" << true << true << false << false;
        QTest::newRow("V103T03") << "V103T03" << true << true << false << false;
        QTest::newRow("V103T04") << "V103T04" << true << true << true << false;
        // Auto reset of word switches is no simple "from version X on" gate: V103T02 to V103T04
        // store it, V104 and V108 do not, and V109 has it again.
        QTest::newRow("V104") << "V104" << false << false << true << true;
        QTest::newRow("V108") << "V108" << false << false << true << true;
        QTest::newRow("V109") << "V109" << false << true << true << true;
        QTest::newRow("V110") << "V110" << false << true << true << true;
        // a version the table does not know counts as older than every gate
        QTest::newRow("unknown version") << "V999" << true << false << false << false;
    }
    // Builds the bytes from the row's flags, loads them under the row's version and expects
    // defaults for the parts left out. A wrong gate shifts the rest of the stream, so the status
    // and atEnd checks catch it as well.
    void plcControlVersionGates()
    {
        QFETCH(QString, version);
        QFETCH(bool, singleWord);
        QFETCH(bool, wordAutoReset);
        QFETCH(bool, frameNoStored);
        QFETCH(bool, typeStored);
        ScopedVersionTable table(StatusrecordsOrdinals, version);
        ScopedSaveDir save;
        save.AddFile("HMI1/Frame/0001-frame1.frm");
        save.AddFile("HMI1/Frame/1007-frame2.frm");
        save.AddFile("HMI1/Frame/5009-window1.pfm");   // windows are not frames

        // Neither sorted nor complete on purpose of the lookup: the number has to follow from the
        // stored position and not from the order of the switches, and position 5 has no file.
        const QList<quint8> positions = {1, 0, 5};
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            WritePlcHead(s);
            if (singleWord) {
                // The single switch comes without a count and without a type; the loaded list
                // still has one entry, of type 0.
                WriteShort(s, {true, 1, "D", "200"});
                if (wordAutoReset)
                    s << true;
            } else {
                s << qint8(2);
                for (int i = 0; i < 2; ++i) {
                    WriteShort(s, {true, 1, "D", QString::number(200 + i)});
                    if (wordAutoReset)
                        s << true;
                    // Types 1 and 2 differ from the default 0, so a type that was not read is
                    // noticed.
                    s << qint8(i + 1);
                }
            }
            s << true << qint8(positions.size());
            for (quint8 p : positions) {
                WriteShort(s, {false, 1, "M", QString::number(p)});
                s << false << true << qint8(p);
                // Both markers are replaced by the position, giving "111", "100" and "155". None
                // of these equals a number from the file names, so the test can tell a stored
                // number from a looked-up one.
                if (frameNoStored)
                    s << QString("1%1%1").arg(p);
                if (typeStored)
                    s << qint8(1);
            }
        });

        PLCControl plc;
        QDataStream::Status status;
        bool atEnd = false;
        QCOMPARE(LoadPlc(plc, bytes, &status, &atEnd), 0);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(atEnd);
        CheckPlcHead(plc);

        QCOMPARE(plc.wordSwFrameList.size(), singleWord ? 1 : 2);
        for (int i = 0; i < plc.wordSwFrameList.size(); ++i) {
            const StcWordSwFrame& w = plc.wordSwFrameList[i];
            QCOMPARE(w.addr, MakeAddr({true, 1, "D", QString::number(200 + i)}));
            // A flag that is not stored must load as false, and a stored one was written as true,
            // so the column itself is the expected value.
            QCOMPARE(w.autoReset, wordAutoReset);
            QCOMPARE(int(w.switchType), singleWord ? 0 : i + 1);
        }

        // without stored numbers, the frame files give them: position 1 names
        // 1007-frame2 ("007"), position 0 names 0001-frame1, position 5 none
        const QStringList lookedUp = {"007", "001", "000"};
        QCOMPARE(plc.bitSwFrame, true);
        QCOMPARE(plc.bitSwFrameList.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const StcBitSwFrame& b = plc.bitSwFrameList[i];
            QCOMPARE(b.addr, MakeAddr({false, 1, "M", QString::number(positions[i])}));
            QCOMPARE(b.condition, false);
            QCOMPARE(b.autoReset, true);
            QCOMPARE(b.frameIndex, positions[i]);
            // A position without a matching file gets "000" and the load still returns 0. Only a
            // project with no frame file at all fails, as oldProjectWithoutFrameFiles shows.
            QCOMPARE(b.frameNo, frameNoStored ? QString("1%1%1").arg(positions[i]) : lookedUp[i]);
            QCOMPARE(int(b.switchType), typeStored ? 1 : 0);
        }
    }

    // The old form has no count and so stores a word switch even when none is in use. An empty
    // address text marks that case, although the register is set; the bytes are consumed but no
    // entry is made.
    void oldEmptyWordSwitchIsDropped()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V103T03");
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            WritePlcHead(s);
            WriteShort(s, {true, 1, "D", QString()});
            s << true;
            s << false << qint8(0);
        });
        PLCControl plc;
        // The entry must vanish too, which shows that the list is cleared even when nothing is
        // added.
        plc.wordSwFrameList << StcWordSwFrame();
        QDataStream::Status status;
        bool atEnd = false;
        QCOMPARE(LoadPlc(plc, bytes, &status, &atEnd), 0);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(atEnd);
        QVERIFY(plc.wordSwFrameList.isEmpty());
        QCOMPARE(plc.bitSwFrame, false);
    }

    // An old project whose bit switches need frame numbers but whose Frame
    // folder holds no frame file.
    void oldProjectWithoutFrameFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("bitSwitches");
        QTest::addColumn<int>("result");
        QTest::newRow("no frame folder") << QStringList() << QStringList() << 2 << 3;
        // Three near misses: a wrong extension, a name with ".frm" in the middle, and a folder
        // named like a frame file. None of them may count as a frame.
        QTest::newRow("windows and folders only")
            << QStringList{"HMI1/Frame/0001-window1.pfm", "HMI1/Frame/frame.frm.bak"}
            << QStringList{"HMI1/Frame/0001-frame1.frm"} << 2 << 3;
        // The file has a valid name but lies under HMI2, while LoadPlc reads panel HMI1.
        QTest::newRow("frames of another panel") << QStringList{"HMI2/Frame/0001-frame1.frm"} << QStringList()
                                                  << 1 << 3;
        // With an empty list no number is needed, so the absence of frame files is no error.
        QTest::newRow("no bit switch needs them") << QStringList() << QStringList() << 0 << 0;
    }
    void oldProjectWithoutFrameFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(int, bitSwitches);
        QFETCH(int, result);
        // This version stores the auto reset of the word switch but no frame numbers, so the
        // lookup is needed.
        ScopedVersionTable table(StatusrecordsOrdinals, "V103T02");
        ScopedSaveDir save;
        for (const QString& f : files)
            save.AddFile(f);
        for (const QString& f : folders)
            save.AddFolder(f);
        const QByteArray bytes = StreamBytes([&](QDataStream& s) {
            WritePlcHead(s);
            WriteShort(s, {true, 1, "D", "200"});
            s << true;
            s << true << qint8(bitSwitches);
            for (int i = 0; i < bitSwitches; ++i) {
                WriteShort(s, {false, 1, "M", "1"});
                s << true << false << qint8(0);
            }
        });
        PLCControl plc;
        // The old entry must be gone in each row, after a failed lookup as well as after an empty
        // list.
        plc.bitSwFrameList << StcBitSwFrame();
        // The stream itself is complete in each row; the code 3 comes from the lookup alone.
        QCOMPARE(LoadPlc(plc, bytes), result);
        // what was read before the failure stays
        CheckPlcHead(plc);
        QCOMPARE(plc.wordSwFrameList.size(), 1);
        QCOMPARE(plc.wordSwFrameList[0].autoReset, true);
        QCOMPARE(plc.bitSwFrame, true);
        QVERIFY(plc.bitSwFrameList.isEmpty());
    }

    // The lookup walks the names in name order and takes the first one that
    // begins with the position: with eleven frames, position 1 also begins
    // 10011-frame11.frm, which sorts before 1007-frame2.frm.
    void oldFrameLookupTakesFirstNameInOrder()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V103T01");
        ScopedSaveDir save;
        // Not created in name order, so the result has to come from sorting and not from the order
        // of creation.
        save.AddFile("HMI1/Frame/1007-frame2.frm");
        save.AddFile("HMI1/Frame/10011-frame11.frm");
        save.AddFile("HMI1/Frame/0001-frame1.frm");
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            WritePlcHead(s);
            WriteShort(s, {true, 1, "D", "200"});
            // V103T01 has no auto reset after the word switch, so this false is already the flag
            // for bit switches. Their list is read although the flag is off.
            s << false << qint8(1);
            WriteShort(s, {false, 1, "M", "1"});
            s << true << false << qint8(1);
        });
        PLCControl plc;
        QCOMPARE(LoadPlc(plc, bytes), 0);
        QCOMPARE(plc.bitSwFrameList.size(), 1);
        // The number is the three characters after the position: "001" from 10011-frame11.frm,
        // whereas 1007-frame2.frm would give "007".
        QCOMPARE(plc.bitSwFrameList[0].frameNo, QString("001"));
    }

    // The field holds a salted digest in the scrambled local text of older
    // projects; it reads back as stored and matches only the exact password.
    void prjEncryptStream_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wrong");
        // An empty password is stored as an empty field and not as a digest, and it must not match
        // some other text.
        QTest::newRow("empty") << false << QString() << QString("a");
        // The wrong password differs only in the case of one letter, which proves that the
        // comparison respects case.
        QTest::newRow("letters keep case") << true << QString("AbC12z") << QString("abC12z");
        QTest::newRow("twelve characters") << true << QString("0123456789Ab") << QString("0123456789AB");
        // The wrong password is the beginning of the right one, so a comparison that stops early
        // or loses these characters would accept it.
        QTest::newRow("chinese") << true << QString::fromUtf8("密码") << QString::fromUtf8("密");
    }
    void prjEncryptStream()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, password);
        QFETCH(QString, wrong);
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        PrjEncrypt lock;
        lock.enabled = enabled;
        lock.SetPassword(password);
        // The salt makes the digest different on each run, so the expected bytes are built from
        // the value the record holds and not from a constant.
        const QString stored = lock.password;
        QCOMPARE(PrjEncrypt::IsDigest(stored), !password.isEmpty());
        // Each string contains the empty string, so this check makes sense only for a real
        // password.
        if (!password.isEmpty())
            QVERIFY(!stored.contains(password));
        // an empty field is an empty array, not a null one
        const QByteArray field = stored.isEmpty() ? QByteArray("") : stored.toLatin1();
        const QByteArray golden = StreamBytes([&](QDataStream& s) { s << enabled << Scrambled(field); });
        QCOMPARE(SaveBytes(lock), golden);

        PrjEncrypt loaded;
        // Flag and text start with values opposed to the stored ones, so both must really be read.
        loaded.enabled = !enabled;
        loaded.password = "old";
        bool atEnd = false;
        QCOMPARE(LoadBytes(loaded, golden, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(loaded.enabled, enabled);
        QCOMPARE(loaded.password, stored);
        QVERIFY(loaded.Matches(password));
        QVERIFY(!loaded.Matches(wrong));
    }

    // Two locks with the same password store different digests (the salt).
    void prjEncryptDigestsAreSalted()
    {
        PrjEncrypt first;
        PrjEncrypt second;
        first.SetPassword("Ab12");
        second.SetPassword("Ab12");
        QVERIFY(first.password != second.password);
        QVERIFY(first.Matches("Ab12") && second.Matches("Ab12"));
        PrjEncrypt damaged;
        // With the last four characters missing the text must not match, even though what remains
        // is a true part of the digest.
        damaged.password = first.password.left(first.password.size() - 4);
        QVERIFY(!damaged.Matches("Ab12"));
    }

    // Older projects kept the password in the clear: it still opens, and
    // from loading on the record holds a digest, which the next save writes.
    void prjEncryptOldAndOddForms_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("password");
        // Before V107 the field is a plain string, not a scrambled byte array, so the version
        // decides the type that is read.
        QTest::newRow("plain text before V107")
            << "V106" << StreamBytes([](QDataStream& s) { s << true << QString("Ab12"); }) << "Ab12";
        QTest::newRow("scrambled clear text")
            << "V110" << StreamBytes([](QDataStream& s) { s << true << Scrambled(QByteArray("Xy9")); }) << "Xy9";
        // The length is passed explicitly because the constructor would otherwise stop at the zero
        // byte itself. All five bytes are scrambled and stored, and the reader has to cut the text
        // to "ab" after restoring it.
        QTest::newRow("text ends at the first zero byte")
            << "V107" << StreamBytes([](QDataStream& s) { s << true << Scrambled(QByteArray("ab\0cd", 5)); })
            << "ab";
        // A null array has the length marker 0xFFFFFFFF and must load as an empty password, not as
        // an error.
        QTest::newRow("null array") << "V110" << StreamBytes([](QDataStream& s) { s << true << QByteArray(); })
                                    << QString();
    }
    void prjEncryptOldAndOddForms()
    {
        QFETCH(QString, version);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, password);
        ScopedVersionTable table(StatusrecordsOrdinals, version);
        PrjEncrypt lock;
        bool atEnd = false;
        QCOMPARE(LoadBytes(lock, bytes, &atEnd), QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(lock.enabled, true);
        QVERIFY(lock.Matches(password));
        // Shows that the conversion happens during loading: the record already holds a digest
        // before anything is saved.
        QCOMPARE(PrjEncrypt::IsDigest(lock.password), !password.isEmpty());
        QVERIFY(!lock.Matches(password + "0"));
        if (!password.isEmpty()) {
            // Switches to the current version for the save only; the version of the row applies
            // again when the block ends.
            ScopedVersionTable current(StatusrecordsOrdinals, "V110");
            // The key depends on the position within the field, so scrambling the password from
            // position 0 gives exactly the bytes a clear-text field would hold. They must not
            // occur in the saved record.
            QVERIFY(!SaveBytes(lock).contains(Scrambled(password.toLatin1())));
        }
    }

    // Every cut of a full stream fails cleanly: the status says so and the
    // lists hold only the entries that were read completely.
    void truncatedStreams()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        ScopedSaveDir save;
        PLCControl full;
        FillPlc(full);
        const QByteArray plcBytes = FullPlcBytes();
        for (int cut = 0; cut < plcBytes.size(); ++cut) {
            PLCControl plc;
            QDataStream::Status status;
            // The result stays 0 for a truncated stream; the failure is reported by the stream
            // status alone, so a caller has to look at both.
            QCOMPARE(LoadPlc(plc, plcBytes.left(cut), &status), 0);
            QVERIFY2(status != QDataStream::Ok, qPrintable(QString("cut at %1").arg(cut)));
            QVERIFY(plc.wordSwFrameList.size() <= 2);
            QVERIFY(plc.bitSwFrameList.size() <= 2);
            // The type is the last item of an entry. Comparing it catches an entry that was
            // appended although the stream ended inside it.
            for (int i = 0; i < plc.wordSwFrameList.size(); ++i) {
                QCOMPARE(plc.wordSwFrameList[i].addr, full.wordSwFrameList[i].addr);
                QCOMPARE(plc.wordSwFrameList[i].switchType, full.wordSwFrameList[i].switchType);
            }
            for (int i = 0; i < plc.bitSwFrameList.size(); ++i) {
                QCOMPARE(plc.bitSwFrameList[i].frameNo, full.bitSwFrameList[i].frameNo);
                QCOMPARE(plc.bitSwFrameList[i].switchType, full.bitSwFrameList[i].switchType);
            }
        }

        // The order matters: the index of an array element decides below which record type reads
        // it.
        const QByteArray others[] = {SaveBytes(HMIStatus()), ClockBytes(60, 60),
                                     StreamBytes([](QDataStream& s) { s << true << Scrambled("Ab12"); })};
        for (int record = 0; record < 3; ++record) {
            for (int cut = 0; cut < others[record].size(); ++cut) {
                const QByteArray part = others[record].left(cut);
                // Fresh records for each cut, so nothing read from an earlier and longer or
                // shorter piece can influence the result.
                HMIStatus status;
                ClockSync clock;
                PrjEncrypt lock;
                const QDataStream::Status result = record == 0 ? LoadBytes(status, part)
                    : record == 1                              ? LoadBytes(clock, part)
                                                               : LoadBytes(lock, part);
                QVERIFY2(result != QDataStream::Ok, qPrintable(QString("record %1 cut at %2").arg(record).arg(cut)));
            }
        }
    }

    // Counts are one byte: a damaged count reads at most 255 entries and
    // stops at the end of the stream.
    void damagedCountStopsAtEnd()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        const QByteArray bytes = StreamBytes([](QDataStream& s) {
            WritePlcHead(s);
            // The byte 0xFF must be taken as 255 and not as -1. One entry follows, so the reader
            // fails on the second.
            s << qint8(-1);
            WriteShort(s, {true, 1, "D", "200"});
            s << true << qint8(1);
        });
        PLCControl plc;
        QDataStream::Status status;
        QCOMPARE(LoadPlc(plc, bytes, &status), 0);
        QCOMPARE(status, QDataStream::ReadPastEnd);
        // The complete entry stays, unlike in the recipe set, where a count that is too large
        // empties the list. The bit switches come later in the stream and are never reached.
        QCOMPARE(plc.wordSwFrameList.size(), 1);
        QVERIFY(plc.bitSwFrameList.isEmpty());
    }

    // A one-byte count cannot describe more than 255 entries: the writer
    // stores the first 255 so that the file stays readable.
    void saveKeepsCountAndEntriesTogether()
    {
        ScopedVersionTable table(StatusrecordsOrdinals, "V110");
        PLCControl plc;
        // 300 cut to one byte is 44, which would leave 256 entries unread and shift what follows.
        // The running number in the address text tells later which entries were kept.
        for (int i = 0; i < 300; ++i) {
            StcWordSwFrame w;
            w.addr.addrText = QString::number(i);
            plc.wordSwFrameList << w;
            StcBitSwFrame b;
            b.addr.addrText = QString::number(i);
            plc.bitSwFrameList << b;
        }
        const QByteArray bytes = SaveBytes(plc);
        PLCControl loaded;
        QDataStream::Status status;
        bool atEnd = false;
        QCOMPARE(LoadPlc(loaded, bytes, &status, &atEnd), 0);
        QCOMPARE(status, QDataStream::Ok);
        QVERIFY(atEnd);
        QCOMPARE(loaded.wordSwFrameList.size(), PLCControl::MaxSwitches);
        QCOMPARE(loaded.bitSwFrameList.size(), PLCControl::MaxSwitches);
        // Entry 254 at the end of 255 entries shows that the surplus was cut from the end of the
        // list and not from its start.
        QCOMPARE(loaded.wordSwFrameList.last().addr.addrText, QString("254"));
        QCOMPARE(loaded.bitSwFrameList.last().addr.addrText, QString("254"));
    }
};

QTEST_MAIN(TestStatusRecords)
#include "tst_statusrecords.moc"
