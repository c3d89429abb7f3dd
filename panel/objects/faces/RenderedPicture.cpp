#include "RenderedPicture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

void RenderedPicture::Draw(QPainter* painter, QSvgRenderer& renderer, const QRectF& box)
{
    const QTransform transform = painter->combinedTransform();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (transform.type() > QTransform::TxTranslate || ratio != 1.0 || box.isEmpty()) {
        renderer.render(painter, box);
        return;
    }
    // The box in device pixels: its whole-pixel corner and what lies
    // within the first pixel, which the kept pixels carry.
    const QPointF corner = transform.map(box.topLeft());
    const QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
    const QPointF offset = corner - whole;
    const QSize pixels(int(std::ceil(offset.x() + box.width())), int(std::ceil(offset.y() + box.height())));
    if (qint64(pixels.width()) * pixels.height() > MaxPixels) {
        m_Pixels = QImage();
        m_Renderer = nullptr;
        renderer.render(painter, box);
        return;
    }
    if (m_Renderer != &renderer || m_Size != box.size() || m_Offset != offset || m_Pixels.isNull()) {
        m_Pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_Pixels.fill(Qt::transparent);
        QPainter into(&m_Pixels);
        renderer.render(&into, QRectF(offset, box.size()));
        m_Renderer = &renderer;
        m_Size = box.size();
        m_Offset = offset;
    }
    // A translation only: the whole-pixel corner in the painter's own
    // coordinates lands on that device pixel.
    painter->drawImage(whole - QPointF(transform.dx(), transform.dy()), m_Pixels);
}
