#pragma once
#include <QSharedPointer>
#include <QString>

class QPixmap;
class QSize;
class QSvgRenderer;

// Parsed SVG pictures of the object painters, one renderer per path, so that
// painting a frame does not parse the same drawing again for every object and
// every repaint. A file is parsed again once its size or modification time
// changes; pictures of the built-in library (paths beginning with ":") are
// restored from their stored form first. The least recently used drawings
// are dropped when the cache grows large.
class SvgRendererCache
{
public:
    SvgRendererCache() = delete;

    // The renderer of the picture; it is not valid when the picture cannot be
    // read. Outside the GUI thread a fresh, uncached renderer is returned.
    static QSharedPointer<QSvgRenderer> Get(const QString& path);
    // The picture rendered at this size in pixels, rendered once per parse and
    // size while the pixel cache keeps it; a null pixmap when the picture
    // cannot be read, outside the GUI thread, or for a very large size.
    static QPixmap Pixmap(const QString& path, const QSize& pixels);
    static void Clear();
};
