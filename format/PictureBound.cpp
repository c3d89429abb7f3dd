/*
 * Funnels paths and byte arrays alike into one QImageReader, whose announced size must pass the
 * pixel bound before anything is decoded.
 */
#include "PictureBound.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// `use` given a reader of the bytes.
template <typename Use>
auto OverBytes(const QByteArray& bytes, Use use)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The result must not refer to the reader or buffer, which both end here.
    return use(reader);
}

QImage ReadIfFits(QImageReader& reader)
{
    return PictureBound::Fits(reader) ? reader.read() : QImage();
}

} // namespace

bool PictureBound::Fits(const QSize& size)
{
    // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int, while 8192 x 8192
    // just passes.
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= MaxPixels;
}

bool PictureBound::Fits(QImageReader& reader)
{
    // An unknown size comes back as -1 x -1, which fails the sign test.
    return Fits(reader.size());
}

bool PictureBound::Fits(const QString& path)
{
    QImageReader reader(path);
    return Fits(reader);
}

bool PictureBound::FitsData(const QByteArray& bytes)
{
    return OverBytes(bytes, [](QImageReader& reader) { return Fits(reader); });
}

QImage PictureBound::ReadData(const QByteArray& bytes)
{
    return OverBytes(bytes, ReadIfFits);
}

QImage PictureBound::Read(const QString& path)
{
    QImageReader reader(path);
    return ReadIfFits(reader);
}
