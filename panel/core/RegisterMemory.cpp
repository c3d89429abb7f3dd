/*
 * Holds the local words and the PLC image with their locks, change counters and wake-up call.
 * Single-word stores pass through StoreWord, while ClearLocalWords and AllocComWord replace many
 * words under the write lock and note one change for all. A noted change that finds the wake armed
 * ends in FireRegisterWake, which calls the installed waker.
 */
#include "RegisterMemory.h"

#include "DroppedWrites.h"
#include "ImageDeliveries.h"
#include "RegisterServices.h"

#include <cstring>
#include <mutex>

quint16 LocalWord[LocalWordCount] = {};
QReadWriteLock g_InDateLock;

std::vector<quint16> g_ComWord;
QReadWriteLock g_ComDateLock;
std::atomic<quint32> g_RegisterChanges{0};
std::atomic<quint32> g_ClockChanges{0};
std::atomic<bool> g_RegisterWakeArmed{false};

namespace RegisterMemoryWake {
// Guards the waker against being replaced while a change calls it.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}
std::function<void()>& Waker()
{
    static std::function<void()> waker;
    return waker;
}
} // namespace RegisterMemoryWake

quint16 g_Com1Start = 0;
quint16 g_Com1End = 0;
quint16 g_Com2Start = 0;
quint16 g_Com2End = 0;

const quint16 BIT_TEST[16] = {
    0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040, 0x0080,
    0x0100, 0x0200, 0x0400, 0x0800, 0x1000, 0x2000, 0x4000, 0x8000
};

void ClearLocalWords()
{
    QWriteLocker locker(&g_InDateLock);
    std::memset(LocalWord, 0, sizeof(LocalWord));
    NoteRegisterChange();
}

void AllocComWord(quint16 count)
{
    QWriteLocker locker(&g_ComDateLock);
    // May move the storage, so a pointer or reference into the image holds only while the lock is
    // held.
    g_ComWord.assign(count, 0);
    // no device has delivered anything of the new image
    ImageDeliveries::Clear();
    DroppedWrites::Clear();
    NoteRegisterChange();
}

namespace RegisterMemoryRange {
// An entry without both ends is no range.
void Take(const QList<quint16>& entry, quint16& start, quint16& end)
{
    if (entry.size() >= 2) {
        start = entry.at(0);
        end = entry.at(1);
    } else {
        start = 0;
        end = 0;
    }
}
} // namespace RegisterMemoryRange

void GetSiemensRange()
{
    const QList<QList<quint16>> ranges = RegisterServices::Current()->GetComRange();
    if (ranges.size() < 2)
        return;
    RegisterMemoryRange::Take(ranges.at(0), g_Com1Start, g_Com1End);
    RegisterMemoryRange::Take(ranges.at(1), g_Com2Start, g_Com2End);
}

bool ComImageHasBytes(int firstByte, int count)
{
    // The sum is formed at 64 bits so that large arguments cannot overflow. With 10 words, 2 bytes
    // from 18 fit and 2 from 19 do not.
    return firstByte >= 0 && count >= 0
        && qint64(firstByte) + count <= qint64(g_ComWord.size()) * 2;
}

quint8 ComImageByte(int byteAddress)
{
    const quint16 word = g_ComWord[size_t(byteAddress) / 2];
    return (byteAddress & 1) ? quint8(word >> 8) : quint8(word & 0xFF);
}

void SetComImageByte(int byteAddress, quint8 value)
{
    // Byte 5 is the high half of word 2: storing 0xAB turns 0x1234 into 0xAB34. Both halves share
    // a word, so the write lock must cover the whole step.
    quint16& word = g_ComWord[size_t(byteAddress) / 2];
    if (byteAddress & 1)
        StoreWord(word, quint16((word & 0x00FF) | (quint16(value) << 8)));
    else
        StoreWord(word, quint16((word & 0xFF00) | value));
}

void SetRegisterWaker(std::function<void()> waker)
{
    g_RegisterWakeArmed = false;
    // Waits for a waker call under way, so the old waker no longer runs once this returns.
    std::lock_guard<std::mutex> lock(RegisterMemoryWake::Lock());
    RegisterMemoryWake::Waker() = std::move(waker);
}

bool ArmRegisterWake(quint32 seen)
{
    // Arming has to come before the comparison. A change before it shows in the count, and one
    // after it finds the flag set; the other way round, a change in between would be missed.
    g_RegisterWakeArmed = true;
    if (g_RegisterChanges.load() == seen)
        return true;
    g_RegisterWakeArmed = false;
    return false;
}

void DisarmRegisterWake()
{
    g_RegisterWakeArmed = false;
}

void FireRegisterWake()
{
    // Of all the changes that find the wake armed, one calls the waker.
    if (!g_RegisterWakeArmed.exchange(false))
        return;
    // The changing thread may still hold a register write lock here, so the waker must not take
    // that lock, nor call SetRegisterWaker, which needs this mutex.
    std::lock_guard<std::mutex> lock(RegisterMemoryWake::Lock());
    if (RegisterMemoryWake::Waker())
        RegisterMemoryWake::Waker()();
}
