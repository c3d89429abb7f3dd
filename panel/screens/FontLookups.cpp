#include "FontLookups.h"

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <algorithm>

namespace FontLookupsRead {

// Big-endian fields of a table, every read checked against its end: a
// table that points outside itself is damage, and damage touches all.
class Bytes
{
public:
    explicit Bytes(const QByteArray& table)
        : m_Data(reinterpret_cast<const uchar*>(table.constData()))
        , m_Size(quint32(table.size()))
    {
    }
    bool ok() const { return m_Ok; }
    quint16 U16(quint32 at)
    {
        if (at > m_Size || m_Size - at < 2) {
            m_Ok = false;
            return 0;
        }
        return quint16((m_Data[at] << 8) | m_Data[at + 1]);
    }
    quint32 U32(quint32 at) { return (quint32(U16(at)) << 16) | U16(at + 2); }
    // Counts a glyph a lookup's rules are read for: a table that names more
    // than any font holds (ranges over and over again) is damage.
    bool Step()
    {
        if (++m_Steps > MaxSteps)
            m_Ok = false;
        return m_Ok;
    }

private:
    static constexpr quint32 MaxSteps = 1u << 22;
    const uchar* m_Data;
    quint32 m_Size;
    bool m_Ok = true;
    quint32 m_Steps = 0;
};

// Features that no shaper turns on by itself in horizontal text: what the
// operator's program would have to ask for (figure styles, alternates,
// small capitals, vertical forms...). Every other feature counts as on.
bool AskedForOnly(quint32 tag)
{
    static const char* const asked[] = {
        "aalt", "afrc", "c2pc", "c2sc", "case", "cpct", "cpsp", "cswh", "dlig", "dnom", "expt", "falt", "frac",
        "fwid", "halt", "hist", "hkna", "hlig", "hngl", "hojo", "hwid", "ital", "jalt", "jp04", "jp78", "jp83",
        "jp90", "lnum", "mgrk", "nalt", "nlck", "numr", "onum", "ordn", "ornm", "palt", "pcap", "pkna", "pnum",
        "pwid", "qwid", "ruby", "salt", "sinf", "size", "smcp", "smpl", "ssty", "subs", "sups", "swsh", "titl",
        "tnum", "trad", "twid", "unic", "valt", "vert", "vhal", "vkna", "vkrn", "vpal", "vrt2", "vrtr", "zero"};
    const char t[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
    // stylistic sets and character variants
    if ((t[0] == 's' && t[1] == 's') || (t[0] == 'c' && t[1] == 'v'))
        return t[2] >= '0' && t[2] <= '9' && t[3] >= '0' && t[3] <= '9';
    return std::any_of(std::begin(asked), std::end(asked), [&](const char* a) { return std::equal(a, a + 4, t); });
}

// Each glyph of a coverage table at `at`, with its index in the coverage.
template<typename Each>
bool ForCoverage(Bytes& b, quint32 at, Each each)
{
    const quint16 format = b.U16(at);
    const quint16 count = b.U16(at + 2);
    if (format == 1) {
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            const quint16 glyph = b.U16(at + 4 + 2 * i);
            each(glyph, glyph, i);
        }
    } else if (format == 2) {
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            const quint32 range = at + 4 + 6 * i;
            const quint16 first = b.U16(range), last = b.U16(range + 2), index = b.U16(range + 4);
            if (first <= last)
                each(first, last, index);
        }
    } else {
        return false;
    }
    return b.ok();
}

bool AddCoverage(Bytes& b, quint32 at, FontLookups::GlyphRanges& glyphs)
{
    return ForCoverage(b, at, [&](quint32 first, quint32 last, quint32) { glyphs.Add(first, last); });
}

bool AddCoverage(Bytes& b, quint32 at, FontLookups::Touched& touched)
{
    return ForCoverage(b, at, [&](quint32 first, quint32 last, quint32) { touched.Add(first, last); });
}

