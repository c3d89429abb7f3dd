#pragma once
// A function whose record holds only the acts-on-press flag (bool); its
// action is one call into a panel service.
#include "BaseButtonFnc.h"

#include <QDataStream>

class PlainButtonFnc : public BaseButtonFnc
{
protected:
    explicit PlainButtonFnc(QDataStream& stream) { stream >> m_ActOnPress; }
};
