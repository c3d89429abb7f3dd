#pragma once
// The moving text of a scrolling face, copied from a kept picture of it
// instead of blending its glyphs anew at every step. A step moves the text
// by whole pixels, so its glyphs land where they landed at the step the
// picture was taken, shifted; where the face's background is one opaque
// colour all over the text's clip, the text drawn once on that colour is,
// pixel for pixel, what drawing it on the face gives. The picture is taken
// only then, and kept only when the step it is taken at shows the same
// pixels both ways. Everywhere else the text is drawn as before: a painter
// that scales or blends, a background of a picture, a gradient or a rounded
// shape, a device that is not of 32-bit pixels, and the steps where a text
// moving right still enters the face (clipped at its left edge, which does
// not move with it). The pictures kept take at most KeptPixels pixels in
// all, shared by the faces whose text, look and rectangle are the same;
// those least recently asked for go first. GUI thread only.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class PaintLamp;
class QPainter;

namespace ScrollingStrip {

// The face's background under the text: everything the face draws but the
// text, into its whole rectangle from (0, 0), and a name for what it
// depends on besides the rectangle's size (empty: not opaque, not known).
struct Back
{
    QSizeF size;
    QByteArray name;
    std::function<void(QPainter*)> draw;
};

struct Strip;

// What a face's text was copied from at its last step: while the next
// step's text, look, rectangle and background are those, a text moving
// left takes the same picture without looking it up again.
struct Last
{
    QString text;
    QFont font;
    QRgb pen = 0;
    int flags = 0;
    QRectF inner;
    int hints = 0;
    int format = 0;
    QByteArray backName;
    QSizeF size;
    int dpi = 0;
    std::shared_ptr<const Strip> strip;
};

// One step of text scrolling through inner, as PaintLamp's scrolling
// DrawText with that text, offset and direction draws it (offset starts
// over at 0 once the text has left inner). last is the face's own.
void Draw(QPainter* painter, PaintLamp& look, const QRectF& inner, const QString& text, unsigned short& offset,
          bool rightwards, const Back& back, Last& last);

constexpr int KeptPixels = 4 << 20;
// The pictures of texts taken so far, and the steps copied from one.
int Takes();
int Copies();

} // namespace ScrollingStrip