// A class definition table at `at`: each glyph's class (0 where unlisted).
bool ReadClasses(Bytes& b, quint32 at, FontLookups::GlyphRanges& classes)
{
    const quint16 format = b.U16(at);
    if (format == 1) {
        const quint16 start = b.U16(at + 2), count = b.U16(at + 4);
        for (quint32 i = 0; i < count && b.ok(); ++i)
            classes.AddClass(start + i, start + i, b.U16(at + 6 + 2 * i));
    } else if (format == 2) {
        const quint16 count = b.U16(at + 2);
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            const quint32 range = at + 4 + 6 * i;
            const quint16 first = b.U16(range), last = b.U16(range + 2);
            if (first <= last)
                classes.AddClass(first, last, b.U16(range + 4));
        }
    } else {
        return false;
    }
    // ranges of a class table that overlap are damage: which class a shaper
    // would find for a glyph in two of them is not known
    return b.ok() && classes.Settle();
}

// Whether a value record of `bytes` at `at` moves anything.
bool Moves(Bytes& b, quint32 at, quint32 bytes)
{
    for (quint32 i = 0; i < bytes; i += 2) {
        if (b.U16(at + i) != 0)
            return true;
    }
    return false;
}

quint32 ValueBytes(quint16 format)
{
    quint32 fields = 0;
    for (int bit = 0; bit < 8; ++bit)
        fields += (format >> bit) & 1;
    return 2 * fields;
}

// A pair positioning subtable: the pairs it moves. A pair it matches
// without moving can still keep its second glyph from starting a pair of
// its own; that only ever leaves a pair unmoved, so it touches nothing.
bool AddPairs(Bytes& b, quint32 at, FontLookups::Touched& touched)
{
    // more classes than any font has are damage
    constexpr quint32 MaxClassPairs = 1u << 20;
    const quint16 format = b.U16(at);
    const quint32 coverage = at + b.U16(at + 2);
    const quint32 first = ValueBytes(b.U16(at + 4)), second = ValueBytes(b.U16(at + 6));
    if (format == 1) {
        const quint16 sets = b.U16(at + 8);
        const quint32 record = 2 + first + second;
        return ForCoverage(b, coverage, [&](quint32 from, quint32 to, quint32 index) {
            for (quint32 glyph = from; glyph <= to && index < sets && b.ok(); ++glyph, ++index) {
                const quint32 set = at + b.U16(at + 10 + 2 * index);
                const quint16 count = b.U16(set);
                for (quint32 i = 0; i < count && b.ok(); ++i) {
                    const quint32 pair = set + 2 + i * record;
                    if (Moves(b, pair + 2, first + second))
                        touched.AddPair(glyph, b.U16(pair));
                }
            }
        });
    }
    if (format != 2)
        return false;
    FontLookups::GlyphRanges firsts, classes1, classes2;
    const quint32 class1Count = b.U16(at + 12), class2Count = b.U16(at + 14);
    if (!AddCoverage(b, coverage, firsts) || !ReadClasses(b, at + b.U16(at + 8), classes1)
        || !ReadClasses(b, at + b.U16(at + 10), classes2) || class1Count * class2Count > MaxClassPairs)
        return false;
    QVector<bool> moved(int(class1Count * class2Count), false);
    const quint32 record = first + second;
    for (quint32 i = 0; i < class1Count * class2Count && b.ok(); ++i)
        moved[int(i)] = Moves(b, at + 16 + i * record, record);
    firsts.Settle();
    touched.AddClassPairs(firsts, classes1, classes2, class1Count, class2Count, moved);
    return b.ok();
}

// The lookup types whose subtables are wrappers of another type, and those
// that match a sequence (contextual, chained contextual), per table.
struct Kinds
{
    quint16 extension;
    quint16 context;
    quint16 chained;
    quint16 last;
    quint16 pairs;       // pair positioning, none for substitutions
    quint16 ligatures;   // ligature substitution, none for positionings
};
constexpr Kinds Substitution{7, 5, 6, 8, 0, 4};
constexpr Kinds Positioning{9, 7, 8, 9, 2, 0};

using FontLookups::GlyphRanges;
using Sequence = FontLookups::Touched::Sequence;

GlyphRanges OneGlyph(quint32 glyph)
{
    GlyphRanges one;
    one.Add(glyph, glyph);
    return one;
}

