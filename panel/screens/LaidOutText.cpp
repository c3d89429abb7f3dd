#include "LaidOutText.h"

#include "FontLookups.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <memory>

namespace LaidOutTextPlace {

// The flags whose placement a single laid-out line reproduces.
constexpr int Kept = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom
                   | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces;

// What a layout depends on: the text, the font as the painter resolves it
// for its device's resolution, and the flags.
struct Key
{
    QString text;
    QFont font;
    int dpi = 0;
    int flags = 0;
    bool operator==(const Key& other) const
    {
        return flags == other.flags && dpi == other.dpi && text == other.text && font == other.font;
    }
};

uint qHash(const Key& key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.font, seed) ^ uint(key.flags) ^ (uint(key.dpi) << 16);
}

// One line laid out: its glyphs, placed from the line's top left, and the
// line's height, advance and natural width that place it in a rectangle.
struct Line
{
    QList<QGlyphRun> glyphs;
    qreal height = 0;
    qreal advance = 0;
    qreal width = 0;
};

void ForgetFonts();

QCache<Key, Line>& Lines()
{
    static QCache<Key, Line> lines(LaidOutText::KeptTexts);
    // kept glyphs hold the fonts they were shaped in: fonts added to or
    // taken from the program may change what drawText picks
    static const bool followed = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] {
                Lines().clear();
                ForgetFonts();
            });
        }
        return true;
    }();
    Q_UNUSED(followed)
    return lines;
}

int s_Layouts = 0;

// Marks (U+0300 and up) stand on, above or below the character before
// them.
constexpr char16_t FirstMark = 0x0300;
bool IsMark(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::isMark(QChar::surrogateToUcs4(c, text.at(i + 1)));
    return c.isMark();
}

bool Whole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// drawText places a line at its origin cut to the glyph grid (1/64 of a
// pixel, towards zero) and adds the glyphs' offsets from there; a glyph run
// would cut each glyph's place anew, which differs left of the origin.
qreal OnGrid(qreal v)
{
    return int(v * 64) / 64.0;
}

// drawText lays a line out without wrapping, its trailing spaces counted,
// in the painter's direction.
QTextOption LineOption(const QPainter* painter)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(painter->layoutDirection());
    return option;
}

// The line of a text as drawText lays it out.
void LayOutLine(QPainter* painter, const QString& text, const QFont& font, Line& laid)
{
    QTextLayout layout(text, font, painter->device());
    layout.setTextOption(LineOption(painter));
    // the glyphs shaped for the line are kept for taking its runs, rather
    // than shaped a second time (drawText keeps them too while it draws)
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    laid.height = line.height();
    laid.advance = line.horizontalAdvance();
    laid.width = line.naturalTextWidth();
    laid.glyphs = layout.glyphRuns();
}

// A text whose font shapes each of its characters as it shapes it alone
// is made of the characters' glyphs and advances, each laid out once for
// the run: the line drawText would lay out, at a fraction of the cost.
// What a character alone gives, in one font as the painter resolves it:
struct Alone
{
    bool plain = false;   // composable: shaped alike wherever it stands
    // it begins a sequence that a lookup of its font matches: shaped alike
    // only in a text that lacks the sequence's other glyphs
    bool begins = false;
    // no font of the engine of its script has it: its glyph is the one
    // for what a font lacks (a control's aside, which is its own)
    bool missing = false;
    int engine = -1;      // which of the font's engines gives its glyph
    quint32 glyph = 0;
    QPointF at;           // its glyph's place on its line
    qreal advance = 0;
    qreal width = 0;      // its line's natural width (an overhang past its advance)
};

// One of the fonts a font's characters come from (its own or a fallback).
// Fonts are few in a project: beyond this many they are let go.
constexpr int KeptFonts = 64;
// Characters other than ASCII kept per font: a display of ever other
// ideographs lays out those beyond.
constexpr int KeptCharacters = 4096;

struct Engine
{
    QRawFont raw;
    std::shared_ptr<const FontLookups::Touched> touched;
    qreal height = 0;
};

// What a font file's tables touch, read once for all its sizes and
// styles: the tables of one file are named by its header table, which
// holds its revision, checksum and dates, and its names.
std::shared_ptr<const FontLookups::Touched> TouchedOf(const QRawFont& raw)
{
    static QHash<QByteArray, std::shared_ptr<const FontLookups::Touched>> read;
    QByteArray name = raw.fontTable("head");
    if (name.isEmpty())
        return std::make_shared<const FontLookups::Touched>(FontLookups::Touched::Everything());
    name += raw.familyName().toUtf8() + '\0' + raw.styleName().toUtf8();
    auto found = read.constFind(name);
    if (found == read.constEnd()) {
        if (read.size() >= KeptFonts)
            read.clear();
        found = read.insert(name, std::make_shared<const FontLookups::Touched>(FontLookups::Of(raw)));
    }
    return *found;
}

