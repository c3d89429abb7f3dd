#pragma once
// The pixels along the four edges of a page filled with a solid opaque
// brush and outlined with its painter's pen, drawn once for the run per
// size, brush and pen and kept as runs of one colour: a part of the page on
// its edges then costs a few fills instead of the whole page drawn again
// through a clip of the part. Kept only where each edge pixel is the
// page's own, whatever lay under it (an opaque brush and pen, no smoothing),
// so that a copy is the drawing pixel for pixel. GUI thread only.
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QVector>

class QImage;
class QPainter;
class QPoint;

class PageRim
{
public:
    // The rims kept for the run, at most.
    static constexpr int KeptRims = 4;
    // How many rims were drawn anew so far.
    static int Draws();

    // Paints part of the page (0, 0, size) as drawRect of the page with
    // brush and the painter's pen would, and returns true; false (nothing
    // painted) where a kept rim could not give the same pixels. It paints
    // only fills within part: a clip of part changes none of its pixels.
    static bool Paint(QPainter& painter, const QSize& size, const QBrush& brush, const QRect& part);
    // The same written straight into image (DirectFill), the page's (0, 0)
    // at origin there, for a painter whose pen would be pen: where image
    // takes the colours as they are (DirectFill::Target of the brush's).
    static bool Put(QImage& image, const QPoint& origin, const QSize& size, const QBrush& brush, const QPen& pen,
                    const QRect& part);

private:
    // pixels of one colour in a row or a column of the edges
    struct Run
    {
        QRect place;
        QColor colour;
    };
    QSize m_Size;
    QBrush m_Brush;
    QPen m_Pen;
    // the brush's fill: within the edges and over those of the brush alone
    QRect m_Fill;
    // the edges' pixels outside the fill
    QVector<Run> m_Runs;

    static const PageRim* Find(const QSize& size, const QBrush& brush, const QPen& pen);
    // The rim where it gives the pixels a painter with pen would, on a
    // device of 32-bit colours at one pixel a pixel, without smoothing.
    static const PageRim* Fitting(const QSize& size, const QBrush& brush, const QPen& pen);
    // Calls fill with each part of the page's fill and runs within part,
    // its colour, and whether it is of the brush's fill.
    template <typename Fill>
    void Within(const QRect& part, const QBrush& brush, const Fill& fill) const;
    static bool Make(const QSize& size, const QBrush& brush, const QPen& pen, PageRim& rim);
};
