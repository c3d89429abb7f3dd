/*
 * Paints one preview of a bar-graph style and works out where the bar sits inside a picture.
 * paint() handles styles 0 and 1 by itself; from 2 on it renders the SVG, then asks Window() for
 * two polygons and draws them over it. Window() searches a table of rectangles and then one of
 * polygons. Both hold fractions of the target rectangle, so the window follows whatever size is
 * passed in.
 */
#include "BarChartShapeItem.h"

#include "Utility.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {
// A rectangular window as fractions of the picture; it fills to the right
// (left half) or upward (lower half).
struct RectWindow
{
    int style;
    double left, top, width, height;
    bool up;
};
// Together with PolygonWindows() this covers styles 2 to 31 once each; a style beyond that gets
// its picture but no window. This table is searched first, so a style entered in both would use
// its entry here.
const RectWindow RectWindows[] = {
    {2, 0.15, 0.35, 0.7, 0.3, false},   {3, 0.2, 0.37, 0.7, 0.3, false},  {4, 0.1, 0.4, 0.8, 0.3, false},
    {5, 0.15, 0.42, 0.7, 0.3, false},   {6, 0.15, 0.42, 0.7, 0.2, false}, {7, 0.15, 0.1, 0.7, 0.8, true},
    {9, 0.15, 0.2, 0.7, 0.7, true},     {11, 0.25, 0.2, 0.5, 0.7, true},  {12, 0.3, 0.2, 0.35, 0.7, true},
    {13, 0.25, 0.1, 0.5, 0.6, true},    {14, 0.312, 0.15, 0.35, 0.55, true}, {15, 0.4, 0.15, 0.2, 0.85, true},
    {16, 0.1, 0.3, 0.8, 0.3, false},    {17, 0.1, 0.4, 0.8, 0.3, false},  {18, 0.325, 0.15, 0.35, 0.6, true},
    {19, 0.4446, 0.4, 0.22, 0.5, true}, {22, 0.1, 0.4, 0.8, 0.5, false},  {23, 0.325, 0.15, 0.35, 0.7, true},
    {24, 0.1, 0.34, 0.8, 0.38, false},  {25, 0.33, 0.15, 0.4, 0.5, true}, {28, 0.1344, 0.2, 0.52, 0.45, true},
    {29, 0.364, 0.2, 0.3, 0.55, true},  {31, 0.275, 0.15, 0.45, 0.8, true},
};

// A polygon window and its filled part, points as fractions of the picture.
struct PolygonWindow
{
    int style;
    QVector<QPointF> window;
    QVector<QPointF> filled;
};

// The fill of a window whose first and last points are its top: the same
// polygon with those two lowered to `top`.
QVector<QPointF> TopLowered(QVector<QPointF> points, double top)
{
    // Relies on the outline running from one top corner down and round to the other: w8 with top
    // 0.5 moves (0.15, 0.15) and (0.85, 0.15) to y 0.5 and keeps its four lower points.
    points.first().setY(top);
    points.last().setY(top);
    return points;
}

const QVector<PolygonWindow>& PolygonWindows()
{
    static const QVector<QPointF> w8{{0.15, 0.15}, {0.15, 0.7}, {0.4, 0.85}, {0.6, 0.85}, {0.85, 0.7}, {0.85, 0.15}};
    static const QVector<QPointF> w10{{0.22, 0.1}, {0.22, 0.65}, {0.5, 0.9}, {0.78, 0.65}, {0.78, 0.1}};
    static const QVector<QPointF> w20{{0.2, 0.2}, {0.2, 0.67}, {0.49, 0.75}, {0.75, 0.67}, {0.75, 0.2}};
    static const QVector<QPointF> w26{{0.27, 0.1}, {0.27, 0.3}, {0.5, 0.5}, {0.7, 0.3}, {0.7, 0.1}};
    // Styles 21, 27 and 30 spell out their fill, since their upper corners are slanted: lowering
    // just the first and last point would leave the shoulder points above the fill line.
    static const QVector<PolygonWindow> windows{
        {8, w8, TopLowered(w8, 0.5)},
        {10, w10, TopLowered(w10, 0.5)},
        {20, w20, TopLowered(w20, 0.5)},
        {21,
         {{0.27, 0.2}, {0.2, 0.3}, {0.2, 0.6}, {0.27, 0.7}, {0.7, 0.7}, {0.77, 0.6}, {0.77, 0.3}, {0.7, 0.2}},
         {{0.2, 0.5}, {0.2, 0.6}, {0.27, 0.7}, {0.7, 0.7}, {0.77, 0.6}, {0.77, 0.5}}},
        {26, w26, TopLowered(w26, 0.25)},
        {27,
         {{0.48, 0.1}, {0.27, 0.18}, {0.27, 0.58}, {0.53, 0.8}, {0.78, 0.58}, {0.78, 0.18}, {0.58, 0.1}},
         {{0.27, 0.4}, {0.27, 0.58}, {0.53, 0.8}, {0.78, 0.58}, {0.78, 0.4}}},
        {30,
         {{0.33, 0.14}, {0.22, 0.22}, {0.22, 0.58}, {0.4, 0.75}, {0.6, 0.75}, {0.78, 0.58}, {0.78, 0.22},
          {0.66, 0.14}},
         {{0.22, 0.4}, {0.22, 0.58}, {0.4, 0.75}, {0.6, 0.75}, {0.78, 0.58}, {0.78, 0.4}}},
    };
    return windows;
}