struct FontGlyphs
{
    bool usable = false;
    QVector<Engine> engines;
    Alone ascii[128];
    quint8 asciiSeen[128] = {};   // 0 not seen, 1 seen once, 2 laid out alone
    QHash<char16_t, Alone> other;
    QHash<char16_t, bool> otherSeen;
};

// A control character stands in a line as the glyph a font has for what
// it lacks, with that glyph's advance, whatever stands beside it (bytes a
// character display shows that are no text); a form feed stands as
// nothing. Those Keepable hands to drawText never come here.
bool Control(char16_t u)
{
    return (u >= 0x01 && u < 0x20 && u != 0x0C) || u == 0x7F;
}

// A form feed has neither glyph nor advance in a line; it counts as a
// space there, so that a line ending on one is as wide as its advance.
constexpr char16_t FormFeed = 0x0C;

// The characters that may be composed: those shaped by the plain shaper
// in any script, none of them a mark, a space of a special width or one
// that a left-to-right line could turn round; controls, the replacement
// character that bytes no codec decodes show, and what else GBK bytes
// decode to beside ideographs: the euro sign, Greek and Cyrillic letters
// and the private-use characters of its unassigned bytes.
bool Composable(char16_t u)
{
    return (u >= 0x20 && u <= 0x7E) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF01 && u <= 0xFF5E) || u == 0x3001
        || u == 0x3002 || Control(u) || u == FormFeed || u == 0xFFFD || u == 0x20AC || (u >= 0x0391 && u <= 0x03A9)
        || (u >= 0x03B1 && u <= 0x03C9) || u == 0x0401 || (u >= 0x0410 && u <= 0x044F) || u == 0x0451
        || (u >= 0xE000 && u <= 0xF8FF);
}

// A line is shaped in runs of one script, each in the font's engine for
// that script, which has fallback fonts of its own: Latin letters share
// the engine of the signs and figures of no script, which take the script
// of the run they stand in (of the one they begin, at the start). The
// script of a character's run, as Qt divides a line:
int ScriptClass(int script)
{
    return script <= QChar::Script_Latin ? QChar::Script_Common : script;
}
void RunScripts(const QString& text, QVarLengthArray<quint8, 64>& classes)
{
    const int n = text.size();
    classes.resize(n);
    int script = QChar::Script_Common;
    int from = 0;
    for (int i = 0; i < n; ++i) {
        const int of = text.at(i).script();
        if (of == script || of <= QChar::Script_Common)
            continue;
        if (script <= QChar::Script_Common) {
            script = of;
            continue;
        }
        std::fill(classes.begin() + from, classes.begin() + i, quint8(ScriptClass(script)));
        from = i;
        script = of;
    }
    std::fill(classes.begin() + from, classes.end(), quint8(ScriptClass(script)));
}

struct FontKey
{
    QFont font;
    int dpi = 0;
    bool operator==(const FontKey& other) const { return dpi == other.dpi && font == other.font; }
};

uint qHash(const FontKey& key, uint seed = 0)
{
    return ::qHash(key.font, seed) ^ uint(key.dpi);
}

QHash<FontKey, std::shared_ptr<FontGlyphs>>& Fonts()
{
    static QHash<FontKey, std::shared_ptr<FontGlyphs>> fonts;
    return fonts;
}

void ForgetFonts()
{
    Fonts().clear();
}

int s_Composed = 0;

// Letter and word spacing and capitals change advances and glyphs after
// shaping: those fonts are laid out.
bool Spaced(const QFont& font)
{
    static const QFont plain;
    return font.letterSpacing() != plain.letterSpacing() || font.wordSpacing() != plain.wordSpacing()
        || font.capitalization() != QFont::MixedCase;
}

FontGlyphs& GlyphsOf(const QFont& font, int dpi)
{
    const FontKey key{font, dpi};
    auto& fonts = Fonts();
    auto found = fonts.find(key);
    if (found != fonts.end())
        return **found;
    if (fonts.size() >= KeptFonts)
        fonts.clear();
    auto glyphs = std::make_shared<FontGlyphs>();
    glyphs->usable = !Spaced(font);
    return **fonts.insert(key, glyphs);
}

