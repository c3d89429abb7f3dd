#include "KeptFonts.h"

#include "KeptDecodings.h"

#include <QDataStream>

namespace KeptFontsTable {

// A font's record is its family and style names and some thirty bytes; a
// longer one (a long family name) is read each time.
constexpr int MaxFontBytes = 512;
constexpr int Kept = 128;

KeptDecodings<QFont>& Fonts()
{
    static KeptDecodings<QFont> fonts(Kept, MaxFontBytes);
    return fonts;
}

} // namespace KeptFontsTable

void KeptFonts::Read(QDataStream& stream, QFont& font)
{
    KeptDecodings<QFont>& fonts = KeptFontsTable::Fonts();
    if (fonts.CopyKept(stream, font))
        return;
    const qint64 start = fonts.Start(stream);
    stream >> font;
    fonts.Keep(stream, start, font);
}

QDataStream& operator>>(QDataStream& stream, KeptFonts::FontValue font)
{
    KeptFonts::Read(stream, font.value);
    return stream;
}
