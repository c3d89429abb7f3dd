#include "FixedLayer.h"

#include <QCache>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace FixedLayerPlace {

bool Whole(qreal v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// A pixmap of the rectangle copies pixel for pixel when the painter only
// shifts by whole pixels and the rectangle starts on a whole pixel.
bool Copies(const QPainter* painter, const QRectF& rect)
{
    const QTransform& t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && Whole(t.dx()) && Whole(t.dy()) && Whole(rect.x())
        && Whole(rect.y()) && rect.width() >= 1 && rect.height() >= 1;
}

// The layers drawn so far under their names, their sizes, pixel ratios,
// render hints and fonts.
QCache<QByteArray, QPixmap>& Shared()
{
    static QCache<QByteArray, QPixmap> shared(FixedLayer::SharedPixels);
    return shared;
}

int s_AllRenders = 0;

QByteArray KeyOf(const QByteArray& name, const QSizeF& size, qreal ratio, const QPainter* painter)
{
    const qreal values[] = {size.width(), size.height(), ratio};
    const qint32 hints = qint32(painter->renderHints());
    return name + QByteArray(reinterpret_cast<const char*>(values), sizeof values)
        + QByteArray(reinterpret_cast<const char*>(&hints), sizeof hints) + FixedLayer::FontKey(painter->font());
}

} // namespace FixedLayerPlace

const QByteArray& FixedLayer::FontKey(const QFont& font)
{
    static QFont last;
    static QByteArray key = last.key().toUtf8();
    if (!(font == last)) {
        last = font;
        key = font.key().toUtf8();
    }
    return key;
}

int FixedLayer::AllRenders()
{
    return FixedLayerPlace::s_AllRenders;
}

void FixedLayer::Draw(QPainter* painter, const QRectF& rect, const Paint& paint)
{
    QPaintDevice* device = painter->device();
    if (!device || !FixedLayerPlace::Copies(painter, rect)) {
        m_Kept = false;
        painter->save();
        paint(painter, rect);
        painter->restore();
        return;
    }
    const qreal ratio = device->devicePixelRatioF();
    const QRectF local(QPointF(0, 0), rect.size());
    if (m_Pixmap.isNull() || local != m_Rect || ratio != m_Ratio) {
        const QByteArray key =
            m_Name.isEmpty() ? QByteArray() : FixedLayerPlace::KeyOf(m_Name, rect.size(), ratio, painter);
        const QPixmap* shared = key.isEmpty() ? nullptr : FixedLayerPlace::Shared().object(key);
        if (shared) {
            m_Pixmap = *shared;
            m_Rect = local;
            m_Ratio = ratio;
            m_Kept = true;
            painter->drawPixmap(rect.topLeft(), m_Pixmap);
            return;
        }
        const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
        m_Pixmap = QPixmap(pixels);
        m_Pixmap.setDevicePixelRatio(ratio);
        m_Pixmap.fill(Qt::transparent);
        QPainter layer(&m_Pixmap);
        layer.setRenderHints(painter->renderHints());
        layer.setFont(painter->font());
        paint(&layer, local);
        layer.end();
        m_Rect = local;
        m_Ratio = ratio;
        ++m_Renders;
        ++FixedLayerPlace::s_AllRenders;
        if (!key.isEmpty())
            FixedLayerPlace::Shared().insert(key, new QPixmap(m_Pixmap), pixels.width() * pixels.height());
    }
    m_Kept = true;
    painter->drawPixmap(rect.topLeft(), m_Pixmap);
}
