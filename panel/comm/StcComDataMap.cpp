#include "StcComDataMap.h"

#include "ImageDeliveries.h"
#include "RegisterMemory.h"

#include <QIODevice>
#include <QReadLocker>
#include <QWriteLocker>

namespace StcComDataMapImage {

// The 16-bit value whose low byte is image byte b (the caller checked both bytes).
quint16 ByteWord(int b)
{
    return quint16(ComImageByte(b) | (quint16(ComImageByte(b + 1)) << 8));
}

void SetByteWord(int b, quint16 value)
{
    SetComImageByte(b, quint8(value & 0xFF));
    SetComImageByte(b + 1, quint8(value >> 8));
}

bool HasWords(int first, int count)
{
    return qint64(first) + count <= qint64(g_ComWord.size());
}

} // namespace StcComDataMapImage

bool StcComDataMap::InByteRange() const
{
    return InSiemensRange(ImageAddr);
}

void StcComDataMap::WordWrite(const QList<unsigned short>& values) const
{
    StoreValues(values, 0, 1, values.size());
}

void StcComDataMap::WordWrite(const QList<unsigned short>& answer, int from, int step) const
{
    const int held = from < answer.size() ? (answer.size() - from + step - 1) / step : 0;
    StoreValues(answer, from, step, qMin<int>(WordCount, held));
}

void StcComDataMap::StoreValues(const QList<unsigned short>& values, int from, int step, int n) const
{
    if (InByteRange()) {
        if (!ComImageHasBytes(ImageAddr, 2 * n))
            return;
        for (int i = 0; i < n; ++i)
            StcComDataMapImage::SetByteWord(ImageAddr + 2 * i, values.at(from + i * step));
        ImageDeliveries::Mark(ImageAddr, 2 * n, true);
        return;
    }
    if (!StcComDataMapImage::HasWords(ImageAddr, n))
        return;
    for (int i = 0; i < n; ++i)
        StoreWord(g_ComWord[size_t(ImageAddr) + i], values.at(from + i * step));
    ImageDeliveries::Mark(ImageAddr, n);
}

void StcComDataMap::NotePolled() const
{
    // a bit entry fills the words its bits reach, a word entry its words
    int words = WordCount;
    if (BitMode == 2)
        words = ((BitNo & 15) + WordCount + 15) / 16;
    else if (BitMode == 1 || BitMode == 3)
        words = 1;
    ImageDeliveries::NotePolled(ImageAddr, InByteRange() ? 2 * words : words);
}

void StcComDataMap::WordRead(QList<unsigned short>& values) const
{
    QReadLocker lock(&g_ComDateLock);
    const int n = WordCount;
    if (InByteRange()) {
        if (!ComImageHasBytes(ImageAddr, 2 * n))
            return;
        // Byte-addressed areas hold the device's bytes most significant first.
        for (int i = 0; i < n; ++i) {
            const int b = ImageAddr + 2 * i;
            values.append(quint16((quint16(ComImageByte(b)) << 8) | ComImageByte(b + 1)));
        }
        return;
    }
    if (!StcComDataMapImage::HasWords(ImageAddr, n))
        return;
    for (int i = 0; i < n; ++i)
        values.append(g_ComWord[size_t(ImageAddr) + i]);
}

void StcComDataMap::BitWrite(bool value) const
{
    const quint16 mask = BitMask();
    if (IsByteAddressedBit()) {
        if (!ComImageHasBytes(ImageAddr, 2))
            return;
        const quint16 word = StcComDataMapImage::ByteWord(ImageAddr);
        StcComDataMapImage::SetByteWord(ImageAddr, value ? quint16(word | mask) : quint16(word & ~mask));
        ImageDeliveries::MarkBits(ImageAddr, mask, true);
        return;
    }
    if (!StcComDataMapImage::HasWords(ImageAddr, 1))
        return;
    quint16& word = g_ComWord[ImageAddr];
    StoreWord(word, value ? quint16(word | mask) : quint16(word & ~mask));
    ImageDeliveries::MarkBits(ImageAddr, mask);
}

void StcComDataMap::ShowDelivered() const
{
    // A bit of its own, or a bit inside a word: only that bit goes back, the
    // word's other bits belong to other registers.
    if (BitMode == 3 || (BitMode == 2 && IsByteAddressedBit()))
        ImageDeliveries::ShowDelivered(ImageAddr, 2, BitMask(), true);
    else if (BitMode == 1 || BitMode == 2)
        ImageDeliveries::ShowDelivered(ImageAddr, 1, BitMask());
    else if (InByteRange())
        ImageDeliveries::ShowDelivered(ImageAddr, 2 * WordCount, 0xFFFF, true);
    else
        ImageDeliveries::ShowDelivered(ImageAddr, WordCount, 0xFFFF);
}