// A ligature substitution (its one form): a glyph it covers joins the
// glyphs after it only where the text holds the ligature's other
// components; a ligature of one component replaces its glyph alone.
bool AddLigatures(Bytes& b, quint32 at, FontLookups::Touched& touched)
{
    if (b.U16(at) != 1)
        return false;
    const quint16 sets = b.U16(at + 4);
    return ForCoverage(b, at + b.U16(at + 2), [&](quint32 from, quint32 to, quint32 index) {
        for (quint32 glyph = from; glyph <= to && index < sets && b.Step(); ++glyph, ++index) {
            // a set or a ligature that is not there joins nothing
            const quint16 setOffset = b.U16(at + 6 + 2 * index);
            if (setOffset == 0)
                continue;
            const quint32 set = at + setOffset;
            const quint16 count = b.U16(set);
            QVector<Sequence> ligatures;
            for (quint32 i = 0; i < count && b.ok(); ++i) {
                const quint16 offset = b.U16(set + 2 + 2 * i);
                if (offset == 0)
                    continue;
                const quint32 ligature = set + offset;
                const quint16 components = b.U16(ligature + 2);
                Sequence others;
                for (quint32 c = 1; c < components && b.ok(); ++c)
                    others << OneGlyph(b.U16(ligature + 4 + 2 * (c - 1)));
                ligatures << others;
            }
            touched.AddSequences(glyph, glyph, ligatures);
        }
    });
}

// One rule of a contextual lookup of the first or second form at `at`
// (chained: with glyphs looked at before and after): the places after its
// first glyph, each a glyph (first form) or a class of the class table of
// its part (second form; a place of class 0, every glyph unlisted, is one
// nearly any text holds and is left out).
struct RuleClasses
{
    const GlyphRanges* before = nullptr;
    const GlyphRanges* input = nullptr;
    const GlyphRanges* after = nullptr;
};
bool ReadRule(Bytes& b, quint32 at, bool chained, const RuleClasses* classes, Sequence& places)
{
    quint32 p = at;
    const auto take = [&](const GlyphRanges* of, quint32 count) {
        for (quint32 i = 0; i < count && b.ok(); ++i, p += 2) {
            const quint16 value = b.U16(p);
            if (!of) {
                places << OneGlyph(value);
            } else if (value != 0) {
                GlyphRanges glyphs = of->OfClass(value);
                glyphs.Settle();
                places << glyphs;
            }
        }
    };
    if (chained) {
        const quint16 before = b.U16(p);
        p += 2;
        take(classes ? classes->before : nullptr, before);
    }
    const quint16 inputs = b.U16(p);
    if (inputs == 0 || !b.ok()) {
        places.clear();
        return b.ok();
    }
    p += chained ? 2 : 4;   // past the count of lookups a plain rule gives here
    take(classes ? classes->input : nullptr, inputs - 1u);
    if (chained) {
        const quint16 after = b.U16(p);
        p += 2;
        take(classes ? classes->after : nullptr, after);
    }
    return b.ok();
}

// A contextual or chained contextual lookup of the first or second form:
// the rules of the set each covered glyph takes (by its place in the
// coverage, or by its class), each a sequence that begins at it.
bool AddRules(Bytes& b, quint32 at, quint16 format, bool chained, FontLookups::Touched& touched)
{
    GlyphRanges before, input, after;
    RuleClasses classes{&before, &input, &after};
    // a class table that is not there gives every glyph class 0
    const auto classesAt = [&](quint32 field, GlyphRanges& into) {
        const quint16 offset = b.U16(field);
        return b.ok() && (offset == 0 || ReadClasses(b, at + offset, into));
    };
    quint32 sets = at + 4;
    if (format == 2) {
        if (chained) {
            if (!classesAt(at + 4, before) || !classesAt(at + 6, input) || !classesAt(at + 8, after))
                return false;
            sets = at + 10;
        } else {
            if (!classesAt(at + 4, input))
                return false;
            sets = at + 6;
        }
    }
    const quint16 setCount = b.U16(sets);
    // a set's rules are read once for all the glyphs that take it
    QHash<quint32, QVector<Sequence>> read;
    const auto rulesOf = [&](quint32 set) -> const QVector<Sequence>& {
        auto found = read.find(set);
        if (found != read.end())
            return *found;
        QVector<Sequence> rules;
        const quint16 count = b.U16(set);
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            // a rule that is not there, or of no input glyph, is damage:
            // taken as one that matches at its glyph alone
            Sequence places;
            if (const quint16 rule = b.U16(set + 2 + 2 * i))
                ReadRule(b, set + rule, chained, format == 2 ? &classes : nullptr, places);
            rules << places;
        }
        return *read.insert(set, rules);
    };
    // glyphs side by side that take one set are added as one range
    quint32 runFirst = 0, runLast = 0;
    quint16 runOffset = 0;
    const auto flush = [&] {
        if (runOffset != 0)
            touched.AddSequences(runFirst, runLast, rulesOf(at + runOffset));
        runOffset = 0;
    };
    const bool covered = ForCoverage(b, at + b.U16(at + 2), [&](quint32 from, quint32 to, quint32 index) {
        for (quint32 glyph = from; glyph <= to && b.Step(); ++glyph, ++index) {
            const quint32 which = format == 1 ? index : input.ClassOf(glyph);
            // a set that is not there holds no rule
            const quint16 offset = which < setCount ? b.U16(sets + 2 + 2 * which) : 0;
            if (offset == runOffset && offset != 0 && glyph == runLast + 1) {
                runLast = glyph;
                continue;
            }
            flush();
            runFirst = runLast = glyph;
            runOffset = offset;
        }
    });
    flush();
    return covered && b.ok();
}

