#pragma once
// What the screen objects show beyond the registers and the clock, where it
// changes without a store into the register memory: the blink phase and the
// project language (both moved by the 100 ms duty), the rights of the
// logged-in user and the open system dialog (a login in progress). The host
// window refreshes every object when one of them moved since the last such
// refresh, and otherwise lets the idle screens be.
#include <QtGlobal>

struct ScreenInputs
{
    bool blinkPhase = false;
    quint8 language = 0;
    quint8 rights = 0;
    quint8 systemDialog = 0;

    static ScreenInputs Now();
    bool operator==(const ScreenInputs& other) const;
    bool operator!=(const ScreenInputs& other) const { return !(*this == other); }
};
