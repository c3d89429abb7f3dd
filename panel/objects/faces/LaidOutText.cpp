#include "LaidOutText.h"

#include <QPainter>
#include <QTextLayout>

namespace LaidOutTextFlags {

// The flags whose placement a single laid-out line reproduces.
constexpr int Kept = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom
                   | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces;

// drawText lays a line out without wrapping, its trailing spaces counted,
// in the painter's direction.
QTextOption LineOption(const QPainter* painter)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(painter->layoutDirection());
    return option;
}

} // namespace LaidOutTextFlags

bool LaidOutText::Keepable(const QPainter* painter, int flags, const QString& text)
{
    if ((flags & ~LaidOutTextFlags::Kept) != 0 || painter->layoutDirection() == Qt::RightToLeft || text.isEmpty())
        return false;
    const QFont& font = painter->font();
    if (font.underline() || font.strikeOut() || font.overline())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || u == '\t' || u == '&' || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

bool LaidOutText::SameAsLast(const QPainter* painter, int flags, const QString& text) const
{
    return flags == m_Flags && text == m_Text && painter->layoutDirection() == m_Direction
        && painter->font() == m_Font;
}

void LaidOutText::Keep(QPainter* painter)
{
    const QTextOption option = LaidOutTextFlags::LineOption(painter);
    QTextLayout layout(m_Text, m_Font, painter->device());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    layout.endLayout();
    m_Height = line.height();
    m_Advance = line.horizontalAdvance();
    m_Width = line.naturalTextWidth();
    m_Glyphs = QStaticText(m_Text);
    m_Glyphs.setTextFormat(Qt::PlainText);
    m_Glyphs.setTextOption(option);
    m_Glyphs.prepare(painter->transform(), m_Font);
    m_Kept = true;
}

void LaidOutText::Draw(QPainter* painter, const QRectF& rect, int flags, const QString& text)
{
    if (!Keepable(painter, flags, text)) {
        m_Kept = false;
        m_Text.clear();
        painter->drawText(rect, flags, text);
        return;
    }
    if (!SameAsLast(painter, flags, text)) {
        // seen once: drawn directly, kept if it comes again
        m_Text = text;
        m_Font = painter->font();
        m_Flags = flags;
        m_Direction = painter->layoutDirection();
        m_Kept = false;
        painter->drawText(rect, flags, text);
        return;
    }
    if (!m_Kept)
        Keep(painter);
    // drawText's placement of one line: the line's height and advance
    // against the rectangle, clipped to it when the text overflows.
    qreal x = 0, y = 0, boundsX = 0;
    if (flags & Qt::AlignBottom)
        y = rect.height() - m_Height;
    else if (flags & Qt::AlignVCenter)
        y = (rect.height() - m_Height) / 2;
    if (flags & Qt::AlignRight) {
        x = rect.width() - m_Advance;
        boundsX = rect.width() - m_Width;
    } else if (flags & Qt::AlignHCenter) {
        x = (rect.width() - m_Advance) / 2;
        boundsX = (rect.width() - m_Width) / 2;
    }
    const QRectF bounds(rect.x() + boundsX, rect.y() + y, m_Width, m_Height);
    const bool clip = !(flags & Qt::TextDontClip) && !rect.contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    painter->drawStaticText(QPointF(rect.x() + x, rect.y() + y), m_Glyphs);
    if (clip)
        painter->restore();
}