// Points keep their fractional coordinates here, unlike the rectangular windows, which are cut to
// whole pixels.
QPolygonF Scaled(const QVector<QPointF>& fractions, const QRectF& r)
{
    QPolygonF points;
    for (const QPointF& f : fractions)
        points << QPointF(r.x() + f.x() * r.width(), r.y() + f.y() * r.height());
    return points;
}
} // namespace

BarChartShapeItem::BarChartShapeItem(int style, const QRectF& rect, const QBrush& barBrush, const QColor& background,
                                     const QColor& frame, const QStringList& pictures, QGraphicsItem* parent)
    : ShapeItem(style, rect, parent), m_Pictures(pictures), m_BarBrush(barBrush), m_Background(background),
      m_Frame(frame)
{
}

void BarChartShapeItem::Window(int style, const QRectF& r, QPolygonF& window, QPolygonF& filled)
{
    // Cleared first, so a style found in neither table leaves both empty, which paint() tests for.
    window.clear();
    filled.clear();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    for (const RectWindow& rw : RectWindows) {
        if (rw.style != style)
            continue;
        // Each value is truncated on its own. Style 2 in a rectangle at x -10, 95 wide, starts at
        // 4 (from 4.25) and is 66 wide (from 66.5); its filled half is taken from the untruncated
        // width and becomes 33 (from 33.25).
        const QRect whole(int(std::trunc(x + rw.left * w)), int(std::trunc(y + rw.top * h)),
                          int(std::trunc(rw.width * w)), int(std::trunc(rw.height * h)));
        QRect part = whole;
        if (!rw.up) {
            part.setWidth(int(std::trunc(rw.width * w * 0.5)));
        } else if (style == 31) {
            // Style 31 starts its fill at 0.57 of the height (0.15 * 3.8), slightly below the 0.55
            // that the general rule in the next branch would give.
            part = QRect(whole.x(), int(std::trunc(y + 0.15 * 3.8 * h)), whole.width(), int(std::trunc(0.8 * h * 0.5)));
        } else {
            // y grows downward, so a bar rising to half starts at the window's middle: style 7 at
            // y 0 and height 100 has its window from 10 to 90 and its fill from 50 to 90.
            part = QRect(whole.x(), int(std::trunc(y + rw.top * h + rw.height * h * 0.5)), whole.width(),
                         int(std::trunc(rw.height * h * 0.5)));
        }
        // Going through QRectF puts the right and bottom edges at x + width and y + height;
        // QRect's own right() and bottom() are one less.
        window = QPolygonF(QRectF(whole));
        filled = QPolygonF(QRectF(part));
        return;
    }
    for (const PolygonWindow& pw : PolygonWindows()) {
        if (pw.style == style) {
            window = Scaled(pw.window, r);
            filled = Scaled(pw.filled, r);
            return;
        }
    }
}

void BarChartShapeItem::PaintPicture(QPainter* painter, const QRectF& r) const
{
    // Style 2 is picture 0. value() gives an empty string for an index outside the list, so such a
    // style draws no picture.
    const QString path = m_Pictures.value(Style() - 2);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // A leading colon marks a Qt resource, which is read through Utility; any other path is a disk
    // file whose bytes are used as they are.
    if (path.startsWith(QLatin1Char(':'))) {
        bytes = Utility::ReadEncryptPic(path);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // A file that could not be opened leaves the bytes empty, which makes the renderer invalid
    // just as malformed SVG does; the picture is then left out without a message.
    QSvgRenderer renderer(bytes);
    if (renderer.isValid())
        renderer.render(painter, r);
}

void BarChartShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = boundingRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->setPen(Qt::NoPen);
    if (Style() == 0) {
        painter->fillRect(r, m_Frame);
        // The frame colour stays visible as a border of 3% on each side. The bar keeps 4% away
        // from the left, right and bottom, so a 1% strip of background separates it from the
        // frame.
        painter->fillRect(r.adjusted(0.03 * w, 0.03 * h, -0.03 * w, -0.03 * h), m_Background);
        painter->fillRect(QRectF(QPointF(x + 0.04 * w, y + 0.5 * h), QPointF(x + w - 0.04 * w, y + h - 0.04 * h)),
                          m_BarBrush);
        return;
    }
    if (Style() == 1) {
        painter->fillRect(r, m_Background);
        painter->fillRect(QRectF(x, y + 0.5 * h, w, h / 2), m_BarBrush);
        return;
    }
    if (Style() < 2)
        return;
    PaintPicture(painter, r);
    QPolygonF window;
    QPolygonF filled;
    Window(Style(), r, window, filled);
    if (window.isEmpty())
        return;
    // The whole window is painted in the background colour before the bar covers its part; the
    // reverse order would hide the bar. The black pen outlines both polygons.
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(m_Background);
    painter->drawPolygon(window, Qt::OddEvenFill);
    painter->setBrush(m_BarBrush);
    painter->drawPolygon(filled, Qt::OddEvenFill);
}
