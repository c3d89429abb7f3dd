#pragma once
// A move function: where a moving graphic (SpcMove) stands. On every
// refresh it takes the object's top-left corner and moves it by its
// registers or its track; it may also give the object a state (the point
// of the track it stands on), which a face that follows its owner shows.
// Built from the record by NewMoveFnc, owned by the object. GUI thread only.
#include "FirstAnswer.h"
#include "StcRegTriple.h"

#include <QPoint>
#include <QtGlobal>

class QDataStream;

class BaseMoveFnc
{
public:
    virtual ~BaseMoveFnc();

    // Moves point (the object's current top-left corner) in place; true
    // when it changed.
    virtual bool Refresh(QPoint& point) = 0;
    // The state the object's face follows; 0 for a function without one.
    virtual quint16 Status() const { return 0; }
    // True for a function that moves with the ticks themselves (a timed
    // track), not only with its registers.
    virtual bool MovesWithTicks() const { return false; }
    // Whether the registers that place the object were delivered by their
    // device: a place of the image's 0 is none a device gave. True for a
    // function that no register places.
    virtual bool Delivered() { return true; }

protected:
    // The register read with the type of its attribute's value class (0
    // unsigned 16-bit, 1 signed 16-bit, 2 unsigned 32-bit, 3 signed
    // 32-bit); false for any other class. An unsigned register of BCD
    // digits gives the number they stand for.
    static bool ReadByClass(const StcRegTriple& reg, qint64* value);
    // Whether the register read so, or `words` words from it, came from its
    // device.
    bool Came(const StcRegTriple& reg, int words = 0);

private:
    FirstAnswer m_Answer;
};

namespace MoveFnc {

// The move types of the records.
enum Type : qint8 { DataAnimation = 0, TimeAnimation = 1, OneWay = 2, XY = 3 };

// Most points a track of a record may hold.
constexpr int MaxPoints = 65535;

// Reads a track (Qt's QList<QPoint> form) with its count checked against
// the stream; on a damaged track the stream status is set.
void ReadPoints(QDataStream& stream, QList<QPoint>& points);

} // namespace MoveFnc

// Reads the move type and its body; stores the new function in move, or
// null for a type (or an X-Y value type) that does not exist, whose body is
// left unread. `type` receives the type read.
void NewMoveFnc(QDataStream& stream, BaseMoveFnc*& move, qint8* type = nullptr);
