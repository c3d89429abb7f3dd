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
    KeptFontsTable::Fonts().ReadThrough(stream, font, [](QDataStream& from, QFont& to) { from >> to; });
}

QDataStream& operator>>(QDataStream& stream, KeptFonts::FontValue font)
{
    KeptFonts::Read(stream, font.value);
    return stream;
}
