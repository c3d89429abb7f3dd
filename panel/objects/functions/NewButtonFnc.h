#pragma once
// The factory of button functions: reads one function record of a screen
// file (a code byte, for the value-typed families a value-type byte, then
// the class's own fields) and makes the function its code names. Each
// function class enters its code with one registration in its own file, a
// static object there:
//
//     [[maybe_unused]] static const bool s_ButtonFnc_FrameRegistered =
//         ButtonFncFactory::Register(20, "ButtonFnc_Frame", &ButtonFncFactory::Make<ButtonFnc_Frame>);
//
// A function takes its button's ObjectContext in its constructor when it
// needs a panel service (ButtonFnc_Frame(QDataStream&, const ObjectContext&)),
// else the stream alone.
//
// Records carry no length, so a code or value type that no function
// registered leaves the rest of the record unreadable: the factory then
// makes nothing, marks the stream ReadCorruptData so that its reader stops
// there, and reports the code once per process. A record cut short makes
// nothing either.
#include "ObjectContext.h"

#include <QDataStream>
#include <array>

class BaseButtonFnc;

class ButtonFncFactory
{
public:
    using Maker = BaseButtonFnc* (*)(QDataStream& stream, const ObjectContext& context);
    // By value-type byte 0 to 4: unsigned short, short, unsigned int, int,
    // float; a null entry refuses that value type.
    using TypedMakers = std::array<Maker, 5>;

    // Enters the function class of a code without a value-type byte, or
    // the classes of a value-typed code; a later registration replaces the
    // earlier one.
    static bool Register(quint8 code, const char* className, Maker make);
    static bool Register(quint8 code, const char* className, const TypedMakers& makers);

    template<typename F>
    static BaseButtonFnc* Make(QDataStream& stream, const ObjectContext& context)
    {
        return NewFromRecord<F>(stream, context);
    }

    // A value-typed family of every value type; of the two unsigned ones.
    template<template<typename> class F>
    static TypedMakers AllTypes()
    {
        return {&Make<F<unsigned short>>, &Make<F<short>>, &Make<F<unsigned int>>, &Make<F<int>>, &Make<F<float>>};
    }

    template<template<typename> class F>
    static TypedMakers UnsignedTypes()
    {
        return {&Make<F<unsigned short>>, nullptr, &Make<F<unsigned int>>, nullptr, nullptr};
    }
};

// Hands out the new function in fnc (nullptr when none is made); false
// when none is.
bool NewButtonFnc(QDataStream& stream, BaseButtonFnc*& fnc, const ObjectContext& context = ObjectContext());
