#pragma once
// The multi-state face (face code 2): one look per state, the state chosen
// by a register value (its index, a single set bit or a custom value per
// state). The value of a BCD register is the number its digits stand for.
// While the value chooses no state, and before its device first delivered
// it, the face draws nothing. Each state blinks on its own terms
// (its mode, its colour, its control bit) and may scroll its text to the
// left or right, a step every 20 refresh ticks.
// One template over the register's value type T: unsigned short, unsigned
// int, bool.
#include "BaseLampFnc.h"
#include "BcdDigits.h"
#include "PaintLamp.h"
#include "FaceBlink.h"
#include "FirstAnswer.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QDataStream>
#include <QList>
#include <memory>
#include <vector>

template<typename T>
class LampFnc_StatesShow : public BaseLampFnc
{
public:
    explicit LampFnc_StatesShow(QDataStream& stream);
    ~LampFnc_StatesShow() override;
    BaseLampFnc* Copy() const override { return new LampFnc_StatesShow(*this); }

    bool Refresh() override;
    bool MovesWithTicks() const override { return m_Scrolls; }
    int TicksToNextMove() const override;
    void SkipTicks(int ticks) override { m_Ticks = quint8(m_Ticks + ticks); }
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return Opaque(); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;
    bool PaintsNothing() const override { return m_Current == NoState; }
    bool ShowsNoState() const override { return m_Current == NoState; }

    static constexpr int NoState = -1;
    // NoState until a delivered value chooses a state, and while none does.
    int CurrentState() const { return m_Current; }
    // The text the state shown shows in its language; null while no state
    // is shown.
    const QString* ShownText() const
    {
        return m_Current == NoState ? nullptr : (*m_Looks[size_t(m_Current)]).CurrentText();
    }

private:
    // Whether the face as it stands paints every pixel opaquely.
    bool Opaque() const;
    struct StateLook
    {
        quint8 blinkMode = 0;
        QBrush blinkBrush;
        bool byBit = false;
        StcRegTriple bit;
        quint8 scrollKind = 0;
        quint8 scrollStep = 0;
    };

    // The state value chooses; NoState when it chooses none.
    int StateOf(T value) const;

    quint8 m_Shape = 0;
    StcRegTriple m_Value;
    BcdDigits<T> m_Digits;
    FirstAnswer m_Answer;
    quint8 m_Mode = 0;
    std::vector<StateLook> m_States;
    std::vector<HeldLook> m_Looks;
    QList<T> m_Custom;
    bool m_Scrolls = false;
    bool m_TwoState = false;

    int m_Current = NoState;
    bool m_TextVisible = true;
    bool m_BackVisible = true;
    // the current state's blink settings, with the blink-active state all
    // states share
    FaceBlink m_Blink;
    quint8 m_Ticks = 0;
    quint16 m_ScrollOffset = 0;
    bool m_ScrollRight = false;
};
