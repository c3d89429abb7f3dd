#include "LaidOutText.h"

#include <QCache>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QVector>
#include <cmath>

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

QCache<Key, Line>& Lines()
{
    static QCache<Key, Line> lines(LaidOutText::KeptTexts);
    // kept glyphs hold the fonts they were shaped in: fonts added to or
    // taken from the program may change what drawText picks
    static const bool followed = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { Lines().clear(); });
        }
        return true;
    }();
    Q_UNUSED(followed)
    return lines;
}

int s_Layouts = 0;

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

Line* LayOut(QPainter* painter, const Key& key)
{
    QTextLayout layout(key.text, key.font, painter->device());
    layout.setTextOption(LineOption(painter));
    // the glyphs shaped for the line are kept for taking its runs, rather
    // than shaped a second time (drawText keeps them too while it draws)
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    auto* laid = new Line;
    laid->height = line.height();
    laid->advance = line.horizontalAdvance();
    laid->width = line.naturalTextWidth();
    laid->glyphs = layout.glyphRuns();
    ++s_Layouts;
    return laid;
}

} // namespace LaidOutTextPlace

int LaidOutText::Layouts()
{
    return LaidOutTextPlace::s_Layouts;
}

bool LaidOutText::Keepable(const QPainter* painter, int flags, const QString& text)
{
    if ((flags & ~LaidOutTextPlace::Kept) != 0 || painter->layoutDirection() == Qt::RightToLeft || text.isEmpty())
        return false;
    const QFont& font = painter->font();
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    // kept glyphs are placed by whole-pixel shifts only: drawText rounds a
    // fractional place of the painter otherwise
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || !LaidOutTextPlace::Whole(t.dx()) || !LaidOutTextPlace::Whole(t.dy()))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || u == '\t' || u == '&' || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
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
    if (!Keepable(painter, flags, text))
        return false;
    const Line* line = KeptLine(painter, flags, text);
    const Placed placed = PlaceLine(*line, rect, flags);
    origin = placed.at;
    clipped = placed.clip;
    return true;
}

void LaidOutText::Draw(QPainter* painter, const QRectF& rect, int flags, const QString& text)
{
    using namespace LaidOutTextPlace;
    // drawText draws nothing for an empty text, yet lays it out first: an
    // empty character display or input would pay that on every paint
    if (text.isEmpty())
        return;
    if (!Keepable(painter, flags, text)) {
        painter->drawText(rect, flags, text);
        return;
    }
    const Line* line = KeptLine(painter, flags, text);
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
