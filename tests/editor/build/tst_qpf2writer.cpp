// The QPF2 font writer: header entries and their order, the writing-systems
// bits, the generated character map, glyph records and the glyph map, the
// options, and files of real fonts read back by an independent reader and
// by Qt's own QPF2 font engine.
#include "Qpf2Reader.h"
#include "Qpf2Writer.h"

#include <QFontDatabase>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <private/qfontengine_p.h>
#include <private/qfontengine_qpf2_p.h>

#include <cstring>

namespace {

// A font engine whose every answer the test chooses.
class TestEngine : public QFontEngine
{
public:
    // Each answer comes from a fixed value or from one of the public hashes below, so a test
    // changes the font by filling or editing those before it calls the writer.
    TestEngine()
        : QFontEngine(TestFontEngine)
    {
        fontDef.family = QStringLiteral("Test Face");
        // A fraction is used so that the header test can tell truncation from rounding: 20.7 must
        // come out as 20, not 21.
        fontDef.pixelSize = 20.7;
        fontDef.weight = 75;
        fontDef.style = QFont::StyleItalic;
    }

    // A character without an entry yields 0, the missing glyph, which is also what 'C' is mapped
    // to on purpose.
    glyph_t glyphIndex(uint ucs4) const override { return charGlyphs.value(ucs4); }
    bool stringToCMap(const QChar* str, int len, QGlyphLayout* glyphs, int* nglyphs, ShaperFlags) const override
    {
        // The usual contract for this call: when the caller's room is too small, the needed count
        // goes back through nglyphs, nothing is written to the layout, and false tells the caller
        // to retry.
        if (*nglyphs < len) {
            *nglyphs = len;
            return false;
        }
        // One glyph per UTF-16 unit, with no joining of surrogate pairs. That is enough while
        // every test character lies in the Basic Multilingual Plane.
        for (int i = 0; i < len; ++i)
            glyphs->glyphs[i] = glyphIndex(str[i].unicode());
        *nglyphs = len;
        glyphs->numGlyphs = len;
        return true;
    }
    glyph_metrics_t boundingBox(const QGlyphLayout&) override { return glyph_metrics_t(); }
    // Only this overload carries chosen numbers. An unlisted glyph gets a default box instead of
    // an error.
    glyph_metrics_t boundingBox(glyph_t glyph) override { return boxes.value(glyph); }
    // QFixed counts in 64ths of a pixel, so 12.5 is stored as 800. The golden header values are
    // these metrics times 64.
    QFixed ascent() const override { return QFixed::fromReal(12.5); }
    QFixed capHeight() const override { return QFixed(10); }
    QFixed descent() const override { return QFixed::fromReal(3.25); }
    QFixed leading() const override { return QFixed(1); }
    QFixed xHeight() const override { return QFixed(9); }
    QFixed averageCharWidth() const override { return QFixed::fromReal(8.5); }
    QFixed lineThickness() const override { return QFixed(1); }
    QFixed underlinePosition() const override { return QFixed(-2); }
    // This and the two bearings are plain reals, so the writer has to convert them. 9.99 * 64 is
    // 639.36 and -1.3 * 64 is -83.2, values chosen so that truncation toward zero differs from
    // flooring on the negative one (-83 against -84).
    qreal maxCharWidth() const override { return 9.99; }
    qreal minLeftBearing() const override { return -1.3; }
    qreal minRightBearing() const override { return -0.5; }
    int glyphCount() const override { return glyphs; }
    FaceId faceId() const override
    {
        FaceId id;
        id.filename = "/fonts/test.ttf";
        id.index = 2;
        return id;
    }
    // Works for both steps of the usual protocol. A call with a null buffer only learns the
    // length; a second call with enough room gets the bytes. With too little room nothing is
    // copied, but the length is still reported and the result is true.
    bool getSfntTableData(uint tag, uchar* buffer, uint* length) const override
    {
        if (!tables.contains(tag))
            return false;
        const QByteArray table = tables.value(tag);
        if (buffer && *length >= uint(table.size()))
            memcpy(buffer, table.constData(), size_t(table.size()));
        *length = uint(table.size());
        return true;
    }
    // A glyph without an entry returns a null image, as glyph 0 does in the filled engine.
    QImage alphaMapForGlyph(glyph_t glyph) override { return alphaMaps.value(glyph); }

