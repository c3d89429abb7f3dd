#pragma once
// The display, touch and notification conditions of a control's record
// (the drop-down boxes), read in their stored order, and the touch
// condition's ban as the control's overlay shows it.
#include <memory>

class BaseExDisplayFnc;
class BaseExInform;
class BaseExTouchFnc;
class QDataStream;

struct ControlConditions
{
    ControlConditions();
    ControlConditions(ControlConditions&&) noexcept;
    ControlConditions& operator=(ControlConditions&&) noexcept;
    ~ControlConditions();

    // A damaged record leaves the later conditions null.
    void Read(QDataStream& stream);
    // Whether the touch condition bars the control now. `changeLevel`: a
    // press asks for the login; `picture`: the ban picture shows while
    // barred.
    bool Banned(bool* changeLevel, bool* picture) const;
    void Inform() const;

    std::unique_ptr<BaseExDisplayFnc> display;
    std::unique_ptr<BaseExTouchFnc> touch;
    std::unique_ptr<BaseExInform> inform;
};
