/*
 * FaceBlink sets the two visibility flags in Refresh, and Draw, Covers and PictureName read them.
 * Covers has to branch on mode as Draw does, since it answers for what Draw paints in the current
 * phase.
 */
#include "TextFaceBlink.h"

#include "PaintLamp.h"
#include "StreamRead.h"

void TextFaceBlink::Read(QDataStream& stream)
{
    qint8 mode = 0;
    QColor colour;
    stream >> mode >> StreamRead::Checked(colour);
    blink.ReadControl(stream);
    // The byte is taken unsigned, so a stored -1 becomes 255 and falls under the modes from 3 up.
    blink.mode = quint8(mode);
    brush = QBrush(colour);
}

bool TextFaceBlink::Refresh(PaintLamp& look, FaceBlink::OnActiveChange onChange)
{
    return blink.Refresh(look, textVisible, backVisible, onChange);
}

void TextFaceBlink::Draw(QPainter* painter, PaintLamp& look, unsigned char shape, QRectF rect, QRectF inner,
                         const std::function<void()>& drawText) const
{
    if (blink.mode >= 3) {
        if (backVisible)
            look.DrawBack(painter, shape, rect, inner);
        else
            look.DrawBack(painter, shape, rect, inner, brush);
        drawText();
        return;
    }
    if (backVisible)
        look.DrawBack(painter, shape, rect, inner);
    if (textVisible)
        drawText();
}

bool TextFaceBlink::Covers(const PaintLamp& look, unsigned char shape) const
{
    if (blink.mode >= 3)
        return backVisible ? look.BackCovers(shape) : look.BackCovers(shape, brush);
    // Without its background the face leaves what lies beneath showing, so it cannot count as
    // opaque.
    return backVisible && look.BackCovers(shape);
}

bool TextFaceBlink::PictureName(const PaintLamp& look, unsigned char shape, QByteArray& name) const
{
    // The alpha is kept, so blink colours that differ only in transparency get different names.
    const QRgb colour = brush.color().rgba();
    name.append(char(shape));
    name.append(char(blink.mode));
    name.append(char(textVisible));
    name.append(char(backVisible));
    name.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    return look.PictureName(name);
}
