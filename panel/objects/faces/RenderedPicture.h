#pragma once
// The pixels of a vector picture as a look last rendered it: while the
// picture, its size and its place within a device pixel stay the same, a
// repaint draws these pixels again instead of rendering the picture anew
// (a face repaints whenever its registers change, its picture does not).
// Pictures too large to keep, and painters that scale or turn, render
// directly. GUI thread only.
#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QRectF;
class QSvgRenderer;

class RenderedPicture
{
public:
    // The most device pixels kept for one look.
    static constexpr int MaxPixels = 256 * 256;

    // Paints renderer's picture into box, as renderer.render would.
    void Draw(QPainter* painter, QSvgRenderer& renderer, const QRectF& box);

private:
    const QSvgRenderer* m_Renderer = nullptr;
    QSizeF m_Size;
    QPointF m_Offset;
    QImage m_Pixels;
};
