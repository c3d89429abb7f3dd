#pragma once
// How a screen object follows its display condition on every refresh. A
// failing condition hides the object rather than making it invisible: the
// page itself may not be shown yet, and a page shown later must not show it.
#include "ExDisplayFnc.h"

#include <QWidget>
#include <memory>
#include <typeinfo>

namespace DisplayCondition {

// The condition an object keeps of the one read: none for one that always
// holds. Asked at every refresh, it would cost the object a look at memory
// of its own (the condition, then its class) for a plain yes.
inline std::unique_ptr<BaseExDisplayFnc> Kept(BaseExDisplayFnc* read)
{
    std::unique_ptr<BaseExDisplayFnc> kept(read);
    if (kept && typeid(*kept) == typeid(BaseExDisplayFnc))
        kept.reset();
    return kept;
}

// Whether an object with this condition (none: always) is shown now.
inline bool Holds(BaseExDisplayFnc* display)
{
    return !display || display->IsDisplay();
}

// Hides `object` while its condition fails and says whether it failed;
// showing it again is the caller's, once its face is up to date.
inline bool HidesObject(QWidget* object, BaseExDisplayFnc* display)
{
    if (Holds(display))
        return false;
    if (!object->isHidden())
        object->hide();
    return true;
}

// Shows or hides `object` as its condition says; true while shown. An
// object built on a screen not shown yet is not hidden: the screen's one
// show shows it. Shown on its own first, it would go through Qt's show
// while the screen is still hidden (polish, marks, events) and be shown
// again with the screen.
inline bool Apply(QWidget* object, BaseExDisplayFnc* display)
{
    const bool shown = Holds(display);
    if (shown == object->isHidden())
        object->setVisible(shown);
    return shown;
}

} // namespace DisplayCondition
