#include "ReadBlockBuilder.h"

#include "CommData.h"
#include "PanelFormat.h"
#include "StcRegTriple.h"
#include "Utility.h"

#include <algorithm>

namespace ReadBlockRows {

// A bit area of an FX map: area code and the word addresses whose bits a
// bit write may name.
struct BitArea
{
    quint8 code;
    int from, to;
};

// FX3U map: bits are numbered word × 16 + bit kept to 16 bits, which puts
// the relays at 0x4000, the outputs at 0x5E00, the inputs at 0x6500.
const BitArea Fx3uBits[] = {
    {5, 0x4400, 0x45DF}, {6, 0x4600, 0x461F}, {7, 0x4670, 0x476F}, {8, 0x4620, 0x462F},
    {9, 0x4630, 0x464F}, {10, 0x4650, 0x465F}, {11, 0x45E0, 0x45EF},
};
const BitArea Fx2nBits[] = {
    {5, 0, 3327}, {6, 224, 611}, {7, 320, 383}, {8, 240, 255}, {9, 256, 271}, {10, 288, 303}, {11, 192, 207},
};
const BitArea DriveBits[] = {
    {5, 128, 223}, {6, 240, 255}, {7, 0, 63}, {8, 224, 239}, {9, 96, 111}, {10, 64, 79}, {11, 80, 95},
};

const char* const ChannelNames[] = {"COM1", "COM2", "Ethernet"};

QString ChannelName(quint8 channel)
{
    return channel < 3 ? QString::fromLatin1(ChannelNames[channel]) : QString::number(channel);
}

QString AddrText(const StcComMapEntry& entry)
{
    return entry.Addr ? Utility::GetAddrText(*entry.Addr) : entry.RegName + QString::number(entry.DevAddr);
}

ReadBlockBuilder::Rules FxRules(int variant)
{
    ReadBlockBuilder::Rules r;
    r.order = {ReadBlockBuilder::ChannelUp, ReadBlockBuilder::DevAddrUp, ReadBlockBuilder::WordCountDown,
               ReadBlockBuilder::KindOrder};
    r.blockKey = ReadBlockBuilder::ChannelField | ReadBlockBuilder::RegCodeField;
    r.bitWrite = ReadBlockBuilder::BitWriteFxMap;
    r.fxVariant = variant;
    return r;
}

ReadBlockBuilder::Rules Fx1sCompatRules()
{
    ReadBlockBuilder::Rules r = FxRules(3);
    r.twoWordCode = 0;  // its 16-bit counters take two image words too
    r.bitWrite = ReadBlockBuilder::BitWriteWordTimes16;
    r.bitCodeFrom = 5;
    r.bitCodeTo = 11;
    return r;
}

ReadBlockBuilder::Rules Fx2nCompatRules()
{
    ReadBlockBuilder::Rules r = FxRules(3);
    r.order = {ReadBlockBuilder::ChannelUp, ReadBlockBuilder::RegCodeDown, ReadBlockBuilder::DevAddrUp,
               ReadBlockBuilder::WordCountDown, ReadBlockBuilder::KindOrder};
    r.readMapWithoutRegCode = true;
    r.twoWordCode = 12;
    r.bitWrite = ReadBlockBuilder::BitWriteWordTimes16;
    r.bitCodeFrom = 1;
    r.bitCodeTo = 7;
    return r;
}

ReadBlockBuilder::Rules FatekRules()
{
    ReadBlockBuilder::Rules r = FxRules(3);
    r.order = {ReadBlockBuilder::ChannelUp, ReadBlockBuilder::StationUp, ReadBlockBuilder::RegCodeDown,
               ReadBlockBuilder::DevAddrUp, ReadBlockBuilder::WordCountDown, ReadBlockBuilder::KindOrder};
    r.blockKey = ReadBlockBuilder::ChannelField | ReadBlockBuilder::StationField | ReadBlockBuilder::RegCodeField;
    r.twoWordCode = 12;
    r.bitClosesWord = true;
    r.bitWrite = ReadBlockBuilder::BitWritePlusBit;
    return r;
}

ReadBlockBuilder::Rules ModbusRules()
{
    ReadBlockBuilder::Rules r;
    r.order = {ReadBlockBuilder::ChannelUp,  ReadBlockBuilder::IndirectLast, ReadBlockBuilder::StationUp,
               ReadBlockBuilder::PlainFirst, ReadBlockBuilder::DevAddrUp,    ReadBlockBuilder::WordCountDown,
               ReadBlockBuilder::KindOrder};
    r.blockKey = ReadBlockBuilder::ChannelField | ReadBlockBuilder::IndirectField | ReadBlockBuilder::StationField
                 | ReadBlockBuilder::BitEntryField;
    r.packedBits = true;
    r.longCounterCode = true;
    r.readMatch = ReadBlockBuilder::BitEntryField | ReadBlockBuilder::IndirectField | ReadBlockBuilder::StationField;
    r.writeMatch = ReadBlockBuilder::StationField | ReadBlockBuilder::BitModeField | ReadBlockBuilder::WordCountField
                   | ReadBlockBuilder::BitNoField | ReadBlockBuilder::DevAddrField;
    return r;
}

// The Modbus devices whose area codes keep areas apart, and the protocols
// of S7, OMRON and Panasonic: blocks and map records of one area only.
ReadBlockBuilder::Rules ModbusAreaRules()
{
    ReadBlockBuilder::Rules r = ModbusRules();
    r.order = {ReadBlockBuilder::ChannelUp,  ReadBlockBuilder::IndirectLast, ReadBlockBuilder::StationUp,
               ReadBlockBuilder::PlainFirst, ReadBlockBuilder::RegCodeUp,    ReadBlockBuilder::DevAddrUp,
               ReadBlockBuilder::WordCountDown, ReadBlockBuilder::KindOrder};
    r.blockKey |= ReadBlockBuilder::RegCodeField;
    r.longCounterCode = false;
    r.readMatch = ReadBlockBuilder::BitEntryField | ReadBlockBuilder::StationField | ReadBlockBuilder::RegCodeField;
    r.writeMatch |= ReadBlockBuilder::RegCodeField;
    return r;
}

// The S7 driver addresses its image range by byte.
ReadBlockBuilder::Rules S7Rules()
{
    ReadBlockBuilder::Rules r = ModbusAreaRules();
    r.byteImage = true;
    return r;
}

// OMRON numbers every area from 0: its entries are ordered by area as
// well, so that the entries of one register meet in one block whatever
// other areas hold the same number.
ReadBlockBuilder::Rules OmronRules()
{
    ReadBlockBuilder::Rules r = ModbusAreaRules();
    r.gapBeforeBlock = true;
    return r;
}

ReadBlockBuilder::Rules PanasonicRules()
{
    ReadBlockBuilder::Rules r = ModbusAreaRules();
    r.order = {ReadBlockBuilder::ChannelUp,  ReadBlockBuilder::IndirectLast, ReadBlockBuilder::StationUp,
               ReadBlockBuilder::RegCodeUp,  ReadBlockBuilder::PlainFirst,   ReadBlockBuilder::DevAddrUp,
               ReadBlockBuilder::WordCountDown, ReadBlockBuilder::KindOrder};
    r.gapBeforeBlock = true;
    return r;
}

// Delta's areas lie apart in one address space, as the Modbus devices'
// do; its 32-bit counter values (read with code 255) keep a spare word
// after their block.
ReadBlockBuilder::Rules DeltaRules()
{
    ReadBlockBuilder::Rules r = ModbusRules();
    r.longCounterCode = false;
    r.spareWordCode = 255;
    return r;
}

} // namespace ReadBlockRows

