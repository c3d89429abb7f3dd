#pragma once
#include "RecordLayout.h"
#include "StcCtrlBit.h"
#include "StcCtrlLevel.h"
#include "StcInformBit.h"
#include "StcInformWord.h"

#include <functional>

class QDataStream;
struct RecordContext;

// When an object may be touched, what it reports when it has acted, and
// when it is shown: the touch, notification and display conditions of every
// object that can be touched (display-only objects use the display part).
struct ObjectConditions
{
    ObjectConditions();

    // Touch
    StcCtrlBit touchBitCtrl;          // touch only while the bit has its active state
    bool showBanSign = true;          // the panel marks the object while touch is banned
    StcCtrlLevel touchGradeCtrl;      // user levels that may touch
    bool reloginOnLowLevel = false;   // the panel asks for a login when the level is too low
    // Notification
    StcInformBit informBit;           // bit written after acting
    StcInformWord informWord;         // value written after acting (word address)
    // Display
    StcCtrlBit showBitCtrl;           // shown only while the bit has its active state
    StcCtrlLevel showGradeCtrl;       // user levels for which the object is shown

    // Project record pieces, each in its stored order: touch (bit, ban
    // sign, levels, re-login), notification (bit, word), display (bit,
    // levels).
    static const RecordLayout<ObjectConditions>& TouchRecord();
    static const RecordLayout<ObjectConditions>& InformRecord();
    static const RecordLayout<ObjectConditions>& DisplayRecord();

    // The panel's display, touch and notification blocks; without
    // `withInform` the notification block is the single byte 0 (the object
    // hands its notification over elsewhere). The triples are computed on
    // copies: the records keep theirs.
    void CompileToPanel(QDataStream& s, bool withInform, const RecordContext& context) const;
    // The display block alone, for an object the panel only shows.
    void CompileDisplay(QDataStream& s, const RecordContext& context) const;
    // The notification in the form the panel's keyboard takes.
    void CompileInformVariant(QDataStream& s, const RecordContext& context) const;
};
