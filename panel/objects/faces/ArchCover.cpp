#include "ArchCover.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <array>
#include <cmath>

namespace ArchCoverKept {

bool Whole(double v)
{
    return v == std::floor(v);
}

// What a kept texture shows: the gradient's radius, its centre from the
// texture's top left, and the texture's size.
struct Key
{
    double radius = -1;
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Key& other) const
    {
        return radius == other.radius && x == other.x && y == other.y && width == other.width
            && height == other.height;
    }
};

struct Kept
{
    Key key;
    QBrush texture;
};

// A screen holds meters of a few sizes: beyond this many the oldest goes.
constexpr int KeptTextures = 8;

} // namespace ArchCoverKept

QBrush ArchCover::Gradient(const QPointF& centre, double radius)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, QColor(180, 180, 180));
    gradient.setColorAt(0.7, QColor(150, 150, 150));
    gradient.setColorAt(0.85, QColor(180, 180, 180));
    gradient.setColorAt(1, QColor(150, 150, 150));
    return QBrush(gradient);
}

QBrush ArchCover::Brush(const QPainter* painter, const QPointF& centre, double radius, const QRectF& ring)
{
    using namespace ArchCoverKept;
    // The gradient's pixels are worked out from their places relative to
    // the centre: a texture's pixels land on the same places where the
    // painter shifts by whole pixels and the centre stands on a half or
    // whole pixel (a lamp's rectangle is of whole pixels), so that the
    // places come out alike whatever the texture's origin.
    const QTransform& device = painter->deviceTransform();
    const QPointF origin = painter->brushOrigin();
    if (device.type() > QTransform::TxTranslate || !Whole(device.dx()) || !Whole(device.dy()) || !Whole(origin.x())
        || !Whole(origin.y()) || !Whole(2 * centre.x()) || !Whole(2 * centre.y()) || !std::isfinite(radius)
        || !ring.isValid())
        return Gradient(centre, radius);
    // whole pixels round the ring, one more on each side for the edge's
    // smoothing
    const int left = int(std::floor(ring.left())) - 1;
    const int top = int(std::floor(ring.top())) - 1;
    const int width = int(std::ceil(ring.right())) + 1 - left;
    const int height = int(std::ceil(ring.bottom())) + 1 - top;
    const Key key{radius, centre.x() - left, centre.y() - top, width, height};
    static std::array<Kept, KeptTextures> kept;
    static int next = 0;
    const Kept* found = nullptr;
    for (const Kept& k : kept) {
        if (k.key == key)
            found = &k;
    }
    if (!found) {
        QImage pixels(width, height, QImage::Format_RGB32);
        QPainter fill(&pixels);
        fill.translate(-left, -top);
        fill.fillRect(QRectF(left, top, width, height), Gradient(centre, radius));
        fill.end();
        Kept& slot = kept[size_t(next)];
        next = (next + 1) % KeptTextures;
        slot = {key, QBrush(pixels)};
        found = &slot;
    }
    QBrush texture = found->texture;
    texture.setTransform(QTransform::fromTranslate(left, top));
    return texture;
}
