#include "FramedCell.h"
#include "WholePixels.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <QVector>
#include <cmath>

namespace FramedCellPlace {

// Room around a shape in the picture it is learnt from: a one-pixel
// outline reaches past the rectangle's edges.
constexpr int Margin = 2;
const QRgb Outline = qRgb(0, 0, 0);
const QRgb Inside = qRgb(255, 255, 255);

// What the pixels of a cell depend on: where it starts within a pixel, and
// its size.
struct Key
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Key& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

uint qHash(const Key& key, uint seed = 0)
{
    return ::qHash(key.x, seed) ^ (::qHash(key.y, seed) * 3) ^ (::qHash(key.width, seed) * 5)
        ^ (::qHash(key.height, seed) * 7);
}

// The runs of whole pixels the outline and the fill take, from the pixel
// in which the cell starts.
struct Shape
{
    QVector<QRect> outline;
    QVector<QRect> fill;
};

QCache<Key, Shape>& Shapes()
{
    static QCache<Key, Shape> shapes(FramedCell::KeptShapes);
    return shapes;
}

int s_Learned = 0;

QPen Pen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

bool OneOpaqueColour(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

// The pixels of one colour as rectangles: the runs of each row, a run that
// repeats one of the row above joined to it.
QVector<QRect> Runs(const QImage& image, QRgb colour)
{
    QVector<QRect> rects;
    QVector<int> above, now;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        now.clear();
        for (int x = 0; x < image.width();) {
            if (line[x] != colour) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < image.width() && line[end] == colour)
                ++end;
            int joined = -1;
            for (const int i : qAsConst(above)) {
                if (rects.at(i).left() == x && rects.at(i).right() == end - 1) {
                    joined = i;
                    break;
                }
            }
            if (joined >= 0) {
                rects[joined].setBottom(y);
            } else {
                joined = rects.size();
                rects.append(QRect(x, y, end - x, 1));
            }
            now.append(joined);
            x = end;
        }
        above.swap(now);
    }
    for (QRect& r : rects)
        r.translate(-Margin, -Margin);
    return rects;
}

Shape* Learn(const Key& key)
{
    const int width = int(std::ceil(key.x + key.width)) + 2 * Margin + 1;
    const int height = int(std::ceil(key.y + key.height)) + 2 * Margin + 1;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Pen(QColor(Outline)));
    painter.setBrush(QColor(Inside));
    painter.drawRect(QRectF(Margin + key.x, Margin + key.y, key.width, key.height));
    painter.end();
    auto* shape = new Shape;
    shape->outline = Runs(image, Outline);
    shape->fill = Runs(image, Inside);
    ++s_Learned;
    return shape;
}

} // namespace FramedCellPlace

int FramedCell::Learned()
{
    return FramedCellPlace::s_Learned;
}

bool FramedCell::Keepable(const QPainter* painter, const QRectF& rect, const QColor& frame, const QBrush& fill)
{
    using namespace FramedCellPlace;
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    if (painter->renderHints() & (QPainter::Antialiasing | QPainter::Qt4CompatiblePainting))
        return false;
    if (painter->hasClipping() || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform& t = painter->deviceTransform();
    if (!WholePixels::ShiftsOnly(t))
        return false;
    if (!frame.isValid() || frame.alpha() != 255 || !(fill.style() == Qt::NoBrush || OneOpaqueColour(fill)))
        return false;
    // a place far out would not stand in whole pixels of an int
    constexpr qreal Far = 1 << 20;
    return std::abs(rect.x()) < Far && std::abs(rect.y()) < Far && rect.width() > 0 && rect.height() > 0
        && rect.width() <= MaxSide && rect.height() <= MaxSide;
}

void FramedCell::Draw(QPainter* painter, const QRectF& rect, const QColor& frame, const QBrush& fill)
{
    using namespace FramedCellPlace;
    painter->setPen(Pen(frame));
    painter->setBrush(fill);
    if (!Keepable(painter, rect, frame, fill)) {
        painter->drawRect(rect);
        return;
    }
    // The painter shifts by whole pixels: the cell's place within a pixel
    // is the same in its own coordinates as on the device. Taken in its
    // own, a cell keeps its shape wherever its widget stands.
    const qreal left = std::floor(rect.x()), top = std::floor(rect.y());
    const Key key{rect.x() - left, rect.y() - top, rect.width(), rect.height()};
    Shape* shape = Shapes().object(key);
    if (!shape) {
        shape = Learn(key);
        Shapes().insert(key, shape);
    }
    const QPoint at{int(left), int(top)};
    if (fill.style() != Qt::NoBrush) {
        const QColor inside = fill.color();
        for (const QRect& r : qAsConst(shape->fill))
            painter->fillRect(r.translated(at), inside);
    }
    for (const QRect& r : qAsConst(shape->outline))
        painter->fillRect(r.translated(at), frame);
}
