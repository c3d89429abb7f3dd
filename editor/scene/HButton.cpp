#include "HButton.h"

#include "FacePainter.h"
#include "PicturePainter.h"
#include "StcImage.h"
#include "StcTextStyle.h"
#include "Utility.h"

#include <QPainter>

namespace HButtonDraw {

QRectF FaceRect(const QRectF& r, quint8 faceStyle)
{
    return Utility::GetTextRect(r.x(), r.y(), r.width(), r.height(), faceStyle);
}

// The half-size box of an unstretched picture: the margin (percent of the
// face rectangle) moves it away from the edge it is aligned to; centred rows
// and columns ignore it.
QRectF PictureBox(const QRectF& r, int alignment, int margin)
{
    const int index = Utility::AlignToIndex(alignment);
    const double w = r.width(), h = r.height();
    const double mx = w * margin / 100, my = h * margin / 100;
    const double xs[3] = {r.x() + mx, r.x() + w / 4, r.x() + w / 2 - mx};
    const double ys[3] = {r.y() + my, r.y() + h / 4, r.y() + h / 2 - my};
    return QRectF(xs[index % 3], ys[index / 3], w / 2, h / 2);
}

}  // namespace HButtonDraw

HButton::HButton(const QRectF& rect, QGraphicsItem* parent)
    : GraphicsRectItem(rect, parent)
    , m_FaceStyle(0)
{
    SetBrushColor(QColor(192, 192, 192));
}

HButton::~HButton() = default;

void HButton::DrawShape(QPainter* painter, const QRectF& rect, const QBrush& frameBrush, const QBrush& fillBrush,
                        const QColor& color2, quint8 fillStyle) const
{
    const QRectF face = HButtonDraw::FaceRect(rect, m_FaceStyle);
    QBrush fill = fillBrush;
    Utility::GetBrush(face.x(), face.y(), face.width(), face.height(), fill, color2, fillStyle);
    FacePainter::Paint(painter, rect, m_FaceStyle, frameBrush, fill, true);
}

void HButton::DrawPicture(QPainter* painter, const QRectF& rect, StcImage& picture) const
{
    if (picture.path.isEmpty())
        return;
    const QRectF face = HButtonDraw::FaceRect(rect, m_FaceStyle);
    const QRectF target = picture.stretch ? face : HButtonDraw::PictureBox(face, picture.alignment, picture.margin);
    PicturePainter::Draw(painter, target, picture.path, picture.svg);
}

void HButton::DrawText(QPainter* painter, const QRectF& rect, const QString& text, StcTextStyle& style) const
{
    QRectF face = HButtonDraw::FaceRect(rect, m_FaceStyle);
    painter->setPen(style.color);
    style.font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    painter->setFont(style.font);
    // Slanted glyphs lean past the right edge; right-aligned text keeps clear of it.
    if (style.font.style() != QFont::StyleNormal && (style.alignment & Qt::AlignRight))
        face.setWidth(face.width() * 485 / 500);
    painter->drawText(face, style.alignment, text);
}
