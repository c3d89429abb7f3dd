#pragma once
// The curve and bar pens of chart records, read through the checked reader
// of pens (StreamRead). A pen is read field by field with its brush, some
// thirty bytes; the charts of a screen, and of the screens shown again,
// draw with a few pens, so a pen whose bytes were read before in the run
// is copied from the pen read then (KeptDecodings). A damaged pen is read
// (and refused) as always. GUI thread only.
//     stream >> KeptPens::Pen(m_Pen) >> b;
#include <QPen>

class QDataStream;

namespace KeptPens {

struct PenValue
{
    QPen& value;
};

inline PenValue Pen(QPen& pen)
{
    return {pen};
}

} // namespace KeptPens

QDataStream& operator>>(QDataStream& stream, KeptPens::PenValue pen);
