#include "DirectFill.h"

#include "EightBitColours.h"

#include <QImage>
#include <QPaintDevice>
#include <QRgba64>

#include <algorithm>
#include <cstring>

namespace DirectFill {

namespace {

// Where a fill through an image laid over the part costs less than the
// loop: its set-up against what it saves on the pixels beyond the first
// WideFrom of each row (measured in instructions).
constexpr qsizetype WideFrom = 24;
constexpr qsizetype WideFillSetUp = 600;

} // namespace

namespace {

// The image device is, where nothing paints on it now and one of its
// pixels is one pixel of what is painted.
QImage* Unpainted(QPaintDevice* device)
{
    if (!EightBitColours::Image(device) || device->paintingActive())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->devicePixelRatioF() == 1.0 ? image : nullptr;
}

} // namespace

QImage* Target(QPaintDevice* device, const QColor& colour)
{
    // a colour held otherwise than as RGB channels (an extended one, whose
    // channels may lie beyond their range) goes through the painter's own
    // conversion
    if (!colour.isValid() || colour.alpha() != 255 || colour != colour.toRgb())
        return nullptr;
    return Unpainted(device);
}

QImage* CopyTarget(QPaintDevice* device)
{
    QImage* image = Unpainted(device);
    // onto these a painter copies such a picture's words as they are
    // (their alpha is always opaque); onto an image of unpremultiplied
    // colours it converts them
    return image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied)
               ? image
               : nullptr;
}

bool Copyable(const QImage& source)
{
    return source.format() == QImage::Format_RGB32 && source.devicePixelRatioF() == 1.0;
}

namespace {

// Columns that differ from the row above, fewer than this many apart, are
// kept as one span: a span costs its bytes and its turn of the copy's loop.
constexpr int JoinedWithin = 8;
// Spans of at most this many words are copied word by word: a call costs
// more than such a copy.
constexpr int SmallSpan = 8;

} // namespace

Packed::Packed(const QImage& source)
{
    if (source.depth() != 32 || source.isNull() || source.width() > MaxPacked || source.height() > MaxPacked)
        return;
    m_Image = source;
    const int width = source.width();
    m_Rows.reserve(source.height() + 1);
    m_Rows.append(~0);
    for (int y = 1; y < source.height(); ++y) {
        const int first = m_Spans.size();
        m_Rows.append(first);
        const auto* line = reinterpret_cast<const quint32*>(source.constScanLine(y));
        const auto* above = reinterpret_cast<const quint32*>(source.constScanLine(y - 1));
        if (std::memcmp(line, above, size_t(width) * sizeof(quint32)) == 0)
            continue;
        int differing = 0;
        for (int x = 0; x < width;) {
            if (line[x] == above[x]) {
                ++x;
                continue;
            }
            // a span ends where JoinedWithin columns in a row are the same
            int end = x + 1;
            for (int same = 0; end + same < width && same < JoinedWithin;) {
                if (line[end + same] == above[end + same]) {
                    ++same;
                } else {
                    end += same + 1;
                    same = 0;
                }
            }
            m_Spans.append({quint16(x), quint16(end - x), 0});
            differing += end - x;
            x = end;
        }
        // a row that differs in most of its columns is read from the
        // picture, rather than written twice
        if (2 * differing > width) {
            m_Spans.resize(first);
            m_Rows.last() = ~first;
            continue;
        }
        for (int i = first; i < m_Spans.size(); ++i) {
            Span& span = m_Spans[i];
            const int at = m_Words.size();
            span.value = quint32(at);
            m_Words.resize(at + span.width);
            std::copy(line + span.x, line + span.x + span.width, m_Words.begin() + at);
        }
    }
    m_Rows.append(m_Spans.size());
    m_Spans.squeeze();
    m_Words.squeeze();
}

qsizetype Packed::Bytes() const
{
    return m_Rows.size() * qsizetype(sizeof(int)) + m_Spans.size() * qsizetype(sizeof(Span))
         + m_Words.size() * qsizetype(sizeof(quint32));
}

void Copy(QImage& image, const QPoint& at, const Packed& source, const QRect& part)
{
    const QRect within = (part & source.m_Image.rect()).translated(at) & image.rect();
    if (within.isEmpty() || image.depth() != 32)
        return;
    const QPoint from = within.topLeft() - at;
    const int left = from.x();
    const int right = left + within.width();
    const size_t bytes = size_t(within.width()) * sizeof(quint32);
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + within.top() * stride + within.left() * qsizetype(sizeof(quint32));
    const int* rows = source.m_Rows.constData();
    const Packed::Span* spans = source.m_Spans.constData();
    const quint32* words = source.m_Words.constData();
    const qsizetype pictureStride = source.m_Image.bytesPerLine();
    const uchar* picture = source.m_Image.constBits() + left * qsizetype(sizeof(quint32));
    for (int y = 0; y < within.height(); ++y, row += stride) {
        const int sourceY = from.y() + y;
        const int begin = rows[sourceY];
        // the part's first row has no row above written
        if (begin < 0 || y == 0) {
            std::memcpy(row, picture + sourceY * pictureStride, bytes);
            continue;
        }
        std::memcpy(row, row - stride, bytes);
        const int next = rows[sourceY + 1];
        const int end = next < 0 ? ~next : next;
        auto* out = reinterpret_cast<quint32*>(row);
        for (int i = begin; i < end; ++i) {
            const Packed::Span& span = spans[i];
            const int x = span.x;
            if (x >= right)
                break;
            const int x0 = std::max(x, left);
            const int x1 = std::min(x + int(span.width), right);
            if (x0 >= x1)
                continue;
            quint32* to = out + (x0 - left);
            const quint32* in = words + span.value + (x0 - x);
            const int count = x1 - x0;
            if (count <= SmallSpan) {
                for (int k = 0; k < count; ++k)
                    to[k] = in[k];
            } else {
                std::memcpy(to, in, size_t(count) * sizeof(quint32));
            }
        }
    }
}

void Fill(QImage& image, const QRect& rect, const QColor& colour)
{
    const QRect within = rect & image.rect();
    if (within.isEmpty())
        return;
    // the value the painter writes for an opaque colour in these formats
    const QRgb pixel = colour.rgba64().premultiplied().toArgb32();
    const qsizetype stride = image.bytesPerLine();
    uchar* row = image.bits() + within.top() * stride + within.left() * qsizetype(sizeof(QRgb));
    // A wide part goes through Qt's own fill of an image laid over it, which
    // stores with the processor's widest registers: about a fifth of this
    // loop's instructions a pixel, for a few hundred to set that image up
    // and a few dozen more a row. Narrow parts (a busy refresh's many small
    // ones, a window's outline) cost less here.
    if ((within.width() - WideFrom) * qsizetype(within.height()) > WideFillSetUp) {
        QImage(row, within.width(), within.height(), stride, image.format()).fill(pixel);
        return;
    }
    for (int y = 0; y < within.height(); ++y, row += stride) {
        auto* line = reinterpret_cast<QRgb*>(row);
        std::fill(line, line + within.width(), pixel);
    }
}

} // namespace DirectFill
