#pragma once
// The timed multi-state face (face code 3): one look per state, shown in
// turn, each for 20 x period + 1 refresh ticks; no register.
#include "BaseLampFnc.h"
#include "PaintLamp.h"

#include <QDataStream>
#include <memory>
#include <vector>

class LampFnc_TimeStates : public BaseLampFnc
{
public:
    explicit LampFnc_TimeStates(QDataStream& stream);
    ~LampFnc_TimeStates() override;

    bool Refresh() override;
    bool MovesWithTicks() const override { return true; }
    int TicksToNextMove() const override;
    void SkipTicks(int ticks) override;
    void Draw(QPainter* painter, QRectF rect) override;

    int CurrentState() const { return m_Current; }

private:
    quint8 m_Shape = 0;
    quint16 m_Period = 0;
    std::vector<HeldLook> m_Looks;
    int m_Current = 0;
    int m_Ticks = 0;
};
