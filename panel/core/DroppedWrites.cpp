#include "DroppedWrites.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <atomic>

namespace {
QMutex s_Mutex;
QSet<int> s_Back;
// Mostly nothing is marked: the services' looks every 100 ms then take no lock.
std::atomic<bool> s_Any{false};
} // namespace

namespace DroppedWrites {

void Back(int address, int count)
{
    QMutexLocker lock(&s_Mutex);
    for (int i = 0; i < count; ++i)
        s_Back.insert(address + i);
    s_Any = !s_Back.isEmpty();
}

bool TakeBack(int address, int count)
{
    if (!s_Any.load())
        return false;
    QMutexLocker lock(&s_Mutex);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = s_Back.remove(address + i) || found;
    s_Any = !s_Back.isEmpty();
    return found;
}

void Clear()
{
    QMutexLocker lock(&s_Mutex);
    s_Back.clear();
    s_Any = false;
}

} // namespace DroppedWrites
