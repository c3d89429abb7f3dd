#include "controls/ControlConditions.h"

#include "ExDisplayFnc.h"
#include "ExInform.h"
#include "ExTouchFnc.h"
#include "controls/MyLabel.h"

ControlConditions::ControlConditions() = default;
ControlConditions::~ControlConditions() = default;

void ControlConditions::Read(QDataStream& stream)
{
    BaseExDisplayFnc* shown = nullptr;
    BaseExTouchFnc* touched = nullptr;
    BaseExInform* informed = nullptr;
    if (NewExDisplayFnc(stream, shown) && NewExTouchFnc(stream, touched))
        NewExInform(stream, informed);
    display.reset(shown);
    touch.reset(touched);
    inform.reset(informed);
}

bool ControlConditions::Banned(MyLabel* overlay, bool* changeLevel) const
{
    const bool banned = touch && touch->BanTouch();
    if (touch && touch->IsDrawBanPic())
        overlay->ShowBanPicture(banned);
    *changeLevel = touch && touch->UsChangeLeve();
    return banned;
}

void ControlConditions::Inform() const
{
    if (inform)
        inform->Inform();
}
