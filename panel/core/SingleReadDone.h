#pragma once
// The flag of a one-shot read of a channel's list: the channel's thread
// raises it when the read is over (or refused), the GUI thread looks at it
// at its refresh ticks. It is shared between the two threads without a
// lock, so it is atomic: a plain bool there is a data race, and nothing
// would order the flag with the channel's other stores on the panel's
// processor.
#include <QSharedPointer>

#include <atomic>

using SingleReadDone = QSharedPointer<std::atomic<bool>>;

inline SingleReadDone NewSingleReadDone()
{
    return SingleReadDone::create(false);
}
