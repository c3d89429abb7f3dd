#pragma once
// Opens the ASCII keyboard (keyboard kind 0) or the pinyin keyboard (kind
// 1) on a text register of the record's length in bytes, through the
// keyboard mailbox; another kind only posts the notification. A hidden
// entry is hidden on either keyboard.
//
// Record: hidden entry (bool), options (qint8), text length (qint8),
// register triple, acts on press (bool), keyboard kind (qint8), the
// notification (KeyInform).
#include "KeyInform.h"
#include "functions/BaseButtonFnc.h"

class ButtonFnc_ASCInput : public BaseButtonFnc
{
public:
    explicit ButtonFnc_ASCInput(QDataStream& stream);
    void ButtonFnc() override;
    bool ChangesScreen() const override { return true; }

private:
    bool m_Hidden = false;
    quint8 m_Options = 0;
    quint8 m_Length = 0;
    StcRegTriple m_Reg;
    quint8 m_Keyboard = 0;
    KeyInform m_Inform;
};
