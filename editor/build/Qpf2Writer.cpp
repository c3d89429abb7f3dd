/*
 * Builds a QPF2 font file in memory from a Qt font engine. The Generate overloads settle which
 * engine and family name to use, then Write appends the parts in a fixed order: header, optional
 * character map, glyph map and glyph data. The helpers append to the shared m_File and some read
 * m_Options, so one object builds one file at a time. Numbers are stored big-endian, and the
 * header and blocks are padded to four bytes. The code uses Qt's private font engine and text
 * layout headers, whose interfaces may change between Qt releases.
 */
#include "Qpf2Writer.h"

#include <QImage>
#include <QSet>
#include <QVarLengthArray>
#include <QtEndian>

#include <private/qfontengine_p.h>
#include <private/qtextengine_p.h>

#include <algorithm>
#include <cmath>

namespace Qpf2 {
// Header entries and blocks of the format.
enum Tag : quint16 {
    // These numbers are written into the file as 16-bit tags, so they belong to the format and
    // can't be renumbered.
    FontName = 0,
    FileName = 1,
    FileIndex = 2,
    FontRevision = 3,
    Ascent = 5,
    Descent = 6,
    Leading = 7,
    XHeight = 8,
    AverageCharWidth = 9,
    MaxCharWidth = 10,
    LineThickness = 11,
    MinLeftBearing = 12,
    MinRightBearing = 13,
    UnderlinePosition = 14,
    GlyphFormat = 15,
    PixelSize = 16,
    Weight = 17,
    Style = 18,
    EndOfHeader = 19,
    WritingSystemBits = 20
};
enum Block : quint16 { CharacterMapBlock = 0, GlyphMapBlock = 1, GlyphBlock = 2 };
// Tells the reader that the bitmaps hold one coverage byte per pixel, the form CoverageImage
// produces.
const quint8 AlphaMapGlyphs = 8;
// The size field follows the 4-byte magic, a 4-byte word and two single bytes: 4 + 4 + 1 + 1 = 10.
// Any change to that fixed part in AddHeader moves it.
const int HeaderDataSizeOffset = 10;

void AppendUInt8(QByteArray& bytes, quint8 value)
{
    bytes.append(char(value));
}

void AppendUInt16(QByteArray& bytes, quint16 value)
{
    char data[2];
    qToBigEndian(value, data);
    bytes.append(data, 2);
}

void AppendUInt32(QByteArray& bytes, quint32 value)
{
    char data[4];
    qToBigEndian(value, data);
    bytes.append(data, 4);
}

// Alignment is counted from the start of the array: 13 bytes grow to 16, and 16 stay 16.
void PadTo4(QByteArray& bytes)
{
    while (bytes.size() % 4)
        bytes.append('\0');
}

// The engine's one glyph for a UTF-16 code unit alone; 0 when it has none.
glyph_t GlyphOf(QFontEngine* engine, uint codeUnit)
{
    const QChar ch {ushort(codeUnit & 0xFFFF)};
    QVarLengthGlyphLayoutArray glyphs(2);
    int count = 2;
    // A failed lookup and a result of other than one glyph both become 0, which callers treat as
    // "not in this font".
    if (!engine->stringToCMap(&ch, 1, &glyphs, &count, QFontEngine::GlyphIndicesOnly) || count != 1)
        return 0;
    return glyphs.glyphs[0];
}

// A 26.6 value rounded to whole pixels.
int RoundFixed(QFixed value)
{
    // Adding 32, half of 64, before the shift rounds to the nearest pixel: 100 (1.56) gives 132 >>
    // 6 = 2, and -40 (-0.63) gives -8 >> 6 = -1.
    return (value.value() + 32) >> 6;
}

// The glyph record keeps its offsets and advance in one signed byte each.
qint8 ClampToInt8(int value)
{
    // Without the clamp a value such as 200 would wrap to -56; here it becomes 127.
    return qint8(qBound(-128, value, 127));
}

// One coverage byte per pixel (0 transparent, 255 opaque), rows padded to
// four bytes as QImage keeps them.
QImage CoverageImage(const QImage& alphaMap)
{
    // A glyph without pixels, such as a space, may have no image. The null result makes AddGlyphs
    // write zero sizes and no bitmap.
    if (alphaMap.isNull())
        return QImage();
    QImage coverage(alphaMap.size(), QImage::Format_Indexed8);
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = qRgb(i, i, i);
    coverage.setColorTable(greys);
    // In these formats the stored byte is taken directly as coverage, with any colour table
    // ignored. Other formats go through ARGB32, and their alpha channel is the coverage.
    const bool byteAlpha = alphaMap.format() == QImage::Format_Alpha8
                           || alphaMap.format() == QImage::Format_Grayscale8
                           || alphaMap.format() == QImage::Format_Indexed8;
    const QImage source = byteAlpha ? alphaMap : alphaMap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        uchar* line = coverage.scanLine(y);
        // A new QImage has uninitialised pixels, and AddGlyphs copies whole rows with their
        // padding. Clearing the row keeps stray memory out of the file: a 5-pixel row has 8 bytes,
        // the last three zero.
        std::fill(line, line + coverage.bytesPerLine(), uchar(0));
        const uchar* bytes = source.constScanLine(y);
        const QRgb* pixels = reinterpret_cast<const QRgb*>(bytes);
        for (int x = 0; x < source.width(); ++x)
            line[x] = byteAlpha ? bytes[x] : uchar(qAlpha(pixels[x]));
    }
    return coverage;
}