// A contextual or chained contextual lookup of the third form: a coverage
// for each place, the first input's covering the glyphs it begins at.
bool AddCoverages(Bytes& b, quint32 at, bool chained, FontLookups::Touched& touched)
{
    Sequence places;
    quint32 p = at + 2;
    const auto take = [&](quint32 count) {
        for (quint32 i = 0; i < count && b.ok(); ++i, p += 2) {
            // a coverage that is not there covers nothing
            GlyphRanges glyphs;
            const quint16 offset = b.U16(p);
            if (offset != 0 && !AddCoverage(b, at + offset, glyphs))
                return false;
            glyphs.Settle();
            places << glyphs;
        }
        return b.ok();
    };
    if (chained) {
        const quint16 before = b.U16(p);
        p += 2;
        if (!take(before))
            return false;
    }
    const quint16 inputs = b.U16(p);
    p += chained ? 2 : 4;   // a plain one gives the count of its lookups here
    // an input sequence of no glyph matches nowhere
    if (inputs == 0 || !b.ok())
        return b.ok();
    const quint16 first = b.U16(p);
    p += 2;
    if (!take(inputs - 1u))
        return false;
    if (chained) {
        const quint16 after = b.U16(p);
        p += 2;
        if (!take(after))
            return false;
    }
    // a first coverage that is not there covers nothing
    if (first == 0)
        return true;
    return ForCoverage(b, at + first,
                       [&](quint32 from, quint32 to, quint32) { touched.AddSequences(from, to, {places}); });
}

// A lookup that passes over base glyphs or ligatures pairs glyphs that do
// not stand side by side.
constexpr quint16 SkipsGlyphs = 0x0002 | 0x0004;

// The glyphs a subtable of a lookup of `type` at `at` starts at: its
// coverage, for a sequence the coverage of its first input glyph, with
// the other places of its sequences. A lookup only ever applies at a glyph
// in it, a sequence only where the text holds a glyph for each of its
// places (whether the lookup passes over glyphs between them or not), and
// what it calls further applies only where it applied: a lookup before it
// that changed no glyph made none that a sequence could take for its own.
bool AddSubtable(Bytes& b, quint32 at, quint16 type, quint16 flags, const Kinds& kinds,
                 FontLookups::Touched& touched)
{
    if (type == 0 || type > kinds.last)
        return false;
    const quint16 format = b.U16(at);
    if (type == kinds.extension) {
        const quint16 inner = b.U16(at + 2);
        if (format != 1 || inner == kinds.extension || !b.ok())
            return false;
        return AddSubtable(b, at + b.U32(at + 4), inner, flags, kinds, touched);
    }
    if (type == kinds.pairs && !(flags & SkipsGlyphs))
        return AddPairs(b, at, touched);
    if (type == kinds.ligatures)
        return AddLigatures(b, at, touched);
    if (type == kinds.context || type == kinds.chained) {
        if (format == 3)
            return AddCoverages(b, at, type == kinds.chained, touched);
        return (format == 1 || format == 2) && AddRules(b, at, format, type == kinds.chained, touched);
    }
    if (format != 1 && format != 2)
        return false;
    return AddCoverage(b, at + b.U16(at + 2), touched);
}

