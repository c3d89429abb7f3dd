// The editor's communication files for projects on the devices of the
// character protocols (fixtures written by the editor's writer test), run
// through the panel's drivers as the channel thread runs their entries:
// every read must bring what the register the screen names holds in the
// simulated controller, every write must land in that register.
#include "ComDataFixture.h"
#include "DeltaDvpSimulator.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "ProtocolFactory.h"
#include "PtyPair.h"
#include "SerialRequests.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A simulated controller with its registers by the names the screens use
// (bits give 0 or 1).
struct Device
{
    std::unique_ptr<PtyDeviceSimulator> simulator;
    std::function<quint32(const QString& name, int number)> get;
    std::function<void(const QString& name, int number, quint32 value)> set;
    bool bitWritesNamed = true;   // whether bit writes can be told by name
};

// The FX3U memory as its E commands address it: D at byte 0x4000, the
// relays M at 0x8800 and the outputs Y at 0x8BC0, sixteen to a word. Its
// bit devices are forced at addresses of their own, which the simulator
// does not lay over its words.
Device Fx3u(const QString& line)
{
    auto plc = new FxSimulator(line);
    auto place = [](const QString& name, int number) {
        const int first = name == "D" ? 0x2000 : name == "M" ? 0x4400 : 0x45E0;
        return name == "D" ? first + number : first + number / 16;
    };
    Device d;
    d.simulator.reset(plc);
    d.get = [plc, place](const QString& name, int number) -> quint32 {
        const quint16 word = plc->Word(place(name, number));
        return name == "D" ? word : (word >> (number % 16)) & 1;
    };
    d.set = [plc, place](const QString& name, int number, quint32 value) {
        const int at = place(name, number);
        if (name == "D")
            plc->SetWord(at, quint16(value));
        else
            plc->SetWord(at, quint16((plc->Word(at) & ~(1 << number % 16)) | (value ? 1 << number % 16 : 0)));
    };
    d.bitWritesNamed = false;
    return d;
}

// The DVP's Modbus addresses: D at register 0x1000, M at bit 0x0800, Y at bit 0x0500.
Device DeltaDvp(const QString& line, quint8 station)
{
    auto plc = new DeltaDvpSimulator(line, station);
    Device d;
    d.simulator.reset(plc);
    d.get = [plc](const QString& name, int number) -> quint32 {
        if (name == "D")
            return plc->Register(0x1000 + number);
        return plc->Bit((name == "M" ? 0x0800 : 0x0500) + number);
    };
    d.set = [plc](const QString& name, int number, quint32 value) {
        if (name == "D")
            plc->SetRegister(0x1000 + number, quint16(value));
        else
            plc->SetBit((name == "M" ? 0x0800 : 0x0500) + number, value != 0);
    };
    return d;
}

// FATEK elements go by name on the line.
Device Fatek(const QString& line, quint8 station)
{
    auto plc = new FatekSimulator(line, station);
    const QStringList bits { "X", "Y", "M", "S", "T", "C" };
    Device d;
    d.simulator.reset(plc);
    d.get = [plc, bits](const QString& name, int number) -> quint32 {
        return bits.contains(name) ? quint32(plc->Bit(name, number)) : plc->Register(name, number);
    };
    d.set = [plc, bits](const QString& name, int number, quint32 value) {
        if (bits.contains(name))
            plc->SetBit(name, number, value != 0);
        else
            plc->SetRegister(name, number, value);
    };
    return d;
}

struct Name
{
    QString name;
    int number;
};

} // namespace

