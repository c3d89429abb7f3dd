#pragma once
// Opens the numeric keypad on a register: the function posts the request
// (range, decimals, scaling, hidden entry, notification) into the keyboard
// mailbox, and the keypad checks, writes and logs the value. With option
// 0x20 the limits are read from two registers at every touch, and the
// keypad does not open until their devices delivered them (the image's 0
// would give it a range nobody set); with option 0x10 the entered index
// chooses a value of the state table.
//
// Record: hidden entry (bool), options (qint8), the state table with
// option 0x10 (quint32 count, quint32 values), decimals (qint8), register
// triple, acts on press (bool), with option 0x20 the maximum and minimum
// registers (triples) else the maximum and minimum (QVariant), gain and
// offset (float), the notification (KeyInform).
#include "FirstAnswer.h"
#include "KeyInform.h"
#include "functions/BaseButtonFnc.h"

#include <QVector>

class ButtonFnc_NumbyInput : public BaseButtonFnc
{
public:
    static constexpr quint8 StateTableOption = 0x10;
    static constexpr quint8 LimitRegistersOption = 0x20;

    explicit ButtonFnc_NumbyInput(QDataStream& stream);
    void ButtonFnc() override;
    bool CanAct() override;
    bool HidesEntry() const override { return m_Hidden; }
    bool ChangesScreen() const override { return true; }

private:
    // The limits as the limit registers hold them now, typed by the value
    // class of the register entered.
    void ReadLimits();

    bool m_Hidden = false;
    quint8 m_Options = 0;
    QVector<quint32> m_StateTable;
    quint8 m_Decimals = 0;
    StcRegTriple m_Reg;
    QVariant m_Maximum;
    QVariant m_Minimum;
    StcRegTriple m_MaximumReg;
    StcRegTriple m_MinimumReg;
    FirstAnswer m_LimitsCame;
    float m_Gain = 1;
    float m_Offset = 0;
    KeyInform m_Inform;
};
