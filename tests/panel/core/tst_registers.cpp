// Register memory and its access functions: value layouts of the local words
// and the PLC image (word- and byte-addressed), write requests of PLC writes,
// the recipe and control-bit areas through recording services, list reads
// and writes, text bytes, BCD conversions, bounds, bit merges from many
// threads at once, and the words each change, each first delivery and each
// read is noted at.
#include "ChangedRegisters.h"
#include "DataAccess.h"
#include "ImageDeliveries.h"
#include "RegisterMemory.h"
#include "ScreenReads.h"
#include "RegisterServices.h"
#include "SpcData.h"

#include <QAtomicInt>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextCodec>
#include <QThread>
#include <QtTest>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Value classes of the attribute word.
enum Cls { U16 = 0, S16 = 1, U32 = 2, S32 = 3, F32 = 4, Bit = 6 };

// The word holds the class in bits 13 to 15, the area from bit 7 up and the bit number below that.
// Class Bit (6), area 1 and bit 9 give 0xC000 | 0x0080 | 9 = 0xC089. The bit number must stay
// under 128, or it would spill into the area.
quint16 Attr(int area, int cls, int bitNo = 0)
{
    return quint16((cls << 13) | (area << 7) | bitNo);
}

// One write request as SetSendData received it. The macro flag is kept so that tests can tell
// DataWriteMacro from DataWrite.
struct Sent
{
    quint16 code;
    quint16 value;
    bool macro;
};

// The neighbours of the register memory as the Parts describe them: a
// recipe group's data words, a set of control bits, the ranges of the
// communication file; write requests and recipe calls are recorded.
class RecordingServices : public RegisterServices
{
public:
    QVector<quint16> recipe;
    // Indexed by address in area 3. A test sets its size, and an address at or past the size reads
    // false and stores nothing.
    QVector<bool> ctrl;
    QList<QList<quint16>> ranges;
    // Recipe writes in the order they came, 16-bit and 32-bit ones told apart by name. A write
    // beyond the end of the recipe is recorded too, although it stores nothing.
    QStringList calls;
    // Counts the calls with true, not a state, so a test sees how many writes asked for an update.
    int updateFlags = 0;

    quint16 GetRecipe(quint16 i) override { return i < recipe.size() ? recipe[i] : 0; }
    quint32 GetLRecipe(quint16 i) override
    {
        // The low word comes first. If the second word lies past the end the result is 0, not half
        // a value. The sum i + 1 is an int, so index 65535 does not wrap to 0.
        return i + 1 < recipe.size() ? quint32(recipe[i]) | (quint32(recipe[i + 1]) << 16) : 0;
    }
    float GetFRecipe(quint16 i) override
    {
        const quint32 raw = GetLRecipe(i);
        float f;
        // Copies the bit pattern, as no numeric conversion is wanted: words 0x0000 and 0x3FC0 make
        // 0x3FC00000, which is 1.5f.
        std::memcpy(&f, &raw, 4);
        return f;
    }
    void SetRecipe(quint16 i, quint16 v) override
    {
        calls << QString("SetRecipe16(%1,%2)").arg(i).arg(v);
        if (i < recipe.size())
            recipe[i] = v;
    }
    void SetRecipe(quint16 i, quint32 v) override
    {
        calls << QString("SetRecipe32(%1,%2)").arg(i).arg(v);
        // Both words are stored or neither, matching the bound in GetLRecipe.
        if (i + 1 < recipe.size()) {
            recipe[i] = quint16(v);
            recipe[i + 1] = quint16(v >> 16);
        }
    }
    void SetUpdateTale(bool update) override { updateFlags += update ? 1 : 0; }
    // Gives two bytes for a word, low byte first, and stops at the end of the recipe. With words
    // {0x3412, 0x7856, 0x00FF}, first 2 and count 3 the answer is just FF 00, so the result may be
    // shorter than 2 * count bytes.
    QByteArray GetAsciiRecipe(quint16 first, quint16 count) override
    {
        QByteArray bytes;
        for (int i = first; i < first + count && i < recipe.size(); ++i)
            bytes.append(char(recipe[i] & 0xFF)).append(char(recipe[i] >> 8));
        return bytes;
    }
    bool GetCtrlAddrValue(quint16 i) override { return i < ctrl.size() && ctrl[i]; }
    void SetAddrValue(quint16 i, bool v) override
    {
        if (i < ctrl.size())
            ctrl[i] = v;
    }
    void SetSendData(quint16 code, quint16 value, bool macro) override
    {
        // The sixteen threads of concurrentBitMerges queue requests at the same time, so appending
        // to the list needs the lock.
        QMutexLocker locker(&m_SentLock);
        m_Sent.append({code, value, macro});
    }
    QList<QList<quint16>> GetComRange() override { return ranges; }

    // Hands over the requests and empties the list, so a call sees what was queued since the call
    // before it. A test that checks for an empty list therefore also starts the next step from
    // nothing.
    QList<Sent> TakeSent()
    {
        QMutexLocker locker(&m_SentLock);
        QList<Sent> sent = m_Sent;
        m_Sent.clear();
        return sent;
    }

private:
    // Guards m_Sent alone. The recipe, the control bits and the call list have no lock and are for
    // tests that work from a single thread.
    QMutex m_SentLock;
    QList<Sent> m_Sent;
};

// Tests carry their values as double, and this turns one into the C++ type that belongs to the
// class. The type matters because it selects the instance of DataWrite or DataWriteMacro that
// runs. Classes 5 and 7 have no case and write nothing.
void WriteAs(int cls, quint16 a, quint16 code, quint16 attr, double v, bool macro = false)
{
    const auto write = [&](auto value) {
        if (macro)
            DataWriteMacro(a, code, attr, value);
        else
            DataWrite(a, code, attr, value);
    };
    switch (cls) {
    case U16: write((unsigned short)v); break;
    case S16: write((short)v); break;
    // The step through qint64 keeps the conversion defined for a negative double too, which then
    // wraps modulo 2^32. Values above the range of int, such as 0xCAFE0102, arrive unchanged.
    case U32: write((unsigned int)(qint64)v); break;
    case S32: write((int)v); break;
    case F32: write((float)v); break;
    case Bit: write(v != 0); break;
    }
}

QList<quint16> Words(std::initializer_list<int> values)
{
    QList<quint16> list;
    for (int v : values)
        list << quint16(v);
    return list;
}

// Takes byte addresses, whatever the ranges are: image word w is bytes 2w and 2w + 1, low byte
// first. Word 40 holding 0x0108 therefore reads as 08 01 from byte 80.
QByteArray ImageBytes(int first, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(ComImageByte(first + i)));
    return bytes;
}

