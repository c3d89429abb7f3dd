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

    // One refresh; true when the face must be repainted: when the phase it
    // shows turns (between two turns a blinking face draws what it drew),
    // and between blinking and steady.
    bool Refresh();
};
