/*
 * Streams the five lists of a macro set back to back, each behind its own count, and finds a list
 * by its kind. Saving and loading walk the lists in the same order, with the protocols last, where
 * older projects have none.
 */
#include "MacroData.h"

#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>

namespace MacroDataStream {
void WriteList(QDataStream& s, const QList<StcMacro>& list)
{
    // The loop runs to the count returned here, not to list.size(), so that the records agree with
    // the count in the stream.
    const int count = StcMacro::WriteListCount(s, list.size());
    for (int i = 0; i < count; ++i)
        list[i].SaveToStream(s);
}

void ReadList(QDataStream& s, QList<StcMacro>& list, const RecordContext& context)
{
    list.clear();
    quint8 count = 0;
    s >> count;
    // A stream that ends inside the third of five macros leaves two in the list: the incomplete
    // one is dropped and the loop stops.
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        StcMacro macro;
        macro.LoadFromStream(s, context);
        if (s.status() == QDataStream::Ok)
            list << macro;
    }
}
} // namespace MacroDataStream

QList<StcMacro>* MacroData::ListOf(int kind)
{
    // Casting const away is allowed because this object is not const here; it lets one switch
    // serve both overloads.
    return const_cast<QList<StcMacro>*>(static_cast<const MacroData*>(this)->ListOf(kind));
}

const QList<StcMacro>* MacroData::ListOf(int kind) const
{
    switch (kind) {
    case StcMacro::Init:
        return &initMacros;
    case StcMacro::Close:
        return &closeMacros;
    case StcMacro::Timer:
        return &timerMacros;
    case StcMacro::BitTrigger:
        return &bitTriggerMacros;
    case StcMacro::Protocol:
        return &protocolMacros;
    default:
        return nullptr;
    }
}

int MacroData::SaveToStream(QDataStream& s) const
{
    for (const QList<StcMacro>* list : {&initMacros, &closeMacros, &timerMacros, &bitTriggerMacros, &protocolMacros})
        MacroDataStream::WriteList(s, *list);
    return 0;
}

int MacroData::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    for (QList<StcMacro>* list : {&initMacros, &closeMacros, &timerMacros, &bitTriggerMacros})
        MacroDataStream::ReadList(s, *list, context);
    // the user-defined protocols came with V104T01
    if (!context.ProjectAtLeast("V104T01"))
        protocolMacros.clear();
    else
        MacroDataStream::ReadList(s, protocolMacros, context);
    return 0;
}
