#include "FaceBlink.h"

#include "DataAccess.h"
#include "PaintLamp.h"
#include "StreamFields.h"

void FaceBlink::ReadControl(QDataStream& stream)
{
    StreamRead::ReadFields(stream, byBit, bit.attribute, bit.address, bit.sendCode);
}

bool FaceBlink::Refresh(PaintLamp& look, bool& textVisible, bool& backVisible, OnActiveChange onChange)
{
    if (mode == 0)
        return look.ControlRefresh(textVisible, backVisible, 0);
    bool changed = false;
    bool active = true;
    if (byBit && !DataRead<bool>(bit.address, bit.sendCode, bit.attribute)) {
        // held back: steady, and the phase is not looked at; the language
        // is, since a change of it refreshes the face only once
        textVisible = true;
        backVisible = true;
        active = false;
        changed = look.LanguageRefresh();
    } else {
        changed = look.ControlRefresh(textVisible, backVisible, mode);
    }
    if (active != lastActive) {
        lastActive = active;
        if (onChange == ShowSteady) {
            textVisible = true;
            backVisible = true;
        }
        changed = true;
    }
    return changed;
}
