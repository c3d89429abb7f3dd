#include "StcTextStyle.h"

#include "StreamRead.h"
#include "Utility.h"

StcTextStyle::StcTextStyle()
    : font(Utility::GetDefaultFont())
    , color(Qt::black)
{
    font.setPixelSize(25);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
}

int StcTextStyle::SaveToStream(QDataStream& s) const
{
    s << font.family();
    s << qint8(font.pixelSize());
    s << bool(font.weight() > 57);
    s << bool(font.style() != QFont::StyleNormal);
    s << font.underline();
    s << color;
    s << qint8(letterSpacing);
    s << qint8(Utility::AlignToIndex(alignment));
    return 0;
}

int StcTextStyle::LoadFromStream(QDataStream& s)
{
    QString family;
    quint8 pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor textColor;
    quint8 spacing = 0;
    qint8 alignIndex = 0;
    s >> family >> pixelSize >> bold >> italic >> underline >> StreamRead::Checked(textColor) >> spacing
      >> alignIndex;
    if (s.status() != QDataStream::Ok)
        return 0;

    font.setFamily(Utility::ReplaceLostFontFamily(family));
    // A zero size is no size; the font keeps the one it had.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setWeight(bold ? 75 : 50);
    font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(underline);
    color = textColor;
    letterSpacing = spacing;
    alignment = Utility::IndexToAlign(alignIndex);
    return 0;
}
