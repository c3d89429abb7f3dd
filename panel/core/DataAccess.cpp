#include "DataAccess.h"

#include "ImageDeliveries.h"
#include "ImageWrites.h"
#include "RegisterMemory.h"
#include "RegisterServices.h"
#include "ScreenReads.h"
#include "SpcData.h"

#include <QDebug>
#include <cstring>
#include <type_traits>

namespace DataAccessCore {

// Number of registers a value of T takes: 1 for the 16-bit types, 2 for the
// 32-bit types and float.
template<typename T>
constexpr int Words = sizeof(T) == 4 ? 2 : 1;

template<typename T>
constexpr bool IsBit = std::is_same<T, bool>::value;

template<typename T>
quint32 ToRaw(T value)
{
    if constexpr (std::is_same<T, float>::value) {
        quint32 raw;
        std::memcpy(&raw, &value, sizeof raw);
        return raw;
    } else if constexpr (sizeof(T) == 2) {
        return quint16(value);
    } else {
        return quint32(value);
    }
}

template<typename T>
T FromRaw(quint32 raw)
{
    if constexpr (std::is_same<T, float>::value) {
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    } else if constexpr (sizeof(T) == 2) {
        return T(quint16(raw));
    } else {
        return T(raw);
    }
}

// --- local words; the caller holds g_InDateLock ---------------------------

bool LocalFits(int address, int words)
{
    return address + words <= LocalWordCount;
}

quint32 LocalGet(int address, int words)
{
    quint32 raw = LocalWord[address];
    if (words == 2)
        raw |= quint32(LocalWord[address + 1]) << 16;
    return raw;
}

void LocalSet(int address, int words, quint32 raw)
{
    StoreWord(LocalWord[address], quint16(raw));
    if (words == 2)
        StoreWord(LocalWord[address + 1], quint16(raw >> 16));
}

// --- PLC image; the caller holds g_ComDateLock ----------------------------
// A single value inside a byte-addressed range takes its bytes most
// significant first; elsewhere it takes words, the low word first.

bool ImageFits(quint16 address, int words)
{
    if (InSiemensRange(address))
        return ComImageHasBytes(address, 2 * words);
    return size_t(address) + words <= g_ComWord.size();
}

quint32 ImageGet(quint16 address, int words)
{
    quint32 raw = 0;
    if (InSiemensRange(address)) {
        for (int i = 0; i < 2 * words; ++i)
            raw = (raw << 8) | ComImageByte(address + i);
        return raw;
    }
    raw = g_ComWord[address];
    if (words == 2)
        raw |= quint32(g_ComWord[size_t(address) + 1]) << 16;
    return raw;
}

void ImageSet(quint16 address, int words, quint32 raw)
{
    if (InSiemensRange(address)) {
        for (int i = 2 * words - 1; i >= 0; --i) {
            SetComImageByte(address + i, quint8(raw));
            raw >>= 8;
        }
        return;
    }
    StoreWord(g_ComWord[address], quint16(raw));
    if (words == 2)
        StoreWord(g_ComWord[size_t(address) + 1], quint16(raw >> 16));
}

// Bit n of a PLC register: bit n of word a, or inside a range bit (n mod 8)
// of byte a + (n div 8). The byte form needs bytes a and a+1, the word that
// holds the bit.
bool ImageBitFits(quint16 address)
{
    return InSiemensRange(address) ? ComImageHasBytes(address, 2) : size_t(address) < g_ComWord.size();
}

bool ImageBit(quint16 address, quint16 bitNo)
{
    if (InSiemensRange(address))
        return ComImageByte(address + bitNo / 8) & (1 << (bitNo % 8));
    return g_ComWord[address] & BIT_TEST[bitNo];
}

void SetImageBit(quint16 address, quint16 bitNo, bool on)
{
    if (InSiemensRange(address)) {
        const int byteAddress = address + bitNo / 8;
        const quint8 mask = quint8(1 << (bitNo % 8));
        const quint8 old = ComImageByte(byteAddress);
        SetComImageByte(byteAddress, on ? quint8(old | mask) : quint8(old & ~mask));
        return;
    }
    quint16& word = g_ComWord[address];
    StoreWord(word, on ? quint16(word | BIT_TEST[bitNo]) : quint16(word & ~BIT_TEST[bitNo]));
}

// The word holding a bit, as the polling thread sends it: inside a range
// bytes a and a+1, most significant first.
quint16 ImageBitWord(quint16 address)
{
    if (InSiemensRange(address))
        return quint16((ComImageByte(address) << 8) | ComImageByte(address + 1));
    return g_ComWord[address];
}

// The value queued with a float write that changed the image: the value as
// an unsigned 32-bit integer (negative and NaN give 0), low 16 bits.
quint16 FloatQueueValue(float value)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= 4294967296.0f)
        return 0xFFFF;
    return quint16(quint32(value));
}

