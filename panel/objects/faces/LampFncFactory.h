#pragma once
// The face factory: reads a face code (and, for the typed faces, a
// value-type byte) and builds the face class of that code from the rest of
// the record. Used by the lamp, the button and the moving graphic.
//
// The face codes and the value types each accepts are the screen files'
// (LampFncFactory.cpp); each face class enters its code with one
// registration in its own file, a static object there:
//
//     [[maybe_unused]] static const bool s_LampFnc_BitRegistered =
//         LampFncFactory::Register(1, &LampFncFactory::Make<LampFnc_Bit>);
//
// A face takes the owner's ObjectContext in its constructor when it needs a
// panel service (LampFnc_Bit(QDataStream&, const ObjectContext&)), else the
// stream alone.
//
// A code of 0 to 18 (but 13) without a registered face belongs to a face
// class not built yet: its record cannot be read past (records carry no
// length), so the owner goes without a face and its screen shows no object
// after it. Each such code is reported once.
#include "ObjectContext.h"

#include <QDataStream>

class BaseLampFnc;

enum class FaceRecord {
    Read,       // the face is built and its record read
    NotBuilt,   // a face class not built yet: its record is left unread
    Damaged,    // no such face code or value type, or a record cut short:
                // the stream's status is set
};

class LampFncFactory
{
public:
    // Builds a face from the rest of its record; valueType is the record's
    // value-type byte, one the code accepts (-1 for an untyped face).
    using Maker = BaseLampFnc* (*)(QDataStream& stream, int valueType, const ObjectContext& context);

    // Enters the face class of a face code; a later registration replaces
    // the earlier one. False for a code that names no face.
    static bool Register(int code, Maker make);

    // The faces kept for copying, at most (BaseLampFnc::Copy), of each
    // face code: more than a screen of a few hundred copies of one object
    // bound to other registers holds, so that they are all copied when the
    // screen is shown again instead of pushing one another out.
    static constexpr int KeptFaces = 1024;
    // The faces read from their bytes so far (not copied).
    static int Reads();

    // The makers: an untyped face; a typed face of the value types 0 to 4
    // (unsigned short, short, unsigned int, int, float); of 0 and 2; of 0,
    // 2 and 5 (bool).
    template<typename Face>
    static BaseLampFnc* Make(QDataStream& stream, int, const ObjectContext& context)
    {
        return NewFromRecord<Face>(stream, context);
    }

    template<template<typename> class Face>
    static BaseLampFnc* MakeNumber(QDataStream& stream, int valueType, const ObjectContext& context)
    {
        switch (valueType) {
        case 0:
            return NewFromRecord<Face<unsigned short>>(stream, context);
        case 1:
            return NewFromRecord<Face<short>>(stream, context);
        case 2:
            return NewFromRecord<Face<unsigned int>>(stream, context);
        case 3:
            return NewFromRecord<Face<int>>(stream, context);
        default:
            return NewFromRecord<Face<float>>(stream, context);
        }
    }

    template<template<typename> class Face>
    static BaseLampFnc* MakeUnsigned(QDataStream& stream, int valueType, const ObjectContext& context)
    {
        if (valueType == 2)
            return NewFromRecord<Face<unsigned int>>(stream, context);
        return NewFromRecord<Face<unsigned short>>(stream, context);
    }

    template<template<typename> class Face>
    static BaseLampFnc* MakeUnsignedOrBit(QDataStream& stream, int valueType, const ObjectContext& context)
    {
        if (valueType == 5)
            return NewFromRecord<Face<bool>>(stream, context);
        return MakeUnsigned<Face>(stream, valueType, context);
    }
};

// Hands out the new face in face (nullptr unless Read).
FaceRecord NewLampFnc(QDataStream& stream, BaseLampFnc*& face, const ObjectContext& context = ObjectContext());
