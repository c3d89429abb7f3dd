#include "SpcData.h"
#include "RegisterMemory.h"
#include "ScreenReads.h"

#include <array>
#include <atomic>

namespace SpcDataTable {

// The attribute table as it is maintained: runs of consecutive registers
// that share access and limits. The row table is expanded from it at
// compile time.
struct Run
{
    quint16 first;
    quint16 last;
    quint16 access;
    quint16 minimum;
    quint16 maximum;
};

constexpr quint16 R = SpcData::AttrRead;
constexpr quint16 RW = SpcData::AttrReadWrite;
constexpr quint16 NO = SpcData::AttrNone;

constexpr Run Runs[] = {
    {64000, 64000, R, 0, 9999},   // year
    {64001, 64001, R, 0, 12},     // month
    {64002, 64002, R, 0, 31},     // day
    {64003, 64003, R, 0, 23},     // hour
    {64004, 64005, R, 0, 59},     // minute, second
    {64006, 64006, R, 1, 7},      // day of the week
    {64007, 64007, R, 0, 65535},  // current frame
    {64008, 64008, R, 0, 1},      // screen saver shown
    {64009, 64009, RW, 0, 65535}, // project language
    {64010, 64010, RW, 0, 60},    // screen-saver minutes
    {64011, 64013, RW, 0, 1},     // touch sound, alarm sound, system language
    {64030, 64030, R, 0, 65535},  // current user
    {64031, 64031, RW, 0, 1},     // log out
    {64040, 64040, RW, 1, 3},     // recipe group
    {64041, 64041, RW, 0, 65535}, // recipe data set
    {64042, 64042, RW, 0, 5},     // recipe command
    {64043, 64043, RW, 0, 3},     // recipe command state
    {64050, 64052, RW, 0, 65535}, // selected data sets
    // COM1
    {64300, 64300, RW, 0, 1},     // settings changed
    {64301, 64301, RW, 0, 7},     // baud index
    {64302, 64302, RW, 0, 2},     // parity
    {64303, 64304, RW, 0, 1},     // stop bits, data bits
    {64305, 64305, RW, 1, 100},   // address block gap
    {64306, 64308, RW, 0, 65535}, // timeout, delay, retries
    {64309, 64312, R, 0, 65535},  // station, result, port code, unused
    // COM2
    {64350, 64350, RW, 0, 1},
    {64351, 64351, RW, 0, 7},
    {64352, 64352, RW, 0, 2},
    {64353, 64354, RW, 0, 1},
    {64355, 64355, RW, 1, 100},
    {64356, 64358, RW, 0, 65535},
    {64359, 64362, R, 0, 65535},
    // Ethernet
    {64401, 64401, RW, 1, 123},   // address block gap
    {64402, 64404, RW, 0, 65535}, // timeout, delay, retries
    {64405, 64405, R, 0, 512},    // result code
    {64406, 64408, RW, 0, 65535}, // device IP address and port
    {64409, 64410, R, 0, 65535},  // unused, station
    // users: the current user's name, the eight names, passwords and
    // rights masks are not served to a remote master (it could read them or
    // log itself in); the enabled flags may be read
    {64550, 64559, NO, 0, 65535},
    {64560, 64639, NO, 0, 65535},
    {64640, 64643, NO, 0, 65535}, {64644, 64644, NO, 0, 255},
    {64645, 64648, NO, 0, 65535}, {64649, 64649, NO, 0, 255},
    {64650, 64653, NO, 0, 65535}, {64654, 64654, NO, 0, 255},
    {64655, 64658, NO, 0, 65535}, {64659, 64659, NO, 0, 255},
    {64660, 64663, NO, 0, 65535}, {64664, 64664, NO, 0, 255},
    {64665, 64668, NO, 0, 65535}, {64669, 64669, NO, 0, 255},
    {64670, 64673, NO, 0, 65535}, {64674, 64674, NO, 0, 255},
    {64675, 64678, NO, 0, 65535}, {64679, 64679, NO, 0, 255},
    {64680, 64687, R, 0, 1},      // users enabled
    {64690, 64690, RW, 0, 1},     // operation logging
    {64691, 64691, RW, 0, 500},   // key debounce ms
    {64693, 64693, R, 0, 65535},  // recipe ratio count
    {64694, 64699, R, 0, 65535},  // run-time counters
};

constexpr int CountRows()
{
    int rows = 0;
    for (const Run& run : Runs)
        rows += run.last - run.first + 1;
    return rows;
}

constexpr std::array<StcSpcAddrAttribute, SpcData::TableRows> Expand()
{
    std::array<StcSpcAddrAttribute, SpcData::TableRows> rows{};
    int i = 0;
    for (const Run& run : Runs)
        for (int a = run.first; a <= run.last; ++a)
            rows[i++] = StcSpcAddrAttribute{quint16(a), run.access, run.minimum, run.maximum};
    return rows;
}

constexpr bool SortedAbove64000(const std::array<StcSpcAddrAttribute, SpcData::TableRows>& rows)
{
    for (int i = 0; i < SpcData::TableRows; ++i) {
        if (rows[i].address < 64000)
            return false;
        if (i > 0 && rows[i].address <= rows[i - 1].address)
            return false;
    }
    return true;
}

constexpr std::array<StcSpcAddrAttribute, SpcData::TableRows> Rows = Expand();
static_assert(CountRows() == SpcData::TableRows, "TableRows counts the rows of the runs");
static_assert(SortedAbove64000(Rows), "the attribute table is sorted and starts at LW64000");

constexpr StcSpcAddrAttribute DefaultRow(quint16 address)
{
    return StcSpcAddrAttribute{address, SpcData::AttrReadWrite, 0, 65535};
}

} // namespace SpcDataTable

