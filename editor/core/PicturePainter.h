#pragma once
#include <QString>

class QPainter;
class QRectF;

// How the screen objects draw a picture into a rectangle, stretched: an SVG
// drawing through the one renderer of its path (SvgRendererCache), on the
// screen from the pixels that renderer drew once at that size, a raster
// picture through the one pixmap of its path (PictureCache), over the
// rectangle with its edges rounded. A picture that cannot be read draws the
// placeholder and is reported once (MissingPicture); an empty path draws
// nothing.
namespace PicturePainter {

void Draw(QPainter* painter, const QRectF& target, const QString& path, bool svg);

} // namespace PicturePainter
