/*
 * Builds a move function from its record and gives the functions their common register reads.
 * NewMoveFnc reads the type byte and hands the stream to the matching constructor, which takes the
 * body from where the type ended; the track constructors pass it on to ReadPoints. Later the
 * functions placed by a single register get their number from ReadByClass, and Came answers for
 * Delivered.
 */
#include "moves/BaseMoveFnc.h"

#include "BcdDigits.h"
#include "DataAccess.h"
#include "StreamRead.h"
#include "moves/Movefnc_DataAnimat.h"
#include "moves/Movefnc_OneWay.h"
#include "moves/Movefnc_TimeAnimat.h"
#include "moves/Movefnc_XY.h"

#include <QDataStream>

BaseMoveFnc::~BaseMoveFnc() = default;

bool BaseMoveFnc::Came(const StcRegTriple& reg, int words)
{
    // With 0 words the attribute gives the width; the X-Y move passes its own count because it
    // reads two values.
    const int n = words > 0 ? words : RegAttr::Words(reg.attribute);
    if (m_Answer.Came({{reg, n}}))
        return true;
    // read all the same, so that the screen follows the registers and
    // refreshes the object at their first delivery
    QList<unsigned short> read;
    DataListRead<unsigned short>(reg.address, reg.attribute, n, read);
    return false;
}

namespace {

// An unsigned register as the number its BCD digits stand for, where it
// holds them.
template<typename T>
T ReadDigits(const StcRegTriple& reg)
{
    return BcdDigits<T>(reg.attribute).Plain(DataRead<T>(reg.address, reg.sendCode, reg.attribute));
}

} // namespace

// The 64-bit result holds all four classes without wrapping: 4000000000 of class 2 stays positive.
// On false, *value is left as it was.
bool BaseMoveFnc::ReadByClass(const StcRegTriple& reg, qint64* value)
{
    switch (RegAttr::ValueClass(reg.attribute)) {
    case 0: *value = ReadDigits<unsigned short>(reg); return true;
    case 1: *value = DataRead<short>(reg.address, reg.sendCode, reg.attribute); return true;
    case 2: *value = ReadDigits<unsigned int>(reg); return true;
    case 3: *value = DataRead<int>(reg.address, reg.sendCode, reg.attribute); return true;
    default: return false;
    }
}

void MoveFnc::ReadPoints(QDataStream& stream, QList<QPoint>& points)
{
    points.clear();
    quint32 count = 0;
    stream >> count;
    // a point is two 32-bit numbers
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, count, 8, MaxPoints))
        return;
    for (quint32 i = 0; i < count; ++i) {
        QPoint point;
        stream >> point;
        if (stream.status() != QDataStream::Ok)
            return;
        // Appended only after the status check, so a stream that breaks off leaves the whole
        // points before the break and no half-read one.
        points << point;
    }
}

void NewMoveFnc(QDataStream& stream, BaseMoveFnc*& move, qint8* type)
{
    move = nullptr;
    qint8 moveType = -1;
    stream >> moveType;
    if (type)
        *type = moveType;
    if (stream.status() != QDataStream::Ok)
        return;
    switch (moveType) {
    case MoveFnc::DataAnimation: move = new Movefnc_DataAnimat(stream); break;
    case MoveFnc::TimeAnimation: move = new Movefnc_TimeAnimat(stream); break;
    case MoveFnc::OneWay: move = new Movefnc_OneWay(stream); break;
    case MoveFnc::XY: move = NewXYMove(stream); break;
    // The status stays Ok here, which lets SpcMove tell an unknown type from a damaged record.
    default: break;
    }
}
