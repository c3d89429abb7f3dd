#pragma once
#include <QSharedPointer>
#include <QString>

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
    static void Clear();
};
