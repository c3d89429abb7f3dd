/*
 * Streams one clock transfer's start settings in the same layout for every project version.
 */
#include "StcClockSyncMode.h"

#include "ShortAddrForm.h"

#include <QDataStream>

void StcClockSyncMode::SaveToStream(QDataStream& s) const
{
    // the interval is one byte carried as int16
    s << triggerMode << qint16(interval);
    ShortAddrForm::Save(s, triggerAddr);
    s << autoReset;
}

void StcClockSyncMode::LoadFromStream(QDataStream& s)
{
    qint16 stored = 0;
    s >> triggerMode >> stored;
    // Only the low byte counts: a stored 316 (0x013C) loads as 60.
    interval = quint8(stored & 0xFF);
    ShortAddrForm::Load(s, triggerAddr);
    s >> autoReset;
}
