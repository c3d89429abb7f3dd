#include "ImageDeliveries.h"

#include <algorithm>

namespace ImageDeliveriesMarks {

constexpr int Addresses = 0x10000;

// the count of each address's last delivery; 0: never delivered. 64 bits,
// so that no count wraps while the panel runs.
quint64 s_Marks[Addresses] = {};
quint64 s_Deliveries = 0;

} // namespace ImageDeliveriesMarks

void ImageDeliveries::Mark(int address, int count)
{
    const quint64 now = ++ImageDeliveriesMarks::s_Deliveries;
    for (int a = qMax(address, 0); a < address + count && a < ImageDeliveriesMarks::Addresses; ++a)
        ImageDeliveriesMarks::s_Marks[a] = now;
}

quint64 ImageDeliveries::Now()
{
    return ImageDeliveriesMarks::s_Deliveries;
}

bool ImageDeliveries::Since(int address, int count, quint64 since)
{
    if (address < 0 || count <= 0 || address + count > ImageDeliveriesMarks::Addresses)
        return false;
    for (int a = address; a < address + count; ++a) {
        if (ImageDeliveriesMarks::s_Marks[a] <= since)
            return false;
    }
    return true;
}

void ImageDeliveries::Clear()
{
    // the count goes on: a mark taken before stays a moment in the past
    quint64* marks = ImageDeliveriesMarks::s_Marks;
    std::fill(marks, marks + ImageDeliveriesMarks::Addresses, quint64(0));
}