// The state of one walk over the ordered entries.
struct ReadBlockBuilder::Walk
{
    int start = 0;
    int cursor = 0;           // the next free image word; while packing bits, the word taking the next bit
    int bitPos = 0;           // the next free bit of the cursor word
    StcComMapEntry block;     // the entry that began the current block: its key
    int blockLast = 0;        // word image: last device address of the block
    int blockEnd = 0;         // packed: device address after the block
    int blockWords = 0;       // packed: word count of the entry that began the block
    int lastWords = 0;        // packed: word count of the last word entry that began or extended a block
    bool previousBit = false;
    // the entry just placed
    int word = 0;
    int bit = 0;
    bool inside = false;      // it lies wholly inside the block before it
};

ReadBlockBuilder::ReadBlockBuilder(const Rules& rules)
    : m_Rules(rules)
{
}

const ReadBlockBuilder* ReadBlockBuilder::For(CommDevice::Builder builder)
{
    using namespace ReadBlockRows;
    static const ReadBlockBuilder fx(FxRules(3));
    static const ReadBlockBuilder drive(FxRules(0));
    static const ReadBlockBuilder fx2n(FxRules(1));
    static const ReadBlockBuilder fx1sCompat(Fx1sCompatRules());
    static const ReadBlockBuilder fx2nCompat(Fx2nCompatRules());
    static const ReadBlockBuilder fatek(FatekRules());
    static const ReadBlockBuilder modbus(ModbusRules());
    static const ReadBlockBuilder modbusArea(ModbusAreaRules());
    static const ReadBlockBuilder delta(DeltaRules());
    static const ReadBlockBuilder s7(S7Rules());
    static const ReadBlockBuilder omron(OmronRules());
    static const ReadBlockBuilder panasonic(PanasonicRules());
    switch (builder) {
    case CommDevice::FxBlocks:
        return &fx;
    case CommDevice::DriveBlocks:
        return &drive;
    case CommDevice::Fx2nBlocks:
        return &fx2n;
    case CommDevice::Fx1sCompatBlocks:
        return &fx1sCompat;
    case CommDevice::Fx2nCompatBlocks:
        return &fx2nCompat;
    case CommDevice::FatekBlocks:
        return &fatek;
    case CommDevice::ModbusBlocks:
        return &modbus;
    case CommDevice::ModbusAreaBlocks:
        return &modbusArea;
    case CommDevice::DeltaBlocks:
        return &delta;
    case CommDevice::S7Blocks:
        return &s7;
    case CommDevice::OmronBlocks:
        return &omron;
    case CommDevice::PanasonicBlocks:
        return &panasonic;
    case CommDevice::NoBuilder:
        break;
    }
    return nullptr;
}

