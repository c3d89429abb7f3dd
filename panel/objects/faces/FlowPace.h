#pragma once
// What the two flow-block faces share: how often their pattern steps (a
// fixed speed or one read from a register) and which way a step moves it.
// The pattern has three phases; a step toward the pipe's start raises the
// phase, a step toward its end lowers it, both wrapping.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

struct FlowPace
{
    quint8 speedMode = 0;        // 1 slow, 2 medium, 3 fast, else the register
    StcRegTriple speedRegister;  // unsigned 16-bit

    // Refresh ticks between two steps; 0 while the register stops the flow.
    int Period() const;

    enum Way { TowardStart, TowardEnd };
    static quint8 Stepped(quint8 phase, Way way) { return way == TowardStart ? (phase + 1) % 3 : (phase + 2) % 3; }
    // The way of a mode that follows a bit: `whenOn` while it reads 1.
    static Way ByBit(const StcRegTriple& bit, Way whenOn);
};