void StcComDataMap::KeepSent(const QList<unsigned short>& sent) const
{
    QWriteLocker lock(&g_ComDateLock);
    const quint16 mask = BitMask();
    if (BitMode == 2) {
        ImageDeliveries::KeepBits(ImageAddr, sent.value(0) ? mask : 0, mask, IsByteAddressedBit());
        return;
    }
    if (BitMode == 1 || BitMode == 3) {
        ImageDeliveries::KeepBits(ImageAddr, sent.value(0), mask, BitMode == 3);
        return;
    }
    const bool bytes = InByteRange();
    for (int i = 0; i < sent.size() && i < WordCount; ++i) {
        // WordRead gives the lower byte of a byte range as the high one
        const quint16 v = sent.at(i);
        if (bytes)
            ImageDeliveries::KeepBits(ImageAddr + 2 * i, quint16((v >> 8) | (v << 8)), 0xFFFF, true);
        else
            ImageDeliveries::KeepBits(ImageAddr + i, v, 0xFFFF);
    }
}

bool StcComDataMap::BitRead() const
{
    QReadLocker lock(&g_ComDateLock);
    if (!StcComDataMapImage::HasWords(ImageAddr, 1))
        return false;
    return (g_ComWord[ImageAddr] & BitMask()) != 0;
}

bool StcComDataMap::WordBitCompare(QList<unsigned short>& deviceWord, unsigned short value) const
{
    if (deviceWord.size() != 1)
        return false;
    QWriteLocker lock(&g_ComDateLock);
    // In a byte-addressed word the value arrives in the device's byte order.
    const quint16 wanted = BitMode == 3 ? quint16((value >> 8) | (value << 8)) : value;
    return WordBitCompareTo(deviceWord, quint16(wanted & BitMask()));
}

bool StcComDataMap::WordBitCompare(QList<unsigned short>& deviceWord) const
{
    if (deviceWord.size() != 1)
        return false;
    QWriteLocker lock(&g_ComDateLock);
    quint16 image = 0;
    if (BitMode == 3) {
        if (!ComImageHasBytes(ImageAddr, 2))
            return false;
        image = StcComDataMapImage::ByteWord(ImageAddr);
    } else {
        if (!StcComDataMapImage::HasWords(ImageAddr, 1))
            return false;
        image = g_ComWord[ImageAddr];
    }
    return WordBitCompareTo(deviceWord, quint16(image & BitMask()));
}

bool StcComDataMap::WordBitCompareTo(QList<unsigned short>& deviceWord, quint16 wanted) const
{
    const bool byteWord = BitMode == 3;
    if (byteWord ? !ComImageHasBytes(ImageAddr, 2) : !StcComDataMapImage::HasWords(ImageAddr, 1))
        return false;
    const quint16 mask = BitMask();
    const quint16 device = deviceWord.at(0);
    // The device's bit as it was just read is what a dropped write shows
    // again, not the one of an older answer.
    ImageDeliveries::KeepBits(ImageAddr, device, mask, byteWord);
    if (wanted == (device & mask)) {
        // The device already holds the bit: the image takes the device's word.
        if (byteWord)
            StcComDataMapImage::SetByteWord(ImageAddr, device);
        else
            StoreWord(g_ComWord[ImageAddr], device);
        return false;
    }
    const quint16 changed = wanted ? quint16(device | mask) : quint16(device & ~mask);
    deviceWord[0] = changed;
    // Both bytes: a bit of the odd byte lies in the high one, and the other
    // bits of either byte are the device's, just read.
    if (byteWord)
        StcComDataMapImage::SetByteWord(ImageAddr, changed);
    else
        StoreWord(g_ComWord[ImageAddr], changed);
    return true;
}

void StcComDataMap::ReadList(QDataStream& stream, QList<StcComDataMap>& map)
{
    map.clear();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    // Poll lists index a map with 16-bit numbers; a seekable stream must also
    // still hold every entry.
    qint64 room = 65536;
    const QIODevice* device = stream.device();
    if (device && !device->isSequential())
        room = qMin<qint64>(room, device->bytesAvailable() / StreamSize);
    if (count > quint64(room)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    map.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        StcComDataMap entry;
        stream >> entry;
        if (stream.status() != QDataStream::Ok) {
            map.clear();
            return;
        }
        map.append(entry);
    }
}

QDataStream& operator>>(QDataStream& stream, StcComDataMap& entry)
{
    qint8 regCode = 0;
    qint8 wordCount = 0;
    qint16 devAddr = 0;
    qint16 imageAddr = 0;
    stream >> entry.IndirectStation >> entry.Station >> regCode >> entry.BitMode >> wordCount
           >> entry.BitNo >> devAddr >> imageAddr;
    entry.RegCode = quint8(regCode);
    entry.WordCount = quint8(wordCount);
    entry.DevAddr = quint16(devAddr);
    entry.ImageAddr = quint16(imageAddr);
    return stream;
}