    QHash<uint, glyph_t> charGlyphs;
    QHash<glyph_t, QImage> alphaMaps;
    QHash<glyph_t, glyph_metrics_t> boxes;
    QHash<uint, QByteArray> tables;
    // Glyph numbers run from 0 to 11, so 11, used by 'X', is the last valid one. The glyph map is
    // expected to have exactly this many words, whichever glyphs have images.
    int glyphs = 12;
};

// Pixels climb by 10 in reading order, so a swapped row or a wrong stride shows up in the bytes.
// Alpha(3, 2, 10) gives 10, 20, 30 and then 40, 50, 60. Values past 255 wrap around, which happens
// in the 300-pixel-wide image.
QImage Alpha(int width, int height, int firstValue)
{
    QImage image(width, height, QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar(firstValue + 10 * (y * width + x));
    }
    return image;
}

// Width and height are fixed at 4 by 4 and deliberately differ from the images: the record of 'A'
// must say 3 by 2, which shows that its size comes from the image while position and advance come
// from the box.
glyph_metrics_t Box(qreal x, qreal y, qreal advance)
{
    return glyph_metrics_t(QFixed::fromReal(x), QFixed::fromReal(y), QFixed(4), QFixed(4), QFixed::fromReal(advance),
                           QFixed(0));
}

const uint Zhong = 0x4E2D;   // 中

// 'A' and 'B' on consecutive glyphs, 'C' on glyph 0, 'D' after a gap, 'E'
// after a jump in glyph numbers, 中 far off; 'W' too wide for a record,
// 'X' with an advance beyond a signed byte.
void Fill(TestEngine& engine)
{
    engine.charGlyphs = {{'A', 1}, {'B', 2}, {'C', 0}, {'D', 4}, {'E', 9}, {Zhong, 3}, {'W', 10}, {'X', 11}};
    engine.alphaMaps = {{1, Alpha(3, 2, 10)}, {2, Alpha(5, 1, 1)},   {3, Alpha(6, 3, 2)},
                        {4, Alpha(1, 1, 7)},  {9, Alpha(2, 2, 3)},   {10, Alpha(300, 2, 0)},
                        {11, Alpha(2, 2, 5)}};
    // The fractions exercise rounding to whole pixels. Glyph 1 goes from 1.5, -2.5 and 7.49 to 2,
    // -2 and 7, so halves go upward; glyph 2 takes -1.6 to -2.
    engine.boxes = {{1, Box(1.5, -2.5, 7.49)}, {2, Box(-1.6, -10, 6)}, {3, Box(0, -17.2, 21)},
                    {4, Box(0, 0, 1)},         {9, Box(0, 0, 2)},      {10, Box(0, 0, 3)},
                    {11, Box(-300, 200, 200)}};
    QByteArray head(54, '\0');
    // Bytes 4 to 7 of 'head' hold the font revision, which header entry 3 must repeat unchanged.
    head.replace(4, 4, QByteArray::fromHex("00015a3c"));
    engine.tables.insert(MAKE_TAG('h', 'e', 'a', 'd'), head);
}

// An 'OS/2' table with the given Unicode-range bits and first code-page
// word; a version-0 table (78 bytes) has no code-page words.
QByteArray Os2(const QList<int>& rangeBits, quint32 codePages = 0, int size = 96)
{
    QByteArray table(size, '\0');
    for (int bit : rangeBits) {
        // The four range words start at byte 42, 32 bits each. Bit 71 lands in word 2, at byte 50,
        // as bit 7 of that word.
        const int at = 42 + 4 * (bit / 32);
        // The word is read back before the bit is added, so that several bits in one word, such as
        // 7 and 9, do not overwrite each other.
        const quint32 word = qFromBigEndian<quint32>(table.constData() + at) | (1u << (bit % 32));
        qToBigEndian(word, table.data() + at);
    }
    // The code-page word occupies bytes 78 to 81, so a table shorter than 82 bytes has no room for
    // it and the codePages argument is ignored.
    if (size >= 82)
        qToBigEndian(codePages, table.data() + 78);
    return table;
}

// Turns the packed bits into ascending numbers, lowest bit of each byte first. For 02 00 00 a0 03
// the result is 1 from byte 0, 29 and 31 from byte 3, and 32 and 33 from byte 4.
QList<int> SystemsOf(const QByteArray& bits)
{
    QList<int> systems;
    for (int i = 0; i < bits.size() * 8; ++i) {
        if (quint8(bits[i / 8]) & (1 << (i % 8)))
            systems << i;
    }
    return systems;
}

// Golden header bytes from the field table.
struct HeaderBytes
{
    QByteArray bytes;
    // Appends one entry as a big-endian 16-bit tag, a 16-bit length and the data. The length
    // counts the data alone, not the four bytes before it, and entries follow each other without
    // alignment.
    void Entry(quint16 tag, const QByteArray& data)
    {
        char head[4];
        qToBigEndian(tag, head);
        qToBigEndian(quint16(data.size()), head + 2);
        bytes.append(head, 4).append(data);
    }
    void Int(quint16 tag, qint32 value)
    {
        char data[4];
        qToBigEndian(value, data);
        Entry(tag, QByteArray(data, 4));
    }
    void Byte(quint16 tag, quint8 value) { Entry(tag, QByteArray(1, char(value))); }
};

// The coverage byte of a pixel of an 8-bit alpha map, whatever Qt calls its format.
int CoverageAt(const QImage& image, int x, int y)
{
    // Depth decides, not format, because an 8-bit image may be labelled as indexed, grey or alpha.
    // Reading the raw byte avoids a colour table changing the value; for other depths the alpha
    // channel is taken.
    return image.depth() == 8 ? image.constScanLine(y)[x] : qAlpha(image.pixel(x, y));
}

// Ranges are half open, so 'A' becomes 'A' up to but not including 'B'. Neighbours are not merged
// and the order of the text is kept.
QList<StcCharRange> RangesOf(const QString& text)
{
    QList<StcCharRange> ranges;
    for (const QChar ch : text)
        ranges << StcCharRange {ch.unicode(), quint32(ch.unicode()) + 1};
    return ranges;
}

} // namespace

