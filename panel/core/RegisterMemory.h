#pragma once
// The panel's register memory: the local words and the PLC image, their two
// read-write locks, and the byte-addressed ranges of the PLC image.
//
// Locking: LocalWord is guarded by g_InDateLock, g_ComWord by g_ComDateLock.
// Whoever touches one of them directly takes its lock (read lock to read,
// write lock for a whole read-modify-write) and never holds both at once.
// Typed access goes through the functions of DataAccess.h.
#include "ChangedRegisters.h"

#include <QReadWriteLock>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <vector>

// Number of local words: LW0 to LW65534 (address 65535 does not exist).
constexpr int LocalWordCount = 65535;

// Local words, zero at process start. LW60000 to LW63999 are retained over a
// power failure, LW64000 and above are the system registers (SpcData.h).
extern quint16 LocalWord[LocalWordCount];
extern QReadWriteLock g_InDateLock;

// The PLC image: as many words as the communication file's header says,
// allocated by AllocComWord; empty before that. Outside the byte-addressed
// ranges address a names word a; inside a range it is a byte offset.
extern std::vector<quint16> g_ComWord;
extern QReadWriteLock g_ComDateLock;

// The two byte-addressed ranges (inclusive); a range whose start equals its
// end is empty. Set once at start-up by GetSiemensRange, before any thread
// that reads them runs.
extern quint16 g_Com1Start;
extern quint16 g_Com1End;
extern quint16 g_Com2Start;
extern quint16 g_Com2End;

// The count of changes to the local words and the PLC image. While it
// stands still no register changed, and the screens need not look at their
// registers again. Every store into either memory goes through StoreWord,
// which also notes the word that changed (ChangedRegisters), or notes its
// change itself when it replaces many words at once.
extern std::atomic<quint32> g_RegisterChanges;

// A reader that sleeps while no register changes (the host window's
// refresh tick) is woken by the first change after it armed the wake: the
// waker runs once, in the thread that made the change, and must only hand
// the news on (post an event). Arming fails, and leaves the reader awake,
// when the count has moved past the one it saw already.
void SetRegisterWaker(std::function<void()> waker);
bool ArmRegisterWake(quint32 seen);
void DisarmRegisterWake();
extern std::atomic<bool> g_RegisterWakeArmed;
void FireRegisterWake();

inline void CountRegisterChange()
{
    // Both sides use sequentially consistent order: either this load sees
    // the wake armed, or the arming reader sees the new count.
    g_RegisterChanges.fetch_add(1);
    if (g_RegisterWakeArmed.load())
        FireRegisterWake();
}
// A change that names no word: every object that shows registers looks at
// them again.
inline void NoteRegisterChange()
{
    ChangedRegisters::NoteAll();
    CountRegisterChange();
}
// A change of one word of either memory; the caller holds the memory's
// write lock (which keeps the PLC image where it is).
inline void NoteWordChange(const quint16& word)
{
    const quintptr at = quintptr(&word);
    const quintptr local = quintptr(LocalWord);
    if (at >= local && at < local + sizeof(LocalWord)) {
        ChangedRegisters::NoteWord(ChangedRegisters::Local, quint16((at - local) / sizeof(quint16)));
    } else {
        // not a local word: the PLC image, whose lock the caller holds
        const quintptr image = quintptr(g_ComWord.data());
        if (at >= image && at < image + g_ComWord.size() * sizeof(quint16))
            ChangedRegisters::NoteWord(ChangedRegisters::Image, quint16((at - image) / sizeof(quint16)));
        else
            ChangedRegisters::NoteAll();
    }
    CountRegisterChange();
}
inline quint32 RegisterChanges()
{
    return g_RegisterChanges.load(std::memory_order_relaxed);
}
// The changes of the clock registers made by the 1 s duty, counted apart
// from the others (any other store into them counts as any register's):
// a second's new time asks only for the refresh of the objects that show
// the clock. They wake a sleeping reader all the same.
extern std::atomic<quint32> g_ClockChanges;
inline quint32 ClockChanges()
{
    return g_ClockChanges.load(std::memory_order_relaxed);
}
inline void StoreClockWord(quint16& word, quint16 value)
{
    if (word == value)
        return;
    word = value;
    g_ClockChanges.fetch_add(1);
    if (g_RegisterWakeArmed.load())
        FireRegisterWake();
}

// Stores a word of either memory, noting the change when it is one.
inline void StoreWord(quint16& word, quint16 value)
{
    if (word != value) {
        word = value;
        NoteWordChange(word);
    }
}

// Single-bit masks: BIT_TEST[n] == 1 << n.
extern const quint16 BIT_TEST[16];

// Clears every local word (start-up, before the parameter file is read).
void ClearLocalWords();

// Replaces the PLC image by count zero words (start-up, after reading the
// communication file's word count).
void AllocComWord(quint16 count);

// Refreshes the four range globals from the communication file's range list
// (RegisterServices::GetComRange): entry 0 gives range 1, entry 1 range 2.
// A list of fewer than two entries leaves the globals as they are; an entry
// of fewer than two elements makes its range empty.
void GetSiemensRange();

// True when address lies in a non-empty byte-addressed range. Asked at
// every read and write of the image, by every object at every refresh:
// inline, it costs a few compares rather than two calls.
inline bool InSiemensRange(quint16 address)
{
    const auto within = [address](quint16 start, quint16 end) {
        return start != end && start <= address && address <= end;
    };
    return within(g_Com1Start, g_Com1End) || within(g_Com2Start, g_Com2End);
}

// Byte view of the PLC image in the panel's memory order: byte 2k is the low
// byte of word k and byte 2k+1 its high byte. The caller holds g_ComDateLock
// and has checked the bytes with ComImageHasBytes.
bool ComImageHasBytes(int firstByte, int count);
quint8 ComImageByte(int byteAddress);
void SetComImageByte(int byteAddress, quint8 value);