int ReadBlockBuilder::KindOrderOf(quint8 listKind)
{
    static const int order[] = {1, 4, 5, 0, 2, 3, 6};
    return listKind < 7 ? order[listKind] : 100;
}

bool ReadBlockBuilder::KindCovers(const StcComMapEntry& record, const StcComMapEntry& entry)
{
    const quint8 r = record.ListKind;
    const quint8 e = entry.ListKind;
    const bool samePos = record.ListPos == entry.ListPos;
    const bool sameTable = record.TableIndex == entry.TableIndex;
    if ((r == 0 || r == 3) && e <= 2)
        return true;
    if (r == 3)
        return e == 3 && sameTable;
    if ((r == 1 || r == 4) && e == 1)
        return samePos;
    if ((r == 2 || r == 5) && e == 2)
        return samePos;
    if (r == 4 || r == 5)
        return e == r && samePos && sameTable;
    if (r == 6)
        return e == 6 && sameTable;
    return false;
}

bool ReadBlockBuilder::Agree(const StcComMapEntry& a, const StcComMapEntry& b, int fields)
{
    return (!(fields & ChannelField) || a.Channel == b.Channel)
        && (!(fields & IndirectField) || a.IndirectStation == b.IndirectStation)
        && (!(fields & StationField) || a.Station == b.Station)
        && (!(fields & RegCodeField) || a.RegCode == b.RegCode)
        && (!(fields & BitEntryField) || a.IsBitEntry() == b.IsBitEntry())
        && (!(fields & BitModeField) || a.BitMode == b.BitMode)
        && (!(fields & WordCountField) || a.WordCount == b.WordCount)
        && (!(fields & BitNoField) || a.BitNo == b.BitNo)
        && (!(fields & DevAddrField) || a.DevAddr == b.DevAddr);
}

bool ReadBlockBuilder::Less(const StcComMapEntry& a, const StcComMapEntry& b, bool readMapOrder) const
{
    for (Key key : m_Rules.order) {
        int x = 0;
        int y = 0;
        switch (key) {
        case ChannelUp:
            x = a.Channel, y = b.Channel;
            break;
        case IndirectLast:
            x = a.IndirectStation != 0, y = b.IndirectStation != 0;
            break;
        case StationUp:
            x = quint16(a.Station), y = quint16(b.Station);
            break;
        case PlainFirst:
            x = a.IsBitEntry(), y = b.IsBitEntry();
            break;
        case RegCodeUp:
            x = a.RegCode, y = b.RegCode;
            break;
        case RegCodeDown:
            if (readMapOrder && m_Rules.readMapWithoutRegCode)
                continue;
            x = b.RegCode, y = a.RegCode;
            break;
        case DevAddrUp:
            x = a.DevAddr, y = b.DevAddr;
            break;
        case WordCountDown:
            x = readMapOrder ? a.WordCount : b.WordCount;
            y = readMapOrder ? b.WordCount : a.WordCount;
            break;
        case KindOrder:
            x = KindOrderOf(a.ListKind), y = KindOrderOf(b.ListKind);
            break;
        }
        if (x != y)
            return x < y;
    }
    // Entries equal in every key may take any order among themselves: the
    // reads go first and equal bits next to each other, so that equal
    // writes are walked one after the other and share a write-map record.
    if (a.IsRead != b.IsRead)
        return a.IsRead > b.IsRead;
    return a.BitNo < b.BitNo;
}