// The code units of the ranges that can stand alone, once each.
QString RangeText(const QList<StcCharRange>& ranges)
{
    QVarLengthArray<bool, 1> seen(0x10000);
    std::fill(seen.begin(), seen.end(), false);
    QString text;
    for (const StcCharRange& range : ranges) {
        // The end of a range is exclusive, and anything past the 16-bit code units is cut off. The
        // 32-bit counter can reach 0x10000, so the loop ends even for a range running to the last
        // unit.
        for (quint32 c = range.start; c < qMin<quint32>(range.end, 0x10000); ++c) {
            const QChar ch {ushort(c)};
            // Half of a surrogate pair is no character alone, and units below 0x20 are control
            // characters; neither should count towards a face.
            if (seen[int(c)] || ch.isSurrogate() || c < 0x20)
                continue;
            seen[int(c)] = true;
            text.append(ch);
        }
    }
    return text;
}

// Of the faces the multi-font engine shows `text` with (its own first, then
// the fallbacks it takes for characters the first lacks), the one that maps
// most of the characters on its own; the earliest among equals.
QFontEngine* FaceHoldingMost(QFontEngineMulti* multi, const QString& text)
{
    QFontEngine* best = multi->engine(0);
    if (text.isEmpty())
        return best;
    QVarLengthGlyphLayoutArray glyphs(text.size());
    int count = text.size();
    // Mapping the text through the multi-font engine shows which fallbacks it picks. The high byte
    // of each resulting glyph number is the index of the face it came from.
    if (!multi->stringToCMap(text.constData(), text.size(), &glyphs, &count, QFontEngine::GlyphIndicesOnly))
        return best;
    QSet<int> shown;
    for (int i = 0; i < count; ++i)
        shown.insert(int(QFontEngineMulti::highByte(glyphs.glyphs[i])));
    QList<int> candidates = shown.values();
    // A set has no useful order. Sorting the indexes, together with the strict comparison below,
    // makes the earliest face win a tie.
    std::sort(candidates.begin(), candidates.end());
    const auto held = [&text](QFontEngine* face) {
        int n = 0;
        for (const QChar ch : text)
            n += GlyphOf(face, ch.unicode()) != 0;
        return n;
    };
    int bestHeld = held(best);
    for (const int index : candidates) {
        // Fallback engines are loaded on demand, so this must come before engine(index). A Box
        // engine just draws placeholder boxes and is no real face.
        multi->ensureEngineAt(index);
        QFontEngine* face = multi->engine(index);
        if (!face || face->type() == QFontEngine::Box || face == best)
            continue;
        const int n = held(face);
        if (n > bestHeld) {
            best = face;
            bestHeld = n;
        }
    }
    return best;
}
} // namespace Qpf2

