#pragma once
// Reader of the communication file "ComData" into plain records: its head
// (PLC-image size and byte-order ranges) and the master channel blocks. The
// control-bit section is read by CtrlAddr::Init, the slave and user-protocol
// blocks by their threads. Every count is bounded before anything is
// allocated; a block cut short reads as zeros from there on, so it lacks
// its end marker and is not complete.
#include "StcComDataMap.h"
#include "PanelFormat.h"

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

// The file: the head, the control-bit section (CtrlAddr::Init), then six
// slots, each opened by a marker (PanelFormat): slots 0 COM1, 1 COM2,
// 2 Ethernet and 3 hold a master block (ObjectMarker) or nothing
// (EmptySlotMarker); slots 0 and 1 may hold the Modbus slave's block
// (SlaveSlotMarker) and slots 4 and 5 a user protocol (ObjectMarker)
// instead, which their threads read.
//
// The streams are pinned (PanelFormat::Pin) by the caller. A damaged file
// leaves the stream's status other than Ok: every later read gives zeros,
// so the slot markers after the damage are no markers, which the start-up
// reports as a communication file it cannot use.
class ComDataFile
{
public:
    static constexpr int SlotCount = 6;
    static constexpr int MasterSlots = 4;
    static constexpr int EthernetSlot = 2;

    // False when the stream ran out or a count is damaged.
    static bool ReadHead(QDataStream& stream, StcComDataHead& head);
    // Reads the master block of a slot (after its marker); frames and
    // dialogs are the project's counts of frames and pop-up windows (the
    // block stores one list per screen without a count of its own). The
    // block is complete when it was read whole and ends with the end marker;
    // an incomplete block is not polled.
    static StcComChannel ReadChannel(QDataStream& stream, quint8 slot, int frames, int dialogs);
};
