#pragma once
// One text drawn as QPainter::drawText(rect, flags, text) draws it, but
// laid out once: while the text, the painter's font and the flags stay the
// same, a repaint places the kept glyphs instead of shaping the text anew,
// wherever the rectangle now is. A text is kept from its second paint in a
// row on, so that a text that changes at every paint (a value) costs what
// it cost before. Texts and flags whose placement this does not reproduce
// (several lines, tabs, mnemonics, wrapping, justification, decorated
// fonts, a right-to-left painter) go to drawText itself. GUI thread only.
#include <QFont>
#include <QStaticText>
#include <QString>

class QPainter;
class QRectF;

class LaidOutText
{
public:
    void Draw(QPainter* painter, const QRectF& rect, int flags, const QString& text);

    // Whether drawText's placement of text with flags is the one kept.
    static bool Keepable(const QPainter* painter, int flags, const QString& text);

private:
    bool SameAsLast(const QPainter* painter, int flags, const QString& text) const;
    void Keep(QPainter* painter);

    // The last text drawn, and whether it is laid out.
    QString m_Text;
    QFont m_Font;
    int m_Flags = 0;
    Qt::LayoutDirection m_Direction = Qt::LayoutDirectionAuto;
    bool m_Kept = false;
    // The layout: the glyphs, and the line's height, advance and natural
    // width that place them in a rectangle.
    QStaticText m_Glyphs;
    qreal m_Height = 0;
    qreal m_Advance = 0;
    qreal m_Width = 0;
};