// The lookups of a substitution or positioning table that may run unasked.
bool AddTable(const QByteArray& table, const Kinds& kinds, FontLookups::Touched& touched)
{
    if (table.isEmpty())
        return true;
    Bytes b(table);
    const quint16 major = b.U16(0), minor = b.U16(2);
    const quint32 scripts = b.U16(4), features = b.U16(6), lookups = b.U16(8);
    if (major != 1 || !b.ok())
        return false;
    const quint16 featureCount = b.U16(features);
    const quint16 lookupCount = b.U16(lookups);
    QVector<bool> on(featureCount, false);
    for (quint32 i = 0; i < featureCount; ++i)
        on[int(i)] = !AskedForOnly(b.U32(features + 2 + 6 * i));
    // a language's required feature runs whatever its tag
    const quint16 scriptCount = b.U16(scripts);
    const auto required = [&](quint32 langSys) {
        const quint16 index = b.U16(langSys + 2);
        if (index < featureCount)
            on[index] = true;
    };
    for (quint32 i = 0; i < scriptCount && b.ok(); ++i) {
        const quint32 script = scripts + b.U16(scripts + 2 + 6 * i + 4);
        if (const quint16 defaultLangSys = b.U16(script))
            required(script + defaultLangSys);
        const quint16 langSysCount = b.U16(script + 2);
        for (quint32 j = 0; j < langSysCount && b.ok(); ++j)
            required(script + b.U16(script + 4 + 6 * j + 4));
    }
    QVector<bool> used(lookupCount, false);
    // features varied by the font's axes may run any lookup
    const bool varied = minor >= 1 && b.U32(10) != 0;
    for (quint32 i = 0; i < featureCount && b.ok(); ++i) {
        if (!on[int(i)] && !varied)
            continue;
        const quint32 feature = features + b.U16(features + 2 + 6 * i + 4);
        const quint16 count = b.U16(feature + 2);
        for (quint32 j = 0; j < count && b.ok(); ++j) {
            const quint16 index = b.U16(feature + 4 + 2 * j);
            if (index < lookupCount)
                used[index] = true;
        }
    }
    if (varied)
        used.fill(true);
    for (quint32 i = 0; i < lookupCount && b.ok(); ++i) {
        if (!used[int(i)])
            continue;
        const quint32 lookup = lookups + b.U16(lookups + 2 + 2 * i);
        const quint16 type = b.U16(lookup);
        const quint16 flags = b.U16(lookup + 2);
        const quint16 subtables = b.U16(lookup + 4);
        for (quint32 j = 0; j < subtables; ++j) {
            if (!AddSubtable(b, lookup + b.U16(lookup + 6 + 2 * j), type, flags, kinds, touched))
                return false;
        }
    }
    return b.ok();
}

// Glyphs classed as marks: a shaper may place them over the glyph before.
bool AddMarks(const QByteArray& table, FontLookups::Touched& touched)
{
    if (table.isEmpty())
        return true;
    constexpr quint16 Mark = 3;
    Bytes b(table);
    const quint32 classes = b.U16(4);
    if (!b.ok())
        return false;
    if (classes == 0)
        return true;
    const quint16 format = b.U16(classes);
    if (format == 1) {
        const quint16 start = b.U16(classes + 2), count = b.U16(classes + 4);
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            if (b.U16(classes + 6 + 2 * i) == Mark)
                touched.Add(start + i, start + i);
        }
    } else if (format == 2) {
        const quint16 count = b.U16(classes + 2);
        for (quint32 i = 0; i < count && b.ok(); ++i) {
            const quint32 range = classes + 4 + 6 * i;
            const quint16 first = b.U16(range), last = b.U16(range + 2);
            if (b.U16(range + 4) == Mark && first <= last)
                touched.Add(first, last);
        }
    } else {
        return false;
    }
    return b.ok();
}

