#pragma once
#include <QString>
#include <QtGlobal>

struct StcAddr;
struct StcRegTriple;

// One PLC address of a build pass in its device's own addressing: what the
// panel reads or writes, where in the device and, once the read blocks are
// built, where in the panel's image of the device.
struct StcComMapEntry
{
    // The poll list an address belongs to.
    enum ListKind : quint8 {
        AlwaysList = 0,          // project settings: polled whatever is shown
        FrameList = 1,           // while the frame at the list position is shown
        WindowList = 2,          // while the pop-up window at the list position is open
        XyTrendTable = 3,        // the tables of the XY charts (panel version 109 on): polled always,
        FrameXyCurveTable = 4,   // with the frame,
        WindowXyCurveTable = 5,  // with the pop-up window,
        SingleReadTable = 6,     // once on the panel's request
    };

    quint8 Channel = 0;          // connection number - 1: 0 COM1, 1 COM2, 2 Ethernet
    quint8 IsRead = 0;           // 1 the panel reads it into its image, 0 it writes it
    quint8 IndirectStation = 0;  // 1: the station is the low byte of panel word Station
    qint16 Station = 0;
    quint8 RegCode = 0;          // the device's area or function code
    quint8 BitMode = 0;          // 0 word, 1 bit of a word (BitNo), 2 bit access
    quint8 WordCount = 0;        // words of the value; bits for a packed bit entry
    quint8 BitNo = 0;
    quint16 DevAddr = 0;         // address in the device's own address space
    int ImageAddr = 0;           // image word (or control-bit index); checked against 16 bits when written
    quint8 ListKind = 0;         // poll list: 0 always, 1 frame, 2 pop-up window, 3..6 chart tables
    quint16 ListPos = 0;         // the frame's or window's list position
    qint32 TableIndex = 0;       // index in the table of list kinds 3..6
    StcRegTriple* Triple = nullptr;  // receives bit number, image place and send code
    const StcAddr* Addr = nullptr;   // the project's address record, to name it in messages
    QString RegName;

    // Bit access; a packed-bit builder gives such an entry a single image bit.
    bool IsBitEntry() const { return BitMode == 2; }
};
