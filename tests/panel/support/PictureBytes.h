#pragma once
// PNG files for the tests of picture decoding: real ones and ones whose
// header names a size their data does not hold.
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace PictureBytes {

QByteArray Png(const QImage& image);
// A real 1-bit picture of one colour: a large size in a small file.
QByteArray MonoPng(int width, int height, const QColor& colour);
// An 8 x 8 PNG whose header is rewritten to name another size, with a valid
// header check: the data that follows is far too short for it.
QByteArray PngNaming(int width, int height);

} // namespace PictureBytes
