#include "ComDataFile.h"

#include "PanelStream.h"

bool ComDataFile::ReadHead(QDataStream& stream, StcComDataHead& head)
{
    qint16 words = 0;
    stream >> words;
    head.imageWords = quint16(words);
    head.byteRanges.clear();
    QVector<QList<quint16>> ranges;
    if (!PanelStream::ReadValueLists(stream, ranges))
        return false;
    head.byteRanges = ranges.toList();
    return stream.status() == QDataStream::Ok;
}

StcComChannel ComDataFile::ReadChannel(QDataStream& stream, quint8 slot, int frames, int dialogs)
{
    StcComChannel block;
    stream >> block.protocol >> block.driverName;
    if (slot == EthernetSlot)
        stream >> block.address >> block.port;
    stream >> block.readLimit >> block.writeLimit >> block.mergeGap;
    PanelStream::ReadValues(stream, block.alwaysList);
    block.frameLists.resize(qMax(0, frames));
    for (QList<unsigned short>& list : block.frameLists)
        PanelStream::ReadValues(stream, list);
    block.dialogLists.resize(qMax(0, dialogs));
    for (QList<unsigned short>& list : block.dialogLists)
        PanelStream::ReadValues(stream, list);
    PanelStream::ReadValueLists(stream, block.alwaysGroups);
    PanelStream::ReadValueListTables(stream, block.frameGroups);
    PanelStream::ReadValueListTables(stream, block.dialogGroups);
    PanelStream::ReadValueLists(stream, block.singleLists);
    StcComDataMap::ReadList(stream, block.readMap);
    StcComDataMap::ReadList(stream, block.writeMap);
    qint8 end = 0;
    stream >> end;
    block.complete = stream.status() == QDataStream::Ok && quint8(end) == PanelFormat::EndMarker;
    return block;
}