class TestQpf2Writer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headerEntriesInOrder()
    {
        TestEngine engine;
        Fill(engine);
        // Bit 0 alone yields the five bytes expected for entry 20 below.
        engine.tables.insert(MAKE_TAG('O', 'S', '/', '2'), Os2({0}));
        const QByteArray file = Qpf2Writer().Generate(&engine, 3, {});

        HeaderBytes golden;
        golden.Entry(0, "Test Face");
        golden.Entry(1, "/fonts/test.ttf");
        golden.Int(2, 2);
        golden.Entry(3, QByteArray::fromHex("00015a3c"));
        golden.Int(5, 800);     // 12.5 px
        golden.Int(6, 208);     // 3.25 px
        golden.Int(7, 64);
        golden.Int(8, 576);
        golden.Int(9, 544);
        golden.Int(10, 639);    // 9.99 px truncated
        golden.Int(11, 64);
        golden.Int(12, -83);    // -1.3 px truncated toward zero
        golden.Int(13, -32);
        golden.Int(14, -128);
        golden.Byte(16, 20);    // 20.7 px truncated
        golden.Byte(17, 75);
        golden.Byte(18, 1);
        golden.Entry(20, QByteArray::fromHex("020000a003"));
        // Tags 15 and 19 come after 20, so the entries are not in numeric order. Tag 19 has length
        // 0 and closes the list.
        golden.Byte(15, 8);
        golden.Entry(19, QByteArray());
        // The entries add up to 161 bytes, so three zeros bring them to 164. The size stored at
        // byte 10 is compared with this padded length, which means the padding counts as header
        // data.
        while (golden.bytes.size() % 4)
            golden.bytes.append('\0');

        QCOMPARE(file.left(4), QByteArray("QPF2"));
        // Four lock bytes followed by the major and minor version, 2 and 0. With the magic and the
        // 16-bit size they make up the 12 bytes before the first entry.
        QCOMPARE(file.mid(4, 6).toHex(), QByteArray("ffffffff0200"));
        QCOMPARE(int(qFromBigEndian<quint16>(file.constData() + 10)), golden.bytes.size());
        QCOMPARE(file.mid(12, golden.bytes.size()).toHex(), golden.bytes.toHex());
        QCOMPARE(Qpf2Reader(file).Error(), QString());
    }

    void noOs2TableNoWritingSystems()
    {
        TestEngine engine;
        Fill(engine);
        // Removing 'head' as well checks that entry 3 stays in the list with a zero value, whereas
        // entry 20 disappears when its table is missing.
        engine.tables.remove(MAKE_TAG('h', 'e', 'a', 'd'));
        const Qpf2Reader reader(Qpf2Writer().Generate(&engine, 3, {}));
        QCOMPARE(reader.Error(), QString());
        QCOMPARE(reader.EntryTags(), QList<int>({0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 15, 19}));
        // no 'head' table: no revision to copy
        QCOMPARE(reader.Entry(3).toHex(), QByteArray("00000000"));
    }

    void writingSystems_data()
    {
        QTest::addColumn<QByteArray>("os2");
        QTest::addColumn<QList<int>>("systems");
        // One range bit can switch on several systems, and a system that needs no more than this
        // bit comes along with Latin.
        QTest::newRow("Basic Latin") << Os2({0}) << QList<int>({1, 29, 31, 32, 33});
        QTest::newRow("nothing: symbol") << Os2({}) << QList<int>({30});
        QTest::newRow("only bit 126, which no system requires") << Os2({126}) << QList<int>({30});
        QTest::newRow("Greek and Cyrillic") << Os2({7, 9}) << QList<int>({2, 3});
        QTest::newRow("bit 127 of the fourth word") << Os2({127}) << QList<int>({0});
        QTest::newRow("Syriac in the third word") << Os2({71}) << QList<int>({7});
        QTest::newRow("simplified and traditional Chinese code pages")
            << Os2({}, (1u << 18) | (1u << 20)) << QList<int>({25, 26});
        QTest::newRow("Japanese and Korean code pages") << Os2({}, (1u << 17) | (1u << 21)) << QList<int>({27, 28});
        // The CJK range bit brings in no further system here: the code page alone decides that
        // only 25 is set.
        QTest::newRow("CJK ranges and code page") << Os2({59}, 1u << 18) << QList<int>({25});
        QTest::newRow("version 0 table has no code pages") << Os2({0}, 0, 78) << QList<int>({1, 29, 31, 32, 33});
    }
    void writingSystems()
    {
        QFETCH(QByteArray, os2);
        QFETCH(QList<int>, systems);
        const QByteArray bits = Qpf2Writer::WritingSystems(os2);
        // The size is fixed at five bytes, 40 bits, even when few systems are set; the highest
        // number expected here is 33.
        QCOMPARE(bits.size(), 5);
        QCOMPARE(SystemsOf(bits), systems);
    }

    void generatedCharacterMap()
    {
        TestEngine engine;
        Fill(engine);
        // No ranges are passed, so the map has to cover the characters of the font itself and not
        // just the ones asked for.
        const QByteArray cmap = Qpf2Reader(Qpf2Writer().Generate(&engine, 1, {})).Block(0);
        const auto u16 = [&cmap](int at) { return int(qFromBigEndian<quint16>(cmap.constData() + at)); };
        // table head: version 0, one subtable, platform 3, encoding 10 at offset 12
        QCOMPARE(cmap.left(12).toHex(), QByteArray("000000010003000a0000000c"));
        // The subtable begins right after the 12-byte table head, and its first word is the
        // format, 4.
        QCOMPARE(u16(12), 4);
        // segments A-B, D, E, W-X and 中 (the gap at C and the jumps in glyph
        // numbers close them), then the closing 0xFFFF
        const QList<int> ends = {'B', 'D', 'E', 'X', int(Zhong), 0xFFFF};
        QCOMPARE(u16(18), 2 * ends.size());     // segment count x 2
        // Format 4 derives these three from the segment count. For 6 segments the largest power of
        // two is 4, so the range is 2 * 4 = 8, the selector is log2(4) = 2, and the shift is 12 -
        // 8 = 4.
        QCOMPARE(u16(20), 8);                   // search range
        QCOMPARE(u16(22), 2);                   // entry selector
        QCOMPARE(u16(24), 4);                   // range shift
        QList<int> written;
        // End codes start 14 bytes into the subtable, at 26. They must ascend, since a format 4
        // lookup searches for the first end not below the character.
        for (int i = 0; i < ends.size(); ++i)
            written << u16(26 + 2 * i);
        QCOMPARE(written, ends);
        // The subtable's own length leaves out the 12-byte table head: 76 bytes in all give 64
        // here.
        QCOMPARE(u16(14), cmap.size() - 12);
        // 16 bytes are the seven leading words plus the pad word after the end codes. Each segment
        // then takes four words: end, start, delta and range offset. No glyph array follows.
        QCOMPARE(cmap.size(), 12 + 16 + 4 * 2 * ends.size());
        // 'W' belongs here although it is too wide for a record: the character map does not depend
        // on which glyphs can be stored.
        for (const uint ch : {uint('A'), uint('B'), uint('D'), uint('E'), Zhong, uint('W'), uint('X')})
            QCOMPARE(Qpf2Reader::CharacterMapGlyph(cmap, ch), quint32(engine.charGlyphs.value(ch)));
        QCOMPARE(Qpf2Reader::CharacterMapGlyph(cmap, 'C'), 0u);
        QCOMPARE(Qpf2Reader::CharacterMapGlyph(cmap, 'Z'), 0u);
    }

    void ownCharacterMapCopied()
    {
        TestEngine engine;
        Fill(engine);
        const QByteArray own = QByteArray::fromHex("0000000100000003000000000000");
        engine.tables.insert(MAKE_TAG('c', 'm', 'a', 'p'), own);
        // Only the first bytes are compared, so anything after the copied table in the block does
        // not matter. The content need not be a usable map, since it is to be copied as it is.
        QCOMPARE(Qpf2Reader(Qpf2Writer().Generate(&engine, 3, {})).Block(0).left(own.size()), own);

        TestEngine empty;
        // With no glyphs, characters or tables there is nothing to generate, yet the three blocks
        // must still be present, the character map being empty.
        empty.glyphs = 0;
        const Qpf2Reader reader(Qpf2Writer().Generate(&empty, 3, {}));
        QCOMPARE(reader.BlockTags(), QList<int>({0, 1, 2}));
        QVERIFY(reader.Block(0).isEmpty());
    }

    void glyphRecords()
    {
        TestEngine engine;
        Fill(engine);
        // A alone, C (glyph 0), 中, then A and B: A is rendered twice
        const QList<StcCharRange> ranges = {{'A', 'B'}, {'C', 'D'}, {Zhong, Zhong + 1}, {'A', 'C'}};
        const Qpf2Reader reader(Qpf2Writer().Generate(&engine, 3, ranges));
        QCOMPARE(reader.Error(), QString());
        QCOMPARE(reader.GlyphMapSize(), engine.glyphs);
        // Four records for three glyphs: 'A' is stored once for each range that names it, and 'C'
        // adds nothing because it maps to glyph 0.
        QCOMPARE(reader.GlyphRecordCount(), 4);

        // records in rendering order: A at 0 (6 + 2 rows of 4), 中 at 14, A again, B
        QCOMPARE(reader.GlyphMapEntry(1), quint32(14 + 6 + 3 * 8));
        // The first copy of 'A' takes 6 header bytes and 2 rows of 4, so this record starts at 14.
        // It takes 6 + 3 * 8 = 30 bytes, which puts the second 'A' at 44. The map points to that
        // later copy, not to the one at 0.
        QCOMPARE(reader.GlyphMapEntry(3), 14u);
        // 44 plus the 14 bytes of the second 'A' gives 58.
        QCOMPARE(reader.GlyphMapEntry(2), quint32(14 + 6 + 3 * 8 + 14));
        // The empty mark is all ones because 0 is a valid offset, that of the first record.
        for (const int unused : {0, 4, 5, 9, 10, 11})
            QCOMPARE(reader.GlyphMapEntry(unused), 0xFFFFFFFFu);

        const Qpf2Reader::Glyph a = reader.GlyphRecord(1);
        QVERIFY(a.present);
        QCOMPARE(QList<int>({a.width, a.height, a.bytesPerLine, a.x, a.y, a.advance}),
                 QList<int>({3, 2, 4, 2, -2, 7}));
        // Each row is padded with zeros to a multiple of four bytes: 10, 20, 30, 0 and 40, 50, 60,
        // 0.
        QCOMPARE(a.bits.toHex(), QByteArray("0a141e0028323c00"));
        const Qpf2Reader::Glyph b = reader.GlyphRecord(2);
        QCOMPARE(QList<int>({b.width, b.height, b.bytesPerLine, b.x, b.y, b.advance}),
                 QList<int>({5, 1, 8, -2, -10, 6}));
        const Qpf2Reader::Glyph zhong = reader.GlyphRecord(3);
        QCOMPARE(QList<int>({zhong.width, zhong.height, zhong.bytesPerLine, zhong.y, zhong.advance}),
                 QList<int>({6, 3, 8, -17, 21}));
        // The second row starts at byte 8, since 6 pixels are padded to 8. Its first pixel is 2 +
        // 10 * 6 = 62, or 3e, and the last two bytes are padding.
        QCOMPARE(zhong.bits.mid(8, 8).toHex(), QByteArray("3e48525c66700000"));
    }

    void glyphsBeyondTheRecordFields()
    {
        TestEngine engine;
        Fill(engine);
        const Qpf2Reader reader(Qpf2Writer().Generate(&engine, 3, RangesOf("WX")));
        // too wide for the record: left out, its map word stays empty
        QCOMPARE(reader.GlyphMapEntry(10), 0xFFFFFFFFu);
        QCOMPARE(reader.GlyphRecordCount(), 1);
        // offsets and advance beyond a signed byte keep to its bounds
        const Qpf2Reader::Glyph x = reader.GlyphRecord(11);
        QVERIFY(x.present);
        // The box holds -300, 200 and 200. Clamping is expected rather than wrapping, which would
        // turn 200 into -56.
        QCOMPARE(QList<int>({x.x, x.y, x.advance}), QList<int>({-128, 127, 127}));
    }

    void options_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<quint32>("lock");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<int>("records");
        // Option bit 1 asks for the character map and bit 2 for glyph records, so 3 is both.
        QTest::newRow("character map and glyphs") << 3 << 0xFFFFFFFFu << QList<int>({0, 1, 2}) << 2;
        // Without records the lock word is 0 instead of all ones. The glyph map and glyph blocks
        // are still written, the latter empty, whereas leaving out bit 1 drops block 0 altogether.
        QTest::newRow("character map only") << 1 << 0u << QList<int>({0, 1, 2}) << 0;
        QTest::newRow("glyphs only") << 2 << 0xFFFFFFFFu << QList<int>({1, 2}) << 2;
    }
    void options()
    {
        QFETCH(int, options);
        QFETCH(quint32, lock);
        QFETCH(QList<int>, blocks);
        QFETCH(int, records);
        TestEngine engine;
        Fill(engine);
        const Qpf2Reader reader(Qpf2Writer().Generate(&engine, options, RangesOf("AB")));
        QCOMPARE(reader.Error(), QString());
        QCOMPARE(reader.Lock(), lock);
        QCOMPARE(reader.BlockTags(), blocks);
        QCOMPARE(reader.GlyphRecordCount(), records);
        QCOMPARE(reader.Block(2).isEmpty(), records == 0);
        // the glyph map always has a word for every glyph of the font
        QCOMPARE(reader.GlyphMapSize(), engine.glyphs);
        // With no records, each word of the full-size map must carry the empty mark; a zero would
        // point to a record that is not there.
        if (!records) {
            for (int glyph = 0; glyph < engine.glyphs; ++glyph)
                QCOMPARE(reader.GlyphMapEntry(glyph), 0xFFFFFFFFu);
        }
    }

    // The file of the test engine through Qt's QPF2 engine: the generated
    // character map and the records are what Qt reads.
    void qtLoadsTheGeneratedCharacterMap()
    {
        TestEngine engine;
        Fill(engine);
        const QByteArray file = Qpf2Writer().Generate(&engine, 3, RangesOf("AB"));
        // The header is checked separately first, so that a bad one fails here and not as a vague
        // invalid engine below.
        QVERIFY(QFontEngineQPF2::verifyHeader(reinterpret_cast<const uchar*>(file.constData()), file.size()));
        QFontEngineQPF2 loaded(QFontDef(), file);
        QVERIFY(loaded.isValid());
        QCOMPARE(loaded.glyphIndex('A'), glyph_t(1));
        QCOMPARE(loaded.glyphIndex('B'), glyph_t(2));
        QCOMPARE(loaded.glyphIndex('C'), glyph_t(0));
        // Qt offers only the glyphs the file holds
        QCOMPARE(loaded.glyphIndex(Zhong), glyph_t(0));
        const QImage a = loaded.alphaMapForGlyph(1);
        QCOMPARE(a.size(), QSize(3, 2));
        // Pixel (1, 1) of the 3-pixel-wide image is 10 + 10 * (1 * 3 + 1) = 50. A reader using the
        // wrong row length would get another value.
        QCOMPARE(CoverageAt(a, 1, 1), 50);
        QCOMPARE(loaded.ascent(), QFixed::fromReal(12.5));
        // The header keeps whole 64ths, so the 9.99 given by the test engine returns as 9.984375.
        QCOMPARE(loaded.maxCharWidth(), 639 / 64.0);
    }

    void realFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("standIn");
        // The first two families have to be installed where the test runs, and the last one must
        // not be. None of the texts may contain 'Z', which serves below as the character not asked
        // for.
        QTest::newRow("Chinese face") << "WenQuanYi Micro Hei" << 20 << 50 << false << QString("中文AB") << false;
        QTest::newRow("Latin face, bold italic") << "DejaVu Sans" << 13 << 75 << true << QString("Tg1") << false;
        QTest::newRow("family shown through another face")
            << "QN No Such Family" << 22 << 50 << false << QString("确认Ok") << true;
    }
    void realFonts()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        QFETCH(bool, standIn);
        QVERIFY2(standIn == !QFontDatabase().families().contains(family), "the test's fonts are installed");

        QFont font(family);
        // A size in pixels keeps the result independent of the screen's resolution, so entry 16
        // can be compared with it directly.
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        font.setItalic(italic);
        const QByteArray file = Qpf2Writer().Generate(font, 3, RangesOf(text));
        const Qpf2Reader reader(file);
        QCOMPARE(reader.Error(), QString());
        // a face standing in for a family is named as the family asked for
        QCOMPARE(QString::fromUtf8(reader.Entry(0)), family);
        QCOMPARE(int(quint8(reader.Entry(16)[0])), pixelSize);
        QCOMPARE(int(quint8(reader.Entry(17)[0])), weight);
        QCOMPARE(int(quint8(reader.Entry(18)[0])), italic ? 1 : 0);
        QVERIFY(reader.EntryTags().contains(20));   // these faces have an 'OS/2' table

        QFontDef def;
        def.family = family;
        def.pixelSize = pixelSize;
        QFontEngineQPF2 loaded(def, file);
        QVERIFY(loaded.isValid());
        // Both sides are raw 64ths of a pixel, so the comparison is exact.
        QCOMPARE(loaded.ascent().value(), reader.EntryInt(5));
        QCOMPARE(loaded.descent().value(), reader.EntryInt(6));
        for (const QChar ch : text) {
            const glyph_t glyph = loaded.glyphIndex(ch.unicode());
            QVERIFY2(glyph != 0, qPrintable(QString(ch)));
            // The independent reader looks in the character map alone, while Qt also requires a
            // stored glyph. Agreement shows that both lead to the same glyph number.
            QCOMPARE(Qpf2Reader::CharacterMapGlyph(reader.Block(0), ch.unicode()), quint32(glyph));
            const Qpf2Reader::Glyph record = reader.GlyphRecord(int(glyph));
            QVERIFY(record.present);
            QVERIFY(record.width > 0 && record.height > 0 && record.advance > 0);
            // Qt reads the coverage bytes the record holds
            const QImage image = loaded.alphaMapForGlyph(glyph);
            QCOMPARE(image.size(), QSize(record.width, record.height));
            // Counts pixels with coverage, because two blank images would pass every comparison in
            // the loop.
            int inked = 0;
            for (int y = 0; y < record.height; ++y) {
                for (int x = 0; x < record.width; ++x) {
                    // The row is found through the padded length, not the width. The cast matters
                    // where char is signed: a coverage of 200 would otherwise read as -56.
                    const int coverage = quint8(record.bits[y * record.bytesPerLine + x]);
                    QCOMPARE(CoverageAt(image, x, y), coverage);
                    inked += coverage > 0;
                }
            }
            QVERIFY(inked > 0);
        }
        // a character of the font that was not asked for has no record,
        // and Qt offers no glyph for it
        const quint32 other = Qpf2Reader::CharacterMapGlyph(reader.Block(0), 'Z');
        // The character map must know 'Z'; otherwise Qt's 0 below would only show a missing
        // mapping and not a missing record.
        QVERIFY(other != 0);
        QVERIFY(!reader.GlyphRecord(int(other)).present);
        QCOMPARE(loaded.glyphIndex('Z'), glyph_t(0));
    }
};

// The application object created here supplies the font database and rendering that the real-font
// rows need.
QTEST_MAIN(TestQpf2Writer)
#include "tst_qpf2writer.moc"
