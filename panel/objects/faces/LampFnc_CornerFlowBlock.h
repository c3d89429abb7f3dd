#pragma once
// The corner flow block (face code 18): a pipe of square blocks along a
// rectilinear path of corner points, legs alternating between horizontal
// and vertical from the first one; every third block is a mark block.
// While the run bit is 1 the pattern moves one block at a time as the flow
// block's does (its direction codes are its own). Block b of the path,
// counted from 0, is a mark while (phase + 1 + b) mod 256 mod 3 = 0. A
// record of block size 0 is read but shows nothing, and is reported once.
#include "BaseLampFnc.h"
#include "FlowPace.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QList>
#include <QPoint>

class LampFnc_CornerFlowBlock : public BaseLampFnc
{
public:
    explicit LampFnc_CornerFlowBlock(QDataStream& stream);

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    // While it runs, as the flow block.
    bool MovesWithTicks() const override { return m_Running; }
    int TicksToNextMove() const override;
    void SkipTicks(int ticks) override;

    quint8 Phase() const { return m_Phase; }
    bool Shown() const { return m_BlockSize != 0; }

    // The blocks of the path in drawing order: each one's top-left corner
    // and whether it is a mark block.
    struct Placed
    {
        QPoint corner;
        bool mark;
    };
    QList<Placed> Blocks() const;

    // The longest path a record may hold: a count past what the rest of
    // the record could carry is damage.
    static constexpr int MostPoints = 0xFFFF;

private:
    FlowPace::Way Way() const;
    void DrawBlock(QPainter* painter, QPoint corner, bool mark) const;

    QList<QPoint> m_Points;
    quint8 m_BlockSize = 0;
    bool m_FirstHorizontal = true;
    quint8 m_DirectionMode = 0;
    FlowPace m_Pace;
    StcRegTriple m_RunBit;
    StcRegTriple m_DirectionBit;
    QBrush m_MarkBrush;
    QBrush m_PipeBrush;
    QColor m_BorderColour;
    bool m_NoBorder = false;

    quint8 m_Phase = 0;
    quint16 m_Counter = 0;
    bool m_Running = false;
};