Alone LayOutAlone(QPainter* painter, const QFont& font, FontGlyphs& glyphs, char16_t u)
{
    Alone alone;
    Line line;
    LayOutLine(painter, QString(QChar(u)), font, line);
    if (line.glyphs.size() != 1 || line.glyphs.first().glyphIndexes().size() != 1)
        return alone;
    const QGlyphRun& run = line.glyphs.first();
    alone.glyph = run.glyphIndexes().first();
    alone.at = run.positions().first();
    alone.advance = line.advance;
    alone.width = line.width;
    const QRawFont raw = run.rawFont();
    int engine = 0;
    while (engine < glyphs.engines.size() && !(glyphs.engines.at(engine).raw == raw))
        ++engine;
    if (engine == glyphs.engines.size())
        glyphs.engines.append({raw, TouchedOf(raw), line.height});
    const Engine& from = glyphs.engines.at(engine);
    alone.engine = engine;
    alone.missing = alone.glyph == 0 && !Control(u);
    alone.plain = raw.isValid() && line.height == from.height && !from.touched->Contains(alone.glyph);
    alone.begins = from.touched->Conditional(alone.glyph);
    return alone;
}

// A character is laid out alone the second time it is asked for (null the
// first time): a text of several new characters (the first texts a
// screen shows, a character display's passing bytes) costs its text's
// layout only, not one for each of them as well.
const Alone* AloneOf(QPainter* painter, const QFont& font, FontGlyphs& glyphs, char16_t u)
{
    if (u < 128) {
        quint8& seen = glyphs.asciiSeen[u];
        if (seen == 0) {
            seen = 1;
            return nullptr;
        }
        if (seen == 1) {
            glyphs.ascii[u] = LayOutAlone(painter, font, glyphs, u);
            seen = 2;
        }
        return &glyphs.ascii[u];
    }
    auto found = glyphs.other.constFind(u);
    if (found != glyphs.other.constEnd())
        return &*found;
    static const Alone unknown;
    if (glyphs.other.size() >= KeptCharacters)
        return &unknown;
    if (!glyphs.otherSeen.contains(u)) {
        if (glyphs.otherSeen.size() < KeptCharacters)
            glyphs.otherSeen.insert(u, true);
        return nullptr;
    }
    glyphs.otherSeen.remove(u);
    return &*glyphs.other.insert(u, LayOutAlone(painter, font, glyphs, u));
}

