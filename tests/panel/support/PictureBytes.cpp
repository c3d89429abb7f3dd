#include "PictureBytes.h"

#include <QBuffer>

namespace {

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QByteArray PictureBytes::Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray PictureBytes::MonoPng(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({colour.rgb(), colour.rgb()});
    image.fill(0);
    return Png(image);
}

QByteArray PictureBytes::PngNaming(int width, int height)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png = Png(image);
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(value >> (24 - 8 * i));
    };
    // signature (8), IHDR length (4), "IHDR" at 12, width at 16, height at 20, check at 29
    put(16, quint32(width));
    put(20, quint32(height));
    put(29, Crc32(png.mid(12, 17)));
    return png;
}
