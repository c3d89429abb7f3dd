#pragma once
#include <QColor>
#include <QDataStream>
#include <QFont>

// How one text of a screen object looks: font, colour, placement in the
// object's rectangle and the extra spacing the text painters put between
// characters. Objects keep one per state and project language.
struct StcTextStyle
{
    StcTextStyle();

    QFont font;                // family, pixel size, bold, italic, underline
    QColor color;              // text colour
    int alignment = 0x84;      // Qt alignment flags, one of the nine left/centre/right x top/middle/bottom
    quint8 letterSpacing = 0;  // extra pixels between characters

    // Project stream form. Both return 0; the file reader judges the stream's
    // status. A load that fails leaves the record as it was.
    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);
};
