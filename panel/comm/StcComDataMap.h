#pragma once
// One entry of a channel's read map or write map: where a value lives on the
// device (station, register type, access kind, device address, bit, length)
// and where it lives in the PLC image (image offset). The channel threads move
// values between the device and the image through these entries.
//
// Image offsets are word indices, except that an entry whose image offset lies
// in a byte-addressed range of the image (the areas of byte-addressed devices)
// counts bytes there, and bit writes of register types 30 and 31 address the
// image by byte as well. An entry whose image range reaches beyond the image
// is left alone: it reads nothing and stores nothing.
#include <QDataStream>
#include <QList>
#include <QtGlobal>

struct StcComDataMap
{
    qint8 IndirectStation = 0;   // non-zero: the station is the low byte of local word Station
    qint16 Station = 0;          // station number (low byte used) or the local word holding it
    quint8 RegCode = 0;          // the device's register area, handed to the driver unchanged
    qint8 BitMode = 0;           // 0, 4, 5, 6 words; 1 bit in a word; 2 bit; 3 bit in a word of a byte area
    quint8 WordCount = 0;        // device units covered (words, or bits for kind 2)
    qint8 BitNo = 0;             // bit inside the word; only its low 4 bits count
    quint16 DevAddr = 0;         // first device address
    quint16 ImageAddr = 0;       // position in the PLC image

    // Bytes of one entry in the communication file.
    static constexpr int StreamSize = 11;

    quint16 BitMask() const { return quint16(1u << (BitNo & 15)); }

    // Stores the values from the image offset on; the caller holds the image's write lock.
    void WordWrite(const QList<unsigned short>& values) const;
    // The same for the entry's words inside an answer: WordCount of them (as
    // far as the answer holds them), taken from position `from` on, `step`
    // apart.
    void WordWrite(const QList<unsigned short>& answer, int from, int step) const;
    // Appends WordCount values from the image; takes the image's read lock.
    void WordRead(QList<unsigned short>& values) const;
    // Sets or clears the entry's bit in the image; the caller holds the write lock.
    void BitWrite(bool value) const;
    // The entry's bit of word ImageAddr; takes the read lock.
    bool BitRead() const;
    // Puts back into the image what the device was last known to hold for
    // the entry (its bit, or its words; 0 where it never told). The caller
    // holds the image's write lock.
    void ShowDelivered() const;
    // The device confirmed a write of the entry: it holds what was sent
    // (the values as WordRead gives them, the bit as 0 or 1, or the changed
    // word of a bit inside a word), which a later write dropped puts back.
    // Marks no delivery. Takes the write lock.
    void KeepSent(const QList<unsigned short>& sent) const;
    // Marks the image addresses that the entry's answers fill as polled
    // (ImageDeliveries::NotePolled); the caller holds the write lock.
    void NotePolled() const;
    // Read-modify-write decision of a bit write into a word register, after
    // the device's current word was read (deviceWord holds exactly that one
    // value). Returns true when deviceWord now holds the changed word to send,
    // false when the device already holds the bit (or the list is not one
    // value). The image receives the device's state. Takes the write lock.
    bool WordBitCompare(QList<unsigned short>& deviceWord, unsigned short value) const;
    // The same, with the wanted bit taken from the image.
    bool WordBitCompare(QList<unsigned short>& deviceWord) const;

    // Reads a map (32-bit count, then the entries) without trusting the count:
    // a count that the stream cannot hold marks it ReadCorruptData and leaves
    // the list empty.
    static void ReadList(QDataStream& stream, QList<StcComDataMap>& map);

private:
    // Stores n values of the list, from position `from` on, `step` apart.
    void StoreValues(const QList<unsigned short>& values, int from, int step, int n) const;
    bool InByteRange() const;
    bool IsByteAddressedBit() const { return RegCode == 30 || RegCode == 31; }
    bool WordBitCompareTo(QList<unsigned short>& deviceWord, quint16 wanted) const;
};

QDataStream& operator>>(QDataStream& stream, StcComDataMap& entry);
