/*
 * Turns a register address into the request fields of a map entry by walking the device's rows in
 * table order. Convert sets the station and picks rows by name and access; Place reads the number,
 * computes the device address and fills the entry. The caller must have set IsRead, since access
 * and some bit modes depend on it.
 */
#include "AreaMap.h"

#include "AddrNumber.h"
#include "StcAddr.h"

bool AreaMap::Convert(const StcAddr& addr, const HConnect& connection, StcComMapEntry& entry) const
{
    AddressConversion::SetStation(m_Station, addr, connection, entry);
    for (int i = 0; i < m_Count; ++i) {
        const AreaRow& row = m_Rows[i];
        if (addr.regName != QLatin1String(row.name))
            continue;
        if ((row.access == AreaRow::ReadOnly && !entry.IsRead) || (row.access == AreaRow::WriteOnly && entry.IsRead))
            continue;
        // A refusal passes on to the next row of the same name: DT 70000 fails the row ending at
        // 65535, then the row with offset -65536 gives 4464.
        if (Place(row, addr, entry))
            return true;
    }
    return false;
}

bool AreaMap::Place(const AreaRow& row, const StcAddr& addr, StcComMapEntry& entry) const
{
    AddrNumber number;
    bool read = false;
    switch (row.form) {
    case AreaRow::WordBit:
        read = number.ReadWordBit(addr.addrText);
        break;
    case AreaRow::ByteBit:
    case AreaRow::EvenByte:
    case AreaRow::ByteOfWord:
    case AreaRow::BitIndex:
        read = number.ReadByteBit(addr.addrText);
        break;
    default:
        read = number.Read(addr.addrText, row.radix, row.to);
        break;
    }
    const uint n = uint(number.value);
    if (!read || n < row.from || n > row.to)
        return false;

    // Summed in 64 bits, so that a result out of range is caught below instead of wrapping into a
    // valid address.
    qint64 device = row.offset;
    int bit = number.bit;
    switch (row.form) {
    case AreaRow::Number:
        device += qint64(row.factor) * n;
        break;
    case AreaRow::HalfNumber:
        device += n / 2;
        break;
    case AreaRow::WordBit:
    case AreaRow::ByteBit:
        device += n;
        break;
    case AreaRow::EvenByte:
        // Byte 5, bit 3 becomes even byte 4, bit 11.
        device += n - n % 2;
        bit += 8 * int(n % 2);
        break;
    case AreaRow::ByteOfWord:
        device += n / 2;
        bit += 8 * int(n % 2);
        break;
    case AreaRow::BitIndex:
        device += 8 * qint64(n) + bit;
        break;
    case AreaRow::BitOfGroup:
        // Number 37 becomes offset + 32, bit 5.
        device += n - n % 16;
        bit = int(n % 16);
        break;
    }
    if (device < 0 || device > 0xFFFF)
        return false;

    // The entry is filled only after every check, so a refused row leaves these fields untouched.
    if (addr.wordFlag)
        entry.BitMode = row.wordMode;
    else if (row.bitMode == ReadInWord)
        entry.BitMode = entry.IsRead ? 0 : 2;
    else
        entry.BitMode = row.bitMode;
    entry.RegCode = row.code;
    entry.DevAddr = quint16(device);
    entry.BitNo = quint8(bit);
    return true;
}

bool AreaMap::HalvesByteNumbers(const QString& regName) const
{
    // The first row of the name decides, so rows sharing a name need the same form here.
    for (int i = 0; i < m_Count; ++i) {
        if (regName == QLatin1String(m_Rows[i].name))
            return m_Rows[i].form == AreaRow::HalfNumber;
    }
    return false;
}