class TestComDataDevices : public QObject
{
    Q_OBJECT

private:
    PtyPair m_Line;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
    }

    void entriesNameTheRegisters_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("protocol");
        QTest::newRow("FX3U") << "ComData_V109_fx3u_delta" << 0 << int(ProtocolFactory::Fx3u);
        QTest::newRow("Delta DVP") << "ComData_V109_fx3u_delta" << 1 << int(ProtocolFactory::DeltaDvp);
        QTest::newRow("FATEK") << "ComData_V109_fatek_kz10" << 0 << int(ProtocolFactory::Fatek);
        QTest::newRow("KZ10") << "ComData_V109_fatek_kz10" << 1 << int(ProtocolFactory::VorlexKz10);
    }
    void entriesNameTheRegisters()
    {
        QFETCH(QString, fixture);
        QFETCH(int, slot);
        QFETCH(int, protocol);
        const ComDataFixture file = ReadComDataFixture(fixture);
        QVERIFY2(file.whole && file.masters.contains(slot), qPrintable(fixture));
        const StcComChannel block = file.masters.value(slot);
        QCOMPARE(int(block.protocol), protocol);
        QVERIFY(!block.readMap.isEmpty() && !block.writeMap.isEmpty());
        const quint8 station = quint8(block.readMap.first().Station);

        const bool fatek = protocol == ProtocolFactory::Fatek;
        Device plc = fatek ? Fatek(m_Line.Second(), station)
                   : protocol == ProtocolFactory::DeltaDvp ? DeltaDvp(m_Line.Second(), station)
                                                           : Fx3u(m_Line.Second());
        // The screens read D100, M10 and Y7 (FATEK: D100, DRC200, M10 and
        // T3) and write D200 (FATEK: R5, Y7) and M12.
        const QList<Name> readWords = fatek ? QList<Name>{ { "D", 100 }, { "DRC", 200 } } : QList<Name>{ { "D", 100 } };
        const QList<Name> readBits = fatek ? QList<Name>{ { "M", 10 }, { "T", 3 } }
                                           : QList<Name>{ { "M", 10 }, { "Y", 7 } };
        const QList<Name> writeWords = fatek ? QList<Name>{ { "R", 5 } } : QList<Name>{ { "D", 200 }, { "D", 201 } };
        const QList<Name> writeBits = fatek ? QList<Name>{ { "M", 12 }, { "Y", 7 } } : QList<Name>{ { "M", 12 } };
        plc.set("D", 100, 0xD100);
        plc.set("DRC", 200, 0x0002D200);
        for (const Name& bit : readBits)
            plc.set(bit.name, bit.number, 1);
        plc.simulator->start();

        auto driver = ProtocolFactory::Create(qint8(protocol));
        QVERIFY(driver);
        QVERIFY(SerialRequests::Open(*driver, m_Line.First(), 1, 3));

        // Reads as the polling round makes them: bits of kind 2 as bits,
        // everything else as words.
        QList<unsigned short> words;
        int bitsRead = 0;
        for (const StcComDataMap& e : block.readMap) {
            QCOMPARE(quint8(e.Station), station);
            QList<unsigned short> values;
            const quint8 kind = e.BitMode == 2 ? 1 : 0;
            QCOMPARE(driver->Read(station, e.RegCode, kind, e.DevAddr, e.WordCount, values), quint16(1));
            QVERIFY(!values.isEmpty());
            // FATEK's bit elements (types 1 to 6) are read as words, the bit
            // taken by its number.
            const bool bitInWord = e.BitMode == 1 || (fatek && e.BitMode == 0 && e.RegCode <= 6);
            if (e.BitMode == 2 || bitInWord) {
                const int bit = e.BitMode == 2 ? 0 : e.BitNo & 15;
                QVERIFY2((values.first() >> bit) & 1, qPrintable(QStringLiteral("code %1 at %2 bit %3")
                                                                     .arg(e.RegCode).arg(e.DevAddr).arg(bit)));
                ++bitsRead;
            } else {
                words += values;
            }
        }
        QCOMPARE(bitsRead, readBits.size());
        for (const Name& word : readWords) {
            const quint32 held = plc.get(word.name, word.number);
            QVERIFY2(words.contains(quint16(held)), qPrintable(word.name));
            if (held > 0xFFFF)
                QVERIFY(words.contains(quint16(held >> 16)));
        }

        // Writes as the polling round makes them.
        quint16 next = 0x5A00;
        for (const StcComDataMap& e : block.writeMap) {
            quint16 result;
            if (e.BitMode == 1) {
                QList<unsigned short> word;
                QCOMPARE(driver->Read(station, e.RegCode, 0, e.DevAddr, 1, word), quint16(1));
                word[0] = quint16(word.at(0) | e.BitMask());
                result = driver->Writer(station, e.RegCode, 0, e.DevAddr, 1, word);
            } else if (e.BitMode == 2) {
                QList<unsigned short> bit { 1 };
                result = driver->Writer(station, e.RegCode, 1, e.DevAddr, 1, bit);
            } else {
                QList<unsigned short> values;
                for (int i = 0; i < e.WordCount; ++i)
                    values.append(next++);
                result = driver->Writer(station, e.RegCode, quint8(e.BitMode), e.DevAddr, e.WordCount, values);
            }
            QCOMPARE(result, quint16(1));
        }
        quint16 expected = 0x5A00;
        for (const Name& word : writeWords)
            QCOMPARE(plc.get(word.name, word.number), quint32(expected++));
        if (plc.bitWritesNamed) {
            for (const Name& bit : writeBits)
                QCOMPARE(plc.get(bit.name, bit.number), quint32(1));
        }
    }
};

QTEST_MAIN(TestComDataDevices)
#include "tst_comdata_devices.moc"
