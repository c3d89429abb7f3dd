#include "ImageDeliveries.h"

#include "RegisterMemory.h"

#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_map>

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
// The count of each address's last delivery of all its bits at once (a
// word or byte answer), and, apart, of its single bits where a bit answer
// delivered only some: bits of several read blocks share an address, and
// one block's answer delivers none of the others' bits. Few addresses hold
// bits, so those are kept by address.
quint64 s_Whole[Addresses] = {};
std::unordered_map<int, std::array<quint64, 16>> s_Bits;
// the addresses a read map holds
std::bitset<Addresses> s_Polled;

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
        s_Marks[a] = now;
        // whether a bit of it comes for the first time
        bool before = s_Whole[a] != 0;
        const quint16 m = MaskAt(mask, i, bytes);
        if (m == (bytes ? 0xFF : 0xFFFF)) {
            s_Whole[a] = now;
        } else if (m != 0) {
            std::array<quint64, 16>& bits = s_Bits[a];
            bool each = true;
            for (int b = 0; b < 16; ++b) {
                if (m & (1u << b)) {
                    each = each && bits[size_t(b)] != 0;
                    bits[size_t(b)] = now;
                }
            }
            before = before || each;
        } else {
            // none of its bits is in the mask
            before = true;
        }
        if (!InImage(a, bytes))
            continue;
        Keep(a, m, ImageAt(a, bytes));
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

bool ImageDeliveries::BitSince(int address, int bit, bool bytes, quint64 since)
{
    using namespace ImageDeliveriesMarks;
    // the bit lies at the address and in the bit of it where MarkBits lays
    // out its mask
    const quint16 mask = quint16(1u << (bit & 15));
    for (int i = 0; i < (bytes ? 2 : 1); ++i) {
        const quint16 m = MaskAt(mask, i, bytes);
        if (m == 0)
            continue;
        const int a = address + i;
        if (a < 0 || a >= Addresses)
            return false;
        if (s_Whole[a] > since)
            return true;
        const auto found = s_Bits.find(a);
        return found != s_Bits.end() && found->second[size_t(qCountTrailingZeroBits(m))] > since;
    }
    return false;
}

void ImageDeliveries::NotePolled(int address, int count)
{
    using namespace ImageDeliveriesMarks;
    for (int a = qMax(address, 0); a < address + count && a < Addresses; ++a)
        s_Polled.set(size_t(a));
}

bool ImageDeliveries::Polled(int address, int count)
{
    using namespace ImageDeliveriesMarks;
    for (int a = qMax(address, 0); a < address + count && a < Addresses; ++a) {
        if (s_Polled.test(size_t(a)))
            return true;
    }
    return false;
}

void ImageDeliveries::Clear()
{
    using namespace ImageDeliveriesMarks;
    s_Polled.reset();
    // the count goes on: a mark taken before stays a moment in the past
    std::fill(s_Marks, s_Marks + Addresses, quint64(0));
    std::fill(s_Whole, s_Whole + Addresses, quint64(0));
    s_Bits.clear();
    std::fill(s_Values, s_Values + Addresses, quint16(0));
}
