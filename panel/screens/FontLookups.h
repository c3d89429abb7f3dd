#pragma once
// Which glyphs of a font its shaping may change by what stands beside them:
// a text made only of glyphs outside them, no two of them a kerning pair,
// is shaped glyph by glyph, each with the glyph and advance it has alone
// (no kerning, ligature, contextual form or mark placement). Read from the
// font's own tables: the glyphs that a substitution or positioning lookup
// starts at (every lookup of a feature that a shaper may turn on by
// itself, whatever the script or language), the pairs that pair
// positionings and old-style kerning move, and the glyphs classed as
// marks. A lookup that joins or matches a sequence (a ligature, a
// contextual form) touches the glyph it starts at only in a text that
// also holds the sequence's other glyphs: such a glyph is touched in a
// text that holds a glyph for each place of one of its sequences,
// wherever they stand. A font whose tables cannot be read that far, or
// that shapes by tables of another kind, has every glyph touched.
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class QRawFont;

namespace FontLookups {

// Glyph numbers first..last, sorted and merged once all are added.
class GlyphRanges
{
public:
    void Add(quint32 first, quint32 last);
    void AddAll(const GlyphRanges& other);
    // False where ranges of different classes overlap.
    bool Settle();
    bool Contains(quint32 glyph) const;
    // The class of a glyph in ranges added with one (0 where none holds it).
    quint32 ClassOf(quint32 glyph) const;
    void AddClass(quint32 first, quint32 last, quint32 cls);
    // The glyphs of one class, unsorted.
    GlyphRanges OfClass(quint32 cls) const;

private:
    struct Range
    {
        quint32 first;
        quint32 last;
        quint32 cls;
    };
    QVector<Range> m_Ranges;
};

class Touched
{
public:
    // Nothing touched.
    Touched() = default;
    static Touched Everything();

    // Whether a glyph may be changed whatever stands beside it.
    bool Contains(quint32 glyph) const;
    // Whether a glyph may be changed beside some others (it begins a
    // sequence a lookup matches), and whether a text of glyphs (sorted,
    // each as often as it stands) holds, besides a glyph that begins a
    // sequence, a glyph for every place of it: where it holds none for a
    // place of each, no sequence lookup changes its glyphs.
    bool Conditional(quint32 glyph) const;
    bool MatchesIn(const QVector<quint32>& glyphs) const;
    // Whether a pair positioning moves second standing after first (a
    // kerning pair).
    bool Kerned(quint32 first, quint32 second) const;
    bool All() const { return m_All; }

    void Add(quint32 first, quint32 last);
    // The places of one sequence after the glyph it begins at: a text
    // holds it where it holds a glyph of each set.
    using Sequence = QVector<GlyphRanges>;
    // Glyphs first..last begin each of these sequences (none: nothing
    // matches at them; a sequence of no places: they are touched alone).
    void AddSequences(quint32 first, quint32 last, const QVector<Sequence>& sequences);
    void AddPair(quint32 first, quint32 second);
    // Pairs by classes: every first glyph of `firsts` (its class in
    // classes1) beside every second glyph (its class in classes2), moved
    // where moved[class1 * class2Count + class2] holds.
    void AddClassPairs(GlyphRanges firsts, GlyphRanges classes1, GlyphRanges classes2, quint32 class1Count,
                       quint32 class2Count, QVector<bool> moved);
    // Sorts and merges what was added, for the look-ups.
    void Settle();

private:
    struct ClassPairs
    {
        GlyphRanges firsts, classes1, classes2;
        quint32 class1Count = 0, class2Count = 0;
        QVector<bool> moved;
    };
    struct Begun
    {
        quint32 first;
        quint32 last;
        int sequences;   // index in m_Sequences
    };
    GlyphRanges m_Glyphs;
    GlyphRanges m_Begins;          // every glyph of m_Begun, for a quick no
    QVector<Begun> m_Begun;        // sorted by first glyph
    QVector<QVector<Sequence>> m_Sequences;
    GlyphRanges m_PairFirsts;   // every first glyph of a pair, for a quick no
    QVector<quint32> m_Pairs;   // first << 16 | second, sorted
    QVector<ClassPairs> m_ClassPairs;
    bool m_All = false;
};

// The glyphs of the font that its shaping may change in context.
Touched Of(const QRawFont& font);

// The same from the font's tables as bytes, for fonts read otherwise; a
// table that is empty is absent.
struct Tables
{
    QByteArray gsub, gpos, gdef, kern;
    bool sfnt = false;   // the font has tables at all (a TrueType or OpenType font)
    bool other = false;  // it has tables of another shaping kind (morx, mort, kerx)
};
Touched Of(const Tables& tables);

} // namespace FontLookups
