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
    KeptPensTable::Pens().ReadThrough(stream, pen.value,
                                      [](QDataStream& from, QPen& to) { from >> StreamRead::Checked(to); });
    return stream;
}
