// Texts made of their characters' glyphs: where the font's own tables say
// that no kerning, ligature, contextual form or mark placement can touch a
// text's glyphs, the line kept for it is made of each character's glyph and
// advance alone, and it is the very line Qt lays out (glyphs, places,
// height, advances) and draws the same pixels as drawText; where they can
// (kerned pairs, ligatures) the text is laid out by Qt. The tables are read
// from the installed fonts and from hand-made ones that each hold one kind
// of lookup.
#include "FontLookups.h"
#include "LaidOutText.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>

namespace {

// Big-endian bytes of a hand-made table.
class Table
{
public:
    Table& U16(int v)
    {
        m_Bytes.append(char(v >> 8)).append(char(v));
        return *this;
    }
    Table& U32(quint32 v) { return U16(int(v >> 16)).U16(int(v & 0xFFFF)); }
    Table& Tag(const char* tag)
    {
        m_Bytes.append(tag, 4);
        return *this;
    }
    Table& Raw(const QByteArray& bytes)
    {
        m_Bytes.append(bytes);
        return *this;
    }
    int Size() const { return m_Bytes.size(); }
    QByteArray Bytes() const { return m_Bytes; }

private:
    QByteArray m_Bytes;
};

// A coverage of glyphs first..last (format 2).
QByteArray Range(int first, int last)
{
    return Table().U16(2).U16(1).U16(first).U16(last).U16(0).Bytes();
}

// A substitution or positioning table of one script whose default language
// may require a feature, one feature and one lookup of one subtable.
QByteArray LookupTable(const char* feature, int type, const QByteArray& subtable, bool required = false,
                       int extensionType = 0, int flags = 0)
{
    // script list: one script "DFLT" with a default language
    const QByteArray langSys = Table().U16(0).U16(required ? 0 : 0xFFFF).U16(1).U16(0).Bytes();
    const QByteArray script = Table().U16(4).U16(0).Raw(langSys).Bytes();
    const QByteArray scripts = Table().U16(1).Tag("DFLT").U16(8).Raw(script).Bytes();
    const QByteArray features = Table().U16(1).Tag(feature).U16(8).U16(0).U16(1).U16(0).Bytes();
    QByteArray sub = subtable;
    int lookupType = type;
    if (extensionType) {
        sub = Table().U16(1).U16(type).U32(8).Raw(subtable).Bytes();
        lookupType = extensionType;
    }
    const QByteArray lookup = Table().U16(lookupType).U16(flags).U16(1).U16(8).Raw(sub).Bytes();
    const QByteArray lookups = Table().U16(1).U16(4).Raw(lookup).Bytes();
    const int scriptsAt = 10;
    const int featuresAt = scriptsAt + scripts.size();
    const int lookupsAt = featuresAt + features.size();
    return Table().U16(1).U16(0).U16(scriptsAt).U16(featuresAt).U16(lookupsAt).Raw(scripts).Raw(features)
        .Raw(lookups).Bytes();
}

// A subtable of a single form whose coverage follows its first fields.
QByteArray Covering(int format, int first, int last, int fieldsBefore = 0)
{
    Table t;
    t.U16(format).U16(4 + 2 * fieldsBefore);
    for (int i = 0; i < fieldsBefore; ++i)
        t.U16(0);
    return t.Raw(Range(first, last)).Bytes();
}

QByteArray ChainedThird(int first, int last)
{
    // format 3: one glyph looked at before (coverage of 1..1), one input
    // glyph, none after, no lookups
    const int before = 2 + 2 + 2 + 2 + 2 + 2 + 2;
    return Table().U16(3).U16(1).U16(before).U16(1).U16(before + 10).U16(0).U16(0).Raw(Range(1, 1))
        .Raw(Range(first, last)).Bytes();
}

// A ligature substitution of one first glyph: each ligature's components
// after it.
QByteArray Ligatures(int first, const QList<QList<int>>& ligatures)
{
    Table set;
    set.U16(ligatures.size());
    int at = 2 + 2 * ligatures.size();
    for (const QList<int>& components : ligatures) {
        set.U16(at);
        at += 4 + 2 * components.size();
    }
    for (int i = 0; i < ligatures.size(); ++i) {
        set.U16(500 + i).U16(ligatures.at(i).size() + 1);
        for (int component : ligatures.at(i))
            set.U16(component);
    }
    const int setAt = 8;
    return Table().U16(1).U16(setAt + set.Size()).U16(1).U16(setAt).Raw(set.Bytes()).U16(1).U16(1).U16(first)
        .Bytes();
}

// A contextual lookup of the first form, chained (glyphs looked at before
// and after) or plain: one rule at glyph first, the input glyphs after it.
QByteArray RuleAt(int first, const QList<int>& before, const QList<int>& inputs, const QList<int>& after,
                  bool chained = true)
{
    Table rule;
    if (chained) {
        rule.U16(before.size());
        for (int glyph : before)
            rule.U16(glyph);
        rule.U16(inputs.size() + 1);
    } else {
        rule.U16(inputs.size() + 1).U16(0);
    }
    for (int glyph : inputs)
        rule.U16(glyph);
    if (chained) {
        rule.U16(after.size());
        for (int glyph : after)
            rule.U16(glyph);
        rule.U16(0);
    }
    const QByteArray set = Table().U16(1).U16(4).Raw(rule.Bytes()).Bytes();
    return Table().U16(1).U16(8 + set.size()).U16(1).U16(8).Raw(set).U16(1).U16(1).U16(first).Bytes();
}

// A chained contextual lookup of the second form: input glyphs 20..22 of
// class 1, 30..31 of class 2, glyphs after 40..41 of class 1, no class
// table for those before; covered 20..22 and 25 (class 0, which has no
// rules); the one rule of class 1: a glyph of class 2 after it, then one
// of class 1 looked at (or of class 0, every glyph unlisted).
QByteArray RuleByClass(int afterClass = 1)
{
    const QByteArray rule = Table().U16(0).U16(2).U16(2).U16(1).U16(afterClass).U16(0).Bytes();
    const QByteArray set = Table().U16(1).U16(4).Raw(rule).Bytes();
    const QByteArray input = Table().U16(2).U16(2).U16(20).U16(22).U16(1).U16(30).U16(31).U16(2).Bytes();
    const QByteArray after = Table().U16(2).U16(1).U16(40).U16(41).U16(1).Bytes();
    const QByteArray coverage = Table().U16(2).U16(2).U16(20).U16(22).U16(0).U16(25).U16(25).U16(3).Bytes();
    const int setAt = 16;
    const int inputAt = setAt + set.size();
    const int afterAt = inputAt + input.size();
    const int coverageAt = afterAt + after.size();
    return Table().U16(2).U16(coverageAt).U16(0).U16(inputAt).U16(afterAt).U16(2).U16(0).U16(setAt).Raw(set)
        .Raw(input).Raw(after).Raw(coverage).Bytes();
}

// A pair positioning of one first glyph, each second glyph with the
// advance it adds (first form).
QByteArray PairsOf(int first, const QList<QPair<int, int>>& seconds)
{
    Table t;
    const int set = 12;
    const int coverage = set + 2 + 4 * seconds.size();
    t.U16(1).U16(coverage).U16(0x0004).U16(0).U16(1).U16(set).U16(seconds.size());
    for (const auto& second : seconds)
        t.U16(second.first).U16(second.second & 0xFFFF);
    return t.U16(1).U16(1).U16(first).Bytes();
}

// A pair positioning by classes (second form): first glyphs firsts..,
// 10..14 of class 1 (the rest class 0), second glyphs 30..31 of class 1,
// and the advance added for each class pair, by first class then second.
QByteArray PairsByClass(int first, int last, const QList<int>& advances, bool overlapping = false)
{
    Table t;
    const int records = 16;
    const int coverage = records + 2 * advances.size();
    const int classes1 = coverage + 10;
    const int classes2 = classes1 + (overlapping ? 16 : 10);
    t.U16(2).U16(coverage).U16(0x0004).U16(0).U16(classes1).U16(classes2).U16(2).U16(2);
    for (int advance : advances)
        t.U16(advance & 0xFFFF);
    t.Raw(Range(first, last)).U16(2).U16(overlapping ? 2 : 1).U16(10).U16(14).U16(1);
    if (overlapping)
        t.U16(13).U16(16).U16(0);   // 13 and 14 in both classes
    return t.U16(2).U16(1).U16(30).U16(31).U16(1).Bytes();
}

QByteArray KernTable(int left, int right)
{
    return Table().U16(0).U16(1).U16(0).U16(20).U16(0x0001).U16(1).U16(6).U16(0).U16(0).U16(left).U16(right)
        .U16(0xFFF0).Bytes();
}

QByteArray MarkClasses(int first, int last)
{
    const QByteArray classes = Table().U16(2).U16(1).U16(first).U16(last).U16(3).Bytes();
    return Table().U16(1).U16(0).U16(12).U16(0).U16(0).U16(0).Raw(classes).Bytes();
}

// The glyph runs of the line Qt lays out for a text, as drawText does, and
// the line's advance, natural width and height when asked for.
struct LineMetrics
{
    qreal advance = 0;
    qreal width = 0;
    qreal height = 0;
};
QList<QGlyphRun> QtLine(const QFont& font, const QString& text, QPaintDevice* device, LineMetrics* metrics = nullptr)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    if (metrics)
        *metrics = {line.horizontalAdvance(), line.naturalTextWidth(), line.height()};
    return layout.glyphRuns();
}

