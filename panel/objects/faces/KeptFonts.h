#pragma once
// Fonts of object records, read as Qt's reader reads them. Qt reads a font
// field by field, a dozen of them, and makes its private part anew each
// time; the fonts of a screen's objects are of a few kinds, on the screen
// and on the screens shown again, so a font whose bytes were read before
// in the run is copied from the font read then (KeptDecodings). GUI thread
// only.
//     stream >> a >> KeptFonts::Font(m_Font) >> b;
#include <QFont>

class QDataStream;

namespace KeptFonts {

// stream >> font, through the fonts kept.
void Read(QDataStream& stream, QFont& font);

struct FontValue
{
    QFont& value;
};

inline FontValue Font(QFont& font)
{
    return {font};
}

} // namespace KeptFonts

QDataStream& operator>>(QDataStream& stream, KeptFonts::FontValue font);
