// Preloaded into the programs of a thread-sanitizer build (scripts/tsan.sh)
// and nowhere else. Qt's libraries are not instrumented, so the sanitizer
// does not see QMutex, QReadWriteLock, QSemaphore or a wait on a
// QWaitCondition order anything (every value guarded by one of them would
// look raced), nor what orders a thread's end before QThread::wait, a
// queued call after its posting, or a thread-pool task after its start.
// This library stands in front of the Qt functions our code calls (its
// definitions come before libQt5Core's in the search order), calls Qt's own
// and tells the sanitizer what the call ordered. Qt's calls to itself bind
// inside libQt5Core and are not seen.
//
// The annotations are weak: a program without the sanitizer (a shell, socat)
// that inherits the preload only forwards.
#include <QObject>
#include <QThread>
#include <QVariant>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

extern "C" {
void __tsan_acquire(void* addr) __attribute__((weak));
void __tsan_release(void* addr) __attribute__((weak));
void __tsan_mutex_pre_lock(void* addr, unsigned flags) __attribute__((weak));
int __tsan_mutex_post_lock(void* addr, unsigned flags, int recursion) __attribute__((weak));
int __tsan_mutex_pre_unlock(void* addr, unsigned flags) __attribute__((weak));
void __tsan_mutex_post_unlock(void* addr, unsigned flags) __attribute__((weak));
void AnnotateIgnoreReadsBegin(const char* file, int line) __attribute__((weak));
void AnnotateIgnoreReadsEnd(const char* file, int line) __attribute__((weak));
void AnnotateIgnoreWritesBegin(const char* file, int line) __attribute__((weak));
void AnnotateIgnoreWritesEnd(const char* file, int line) __attribute__((weak));
}

