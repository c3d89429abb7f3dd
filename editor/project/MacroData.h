#pragma once
#include "StcMacro.h"

#include <QList>

class QDataStream;
struct RecordContext;

// One macro set: the project's global set or the set of one frame or pop-up
// window. Its syntax check is a worker of its own (MacroCheck).
class MacroData
{
public:
    QList<StcMacro> initMacros;      // global: at panel start; screen: when the screen opens
    QList<StcMacro> closeMacros;     // screen sets: when the screen closes
    QList<StcMacro> timerMacros;
    QList<StcMacro> bitTriggerMacros;
    QList<StcMacro> protocolMacros;  // global set: the user-defined serial protocols (COM1, COM2)

    bool isGlobal = false;           // the project's global set
    bool changed = false;            // the macro editor saved or deleted a macro since it opened

    // The list of a macro kind (StcMacro::Kind); null for another number.
    QList<StcMacro>* ListOf(int kind);
    const QList<StcMacro>* ListOf(int kind) const;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

};
