#pragma once
// The flow block (face code 15): a straight pipe, horizontal or vertical,
// cut into n blocks of which every third is a mark block drawn in its own
// brush; while the run bit is 1 the pattern moves one block at a time, at
// a fixed speed or one taken from a register, in a fixed direction or one
// that follows a bit. Block i is a mark while (phase + i) mod 3 = 2. The
// whole face blinks with the panel's blink phase in any blink mode but 0.
// The pattern of each phase is drawn once and copied at every repaint: a
// running flow repaints at every step.
#include "BaseLampFnc.h"
#include "FixedLayer.h"
#include "FlowPace.h"
#include "RegisterPlaces.h"
#include "VisibilityBlink.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>

class LampFnc_FlowBlock : public BaseLampFnc
{
public:
    explicit LampFnc_FlowBlock(QDataStream& stream);

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    // The step counter runs on every tick while the run bit is on and the
    // speed register does not stop the flow.
    bool MovesWithTicks() const override { return m_Running; }
    int TicksToNextMove() const override;
    void SkipTicks(int ticks) override;
    bool HasFixedLayers() const override { return true; }
    void ShareFixedLayers(const QByteArray& record, qint64 start) override;

    quint8 Phase() const { return m_Phase; }
    int BlockCount() const { return m_Count; }
    bool Vertical() const { return m_Vertical; }
    bool IsMark(int block) const { return (m_Phase + block) % 3 == 2; }
    bool Visible() const { return m_Blink.visible; }
    // Block i of the lamp rectangle.
    QRectF Block(const QRectF& rect, int block) const;

private:
    FlowPace::Way Way() const;
    void DrawBlock(QPainter* painter, const QRectF& block, bool mark) const;
    void DrawBlocks(QPainter* painter, const QRectF& rect) const;

    quint8 m_Count = 0;
    quint8 m_DirectionMode = 0;
    bool m_Vertical = false;
    FlowPace m_Pace;
    StcRegTriple m_RunBit;
    StcRegTriple m_DirectionBit;
    QColor m_MarkColour;
    QBrush m_MarkBrush;
    QColor m_PipeColour;
    QBrush m_PipeBrush;
    QColor m_BorderColour;
    quint8 m_FillStyle = 1;
    bool m_NoBorder = false;
    VisibilityBlink m_Blink;

    quint8 m_Phase = 0;
    quint16 m_Counter = 0;
    bool m_Running = false;
    RegisterPlaces m_Registers;
    // the pattern of each phase
    FixedLayer m_Patterns[3];
};