namespace {

// The values of sanitizer/tsan_interface.h.
constexpr unsigned WriteReentrant = 1 << 1;
constexpr unsigned ReadReentrant = 1 << 2;
constexpr unsigned ReadLock = 1 << 3;
constexpr unsigned TryLock = 1 << 4;
constexpr unsigned TryLockFailed = 1 << 5;
// Recursive QMutex and QReadWriteLock exist; a lock whose kind is not known
// here is taken as reentrant, so a recursive one is not reported as locked
// twice. (Dead locks are not what this build looks for.)
constexpr unsigned Reentrant = WriteReentrant | ReadReentrant;

bool annotating()
{
    return __tsan_mutex_pre_lock != nullptr;
}

template <typename F>
F realFunction(const char* name)
{
    void* f = dlsym(RTLD_NEXT, name);
    if (f == nullptr) {
        std::fprintf(stderr, "QtSyncAnnotations: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

void beforeLock(void* lock, unsigned flags)
{
    if (annotating())
        __tsan_mutex_pre_lock(lock, flags | Reentrant);
}

void afterLock(void* lock, unsigned flags, bool locked = true)
{
    if (annotating())
        __tsan_mutex_post_lock(lock, (flags | Reentrant) | (locked ? 0 : TryLockFailed), 0);
}

void beforeUnlock(void* lock, unsigned flags)
{
    if (annotating())
        __tsan_mutex_pre_unlock(lock, flags);
}

void afterUnlock(void* lock, unsigned flags)
{
    if (annotating())
        __tsan_mutex_post_unlock(lock, flags);
}

// QReadWriteLock::unlock does not say which lock it gives back: each thread
// keeps the read-write locks it holds, the latest last.
struct HeldLock
{
    void* lock;
    unsigned flags;
};
constexpr int MaxHeld = 64;
thread_local HeldLock t_held[MaxHeld];
thread_local int t_heldCount = 0;

void noteHeld(void* lock, unsigned flags)
{
    if (t_heldCount < MaxHeld)
        t_held[t_heldCount++] = {lock, flags & ReadLock};
}

// The flags the lock was taken with, forgetting it; a write lock when the
// lock is not among the held ones.
unsigned takeHeld(void* lock)
{
    for (int i = t_heldCount - 1; i >= 0; --i) {
        if (t_held[i].lock == lock) {
            const unsigned flags = t_held[i].flags;
            for (int j = i; j + 1 < t_heldCount; ++j)
                t_held[j] = t_held[j + 1];
            --t_heldCount;
            return flags;
        }
    }
    return 0;
}

unsigned heldFlags(void* lock)
{
    for (int i = t_heldCount - 1; i >= 0; --i) {
        if (t_held[i].lock == lock)
            return t_held[i].flags;
    }
    return 0;
}

// A functor or member function that QMetaObject::invokeMethod hands to
// another thread, or that a connection calls (queued into the receiver's
// thread, or directly), is kept in a slot object (QtPrivate::QSlotObjectBase:
// a reference count, then the function that calls, compares and destroys
// it). Qt posts a queued call under the receiving thread's event queue
// mutex. The slot object's function is replaced by one that first orders
// the call after what the handing over released: the slot object itself
// for invokeMethod, the sender for a connection (every signal our code
// emits releases its sender, QMetaObject::activate). The original function
// and the token are kept here. The spin lock is not seen by the sanitizer
// (this file is not instrumented), so it orders nothing itself.
struct SlotObject
{
    std::atomic<int> ref;
    void (*impl)(int which, SlotObject* self, void* receiver, void** args, bool* ret);
};
using SlotImpl = decltype(SlotObject::impl);
struct KeptSlot
{
    SlotImpl impl;
    void* token;
};
constexpr int SlotDestroy = 0;
constexpr int SlotCall = 1;
std::atomic_flag s_slotsLock = ATOMIC_FLAG_INIT;
std::unordered_map<SlotObject*, KeptSlot>* s_slots = nullptr;

// The map's own memory (allocated, cleared and freed through the
// sanitizer's interceptors) is not watched either.
template <typename F>
void withSlots(F f)
{
    while (s_slotsLock.test_and_set(std::memory_order_acquire)) {
    }
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    if (!s_slots)
        s_slots = new std::unordered_map<SlotObject*, KeptSlot>;
    f(*s_slots);
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    s_slotsLock.clear(std::memory_order_release);
}

void orderedSlotCall(int which, SlotObject* self, void* receiver, void** args, bool* ret)
{
    KeptSlot slot {};
    withSlots([&](auto& kept) {
        slot = kept.at(self);
        if (which == SlotDestroy)
            kept.erase(self);
    });
    if (which == SlotCall)
        __tsan_acquire(slot.token);
    // A blocking call's caller, and whoever destroys the slot object, come
    // after the call (Qt tells them through a semaphore of its own).
    if (which == SlotDestroy)
        __tsan_acquire(self);
    slot.impl(which, self, receiver, args, ret);
    if (which == SlotCall)
        __tsan_release(self);
}

void orderSlotCalls(SlotObject* slot, void* token)
{
    if (!annotating() || !slot || slot->impl == orderedSlotCall)
        return;
    withSlots([slot, token](auto& kept) { kept[slot] = {slot->impl, token}; });
    slot->impl = orderedSlotCall;
}

// A finished thread orders what it did before everything its waiter does
// after QThread::wait (or a true isFinished), and before the slots its
// finished signal calls: Qt tells the waiter under a private mutex of its
// own. The thread announces its end, in the thread itself, through its
// finished signal: a connection made before any other of our code's to
// that signal (or at the start), so that it runs before the others.
void noteThreadEnd(const void* object)
{
    auto* thread = static_cast<QThread*>(const_cast<void*>(object));
    static const char* const noted = "qn_tsan_end_noted";
    if (!annotating() || thread->property(noted).toBool())
        return;
    thread->setProperty(noted, true);
    QObject::connect(
        thread, &QThread::finished, thread, [thread] { __tsan_release(thread); }, Qt::DirectConnection);
}

bool isThreadFinishedSignal(void** signal)
{
    auto finished = &QThread::finished;
    return signal && std::memcmp(signal, &finished, sizeof finished) == 0;
}

} // namespace

// The Qt 5 functions by their linker names; `self` is the object.
extern "C" {

void _ZN6QMutex4lockEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN6QMutex4lockEv");
    beforeLock(self, 0);
    real(self);
    afterLock(self, 0);
}

bool _ZN6QMutex7tryLockEi(void* self, int timeout)
{
    static const auto real = realFunction<bool (*)(void*, int)>("_ZN6QMutex7tryLockEi");
    beforeLock(self, TryLock);
    const bool locked = real(self, timeout);
    afterLock(self, TryLock, locked);
    return locked;
}

void _ZN6QMutex6unlockEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN6QMutex6unlockEv");
    beforeUnlock(self, 0);
    real(self);
    afterUnlock(self, 0);
}

// QBasicMutex locks and unlocks inline with atomics the sanitizer sees; only
// the contended paths run in Qt.
void _ZN11QBasicMutex12lockInternalEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN11QBasicMutex12lockInternalEv");
    real(self);
    if (annotating())
        __tsan_acquire(self);
}

bool _ZN11QBasicMutex12lockInternalEi(void* self, int timeout)
{
    static const auto real = realFunction<bool (*)(void*, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(self, timeout);
    if (locked && annotating())
        __tsan_acquire(self);
    return locked;
}

void _ZN11QBasicMutex14unlockInternalEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN11QBasicMutex14unlockInternalEv");
    if (annotating())
        __tsan_release(self);
    real(self);
}

void _ZN14QReadWriteLock11lockForReadEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN14QReadWriteLock11lockForReadEv");
    beforeLock(self, ReadLock);
    real(self);
    afterLock(self, ReadLock);
    noteHeld(self, ReadLock);
}

