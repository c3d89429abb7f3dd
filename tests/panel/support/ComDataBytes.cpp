#include "ComDataBytes.h"

#include "PanelFormat.h"

#include <QDataStream>

namespace ComDataBytes {

namespace {

// A list: its 32-bit count, then the elements.
void Put(QDataStream& s, const QList<quint16>& list)
{
    s << qint32(list.size());
    for (quint16 value : list)
        s << value;
}

void Put(QDataStream& s, const Lists& lists)
{
    s << qint32(lists.size());
    for (const QList<quint16>& list : lists)
        Put(s, list);
}

void Put(QDataStream& s, const QList<MapEntry>& map)
{
    s << qint32(map.size());
    for (const MapEntry& e : map)
        s << e.indirect << e.station << qint8(e.regCode) << e.kind << qint8(e.length) << e.bit << qint16(e.devAddr)
          << qint16(e.image);
}

} // namespace

QByteArray Master(const MasterBlock& block, int slot)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << block.protocol << block.driverName;
    if (slot == 2)
        s << block.address << block.port;
    s << block.readLimit << block.writeLimit << block.mergeGap;
    Put(s, block.alwaysList);
    for (const QList<quint16>& list : block.frameLists)
        Put(s, list);
    for (const QList<quint16>& list : block.dialogLists)
        Put(s, list);
    Put(s, block.alwaysGroups);
    s << qint32(block.frameGroups.size());
    for (const Lists& groups : block.frameGroups)
        Put(s, groups);
    s << qint32(block.dialogGroups.size());
    for (const Lists& groups : block.dialogGroups)
        Put(s, groups);
    Put(s, block.singleLists);
    Put(s, block.readMap);
    Put(s, block.writeMap);
    s << qint8(block.end);
    return bytes;
}

QByteArray Head(qint16 imageWords, const Lists& ranges, const QStringList& ctrlNames)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << imageWords;
    Put(s, ranges);
    s << qint16(ctrlNames.size()) << qint32(ctrlNames.size());
    for (const QString& name : ctrlNames)
        s << name;
    return bytes;
}

QByteArray File(const QByteArray& head, const QMap<int, MasterBlock>& masters)
{
    QByteArray bytes = head;
    for (int slot = 0; slot < 6; ++slot) {
        if (masters.contains(slot))
            bytes += char(PanelFormat::ObjectMarker) + Master(masters.value(slot), slot);
        else
            bytes += char(PanelFormat::EmptySlotMarker);
    }
    return bytes;
}

} // namespace ComDataBytes
