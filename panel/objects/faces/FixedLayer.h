#pragma once
// A part of a face that stays the same while the face's rectangle does (a
// dial's face, ring, scale and numbers): drawn once into a pixmap of the
// rectangle's size and copied from there on every repaint, so that a new
// value costs only what moves. Drawn again when the rectangle or the
// device's pixel ratio changes. Where a copy would not land pixel for
// pixel (a painter that scales, rotates or shifts by a fraction of a
// pixel) the part is drawn directly. A layer given a name (what it shows
// besides its size) shares its pixels for the run with every layer of that
// name at that size: the layers kept take at most SharedPixels pixels in
// all, those least recently asked for go first. A copy puts down only the
// part of the pixmap the drawing touched (the see-through pixels around it
// would leave what lies under them as it is), and a layer that covers its
// whole rectangle opaquely is kept without an alpha channel, so that it is
// copied rather than blended where that lands alike. GUI thread only.
#include <QByteArray>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <functional>

class QPainter;

class FixedLayer
{
public:
    // Draws into the painter what `paint` draws into rect (in the painter's
    // coordinates), from the kept pixmap when it is for this rectangle.
    using Paint = std::function<void(QPainter* painter, const QRectF& rect)>;
    void Draw(QPainter* painter, const QRectF& rect, const Paint& paint);

    static constexpr int SharedPixels = 4 << 20;
    // Names everything the layer's drawing depends on but the rectangle's
    // size: the record of its face and which of its layers it is.
    void Share(const QByteArray& name) { m_Name = name; }

    // Whether the last Draw came from the pixmap, and how often the pixmap
    // was drawn anew.
    bool Kept() const { return m_Kept; }
    int Renders() const { return m_Renders; }
    // The pixmaps drawn anew by all layers so far.
    static int AllRenders();
    // A font's key, spelt out once for the font asked last: the layers and
    // pictures of a screen are drawn with one or two fonts, and spelling a
    // key out costs more than comparing two fonts.
    static const QByteArray& FontKey(const QFont& font);

private:
    // Puts the kept pixmap down at `at`.
    void Copy(QPainter* painter, const QPointF& at) const;

    QByteArray m_Name;
    QPixmap m_Pixmap;
    // the pixels the drawing touched, in the pixmap's pixels
    QRect m_Touched;
    // an opaque layer's pixels with an alpha channel, for the ways of
    // putting them down that blend
    mutable QPixmap m_WithAlpha;
    QRectF m_Rect;
    qreal m_Ratio = 0;
    bool m_Kept = false;
    int m_Renders = 0;
};
