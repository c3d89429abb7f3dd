#pragma once
// A screen that can tell where it paints nothing but one opaque colour
// (a page or window of a plain brush): a face drawn over such a spot shows
// the same pixels wherever that colour is under it, so its picture can be
// kept with the colour under it and copied.
#include <QBrush>
#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QPainter>
#include <QPoint>
#include <QRect>

class PlainBackdrop
{
public:
    // Whether the screen, as it paints now, fills every pixel of rect (in its
    // own coordinates) with brush, a solid opaque colour, and with nothing
    // else.
    virtual bool PlainWithin(const QRect& rect, QBrush& brush) const = 0;
    // Where rect reaches the screen's outline instead: whether the screen
    // paints there nothing but brush, a solid opaque colour, and its
    // outline; part then becomes a picture of all it paints within rect,
    // the same picture (of the same cache key) for as long as it paints
    // the same there.
    virtual bool OutlinedWithin(const QRect& rect, QBrush& brush, QPixmap& part) const
    {
        Q_UNUSED(rect)
        Q_UNUSED(brush)
        Q_UNUSED(part)
        return false;
    }

    // Whether the screen's last paint went where a painter of one of its
    // children at `place` paints: the screen lies under what the child
    // paints there. Not so where the child is painted by itself (a picture
    // taken of the child alone), which paints nothing of the screen.
    bool PaintedUnder(const QPainter& painter, const QPoint& place) const
    {
        const QPaintEngine* engine = painter.paintEngine();
        return engine && engine->paintDevice() == m_Device
            && painter.deviceTransform().map(QPointF(0, 0)) == QPointF(m_Origin + place);
    }
    // ... where the child's paint goes into device without a painter, its
    // top-left corner at origin there.
    bool PaintedUnder(const QPaintDevice* device, const QPoint& origin, const QPoint& place) const
    {
        return device && device == m_Device && origin == m_Origin + place;
    }

protected:
    ~PlainBackdrop() = default;

    // The parts of outlines kept, all screens together, at most, in pixels.
    static constexpr int KeptPartPixels = 1 << 20;
    // Whether a part of rect's size may be kept.
    static bool PartFits(const QRect& rect)
    {
        return !rect.isEmpty() && qint64(rect.width()) * rect.height() <= KeptPartPixels;
    }
    // The picture of what a screen paints within rect, kept under key, which
    // names all that paint depends on there: made once by draw, given a
    // painter on rect's pixels (as the screen's own coordinates) filled with
    // fill.
    template <typename Draw>
    static QPixmap KeptPart(const QByteArray& key, const QRect& rect, const QColor& fill, const Draw& draw)
    {
        QCache<QByteArray, QPixmap>& parts = KeptParts();
        if (const QPixmap* kept = parts.object(key))
            return *kept;
        QImage drawn(rect.size(), QImage::Format_RGB32);
        drawn.fill(fill);
        {
            QPainter painter(&drawn);
            painter.translate(-rect.topLeft());
            draw(painter);
        }
        const QPixmap part = QPixmap::fromImage(drawn);
        parts.insert(key, new QPixmap(part), rect.width() * rect.height());
        return part;
    }
    // The one store of those parts: not a static of KeptPart, of which each
    // screen's drawing makes a function of its own.
    static QCache<QByteArray, QPixmap>& KeptParts()
    {
        static QCache<QByteArray, QPixmap> parts(KeptPartPixels);
        return parts;
    }
    // The screen notes each paint of itself with its painter.
    void NotePaint(const QPainter& painter)
    {
        const QPaintEngine* engine = painter.paintEngine();
        m_Device = engine ? engine->paintDevice() : nullptr;
        m_Origin = painter.deviceTransform().map(QPointF(0, 0)).toPoint();
    }
    // ... or with the device it painted into without a painter, and its
    // origin there.
    void NotePaint(const QPaintDevice* device, const QPoint& origin)
    {
        m_Device = device;
        m_Origin = origin;
    }

private:
    const QPaintDevice* m_Device = nullptr;
    QPoint m_Origin;
};
