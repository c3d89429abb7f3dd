#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

// Decoded raster pictures of the screen objects, one per path. Every object
// and state that shows the same file shares one decoded image (QImage shares
// its data), so that fifty objects of thirty-two full-screen states hold
// thirty-two pictures, not sixteen hundred; painting draws the one pixmap of
// the path instead of decoding or converting the picture on every repaint.
// A file is decoded again once its size or modification time changes;
// pictures of the built-in library (":...") are restored from their stored
// form. The least recently used pictures are dropped when the cache grows
// large (the objects keep the images they hold).
//
// GUI thread only for the pixmaps; outside it the images are decoded afresh
// and not kept.
class PictureCache
{
public:
    PictureCache() = delete;

    // Files are fitted into 1024 x 600 (keeping their proportions), as the
    // objects keep them; library pictures as stored. Null when unreadable.
    static QImage Image(const QString& path);
    static QPixmap Pixmap(const QString& path);
    static void Clear();
};