// Puts bytes straight into the image without queueing a write request. Tests rely on that when
// they prepare the memory and then count the requests of the one write under test.
void SetImageBytes(int first, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        SetComImageByte(first + i, quint8(bytes[i]));
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The register memory is global, so init and cleanup run around each row
// and no row may count on what another one left behind.
class TestRegisters : public QObject
{
    Q_OBJECT

private:
    // Owned here, while RegisterServices::Install gets just the bare pointer. The object has to
    // stay alive as long as it is installed.
    std::unique_ptr<RecordingServices> m_Services;

    // Byte-addressed ranges (first, last) as the communication file gives them.
    void SetRanges(const QList<QList<quint16>>& ranges)
    {
        // The ranges must be in the services before GetSiemensRange runs, since that call takes
        // them from there into the global range bounds. Changing the list later has no effect
        // until it is called again.
        m_Services->ranges = ranges;
        GetSiemensRange();
    }

private Q_SLOTS:
    void init()
    {
        m_Services = std::make_unique<RecordingServices>();
        RegisterServices::Install(m_Services.get());
        // Not every test calls SetRanges. A range 100 to 199 left by an earlier row would turn
        // word address 100 in wordLayout into a byte address and change the layout being checked.
        g_Com1Start = g_Com1End = g_Com2Start = g_Com2End = 0;
        ClearLocalWords();
        // Gives image words 0 to 511, which are bytes 0 to 1023. The rows at word 510 and the
        // count of 3 that runs past the image depend on this size.
        AllocComWord(512);
    }

    void cleanup()
    {
        // Uninstalls first, so the global pointer does not refer to a destroyed object between two
        // tests.
        RegisterServices::Install(nullptr);
        m_Services.reset();
    }

    // Outside the byte-addressed ranges the local words and the PLC image
    // share one layout: 32-bit and float values low word first.
    void wordLayout_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("address");
        QTest::addColumn<double>("value");
        QTest::addColumn<QList<quint16>>("words");
        for (int area : {0, 1}) {
            const char* a = area == 0 ? "local" : "plc";
            QTest::addRow("%s u16", a) << area << int(U16) << 100 << 4660.0 << Words({0x1234});
            QTest::addRow("%s s16 negative", a) << area << int(S16) << 100 << -2.0 << Words({0xFFFE});
            // The value is cut at 16 bits: 0x5678 goes to word 100 and 0x1234 to word 101.
            QTest::addRow("%s u32", a) << area << int(U32) << 100 << double(0x12345678) << Words({0x5678, 0x1234});
            QTest::addRow("%s s32 negative", a) << area << int(S32) << 100 << -2.0 << Words({0xFFFE, 0xFFFF});
            // 1.5f has the bit pattern 0x3FC00000, so its low word is 0 and the high word 0x3FC0
            // follows. In the same way -0.25f is 0xBE800000.
            QTest::addRow("%s float 1.5", a) << area << int(F32) << 100 << 1.5 << Words({0x0000, 0x3FC0});
            QTest::addRow("%s float -0.25", a) << area << int(F32) << 100 << -0.25 << Words({0x0000, 0xBE80});
            QTest::addRow("%s bit 15", a) << area << int(Bit) << 100 << 1.0 << Words({0x8000});
        }
        // 65534 is the highest usable local address; the bounds test shows that 65535 reads 0 and
        // stores nothing.
        QTest::newRow("local u16 last word") << 0 << int(U16) << 65534 << 7.0 << Words({7});
        // Fills words 510 and 511, the end of the image. 65537 is 0x00010001, so both words become
        // 1.
        QTest::newRow("plc u32 last words") << 1 << int(U32) << 510 << 65537.0 << Words({1, 1});
    }

    void wordLayout()
    {
        QFETCH(int, area);
        QFETCH(int, cls);
        QFETCH(int, address);
        QFETCH(double, value);
        QFETCH(QList<quint16>, words);
        const quint16 attr = Attr(area, cls, cls == Bit ? 15 : 0);
        WriteAs(cls, quint16(address), 0x0001, attr, value);
        for (int i = 0; i < words.size(); ++i) {
            // Looks at the raw memory before reading back through the access functions. A word
            // order that was wrong in both the write and the read would pass a round trip alone.
            const quint16 stored = area == 0 ? LocalWord[address + i] : g_ComWord[address + i];
            QCOMPARE(stored, words[i]);
        }
        QCOMPARE(DataReadWithCast<double>(quint16(address), 0, attr), value);
    }

    // The screens skip their refresh while the change count stands still,
    // and refresh only the objects that read a changed word: every way into
    // either memory counts a change and notes the words it changed (first
    // to last, in image words inside a byte range), and a write that leaves
    // the memory as it was counts none (the polling stores the same values
    // again and again).
    void everyChangeIsCounted_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (int area : {0, 1}) {
            const char* a = area == 0 ? "local" : "plc";
            QTest::addRow("%s u16", a) << "write" << area << int(U16) << 100 << 100 << 100;
            // The value written is 0x10000 on words that are both 0. Word 100 stays 0 and word 101
            // becomes 1, so the change is noted at 101 alone, not at the whole span of the write.
            QTest::addRow("%s u32, high word only", a) << "write" << area << int(U32) << 100 << 101 << 101;
            QTest::addRow("%s bit", a) << "write" << area << int(Bit) << 100 << 100 << 100;
            QTest::addRow("%s by a macro", a) << "macro" << area << int(U16) << 100 << 100 << 100;
            QTest::addRow("%s list", a) << "list" << area << int(U16) << 100 << 100 << 101;
        }
        // Byte address 150 lies in image word 150 / 2 = 75. The 9 is stored as bytes 00 09 at 150
        // and 151, both in that word.
        QTest::newRow("plc u16 in a byte range") << "write" << 1 << int(U16) << 150 << 75 << 75;
        // 9 leaves byte 151, in word 75, as it was
        QTest::newRow("plc u16 at an odd byte") << "write" << 1 << int(U16) << 151 << 76 << 76;
        QTest::newRow("plc bit in a byte range") << "write" << 1 << int(Bit) << 150 << 75 << 75;
        // Two list values take four bytes, 150 to 153, which are words 75 and 76.
        QTest::newRow("plc list in a byte range") << "list" << 1 << int(U16) << 150 << 75 << 76;
        QTest::newRow("system register") << "system" << 0 << int(U16) << 64100 << 64100 << 64100;
    }

    void everyChangeIsCounted()
    {
        QFETCH(QString, way);
        QFETCH(int, area);
        QFETCH(int, cls);
        QFETCH(int, address);
        QFETCH(int, first);
        QFETCH(int, last);
        // The range starts at 140 so that the rows at address 100 keep word addressing while those
        // at 150 and 151 use bytes.
        SetRanges({{140, 199}, {0, 0}});
        // The queries of ChangedRegisters answer for what the latest Take collected, and a Take
        // begins a new collection. This one discards the notes of init, whose clearing and
        // allocating count as a change of everything.
        ChangedRegisters::Take();
        const quint16 attr = Attr(area, cls, cls == Bit ? 3 : 0);
        // 0x10000 leaves the low word of a 32-bit value as it was
        const double value = cls == U32 ? double(0x10000) : 9;
        const auto write = [&] {
            if (way == QLatin1String("write") || way == QLatin1String("macro"))
                WriteAs(cls, quint16(address), 0, attr, value, way == QLatin1String("macro"));
            else if (way == QLatin1String("list"))
                DataListWriter(quint16(address), 0, attr, Words({9, 8}));
            else
                SpcData::Writer(quint16(address), quint16(value));
        };
        const quint32 before = RegisterChanges();
        write();
        const quint32 changed = RegisterChanges();
        QVERIFY(changed != before);
        ChangedRegisters::Take();
        // If everything counted as changed, Touches would be true for any word and the checks
        // below would prove nothing about single words.
        QVERIFY(!ChangedRegisters::All());
        const auto memory = ChangedRegisters::Memory(area);
        const auto other = ChangedRegisters::Memory(1 - area);
        // Goes one word beyond each end, so a note that is too wide fails as surely as one that is
        // missing.
        for (int word = first - 1; word <= last + 1; ++word) {
            const bool inside = word >= first && word <= last;
            QVERIFY2(ChangedRegisters::Touches(memory, quint16(word), quint16(word)) == inside,
                     qPrintable(QString::number(word)));
            QVERIFY(!ChangedRegisters::Touches(other, quint16(word), quint16(word)));
        }
        // Touches takes a span and needs only an overlap: five words more on both sides still meet
        // the changed ones.
        QVERIFY(ChangedRegisters::Touches(memory, quint16(first - 5), quint16(last + 5)));
        // The same value again leaves the memory as it is, so neither the count nor the noted
        // words may move.
        write();
        QCOMPARE(RegisterChanges(), changed);
        ChangedRegisters::Take();
        QVERIFY(ChangedRegisters::None());
    }

    // A screen shows nothing of a PLC register before its first delivery,
    // and refreshes only the readers of changed words: an address's first
    // delivery is a change of its word even where it leaves the value as it
    // was (a first 0 on the image's 0). Later deliveries of the same values
    // count none: the polling delivers them again and again. A new image
    // begins again.
    void aFirstDeliveryIsAChangeOfItsWords_data()
    {
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<int>("mask");   // 0: whole words
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("words") << false << 0 << 100 << 3 << 100 << 102;
        QTest::newRow("a bit of a word") << false << 0x0008 << 100 << 1 << 100 << 100;
        // Bytes 151, 152 and 153 are delivered. The first is the upper half of word 75 and the
        // other two make up word 76.
        QTest::newRow("bytes in a byte range") << true << 0 << 151 << 3 << 75 << 76;
        // Mask 0x0100 is bit 8, which in a range is bit 0 of the second byte, 151. Both bytes of
        // the address belong to word 75, so that word alone is noted.
        QTest::newRow("a bit in a byte range") << true << 0x0100 << 150 << 2 << 75 << 75;
    }
    void aFirstDeliveryIsAChangeOfItsWords()
    {
        QFETCH(bool, bytes);
        QFETCH(int, mask);
        QFETCH(int, address);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, last);
        SetRanges({{140, 199}, {0, 0}});
        const quint16 attr = Attr(1, U16);
        const auto deliver = [&] {
            // Deliveries are marked with the write lock of the image held, here and in the bit
            // test below. The lock ends with the lambda, before the queries run.
            QWriteLocker lock(&g_ComDateLock);
            if (mask)
                ImageDeliveries::MarkBits(address, quint16(mask), bytes);
            else
                ImageDeliveries::Mark(address, count, bytes);
        };
        // The second turn repeats the checks on a new image. It passes only if AllocComWord
        // forgets the earlier deliveries, while the ranges stay in force.
        for (int image = 0; image < 2; ++image) {
            ChangedRegisters::Take();
            QVERIFY(!DataListDeliveredSince(quint16(address), attr, 1, 0));
            const quint32 before = RegisterChanges();
            deliver();
            QVERIFY(RegisterChanges() != before);
            // The attribute asks for a whole word even in the rows that deliver a single bit: one
            // delivered bit is enough for the word to count as delivered.
            QVERIFY(DataListDeliveredSince(quint16(address), attr, 1, 0));
            ChangedRegisters::Take();
            QVERIFY(!ChangedRegisters::All());
            for (int word = first - 1; word <= last + 1; ++word) {
                const bool inside = word >= first && word <= last;
                QVERIFY2(ChangedRegisters::Touches(ChangedRegisters::Image, quint16(word), quint16(word)) == inside,
                         qPrintable(QString::number(word)));
            }
            QVERIFY(!ChangedRegisters::Touches(ChangedRegisters::Local, quint16(first), quint16(last)));
            // A second delivery must leave this count alone, although the first one moved it
            // without altering a value.
            const quint32 delivered = RegisterChanges();
            deliver();
            QCOMPARE(RegisterChanges(), delivered);
            ChangedRegisters::Take();
            QVERIFY(ChangedRegisters::None());
            AllocComWord(512);
        }
    }

    // Bits of several read blocks share an image word (or, in a byte range,
    // its two bytes): an answer of one block's bit delivers that bit alone,
    // an answer of the whole word every bit of it. A bit's first delivery is
    // a change of its word even after another bit of the word came, and
    // the moment of each bit is its own.
    void aBitIsDeliveredByItsWordOrItself_data()
    {
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("word");   // the word the changes name
        QTest::newRow("an image word") << false << 100 << 100;
        QTest::newRow("a word of a byte range") << true << 150 << 75;
    }
    void aBitIsDeliveredByItsWordOrItself()
    {
        QFETCH(bool, bytes);
        QFETCH(int, address);
        QFETCH(int, word);
        SetRanges({{140, 199}, {0, 0}});
        // QVERIFY leaves the function at once when it fails. The guard still replaces the image
        // then, so the marks made here go away on that path too.
        const auto cleared = qScopeGuard([] { AllocComWord(512); });
        const auto bitAt = [&](int bit) { return Attr(1, Bit, bit); };
        // Asks about one bit, with the moment to compare against. A since of 0 means delivered at
        // all; a value from DeliveryMark means delivered again after that moment.
        const auto delivered = [&](int bit, quint64 since) {
            return DataListDeliveredSince(quint16(address), bitAt(bit), 1, since);
        };
        const auto deliverBit = [&](int bit) {
            QWriteLocker lock(&g_ComDateLock);
            ImageDeliveries::MarkBits(address, quint16(1u << bit), bytes);
        };
        // Each call takes the notes collected so far, so it answers for the steps since the call
        // before it. Calling it twice in a row would give false the second time.
        const auto changed = [&] {
            ChangedRegisters::Take();
            return ChangedRegisters::Touches(ChangedRegisters::Image, quint16(word), quint16(word));
        };
        // in a byte range: both in the first byte, both in the second, one in each
        for (const auto& [other, bit] : {std::pair{0, 3}, std::pair{11, 12}, std::pair{2, 9}}) {
            ChangedRegisters::Take();
            deliverBit(other);
            QVERIFY(changed());
            QVERIFY2(!delivered(bit, 0), "another block's bit delivers none of its word's others");
            QVERIFY(delivered(other, 0));
            // A mark is read between two deliveries to tell them apart: what is delivered
            // afterwards counts as newer than the mark, and what came before does not.
            const quint64 before = DeliveryMark();
            deliverBit(bit);
            QVERIFY2(changed(), "a bit's first answer is a change, though its word came before");
            QVERIFY(delivered(bit, before));
            const quint64 after = DeliveryMark();
            // The repeated bit changes no word, yet its own moment moves on. That is why changed()
            // is false here while delivered(other, after) is true.
            deliverBit(other);
            QVERIFY(!changed());
            QVERIFY2(!delivered(bit, after), "the other bit's answer is no new one of this bit");
            QVERIFY(delivered(other, after));
            // The next pair needs an image on which neither of its bits has been delivered.
            AllocComWord(512);
        }
        // the word's answer delivers every bit of it
        {
            QWriteLocker lock(&g_ComDateLock);
            // A word is one unit when word-addressed and two units, bytes 150 and 151, inside the
            // range. With a count of 1 there, bits 8 to 15 would stay undelivered.
            ImageDeliveries::Mark(address, bytes ? 2 : 1, bytes);
        }
        for (int bit = 0; bit < 16; ++bit)
            QVERIFY2(delivered(bit, 0), qPrintable(QString::number(bit)));
    }

    // A memory cleared or replaced whole is a change of every word.
    void aMemoryReplacedWholeIsAChangeOfEverything()
    {
        // Either call alone makes both memories count as changed, so the local and the image word
        // are checked in both turns. Word 3 lies within the 64 words of the smaller image.
        for (const bool local : {true, false}) {
            ChangedRegisters::Take();
            if (local)
                ClearLocalWords();
            else
                AllocComWord(64);
            ChangedRegisters::Take();
            QVERIFY(ChangedRegisters::All());
            QVERIFY(ChangedRegisters::Touches(ChangedRegisters::Local, 65000, 65000));
            QVERIFY(ChangedRegisters::Touches(ChangedRegisters::Image, 3, 3));
            ChangedRegisters::Take();
            QVERIFY(ChangedRegisters::None());
        }
    }

    // A screen object's refresh is followed on the words it read, and on no
    // other: each read notes the words it takes (first to last, in image
    // words inside a byte range), and a read of a clock register is a read
    // of the clock as well.
    void aReadNotesTheWordsItTakes_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("clock");
        for (int area : {0, 1}) {
            const char* a = area == 0 ? "local" : "plc";
            QTest::addRow("%s u16", a) << "single" << area << int(U16) << 100 << 100 << 100 << false;
            QTest::addRow("%s u32", a) << "single" << area << int(U32) << 100 << 100 << 101 << false;
            QTest::addRow("%s float", a) << "single" << area << int(F32) << 100 << 100 << 101 << false;
            QTest::addRow("%s bit", a) << "single" << area << int(Bit) << 100 << 100 << 100 << false;
            QTest::addRow("%s list of three words", a) << "list" << area << int(U16) << 100 << 100 << 102 << false;
            QTest::addRow("%s list of two floats", a) << "list" << area << int(F32) << 100 << 100 << 103 << false;
            // Two characters share a word, so five of them take (5 + 1) / 2 = 3 words, 100 to 102,
            // the last one by half.
            QTest::addRow("%s five characters", a) << "characters" << area << int(U16) << 100 << 100 << 102
                                                  << false;
        }
        QTest::newRow("plc u16 in a byte range") << "single" << 1 << int(U16) << 150 << 75 << 75 << false;
        // The two bytes 151 and 152 lie in different words, so a 16-bit read at an odd address
        // notes words 75 and 76.
        QTest::newRow("plc u16 at an odd byte") << "single" << 1 << int(U16) << 151 << 75 << 76 << false;
        QTest::newRow("plc u32 in a byte range") << "single" << 1 << int(U32) << 150 << 75 << 76 << false;
        // The bit read is 12, which is bit 4 of byte 151. That byte is still in word 75.
        QTest::newRow("plc high bit in a byte range") << "single" << 1 << int(Bit) << 150 << 75 << 75 << false;
        QTest::newRow("plc list in a byte range") << "list" << 1 << int(U16) << 150 << 75 << 76 << false;
        // The second float has address 150 + 2 = 152, not 154, because a float list advances by
        // two addresses per element. The bytes read are 150 to 153 and 152 to 155, which are words
        // 75 to 77.
        QTest::newRow("plc floats in a byte range") << "list" << 1 << int(F32) << 150 << 75 << 77 << false;
        QTest::newRow("system register") << "system" << 0 << int(U16) << 64100 << 64100 << 64100 << false;
        QTest::newRow("the clock's second") << "single" << 0 << int(U16) << 64005 << 64005 << 64005 << true;
        QTest::newRow("the clock by the services") << "system" << 0 << int(U16) << 64000 << 64000 << 64000 << true;
    }

    void aReadNotesTheWordsItTakes()
    {
        QFETCH(QString, read);
        QFETCH(int, area);
        QFETCH(int, cls);
        QFETCH(int, address);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, clock);
        SetRanges({{140, 199}, {0, 0}});
        const quint16 attr = Attr(area, cls, cls == Bit ? 12 : 0);
        const quint16 a = quint16(address);
        // Declared outside the block of the watch because its contents are checked after the watch
        // has ended.
        ScreenReads::Record record;
        {
            // Reads are noted into the record while this object lives. The closing brace ends it,
            // which the read that follows the block depends on.
            ScreenReads::Watch watch(&record);
            if (read == QLatin1String("single")) {
                DataReadWithCast<double>(a, 0, attr);
            } else if (read == QLatin1String("list") && cls == F32) {
                QList<float> values;
                QVERIFY(DataListRead<float>(a, attr, 2, values));
            } else if (read == QLatin1String("list")) {
                QList<unsigned short> values;
                // The count follows the rows: two values, four bytes, in the byte range and three
                // words elsewhere.
                QVERIFY(DataListRead<unsigned short>(a, attr, area == 1 && address >= 140 ? 2 : 3, values));
            } else if (read == QLatin1String("characters")) {
                QList<char> values;
                QVERIFY(DataListRead<char>(a, attr, 5, values));
            } else {
                SpcData::Read(a);
            }
        }
        // a read outside a watch notes nothing
        DataRead<unsigned short>(quint16(last + 1), 0, attr);
        QCOMPARE(bool(record.Inputs() & ScreenReads::Clock), clock);
        const auto memory = ChangedRegisters::Memory(area);
        const auto other = ChangedRegisters::Memory(1 - area);
        // Reports one changed word at a time and asks the record whether it concerns it. The first
        // Take drops the word of the turn before, and the second brings in the one just noted.
        for (int word = first - 1; word <= last + 1; ++word) {
            ChangedRegisters::Take();
            ChangedRegisters::NoteWord(memory, quint16(word));
            ChangedRegisters::NoteWord(other, quint16(word));
            ChangedRegisters::Take();
            QVERIFY2(record.Touches(ScreenReads::Registers) == (word >= first && word <= last),
                     qPrintable(QString::number(word)));
            // and only when the registers moved
            QVERIFY(!record.Touches(ScreenReads::Blink));
        }
        ChangedRegisters::Take();
    }

    // Inside a range the address is a byte offset and a single value keeps
    // the device's order, most significant byte first.
    void rangeLayout_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("address");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("u16") << int(U16) << 100 << double(0x5678) << QByteArray::fromHex("5678");
        // Bytes 101 and 102 belong to words 50 and 51, so a value in a range need not start on a
        // word boundary.
        QTest::newRow("u16 odd address") << int(U16) << 101 << double(0x5678) << QByteArray::fromHex("5678");
        QTest::newRow("s16") << int(S16) << 120 << -2.0 << QByteArray::fromHex("fffe");
        QTest::newRow("u32") << int(U32) << 102 << double(0x12345678) << QByteArray::fromHex("12345678");
        QTest::newRow("s32") << int(S32) << 103 << -2.0 << QByteArray::fromHex("fffffffe");
        QTest::newRow("float") << int(F32) << 110 << 1.5 << QByteArray::fromHex("3fc00000");
        // Only the first address decides whether the range applies. The value starts at 199 and
        // its second byte goes to 200, outside the range, still in the range's byte order.
        QTest::newRow("last address of range 1") << int(U16) << 199 << double(0xA1B2) << QByteArray::fromHex("a1b2");
        QTest::newRow("range 2") << int(U32) << 300 << double(0xCAFE0102) << QByteArray::fromHex("cafe0102");
    }

    void rangeLayout()
    {
        QFETCH(int, cls);
        QFETCH(int, address);
        QFETCH(double, value);
        QFETCH(QByteArray, bytes);
        SetRanges({{100, 199}, {300, 399}});
        const quint16 attr = Attr(1, cls);
        WriteAs(cls, quint16(address), 0x0001, attr, value);
        QCOMPARE(ImageBytes(address, bytes.size()).toHex(), bytes.toHex());
        QCOMPARE(DataReadWithCast<double>(quint16(address), 0, attr), value);
    }

    void rangeSingleAndListReads()
    {
        SetRanges({{100, 199}, {0, 0}});
        SetImageBytes(100, QByteArray::fromHex("5678"));
        QCOMPARE(DataRead<unsigned short>(100, 0, Attr(1, U16)), quint16(0x5678));
        QList<unsigned short> list;
        // The list read does not turn the bytes round: bytes 56 78 give 0x5678 as a single value
        // and 0x7856 in a list. Code that moves from one kind of read to the other has to allow
        // for this.
        QVERIFY(DataListRead<unsigned short>(100, Attr(1, U16), 1, list));
        QCOMPARE(list, QList<unsigned short>{0x7856});
        // Bit 9 is bit 1 of byte 101 (0x78 has bit 1 clear, bit 3 set).
        QVERIFY(!DataRead<bool>(100, 0, Attr(1, Bit, 9)));
        QVERIFY(DataRead<bool>(100, 0, Attr(1, Bit, 11)));
        QVERIFY(DataRead<bool>(100, 0, Attr(1, Bit, 1))); // 0x56: bit 1 set
    }

    void rangeList_data()
    {
        QTest::addColumn<QList<QList<quint16>>>("ranges");
        QTest::addColumn<QList<quint16>>("inside");
        QTest::addColumn<QList<quint16>>("outside");
        // Both ends of a range belong to it, so 199 and 399 are inside and 200 and 400 are not.
        QTest::newRow("two ranges") << QList<QList<quint16>>{{100, 199}, {300, 399}} << Words({100, 150, 199, 300, 399})
                                    << Words({99, 200, 299, 400});
        // Equal bounds mean no range at all, not a range of one byte. The zeros set in init and
        // {0, 0} in SetRanges count on this to switch a range off.
        QTest::newRow("start equals end") << QList<QList<quint16>>{{100, 100}, {300, 300}} << QList<quint16>{}
                                          << Words({100, 300});
        // Two entries are needed before any range is used; a single entry is ignored even though
        // it is complete.
        QTest::newRow("one entry") << QList<QList<quint16>>{{100, 199}} << QList<quint16>{} << Words({100, 150});
        QTest::newRow("no entry") << QList<QList<quint16>>{} << QList<quint16>{} << Words({0, 100});
        // An entry without an end leaves its own range empty, but the second range is still taken,
        // so 300 is inside and 100 is not.
        QTest::newRow("short entry") << QList<QList<quint16>>{{100}, {300, 399}} << Words({300}) << Words({0, 100});
    }

    void rangeList()
    {
        QFETCH(QList<QList<quint16>>, ranges);
        QFETCH(QList<quint16>, inside);
        QFETCH(QList<quint16>, outside);
        SetRanges(ranges);
        for (quint16 a : inside)
            QVERIFY2(InSiemensRange(a), qPrintable(QString::number(a)));
        for (quint16 a : outside)
            QVERIFY2(!InSiemensRange(a), qPrintable(QString::number(a)));
    }

    // Every PLC write queues one request, changed or not; what it queues
    // depends on the type.
    void plcWriteRequest_data()
    {
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("bitNo");
        QTest::addColumn<QByteArray>("before"); // bytes from the address
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("queued");
        // Word-addressed bytes are in memory order: low byte first.
        QTest::newRow("bit set") << false << int(Bit) << 3 << QByteArray::fromHex("0001") << 1.0 << false
                                 << QByteArray::fromHex("0801") << 0x0108;
        // The bit is already set and the image stays as it was, yet the request goes out with the
        // whole word 0x0108.
        QTest::newRow("bit unchanged") << false << int(Bit) << 3 << QByteArray::fromHex("0801") << 1.0 << false
                                       << QByteArray::fromHex("0801") << 0x0108;
        // Bytes FF 01 are word 0x01FF. Clearing bit 8 leaves 0x00FF, and that merged word is what
        // gets queued, not the state of the bit.
        QTest::newRow("bit clear macro") << false << int(Bit) << 8 << QByteArray::fromHex("ff01") << 0.0 << true
                                         << QByteArray::fromHex("ff00") << 0x00FF;
        QTest::newRow("u16 changed") << false << int(U16) << 0 << QByteArray::fromHex("0000") << 7.0 << false
                                     << QByteArray::fromHex("0700") << 7;
        QTest::newRow("u16 unchanged") << false << int(U16) << 0 << QByteArray::fromHex("0700") << 7.0 << false
                                       << QByteArray::fromHex("0700") << 7;
        QTest::newRow("s16 negative") << false << int(S16) << 0 << QByteArray::fromHex("0000") << -3.0 << true
                                      << QByteArray::fromHex("fdff") << 0xFFFD;
        // The request has room for 16 bits and carries the low half of the value, 0x5678, although
        // both words of the image change.
        QTest::newRow("u32 changed") << false << int(U32) << 0 << QByteArray::fromHex("00000000")
                                     << double(0x12345678) << false << QByteArray::fromHex("78563412") << 0x5678;
        // An unchanged 32-bit value queues 0 where a changed one queues its low half. The 16-bit
        // types queue their value in both cases.
        QTest::newRow("u32 unchanged") << false << int(U32) << 0 << QByteArray::fromHex("78563412")
                                       << double(0x12345678) << false << QByteArray::fromHex("78563412") << 0;
        // The fraction is dropped and the low 16 bits of the rest are queued: 70000 is 0x11170,
        // which leaves 0x1170. The image holds the float itself, 0x4788B860, low byte first.
        QTest::newRow("float changed") << false << int(F32) << 0 << QByteArray::fromHex("00000000") << 70000.75
                                       << false << QByteArray::fromHex("60b88847") << 0x1170;
        // A negative float queues 0, although the image takes the value: -3.5f is 0xC0600000.
        QTest::newRow("float negative") << false << int(F32) << 0 << QByteArray::fromHex("00000000") << -3.5 << false
                                        << QByteArray::fromHex("000060c0") << 0;
        QTest::newRow("float unchanged") << false << int(F32) << 0 << QByteArray::fromHex("60b88847") << 70000.75
                                         << false << QByteArray::fromHex("60b88847") << 0;
        // Inside a range: bit n is bit n mod 8 of byte a + n div 8, and the
        // word queued is bytes a, a+1 most significant first.
        QTest::newRow("range bit 1") << true << int(Bit) << 1 << QByteArray::fromHex("0000") << 1.0 << false
                                     << QByteArray::fromHex("0200") << 0x0200;
        QTest::newRow("range bit 9") << true << int(Bit) << 9 << QByteArray::fromHex("0000") << 1.0 << false
                                     << QByteArray::fromHex("0002") << 0x0002;
        // Bit 15 is bit 7 of the second byte, so FF becomes 7F. The queued word is read as 81 7F,
        // first byte on top.
        QTest::newRow("range bit 15 clear") << true << int(Bit) << 15 << QByteArray::fromHex("81ff") << 0.0 << true
                                            << QByteArray::fromHex("817f") << 0x817F;
        QTest::newRow("range u16") << true << int(U16) << 0 << QByteArray::fromHex("0000") << double(0x1234) << false
                                   << QByteArray::fromHex("1234") << 0x1234;
        // The queued half comes from the value and not from its place in the image: the first two
        // bytes there are 12 34, while 0x5678 is queued.
        QTest::newRow("range u32") << true << int(U32) << 0 << QByteArray::fromHex("00000000")
                                   << double(0x12345678) << false << QByteArray::fromHex("12345678") << 0x5678;
    }

    void plcWriteRequest()
    {
        QFETCH(bool, ranged);
        QFETCH(int, cls);
        QFETCH(int, bitNo);
        QFETCH(QByteArray, before);
        QFETCH(double, value);
        QFETCH(bool, macro);
        QFETCH(QByteArray, after);
        QFETCH(int, queued);
        SetRanges({{100, 199}, {0, 0}});
        const quint16 address = ranged ? 100 : 40;
        // The same spot as a byte address: outside a range word 40 starts at byte 80, inside it
        // the address is the byte itself.
        const int firstByte = ranged ? 100 : 80;
        SetImageBytes(firstByte, before);
        const quint16 attr = Attr(1, cls, bitNo);
        WriteAs(cls, address, 0x2005, attr, value, macro);
        QCOMPARE(ImageBytes(firstByte, after.size()).toHex(), after.toHex());
        const QList<Sent> sent = m_Services->TakeSent();
        // Exactly one request, also for 32-bit values that cover two words and for writes that
        // change nothing.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].code, quint16(0x2005));
        QCOMPARE(int(sent[0].value), queued);
        QCOMPARE(sent[0].macro, macro);
        if (cls == Bit)
            QCOMPARE(DataRead<bool>(address, 0, attr), value != 0);
    }

    void localWriteRules()
    {
        LocalWord[64695] = 11;
        DataWrite<unsigned short>(64695, 0, Attr(0, U16), 5);
        QCOMPARE(LocalWord[64695], quint16(11));
        // 2.0f is 0x40000000, so its low word is 0 and only word 64699 would show that the write
        // went through. It stays 0, which proves that the macro way is held back at 64698 as well.
        DataWriteMacro<float>(64698, 0, Attr(0, F32), 2.0f);
        QCOMPARE(LocalWord[64699], quint16(0));
        // The services' own writer is not held back at this address, so it can still set what
        // DataWrite leaves alone.
        SpcData::Writer(64695, 5);
        QCOMPARE(LocalWord[64695], quint16(5));
        // Only the first address is tested: a 32-bit value at LW64693
        // overwrites LW64694.
        DataWrite<unsigned int>(64693, 0, Attr(0, U32), 0x00090008);
        QCOMPARE(LocalWord[64693], quint16(8));
        QCOMPARE(LocalWord[64694], quint16(9));
        // Bits merge into the word; local writes never queue anything.
        LocalWord[10] = 0x00F0;
        // From 0x00F0, setting bit 0 gives 0x00F1 and clearing bit 4 then gives 0x00E1. The code
        // 0x0001 is passed so that the check for requests below has something to disprove.
        DataWrite<bool>(10, 0x0001, Attr(0, Bit, 0), true);
        DataWrite<bool>(10, 0x0001, Attr(0, Bit, 4), false);
        QCOMPARE(LocalWord[10], quint16(0x00E1));
        QVERIFY(m_Services->TakeSent().isEmpty());
    }

    void recipeArea()
    {
        m_Services->recipe = QVector<quint16>{0x1111, 0x2222, 0x0000, 0x3FC0, 0xAAAA, 0xBBBB};
        // Bit reads give false in the recipe area: word 0 is 0x1111, with bit 0 set.
        QVERIFY(!DataRead<bool>(0, 0, Attr(2, Bit)));
        QCOMPARE(DataRead<unsigned short>(1, 0, Attr(2, U16)), quint16(0x2222));
        QCOMPARE(DataRead<unsigned int>(0, 0, Attr(2, U32)), 0x22221111u);
        QCOMPARE(DataRead<int>(4, 0, Attr(2, S32)), int(0xBBBBAAAA));
        QCOMPARE(DataRead<float>(2, 0, Attr(2, F32)), 1.5f);

        // A bit write is stored as a 32-bit 1 and replaces two words: 0xAAAA and 0xBBBB become 1
        // and 0. It does not merge into the word as in the local words or the image.
        DataWrite<bool>(4, 0, Attr(2, Bit), true);
        QCOMPARE(m_Services->recipe[4], quint16(1));
        QCOMPARE(m_Services->recipe[5], quint16(0));
        DataWrite<unsigned short>(0, 0, Attr(2, U16), 7);
        DataWrite<float>(2, 0, Attr(2, F32), -2.0f);
        QCOMPARE(m_Services->calls,
                 QStringList({"SetRecipe32(4,1)", "SetRecipe16(0,7)", QString("SetRecipe32(2,%1)").arg(0xC0000000u)}));
        // One update for each of the three writes above. The macro write that follows stores its
        // value too but asks for none, so the count stays at 3.
        QCOMPARE(m_Services->updateFlags, 3);
        DataWriteMacro<unsigned short>(0, 0, Attr(2, U16), 8);
        QCOMPARE(m_Services->updateFlags, 3);
        QVERIFY(m_Services->TakeSent().isEmpty());
    }

    void controlBits()
    {
        m_Services->ctrl = QVector<bool>(3, false);
        DataWrite<bool>(1, 0, Attr(3, Bit), true);
        QCOMPARE(m_Services->ctrl, QVector<bool>({false, true, false}));
        QVERIFY(DataRead<bool>(1, 0, Attr(3, Bit)));
        QVERIFY(!DataRead<bool>(3, 0, Attr(3, Bit)));
        // Address 3 is one past the three control bits. The write is dropped and the list keeps
        // its size.
        DataWrite<bool>(3, 0, Attr(3, Bit), true);
        DataWriteMacro<bool>(2, 0, Attr(3, Bit), true);
        QCOMPARE(m_Services->ctrl, QVector<bool>({false, true, true}));
        // The control area knows bits only. A 16-bit read gives 0 although bit 1 is set, and the
        // 16-bit write below leaves bit 0 as it was.
        QCOMPARE(DataRead<unsigned short>(1, 0, Attr(3, U16)), quint16(0));
        DataWrite<unsigned short>(0, 0, Attr(3, U16), 1);
        QCOMPARE(m_Services->ctrl[0], false);
    }

    void unusedAreas_data()
    {
        QTest::addColumn<int>("area");
        for (int area = 4; area <= 7; ++area)
            QTest::addRow("area %d", area) << area;
    }

    void unusedAreas()
    {
        QFETCH(int, area);
        // The same pattern is put at address 5 of both memories, so an unused area that fell
        // through to either one would return 0x1234 instead of 0.
        LocalWord[5] = 0x1234;
        g_ComWord[5] = 0x1234;
        QCOMPARE(DataRead<unsigned short>(5, 0, Attr(area, U16)), quint16(0));
        QCOMPARE(DataRead<float>(5, 0, Attr(area, F32)), 0.0f);
        QVERIFY(!DataRead<bool>(5, 0, Attr(area, Bit, 2)));
        DataWrite<unsigned short>(5, 1, Attr(area, U16), 9);
        DataWrite<bool>(5, 1, Attr(area, Bit), true);
        DataListWriter(5, 1, Attr(area, U16), {9});
        QCOMPARE(LocalWord[5], quint16(0x1234));
        QCOMPARE(g_ComWord[5], quint16(0x1234));
        QVERIFY(m_Services->TakeSent().isEmpty());
        QList<unsigned short> list;
        // False tells a refused read from an empty one: a count of 0 in a usable area returns
        // true, as listReads shows.
        QVERIFY(!DataListRead<unsigned short>(5, Attr(area, U16), 1, list));
        QVERIFY(list.isEmpty());
    }

    // List reads: the local words low byte and low word first; the image in
    // the processor's little-endian order from byte 2a, or byte a in a range.
    void listReads()
    {
        SetRanges({{100, 199}, {0, 0}});
        const QList<quint16> words = Words({0x3412, 0x7856, 0xBC9A, 0xF0DE});
        // Local words, image words and range bytes are given the same byte sequence, 12 34 56 78
        // and so on, so differing results can come only from the way they are read.
        SpcData::DataListWriter(20, words);
        for (int i = 0; i < words.size(); ++i)
            g_ComWord[20 + i] = words[i];
        SetImageBytes(100, QByteArray::fromHex("123456789abcdef0"));

        for (int area : {0, 1}) {
            QList<char> chars;
            QVERIFY(DataListRead<char>(20, Attr(area, U16), 3, chars));
            QCOMPARE(chars, QList<char>({0x12, 0x34, 0x56}));
            QList<short> shorts{42};
            QVERIFY(DataListRead<short>(20, Attr(area, S16), 2, shorts));
            // List reads append. The 42 that was there stays in front, so a caller that reuses a
            // list has to clear it first.
            QCOMPARE(shorts, QList<short>({42, 0x3412, 0x7856}));
            QList<unsigned int> uints;
            QVERIFY(DataListRead<unsigned int>(20, Attr(area, U32), 2, uints));
            QCOMPARE(uints, QList<unsigned int>({0x78563412u, 0xF0DEBC9Au}));
            QList<int> none;
            QVERIFY(DataListRead<int>(20, Attr(area, S32), 0, none));
            QVERIFY(none.isEmpty());
        }
        QList<unsigned short> ranged;
        QVERIFY(DataListRead<unsigned short>(101, Attr(1, U16), 2, ranged));
        // From byte 101 the bytes are 34 56 78 9A, paired low byte first into 0x5634 and 0x9A78.
        QCOMPARE(ranged, QList<unsigned short>({0x5634, 0x9A78}));
        QList<unsigned int> ranged32;
        QVERIFY(DataListRead<unsigned int>(100, Attr(1, U32), 2, ranged32));
        QCOMPARE(ranged32, QList<unsigned int>({0x78563412u, 0xF0DEBC9Au}));
        QList<int> control;
        QVERIFY(!DataListRead<int>(0, Attr(3, S32), 1, control));
    }

    // A float list tests the range per element: element k has address a+2k.
    void floatListAcrossRangeStart()
    {
        SetRanges({{100, 199}, {0, 0}});
        const float first = 1.5f, second = -0.25f;
        quint32 raw1, raw2;
        std::memcpy(&raw1, &first, 4);
        std::memcpy(&raw2, &second, 4);
        g_ComWord[98] = quint16(raw1);
        g_ComWord[99] = quint16(raw1 >> 16);
        // Stores the second float low byte first, 00 00 80 BE for -0.25f. A float list expects
        // that order in a range, while a single float would be stored there with its top byte
        // first.
        for (int i = 0; i < 4; ++i)
            SetComImageByte(100 + i, quint8(raw2 >> (8 * i)));
        QList<float> floats;
        // The first element has address 98 and is read from words 98 and 99. The second has
        // address 100, is in the range and comes from bytes 100 to 103.
        QVERIFY(DataListRead<float>(98, Attr(1, F32), 2, floats));
        QCOMPARE(floats, QList<float>({first, second}));

        LocalWord[7] = 0;
        LocalWord[8] = 0x3FC0;
        QList<float> local;
        QVERIFY(DataListRead<float>(7, Attr(0, F32), 1, local));
        QCOMPARE(local, QList<float>{1.5f});
    }

    void recipeListReads()
    {
        m_Services->recipe = QVector<quint16>{0x3412, 0x7856, 0x00FF};
        QList<unsigned short> bytes;
        // A recipe list yields one value for each byte, whatever the element type: two words asked
        // for as unsigned short give four values.
        QVERIFY(DataListRead<unsigned short>(0, Attr(2, U16), 2, bytes));
        QCOMPARE(bytes, QList<unsigned short>({0x12, 0x34, 0x56, 0x78}));
        QList<char> beyond;
        // Just one word is left from address 2 on, so two bytes come back and the read still
        // succeeds. The local words and the image refuse a read that runs past the end.
        QVERIFY(DataListRead<char>(2, Attr(2, U16), 3, beyond));
        QCOMPARE(beyond, QList<char>({char(0xFF), 0}));
        QList<int> wide;
        QVERIFY(DataListRead<int>(2, Attr(2, S32), 1, wide));
        QCOMPARE(wide, QList<int>({0xFF, 0}));
        QList<float> floats;
        QVERIFY(!DataListRead<float>(0, Attr(2, F32), 1, floats));
        QVERIFY(floats.isEmpty());
    }

    // A list read into an array takes the values the list read takes, up to
    // the room it has (a recipe list of words holds a value for each byte),
    // in every area and width, writes nothing past them, and reads nothing
    // where the list read reads nothing.
    void anArrayReadTakesWhatAListReadTakes_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("count");
        QTest::newRow("local bytes") << int(U16) << 20 << 0 << -3;
        QTest::newRow("image bytes, odd count") << int(U16) << 20 << 1 << -5;
        QTest::newRow("image bytes in a range") << int(U16) << 101 << 1 << -4;
        QTest::newRow("recipe bytes past its end") << int(U16) << 2 << 2 << -3;
        QTest::newRow("local words") << int(U16) << 20 << 0 << 4;
        QTest::newRow("image words in a range") << int(U16) << 101 << 1 << 2;
        // The list read gives four byte values for two words. The array has room for two, so it
        // takes the first two and the rest are left out.
        QTest::newRow("recipe words") << int(U16) << 0 << 2 << 2;
        QTest::newRow("image 32-bit") << int(U32) << 20 << 1 << 2;
        QTest::newRow("image floats across a range") << int(F32) << 98 << 1 << 2;
        QTest::newRow("none") << int(U16) << 20 << 1 << 0;
        // Words 510 to 512 are asked for and 511 is the last one, so the list read fails and the
        // array read must return -1.
        QTest::newRow("past the image") << int(U16) << 510 << 1 << 3;
        QTest::newRow("past the local words") << int(U32) << 65534 << 0 << 1;
        QTest::newRow("control bits") << int(U16) << 0 << 3 << 1;
        QTest::newRow("recipe floats") << int(F32) << 0 << 2 << 1;
    }

    void anArrayReadTakesWhatAListReadTakes()
    {
        QFETCH(int, cls);
        QFETCH(int, address);
        QFETCH(int, area);
        QFETCH(int, count);
        SetRanges({{100, 199}, {0, 0}});
        const QList<quint16> words = Words({0x3412, 0x7856, 0xBC9A, 0xF0DE});
        SpcData::DataListWriter(20, words);
        for (int i = 0; i < words.size(); ++i)
            g_ComWord[20 + i] = words[i];
        g_ComWord[24] = 0x0041;
        SetImageBytes(100, QByteArray::fromHex("123456789abcdef0"));
        g_ComWord[98] = 0x0000;
        g_ComWord[99] = 0x3FC0;
        m_Services->recipe = QVector<quint16>{0x3412, 0x7856, 0x00FF};
        const quint16 attribute = Attr(area, cls);
        // a negative count reads bytes
        const auto compare = [&](auto sentinel) {
            using T = decltype(sentinel);
            // The sign only selects the byte rows: -5 means five values of type char.
            const int n = qAbs(count);
            QList<T> list;
            const bool listed = DataListRead<T>(quint16(address), attribute, n, list);
            // Two elements more than asked for, filled with a mark. The last loop finds a value
            // written past the end because the mark is gone there.
            QVector<T> array(n + 2, sentinel);
            const int read = DataListRead<T>(quint16(address), attribute, n, array.data());
            // The array read returns how many values it stored, or -1 where the list read returns
            // false. So 0 is a successful read of nothing.
            QCOMPARE(read, listed ? qMin(list.size(), n) : -1);
            for (int i = 0; i < qMax(read, 0); ++i)
                QCOMPARE(array.at(i), list.at(i));
            for (int i = qMax(read, 0); i < array.size(); ++i)
                QCOMPARE(array.at(i), sentinel);
        };
        if (count < 0)
            compare(char(0x5A));
        else if (cls == U32)
            compare(0x5A5A5A5Au);
        else if (cls == F32)
            compare(-7.0f);
        else
            compare((unsigned short)0x5A5A);
    }

    void listWriter()
    {
        // Local words: no comparison and no run-time-counter exception.
        DataListWriter(64694, 0x0001, Attr(0, U16), Words({1, 2}));
        QCOMPARE(LocalWord[64694], quint16(1));
        QCOMPARE(LocalWord[64695], quint16(2));
        QVERIFY(m_Services->TakeSent().isEmpty());

        // PLC image: in a range a value takes two bytes, low byte first, and
        // the address advances by 2; past the range it takes a word again.
        SetRanges({{100, 103}, {0, 0}});
        // The first value goes to bytes 102 and 103. The address is then 104, past the range, so
        // 0x5678 goes to word 104, and from there it advances by one, to 105.
        DataListWriter(102, 0x4003, Attr(1, U16), Words({0x1234, 0x5678, 0x9ABC}));
        QCOMPARE(ImageBytes(102, 2).toHex(), QByteArray("3412"));
        QCOMPARE(g_ComWord[104], quint16(0x5678));
        QCOMPARE(g_ComWord[105], quint16(0x9ABC));
        const QList<Sent> sent = m_Services->TakeSent();
        // The whole list makes one request, whose value is 0: the words themselves are not in it.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].code, quint16(0x4003));
        QCOMPARE(sent[0].value, quint16(0));
        QCOMPARE(sent[0].macro, false);

        m_Services->recipe = QVector<quint16>(4, 0);
        DataListWriter(1, 0, Attr(2, U16), Words({5, 6}));
        QCOMPARE(m_Services->recipe, QVector<quint16>({0, 5, 6, 0}));
        // List writes to the recipe ask for no update, unlike the single writes of DataWrite.
        QCOMPARE(m_Services->updateFlags, 0);
    }

    // Texts in registers: GBK bytes, two per register, the first byte in the
    // low half, padded with a zero byte.
    void gbkText_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("text");
        for (int area : {0, 1}) {
            QTest::addRow("ascii %d", area) << area << QString("Motor A1");
            QTest::addRow("chinese %d", area) << area << QString("温度");
            QTest::addRow("odd length %d", area) << area << QString("报警ABC");
        }
    }

    void gbkText()
    {
        QFETCH(int, area);
        QFETCH(QString, text);
        QByteArray bytes = QTextCodec::codecForName("GBK")->fromUnicode(text);
        // The text needs a zero byte as its end even when its length is already even. "Motor A1"
        // has 8 bytes, becomes 9 with the end mark and 10 with the padding, which is five
        // registers.
        bytes.append('\0');
        if (bytes.size() % 2)
            bytes.append('\0');
        QList<quint16> words;
        for (int i = 0; i < bytes.size(); i += 2)
            words << quint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8));
        DataListWriter(30, 0, Attr(area, U16), words);
        QList<char> read;
        QVERIFY(DataListRead<char>(30, Attr(area, U16), bytes.size(), read));
        QByteArray back;
        for (char c : read)
            back.append(c);
        QCOMPARE(back.toHex(), bytes.toHex());
        // Decoding from a plain char pointer stops at the first zero byte, so the padding does not
        // become part of the text.
        QCOMPARE(QTextCodec::codecForName("GBK")->toUnicode(back.constData()), text);
    }

    void readWithCast_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<double>("expected");
        QTest::newRow("u16") << 0 << 65535.0;
        QTest::newRow("s16") << 1 << -1.0;
        QTest::newRow("u32") << 2 << 4294967295.0;
        QTest::newRow("s32") << 3 << -1.0;
        // Both words are 0xFFFF, and a float with all bits set is not a number.
        QTest::newRow("float") << 4 << double(std::numeric_limits<float>::quiet_NaN());
        QTest::newRow("class 5") << 5 << 0.0;
        QTest::newRow("bit") << 6 << 1.0;
        QTest::newRow("class 7") << 7 << 0.0;
    }

    void readWithCast()
    {
        QFETCH(int, cls);
        QFETCH(double, expected);
        LocalWord[50] = 0xFFFF;
        LocalWord[51] = 0xFFFF;
        // The expected message has to be announced before the read that prints it. The test fails
        // if the message does not come, so this also proves that these two classes are reported.
        if (cls == 5 || cls == 7)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("DataReadWithCast.*Wrong address type!"));
        const double value = DataReadWithCast<double>(50, 0, Attr(0, cls, 3));
        // A NaN compares unequal even to itself, so it needs its own test.
        if (qIsNaN(expected))
            QVERIFY(qIsNaN(value));
        else
            QCOMPARE(value, expected);
    }

    void bcd_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<uint>("bcd");
        QTest::addColumn<uint>("decimal");
        QTest::addColumn<bool>("valid");
        QTest::newRow("5678") << false << 0x5678u << 5678u << true;
        // A digit above 9 counts as 9 and clears the flag: 0x56A8 gives 5000 + 600 + 90 + 8 =
        // 5698. A caller has to look at the flag, because the number alone looks valid.
        QTest::newRow("bad nibble") << false << 0x56A8u << 5698u << false;
        QTest::newRow("zero") << false << 0x0u << 0u << true;
        QTest::newRow("9999 wide") << true << 0x9999u << 9999u << true;
        QTest::newRow("8 digits") << true << 0x12345678u << 12345678u << true;
        // The top digit F counts as 9 as well, which gives 90000001 and still fits in 32 bits.
        QTest::newRow("bad top nibble wide") << true << 0xF0000001u << 90000001u << false;
    }

    void bcd()
    {
        QFETCH(bool, wide);
        QFETCH(uint, bcd);
        QFETCH(uint, decimal);
        QFETCH(bool, valid);
        // Starts as the opposite of what is expected, so the test fails if the conversion leaves
        // the flag untouched.
        bool ok = !valid;
        if (wide) {
            // By what it does, BcdFromDec takes BCD and returns the number, and DecFromBcd goes
            // the other way: 0x5678 becomes 5678 and back.
            QCOMPARE(BcdFromDec<unsigned int>(bcd, &ok), decimal);
            QCOMPARE(ok, valid);
            // The way back is checked for valid input only. 0x56A8 becomes 5698, which would
            // return as 0x5698.
            if (valid)
                QCOMPARE(DecFromBcd<unsigned int>(decimal), bcd);
        } else {
            QCOMPARE(uint(BcdFromDec<unsigned short>(ushort(bcd), &ok)), decimal);
            QCOMPARE(ok, valid);
            if (valid)
                QCOMPARE(uint(DecFromBcd<unsigned short>(ushort(decimal))), bcd);
        }
    }

    void decimalDigitsDropped()
    {
        // Four digits fit in 16 bits, so the leading 6 of 65535 is lost. In 32 bits eight fit, and
        // the ten digits of 4294967295 lose their first two.
        QCOMPARE(DecFromBcd<unsigned short>(65535), quint16(0x5535));
        QCOMPARE(DecFromBcd<unsigned int>(65535), 0x65535u);
        QCOMPARE(DecFromBcd<unsigned int>(4294967295u), 0x94967295u);
    }

    // Accesses that reach past their area read 0 and store nothing.
    void bounds()
    {
        // Eight words are 16 bytes, 0 to 15, and the range covers the last six of them. Word 7 and
        // bytes 14 and 15 are then the same place under two addresses.
        AllocComWord(8);
        SetRanges({{10, 15}, {0, 0}});
        QCOMPARE(DataRead<unsigned short>(65535, 0, Attr(0, U16)), quint16(0));
        QVERIFY(!DataRead<bool>(65535, 0, Attr(0, Bit)));
        LocalWord[65534] = 3;
        // The first half exists and holds 3, but the second would be word 65535. The read gives 0
        // as a whole, not the half that is there.
        QCOMPARE(DataRead<unsigned int>(65534, 0, Attr(0, U32)), 0u);
        DataWrite<unsigned int>(65534, 0, Attr(0, U32), 0x00050006);
        DataWrite<bool>(65535, 0, Attr(0, Bit), true);
        QCOMPARE(LocalWord[65534], quint16(3));
        SpcData::Writer(65535, 1);
        QCOMPARE(SpcData::Read(65535), quint16(0));

        g_ComWord[7] = 0x1111;
        QCOMPARE(DataRead<unsigned short>(8, 0, Attr(1, U16)), quint16(0));
        QCOMPARE(DataRead<unsigned int>(7, 0, Attr(1, U32)), 0u);
        DataWrite<unsigned int>(7, 1, Attr(1, U32), 0x22223333);
        DataWrite<bool>(8, 1, Attr(1, Bit), true);
        DataWrite<unsigned short>(15, 1, Attr(1, U16), 1); // range bytes 15, 16 of 16
        QCOMPARE(g_ComWord[7], quint16(0x1111));
        // A write that is refused queues no request either. This has to be checked before the next
        // write, which fits and does queue one.
        QVERIFY(m_Services->TakeSent().isEmpty());
        DataWrite<unsigned short>(14, 1, Attr(1, U16), 0xABCD); // bytes 14, 15: the last word
        // The bytes AB CD are stored at 14 and 15, top byte first, and seen as a word the lower
        // address is the low half: 0xCDAB.
        QCOMPARE(g_ComWord[7], quint16(0xCDAB));

        QList<unsigned short> list{1};
        QVERIFY(!DataListRead<unsigned short>(65534, Attr(0, U16), 2, list));
        QVERIFY(!DataListRead<unsigned short>(6, Attr(1, U16), 3, list));
        QVERIFY(!DataListRead<unsigned short>(14, Attr(1, U16), 2, list));
        // The three failed reads added nothing, not even the values that were still within the
        // memory.
        QCOMPARE(list, QList<unsigned short>{1});
        // List writes differ from list reads at the end of a memory: the value that fits is stored
        // in word 7 and the one for word 8 is dropped.
        DataListWriter(7, 1, Attr(1, U16), Words({0x4444, 0x5555}));
        QCOMPARE(g_ComWord[7], quint16(0x4444));
        DataListWriter(65534, 0, Attr(0, U16), Words({9, 9}));
        QCOMPARE(LocalWord[65534], quint16(9));
    }

    // Sixteen threads each set and clear their own bit of one word. A bit
    // merge that does not hold the write lock for the whole change loses
    // other threads' bits.
    void concurrentBitMerges_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<bool>("macro");
        QTest::newRow("local word") << 0 << false << false;
        QTest::newRow("plc word") << 1 << false << false;
        QTest::newRow("plc bytes in a range, macro") << 1 << true << true;
    }

    void concurrentBitMerges()
    {
        QFETCH(int, area);
        QFETCH(bool, ranged);
        QFETCH(bool, macro);
        SetRanges({{100, 199}, {0, 0}});
        const quint16 address = ranged ? 100 : 60;
        constexpr int threads = 16;
        constexpr int rounds = 3000;
        QAtomicInt lost;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int bit = 0; bit < threads; ++bit) {
            // Copies the settings and shares only the counter, which is atomic because several
            // threads may raise it at once.
            workers.emplace_back(QThread::create([=, &lost] {
                const quint16 attr = Attr(area, Bit, bit);
                for (int round = 0; round < rounds; ++round) {
                    for (bool on : {true, false}) {
                        if (macro)
                            DataWriteMacro<bool>(address, 0x0001, attr, on);
                        else
                            DataWrite<bool>(address, 0x0001, attr, on);
                        // No other thread writes this bit, so a different value can only come from
                        // a merge elsewhere that put back an old copy of the word.
                        if (DataRead<bool>(address, 0, attr) != on)
                            lost.ref();
                    }
                }
                // Leaves the bit set, so that the word must end as 0xFFFF once the threads are
                // done.
                DataWrite<bool>(address, 0x0001, attr, true);
            }));
            workers.back()->start();
        }
        // The word and the request list are looked at only after the last thread has ended.
        for (auto& worker : workers)
            QVERIFY(worker->wait(60000));
        QCOMPARE(int(lost), 0);
        QCOMPARE(DataRead<unsigned short>(address, 0, Attr(area, U16)), quint16(0xFFFF));
        // A thread makes 2 * 3000 writes in its rounds and one at the end, 6001 in all. Sixteen
        // threads queue 96016 requests in the image; local words queue none.
        const int expectedRequests = area == 1 ? threads * (2 * rounds + 1) : 0;
        QCOMPARE(m_Services->TakeSent().size(), expectedRequests);
    }
};

// Supplies a main function without a GUI application. The moc include after it is needed because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRegisters)
#include "tst_registers.moc"