// Every device word takes one image word (an address of the two-word area
// two), in device-address order within a block; entries at or inside the
// end of the block share its words.
void ReadBlockBuilder::PlaceInWords(StcComMapEntry& e, Walk& w) const
{
    const bool twoWords = m_Rules.twoWordCode >= 0 && e.RegCode == m_Rules.twoWordCode;
    const int width = twoWords ? 2 : e.WordCount;
    const int last = twoWords ? e.DevAddr : e.DevAddr + e.WordCount - 1;
    w.inside = false;
    if (w.cursor == w.start || !Agree(e, w.block, m_Rules.blockKey) || e.DevAddr > w.blockLast) {
        w.word = w.cursor + (m_Rules.bitClosesWord && w.previousBit && !e.IsBitEntry() ? 1 : 0);
        w.cursor = w.word + width;
        w.blockLast = last;
        w.block = e;
    } else if (last > w.blockLast) {
        w.cursor += last - w.blockLast;
        w.word = w.cursor - e.WordCount;
        w.blockLast = last;
    } else {
        w.word = w.cursor - (twoWords ? 2 : 1) - (w.blockLast - e.DevAddr);
        w.inside = true;
    }
    w.bit = e.BitNo;
}

// Bit accesses take single bits, sixteen to an image word in walk order,
// keeping their device distances within a block; a new bit block goes on
// at the next free bit, and the first word after bits begins a word of its own.
// A byte image counts its places in bytes, so a word of packed bits takes
// two of them like any other word, and each timer or counter number (one
// two-byte value, one status bit) two device units.
void ReadBlockBuilder::PlaceInBits(StcComMapEntry& e, Walk& w) const
{
    const bool bits = e.IsBitEntry();
    const int unit = m_Rules.byteImage ? 2 : 1;
    const bool doubled = m_Rules.byteImage && (e.RegCode == 30 || e.RegCode == 31);
    const int address = doubled ? 2 * e.DevAddr : e.DevAddr;
    const int end = address + unit * e.WordCount;
    const bool spare = e.RegCode == m_Rules.spareWordCode;
    const bool longCounter =
        m_Rules.longCounterCode && e.RegCode == 113 && w.blockWords == 2 && address >= w.blockEnd - 1;
    // The place `back` bits before the next free bit.
    const auto bitBefore = [&w, unit](int back) {
        const int total = w.bitPos - back;
        const int words = total >= 0 ? total / 16 : -((15 - total) / 16);
        w.word = w.cursor + unit * words;
        w.bit = total - 16 * words;
    };
    w.inside = false;
    if ((w.bitPos == 0 && w.cursor == w.start) || !Agree(e, w.block, m_Rules.blockKey) || address >= w.blockEnd
        || longCounter) {
        if (bits) {
            w.word = w.cursor;
            w.bit = w.bitPos;
            const int t = w.bitPos + e.WordCount;
            w.cursor += unit * (t / 16);
            w.bitPos = t % 16;
        } else {
            const bool adjoining = address == w.blockEnd && e.WordCount == 1
                && Agree(e, w.block, ChannelField | IndirectField | StationField | RegCodeField);
            const int gap = m_Rules.gapBeforeBlock && !adjoining ? w.lastWords : 0;
            w.word = w.cursor + (w.previousBit ? unit : 0) + gap;
            w.cursor = w.word + unit * e.WordCount + (spare ? 1 : 0);
            w.bitPos = 0;
            w.lastWords = e.WordCount;
        }
        w.block = e;
        w.blockEnd = end;
        w.blockWords = e.WordCount;
    } else if (end > w.blockEnd) {
        if (bits) {
            const int t = w.bitPos + (end - w.blockEnd) / unit;
            w.cursor += unit * (t / 16);
            w.bitPos = t % 16;
            bitBefore(e.WordCount);
        } else {
            w.cursor += end - w.blockEnd;
            w.word = w.cursor - unit * e.WordCount;
            w.cursor += spare ? 1 : 0;
            w.bitPos = 0;
            w.lastWords = e.WordCount;
        }
        w.blockEnd = end;
    } else {
        if (bits)
            bitBefore((w.blockEnd - address) / unit);
        else
            w.word = w.cursor - (spare ? 1 : 0) - (w.blockEnd - address);
        w.inside = true;
    }
    if (bits)
        e.BitNo = quint8(w.bit);
    else
        w.bit = e.BitNo;
}