bool _ZN14QReadWriteLock14tryLockForReadEv(void* self)
{
    static const auto real = realFunction<bool (*)(void*)>("_ZN14QReadWriteLock14tryLockForReadEv");
    beforeLock(self, ReadLock | TryLock);
    const bool locked = real(self);
    afterLock(self, ReadLock | TryLock, locked);
    if (locked)
        noteHeld(self, ReadLock);
    return locked;
}

bool _ZN14QReadWriteLock14tryLockForReadEi(void* self, int timeout)
{
    static const auto real = realFunction<bool (*)(void*, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    beforeLock(self, ReadLock | TryLock);
    const bool locked = real(self, timeout);
    afterLock(self, ReadLock | TryLock, locked);
    if (locked)
        noteHeld(self, ReadLock);
    return locked;
}

void _ZN14QReadWriteLock12lockForWriteEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN14QReadWriteLock12lockForWriteEv");
    beforeLock(self, 0);
    real(self);
    afterLock(self, 0);
    noteHeld(self, 0);
}

bool _ZN14QReadWriteLock15tryLockForWriteEv(void* self)
{
    static const auto real = realFunction<bool (*)(void*)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    beforeLock(self, TryLock);
    const bool locked = real(self);
    afterLock(self, TryLock, locked);
    if (locked)
        noteHeld(self, 0);
    return locked;
}

