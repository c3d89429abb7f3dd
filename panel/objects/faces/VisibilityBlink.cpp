/*
 * Reads the blink fields and, at every Refresh, works out from the flicker phase and an optional
 * control bit whether the face shows; the result tells the caller to repaint.
 */
#include "VisibilityBlink.h"

#include "DataAccess.h"
#include "PublicFnc.h"
#include "RegisterPlaces.h"
#include "StreamFields.h"

void VisibilityBlink::Read(QDataStream& stream, RegisterPlaces* places)
{
    qint8 modeByte = 0;
    if (places) {
        StreamRead::ReadFields(stream, modeByte, byBit);
        places->Read(stream, bit);
    } else {
        StreamRead::ReadFields(stream, modeByte, byBit, bit.attribute, bit.address, bit.sendCode);
    }
    mode = quint8(modeByte);
}

bool VisibilityBlink::Refresh()
{
    if (mode == 0) {
        visible = true;
        return false;
    }
    if (mode != 1)
        return false;
    const bool active = !byBit || DataRead<bool>(bit.address, bit.sendCode, bit.attribute);
    bool changed = false;
    if (active) {
        const bool shown = g_PublicFnc.GetFlick();
        changed = shown != visible;
        visible = shown;
    } else {
        visible = true;
    }
    // If the bit falls while the face is hidden, visible is already true again here, and this
    // comparison is what reports the change.
    if (active != lastActive) {
        lastActive = active;
        changed = true;
    }
    return changed;
}
