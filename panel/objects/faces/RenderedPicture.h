#pragma once
// The pixels of a vector picture as a look last rendered it: while the
// picture, its size and its place within a device pixel stay the same, a
// repaint draws these pixels again instead of rendering the picture anew
// (a face repaints whenever its registers change, its picture does not).
// The pixels are shared for the run by every look of the same picture at
// the same size and place within a pixel (the renderers are the runtime's,
// one per file), so that a screen shown again, or a picture repeated over
// it, renders nothing anew. Pictures too large to keep, and painters that
// scale or turn, render directly. GUI thread only.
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
    // The most device pixels kept for all the looks together.
    static constexpr int SharedPixels = 4 << 20;

    // How many times a picture was rendered into kept pixels so far.
    static int Renders();

    // Paints renderer's picture into box, as renderer.render would.
    void Draw(QPainter* painter, QSvgRenderer& renderer, const QRectF& box);

private:
    const QSvgRenderer* m_Renderer = nullptr;
    QSizeF m_Size;
    QPointF m_Offset;
    QImage m_Pixels;
};
