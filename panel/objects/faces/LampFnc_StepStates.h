#pragma once
// The step face (face code 17): every state's look drawn side by side, in a
// row or a column, in order or reversed, with the state a register value
// chooses highlighted, like the steps of a process. A value that chooses no
// state highlights none, nor does the image's 0 before the device's first
// answer; the value of a BCD register is the number its digits stand for.
// The whole face or the current cell may blink. One template over
// the register's value type T: unsigned short, unsigned int.
#include "BaseLampFnc.h"
#include "BcdDigits.h"
#include "FirstAnswer.h"
#include "PaintLamp.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QList>
#include <memory>
#include <vector>

template<typename T>
class LampFnc_StepStates : public BaseLampFnc
{
public:
    static constexpr int NoState = 255;

    explicit LampFnc_StepStates(QDataStream& stream);
    ~LampFnc_StepStates() override;

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    int CurrentState() const { return m_Current; }
    // The language the cells show.
    quint8 ShownLanguage() const { return m_Looks.empty() ? 0 : m_Looks.front()->Language(); }

private:
    // The state value chooses, NoState for none.
    void SelectState(T value, bool& changed);

    StcRegTriple m_Value;
    BcdDigits<T> m_Digits;
    FirstAnswer m_Answer;
    quint8 m_Mode = 0;
    quint8 m_Layout = 0;
    QBrush m_HighlightBrush;
    QColor m_HighlightText;
    quint8 m_BlinkMode = 0;
    bool m_ByBit = false;
    StcRegTriple m_Bit;
    std::vector<HeldLook> m_Looks;
    QList<T> m_Custom;
    quint8 m_Gap = 0;

    int m_Current = NoState;
    bool m_Visible = true;
    bool m_Phase = true;
    bool m_LastActive = false;
};