// --- reads -----------------------------------------------------------------

template<typename T>
T ReadLocal(quint16 address, quint16 attribute)
{
    ScreenReads::NoteLocalWords(address, IsBit<T> ? 1 : Words<T>);
    QReadLocker locker(&g_InDateLock);
    if constexpr (IsBit<T>) {
        return address < LocalWordCount && (LocalWord[address] & BIT_TEST[RegAttr::BitNo(attribute)]);
    } else {
        if (!LocalFits(address, Words<T>))
            return T();
        return FromRaw<T>(LocalGet(address, Words<T>));
    }
}

// The words of the image a read of `words` words from address takes: the
// bytes from address inside a byte-addressed range.
void NoteImageRead(quint16 address, int words)
{
    if (InSiemensRange(address))
        ScreenReads::NoteImageBytes(address, 2 * words);
    else
        ScreenReads::NoteImageWords(address, words);
}

template<typename T>
T ReadImage(quint16 address, quint16 attribute)
{
    // a bit inside a byte range is read from the two bytes of its word
    NoteImageRead(address, IsBit<T> ? 1 : Words<T>);
    QReadLocker locker(&g_ComDateLock);
    if constexpr (IsBit<T>) {
        return ImageBitFits(address) && ImageBit(address, RegAttr::BitNo(attribute));
    } else {
        if (!ImageFits(address, Words<T>))
            return T();
        return FromRaw<T>(ImageGet(address, Words<T>));
    }
}

template<typename T>
T ReadRecipe(quint16 address)
{
    RegisterServices* services = RegisterServices::Current();
    if constexpr (IsBit<T>)
        return false;
    else if constexpr (std::is_same<T, float>::value)
        return services->GetFRecipe(address);
    else if constexpr (sizeof(T) == 2)
        return T(services->GetRecipe(address));
    else
        return T(services->GetLRecipe(address));
}

template<typename T>
T Read(quint16 address, quint16 attribute)
{
    switch (RegAttr::Area(attribute)) {
    case RegAttr::AreaLocal:
        return ReadLocal<T>(address, attribute);
    case RegAttr::AreaPlc:
        return ReadImage<T>(address, attribute);
    case RegAttr::AreaRecipe:
        return ReadRecipe<T>(address);
    case RegAttr::AreaCtrlBit:
        if constexpr (IsBit<T>)
            return RegisterServices::Current()->GetCtrlAddrValue(address);
        return T();
    default:
        return T();
    }
}

// --- writes ----------------------------------------------------------------

template<typename T>
void WriteLocal(quint16 address, quint16 attribute, T value)
{
    // The run-time counters are kept by the panel itself.
    if (address >= SysReg::RunTimeFirst && address <= SysReg::RunTimeLast)
        return;
    QWriteLocker locker(&g_InDateLock);
    if constexpr (IsBit<T>) {
        if (address >= LocalWordCount)
            return;
        const quint16 mask = BIT_TEST[RegAttr::BitNo(attribute)];
        const quint16 old = LocalWord[address];
        const quint16 now = value ? quint16(old | mask) : quint16(old & ~mask);
        StoreWord(LocalWord[address], now);
    } else {
        if (!LocalFits(address, Words<T>))
            return;
        const quint32 raw = ToRaw(value);
        if (LocalGet(address, Words<T>) != raw)
            LocalSet(address, Words<T>, raw);
    }
}