// Lays out a short sample text and takes the engine Qt chose for its first item. An empty array
// means that no engine was found. Write has to run inside this function, while the layout still
// exists.
QByteArray Qpf2Writer::Generate(const QFont& font, int options, const QList<StcCharRange>& ranges)
{
    // The engine Qt lays the font out with; the layout keeps it alive.
    QTextEngine layout(QStringLiteral("Test"), font);
    layout.itemize();
    if (layout.layoutData->items.isEmpty())
        return QByteArray();
    layout.shape(0);
    QFontEngine* engine = layout.fontEngine(layout.layoutData->items.at(0));
    if (!engine)
        return QByteArray();
    // A single engine needs no choice among faces, and the file carries the engine's own family
    // name.
    if (engine->type() != QFontEngine::Multi)
        return Write(engine, engine->fontDef.family, options, ranges);

    // The requested font itself, not a fallback for other characters. Where
    // the family is not installed under its name, the system shows faces of
    // other families in its place (a Chinese family on Linux): the file is
    // then made from the one of them that shows the characters, and keeps
    // the name the panel asks for.
    auto* multi = static_cast<QFontEngineMulti*>(engine);
    QFontEngine* face = multi->engine(0);
    // On a match the file gets the face's own spelling of the name: a request for "arial" served
    // by "Arial" is stored as "Arial".
    if (face->fontDef.family.compare(font.family(), Qt::CaseInsensitive) == 0)
        return Write(face, face->fontDef.family, options, ranges);
    return Write(Qpf2::FaceHoldingMost(multi, Qpf2::RangeText(ranges)), font.family(), options, ranges);
}

// Takes the engine as given, without looking for a better face behind it. The caller must keep it
// alive during the call.
QByteArray Qpf2Writer::Generate(QFontEngine* engine, int options, const QList<StcCharRange>& ranges)
{
    return Write(engine, engine->fontDef.family, options, ranges);
}

// Clearing m_File lets one writer be used repeatedly. The options must be stored before AddHeader,
// which already reads them, and the header must come first because its size field is patched at a
// fixed offset.
QByteArray Qpf2Writer::Write(QFontEngine* engine, const QString& family, int options,
                             const QList<StcCharRange>& ranges)
{
    m_File.clear();
    m_Options = options;
    AddHeader(engine, family);
    if (m_Options & IncludeCharacterMap)
        AddCharacterMap(engine);
    AddGlyphs(engine, ranges);
    return m_File;
}

void Qpf2Writer::AddHeader(QFontEngine* engine, const QString& family)
{
    m_File.append("QPF2", 4);
    Qpf2::AppendUInt32(m_File, (m_Options & RenderGlyphs) ? 0xFFFFFFFFu : 0u);
    Qpf2::AppendUInt8(m_File, 2);
    Qpf2::AppendUInt8(m_File, 0);
    // Placeholder for the size of the entries, which is known once they have been appended; the
    // end of this method fills it in.
    Qpf2::AppendUInt16(m_File, 0);
    const int entriesStart = m_File.size();

    AddTaggedString(Qpf2::FontName, family.toUtf8());
    const QFontEngine::FaceId face = engine->faceId();
    AddTaggedString(Qpf2::FileName, face.filename);
    AddTaggedUInt32(Qpf2::FileIndex, quint32(face.index));
    // A font without a 'head' table has no revision to copy: 0.
    const QByteArray head = engine->getSfntTable(MAKE_TAG('h', 'e', 'a', 'd'));
    // The revision is bytes 4 to 7 of the 'head' table, copied as they are since font tables are
    // big-endian too. A table shorter than 8 bytes is treated like a missing one.
    AddTaggedString(Qpf2::FontRevision, head.size() >= 8 ? head.mid(4, 4) : QByteArray(4, '\0'));
    AddTaggedFixed(Qpf2::Ascent, engine->ascent().value());
    AddTaggedFixed(Qpf2::Descent, engine->descent().value());
    AddTaggedFixed(Qpf2::Leading, engine->leading().value());
    AddTaggedFixed(Qpf2::XHeight, engine->xHeight().value());
    AddTaggedFixed(Qpf2::AverageCharWidth, engine->averageCharWidth().value());
    // This metric comes as a real number of pixels, so it is scaled to the 26.6 form that the
    // QFixed values already have: 12.5 becomes 800. The two bearings below are treated alike.
    AddTaggedFixed(Qpf2::MaxCharWidth, qint32(engine->maxCharWidth() * 64));
    AddTaggedFixed(Qpf2::LineThickness, engine->lineThickness().value());
    AddTaggedFixed(Qpf2::MinLeftBearing, qint32(engine->minLeftBearing() * 64));
    AddTaggedFixed(Qpf2::MinRightBearing, qint32(engine->minRightBearing() * 64));
    AddTaggedFixed(Qpf2::UnderlinePosition, engine->underlinePosition().value());
    AddTaggedUInt8(Qpf2::PixelSize, quint8(int(engine->fontDef.pixelSize) & 0xFF));
    AddTaggedUInt8(Qpf2::Weight, quint8(engine->fontDef.weight));
    AddTaggedUInt8(Qpf2::Style, quint8(engine->fontDef.style));
    const QByteArray os2 = engine->getSfntTable(MAKE_TAG('O', 'S', '/', '2'));
    // Without an 'OS/2' table there is nothing to derive the writing systems from, and the entry
    // is left out.
    if (!os2.isEmpty())
        AddTaggedString(Qpf2::WritingSystemBits, WritingSystems(os2));
    AddTaggedUInt8(Qpf2::GlyphFormat, Qpf2::AlphaMapGlyphs);
    // The empty entry marks the end of the list, so new entries have to go before it.
    AddTaggedString(Qpf2::EndOfHeader, QByteArray());
    Qpf2::PadTo4(m_File);

    // Taken after the padding, so the size includes it and leads straight to the first block.
    // Entries ending at byte 142 are padded to 144, giving 144 - 12 = 132.
    const quint16 dataSize = quint16(m_File.size() - entriesStart);
    qToBigEndian(dataSize, m_File.data() + Qpf2::HeaderDataSizeOffset);
}

