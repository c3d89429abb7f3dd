/*
 * Builds character sets as text, with the printable ASCII run closing the keyboard's set even when
 * its dictionary fails to open.
 */
#include "FontTextSink.h"

#include <QFile>

QString FontTextSink::PrintableAscii()
{
    QString text;
    for (char c = ' '; c <= '~'; ++c)
        text.append(QLatin1Char(c));
    return text;
}

QString FontTextSink::PinyinKeyboardText(bool* found)
{
    QFile dictionary(QStringLiteral(":/underlylib/chineselib"));
    const bool opened = dictionary.open(QIODevice::ReadOnly);
    if (found)
        *found = opened;
    QByteArray bytes = opened ? dictionary.readAll() : QByteArray();
    const int nul = bytes.indexOf('\0');
    // Without a zero byte indexOf gives -1 and all bytes stay.
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes) + PrintableAscii();
}
