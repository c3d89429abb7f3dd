#include "Qpf2Reader.h"

#include <QtEndian>

namespace {
quint16 U16(const QByteArray& b, int at)
{
    return at >= 0 && at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

quint32 U32(const QByteArray& b, int at)
{
    return at >= 0 && at + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + at) : 0;
}

// The data of the first entry or block with the tag; null when none has it.
QByteArray FirstWithTag(const QList<QPair<int, QByteArray>>& list, int tag)
{
    for (const auto& item : list) {
        if (item.first == tag)
            return item.second.isNull() ? QByteArray("") : item.second;
    }
    return QByteArray();
}

QList<int> TagsOf(const QList<QPair<int, QByteArray>>& list)
{
    QList<int> tags;
    for (const auto& item : list)
        tags << item.first;
    return tags;
}
} // namespace

Qpf2Reader::Qpf2Reader(const QByteArray& file)
{
    if (file.size() < 12 || file.left(4) != "QPF2") {
        m_Error = "no QPF2 magic";
        return;
    }
    m_Lock = U32(file, 4);
    m_Major = quint8(file[8]);
    m_Minor = quint8(file[9]);
    const int headerEnd = 12 + U16(file, 10);
    if (headerEnd > file.size() || headerEnd % 4) {
        m_Error = "header size out of the file or not aligned";
        return;
    }
    int at = 12;
    bool ended = false;
    while (!ended && at + 4 <= headerEnd) {
        const int tag = U16(file, at);
        const int length = U16(file, at + 2);
        if (at + 4 + length > headerEnd) {
            m_Error = QString("entry %1 runs past the header").arg(tag);
            return;
        }
        m_Entries << qMakePair(tag, file.mid(at + 4, length));
        at += 4 + length;
        ended = tag == 19;
    }
    if (!ended) {
        m_Error = "no end-of-header entry";
        return;
    }
    for (; at < headerEnd; ++at) {
        if (file[at] != '\0') {
            m_Error = "header padding is not zero";
            return;
        }
    }
    at = headerEnd;
    while (at < file.size()) {
        if (at + 8 > file.size()) {
            m_Error = "truncated block head";
            return;
        }
        const int tag = U16(file, at);
        const quint32 length = U32(file, at + 4);
        if (U16(file, at + 2) != 0 || length % 4 || at + 8 + qint64(length) > file.size()) {
            m_Error = QString("block %1 has a bad head").arg(tag);
            return;
        }
        m_Blocks << qMakePair(tag, file.mid(at + 8, int(length)));
        at += 8 + int(length);
    }
}

QList<int> Qpf2Reader::EntryTags() const
{
    return TagsOf(m_Entries);
}

QByteArray Qpf2Reader::Entry(int tag) const
{
    return FirstWithTag(m_Entries, tag);
}

qint32 Qpf2Reader::EntryInt(int tag) const
{
    return qint32(U32(Entry(tag), 0));
}

QList<int> Qpf2Reader::BlockTags() const
{
    return TagsOf(m_Blocks);
}

QByteArray Qpf2Reader::Block(int tag) const
{
    return FirstWithTag(m_Blocks, tag);
}

bool Qpf2Reader::HasBlock(int tag) const
{
    return BlockTags().contains(tag);
}

int Qpf2Reader::GlyphMapSize() const
{
    return Block(1).size() / 4;
}

quint32 Qpf2Reader::GlyphMapEntry(int glyph) const
{
    return U32(Block(1), glyph * 4);
}

Qpf2Reader::Glyph Qpf2Reader::RecordAt(quint32 offset) const
{
    const QByteArray data = Block(2);
    Glyph glyph;
    if (qint64(offset) + 6 > data.size())
        return glyph;
    glyph.width = quint8(data[int(offset)]);
    glyph.height = quint8(data[int(offset) + 1]);
    glyph.bytesPerLine = quint8(data[int(offset) + 2]);
    glyph.x = qint8(data[int(offset) + 3]);
    glyph.y = qint8(data[int(offset) + 4]);
    glyph.advance = qint8(data[int(offset) + 5]);
    const int size = glyph.height * glyph.bytesPerLine;
    if (qint64(offset) + 6 + size > data.size())
        return Glyph();
    glyph.bits = data.mid(int(offset) + 6, size);
    glyph.present = true;
    return glyph;
}

Qpf2Reader::Glyph Qpf2Reader::GlyphRecord(int glyph) const
{
    const quint32 offset = GlyphMapEntry(glyph);
    if (glyph < 0 || glyph >= GlyphMapSize() || offset == 0xFFFFFFFFu)
        return Glyph();
    return RecordAt(offset);
}

int Qpf2Reader::GlyphRecordCount() const
{
    // The block is padded to four bytes: a record has at least six.
    const QByteArray data = Block(2);
    int count = 0;
    quint32 at = 0;
    while (qint64(at) + 6 <= data.size()) {
        const Glyph glyph = RecordAt(at);
        if (!glyph.present)
            break;
        ++count;
        at += 6 + glyph.bits.size();
    }
    return count;
}

quint32 Qpf2Reader::CharacterMapGlyph(const QByteArray& cmap, quint32 ch)
{
    const int tables = U16(cmap, 2);
    for (int t = 0; t < tables; ++t) {
        const int platform = U16(cmap, 4 + t * 8);
        const int encoding = U16(cmap, 6 + t * 8);
        const int sub = int(U32(cmap, 8 + t * 8));
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode)
            continue;
        const int format = U16(cmap, sub);
        if (format == 4) {
            const int segments = U16(cmap, sub + 6) / 2;
            const int ends = sub + 14;
            const int starts = ends + segments * 2 + 2;
            const int deltas = starts + segments * 2;
            const int offsets = deltas + segments * 2;
            for (int s = 0; s < segments; ++s) {
                const quint32 end = U16(cmap, ends + s * 2);
                const quint32 start = U16(cmap, starts + s * 2);
                if (ch > end)
                    continue;
                if (ch < start)
                    return 0;
                const quint16 delta = U16(cmap, deltas + s * 2);
                const quint16 rangeOffset = U16(cmap, offsets + s * 2);
                if (rangeOffset == 0)
                    return quint16(ch + delta);
                const quint16 glyph = U16(cmap, offsets + s * 2 + rangeOffset + int(ch - start) * 2);
                return glyph ? quint16(glyph + delta) : 0;
            }
            return 0;
        }
        if (format == 12) {
            const quint32 groups = U32(cmap, sub + 12);
            for (quint32 g = 0; g < groups; ++g) {
                const int at = sub + 16 + int(g) * 12;
                const quint32 start = U32(cmap, at);
                const quint32 end = U32(cmap, at + 4);
                if (ch >= start && ch <= end)
                    return U32(cmap, at + 8) + (ch - start);
            }
            return 0;
        }
    }
    return 0;
}
