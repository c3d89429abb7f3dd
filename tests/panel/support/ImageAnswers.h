#pragma once
// Words of the PLC image as a device's answer stores them (delivered, as
// a poll of the channel thread marks them) and as they stand there without
// any answer (the image's own 0, a value left by a device that went
// silent, or an operator's write that did not reach the device).
#include "RegisterMemory.h"
#include "StcComDataMap.h"

#include <QList>
#include <QWriteLocker>

namespace ImageAnswers {

// The attribute word's area bits of a PLC-image register.
constexpr quint16 Plc = 1 << 7;

// A device's answer for the words from `address` on, stored by a read-map
// entry.
inline void Deliver(quint16 address, const QList<quint16>& words)
{
    StcComDataMap entry;
    entry.ImageAddr = address;
    entry.WordCount = quint8(words.size());
    QWriteLocker lock(&g_ComDateLock);
    entry.WordWrite(words);
}

// The same words put into the image by no device.
inline void Place(quint16 address, const QList<quint16>& words)
{
    QWriteLocker lock(&g_ComDateLock);
    for (int i = 0; i < words.size(); ++i)
        StoreWord(g_ComWord[size_t(address) + i], words.at(i));
}

} // namespace ImageAnswers
