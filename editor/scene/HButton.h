#pragma once
#include "GraphicsRectItem.h"

struct StcImage;
struct StcTextStyle;

// The base of the screen objects that look like a panel button or display:
// a face (a shaped, filled background), an optional picture and a text,
// drawn per state into the object's rectangle. The subclasses keep the
// per-state data and call the three drawing operations from their paint
// operation in the order face, picture, text. All three place their content
// in the face rectangle of the face style (Utility::GetTextRect).
class HButton : public GraphicsRectItem
{
public:
    // The object's own brush, light grey, is the frame brush of its face.
    explicit HButton(const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~HButton() override;

    // 0..19; other values draw no face and use the whole rectangle.
    quint8 GetFaceStyle() const { return m_FaceStyle; }
    void SetFaceStyle(quint8 style) { m_FaceStyle = style; }

    // The face, with the fill of fill style `fillStyle` (Utility::GetBrush)
    // spanning the face rectangle. The frame brush's colour also colours the
    // outline lines. The painter keeps the pen and brush set last.
    void DrawShape(QPainter* painter, const QRectF& rect, const QBrush& frameBrush, const QBrush& fillBrush,
                   const QColor& color2, quint8 fillStyle) const;
    // The picture, stretched over the face rectangle or placed in a box of
    // half its size by its alignment and margin. A picture that cannot be
    // read draws a crossed frame there and is reported once.
    void DrawPicture(QPainter* painter, const QRectF& rect, StcImage& picture) const;
    // The text in the style's font, colour and alignment; the style's font
    // takes the style's letter spacing in absolute pixels.
    void DrawText(QPainter* painter, const QRectF& rect, const QString& text, StcTextStyle& style) const;

protected:
    quint8 m_FaceStyle;
};
