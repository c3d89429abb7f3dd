#pragma once
// The blinking of the faces that blink whole (the meters, the pie): mode 0
// shows the face steadily, mode 1 shows and hides it with the panel's
// flicker phase, optionally only while a control bit reads 1; other modes
// change nothing. A change between blinking and steady repaints.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QtGlobal>

class RegisterPlaces;

struct VisibilityBlink
{
    quint8 mode = 0;
    bool byBit = false;
    StcRegTriple bit;
    bool visible = true;
    bool lastActive = false;

    // The mode, the by-bit flag and the control bit, whose place in the
    // record `places` notes when given.
    void Read(QDataStream& stream, RegisterPlaces* places = nullptr);

    // What a blink asks of the repaint: only when the phase turns, or on
    // every refresh while it blinks (the pie).
    enum Repaint { OnPhaseChange, EveryTick };
    // One refresh; true when the face must be repainted.
    bool Refresh(Repaint repaint);
};