// Stores value into the image and tells what to queue and which addresses
// it marked; false when the register lies outside the image (nothing is then
// marked or queued either).
template<typename T>
bool WriteImage(quint16 address, quint16 attribute, T value, quint16& queued, ImageWrites::Range& marked)
{
    QWriteLocker locker(&g_ComDateLock);
    if constexpr (IsBit<T>) {
        if (!ImageBitFits(address))
            return false;
        const quint16 bitNo = RegAttr::BitNo(attribute);
        if (ImageBit(address, bitNo) != value)
            SetImageBit(address, bitNo, value);
        // the word that holds the bit: two bytes inside a byte range
        marked = ImageWrites::Mark(address, InSiemensRange(address) ? 2 : 1);
        queued = ImageBitWord(address);
    } else {
        if (!ImageFits(address, Words<T>))
            return false;
        const quint32 raw = ToRaw(value);
        const bool changed = ImageGet(address, Words<T>) != raw;
        if (changed)
            ImageSet(address, Words<T>, raw);
        // queued even when unchanged: the device may hold another value
        marked = ImageWrites::Mark(address, InSiemensRange(address) ? 2 * Words<T> : Words<T>);
        if constexpr (Words<T> == 1)
            queued = quint16(raw);
        else if constexpr (std::is_same<T, float>::value)
            queued = changed ? FloatQueueValue(value) : 0;
        else
            queued = changed ? quint16(raw) : 0;
    }
    return true;
}

template<typename T>
void WriteRecipe(quint16 address, T value)
{
    RegisterServices* services = RegisterServices::Current();
    if constexpr (IsBit<T>)
        services->SetRecipe(address, quint32(value ? 1 : 0));
    else if constexpr (Words<T> == 1)
        services->SetRecipe(address, quint16(value));
    else
        services->SetRecipe(address, ToRaw(value));
}

template<typename T>
void Write(quint16 address, quint16 sendCode, quint16 attribute, T value, bool macro)
{
    switch (RegAttr::Area(attribute)) {
    case RegAttr::AreaLocal:
        WriteLocal(address, attribute, value);
        break;
    case RegAttr::AreaPlc: {
        quint16 queued = 0;
        ImageWrites::Range marked;
        // The request is queued after the image lock is released (a macro's
        // queue may make it wait); the mark holds the words meanwhile.
        if (WriteImage(address, attribute, value, queued, marked)) {
            RegisterServices::Current()->SetSendData(sendCode, queued, macro);
            ImageWrites::Queued(marked);
        }
        break;
    }
    case RegAttr::AreaRecipe:
        WriteRecipe(address, value);
        if (!macro)
            RegisterServices::Current()->SetUpdateTale(true);
        break;
    case RegAttr::AreaCtrlBit:
        if constexpr (IsBit<T>)
            RegisterServices::Current()->SetAddrValue(address, value);
        break;
    default:
        break;
    }
}

// --- list reads ------------------------------------------------------------

// Little-endian value of size bytes from the image's byte view.
quint32 ImageLittleEndian(int firstByte, int size)
{
    quint32 raw = 0;
    for (int i = size - 1; i >= 0; --i)
        raw = (raw << 8) | ComImageByte(firstByte + i);
    return raw;
}

// Where a list read puts its values: a QList, or an array the caller
// sized (ArrayOut), which a refresh that reads a few registers on every
// change fills without a list's allocation.
template<typename T>
struct ArrayOut
{
    T* values;
    int capacity;
    int size = 0;
    void append(T value)
    {
        if (size < capacity)
            values[size++] = value;
    }
};

template<typename T, typename Out>
bool ListReadLocal(quint16 address, int count, Out& out)
{
    ScreenReads::NoteLocalWords(address, std::is_same<T, char>::value ? (count + 1) / 2 : count * Words<T>);
    QReadLocker locker(&g_InDateLock);
    if constexpr (std::is_same<T, char>::value) {
        if (!LocalFits(address, (count + 1) / 2))
            return false;
        for (int k = 0; k < count; ++k) {
            const quint16 word = LocalWord[address + k / 2];
            out.append(char((k & 1) ? word >> 8 : word & 0xFF));
        }
    } else {
        if (!LocalFits(address, count * Words<T>))
            return false;
        for (int k = 0; k < count; ++k)
            out.append(FromRaw<T>(LocalGet(address + k * Words<T>, Words<T>)));
    }
    return true;
}

// First byte of element k of a float list in the image: element k has
// address a+2k, byte-addressed when that address lies in a range; -1 when
// the address does not exist.
int FloatElementByte(quint16 address, int k)
{
    const int elementAddress = address + 2 * k;
    if (elementAddress > 0xFFFF)
        return -1;
    return InSiemensRange(quint16(elementAddress)) ? elementAddress : 2 * elementAddress;
}

