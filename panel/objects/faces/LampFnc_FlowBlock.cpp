/*
 * Decodes a flow block's record, steps its pattern while the run bit is on, and paints the pattern
 * through one of three kept layers. Refresh moves the counter and the phase and reports whether a
 * repaint is due; Draw picks the layer for the phase and lets DrawBlocks fill it by means of Block
 * and IsMark. The register places noted while the record is read later serve ShareFixedLayers to
 * name the layers.
 */
#include "LampFnc_FlowBlock.h"

#include "DataAccess.h"
#include "FaceFill.h"
#include "LampFncFactory.h"
#include "StreamRead.h"

#include <QPainter>

// Face code 15.
[[maybe_unused]] static const bool s_LampFnc_FlowBlockRegistered =
    LampFncFactory::Register(15, &LampFncFactory::Make<LampFnc_FlowBlock>);

LampFnc_FlowBlock::LampFnc_FlowBlock(QDataStream& stream)
{
    using StreamRead::Checked;
    qint8 count = 0, direction = 0, speed = 0, fill = 0;
    stream >> count >> direction >> speed;
    m_Registers.Read(stream, m_RunBit);
    m_Registers.Read(stream, m_DirectionBit);
    m_Registers.Read(stream, m_Pace.speedRegister);
    stream >> Checked(m_MarkColour) >> Checked(m_MarkBrush) >> Checked(m_PipeColour) >> Checked(m_PipeBrush)
        >> Checked(m_BorderColour) >> fill >> m_NoBorder;
    m_Blink.Read(stream, &m_Registers);
    m_Count = quint8(count);
    // The low four bits hold the direction mode and the high four the orientation: 0x12 is a
    // vertical pipe with mode 2.
    m_DirectionMode = quint8(direction) & 0x0F;
    m_Vertical = (quint8(direction) >> 4) != 0;
    m_Pace.speedMode = quint8(speed);
    m_FillStyle = quint8(fill);
    // every mode but steady blinks the whole face
    if (m_Blink.mode != 0)
        m_Blink.mode = 1;
}

void LampFnc_FlowBlock::ShareFixedLayers(const QByteArray& record, qint64 start)
{
    const QByteArray name = m_Registers.Masked(record, start);
    // Each layer's name ends in its own number, 1 to 3, since the three patterns of one record
    // differ.
    for (int phase = 0; phase < 3; ++phase)
        m_Patterns[phase].Share(name + char(phase + 1));
}

FlowPace::Way LampFnc_FlowBlock::Way() const
{
    switch (m_DirectionMode) {
    case 0:
    case 3: return FlowPace::ByBit(m_DirectionBit, FlowPace::TowardEnd);
    case 2: return FlowPace::TowardStart;
    case 4: return FlowPace::ByBit(m_DirectionBit, FlowPace::TowardStart);
    default: return FlowPace::TowardEnd;
    }
}

int LampFnc_FlowBlock::TicksToNextMove() const
{
    // the refresh that finds the count at the period steps the blocks on
    return qMax(1, m_Pace.Period() - int(m_Counter) + 1);
}

void LampFnc_FlowBlock::SkipTicks(int ticks)
{
    m_Counter = quint16(qBound(0, int(m_Counter) + ticks, m_Pace.Period()));
}

bool LampFnc_FlowBlock::Refresh()
{
    bool changed = false;
    m_Running = DataRead<bool>(m_RunBit.address, m_RunBit.sendCode, m_RunBit.attribute);
    if (m_Running) {
        const int period = m_Pace.Period();
        if (period == 0) {
            // stopped by its speed register, which stops the flow alone:
            // a blinking pipe goes on blinking as it does standing
            m_Running = false;
            m_Counter = 0;
        } else if (m_Counter < period) {
            ++m_Counter;
        } else {
            m_Phase = FlowPace::Stepped(m_Phase, Way());
            // The refresh that moves the blocks counts as the first of the next period: with
            // period 5 they move at every fifth refresh. While the run bit is off the count is
            // kept.
            m_Counter = 1;
            changed = true;
        }
    }
    // The blink's Refresh stands first so that it runs even when the blocks moved; the other order
    // would skip it then.
    return m_Blink.Refresh() || changed;
}

QRectF LampFnc_FlowBlock::Block(const QRectF& rect, int block) const
{
    const double n = m_Count;
    if (m_Vertical) {
        // One pixel is held back for the border's pen: a height of 101 with 10 blocks gives blocks
        // 10 high. Draw turns a count of 0 away before this division.
        const double h = (rect.height() - 1) / n;
        return QRectF(rect.x(), rect.y() + block * h, rect.width() - 1, h);
    }
    const double w = (rect.width() - 1) / n;
    return QRectF(rect.x() + block * w, rect.y(), w, rect.height() - 1);
}

void LampFnc_FlowBlock::Draw(QPainter* painter, QRectF rect)
{
    if (!m_Blink.visible || m_Count == 0)
        return;
    // IsMark depends on the phase modulo 3, so phases 1 and 4 share a layer.
    m_Patterns[m_Phase % 3].Draw(painter, rect, [this](QPainter* p, const QRectF& r) { DrawBlocks(p, r); });
}

void LampFnc_FlowBlock::DrawBlocks(QPainter* painter, const QRectF& rect) const
{
    for (int i = 0; i < m_Count; ++i)
        DrawBlock(painter, Block(rect, i), IsMark(i));
}

void LampFnc_FlowBlock::DrawBlock(QPainter* painter, const QRectF& block, bool mark) const
{
    painter->setBrush(FaceFill(block, mark ? m_MarkBrush : m_PipeBrush, mark ? m_MarkColour : m_PipeColour,
                               m_FillStyle));
    if (m_NoBorder)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(QBrush(m_BorderColour), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(block);
}
