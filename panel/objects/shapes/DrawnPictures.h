#pragma once
// The static shapes' pictures drawn into pixels, kept for the run and
// shared: the same recorded picture at the same size (a line, a frame, a
// scale repeated over a screen, and every screen shown again) is drawn
// once, and its labels share the pixels. The cache holds at most MaxBytes
// bytes, counting each picture's pixels and the recorded bytes that name
// it (a picture with an image inside is large beside the few pixels of a
// small shape); the pictures least recently asked for go first. GUI thread
// only.
#include <QPixmap>
#include <QRect>

class QByteArray;
class QPicture;
class QSize;

namespace DrawnPictures {

constexpr int MaxBytes = 16 << 20;

// A picture's pixels, and the smallest rectangle holding every pixel its
// drawing touched (empty when it touched none): the pixels around it are
// see-through, and copying them changes nothing.
struct Picture
{
    QPixmap pixels;
    QRect painted;
};

// The picture drawn pixel for pixel: the rectangle its drawing covers, at
// the top-left corner of an image of `size`; `data` is the picture's
// recorded bytes, which name it in the cache. A picture whose records do not
// add up (PictureCheck) is not played: its pixels are all see-through, and
// the panel's log says so once.
Picture Drawn(const QByteArray& data, const QPicture& picture, const QSize& size);

// How many pictures were drawn so far, not taken from the cache.
int DrawnCount();

} // namespace DrawnPictures
