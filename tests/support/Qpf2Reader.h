#pragma once
// A small reader of QPF2 font files written from the format's description
// alone, to check the editor's font files independently of their writer.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class Qpf2Reader
{
public:
    struct Glyph
    {
        bool present = false;   // the glyph map points at a record
        int width = 0;
        int height = 0;
        int bytesPerLine = 0;
        int x = 0;
        int y = 0;
        int advance = 0;
        QByteArray bits;        // height x bytesPerLine coverage bytes
    };

    // Reads the whole file; Error() is empty when it has the form of QPF2.
    explicit Qpf2Reader(const QByteArray& file);

    QString Error() const { return m_Error; }
    quint32 Lock() const { return m_Lock; }
    int MajorVersion() const { return m_Major; }
    int MinorVersion() const { return m_Minor; }
    // The header entries in file order: tag and data.
    QList<QPair<int, QByteArray>> Entries() const { return m_Entries; }
    QList<int> EntryTags() const;
    // The data of the first entry with the tag; null when there is none.
    QByteArray Entry(int tag) const;
    // An entry's data as a signed 32-bit big-endian number.
    qint32 EntryInt(int tag) const;

    // The blocks in file order (tag, data without its padding to 4).
    QList<int> BlockTags() const;
    QByteArray Block(int tag) const;
    bool HasBlock(int tag) const;

    int GlyphMapSize() const;
    quint32 GlyphMapEntry(int glyph) const;
    // The record the glyph map points at for the glyph.
    Glyph GlyphRecord(int glyph) const;
    // How many records the glyph block holds, read one after another.
    int GlyphRecordCount() const;

    // The glyph a character map (format 4 or 12 of a Unicode subtable)
    // gives for the character; 0 when it has none.
    static quint32 CharacterMapGlyph(const QByteArray& cmap, quint32 ch);

private:
    Glyph RecordAt(quint32 offset) const;

    QString m_Error;
    quint32 m_Lock = 0;
    int m_Major = 0;
    int m_Minor = 0;
    QList<QPair<int, QByteArray>> m_Entries;
    QList<QPair<int, QByteArray>> m_Blocks;
};
