#include "PageRim.h"

#include "DirectFill.h"
#include "EightBitColours.h"
#include "OpaqueFill.h"
#include "WholePixels.h"

#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace PageRimPlace {

int s_Draws = 0;

QList<PageRim>& Kept()
{
    static QList<PageRim> kept;
    return kept;
}

} // namespace PageRimPlace

int PageRim::Draws()
{
    return PageRimPlace::s_Draws;
}

const PageRim* PageRim::Find(const QSize& size, const QBrush& brush, const QPen& pen)
{
    QList<PageRim>& kept = PageRimPlace::Kept();
    for (int i = 0; i < kept.size(); ++i) {
        const PageRim& rim = kept.at(i);
        if (rim.m_Size == size && rim.m_Brush == brush && rim.m_Pen == pen) {
            if (i > 0)
                kept.move(i, 0);
            return &kept.first();
        }
    }
    PageRim rim;
    if (!Make(size, brush, pen, rim))
        return nullptr;
    ++PageRimPlace::s_Draws;
    if (kept.size() >= KeptRims)
        kept.removeLast();
    kept.prepend(rim);
    return &kept.first();
}

bool PageRim::Make(const QSize& size, const QBrush& brush, const QPen& pen, PageRim& rim)
{
    const QRect page(QPoint(0, 0), size);
    // top, bottom, left, right; the corners are in the top and bottom rows
    const QRect strips[4] = {QRect(0, 0, size.width(), 1), QRect(0, size.height() - 1, size.width(), 1),
                             QRect(0, 1, 1, size.height() - 2), QRect(size.width() - 1, 1, 1, size.height() - 2)};
    for (const QRect& strip : strips) {
        if (strip.isEmpty())
            continue;
        // drawn on black and on white: a pixel that comes out the same on
        // both is the page's own whatever lies under it
        QImage drawn[2];
        for (int under = 0; under < 2; ++under) {
            drawn[under] = QImage(strip.size(), QImage::Format_RGB32);
            drawn[under].fill(under ? Qt::white : Qt::black);
            QPainter painter(&drawn[under]);
            painter.translate(-strip.topLeft());
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawRect(page);
        }
        if (drawn[0] != drawn[1])
            return false;
        // a fill of a pixel's own colour gives that pixel again
        const bool row = strip.height() == 1;
        const int length = row ? strip.width() : strip.height();
        const auto at = [&](int i) { return drawn[0].pixel(row ? i : 0, row ? 0 : i); };
        for (int start = 0; start < length;) {
            int end = start + 1;
            while (end < length && at(end) == at(start))
                ++end;
            const QRect place = row ? QRect(strip.x() + start, strip.y(), end - start, 1)
                                    : QRect(strip.x(), strip.y() + start, 1, end - start);
            rim.m_Runs.append(Run{place, drawn[0].pixelColor(row ? start : 0, row ? 0 : start)});
            start = end;
        }
    }
    // The inner fill grows over each edge that shows only the brush along
    // it, and the runs it takes in go: a part of the page then costs one
    // fill of the brush and a fill per run of the pen along its edges.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::black);
    QPainter(&one).fillRect(one.rect(), brush);
    const QRgb filled = one.pixel(0, 0);
    const auto onlyBrush = [&](const QRect& edge) {
        for (const Run& run : qAsConst(rim.m_Runs)) {
            if (run.place.intersects(edge) && run.colour.rgb() != filled)
                return false;
        }
        return true;
    };
    QRect fill = page.adjusted(1, 1, -1, -1);
    for (int side = 0; side < 4; ++side) {
        // right, bottom, left, top: the row or column along the fill
        const QRect edge = side == 0   ? QRect(fill.right() + 1, fill.top(), 1, fill.height())
                           : side == 1 ? QRect(fill.left(), fill.bottom() + 1, fill.width(), 1)
                           : side == 2 ? QRect(fill.left() - 1, fill.top(), 1, fill.height())
                                       : QRect(fill.left(), fill.top() - 1, fill.width(), 1);
        if (page.contains(edge) && onlyBrush(edge))
            fill |= edge;
    }
    rim.m_Fill = fill;
    QVector<Run> runs;
    for (const Run& run : qAsConst(rim.m_Runs)) {
        // a run is cut at most at one end by the grown fill
        const QRegion left = QRegion(run.place).subtracted(fill);
        for (const QRect& piece : left)
            runs.append(Run{piece, run.colour});
    }
    rim.m_Runs = runs;
    rim.m_Size = size;
    rim.m_Brush = brush;
    rim.m_Pen = pen;
    return true;
}

const PageRim* PageRim::Fitting(const QSize& size, const QBrush& brush, const QPen& pen)
{
    // a solid brush alone: a pattern or gradient is placed by the painter's
    // coordinates, which a strip drawn apart does not share to the last bit
    if (brush.style() != Qt::SolidPattern || !OpaqueFill::Opaque(brush.color()) || size.width() < 2
        || size.height() < 2)
        return nullptr;
    return Find(size, brush, pen);
}

template <typename Fill>
void PageRim::Within(const QRect& part, const QBrush& brush, const Fill& fill) const
{
    const QRect within = part & m_Fill;
    if (!within.isEmpty())
        fill(within, brush.color(), true);
    for (const Run& run : m_Runs) {
        const QRect shown = part & run.place;
        if (!shown.isEmpty())
            fill(shown, run.colour, false);
    }
}

bool PageRim::Paint(QPainter& painter, const QSize& size, const QBrush& brush, const QRect& part)
{
    // the runs are of colours of eight bits each, as a device of 32-bit
    // pixels keeps them (one of fewer bits may round a brush's colour
    // otherwise than a pixel drawn with it)
    if (!EightBitColours::Drawn(painter) || !painter.device() || painter.device()->devicePixelRatioF() != 1.0
        || !WholePixels::ShiftsOnly(painter.deviceTransform()) || painter.testRenderHint(QPainter::Antialiasing)
        || painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const PageRim* rim = Fitting(size, brush, painter.pen());
    if (!rim)
        return false;
    rim->Within(part, brush, [&painter, &brush](const QRect& shown, const QColor& colour, bool ofBrush) {
        if (ofBrush)
            painter.fillRect(shown, brush);
        else
            painter.fillRect(shown, colour);
    });
    return true;
}

bool PageRim::Put(QImage& image, const QPoint& origin, const QSize& size, const QBrush& brush, const QPen& pen,
                  const QRect& part)
{
    if (!EightBitColours::Image(&image) || image.devicePixelRatioF() != 1.0)
        return false;
    const PageRim* rim = Fitting(size, brush, pen);
    if (!rim)
        return false;
    rim->Within(part, brush, [&image, &origin](const QRect& shown, const QColor& colour, bool) {
        DirectFill::Fill(image, shown.translated(origin), colour);
    });
    return true;
}