// The line of a text composed of its characters' glyphs; false where a
// character of it is not composable.
bool Compose(QPainter* painter, const Key& key, Line& line)
{
    // none of the characters composed is written right to left: a line of
    // them takes the left-to-right direction also when the text decides
    if (painter->layoutDirection() == Qt::RightToLeft)
        return false;
    for (const QChar c : key.text) {
        if (!Composable(c.unicode()))
            return false;
    }
    FontGlyphs& glyphs = GlyphsOf(key.font, key.dpi);
    if (!glyphs.usable)
        return false;
    // Every character of the text counts as seen, those seen before are
    // laid out alone. A text whose characters were all seen but one (a
    // value or a display's bytes that moved by a character) has that one
    // laid out alone at once, rather than the whole text by Qt: where
    // those seen compose, it costs less, and the character is then known.
    // A text of several new ones is laid out by Qt.
    int unseen = 0;
    char16_t fresh = 0;
    bool plain = true;
    for (const QChar c : key.text) {
        if (c.unicode() == FormFeed)
            continue;
        const Alone* alone = AloneOf(painter, key.font, glyphs, c.unicode());
        if (!alone) {
            ++unseen;
            fresh = c.unicode();
        } else if (!alone->plain) {
            plain = false;
        }
    }
    if (!plain || unseen > 1 || (unseen == 1 && !AloneOf(painter, key.font, glyphs, fresh)))
        return false;
    // Characters of several engines (ideographs a fallback font gives
    // beside a font's own letters) stand in the line as they stand alone,
    // each run of one engine after the other: drawText draws the runs in
    // that order, and so do these. Their lines must agree in height and
    // baseline (each alone takes the font's own metrics too): the line is
    // then as high as any of them.
    struct Segment
    {
        int engine;
        QVector<quint32> indexes;
        QVector<QPointF> positions;
    };
    QVarLengthArray<Segment, 2> segments;
    // A character alone stands in a run of its own script; one without a
    // script stands in its neighbours' run, in another engine than alone:
    // one that none of its own engine's fonts has may be given by one of
    // the other's.
    QVarLengthArray<quint8, 64> runs;
    RunScripts(key.text, runs);
    qreal x = 0, width = 0, baseline = 0;
    bool begins = false, formFeed = false;
    for (int i = 0; i < key.text.size(); ++i) {
        const QChar c = key.text.at(i);
        if (c.unicode() == FormFeed) {
            width = x;
            formFeed = true;
            continue;
        }
        const Alone& alone = *AloneOf(painter, key.font, glyphs, c.unicode());
        if (!alone.plain)
            return false;
        begins = begins || alone.begins;
        if (alone.missing && runs[i] != ScriptClass(c.script()))
            return false;
        if (segments.isEmpty()) {
            baseline = alone.at.y();
        } else if (alone.at.y() != baseline
                   || glyphs.engines.at(alone.engine).height != glyphs.engines.at(segments.at(0).engine).height) {
            return false;
        }
        if (segments.isEmpty() || segments.last().engine != alone.engine) {
            segments.append({alone.engine, {}, {}});
        } else if (glyphs.engines.at(alone.engine).touched->Kerned(segments.last().indexes.constLast(), alone.glyph)) {
            // the glyphs on either side of a form feed are taken as
            // neighbours: a kerned pair there is laid out
            return false;
        }
        segments.last().indexes << alone.glyph;
        segments.last().positions << QPointF(x + alone.at.x(), alone.at.y());
        // a glyph that overhangs its advance widens the line only where it
        // ends it: the line's width is its advance and the overhang of the
        // last glyph, unless a space ends it
        width = x + alone.width;
        x += alone.advance;
    }
    // a text of form feeds alone has no glyph whose line tells its height
    if (segments.isEmpty())
        return false;
    // A glyph that begins a sequence (a ligature, a contextual form) stays
    // as it is alone where its text holds no glyph for some place of each
    // of its sequences; the other glyphs are taken from the text in its
    // engine (a control's too: the shaper sees the glyph it shows). A form
    // feed, which shows no glyph, stands in the shaped text as something
    // else: beside such a glyph the text is laid out.
    const auto matches = [&] {
        for (int e = 0; e < segments.size(); ++e) {
            const int engine = segments.at(e).engine;
            bool first = true;
            for (int before = 0; before < e; ++before)
                first = first && segments.at(before).engine != engine;
            if (!first)
                continue;
            QVector<quint32> held;
            for (const Segment& segment : qAsConst(segments)) {
                if (segment.engine == engine)
                    held += segment.indexes;
            }
            std::sort(held.begin(), held.end());
            if (glyphs.engines.at(engine).touched->MatchesIn(held))
                return true;
        }
        return false;
    };
    if (begins && (formFeed || matches()))
        return false;
    line.glyphs.clear();
    for (const Segment& segment : qAsConst(segments)) {
        QGlyphRun run;
        run.setRawFont(glyphs.engines.at(segment.engine).raw);
        run.setGlyphIndexes(segment.indexes);
        run.setPositions(segment.positions);
        line.glyphs << run;
    }
    line.height = glyphs.engines.at(segments.at(0).engine).height;
    line.advance = x;
    line.width = width;
    ++s_Composed;
    return true;
}

Line* LayOut(QPainter* painter, const Key& key)
{
    auto* laid = new Line;
    if (Compose(painter, key, *laid))
        return laid;
    LayOutLine(painter, key.text, key.font, *laid);
    ++s_Layouts;
    return laid;
}

} // namespace LaidOutTextPlace

int LaidOutText::Layouts()
{
    return LaidOutTextPlace::s_Layouts + LaidOutTextPlace::s_Composed;
}

int LaidOutText::Composed()
{
    return LaidOutTextPlace::s_Composed;
}

