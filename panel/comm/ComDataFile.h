#pragma once
// Reader of the communication file "ComData" into plain records: its head
// (PLC-image size and byte-order ranges) and the master channel blocks. The
// control-bit section is read by CtrlAddr::Init, the slave and user-protocol
// blocks by their threads. Every count is bounded before anything is
// allocated; a block cut short reads as zeros from there on, so it lacks
// its end marker and is not complete.
#include "StcComDataMap.h"

#include <QDataStream>
#include <QList>
#include <QString>
#include <QVector>

struct StcComDataHead
{
    quint16 imageWords = 0;               // PLC-image size in words
    QList<QList<quint16>> byteRanges;     // entry 0 COM1's range, entry 1 COM2's: [first, last]
};

// A master channel block, after its 0xAB slot marker.
struct StcComChannel
{
    qint8 protocol = -1;
    QString driverName;
    QString address;                      // Ethernet slot only
    qint16 port = 0;                      // Ethernet slot only
    qint16 readLimit = 0;
    qint16 writeLimit = 0;
    qint16 mergeGap = 0;
    QList<unsigned short> alwaysList;
    QVector<QList<unsigned short>> frameLists;    // one per frame
    QVector<QList<unsigned short>> dialogLists;   // one per pop-up window
    QVector<QList<unsigned short>> alwaysGroups;
    QVector<QVector<QList<unsigned short>>> frameGroups;
    QVector<QVector<QList<unsigned short>>> dialogGroups;
    QVector<QList<unsigned short>> singleLists;
    QList<StcComDataMap> readMap;
    QList<StcComDataMap> writeMap;
    bool complete = false;                // read whole, end marker 0xCD
};

class ComDataFile
{
public:
    // Slot markers.
    static constexpr quint8 MarkerThread = 0xAB;   // master channel or user protocol
    static constexpr quint8 MarkerSlave = 0xAC;    // Modbus RTU slave
    static constexpr quint8 MarkerEmpty = 18;
    static constexpr quint8 BlockEnd = 0xCD;
    static constexpr int SlotCount = 6;
    static constexpr int EthernetSlot = 2;

    // False when the stream ran out or a count is damaged.
    static bool ReadHead(QDataStream& stream, StcComDataHead& head);
    // Reads the master block of a slot; frames and dialogs are the
    // project's counts (the block stores one list per screen without a
    // count of its own).
    static StcComChannel ReadChannel(QDataStream& stream, quint8 slot, int frames, int dialogs);
};
