#pragma once
// Which glyphs of a font its shaping may change by what stands beside them:
// a text made only of glyphs outside them is shaped glyph by glyph, each
// with the glyph and advance it has alone (no kerning, ligature, contextual
// form or mark placement). Read from the font's own tables: the glyphs
// that a substitution or positioning lookup starts at (every lookup of a
// feature that a shaper may turn on by itself, whatever the script or
// language), the glyphs of old-style kerning pairs and the glyphs classed
// as marks. A font whose tables cannot be read that far, or that shapes
// by tables of another kind, has every glyph touched.
#include <QVector>
#include <QtGlobal>

class QRawFont;

namespace FontLookups {

class Touched
{
public:
    // Nothing touched.
    Touched() = default;
    static Touched Everything();

    bool Contains(quint32 glyph) const;
    bool All() const { return m_All; }

    void Add(quint32 first, quint32 last);
    // Sorts and merges what was added, for Contains.
    void Settle();

private:
    struct Range
    {
        quint32 first;
        quint32 last;
    };
    QVector<Range> m_Ranges;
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
