#pragma once
// The one object that answers for a service interface while the panel runs.
// A lower area defines the interface and calls it; the start-up (or a test)
// installs the object of a higher area that serves it. Until then, and
// after Install(nullptr), the interface's own answers serve. Current() is
// never null; the installed object stays owned by its installer. Safe from
// any thread.
#include <atomic>

template<typename Service>
class InstalledService
{
public:
    static Service* Current() { return Slot().load(std::memory_order_acquire); }
    static void Install(Service* service)
    {
        Slot().store(service ? service : &Defaults(), std::memory_order_release);
    }

private:
    static Service& Defaults()
    {
        static Service defaults;
        return defaults;
    }
    static std::atomic<Service*>& Slot()
    {
        static std::atomic<Service*> slot{&Defaults()};
        return slot;
    }
};
