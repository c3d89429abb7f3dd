#pragma once
// The blinking of the faces that show a text (the number, character and
// date-time displays and each day of the weekday display): the blink fields
// of their records and the drawing of a face look under them. Mode 3 and
// above alternate the background with the blink colour and keep the text;
// modes 1 and 2 hide the text or the whole face in the off phase.
#include "FaceBlink.h"

#include <QBrush>
#include <QByteArray>
#include <QDataStream>
#include <functional>

class PaintLamp;
class QPainter;

struct TextFaceBlink
{
    FaceBlink blink;
    QBrush brush;
    bool textVisible = true;
    bool backVisible = true;

    // Reads the blink mode, the blink colour, the blink-by-bit flag and the
    // control bit.
    void Read(QDataStream& stream);
    bool Refresh(PaintLamp& look, FaceBlink::OnActiveChange onChange = FaceBlink::KeepFlags);
    // The background of look under the blink, then drawText unless the
    // blink hides it.
    void Draw(QPainter* painter, PaintLamp& look, unsigned char shape, QRectF rect, QRectF inner,
              const std::function<void()>& drawText) const;
    // Whether Draw in the current phase paints every pixel opaquely.
    bool Covers(const PaintLamp& look, unsigned char shape) const;
    // Appends to name what Draw with look and shape depends on, but the
    // text drawText draws.
    bool PictureName(const PaintLamp& look, unsigned char shape, QByteArray& name) const;
};