// Returns a bit set of five bytes in which writing system n is bit n % 8 of byte n / 8. It is
// filled from the Unicode-range and code-page fields of the 'OS/2' table.
QByteArray Qpf2Writer::WritingSystems(const QByteArray& os2Table)
{
    // The Unicode-range bit each of Qt's writing systems 0..33 requires;
    // 126: none.
    static const int RequiredRangeBit[] = {127, 0,  7,  9,  10, 11, 13, 71, 72,  15,  16,  17,  18, 19, 20, 21,  22,
                                           23,  73, 24, 25, 70, 74, 26, 80, 126, 126, 126, 56,  0,  126, 0, 0,  0};
    // A field beyond the end of the table reads as 0, so a short table without code pages simply
    // marks nothing from them.
    const auto word = [&os2Table](int offset) {
        return os2Table.size() >= offset + 4 ? qFromBigEndian<quint32>(os2Table.constData() + offset) : 0u;
    };
    const quint32 ranges[4] = {word(42), word(46), word(50), word(54)};
    const quint32 codePages = word(78);

    QByteArray bits(5, '\0');
    bool any = false;
    const auto mark = [&](int system) {
        bits[system / 8] = char(bits[system / 8] | (1 << (system % 8)));
        any = true;
    };
    for (int system = 0; system < int(sizeof(RequiredRangeBit) / sizeof(int)); ++system) {
        const int bit = RequiredRangeBit[system];
        // Example: system 7 requires bit 71, which is bit 7 of ranges[2]; if set, bit 7 of the
        // first result byte is marked. The 126 entries must be skipped explicitly, as 126 would
        // otherwise be a valid bit of ranges[3].
        if (bit != 126 && (ranges[bit / 32] >> (bit % 32)) & 1u)
            mark(system);
    }
    // The CJK writing systems follow the code pages a font supports.
    const struct
    {
        int codePageBit;
        int system;
    } cjk[] = {{18, 25}, {20, 26}, {17, 27}, {21, 28}};
    // Systems 25 to 27 have 126 in the table above, so they can be marked only here; 28 can come
    // from either test.
    for (const auto& entry : cjk) {
        if ((codePages >> entry.codePageBit) & 1u)
            mark(entry.system);
    }
    // Keeps the result from being empty: a font that matched nothing is listed under system 30,
    // which the table itself cannot mark.
    if (!any)
        mark(30);   // symbol
    return bits;
}

void Qpf2Writer::AddCharacterMap(QFontEngine* engine)
{
    QByteArray cmap = engine->getSfntTable(MAKE_TAG('c', 'm', 'a', 'p'));
    // The font's own table is copied whole when it has one. Otherwise an equivalent is built by
    // asking the engine about each code unit.
    if (cmap.isEmpty())
        cmap = BuildCharacterMap(engine);
    AddBlock(Qpf2::CharacterMapBlock, cmap);
}

