#pragma once
// One recipe value as the operator reads and types it: the words of an
// element's value in a group's data list shown as text by the element's
// data type, and a typed text stored back into those words. Values wider
// than a word are low word first; a text element of L bytes holds its GBK
// bytes two a word, the first byte in the low half, zero-padded to L.
// Type codes: 0 u16, 1 u32, 2 s16, 3 s32, 4 BCD16, 5 BCD32, 6 float, 8 text.
#include <QList>
#include <QString>

class RecipeValueText
{
public:
    RecipeValueText() = delete;

    // Words a value of the type takes; 0 for codes without a value.
    static int Words(quint8 type, int textBytes);
    // The value starting at data word index; "0" for codes without a value
    // and for a value that would reach past the end of data.
    static QString Text(const QList<quint16>& data, int index, quint8 type, int textBytes, int decimals);
    // Stores text as the type from data word index. False, and nothing
    // changes, when the text does not convert or the value would reach past
    // the end of data. A text element's text becomes what was kept.
    static bool Store(QList<quint16>& data, int index, quint8 type, int textBytes, QString& text);
};
