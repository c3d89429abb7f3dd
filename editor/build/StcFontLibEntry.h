#pragma once
#include <QFont>
#include <QString>

// One font of the panel's font library with the characters it must hold.
struct StcFontLibEntry
{
    // Family, pixel size, weight (Qt's 0 to 99 scale), style, underline and
    // letter spacing, as the object or fixed text uses it.
    QFont font;
    // The characters shown in the font: duplicates allowed, order irrelevant.
    QString text;
    // 1: the font also holds the characters 0 to 126 (it shows values typed
    // or read at run time); 0: only `text`.
    qint16 asciiMark = 0;
};
