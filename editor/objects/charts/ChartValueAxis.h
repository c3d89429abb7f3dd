#pragma once
#include "StcAddr.h"

#include <QFont>
#include <QString>

class FontTextSink;

// A numeric axis of a chart: the value (Y) axis of every chart and the X
// axis of the XY trend chart, which keeps no unit or digits of its own.
// Its range is fixed or, with `adjustRange`, read at run time from two
// registers of one data type.
struct ChartValueAxis
{
    // The defaults of a chart: its tick counts and the panel words of its
    // two range registers.
    ChartValueAxis(quint8 major, quint8 minor, const char* minWord, const char* maxWord);

    quint8 numMajorScale;       // major ticks, 1..10
    quint8 numMinorScale;       // minor ticks between them
    bool showScale = true;      // ticks shown
    bool showScaleLab = true;   // tick labels shown
    quint8 markFontSize = 10;   // pixel size of the tick labels
    QString unit;               // appended to every label (at most 100 characters)
    quint8 totalDigits = 4;     // kept for the panel, which does not use it
    quint8 fracDigits = 0;      // labels show the value divided by 10 to this power
    bool adjustRange = false;
    qint32 minValue = 0;
    qint32 maxValue = 1000;
    quint8 dataType = 0;        // EnumDataType of both range registers
    StcAddr minAddr;
    StcAddr maxAddr;

    // The labels' font as the panel records carry it: "Times New Roman" of
    // the mark size.
    QFont MarkFont() const { return MarkFont(markFontSize); }
    static QFont MarkFont(int pixelSize);
    // What the panel draws the marks of a chart with this Y axis in: the X
    // axis's times or numbers in the mark font of `xMarkFontSize`, this
    // axis's numbers and unit in its own.
    void FontTexts(FontTextSink& sink, int xMarkFontSize) const;
};
