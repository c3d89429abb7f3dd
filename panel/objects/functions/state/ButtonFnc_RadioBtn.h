#pragma once
// Writes the state whose option area of the Button was touched and hands
// its index to the face. A touch outside every area (a gap between the
// buttons) writes again the state the function holds, which the Button
// takes from the face at every refresh: the state whose custom value the
// register matched last, else the state this button wrote last (state 0
// at first), not necessarily the one the face shows. Until the register's
// device has delivered a value such a touch writes nothing. A BCD register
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
