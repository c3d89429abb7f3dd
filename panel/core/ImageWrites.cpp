#include "ImageWrites.h"

#include <atomic>

namespace {

constexpr int AddressCount = 0x10000;

std::atomic<quint32> s_Count {0};
// the count of each address's last write; 0: never written
quint32 s_Marks[AddressCount] = {};

} // namespace

quint32 ImageWrites::Now()
{
    return s_Count.load();
}

void ImageWrites::Mark(int address, int count)
{
    const quint32 now = ++s_Count;
    for (int a = qMax(address, 0); a < address + count && a < AddressCount; ++a)
        s_Marks[a] = now;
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
