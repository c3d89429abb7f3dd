#pragma once
#include <QTextCodec>

// The "local 8-bit" code page of stored files and panel records. It is GBK
// whatever the locale of the machine running the editor: the panel reads
// these bytes as GBK.
inline QTextCodec* LocalCodec()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}
