#include "ImageWrites.h"

#include <atomic>

namespace {

constexpr int AddressCount = 0x10000;

std::atomic<quint32> s_Count {0};
// the count of each address's last write; 0: never written
quint32 s_Marks[AddressCount] = {};
// writes marked and not queued yet, per address
std::atomic<quint16> s_Held[AddressCount] = {};
// writes marked and not queued yet, counted after (and uncounted after) their addresses
std::atomic<quint32> s_HeldWrites {0};

} // namespace

quint32 ImageWrites::Now()
{
    return s_Count.load();
}

ImageWrites::Range ImageWrites::Mark(int address, int count)
{
    const quint32 now = ++s_Count;
    for (int a = qMax(address, 0); a < address + count && a < AddressCount; ++a) {
        s_Marks[a] = now;
        ++s_Held[a];
    }
    ++s_HeldWrites;
    return {address, count, true};
}

void ImageWrites::Queued(const Range& range)
{
    for (int a = qMax(range.address, 0); a < range.address + range.count && a < AddressCount; ++a)
        --s_Held[a];
    if (range.held)
        --s_HeldWrites;
}

bool ImageWrites::AnyUnqueued()
{
    return s_HeldWrites.load() != 0;
}

bool ImageWrites::Unqueued(int address, int count)
{
    for (int a = qMax(address, 0); a < address + count && a < AddressCount; ++a) {
        if (s_Held[a].load() != 0)
            return true;
    }
    return false;
}

bool ImageWrites::WrittenSince(int address, int count, quint32 since)
{
    for (int a = qMax(address, 0); a < address + count && a < AddressCount; ++a) {
        // a difference, so that the count may wrap
        if (qint32(s_Marks[a] - since) > 0)
            return true;
    }
    return false;
}
