#pragma once
#include "CommDevice.h"
#include "StcComMapEntry.h"

#include <QList>
#include <QString>
#include <QVector>

// Turns the collected entries of one connection into its share of the
// panel's PLC image, its read map (the device ranges the panel polls into
// the image) and its write map (the device targets the panel's writes name
// by send code), and gives every entry's register triple its bit number,
// image place and send code.
//
// The builders of the device families are one procedure: order the
// entries, walk them once laying out the image, hand each entry to the
// map step, order the read map. They differ only in the rules below: the
// orders, what keeps entries in one block, how the image counts (whole
// words per device word, or single bits packed sixteen to a word for bit
// accesses), which fields decide that a map record already covers an
// entry, and how a bit write is addressed. No entries are merged into
// requests here: the panel joins neighbouring read-map records at run time.
class ReadBlockBuilder
{
public:
    // Keys of the entry order, compared one after the other.
    enum Key {
        ChannelUp,
        IndirectLast,   // entries with a station of their own first
        StationUp,
        PlainFirst,     // entries that are no bit accesses first
        RegCodeUp,
        RegCodeDown,
        DevAddrUp,
        WordCountDown,  // ascending in the read-map order
        KindOrder,      // the list kind whose records cover others first
    };
    // Fields that must agree: for one block, for a read-map record to cover
    // an entry, for a write-map record to serve an entry.
    enum Field {
        ChannelField = 1,
        IndirectField = 2,
        StationField = 4,
        RegCodeField = 8,
        BitEntryField = 16,  // both or neither bit accesses
        BitModeField = 32,
        WordCountField = 64,
        BitNoField = 128,
        DevAddrField = 256,
    };
    // The address a bit write goes to.
    enum BitWrite {
        BitWriteAsIs,         // the entry's own device address
        BitWriteFxMap,        // word × 16 + bit within the FX map's bit areas
        BitWriteWordTimes16,  // word × 16 + bit, for the area codes given
        BitWritePlusBit,      // word + bit
    };

    struct Rules
    {
        QVector<Key> order;
        bool readMapWithoutRegCode = false;
        int blockKey = ChannelField;
        bool packedBits = false;       // bit accesses get single image bits
        int twoWordCode = -1;          // word image: area whose every address takes two image words
        bool bitClosesWord = false;    // word image: a word after a bit access starts one word on
        bool longCounterCode = false;  // packed: a block begun by a two-word value of code 113 takes no neighbour
        int spareWordCode = -1;        // packed: area whose blocks keep one spare image word after them
        bool byteImage = false;        // packed: places count bytes, timers and counters two bytes per number
        bool gapBeforeBlock = false;   // packed: a word block not adjoining the one before keeps the
                                       // last placed entry's length free in front of it
        int readMatch = ChannelField | RegCodeField;
        int writeMatch = ChannelField | RegCodeField | BitModeField | WordCountField | BitNoField | DevAddrField;
        BitWrite bitWrite = BitWriteAsIs;
        int fxVariant = 3;             // BitWriteFxMap: 3 FX3U map, 1 FX2N map, 0 drive map
        int bitCodeFrom = 0;           // BitWriteWordTimes16: the area codes that have bit addresses
        int bitCodeTo = 0;
    };

    explicit ReadBlockBuilder(const Rules& rules);

    // The builder of a device family; null for a port that needs no read
    // blocks.
    static const ReadBlockBuilder* For(CommDevice::Builder builder);

    // Builds the blocks of one channel's `entries` (reordered in place)
    // from image word `start` on, appending to `readMap` and `writeMap`;
    // `end` gets the first image word after the channel. False, with the
    // reason in `failure`, for a bit write that has no bit address in its
    // device, a write map beyond what a send code can index, or an image
    // beyond 16 bits.
    bool Build(QList<StcComMapEntry>& entries, QList<StcComMapEntry>& readMap, QList<StcComMapEntry>& writeMap,
               int start, int& end, QString& failure) const;

    // The kind order of a list kind: 3, 0, 4, 5, 1, 2, 6, then any other.
    static int KindOrderOf(quint8 listKind);
    // Whether a read-map record of list kind, list position and table index
    // of `record` also serves `entry`.
    static bool KindCovers(const StcComMapEntry& record, const StcComMapEntry& entry);

private:
    struct Walk;

    bool Less(const StcComMapEntry& a, const StcComMapEntry& b, bool readMapOrder) const;
    static bool Agree(const StcComMapEntry& a, const StcComMapEntry& b, int fields);
    void PlaceInWords(StcComMapEntry& entry, Walk& walk) const;
    void PlaceInBits(StcComMapEntry& entry, Walk& walk) const;
    bool AddToMaps(StcComMapEntry& entry, bool coveredAttempt, QList<StcComMapEntry>& readMap,
                   QList<StcComMapEntry>& writeMap, QString& failure) const;
    bool BitWriteAddress(const StcComMapEntry& entry, quint16& address) const;

    Rules m_Rules;
};