namespace LaidOutTextPlace {

// Whether drawText's placement of text with flags is the one kept, and
// whether the text it lays out is another (WithSpaces).
bool Keeps(const QPainter* painter, int flags, const QString& text, bool& withSpaces)
{
    withSpaces = false;
    if ((flags & ~Kept) != 0 || painter->layoutDirection() == Qt::RightToLeft || text.isEmpty())
        return false;
    const QFont& font = painter->font();
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    // kept glyphs are placed by whole-pixel shifts only: drawText rounds a
    // fractional place of the painter otherwise
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || !Whole(t.dx()) || !Whole(t.dy()))
        return false;
    const bool singleLine = flags & Qt::TextSingleLine;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // a line feed begins a line, but on a single line; U+009C parts
        // texts of which drawText draws the first that fits
        if ((u == '\n' && !singleLine) || u == QChar::LineSeparator || u == QChar::ParagraphSeparator || u == 0x9C)
            return false;
        withSpaces = withSpaces || u == '\r' || u == '\t' || u == '\n';
        // A mark is placed on its base from what the font engine holds of
        // the base glyph at that moment, which the glyphs drawn before (and
        // at which fraction of a pixel) change: drawText places it anew at
        // every paint, a kept line where it was first laid out.
        if (u >= FirstMark && IsMark(text, i))
            return false;
    }
    return true;
}

// The text drawText lays out for one of a single line: with none of the
// flags that expand tabs or show mnemonics (which are not kept), it takes
// a carriage return and a tab, and on a single line a line feed, for a
// space, and an ampersand for itself.
QString WithSpaces(const QString& text)
{
    QString withSpaces = text;
    for (QChar& c : withSpaces) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return withSpaces;
}

} // namespace LaidOutTextPlace

bool LaidOutText::Keepable(const QPainter* painter, int flags, const QString& text)
{
    bool withSpaces = false;
    return LaidOutTextPlace::Keeps(painter, flags, text, withSpaces);
}

namespace LaidOutTextPlace {

// drawText's placement of one line: the line's height and advance against
// the rectangle, clipped to it when the text overflows.
struct Placed
{
    QPointF at;
    bool clip = false;
};
Placed PlaceLine(const Line& line, const QRectF& rect, int flags)
{
    qreal x = 0, y = 0, boundsX = 0;
    if (flags & Qt::AlignBottom)
        y = rect.height() - line.height;
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - line.height) / 2;
    if (flags & Qt::AlignRight) {
        x = rect.width() - line.advance;
        boundsX = rect.width() - line.width;
    } else if (flags & Qt::AlignHCenter) {
        x = (rect.width() - line.advance) / 2;
        boundsX = (rect.width() - line.width) / 2;
    }
    const QRectF bounds(rect.x() + boundsX, rect.y() + y, line.width, line.height);
    return {QPointF(OnGrid(rect.x() + x), OnGrid(rect.y() + y)), !(flags & Qt::TextDontClip) && !rect.contains(bounds)};
}

// The kept line of a text in the painter's font, laid out now if it is not
// kept yet.
Line* KeptLine(QPainter* painter, int flags, const QString& text)
{
    const QPaintDevice* device = painter->device();
    const Key key{text, painter->font(), device ? device->logicalDpiY() : 0, flags};
    Line* line = Lines().object(key);
    if (!line) {
        line = LayOut(painter, key);
        Lines().insert(key, line);
    }
    return line;
}

} // namespace LaidOutTextPlace

bool LaidOutText::Place(QPainter* painter, const QRectF& rect, int flags, const QString& text, QPointF& origin,
                        bool& clipped)
{
    using namespace LaidOutTextPlace;
    bool withSpaces = false;
    if (!Keeps(painter, flags, text, withSpaces))
        return false;
    const Line* line = KeptLine(painter, flags, withSpaces ? WithSpaces(text) : text);
    const Placed placed = PlaceLine(*line, rect, flags);
    origin = placed.at;
    clipped = placed.clip;
    return true;
}

QList<QGlyphRun> LaidOutText::Glyphs(QPainter* painter, int flags, const QString& text)
{
    using namespace LaidOutTextPlace;
    bool withSpaces = false;
    if (!Keeps(painter, flags, text, withSpaces))
        return {};
    return KeptLine(painter, flags, withSpaces ? WithSpaces(text) : text)->glyphs;
}

void LaidOutText::Draw(QPainter* painter, const QRectF& rect, int flags, const QString& text)
{
    using namespace LaidOutTextPlace;
    // drawText draws nothing for an empty text, yet lays it out first: an
    // empty character display or input would pay that on every paint
    if (text.isEmpty())
        return;
    bool withSpaces = false;
    if (!Keeps(painter, flags, text, withSpaces)) {
        painter->drawText(rect, flags, text);
        return;
    }
    const Line* line = KeptLine(painter, flags, withSpaces ? WithSpaces(text) : text);
    const Placed placed = PlaceLine(*line, rect, flags);
    if (placed.clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : qAsConst(line->glyphs))
        painter->drawGlyphRun(placed.at, run);
    if (placed.clip)
        painter->restore();
}
