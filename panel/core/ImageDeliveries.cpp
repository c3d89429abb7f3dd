#include "ImageDeliveries.h"

#include "RegisterMemory.h"

#include <algorithm>

namespace ImageDeliveriesMarks {

constexpr int Addresses = 0x10000;

// the count of each address's last delivery; 0: never delivered. 64 bits,
// so that no count wraps while the panel runs.
quint64 s_Marks[Addresses] = {};
// what the device was last known to hold at the address (a byte at a byte
// address): delivered, read before a bit write, or written and confirmed;
// 0, the image's start, where it never told
quint16 s_Values[Addresses] = {};
quint64 s_Deliveries = 0;

bool InImage(int address, bool bytes)
{
    return address >= 0 && address < Addresses
           && (bytes ? ComImageHasBytes(address, 1) : size_t(address) < g_ComWord.size());
}

quint16 ImageAt(int address, bool bytes)
{
    return bytes ? ComImageByte(address) : g_ComWord[size_t(address)];
}

void SetImageAt(int address, bool bytes, quint16 value)
{
    if (bytes)
        SetComImageByte(address, quint8(value));
    else
        StoreWord(g_ComWord[size_t(address)], value);
}

// The bits of a word's mask (or value) that fall on the i-th address from
// the first.
quint16 MaskAt(quint16 mask, int i, bool bytes)
{
    return bytes ? quint16((i & 1 ? mask >> 8 : mask) & 0xFF) : mask;
}

void Keep(int a, quint16 mask, quint16 value)
{
    s_Values[a] = quint16((s_Values[a] & ~mask) | (value & mask));
}

void MarkMasked(int address, int count, quint16 mask, bool bytes)
{
    const quint64 now = ++s_Deliveries;
    bool first = false;
    for (int i = 0; i < count; ++i) {
        const int a = address + i;
        if (a < 0 || a >= Addresses)
            continue;
        const bool before = s_Marks[a] != 0;
        s_Marks[a] = now;
        if (!InImage(a, bytes))
            continue;
        Keep(a, MaskAt(mask, i, bytes), ImageAt(a, bytes));
        if (!before) {
            // A screen shows nothing of a register until its first
            // delivery, and refreshes only the readers of words that
            // changed: a first 0 into the image's 0 is a change to them.
            ChangedRegisters::NoteWord(ChangedRegisters::Image, quint16(bytes ? a / 2 : a));
            first = true;
        }
    }
    if (first)
        CountRegisterChange();
}

} // namespace ImageDeliveriesMarks

void ImageDeliveries::Mark(int address, int count, bool bytes)
{
    ImageDeliveriesMarks::MarkMasked(address, count, 0xFFFF, bytes);
}

void ImageDeliveries::MarkBits(int address, quint16 mask, bool bytes)
{
    ImageDeliveriesMarks::MarkMasked(address, bytes ? 2 : 1, mask, bytes);
}

void ImageDeliveries::KeepBits(int address, quint16 value, quint16 mask, bool bytes)
{
    using namespace ImageDeliveriesMarks;
    for (int i = 0; i < (bytes ? 2 : 1); ++i) {
        const int a = address + i;
        if (InImage(a, bytes))
            Keep(a, MaskAt(mask, i, bytes), MaskAt(value, i, bytes));
    }
}

void ImageDeliveries::ShowDelivered(int address, int count, quint16 mask, bool bytes)
{
    using namespace ImageDeliveriesMarks;
    for (int i = 0; i < count; ++i) {
        const int a = address + i;
        if (!InImage(a, bytes))
            continue;
        const quint16 m = MaskAt(mask, i, bytes);
        SetImageAt(a, bytes, quint16((ImageAt(a, bytes) & ~m) | (s_Values[a] & m)));
    }
}

quint64 ImageDeliveries::Now()
{
    return ImageDeliveriesMarks::s_Deliveries;
}

bool ImageDeliveries::Since(int address, int count, quint64 since)
{
    using namespace ImageDeliveriesMarks;
    if (address < 0 || count <= 0 || address + count > Addresses)
        return false;
    for (int a = address; a < address + count; ++a) {
        if (s_Marks[a] <= since)
            return false;
    }
    return true;
}

void ImageDeliveries::Clear()
{
    using namespace ImageDeliveriesMarks;
    // the count goes on: a mark taken before stays a moment in the past
    std::fill(s_Marks, s_Marks + Addresses, quint64(0));
    std::fill(s_Values, s_Values + Addresses, quint16(0));
}