// Builds a 'cmap' table with one format 4 subtable, which describes runs of characters by end
// code, start code and a glyph delta. An engine without glyphs gives an empty array, and the block
// is then written with length 0.
QByteArray Qpf2Writer::BuildCharacterMap(QFontEngine* engine)
{
    if (engine->glyphCount() <= 0)
        return QByteArray();
    // Runs of consecutive code units whose glyphs are consecutive too.
    struct Segment
    {
        quint32 startCode;
        quint32 endCode;
        quint32 startGlyph;
    };
    QVector<Segment> segments;
    for (quint32 c = 0; c <= 0xFFFF; ++c) {
        const glyph_t glyph = Qpf2::GlyphOf(engine, c);
        if (glyph == 0)
            continue;
        if (!segments.isEmpty()) {
            Segment& last = segments.last();
            // Extends the run if both code and glyph continue it. With a run from code 65 at glyph
            // 36 up to code 66, code 67 joins if its glyph is 36 + 2 = 38. A code without a glyph
            // ends the run, because the next one no longer follows endCode.
            if (last.endCode + 1 == c && last.startGlyph + (c - last.startCode) == glyph) {
                last.endCode = c;
                continue;
            }
        }
        segments.append({c, c, glyph});
    }
    // Format 4 requires a last segment ending at 0xFFFF. Its delta works out as 1, which maps
    // 0xFFFF to glyph 0. It also keeps the count at one or more, as the logarithm below needs.
    segments.append({0xFFFF, 0xFFFF, 0});

    QByteArray table;
    Qpf2::AppendUInt16(table, 0);      // version
    Qpf2::AppendUInt16(table, 1);      // one subtable
    Qpf2::AppendUInt16(table, 3);      // platform
    Qpf2::AppendUInt16(table, 10);     // encoding
    Qpf2::AppendUInt32(table, 12);     // subtable offset
    Qpf2::AppendUInt16(table, 4);      // format
    Qpf2::AppendUInt16(table, 0);      // length, filled in below
    Qpf2::AppendUInt16(table, 0);      // language
    const int count = segments.size();
    // Binary search hints of the format. Five segments give selector 2, search range 2 << 2 = 8
    // and a remainder of 10 - 8 = 2.
    const int entrySelector = int(std::floor(std::log2(double(count))));
    const int searchRange = 2 << entrySelector;
    Qpf2::AppendUInt16(table, quint16(count * 2));
    Qpf2::AppendUInt16(table, quint16(searchRange));
    Qpf2::AppendUInt16(table, quint16(entrySelector));
    Qpf2::AppendUInt16(table, quint16(count * 2 - searchRange));
    for (const Segment& s : segments)
        Qpf2::AppendUInt16(table, quint16(s.endCode));
    Qpf2::AppendUInt16(table, 0);      // reserved pad
    for (const Segment& s : segments)
        Qpf2::AppendUInt16(table, quint16(s.startCode));
    // The delta is added to the code modulo 65536: code 65 with glyph 36 stores 65507, and 65 +
    // 65507 wraps to 36.
    for (const Segment& s : segments)
        Qpf2::AppendUInt16(table, quint16((s.startGlyph - s.startCode) & 0xFFFF));
    // A zero offset means the glyph comes from the delta alone, so no glyph array follows.
    for (int i = 0; i < count; ++i)
        Qpf2::AppendUInt16(table, 0);  // range offsets
    // The subtable starts at byte 12 and its length field sits two bytes in, at 14. The length
    // leaves out the 12 bytes before it: five segments give 16 + 5 * 8 = 56.
    qToBigEndian(quint16(table.size() - 12), table.data() + 14);
    return table;
}

