#include "RenderedPicture.h"

#include <QByteArray>
#include <QCache>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <cmath>

namespace {

int s_Renders = 0;

// The looks rendered so far, shared by every object that shows the same
// picture at the same size and place within a pixel: a screen shown again
// renders nothing anew. Keyed by the renderer (the runtime keeps one per
// file for its life), the size and the offset; forgotten when a renderer
// goes. Never destroyed: the picture cache that keeps the renderers for
// the process's life deletes them at its very end, after function statics
// such as this one have gone, and their going still reaches here.
QCache<QByteArray, QImage>& Shared()
{
    static auto* const shared = new QCache<QByteArray, QImage>(RenderedPicture::SharedPixels);
    return *shared;
}

// A renderer that goes takes its looks with it: another one may come to
// the same address.
void Watch(const QSvgRenderer& renderer)
{
    // never destroyed, as the looks above
    static auto* const watched = new QSet<const QObject*>;
    if (watched->contains(&renderer))
        return;
    watched->insert(&renderer);
    QObject::connect(&renderer, &QObject::destroyed, [](QObject* gone) {
        watched->remove(gone);
        Shared().clear();
    });
}

QByteArray KeyOf(const QSvgRenderer* renderer, const QSizeF& size, const QPointF& offset)
{
    const quintptr address = quintptr(renderer);
    const qreal values[] = {size.width(), size.height(), offset.x(), offset.y()};
    return QByteArray(reinterpret_cast<const char*>(&address), sizeof address)
        + QByteArray(reinterpret_cast<const char*>(values), sizeof values);
}

} // namespace

int RenderedPicture::Renders()
{
    return s_Renders;
}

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
        const QByteArray key = KeyOf(&renderer, box.size(), offset);
        if (const QImage* shared = Shared().object(key)) {
            m_Pixels = *shared;
        } else {
            ++s_Renders;
            m_Pixels = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_Pixels.fill(Qt::transparent);
            QPainter into(&m_Pixels);
            renderer.render(&into, QRectF(offset, box.size()));
            into.end();
            Watch(renderer);
            Shared().insert(key, new QImage(m_Pixels), pixels.width() * pixels.height());
        }
        m_Renderer = &renderer;
        m_Size = box.size();
        m_Offset = offset;
    }
    // A translation only: the whole-pixel corner in the painter's own
    // coordinates lands on that device pixel.
    painter->drawImage(whole - QPointF(transform.dx(), transform.dy()), m_Pixels);
}
