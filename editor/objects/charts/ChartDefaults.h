#pragma once
// What the charts' defaults are made of: addresses in the panel's own
// memory and the colours of the six curves.
#include "StcAddr.h"

#include <QColor>

namespace ChartDefaults {

// A word "HW<word>" or a bit "HW_Bit<bit>" of the panel's memory.
inline StcAddr PanelAddr(bool word, const QString& text)
{
    StcAddr addr;
    addr.wordFlag = word;
    addr.regName = word ? QStringLiteral("HW") : QStringLiteral("HW_Bit");
    addr.addrText = text;
    return addr;
}

// Curves 1 to 6: black, red, green, lavender, teal, violet.
inline QColor CurveColour(int curve)
{
    static const QColor colours[] = {Qt::black,           Qt::red,          QColor(0, 169, 0),
                                     QColor(133, 133, 198), QColor(0, 169, 169), QColor(181, 121, 181)};
    return colours[qBound(0, curve, 5)];
}

// The axis and grid area's light yellow, the grid lines' brown.
inline QColor AreaColour()
{
    return QColor(255, 255, 224);
}
inline QColor GridColour()
{
    return QColor(165, 42, 42);
}

} // namespace ChartDefaults
