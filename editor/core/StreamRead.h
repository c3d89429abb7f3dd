#pragma once
// Readers for lists whose length comes from outside bytes. Qt's own list
// readers reserve room for the stored count before reading a single entry,
// so a damaged count could ask for gigabytes; these check the count against
// the bytes that are left and stop at the first entry that fails.
#include <QDataStream>
#include <QList>
#include <QStringList>

namespace StreamRead {

// False, with the stream status set to ReadCorruptData, when `count` entries
// of at least `minBytesEach` bytes cannot fit in what is left of the
// stream's device. Devices that do not know their end (sockets, pipes)
// accept every count; their readers stop when the data runs out.
bool CountFits(QDataStream& s, quint64 count, qint64 minBytesEach);

// Reads a QStringList in Qt's form (quint32 count, then the strings). On a
// damaged or truncated list the stream status is set and `list` is empty.
void ReadStringList(QDataStream& s, QStringList& list);

// Empties `list` and reads up to `count` records through their
// LoadFromStream; stops at the first record after which the stream is no
// longer Ok and leaves that record out.
template<typename Record>
void ReadRecords(QDataStream& s, int count, QList<Record>& list)
{
    list.clear();
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        Record record;
        record.LoadFromStream(s);
        if (s.status() != QDataStream::Ok)
            return;
        list << record;
    }
}

} // namespace StreamRead
