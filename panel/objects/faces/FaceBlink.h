#pragma once
// The blinking of the simple faces: the blink mode, and optionally a
// control bit that lets the face blink only while it reads 1. Refresh runs
// the look's blink and language check while the blink is active, keeps the
// face steady while the bit holds it back, and reports the change between
// the two as a change of the face.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

class PaintLamp;

struct FaceBlink
{
    quint8 mode = 0;
    bool byBit = false;
    StcRegTriple bit;
    bool lastActive = false;

    // Reads the blink-by-bit flag and the control bit.
    void ReadControl(QDataStream& stream);

    // What a change of the active state does to the flags.
    enum OnActiveChange { KeepFlags, ShowSteady };

    // One refresh of a face showing look with these flags; true when the
    // face must be repainted.
    bool Refresh(PaintLamp& look, bool& textVisible, bool& backVisible, OnActiveChange onChange = KeepFlags);
};
