#include "PictureBound.h"

#include <QBuffer>
#include <QImageReader>

bool PictureBound::Fits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= MaxPixels;
}

bool PictureBound::Fits(QImageReader& reader)
{
    return Fits(reader.size());
}

bool PictureBound::Fits(const QString& path)
{
    QImageReader reader(path);
    return Fits(reader);
}

bool PictureBound::FitsData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Fits(reader);
}

QImage PictureBound::ReadData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Fits(reader) ? reader.read() : QImage();
}

QImage PictureBound::Read(const QString& path)
{
    QImageReader reader(path);
    return Fits(reader) ? reader.read() : QImage();
}