// The old-style kerning pairs.
bool AddKerning(const QByteArray& table, FontLookups::Touched& touched)
{
    if (table.isEmpty())
        return true;
    Bytes b(table);
    if (b.U16(0) != 0)
        return false;   // the other form's header, with other subtables
    const quint16 count = b.U16(2);
    quint32 at = 4;
    for (quint32 i = 0; i < count && b.ok(); ++i) {
        const quint16 length = b.U16(at + 2);
        const quint16 coverage = b.U16(at + 4);
        if ((coverage >> 8) != 0 || length < 14)
            return false;
        const quint16 pairs = b.U16(at + 6);
        for (quint32 j = 0; j < pairs && b.ok(); ++j) {
            const quint32 pair = at + 14 + 6 * j;
            if (b.U16(pair + 4) != 0)
                touched.AddPair(b.U16(pair), b.U16(pair + 2));
        }
        at += length;
    }
    return b.ok();
}

} // namespace FontLookupsRead

namespace FontLookups {

void GlyphRanges::Add(quint32 first, quint32 last)
{
    m_Ranges.append({first, last, 0});
}

void GlyphRanges::AddClass(quint32 first, quint32 last, quint32 cls)
{
    m_Ranges.append({first, last, cls});
}

GlyphRanges GlyphRanges::OfClass(quint32 cls) const
{
    GlyphRanges of;
    for (const Range& r : m_Ranges) {
        if (r.cls == cls)
            of.Add(r.first, r.last);
    }
    return of;
}

void GlyphRanges::AddAll(const GlyphRanges& other)
{
    for (const Range& r : other.m_Ranges)
        m_Ranges.append({r.first, r.last, 0});
}

bool GlyphRanges::Settle()
{
    std::sort(m_Ranges.begin(), m_Ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    QVector<Range> merged;
    bool apart = true;
    for (const Range& r : qAsConst(m_Ranges)) {
        if (!merged.isEmpty() && r.first <= merged.last().last + 1 && r.cls == merged.last().cls) {
            merged.last().last = std::max(merged.last().last, r.last);
        } else {
            apart = apart && (merged.isEmpty() || r.first > merged.last().last);
            merged.append(r);
        }
    }
    m_Ranges = merged;
    return apart;
}

namespace {

template<typename Range>
const Range* Holding(const QVector<Range>& ranges, quint32 glyph)
{
    const auto after = std::upper_bound(ranges.cbegin(), ranges.cend(), glyph,
                                        [](quint32 g, const Range& r) { return g < r.first; });
    if (after == ranges.cbegin() || glyph > (after - 1)->last)
        return nullptr;
    return &*(after - 1);
}

} // namespace

bool GlyphRanges::Contains(quint32 glyph) const
{
    return Holding(m_Ranges, glyph) != nullptr;
}

quint32 GlyphRanges::ClassOf(quint32 glyph) const
{
    const Range* range = Holding(m_Ranges, glyph);
    return range ? range->cls : 0;
}

Touched Touched::Everything()
{
    Touched all;
    all.m_All = true;
    return all;
}

void Touched::Add(quint32 first, quint32 last)
{
    m_Glyphs.Add(first, last);
}

void Touched::AddSequences(quint32 first, quint32 last, const QVector<Sequence>& sequences)
{
    if (sequences.isEmpty())
        return;
    if (std::any_of(sequences.cbegin(), sequences.cend(), [](const Sequence& s) { return s.isEmpty(); })) {
        Add(first, last);
        return;
    }
    m_Begun.append({first, last, m_Sequences.size()});
    m_Sequences.append(sequences);
    m_Begins.Add(first, last);
}

void Touched::AddPair(quint32 first, quint32 second)
{
    m_Pairs.append((first << 16) | (second & 0xFFFF));
}

void Touched::AddClassPairs(GlyphRanges firsts, GlyphRanges classes1, GlyphRanges classes2, quint32 class1Count,
                            quint32 class2Count, QVector<bool> moved)
{
    ClassPairs pairs;
    pairs.firsts = std::move(firsts);
    pairs.classes1 = std::move(classes1);
    pairs.classes2 = std::move(classes2);
    pairs.class1Count = class1Count;
    pairs.class2Count = class2Count;
    pairs.moved = std::move(moved);
    m_ClassPairs.append(std::move(pairs));
}

void Touched::Settle()
{
    m_Glyphs.Settle();
    m_Begins.Settle();
    std::stable_sort(m_Begun.begin(), m_Begun.end(), [](const Begun& a, const Begun& b) { return a.first < b.first; });
    // a font's pairs come sorted, each subtable's by their first glyphs
    // and then their second ones
    if (!std::is_sorted(m_Pairs.cbegin(), m_Pairs.cend()))
        std::sort(m_Pairs.begin(), m_Pairs.end());
    for (int i = 0; i < m_Pairs.size(); ++i) {
        const quint32 first = m_Pairs.at(i) >> 16;
        if (i == 0 || first != m_Pairs.at(i - 1) >> 16)
            m_PairFirsts.Add(first, first);
    }
    for (const ClassPairs& pairs : qAsConst(m_ClassPairs))
        m_PairFirsts.AddAll(pairs.firsts);
    m_PairFirsts.Settle();
}

bool Touched::Contains(quint32 glyph) const
{
    return m_All || m_Glyphs.Contains(glyph);
}

bool Touched::Conditional(quint32 glyph) const
{
    return m_All || m_Begins.Contains(glyph);
}

bool Touched::MatchesIn(const QVector<quint32>& glyphs) const
{
    if (m_All)
        return true;
    for (int i = 0; i < glyphs.size(); ++i) {
        const quint32 glyph = glyphs.at(i);
        if ((i > 0 && glyphs.at(i - 1) == glyph) || !m_Begins.Contains(glyph))
            continue;
        // a place is held by a glyph of the text other than the one the
        // sequence begins at: the same glyph counts only where it stands
        // twice
        const bool twice = i + 1 < glyphs.size() && glyphs.at(i + 1) == glyph;
        const auto holds = [&](const GlyphRanges& place) {
            return std::any_of(glyphs.cbegin(), glyphs.cend(),
                               [&](quint32 g) { return (g != glyph || twice) && place.Contains(g); });
        };
        const auto end = std::upper_bound(m_Begun.cbegin(), m_Begun.cend(), glyph,
                                          [](quint32 g, const Begun& b) { return g < b.first; });
        for (auto begun = m_Begun.cbegin(); begun != end; ++begun) {
            if (begun->last < glyph)
                continue;
            for (const Sequence& sequence : m_Sequences.at(begun->sequences)) {
                if (std::all_of(sequence.cbegin(), sequence.cend(), holds))
                    return true;
            }
        }
    }
    return false;
}

bool Touched::Kerned(quint32 first, quint32 second) const
{
    if (m_All)
        return true;
    if (!m_PairFirsts.Contains(first))
        return false;
    if (std::binary_search(m_Pairs.cbegin(), m_Pairs.cend(), (first << 16) | (second & 0xFFFF)))
        return true;
    for (const ClassPairs& pairs : m_ClassPairs) {
        if (!pairs.firsts.Contains(first))
            continue;
        const quint32 class1 = pairs.classes1.ClassOf(first), class2 = pairs.classes2.ClassOf(second);
        if (class1 >= pairs.class1Count || class2 >= pairs.class2Count
            || pairs.moved.at(int(class1 * pairs.class2Count + class2)))
            return true;
    }
    return false;
}

Touched Of(const Tables& tables)
{
    using namespace FontLookupsRead;
    if (!tables.sfnt || tables.other)
        return Touched::Everything();
    Touched touched;
    if (!AddTable(tables.gsub, Substitution, touched) || !AddTable(tables.gpos, Positioning, touched)
        || !AddMarks(tables.gdef, touched) || !AddKerning(tables.kern, touched))
        return Touched::Everything();
    touched.Settle();
    return touched;
}

Touched Of(const QRawFont& font)
{
    Tables tables;
    tables.sfnt = !font.fontTable("cmap").isEmpty() && !font.fontTable("head").isEmpty();
    tables.other =
        !font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty() || !font.fontTable("kerx").isEmpty();
    tables.gsub = font.fontTable("GSUB");
    tables.gpos = font.fontTable("GPOS");
    tables.gdef = font.fontTable("GDEF");
    tables.kern = font.fontTable("kern");
    return Of(tables);
}

} // namespace FontLookups
