#pragma once
// A picture file from a project folder is decoded in full by Qt, with no
// limit on what the decoder allocates: a small compressed file can name a
// size that takes gigabytes. Every decode of such a file asks here first;
// only the header is read to learn the size.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

namespace PictureBound {

// Far beyond any picture a panel shows (a 20-megapixel camera photo fits):
// 8192 x 8192 pixels, 256 MB at 32 bits a pixel.
constexpr qint64 MaxPixels = qint64(8192) * 8192;

// True when both sides are positive and the pixel count is within MaxPixels.
bool Fits(const QSize& size);
// Reads the header only; false when it names no size or too large a one.
bool Fits(QImageReader& reader);
bool Fits(const QString& path);
bool FitsData(const QByteArray& bytes);

// The picture the file or bytes hold, as QImage(path) and
// QImage::fromData(bytes) decode it; a null image when it does not decode or
// does not fit.
QImage Read(const QString& path);
QImage ReadData(const QByteArray& bytes);

} // namespace PictureBound