bool _ZN14QReadWriteLock15tryLockForWriteEi(void* self, int timeout)
{
    static const auto real = realFunction<bool (*)(void*, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    beforeLock(self, TryLock);
    const bool locked = real(self, timeout);
    afterLock(self, TryLock, locked);
    if (locked)
        noteHeld(self, 0);
    return locked;
}

void _ZN14QReadWriteLock6unlockEv(void* self)
{
    static const auto real = realFunction<void (*)(void*)>("_ZN14QReadWriteLock6unlockEv");
    const unsigned flags = takeHeld(self);
    beforeUnlock(self, flags);
    real(self);
    afterUnlock(self, flags);
}

// A wait gives the lock back while it sleeps and takes it again before it
// returns, inside Qt.
bool _ZN14QWaitCondition4waitEP6QMutexm(void* self, void* mutex, unsigned long ms)
{
    static const auto real = realFunction<bool (*)(void*, void*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    beforeUnlock(mutex, 0);
    afterUnlock(mutex, 0);
    const bool woken = real(self, mutex, ms);
    beforeLock(mutex, 0);
    afterLock(mutex, 0);
    return woken;
}

// QDeadlineTimer is two 64-bit values and an int, passed in memory.
struct DeadlineTimer
{
    long long t1;
    unsigned t2;
    int type;
};

bool _ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer(void* self, void* mutex, DeadlineTimer deadline)
{
    static const auto real =
        realFunction<bool (*)(void*, void*, DeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    beforeUnlock(mutex, 0);
    afterUnlock(mutex, 0);
    const bool woken = real(self, mutex, deadline);
    beforeLock(mutex, 0);
    afterLock(mutex, 0);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLockm(void* self, void* lock, unsigned long ms)
{
    static const auto real =
        realFunction<bool (*)(void*, void*, unsigned long)>("_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    const unsigned flags = heldFlags(lock);
    beforeUnlock(lock, flags);
    afterUnlock(lock, flags);
    const bool woken = real(self, lock, ms);
    beforeLock(lock, flags);
    afterLock(lock, flags);
    return woken;
}

bool _ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer(void* self, void* lock, DeadlineTimer deadline)
{
    static const auto real = realFunction<bool (*)(void*, void*, DeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    const unsigned flags = heldFlags(lock);
    beforeUnlock(lock, flags);
    afterUnlock(lock, flags);
    const bool woken = real(self, lock, deadline);
    beforeLock(lock, flags);
    afterLock(lock, flags);
    return woken;
}

void _ZN10QSemaphore7releaseEi(void* self, int n)
{
    static const auto real = realFunction<void (*)(void*, int)>("_ZN10QSemaphore7releaseEi");
    if (annotating())
        __tsan_release(self);
    real(self, n);
}

void _ZN10QSemaphore7acquireEi(void* self, int n)
{
    static const auto real = realFunction<void (*)(void*, int)>("_ZN10QSemaphore7acquireEi");
    real(self, n);
    if (annotating())
        __tsan_acquire(self);
}

bool _ZN10QSemaphore10tryAcquireEi(void* self, int n)
{
    static const auto real = realFunction<bool (*)(void*, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool acquired = real(self, n);
    if (acquired && annotating())
        __tsan_acquire(self);
    return acquired;
}

bool _ZN10QSemaphore10tryAcquireEii(void* self, int n, int timeout)
{
    static const auto real = realFunction<bool (*)(void*, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool acquired = real(self, n, timeout);
    if (acquired && annotating())
        __tsan_acquire(self);
    return acquired;
}

bool _ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    void* object, SlotObject* slot, int type, void* ret)
{
    static const auto real = realFunction<bool (*)(void*, SlotObject*, int, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    orderSlotCalls(slot, slot);
    if (!annotating())
        return real(object, slot, type, ret);
    __tsan_release(slot);
    const bool invoked = real(object, slot, type, ret);
    // a blocking (or direct) call has run by now
    __tsan_acquire(slot);
    return invoked;
}

// QMetaObject::Connection is returned through the caller's memory.
void* _ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject(
    void* connection, const void* sender, void** signal, const void* receiver, void** slotPointer, SlotObject* slot,
    int type, const int* types, const void* senderMeta)
{
    static const auto real =
        realFunction<void* (*)(void*, const void*, void**, const void*, void**, SlotObject*, int, const int*, const void*)>(
            "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject");
    if (isThreadFinishedSignal(signal))
        noteThreadEnd(sender);
    orderSlotCalls(slot, const_cast<void*>(sender));
    return real(connection, sender, signal, receiver, slotPointer, slot, type, types, senderMeta);
}

void _ZN11QMetaObject8activateEP7QObjectPKS_iPPv(void* sender, const void* meta, int signal, void** args)
{
    static const auto real =
        realFunction<void (*)(void*, const void*, int, void**)>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    if (annotating())
        __tsan_release(sender);
    real(sender, meta, signal, args);
}

// A task handed to a QThreadPool runs in one of the pool's threads after Qt
// queued it under the pool's mutex.
void _ZN11QThreadPool5startESt8functionIFvvEEi(void* self, std::function<void()>* task, int priority)
{
    static const auto real =
        realFunction<void (*)(void*, std::function<void()>*, int)>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    if (!annotating()) {
        real(self, task, priority);
        return;
    }
    auto* token = new char;
    std::function<void()> ordered = [token, original = std::move(*task)] {
        __tsan_acquire(token);
        delete token;
        original();
    };
    __tsan_release(token);
    real(self, &ordered, priority);
}

void _ZN7QThread5startENS_8PriorityE(QThread* self, int priority)
{
    static const auto real = realFunction<void (*)(QThread*, int)>("_ZN7QThread5startENS_8PriorityE");
    noteThreadEnd(self);
    real(self, priority);
}

bool _ZN7QThread4waitEm(QThread* self, unsigned long ms)
{
    static const auto real = realFunction<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = real(self, ms);
    if (ended && annotating())
        __tsan_acquire(self);
    return ended;
}

bool _ZN7QThread4waitE14QDeadlineTimer(QThread* self, DeadlineTimer deadline)
{
    static const auto real = realFunction<bool (*)(QThread*, DeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = real(self, deadline);
    if (ended && annotating())
        __tsan_acquire(self);
    return ended;
}

bool _ZNK7QThread10isFinishedEv(const QThread* self)
{
    static const auto real = realFunction<bool (*)(const QThread*)>("_ZNK7QThread10isFinishedEv");
    const bool ended = real(self);
    if (ended && annotating())
        __tsan_acquire(const_cast<QThread*>(self));
    return ended;
}

} // extern "C"
