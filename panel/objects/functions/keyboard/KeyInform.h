#pragma once
// The notification of a keyboard-entry function: the write the keyboard
// makes after Enter (kind 1 unsigned 16-bit, 2 signed 16-bit, 3 unsigned
// 32-bit, 4 signed 32-bit, 5 float, 6 bit), handed to the mailbox with the
// request. Record: kind (qint8), register triple, value (QVariant).
#include "StcRegTriple.h"

#include <QDataStream>
#include <QVariant>

class KeyInform
{
public:
    void Read(QDataStream& stream);
    // SetInform on the keyboard mailbox.
    void Post() const;

private:
    quint8 m_Kind = 0;
    StcRegTriple m_Reg;
    QVariant m_Value;
};
