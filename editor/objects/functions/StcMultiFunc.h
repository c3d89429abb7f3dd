#pragma once
#include "RecordLayout.h"
#include "StcAddr.h"

#include <QString>

// One step of a multi-function button: a coil set, reset, toggled or jogged,
// a frame jump, a constant written or a value the operator types into a
// register. The steps of a button run in their list order on the panel.
struct StcMultiFunc
{
    enum Kind : quint8 {
        SetCoil = 0,
        ResetCoil = 1,
        CoilToggle = 2,
        FrameJump = 3,
        WriteData = 4,
        UserInput = 5,
        CoilJog = 6,
    };
    // Where a frame jump goes.
    enum Target : quint8 {
        StartFrame = 0,
        PreviousFrame = 1,
        AFrame = 2,
        AWindow = 3,
    };

    quint8 kind = SetCoil;
    QString name;             // the kind's name when the step was added; only kept
    StcAddr address;          // the coil (bit kinds) or the register (write data, user input)
    quint8 targetKind = AFrame;
    quint8 targetPos = 0;     // list position of the frame or pop-up window
    quint8 dataType = 0;      // EnumDataType of write data and user input; 0 for the coils
    QString value;            // write data: the constant, as typed
    bool jogLevel = true;     // coil jog: the coil's value while the button is held
    bool actOnPress = true;   // not used by the jog, which acts on press and release

    bool IsCoil() const { return kind == SetCoil || kind == ResetCoil || kind == CoilToggle || kind == CoilJog; }
    bool IsRegister() const { return kind == WriteData || kind == UserInput; }

    // The step's record inside the button's: kind, name, address, target
    // kind and position, data type, value, jog level and, from V107 on,
    // acts on press (older steps act on press).
    static const RecordLayout<StcMultiFunc>& Record();
};
