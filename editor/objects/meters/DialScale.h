#pragma once
#include "RecordLayout.h"

#include <QColor>
#include <QFont>
#include <QString>

// The scale of a round dial, the meter's and the sector diagram's: its
// major and minor ticks and the numbers at the major ticks. The numbers are
// stored as whole numbers with the decimal point moved: one division by 10
// per fraction digit gives the number shown; the total digits only bound
// the fraction digits in the dialog.
struct DialScale
{
    bool showScale = true;               // ticks drawn
    QColor majorScaleColor;
    quint8 numMajorScale = 0;            // major ticks, both ends included
    QColor minorScaleColor;
    quint8 numMinorScale = 0;            // intervals between two major ticks
    bool scaleMark = true;               // numbers at the major ticks, only together with the ticks
    quint8 scaleMarkFontSize = 12;       // pixels
    QColor scaleMarkFontColor;
    float scaleMarkMinValue = 0;         // before the decimal point moves
    float scaleMarkMaxValue = 100;
    quint8 scaleMarkTotalDigits = 3;
    quint8 scaleMarkFracDigits = 0;

    // The minor intervals of the whole scale, (major - 1) x minor taken as
    // an 8-bit product, as the panel counts them.
    int Intervals() const;
    // The first and last numbers as shown.
    float MinShown() const;
    float MaxShown() const;
    // The numbers' font: "Times New Roman" at the font size.
    QFont Font() const;
    // A number's text: fixed notation with the fraction digits.
    QString Text(double value) const;

    // The project record, in the meter's and the sector diagram's order. A
    // count of 0 major or minor ticks, which no dialog makes, refuses the
    // record: the scale divides by both.
    static const RecordLayout<DialScale>& Record();
};

// The stored number with the decimal point moved left by `fracDigits`: one
// division by 10 a digit, the result kept as a float.
float ShiftedMark(float stored, int fracDigits);
