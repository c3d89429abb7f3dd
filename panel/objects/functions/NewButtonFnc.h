#pragma once
// The factory of button functions: reads one function record of a screen
// file (a code byte, for the value-typed families a value-type byte, then
// the class's own fields) and makes the function its code names.
//
// Records carry no length, so a code or value type outside the table, or
// a class not built yet, leaves the rest of the record unreadable: the
// factory then makes nothing, marks the stream ReadCorruptData so that its
// reader stops there, and reports the code once per process. A record cut
// short makes nothing either.
#include <QDataStream>

class BaseButtonFnc;

// Hands out the new function in fnc (nullptr when none is made); false
// when none is.
bool NewButtonFnc(QDataStream& stream, BaseButtonFnc*& fnc);