template<typename T, typename Out>
bool ListReadImage(quint16 address, int count, Out& out)
{
    QReadLocker locker(&g_ComDateLock);
    if constexpr (std::is_same<T, float>::value) {
        for (int k = 0; k < count; ++k) {
            const int first = FloatElementByte(address, k);
            if (first < 0 || !ComImageHasBytes(first, 4))
                return false;
            ScreenReads::NoteImageBytes(first, 4);
        }
        for (int k = 0; k < count; ++k)
            out.append(FromRaw<float>(ImageLittleEndian(FloatElementByte(address, k), 4)));
    } else {
        constexpr int size = sizeof(T);
        const int first = InSiemensRange(address) ? address : 2 * address;
        if (!ComImageHasBytes(first, count * size))
            return false;
        ScreenReads::NoteImageBytes(first, count * size);
        for (int k = 0; k < count; ++k)
            out.append(T(ImageLittleEndian(first + k * size, size)));
    }
    return true;
}

template<typename T, typename Out>
bool ListReadRecipe(quint16 address, int count, Out& out)
{
    if constexpr (std::is_same<T, float>::value) {
        return false;
    } else {
        const QByteArray bytes = RegisterServices::Current()->GetAsciiRecipe(address, quint16(qMin(count, 0xFFFF)));
        for (char byte : bytes) {
            if constexpr (std::is_same<T, char>::value)
                out.append(byte);
            else
                out.append(T(quint8(byte)));
        }
        return true;
    }
}

template<typename T, typename Out>
bool ListRead(quint16 address, quint16 attribute, int count, Out& out)
{
    count = qMax(count, 0);
    switch (RegAttr::Area(attribute)) {
    case RegAttr::AreaLocal:
        return ListReadLocal<T>(address, count, out);
    case RegAttr::AreaPlc:
        return ListReadImage<T>(address, count, out);
    case RegAttr::AreaRecipe:
        return ListReadRecipe<T>(address, count, out);
    default:
        return false;
    }
}

} // namespace DataAccessCore

template<typename T>
T DataRead(quint16 address, quint16 /*sendCode*/, quint16 attribute)
{
    return DataAccessCore::Read<T>(address, attribute);
}

template<typename T>
void DataWrite(quint16 address, quint16 sendCode, quint16 attribute, T value)
{
    DataAccessCore::Write<T>(address, sendCode, attribute, value, false);
}

template<typename T>
void DataWriteMacro(quint16 address, quint16 sendCode, quint16 attribute, T value)
{
    DataAccessCore::Write<T>(address, sendCode, attribute, value, true);
}

template<typename T>
bool DataListRead(quint16 address, quint16 attribute, int count, QList<T>& out)
{
    return DataAccessCore::ListRead<T>(address, attribute, count, out);
}

template<typename T>
int DataListRead(quint16 address, quint16 attribute, int count, T* out)
{
    DataAccessCore::ArrayOut<T> array{out, qMax(count, 0)};
    if (!DataAccessCore::ListRead<T>(address, attribute, count, array))
        return -1;
    return array.size;
}

void DataListWriter(quint16 address, quint16 sendCode, quint16 attribute, const QList<quint16>& values)
{
    switch (RegAttr::Area(attribute)) {
    case RegAttr::AreaLocal:
        // A list into the local words neither compares nor spares the
        // run-time counters, just as the services' own list write.
        SpcData::DataListWriter(address, values);
        break;
    case RegAttr::AreaPlc: {
        ImageWrites::Range marked;
        {
            QWriteLocker locker(&g_ComDateLock);
            int a = address;
            for (quint16 value : values) {
                if (a > 0xFFFF)
                    break;
                if (InSiemensRange(quint16(a))) {
                    // Inside a range a list keeps the processor's order, low
                    // byte first, as the list reads take it.
                    if (ComImageHasBytes(a, 2)) {
                        SetComImageByte(a, quint8(value));
                        SetComImageByte(a + 1, quint8(value >> 8));
                    }
                    a += 2;
                } else {
                    if (size_t(a) < g_ComWord.size())
                        StoreWord(g_ComWord[size_t(a)], value);
                    a += 1;
                }
            }
            marked = ImageWrites::Mark(address, a - address);
        }
        RegisterServices::Current()->SetSendData(sendCode, 0, false);
        ImageWrites::Queued(marked);
        break;
    }
    case RegAttr::AreaRecipe: {
        RegisterServices* services = RegisterServices::Current();
        for (int i = 0; i < values.size() && address + i <= 0xFFFF; ++i)
            services->SetRecipe(quint16(address + i), values.at(i));
        break;
    }
    default:
        break;
    }
}

quint64 DeliveryMark()
{
    QReadLocker locker(&g_ComDateLock);
    return ImageDeliveries::Now();
}

bool DataDeliveredSince(quint16 address, quint16 attribute, quint64 since)
{
    return DataListDeliveredSince(address, attribute, RegAttr::Words(attribute), since);
}

