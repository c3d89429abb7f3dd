/*
 * Reads a control's optional conditions and answers from them; an absent one bars nothing and
 * informs nobody.
 */
#include "controls/ControlConditions.h"

#include "DisplayCondition.h"
#include "ExDisplayFnc.h"
#include "ExInform.h"
#include "ExTouchFnc.h"

// These members are defaulted here because unique_ptr needs the complete condition classes to
// delete them.
ControlConditions::ControlConditions() = default;
ControlConditions::ControlConditions(ControlConditions&&) noexcept = default;
ControlConditions& ControlConditions::operator=(ControlConditions&&) noexcept = default;
ControlConditions::~ControlConditions() = default;

void ControlConditions::Read(QDataStream& stream)
{
    BaseExDisplayFnc* shown = nullptr;
    BaseExTouchFnc* touched = nullptr;
    BaseExInform* informed = nullptr;
    // Each read starts where the previous one ended, so the first failure stops the chain and
    // pointers not reached stay null.
    if (NewExDisplayFnc(stream, shown) && NewExTouchFnc(stream, touched))
        NewExInform(stream, informed);
    display = DisplayCondition::Kept(shown);
    touch.reset(touched);
    inform.reset(informed);
}

bool ControlConditions::Banned(bool* changeLevel, bool* picture) const
{
    // Without a touch condition all three answers are false.
    const bool banned = touch && touch->BanTouch();
    *picture = touch && touch->IsDrawBanPic();
    *changeLevel = touch && touch->UsChangeLeve();
    return banned;
}

void ControlConditions::Inform() const
{
    if (inform)
        inform->Inform();
}
