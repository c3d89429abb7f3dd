#pragma once
// Writes the state whose option area of the Button was touched and hands
// its index to the face. A touch outside every area writes the state the
// face shows again, which only a value the register's device delivered
// can have chosen: until then such a touch writes nothing. A BCD register
// takes the value in digits (nothing for one of a value class without
// them).
//
// Record: that of StateButtonFnc, then one option area per state (QRectF,
// in the Button's coordinates).
#include "StateButtonFnc.h"

#include <QList>
#include <QRectF>

template<typename T>
class ButtonFnc_RadioBtn : public StateButtonFnc<T>
{
public:
    explicit ButtonFnc_RadioBtn(QDataStream& stream);
    void ButtonFnc() override;
    bool CanAct() override;

private:
    // The option area the press point lies in; -1 for none.
    int TouchedArea() const;

    QList<QRectF> m_Areas;
};
