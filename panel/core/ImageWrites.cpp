#include "ImageWrites.h"

#include <atomic>

namespace {

constexpr int AddressCount = 0x10000;

// the count of each address's last write; 0: never written
quint32 s_Marks[AddressCount] = {};
// writes marked and not queued yet, per address
std::atomic<quint16> s_Held[AddressCount] = {};

} // namespace

std::atomic<quint32> ImageWrites::Counts::writes {0};
std::atomic<quint32> ImageWrites::Counts::held {0};

ImageWrites::Range ImageWrites::Mark(int address, int count)
{
    const quint32 now = ++Counts::writes;
    for (int a = qMax(address, 0); a < address + count && a < AddressCount; ++a) {
        s_Marks[a] = now;
        ++s_Held[a];
    }
    ++Counts::held;
    return {address, count, true};
}

void ImageWrites::Queued(const Range& range)
{
    for (int a = qMax(range.address, 0); a < range.address + range.count && a < AddressCount; ++a)
        --s_Held[a];
    if (range.held)
        --Counts::held;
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