bool DataListDeliveredSince(quint16 address, quint16 attribute, int words, quint64 since)
{
    if (RegAttr::Area(attribute) != RegAttr::AreaPlc)
        return true;
    QReadLocker locker(&g_ComDateLock);
    const bool bytes = InSiemensRange(address);
    // a bit read from its word: the word's other bits may be another read
    // block's, whose answer delivers nothing of it
    if (RegAttr::ValueClass(attribute) == 6 && words == 1)
        return ImageDeliveries::BitSince(address, RegAttr::BitNo(attribute), bytes, since);
    return ImageDeliveries::Since(address, bytes ? 2 * words : words, since);
}

bool DataAwaited(quint16 address, quint16 attribute)
{
    if (RegAttr::Area(attribute) != RegAttr::AreaPlc)
        return false;
    {
        QReadLocker locker(&g_ComDateLock);
        const int words = RegAttr::Words(attribute);
        if (!ImageDeliveries::Polled(address, InSiemensRange(address) ? 2 * words : words))
            return false;
    }
    return !DataDeliveredSince(address, attribute, 0);
}

bool DataListDeliveredAnew(quint16 address, quint16 attribute, int words, quint64& seen)
{
    const quint64 mark = DeliveryMark();
    const bool delivered = DataListDeliveredSince(address, attribute, words, seen);
    seen = mark;
    return delivered;
}

template<typename T>
T DataReadWithCast(quint16 address, quint16 sendCode, quint16 attribute)
{
    switch (RegAttr::ValueClass(attribute)) {
    case 0:
        return T(DataRead<unsigned short>(address, sendCode, attribute));
    case 1:
        return T(DataRead<short>(address, sendCode, attribute));
    case 2:
        return T(DataRead<unsigned int>(address, sendCode, attribute));
    case 3:
        return T(DataRead<int>(address, sendCode, attribute));
    case 4:
        return T(DataRead<float>(address, sendCode, attribute));
    case 6:
        return DataRead<bool>(address, sendCode, attribute) ? T(1) : T(0);
    default:
        qDebug() << Q_FUNC_INFO << "Wrong address type!";
        return T(0);
    }
}

template<typename T>
T BcdFromDec(T value, bool* ok)
{
    bool valid = true;
    quint64 result = 0;
    for (int nibble = int(sizeof(T)) * 2 - 1; nibble >= 0; --nibble) {
        quint64 digit = (quint64(value) >> (4 * nibble)) & 0xF;
        if (digit > 9) {
            digit = 9;
            valid = false;
        }
        result = result * 10 + digit;
    }
    if (ok)
        *ok = valid;
    return T(result);
}

template<typename T>
T DecFromBcd(T value)
{
    quint64 result = 0;
    quint64 rest = value;
    for (int nibble = 0; nibble < int(sizeof(T)) * 2; ++nibble) {
        result |= (rest % 10) << (4 * nibble);
        rest /= 10;
    }
    return T(result);
}

#define DATAACCESS_SINGLE(T)                                                          \
    template T DataRead<T>(quint16, quint16, quint16);                                \
    template void DataWrite<T>(quint16, quint16, quint16, T);                         \
    template void DataWriteMacro<T>(quint16, quint16, quint16, T);
DATAACCESS_SINGLE(bool)
DATAACCESS_SINGLE(unsigned short)
DATAACCESS_SINGLE(short)
DATAACCESS_SINGLE(unsigned int)
DATAACCESS_SINGLE(int)
DATAACCESS_SINGLE(float)
#undef DATAACCESS_SINGLE

#define DATAACCESS_LIST(T)                                                     \
    template bool DataListRead<T>(quint16, quint16, int, QList<T>&);           \
    template int DataListRead<T>(quint16, quint16, int, T*);
DATAACCESS_LIST(char)
DATAACCESS_LIST(unsigned short)
DATAACCESS_LIST(short)
DATAACCESS_LIST(unsigned int)
DATAACCESS_LIST(int)
DATAACCESS_LIST(float)
#undef DATAACCESS_LIST

template double DataReadWithCast<double>(quint16, quint16, quint16);
template unsigned short BcdFromDec<unsigned short>(unsigned short, bool*);
template unsigned int BcdFromDec<unsigned int>(unsigned int, bool*);
template unsigned short DecFromBcd<unsigned short>(unsigned short);
template unsigned int DecFromBcd<unsigned int>(unsigned int);
