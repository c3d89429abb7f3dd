#pragma once
// The objects of a class alive, in a screen or not. An undo step or the
// clipboard keeps an object outside the screens, and what it names of
// other screens (a list position, a number text) must follow when those
// screens move, go or are renumbered, as the screens' own objects do. A
// class takes it in as a base: LiveInstances<Class>.
#include <QList>
#include <QSet>

template<typename T>
class LiveInstances
{
public:
    // Every instance, in no particular order.
    static QList<T*> All()
    {
        QList<T*> all;
        all.reserve(Set().size());
        for (LiveInstances* instance : qAsConst(Set()))
            all.append(static_cast<T*>(instance));
        return all;
    }

protected:
    LiveInstances() { Set().insert(this); }
    LiveInstances(const LiveInstances&) { Set().insert(this); }
    LiveInstances& operator=(const LiveInstances&) = default;
    ~LiveInstances() { Set().remove(this); }

private:
    // Objects live in the GUI thread only. Never freed: an instance that
    // outlives the program's statics (one a parentless scene still holds
    // at exit) still finds its set.
    static QSet<LiveInstances*>& Set()
    {
        static auto* instances = new QSet<LiveInstances*>;
        return *instances;
    }
};
