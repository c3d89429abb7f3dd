#include "StateLooks.h"

#include "PaintLamp.h"
#include "StreamRead.h"

namespace StateLooks {

// A look is at least its flags, position, margin, two colours, a brush,
// the alignment, the text mode and two list counts.
constexpr int MinLookBytes = 40;

bool CountFits(QDataStream& stream, int count, int minBytesEach)
{
    return count >= 0 && StreamRead::CountFits(stream, quint64(count), minBytesEach);
}

void Read(QDataStream& stream, int count, std::vector<HeldLook>& looks)
{
    looks.clear();
    if (!CountFits(stream, count, MinLookBytes))
        return;
    looks.reserve(size_t(count));
    for (int i = 0; i < count && stream.status() == QDataStream::Ok; ++i)
        looks.emplace_back(new PaintLamp(stream));
    if (stream.status() != QDataStream::Ok)
        looks.clear();
}

int SetBitState(quint64 value, int count, int limitBits)
{
    for (int i = 0; i < count && i < limitBits; ++i) {
        if (value == (quint64(1) << i))
            return i;
    }
    return -1;
}

} // namespace StateLooks
