#pragma once
// Fills of one opaque colour written straight into the image a widget is
// painted into. A page repainted in many small parts (a busy refresh: one
// or more for each object that changed) would otherwise fill them through
// the clip of the paint's whole region, which the painter first turns into
// spans for every row the region covers, or through a clip of each part,
// each intersected with that region again; written here, a part costs its
// own pixels alone. Only where a painter writes the colour's pixels one for
// one: a 32-bit image of one device pixel a pixel, on which no painter is
// active (the window's backing store while Qt repaints it); never a picture
// taken of the widget through a painter of its own.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class QImage;
class QPaintDevice;

namespace DirectFill {

// The image that `device` (where a widget's paint is redirected while it
// is painted) is, when colour can be written into it directly; otherwise
// null.
QImage* Target(QPaintDevice* device, const QColor& colour);
// Writes colour into rect of image, clipped to the image: the pixels a
// painter's fill of that opaque colour leaves.
void Fill(QImage& image, const QRect& rect, const QColor& colour);

// The same for copies of pictures without an alpha channel: the image
// `device` is, when a painter puts such a picture of 32-bit colours
// (RGB32) down on it as the picture's pixels themselves, so that copying
// them lands as drawing it would; otherwise null.
QImage* CopyTarget(QPaintDevice* device);
// Whether source is such a picture.
bool Copyable(const QImage& source);
// A picture of 32-bit words kept for copying as each row's differences
// from the row above: a row that is the row above but in a few columns is
// kept as those columns, and copied as the row just written with those
// columns; any other row is copied from the picture. A picture kept apart
// is read from memory the processor has long let go of, a row just written
// from its nearest cache, and most rows of a face or a table repeat the
// row above but for the edges of a frame or a line of text. Null for a
// picture of another depth, or wider or higher than MaxPacked.
class Packed
{
public:
    static constexpr int MaxPacked = 0x7FFF;

    Packed() = default;
    // source is shared, not copied
    explicit Packed(const QImage& source);

    bool isNull() const { return m_Rows.isEmpty(); }
    QSize size() const { return m_Image.size(); }
    // the bytes it holds beside the picture's own
    qsizetype Bytes() const;

private:
    friend void Copy(QImage& image, const QPoint& at, const Packed& source, const QRect& part);

    // `width` words from column x on, the words of m_Words from `value` on
    struct Span
    {
        quint16 x;
        quint16 width;
        quint32 value;
    };
    QImage m_Image;
    // where each row's spans begin in m_Spans (they end where the next
    // row's begin), bits inverted for a row copied from the picture; then
    // where the last one's end
    QVector<int> m_Rows;
    QVector<Span> m_Spans;
    QVector<quint32> m_Words;
};

// Copies part of source (in the source's coordinates) into image, the
// source's top-left corner at `at`, clipped to the image: the words of the
// picture as they are.
void Copy(QImage& image, const QPoint& at, const Packed& source, const QRect& part);

} // namespace DirectFill
