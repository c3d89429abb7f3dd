#pragma once
// How the number display and the number input turn their settings into
// what the editor shows and the panel record carries: the digits the
// editor draws, the number base the panel reads a value in, the display
// formats and digit limits a data type allows, and the input limits the
// panel's keyboard checks against.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class NumberFormat
{
public:
    NumberFormat() = delete;

    // The editor's sample: "8" for each whole digit, then "." and "8" for
    // each fraction digit; `total` asterisks in password mode.
    static QString SampleText(int total, int fraction, bool password = false);
    // The number base the panel reads a value of `dataType` shown in
    // `showFormat`: 9 (BCD) for the BCD types whatever the format, else 2,
    // 8 or 16 for the binary, octal and hexadecimal formats and 10 for the
    // others.
    static int Radix(quint8 dataType, quint8 showFormat);
    // Whether `showFormat` shows fraction digits: the decimal and float
    // formats only. No format (255, the dialogs' list emptied while the
    // data type changes) has none, so a new data type starts without them.
    static bool AllowsFraction(quint8 showFormat);
    // The display formats (EnumShowFormat codes) a data type offers, the
    // first being the default; codes beyond the float type count as 0.
    static QList<quint8> Formats(quint8 dataType);
    // The most digits a value of the data type has.
    static int MaxDigits(quint8 dataType);
    // The constant range of the data type as [lower, upper] texts.
    static QStringList Range(quint8 dataType);

    // A limit of the panel's keyboard: the value `text` of `dataType`,
    // scaled (value x gain + offset) when `scaled`. BCD values are
    // converted to their BCD code (scaled ones rounded first, halves
    // upward) and given as 64-bit integers; scaled values of the other
    // types as doubles, unscaled floats as doubles and the other unscaled
    // values as 64-bit integers.
    static QVariant InputLimit(quint8 dataType, const QString& text, bool scaled, const QString& gain,
                               const QString& offset);
};