const std::array<StcSpcAddrAttribute, SpcData::TableRows> SpcData::SpcAddrAttributeTable = SpcDataTable::Rows;

StcSpcAddrAttribute SpcData::GetAttribute(quint16 address)
{
    if (address < SysReg::First)
        return SpcDataTable::DefaultRow(address);
    int low = 0;
    int high = TableRows - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const quint16 rowAddress = SpcAddrAttributeTable[middle].address;
        if (address < rowAddress) {
            high = middle - 1;
        } else if (address > rowAddress) {
            low = middle + 1;
        } else {
            return SpcAddrAttributeTable[middle];
        }
    }
    return SpcDataTable::DefaultRow(address);
}

namespace SpcDataGuard {
std::atomic<quint32> g_UserSelect{SpcData::NoUserSelectRegister};
} // namespace SpcDataGuard

void SpcData::SetUserSelectRegister(quint32 address)
{
    SpcDataGuard::g_UserSelect.store(address);
}

SpcData::EnumCheckResult SpcData::CheckAccess(quint16 address, EnumRWAttribute request, quint16 value)
{
    if (request == AttrWrite && address == SpcDataGuard::g_UserSelect.load())
        return AccessRefused;
    if (address < SysReg::First)
        return AccessGranted;
    const StcSpcAddrAttribute row = GetAttribute(address);
    if (row.access != AttrReadWrite && row.access != request)
        return AccessRefused;
    if (request == AttrWrite && (value < row.minimum || value > row.maximum))
        return AccessOutOfRange;
    return AccessGranted;
}

quint16 SpcData::Read(quint16 address)
{
    if (address >= LocalWordCount)
        return 0;
    ScreenReads::NoteLocalWords(address, 1);
    QReadLocker locker(&g_InDateLock);
    return LocalWord[address];
}

void SpcData::Writer(quint16 address, quint16 value)
{
    if (address >= LocalWordCount)
        return;
    QWriteLocker locker(&g_InDateLock);
    StoreWord(LocalWord[address], value);
}

void SpcData::ClockWriter(const QList<quint16>& values)
{
    QWriteLocker locker(&g_InDateLock);
    int a = SysReg::Year;
    for (quint16 value : values) {
        if (a > SysReg::WeekDay)
            break;
        StoreClockWord(LocalWord[a++], value);
    }
}

namespace SpcDataLists {

// The caller holds the local registers' write lock.
void StoreList(quint16 address, const QList<quint16>& values)
{
    int a = address;
    for (quint16 value : values) {
        if (a >= LocalWordCount)
            break;
        StoreWord(LocalWord[a++], value);
    }
}

} // namespace SpcDataLists

void SpcData::DataListWriter(quint16 address, const QList<quint16>& values)
{
    QWriteLocker locker(&g_InDateLock);
    SpcDataLists::StoreList(address, values);
}

void SpcData::DataListsWriter(const QList<WordBlock>& blocks)
{
    QWriteLocker locker(&g_InDateLock);
    for (const WordBlock& block : blocks)
        SpcDataLists::StoreList(block.address, block.values);
}
