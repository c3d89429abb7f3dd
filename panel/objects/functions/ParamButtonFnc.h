#pragma once
// A function whose record holds one number (Stored on the stream: qint8 or
// qint16, kept unsigned: a screen, language, order or switch number), then
// the acts-on-press flag (bool); its action is a call into a panel service
// with that number.
#include "BaseButtonFnc.h"

#include <QDataStream>
#include <type_traits>

template<typename Stored>
class ParamButtonFnc : public BaseButtonFnc
{
public:
    using Param = std::make_unsigned_t<Stored>;

    Param GetParam() const { return m_Param; }

protected:
    explicit ParamButtonFnc(QDataStream& stream)
    {
        Stored param = 0;
        stream >> param >> m_ActOnPress;
        m_Param = Param(param);
    }

    Param m_Param = 0;
};
