#include "charts/KeptPens.h"

#include "StreamRead.h"
#include "faces/KeptDecodings.h"

#include <QDataStream>

namespace KeptPensTable {

// A pen's record with a solid brush takes some thirty bytes; one with a
// long dash pattern or a picture for a brush is read each time.
constexpr int MaxPenBytes = 256;
constexpr int Kept = 64;

KeptDecodings<QPen>& Pens()
{
    static KeptDecodings<QPen> pens(Kept, MaxPenBytes);
    return pens;
}

} // namespace KeptPensTable

QDataStream& operator>>(QDataStream& stream, KeptPens::PenValue pen)
{
    KeptDecodings<QPen>& pens = KeptPensTable::Pens();
    if (pens.CopyKept(stream, pen.value))
        return stream;
    const qint64 start = pens.Start(stream);
    stream >> StreamRead::Checked(pen.value);
    pens.Keep(stream, start, pen.value);
    return stream;
}
