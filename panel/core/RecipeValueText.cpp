/*
 * Formats register words as text and stores typed text back into them. Text and Store both take
 * the value's size from Words and check it against the list before touching the data. Store leaves
 * parsing to RecipeCsvImport::AppendField, so typed and imported values obey the same limits.
 */
#include "RecipeValueText.h"

#include "DataAccess.h"
#include "RecipeCsvImport.h"

#include <QTextCodec>
#include <cstring>

int RecipeValueText::Words(quint8 type, int textBytes)
{
    switch (type) {
    case 0:
    case 2:
    case 4:
        return 1;
    case 1:
    case 3:
    case 5:
    case 6:
        return 2;
    case 8:
        // Rounds up, so 5 bytes take 3 words; a negative length counts as 0 and thus as no value.
        return (qMax(textBytes, 0) + 1) / 2;
    default:
        return 0;
    }
}

QString RecipeValueText::Text(const QList<quint16>& data, int index, quint8 type, int textBytes, int decimals)
{
    const int words = Words(type, textBytes);
    if (words == 0 || index < 0 || index + words > data.size())
        return QStringLiteral("0");
    const quint16 low = data.at(index);
    // The size test keeps a one-word value at the end of the list from reading past it.
    const quint32 wide = words >= 2 ? quint32(low) | quint32(data.at(index + 1)) << 16 : low;
    bool ok = true;
    switch (type) {
    case 0:
        return QString::number(low);
    case 1:
        return QString::number(wide);
    case 2:
        return QString::number(qint16(low));
    case 3:
        return QString::number(qint32(wide));
    case 4:
        return QString::number(BcdFromDec<unsigned short>(low, &ok));
    case 5:
        return QString::number(BcdFromDec<unsigned int>(wide, &ok));
    case 6: {
        float value = 0;
        std::memcpy(&value, &wide, sizeof value);
        return QString::number(double(value), 'f', decimals);
    }
    default: {
        // all of the text's bytes (the last word of an odd length holds one)
        QByteArray bytes;
        for (int w = 0; w < words; ++w)
            bytes.append(char(data.at(index + w) & 0xFF)).append(char(data.at(index + w) >> 8));
        bytes.truncate(textBytes);
        const int end = bytes.indexOf('\0');
        return QTextCodec::codecForName("GBK")->toUnicode(end < 0 ? bytes : bytes.left(end));
    }
    }
}

bool RecipeValueText::Store(QList<quint16>& data, int index, quint8 type, int textBytes, QString& text)
{
    const int words = Words(type, textBytes);
    if (words == 0 || index < 0 || index + words > data.size())
        return false;
    // Converted into a separate list first, so a refused text leaves data untouched.
    QList<quint16> value;
    if (!RecipeCsvImport::AppendField(text, type, textBytes, words, value))
        return false;
    for (int w = 0; w < words; ++w)
        data[index + w] = value.at(w);
    // Text may have been cut: "ABCDEF" in 4 bytes comes back as "ABCD". Other types keep the text
    // as typed.
    if (type == 8)
        text = Text(data, index, type, textBytes, 0);
    return true;
}
