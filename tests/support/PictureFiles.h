#pragma once
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

// Writes a square picture of one colour in `format` (its folder made) and
// gives its path.
inline QString WritePicture(const QString& path, QRgb colour, const char* format = "PNG", int size = 8)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, format);
    return path;
}