// The glyphs of a line's runs gathered by font, each font's in the order of
// the runs (Qt gives the runs of a line of several fonts in no fixed
// order), the fonts in order of their names.
QList<QGlyphRun> ByFont(const QList<QGlyphRun>& runs)
{
    QList<QGlyphRun> fonts;
    for (const QGlyphRun& run : runs) {
        auto same = std::find_if(fonts.begin(), fonts.end(),
                                 [&](const QGlyphRun& font) { return font.rawFont() == run.rawFont(); });
        if (same == fonts.end()) {
            fonts << run;
            continue;
        }
        same->setGlyphIndexes(same->glyphIndexes() + run.glyphIndexes());
        same->setPositions(same->positions() + run.positions());
    }
    const auto name = [](const QGlyphRun& run) {
        return run.rawFont().familyName() + run.rawFont().styleName() + QString::number(run.rawFont().pixelSize());
    };
    std::sort(fonts.begin(), fonts.end(), [&](const QGlyphRun& a, const QGlyphRun& b) { return name(a) < name(b); });
    return fonts;
}

bool SameGlyphs(QList<QGlyphRun> a, QList<QGlyphRun> b)
{
    a = ByFont(a);
    b = ByFont(b);
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).glyphIndexes() != b.at(i).glyphIndexes() || a.at(i).positions() != b.at(i).positions()
            || !(a.at(i).rawFont() == b.at(i).rawFont()))
            return false;
    }
    return true;
}

// Every control character that a line shows as a glyph, between figures.
QString Controls()
{
    QString text = QStringLiteral("0");
    for (char16_t u = 1; u < 0x20; ++u) {
        if (u != '\t' && u != '\n' && u != '\r' && u != 0x0C)
            text += QChar(u);
    }
    return text + QChar(0x7F) + QStringLiteral("9");
}

QImage Drawn(const QFont& font, const QString& text, const QRectF& rect, int flags, bool laidOut, QPoint at)
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(at);
    painter.setFont(font);
    painter.setPen(QColor(20, 40, 160));
    if (laidOut)
        LaidOutText::Draw(&painter, rect, flags, text);
    else
        painter.drawText(rect, flags, text);
    return image;
}

// A text drawn on an image, or on a pixmap read back as an image.
QImage DrawnOn(bool pixmap, const QFont& font, const QString& text, int flags, bool laidOut)
{
    const QRectF rect(4, 3, 280, 50);
    QImage image(300, 60, QImage::Format_RGB32);
    QPixmap picture(image.size());
    QPaintDevice* device = pixmap ? static_cast<QPaintDevice*>(&picture) : &image;
    image.fill(Qt::white);
    picture.fill(Qt::white);
    {
        QPainter painter(device);
        painter.translate(3, 2);
        painter.setFont(font);
        painter.setPen(QColor(120, 20, 40));
        if (laidOut)
            LaidOutText::Draw(&painter, rect, flags, text);
        else
            painter.drawText(rect, flags, text);
    }
    return pixmap ? picture.toImage().convertToFormat(QImage::Format_RGB32) : image;
}

} // namespace

class TestPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    // What the hand-made tables say each glyph is: touched or alone.
    // What the hand-made tables say each glyph is (touched or alone) and
    // each pair of glyphs (kerned or not).
    void tablesNameTheGlyphsTheirLookupsTouch_data()
    {
        QTest::addColumn<QByteArray>("gsub");
        QTest::addColumn<QByteArray>("gpos");
        QTest::addColumn<QByteArray>("gdef");
        QTest::addColumn<QByteArray>("kern");
        QTest::addColumn<QList<int>>("touched");
        QTest::addColumn<QList<int>>("alone");
        QTest::addColumn<QList<int>>("kerned");     // pairs, first and second glyph in turn
        QTest::addColumn<QList<int>>("unkerned");
        const QByteArray none;
        const QList<int> no;
        QTest::newRow("no tables") << none << none << none << none << no << QList<int>{5, 20} << no
                                   << QList<int>{5, 6};
        // a ligature or a context touches its first glyph only beside its
        // other glyphs (sequencesTouchTheirGlyphsBesideTheirOtherPlaces)
        QTest::newRow("a ligature of one component") << LookupTable("liga", 4, Ligatures(9, {{}})) << none
                                                     << none << none << QList<int>{9} << QList<int>{8, 10} << no
                                                     << no;
        QTest::newRow("a ligature set not there") << LookupTable("liga", 4, Covering(1, 9, 9, 1)) << none << none
                                                  << none << no << QList<int>{8, 9, 10} << no << no;
        QTest::newRow("a single positioning") << none << LookupTable("kern", 1, Covering(1, 5, 7, 2)) << none
                                              << none << QList<int>{5, 6, 7} << QList<int>{4, 8} << no << no;
        QTest::newRow("a feature asked for only") << none << LookupTable("tnum", 1, Covering(1, 5, 7, 2)) << none
                                                  << none << no << QList<int>{5, 6, 7} << no << no;
        QTest::newRow("a stylistic set") << LookupTable("ss03", 1, Covering(1, 5, 7, 1)) << none << none << none
                                         << no << QList<int>{5, 6} << no << no;
        QTest::newRow("asked for, yet required") << none << LookupTable("tnum", 1, Covering(1, 5, 7, 2), true)
                                                 << none << none << QList<int>{5, 7} << QList<int>{4, 8} << no << no;
        QTest::newRow("a feature of an unknown tag") << LookupTable("zzzz", 1, Covering(2, 3, 3, 1)) << none
                                                     << none << none << QList<int>{3} << QList<int>{2, 4} << no
                                                     << no;
        QTest::newRow("a rule of no input glyph")
            << LookupTable("calt", 6, Table().U16(1).U16(18).U16(1).U16(8).U16(1).U16(4).U16(0).U16(0).U16(0)
                                          .U16(1).U16(1).U16(7).Bytes())
            << none << none << none << QList<int>{7} << QList<int>{6, 8} << no << no;
        QTest::newRow("through an extension") << none << LookupTable("kern", 1, Covering(1, 30, 40, 2), false, 9)
                                              << none << none << QList<int>{30, 40} << QList<int>{29, 41} << no
                                              << no;
        QTest::newRow("marks") << none << none << MarkClasses(100, 120) << none << QList<int>{100, 120}
                               << QList<int>{99, 121} << no << no;
        // pairs: the glyphs stay alone, the pairs that move are kerned
        QTest::newRow("pairs of one glyph") << none << LookupTable("kern", 2, PairsOf(5, {{6, -40}, {7, 0}}))
                                            << none << none << no << QList<int>{5, 6, 7}
                                            << QList<int>{5, 6} << QList<int>{5, 7, 6, 5, 4, 6, 5, 8};
        QTest::newRow("pairs by class") << none << LookupTable("kern", 2, PairsByClass(10, 20, {0, 0, 0, -50}))
                                        << none << none << no << QList<int>{10, 12, 30}
                                        << QList<int>{12, 30, 14, 31}
                                        << QList<int>{16, 30, 12, 40, 25, 30, 30, 12};
        QTest::newRow("pairs by class, unlisted first glyphs")
            << none << LookupTable("kern", 2, PairsByClass(10, 20, {0, -20, 0, 0})) << none << none << no
            << QList<int>{16} << QList<int>{16, 30, 20, 31} << QList<int>{12, 30, 16, 40, 21, 30};
        QTest::newRow("pairs through an extension")
            << none << LookupTable("kern", 2, PairsOf(5, {{6, 25}}), false, 9) << none << none << no
            << QList<int>{5, 6} << QList<int>{5, 6} << QList<int>{6, 5};
        QTest::newRow("pairs passing over base glyphs")
            << none << LookupTable("kern", 2, PairsOf(5, {{6, 25}}), false, 0, 0x0002) << none << none
            << QList<int>{5} << QList<int>{6} << no << no;
        QTest::newRow("old kerning table") << none << none << none << KernTable(3, 8) << no << QList<int>{3, 8}
                                           << QList<int>{3, 8} << QList<int>{8, 3, 3, 9, 2, 8};
        // damage and forms not read touch everything
        QTest::newRow("a lookup past the table's end")
            << LookupTable("liga", 4, Covering(1, 9, 9, 1)).left(40) << none << none << none << QList<int>{0, 500}
            << no << QList<int>{1, 2} << no;
        QTest::newRow("an unknown coverage form") << none << LookupTable("kern", 1, Table().U16(1).U16(4).U16(3)
                                                                                        .U16(0).Bytes())
                                                  << none << none << QList<int>{0, 500} << no << no << no;
        QTest::newRow("an unknown lookup type") << LookupTable("liga", 12, Covering(1, 9, 9)) << none << none
                                                << none << QList<int>{0, 500} << no << no << no;
        QTest::newRow("pair classes that overlap")
            << none << LookupTable("kern", 2, PairsByClass(10, 20, {0, 0, 0, -50}, true)) << none << none
            << QList<int>{0, 500} << no << QList<int>{16, 30} << no;
        QTest::newRow("old kerning in another form") << none << none << none
                                                     << Table().U32(0x00010000).U32(0).Bytes()
                                                     << QList<int>{0, 500} << no << no << no;
    }

    void tablesNameTheGlyphsTheirLookupsTouch()
    {
        QFETCH(QByteArray, gsub);
        QFETCH(QByteArray, gpos);
        QFETCH(QByteArray, gdef);
        QFETCH(QByteArray, kern);
        QFETCH(QList<int>, touched);
        QFETCH(QList<int>, alone);
        QFETCH(QList<int>, kerned);
        QFETCH(QList<int>, unkerned);
        FontLookups::Tables tables;
        tables.sfnt = true;
        tables.gsub = gsub;
        tables.gpos = gpos;
        tables.gdef = gdef;
        tables.kern = kern;
        const FontLookups::Touched read = FontLookups::Of(tables);
        for (int glyph : touched)
            QVERIFY2(read.Contains(quint32(glyph)), qPrintable(QString::number(glyph)));
        for (int glyph : alone)
            QVERIFY2(!read.Contains(quint32(glyph)), qPrintable(QString::number(glyph)));
        for (int i = 0; i + 1 < kerned.size(); i += 2)
            QVERIFY2(read.Kerned(quint32(kerned.at(i)), quint32(kerned.at(i + 1))),
                     qPrintable(QStringLiteral("%1 %2").arg(kerned.at(i)).arg(kerned.at(i + 1))));
        for (int i = 0; i + 1 < unkerned.size(); i += 2)
            QVERIFY2(!read.Kerned(quint32(unkerned.at(i)), quint32(unkerned.at(i + 1))),
                     qPrintable(QStringLiteral("%1 %2").arg(unkerned.at(i)).arg(unkerned.at(i + 1))));
    }

    // A ligature or a contextual lookup changes the glyph it begins at only
    // in a text that holds a glyph for each other place of its sequence,
    // wherever they stand: what a text lacks, no lookup matches.
    void sequencesTouchTheirGlyphsBesideTheirOtherPlaces_data()
    {
        QTest::addColumn<QByteArray>("gsub");
        QTest::addColumn<QByteArray>("gpos");
        QTest::addColumn<QList<int>>("begins");   // touched only beside others
        QTest::addColumn<QList<int>>("text");     // a text's glyphs, sorted, as often as they stand
        QTest::addColumn<bool>("matched");
        const QByteArray none;
        const QByteArray ligatures = LookupTable("liga", 4, Ligatures(9, {{9}, {12, 13}}));
        QTest::newRow("a ligature alone") << ligatures << none << QList<int>{9} << QList<int>{9} << false;
        QTest::newRow("a ligature of the glyph twice") << ligatures << none << QList<int>{9} << QList<int>{9, 9}
                                                      << true;
        QTest::newRow("a ligature's components") << ligatures << none << QList<int>{9} << QList<int>{9, 12, 13}
                                                 << true;
        QTest::newRow("a ligature's components in part") << ligatures << none << QList<int>{9}
                                                         << QList<int>{9, 13, 14} << false;
        QTest::newRow("components without the first glyph") << ligatures << none << QList<int>{9}
                                                            << QList<int>{12, 13} << false;
        const QByteArray third = LookupTable("calt", 6, ChainedThird(12, 14));
        QTest::newRow("third form, its glyph before held") << third << none << QList<int>{12, 14}
                                                           << QList<int>{1, 13} << true;
        QTest::newRow("third form, its glyph before missing") << third << none << QList<int>{12, 14}
                                                              << QList<int>{2, 12, 13, 14} << false;
        const QByteArray thirdPositioning = LookupTable("kern", 8, ChainedThird(12, 14));
        QTest::newRow("a positioning of the third form") << none << thirdPositioning << QList<int>{12, 14}
                                                         << QList<int>{1, 14} << true;
        const QByteArray first = LookupTable("ccmp", 6, RuleAt(7, {3}, {8}, {200, 201}));
        QTest::newRow("first form, all held") << first << none << QList<int>{7} << QList<int>{3, 7, 8, 200, 201}
                                              << true;
        QTest::newRow("first form, a glyph after missing") << first << none << QList<int>{7}
                                                           << QList<int>{3, 7, 8, 200} << false;
        QTest::newRow("first form, its glyph before missing") << first << none << QList<int>{7}
                                                              << QList<int>{7, 8, 200, 201} << false;
        const QByteArray plain = LookupTable("calt", 5, RuleAt(7, {}, {8, 9}, {}, false));
        QTest::newRow("a plain context, held") << plain << none << QList<int>{7} << QList<int>{7, 8, 9} << true;
        QTest::newRow("a plain context, one missing") << plain << none << QList<int>{7} << QList<int>{7, 9} << false;
        const QByteArray classes = LookupTable("calt", 6, RuleByClass());
        QTest::newRow("by class, held") << classes << none << QList<int>{20, 21, 22} << QList<int>{21, 31, 40}
                                        << true;
        QTest::newRow("by class, the class after missing") << classes << none << QList<int>{20, 22}
                                                           << QList<int>{20, 30, 31, 39} << false;
        QTest::newRow("by class, a class of no rules") << classes << none << QList<int>{20}
                                                       << QList<int>{25, 30, 40} << false;
        QTest::newRow("by class, a place of class 0") << LookupTable("calt", 6, RuleByClass(0)) << none
                                                      << QList<int>{20} << QList<int>{20, 30} << true;
        QTest::newRow("through an extension") << LookupTable("liga", 4, Ligatures(9, {{12}}), false, 7) << none
                                              << QList<int>{9} << QList<int>{9, 12} << true;
    }

    void sequencesTouchTheirGlyphsBesideTheirOtherPlaces()
    {
        QFETCH(QByteArray, gsub);
        QFETCH(QByteArray, gpos);
        QFETCH(QList<int>, begins);
        QFETCH(QList<int>, text);
        QFETCH(bool, matched);
        FontLookups::Tables tables;
        tables.sfnt = true;
        tables.gsub = gsub;
        tables.gpos = gpos;
        const FontLookups::Touched read = FontLookups::Of(tables);
        QVERIFY(!read.All());
        for (int glyph : begins) {
            QVERIFY2(!read.Contains(quint32(glyph)), qPrintable(QString::number(glyph)));
            QVERIFY2(read.Conditional(quint32(glyph)), qPrintable(QString::number(glyph)));
        }
        QVERIFY(!read.Conditional(quint32(begins.first() - 1)));
        QVector<quint32> glyphs;
        for (int glyph : text)
            glyphs << quint32(glyph);
        QCOMPARE(read.MatchesIn(glyphs), matched);
    }

    // A font without tables, or with tables of another shaping kind, is
    // not known to shape glyphs alone.
    void fontsShapedOtherwiseTouchEverything()
    {
        FontLookups::Tables tables;
        QVERIFY(FontLookups::Of(tables).All());
        tables.sfnt = true;
        QVERIFY(!FontLookups::Of(tables).All());
        tables.other = true;
        QVERIFY(FontLookups::Of(tables).All());
    }

    // The line kept for a text is the line Qt lays out, glyph for glyph,
    // and draws as drawText does in any place, size and alignment; texts
    // whose glyphs kern or join are laid out by Qt.
    void aComposedTextIsTheLaidOutLine_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("composed");   // 1 composed, 0 laid out, -1 as the font's tables say
        QFont sans(QStringLiteral("DejaVu Sans"));
        sans.setPixelSize(15);
        QFont song(QStringLiteral("宋体"));
        song.setPixelSize(16);
        QFont hei(QStringLiteral("WenQuanYi Micro Hei"));
        hei.setPointSize(13);
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSize(12);
        serif.setItalic(true);
        serif.setBold(true);
        QFont nimbus(QStringLiteral("Nimbus Sans"));
        nimbus.setPixelSize(19);
        QFont spaced = sans;
        spaced.setLetterSpacing(QFont::PercentageSpacing, 120);
        QFont capitals = sans;
        capitals.setCapitalization(QFont::SmallCaps);
        const QStringList numbers = {QStringLiteral("1234567890"), QStringLiteral("-0.005"), QStringLiteral("ff"),
                                     QStringLiteral("########"), QStringLiteral("77.1"), QStringLiteral("1")};
        for (const QFont& font : {sans, song, hei, serif, nimbus}) {
            for (const QString& text : numbers)
                QTest::addRow("%s, %s", qPrintable(font.family()), qPrintable(text)) << font << text << -1;
            for (const char* text : {"AVAT Wo. To", "fi fl ffi", "Motor 3 ", " 12", "电机运行", "温度 12.5℃",
                                     "报警：Pump", "x"})
                QTest::addRow("%s, %s", qPrintable(font.family()), text) << font << QString::fromUtf8(text) << -1;
        }
        // what the installed fonts hold: DejaVu Sans kerns "AV", "To" and
        // "Wo" and spaces its figures alike
        QTest::newRow("digits in DejaVu Sans") << sans << QStringLiteral("3141592") << 1;
        QTest::newRow("ideographs in WenQuanYi") << hei << QStringLiteral("电机运行") << 1;
        QTest::newRow("kerned pairs in DejaVu Sans") << song << QStringLiteral("AVAT Wo. To") << 0;
        QTest::newRow("a letter-spaced font") << spaced << QStringLiteral("31415.9") << 0;
        QTest::newRow("small capitals") << capitals << QStringLiteral("31415.9") << 0;
        // ideographs of a fallback font beside the font's own characters
        QTest::newRow("a character of two engines") << song << QStringLiteral("12电机") << 1;
        QTest::newRow("two engines in turn") << song << QStringLiteral("1电2机.5") << 1;
        QTest::newRow("two engines, a form feed between") << song << QStringLiteral("电\x0c" "1\uFFFD") << 1;
        QTest::newRow("two engines in DejaVu Sans") << sans << QStringLiteral("温度 12.5") << -1;
        QTest::newRow("two engines in Nimbus Sans") << nimbus << QStringLiteral("电机 3") << -1;
        // a control byte shows the font's glyph for what it lacks, a byte no
        // codec decodes the replacement character, both in any company
        QTest::newRow("a control character") << sans << QStringLiteral("1\x01" "2") << 1;
        QTest::newRow("every control") << sans << Controls() << 1;
        QTest::newRow("controls in WenQuanYi") << hei << Controls() << 1;
        QTest::newRow("a form feed") << sans << QStringLiteral("1\x0c" "2") << 1;
        QTest::newRow("form feeds at either end") << sans << QStringLiteral("\x0c" "12\x0c") << 1;
        QTest::newRow("form feeds alone") << sans << QStringLiteral("\x0c\x0c") << 0;
        QTest::newRow("a form feed within a kerned pair") << sans << QStringLiteral("A\x0c" "V") << -1;
        QTest::newRow("a replacement character") << sans << QStringLiteral("1\x1b" "2\uFFFD") << 1;
        QTest::newRow("a replacement character in 宋体") << song << QStringLiteral("7\x03\uFFFD") << 1;
        QTest::newRow("replacement characters in WenQuanYi") << hei << QStringLiteral("1\uFFFD\x1b" "2\uFFFD") << 1;
        // glyphs that reach past their advance (DejaVu's replacement
        // character, T and K) widen only a line they end, and one they end
        // but for a space or a form feed not at all
        QTest::newRow("a replacement character within a text") << sans << QStringLiteral("1\uFFFD" "2") << 1;
        QTest::newRow("a replacement character at the end") << sans << QStringLiteral("1\uFFFD") << 1;
        QFont lgc(QStringLiteral("DejaVu LGC Sans"));
        lgc.setPixelSize(25);
        QTest::newRow("letters reaching past their advance") << lgc << QStringLiteral("TEXT") << -1;
        QTest::newRow("letters reaching past their advance within") << lgc << QStringLiteral("KLTE") << -1;
        QTest::newRow("a space after a letter reaching past") << lgc << QStringLiteral("KT ") << -1;
        QTest::newRow("a form feed after a letter reaching past") << lgc << QStringLiteral("T\x0c") << 1;
        QTest::newRow("a form feed before a letter reaching past") << lgc << QStringLiteral("1\x0c" "T") << 1;
        // slanted, a letter reaches past the stop after it: the stop ends
        // the line, and its width
        QFont slanted = hei;
        slanted.setPixelSize(30);
        slanted.setItalic(true);
        QTest::newRow("a letter reaching past the end of its line") << slanted << QStringLiteral("K,") << 1;
        QTest::newRow("a replacement character of another engine") << nimbus << QStringLiteral("7\uFFFD" "1") << -1;
        for (const QFont& font : {sans, song, hei, serif, nimbus}) {
            QTest::addRow("%s, bytes of a character display", qPrintable(font.family()))
                << font << QStringLiteral("\x05" "A\uFFFD\x1f" "3\x7f#") << -1;
        }
        // glyphs that begin a ligature or a contextual form (DejaVu's f,
        // its i and j before a mark, its space before some signs) beside
        // what their sequences need, or not
        const QStringList sequences = {QStringLiteral("File 12"),  QStringLiteral("fan"),     QStringLiteral("off"),
                                       QStringLiteral("fix"),      QStringLiteral("a f l"),   QStringLiteral("jig 1"),
                                       QStringLiteral("Pump on"),  QStringLiteral("Run: 12 min"),
                                       QStringLiteral("if 7"),     QStringLiteral("\x0c" "fan"),
                                       QStringLiteral("f\x01i"),  QStringLiteral("ij\x0c"),
                                       QStringLiteral("e\x01" "f\x01"), QStringLiteral(" \x01!\x01"),
                                       QStringLiteral("f\x01" "f\x01")};
        for (const QFont& font : {lgc, sans, song, hei, serif, nimbus}) {
            for (const QString& text : sequences)
                QTest::addRow("%s, %s", qPrintable(font.family()), qPrintable(text)) << font << text << -1;
        }
        QTest::newRow("an f beside none of its ligatures") << sans << QStringLiteral("fan 12") << 1;
        QTest::newRow("an f beside another") << sans << QStringLiteral("off") << 0;
        QTest::newRow("an f and an i apart") << sans << QStringLiteral("if 7") << 0;
        QTest::newRow("i and j beside no mark") << lgc << QStringLiteral("Jig jig 1") << 1;
        QTest::newRow("spaces beside no sign they join") << lgc << QStringLiteral("on 1 2 ") << 1;
        QTest::newRow("an f beside a form feed") << sans << QStringLiteral("\x0c" "fan") << 0;
        QTest::newRow("an i and a j beside controls") << lgc << QStringLiteral("i\x01j\x02 \x03") << 1;
        QTest::newRow("an f beside controls") << sans << QStringLiteral("\x01" "f\x02" "a") << 1;
        // what GBK bytes decode to beside ideographs, in a run of their
        // own script or of their neighbours': a sign of no script takes the
        // run's engine, whose fallback fonts may lack the glyph it has alone
        // or have one it lacks alone (U+F8F5, which only a symbol font has)
        const QStringList decoded = {QStringLiteral("12€"),          QStringLiteral("€电"),
                                     QStringLiteral("电€"),          QStringLiteral("ω€1"),
                                     QStringLiteral("αβγ ΔΩω"),      QStringLiteral("电ω"),
                                     QStringLiteral("ω电1"),         QStringLiteral("Ж 12 ёЁ"),
                                     QStringLiteral("电Жω"),         QStringLiteral("\uF8F5"),
                                     QStringLiteral("1\uF8F5\x18"),  QStringLiteral("电\uF8F5"),
                                     QStringLiteral("\uF8F5电"),      QStringLiteral("ω\uF8F5"),
                                     QStringLiteral("\uE000" "1"),   QStringLiteral("电\uE5E5"),
                                     QStringLiteral("电：ω，"),       QStringLiteral("\uFFFD\x19€\x19")};
        for (const QFont& font : {lgc, sans, hei, nimbus}) {
            for (const QString& text : decoded) {
                QTest::addRow("%s, %s", qPrintable(font.family()), qPrintable(text)) << font << text << -1;
            }
        }
        QFont lgcText(QStringLiteral("DejaVu LGC Sans"));
        lgcText.setPixelSize(16);
        QTest::newRow("the euro sign beside figures") << lgcText << QStringLiteral("12€\x19") << 1;
        QTest::newRow("the euro sign beside ideographs") << lgcText << QStringLiteral("电€") << 1;
        QTest::newRow("Greek letters") << lgcText << QStringLiteral("ω1αΩ") << 1;
        QTest::newRow("Greek beside ideographs") << lgcText << QStringLiteral("电ω") << 1;
        QTest::newRow("Cyrillic letters") << lgcText << QStringLiteral("ЖёЯ") << 1;
        QTest::newRow("a character no font of its run has") << lgcText << QStringLiteral("1\uF8F5\uFFFD") << 1;
        QTest::newRow("a fallback's character beside figures") << lgcText << QStringLiteral("1\uF000") << -1;
        QTest::newRow("a fallback's character beside ideographs") << lgcText << QStringLiteral("电\uF000") << -1;
        QTest::newRow("a fallback's character before ideographs") << lgcText << QStringLiteral("\uF000电") << -1;
        QTest::newRow("a fallback's character beside Greek") << lgcText << QStringLiteral("ω\uF000") << -1;
        QTest::newRow("a symbol font's character beside ideographs") << lgcText << QStringLiteral("电\uF8F5") << 0;
    }

    void aComposedTextIsTheLaidOutLine()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(int, composed);
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(font);
        // every row starts from fonts and texts of its own
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        // a character is laid out alone once seen in an earlier text
        LaidOutText::Glyphs(&painter, Qt::AlignRight, text);
        const int before = LaidOutText::Composed();
        const QList<QGlyphRun> kept = LaidOutText::Glyphs(&painter, Qt::AlignLeft, text);
        const bool wasComposed = LaidOutText::Composed() > before;
        if (composed >= 0)
            QCOMPARE(wasComposed, bool(composed));

        LineMetrics line;
        const QList<QGlyphRun> runs = ByFont(QtLine(font, text, &image, &line));
        const QList<QGlyphRun> keptByFont = ByFont(kept);
        QCOMPARE(keptByFont.size(), runs.size());
        for (int i = 0; i < runs.size(); ++i) {
            QCOMPARE(keptByFont.at(i).glyphIndexes(), runs.at(i).glyphIndexes());
            QCOMPARE(keptByFont.at(i).positions(), runs.at(i).positions());
            QVERIFY(keptByFont.at(i).rawFont() == runs.at(i).rawFont());
        }

        // drawn, its height, advance and width place it as drawText does
        // a rectangle as wide as the line's advance clips it where a glyph
        // reaches past its end, as drawText clips it
        const QRectF tight(10, 10, line.advance, line.height);
        QPointF origin;
        bool clipped = false;
        QVERIFY(LaidOutText::Place(&painter, tight, Qt::AlignLeft | Qt::AlignTop, text, origin, clipped));
        QCOMPARE(clipped, !tight.contains(QRectF(tight.topLeft(), QSizeF(line.width, line.height))));
        const QList<QPair<int, QRectF>> places = {
            {Qt::AlignLeft | Qt::AlignTop, tight},
            {Qt::AlignLeft | Qt::AlignTop, QRectF(10, 10, 200, 40)},
            {Qt::AlignCenter, QRectF(10.5, 12.25, 150.3, 33.7)},
            {Qt::AlignRight | Qt::AlignVCenter, QRectF(20, 20, 180.6, 30)},
            {Qt::AlignRight | Qt::AlignBottom, QRectF(3, 4, 31, 12)},   // too small: clipped
            {Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, QRectF(50, 50, 18, 9)}};
        for (const auto& place : places) {
            for (const QPoint at : {QPoint(), QPoint(41, 17)}) {
                QCOMPARE(Drawn(font, text, place.second, place.first, true, at),
                         Drawn(font, text, place.second, place.first, false, at));
            }
        }
    }

    // A mark is set on its base where Qt's shaping finds the base glyph
    // as the font engine holds it then, which the glyphs drawn before (and
    // the fractions of a pixel they were drawn at) change: a text with one
    // draws as drawText draws it at that moment, also after the font drew
    // other texts since the text was first shown.
    void aTextWithAMarkDrawsAsDrawTextDrawsItNow_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        const QList<QPair<QString, bool>> fonts = {
            {QStringLiteral("DejaVu LGC Sans"), false}, {QStringLiteral("DejaVu Sans"), false},
            {QStringLiteral("宋体"), false},           {QStringLiteral("WenQuanYi Micro Hei"), false},
            {QStringLiteral("DejaVu Serif"), true},   {QStringLiteral("Nimbus Sans"), false}};
        const QStringList texts = {QStringLiteral("ij\u0301"), QStringLiteral("e\u0301 12"),
                                   QStringLiteral("a\u0323\u0302o"), QStringLiteral("1x\U0001D167")};
        for (const auto& font : fonts) {
            for (const QString& text : texts) {
                QTest::addRow("%s, %s", qPrintable(font.first), text.toUtf8().toPercentEncoding().constData())
                    << font.first << font.second << text;
            }
        }
    }
    void aTextWithAMarkDrawsAsDrawTextDrawsItNow()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        // a size of its own: the font engine has drawn nothing yet
        static int size = 40;
        QFont font(family);
        font.setPixelSize(++size);
        font.setBold(bold);
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        const QRectF first(10, 10, 280, 100);
        QCOMPARE(Drawn(font, text, first, Qt::AlignLeft | Qt::AlignTop, true, QPoint()),
                 Drawn(font, text, first, Qt::AlignLeft | Qt::AlignTop, false, QPoint()));
        // other texts of the font, at fractions of a pixel
        {
            QImage other(300, 120, QImage::Format_RGB32);
            QPainter painter(&other);
            painter.setFont(font);
            for (const qreal x : {10.5, 20.25, 31.75})
                painter.drawText(QPointF(x, 60), QStringLiteral("ij ea1x"));
        }
        const QList<QPair<int, QRectF>> places = {{Qt::AlignLeft | Qt::AlignTop, first},
                                                  {Qt::AlignCenter, QRectF(10.5, 12.25, 150.3, 73.7)},
                                                  {Qt::AlignRight | Qt::AlignVCenter, QRectF(20, 5, 180.6, 90)}};
        for (const auto& place : places) {
            for (const QPoint at : {QPoint(), QPoint(41, 17)}) {
                QCOMPARE(Drawn(font, text, place.second, place.first, true, at),
                         Drawn(font, text, place.second, place.first, false, at));
            }
        }
    }

    // A text whose characters were all seen before but one is composed at
    // its first layout, the new one laid out alone; a text of two new ones
    // is laid out by Qt, and composed the next time. Composed or not, it is
    // the line Qt lays out.
    void aTextOfOneNewCharacterIsComposedAtOnce_data()
    {
        QTest::addColumn<QFont>("font");
        // each text, and whether it is composed, in the order shown
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("composed");
        QFont sans(QStringLiteral("DejaVu Sans"));
        sans.setPixelSize(15);
        QFont hei(QStringLiteral("WenQuanYi Micro Hei"));
        hei.setPixelSize(18);
        QTest::newRow("figures")
            << sans << QStringList{QStringLiteral("31"), QStringLiteral("314"), QStringLiteral("3\x01"),
                                   QStringLiteral("1.4"), QStringLiteral("59."), QStringLiteral("95.")}
            << QList<bool>{false, true, true, true, false, true};
        QTest::newRow("ideographs")
            << hei << QStringList{QStringLiteral("电机"), QStringLiteral("电机运"), QStringLiteral("1运"),
                                  QStringLiteral("行1"), QStringLiteral("温度1"), QStringLiteral("度温")}
            << QList<bool>{false, true, true, true, false, true};
    }
    void aTextOfOneNewCharacterIsComposedAtOnce()
    {
        QFETCH(QFont, font);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, composed);
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(font);
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        for (int i = 0; i < texts.size(); ++i) {
            const int before = LaidOutText::Composed();
            const QList<QGlyphRun> kept = LaidOutText::Glyphs(&painter, Qt::AlignLeft, texts.at(i));
            QVERIFY2(LaidOutText::Composed() - before == int(composed.at(i)), qPrintable(texts.at(i)));
            QVERIFY2(SameGlyphs(kept, QtLine(font, texts.at(i), &image)), qPrintable(texts.at(i)));
        }
    }

    // Every pair of letters, figures and signs, the kerned pairs among
    // them, has the glyphs Qt lays out for it, composed or not; some are
    // composed, and some pairs are kerned and laid out.
    void everyPairIsTheLaidOutLine_data()
    {
        QTest::addColumn<QFont>("font");
        QFont song(QStringLiteral("宋体"));
        song.setPixelSize(16);
        QFont hei(QStringLiteral("WenQuanYi Micro Hei"));
        hei.setPixelSize(18);
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSize(11);
        serif.setBold(true);
        QTest::newRow("宋体") << song;
        QTest::newRow("WenQuanYi Micro Hei") << hei;
        QTest::newRow("DejaVu Serif, bold") << serif;
    }

    void everyPairIsTheLaidOutLine()
    {
        QFETCH(QFont, font);
        const QString characters = QStringLiteral("AVTWYLPFoaeyrvw.,-:%0123456789 ()kKx电");
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(font);
        int composed = 0, laidOut = 0;
        for (const QChar first : characters) {
            for (const QChar second : characters) {
                const QString text = QString(first) + second;
                const int before = LaidOutText::Composed();
                const QList<QGlyphRun> kept = LaidOutText::Glyphs(&painter, Qt::AlignLeft, text);
                (LaidOutText::Composed() > before ? composed : laidOut) += 1;
                QVERIFY2(SameGlyphs(kept, QtLine(font, text, &image)), qPrintable(text));
            }
        }
        QVERIFY(composed > 0);
        QVERIFY(laidOut > 0);
    }

    // What is kept of a text, and of its characters for the texts composed
    // of them, draws as drawText draws whatever came before it and on any
    // device: texts that share characters, laid out in one order or the
    // other, on a pixmap and then on an image or the other way round, each
    // drawn at once as drawText draws it on that device.
    void keptTextsDrawAsDrawTextInAnyOrder_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("pixmapFirst");
        QFont sans(QStringLiteral("DejaVu Sans"));
        sans.setPixelSize(15);
        QFont song(QStringLiteral("宋体"));
        song.setPixelSize(16);
        QFont hei(QStringLiteral("WenQuanYi Micro Hei"));
        hei.setPointSize(13);
        QFont roman(QStringLiteral("Times New Roman"));
        roman.setPixelSize(17);
        for (const QFont& font : {sans, song, hei, roman}) {
            for (const bool backwards : {false, true}) {
                for (const bool pixmapFirst : {false, true}) {
                    QTest::addRow("%s, %s, %s first", qPrintable(font.family()), backwards ? "backwards" : "forwards",
                                  pixmapFirst ? "pixmap" : "image")
                        << font << backwards << pixmapFirst;
                }
            }
        }
    }
    void keptTextsDrawAsDrawTextInAnyOrder()
    {
        QFETCH(QFont, font);
        QFETCH(bool, backwards);
        QFETCH(bool, pixmapFirst);
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        QStringList texts = {QStringLiteral("12.5"),        QStringLiteral("51.2 "),      QStringLiteral("电机 12"),
                             QStringLiteral("12电机"),      QStringLiteral("A\x01" "B"), QStringLiteral("B\x01" "A"),
                             QStringLiteral("\uFFFD" "1"), QStringLiteral("1\uFFFD"),   QStringLiteral("Wo To"),
                             QStringLiteral("oW"),          Controls(),                  QStringLiteral("运行")};
        if (backwards)
            std::reverse(texts.begin(), texts.end());
        const int before = LaidOutText::Composed();
        // the flags after the first compose each text of the characters
        // the first saw
        for (const bool pixmap : {pixmapFirst, !pixmapFirst}) {
            for (const int flags : {int(Qt::AlignLeft | Qt::AlignVCenter), int(Qt::AlignRight | Qt::AlignTop),
                                    int(Qt::AlignCenter)}) {
                for (const QString& text : qAsConst(texts)) {
                    QVERIFY2(DrawnOn(pixmap, font, text, flags, true) == DrawnOn(pixmap, font, text, flags, false),
                             qPrintable(QStringLiteral("%1 on %2, flags %3")
                                            .arg(text.toUtf8().toPercentEncoding().constData(),
                                                 pixmap ? QStringLiteral("a pixmap") : QStringLiteral("an image"))
                                            .arg(flags)));
                }
            }
        }
        QVERIFY(LaidOutText::Composed() > before);
    }

    // A font of no shaping tables at all (the fixture font: every printable
    // character a box half an em wide) composes every text of its
    // characters once they were seen, kerning letters and stops too, and
    // draws it as drawText does; once the program's fonts changed its
    // characters are taken anew and the text composed anew.
    void aFontWithoutTablesComposesEveryText()
    {
        const int font = QFontDatabase::addApplicationFont(QFINDTESTDATA("../../fixtures/fonts/QNFixture.ttf"));
        QVERIFY(font >= 0);
        const QString family = QFontDatabase::applicationFontFamilies(font).value(0);
        QFont fixture(family);
        fixture.setPixelSize(14);
        const QString text = QStringLiteral("90.5 Vo");
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setFont(fixture);
        LaidOutText::Glyphs(&painter, Qt::AlignLeft, text);   // its characters seen
        const int composed = LaidOutText::Composed();
        const QList<QGlyphRun> glyphs = LaidOutText::Glyphs(&painter, Qt::AlignRight, text);
        const QImage kept = Drawn(fixture, text, QRectF(5, 5, 100, 30), Qt::AlignRight, true, QPoint(3, 2));
        const QImage drawn = Drawn(fixture, text, QRectF(5, 5, 100, 30), Qt::AlignRight, false, QPoint(3, 2));
        QVERIFY(QMetaObject::invokeMethod(qApp, "fontDatabaseChanged"));
        LaidOutText::Glyphs(&painter, Qt::AlignLeft, text);
        LaidOutText::Glyphs(&painter, Qt::AlignRight, text);
        painter.end();
        QFontDatabase::removeApplicationFont(font);
        QCOMPARE(LaidOutText::Composed() - composed, 2);
        QCOMPARE(glyphs.size(), 1);
        QCOMPARE(glyphs.first().rawFont().familyName(), family);
        QCOMPARE(glyphs.first().positions().size(), text.size());
        // every box as wide as the next, the stop and the kerning pair too
        const QVector<QPointF> at = glyphs.first().positions();
        for (int i = 2; i < at.size(); ++i)
            QCOMPARE(at.at(i) - at.at(i - 1), at.at(1) - at.at(0));
        QCOMPARE(kept, drawn);
    }
};

QTEST_MAIN(TestPlainTexts)
#include "tst_plaintexts.moc"
