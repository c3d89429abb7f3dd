#pragma once
// The face factory: reads a face code (and, for the typed faces, a
// value-type byte) and builds the face class of that code from the rest of
// the record. Used by the lamp, the button and the moving graphic.
//
// Face codes 0 static, 1 bit, 2 to 4 and 17 the multi-state faces, 5 to 8
// the number, character, date-time and weekday displays and 16 picture are
// built; the others of 0 to 18 (but 13) belong to face classes that are
// not built yet: their records cannot be read past (records carry no
// length), so the owner goes without a face and its screen shows no object
// after it. Each such code is
// reported once.
#include <QDataStream>

class BaseLampFnc;

enum class FaceRecord {
    Read,       // the face is built and its record read
    NotBuilt,   // a face class not built yet: its record is left unread
    Damaged,    // no such face code or value type, or a record cut short:
                // the stream's status is set
};

// Hands out the new face in face (nullptr unless Read).
FaceRecord NewLampFnc(QDataStream& stream, BaseLampFnc*& face);
