#include "BaseLampFnc.h"

BaseLampFnc::~BaseLampFnc() = default;

bool BaseLampFnc::Refresh(unsigned short)
{
    return false;
}

void BaseLampFnc::Draw(QPainter*, QRectF, unsigned short) {}