// Writes the glyph map, one offset into the glyph data per glyph number, and then the data itself.
// 0xFFFFFFFF marks a glyph that was not rendered. Without RenderGlyphs both blocks are still
// written, the map with nothing but such marks and the data empty.
void Qpf2Writer::AddGlyphs(QFontEngine* engine, const QList<StcCharRange>& ranges)
{
    const int glyphCount = qMax(0, engine->glyphCount());
    QVector<quint32> glyphMap(glyphCount, 0xFFFFFFFFu);
    QByteArray glyphData;
    if (m_Options & RenderGlyphs) {
        // Room for the worst case of the glyphs asked for, so that rendering
        // appends without moving the data again.
        qint64 asked = 0;
        for (const StcCharRange& range : ranges)
            asked += qMax<qint64>(0, qint64(qMin<quint32>(range.end, 0x10000)) - range.start);
        const qint64 cell = qRound64(engine->maxCharWidth() * (engine->ascent() + engine->descent()).toReal());
        // Six bytes of record head plus one byte per pixel of the largest cell: 100 glyphs of 16
        // by 20 reserve 100 * 326 = 32600 bytes. The cap of 64 MiB limits the reservation, not the
        // data.
        glyphData.reserve(int(qMin<qint64>(qMin<qint64>(asked, glyphCount) * (6 + cell), 64 << 20)));

        for (const StcCharRange& range : ranges) {
            for (quint32 c = range.start; c < qMin<quint32>(range.end, 0x10000); ++c) {
                const glyph_t glyph = Qpf2::GlyphOf(engine, c);
                // The upper check protects glyphMap, which has just glyphCount entries.
                if (glyph == 0 || glyph >= quint32(glyphCount))
                    continue;
                const QImage image = Qpf2::CoverageImage(engine->alphaMapForGlyph(glyph));
                // The record keeps the image's sizes in one byte each: a
                // glyph too large for them is left out rather than written
                // in a form the panel would misread.
                if (image.width() > 255 || image.height() > 255 || image.bytesPerLine() > 255)
                    continue;
                const glyph_metrics_t box = engine->boundingBox(glyph);
                // Must be taken before the record is appended, since the current size is where the
                // record begins.
                glyphMap[int(glyph)] = quint32(glyphData.size());
                Qpf2::AppendUInt8(glyphData, quint8(image.width()));
                Qpf2::AppendUInt8(glyphData, quint8(image.height()));
                Qpf2::AppendUInt8(glyphData, quint8(image.bytesPerLine()));
                // The signed values are stored as their two's complement byte, so -3 is written as
                // 0xFD.
                Qpf2::AppendUInt8(glyphData, quint8(Qpf2::ClampToInt8(Qpf2::RoundFixed(box.x))));
                Qpf2::AppendUInt8(glyphData, quint8(Qpf2::ClampToInt8(Qpf2::RoundFixed(box.y))));
                Qpf2::AppendUInt8(glyphData, quint8(Qpf2::ClampToInt8(Qpf2::RoundFixed(box.xoff))));
                // For a glyph without an image the record ends after these six bytes, and the
                // advance still gives its width in text.
                if (!image.isNull())
                    glyphData.append(reinterpret_cast<const char*>(image.constBits()),
                                     image.height() * image.bytesPerLine());
            }
        }
    }
    QByteArray mapBytes;
    mapBytes.reserve(glyphCount * 4);
    // The position in the block is the glyph number times four: the offset of glyph 36 is at byte
    // 144.
    for (quint32 offset : glyphMap)
        Qpf2::AppendUInt32(mapBytes, offset);
    AddBlock(Qpf2::GlyphMapBlock, mapBytes);
    AddBlock(Qpf2::GlyphBlock, glyphData);
}

// Appends an 8-byte block head, the data and its padding. The length written is already rounded
// up, 13 to 16, so it matches the bytes that follow provided m_File starts at a multiple of four.
// AddHeader ensures that for the first block, and each block keeps it for the next.
void Qpf2Writer::AddBlock(quint16 tag, const QByteArray& data)
{
    Qpf2::AppendUInt16(m_File, tag);
    Qpf2::AppendUInt16(m_File, 0);
    Qpf2::AppendUInt32(m_File, quint32((data.size() + 3) & ~3));
    m_File.append(data);
    Qpf2::PadTo4(m_File);
}

// Entries follow one another without padding, and the 16-bit length is how a reader finds the next
// one. The bytes must therefore number at most 65535.
void Qpf2Writer::AddTaggedString(quint16 tag, const QByteArray& bytes)
{
    Qpf2::AppendUInt16(m_File, tag);
    Qpf2::AppendUInt16(m_File, quint16(bytes.size()));
    m_File.append(bytes);
}

void Qpf2Writer::AddTaggedUInt8(quint16 tag, quint8 value)
{
    Qpf2::AppendUInt16(m_File, tag);
    Qpf2::AppendUInt16(m_File, 1);
    Qpf2::AppendUInt8(m_File, value);
}

void Qpf2Writer::AddTaggedUInt32(quint16 tag, quint32 value)
{
    Qpf2::AppendUInt16(m_File, tag);
    Qpf2::AppendUInt16(m_File, 4);
    Qpf2::AppendUInt32(m_File, value);
}

// Expects the raw 26.6 number. A negative one, such as a left bearing, keeps its bits through the
// cast.
void Qpf2Writer::AddTaggedFixed(quint16 tag, qint32 value)
{
    AddTaggedUInt32(tag, quint32(value));
}