bool ReadBlockBuilder::BitWriteAddress(const StcComMapEntry& e, quint16& address) const
{
    using namespace ReadBlockRows;
    int value = e.DevAddr;
    switch (m_Rules.bitWrite) {
    case BitWriteAsIs:
        break;
    case BitWriteFxMap: {
        const BitArea* areas = m_Rules.fxVariant == 3 ? Fx3uBits : m_Rules.fxVariant == 1 ? Fx2nBits : DriveBits;
        const BitArea* found = nullptr;
        for (int i = 0; i < 7 && !found; ++i) {
            if (areas[i].code == e.RegCode && e.DevAddr >= areas[i].from && e.DevAddr <= areas[i].to)
                found = &areas[i];
        }
        if (!found)
            return false;
        value = e.DevAddr * 16 + e.BitNo;
        if (m_Rules.fxVariant == 3)
            value &= 0xFFFF;
        break;
    }
    case BitWriteWordTimes16:
        if (e.RegCode < m_Rules.bitCodeFrom || e.RegCode > m_Rules.bitCodeTo)
            return false;
        value = e.DevAddr * 16 + e.BitNo;
        break;
    case BitWritePlusBit:
        value = e.DevAddr + e.BitNo;
        break;
    }
    // A bit number that wrapped would write another bit of the device.
    if (value > 0xFFFF)
        return false;
    address = quint16(value);
    return true;
}

bool ReadBlockBuilder::AddToMaps(StcComMapEntry& e, bool coveredAttempt, QList<StcComMapEntry>& readMap,
                                 QList<StcComMapEntry>& writeMap, QString& failure) const
{
    if (e.IsRead) {
        if (coveredAttempt && !readMap.isEmpty()) {
            const StcComMapEntry& r = readMap.last();
            if (Agree(r, e, m_Rules.readMatch) && r.DevAddr <= e.DevAddr
                && e.DevAddr + e.WordCount <= r.DevAddr + r.WordCount && KindCovers(r, e))
                return true;
        }
        readMap.append(e);
        return true;
    }
    StcComMapEntry target = e;
    if (e.IsBitEntry() && !BitWriteAddress(e, target.DevAddr)) {
        failure = CommData::tr("位地址%1在设备中没有可写入的位，不能写入!").arg(ReadBlockRows::AddrText(e));
        return false;
    }
    if (!(coveredAttempt && !writeMap.isEmpty() && Agree(writeMap.last(), target, m_Rules.writeMatch)))
        writeMap.append(target);
    const int index = writeMap.size() - 1;
    if (index >= PanelFormat::WriteMapSize) {
        failure = CommData::tr("%1的写入地址超过%2个，发送码无法区分它们!")
                      .arg(ReadBlockRows::ChannelName(e.Channel))
                      .arg(PanelFormat::WriteMapSize);
        return false;
    }
    if (e.Triple)
        e.Triple->sendCode = qint16((e.Channel << PanelFormat::SendCodeChannelShift) + index);
    return true;
}

bool ReadBlockBuilder::Build(QList<StcComMapEntry>& entries, QList<StcComMapEntry>& readMap,
                             QList<StcComMapEntry>& writeMap, int start, int& end, QString& failure) const
{
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const StcComMapEntry& a, const StcComMapEntry& b) { return Less(a, b, false); });
    Walk w;
    w.start = start;
    w.cursor = start;
    for (int i = 0; i < entries.size(); ++i) {
        StcComMapEntry& e = entries[i];
        if (m_Rules.packedBits)
            PlaceInBits(e, w);
        else
            PlaceInWords(e, w);
        w.previousBit = e.IsBitEntry();
        e.ImageAddr = w.word;
        if (e.Triple) {
            e.Triple->address = qint16(w.word);
            e.Triple->attribute = qint16(w.bit);
        }
        const bool coveredAttempt = w.inside && i > 0 && entries.at(i - 1).IsRead == e.IsRead;
        if (!AddToMaps(e, coveredAttempt, readMap, writeMap, failure))
            return false;
    }
    end = w.cursor + (m_Rules.packedBits && w.bitPos != 0 ? (m_Rules.byteImage ? 2 : 1) : 0);
    if (end > PanelFormat::MaxImageWords) {
        failure = CommData::tr("%1的PLC映像超过%2个字，不能写入通信数据!")
                      .arg(ReadBlockRows::ChannelName(entries.isEmpty() ? 0 : entries.first().Channel))
                      .arg(PanelFormat::MaxImageWords);
        return false;
    }
    std::stable_sort(readMap.begin(), readMap.end(),
                     [this](const StcComMapEntry& a, const StcComMapEntry& b) { return Less(a, b, true); });
    return true;
}
