/*
 * Reads a corner flow block's record, counts refreshes while its run bit is on, and lays out and
 * paints the blocks along the path. The constructor fills the settings once. Refresh then advances
 * the counter and, once it has reached the period, the phase; Draw asks Blocks for the places and
 * marks that follow from that phase. A run of refreshes can be replaced by TicksToNextMove and
 * SkipTicks, which work on the same counter as Refresh.
 */
#include "LampFnc_CornerFlowBlock.h"

#include "DataAccess.h"
#include "LampFncFactory.h"
#include "PanelLog.h"
#include "StreamRead.h"

#include <QPainter>

#include <cstdlib>

// Face code 18.
[[maybe_unused]] static const bool s_LampFnc_CornerFlowBlockRegistered =
    LampFncFactory::Register(18, &LampFncFactory::Make<LampFnc_CornerFlowBlock>);

namespace CornerFlowFace {

constexpr qint64 PointBytes = 8;

} // namespace CornerFlowFace

LampFnc_CornerFlowBlock::LampFnc_CornerFlowBlock(QDataStream& stream)
{
    using StreamRead::Checked;
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    // The count is checked before the loop, at 8 bytes for each point, so a damaged count does not
    // fill the list; the stream is marked corrupt instead.
    if (!StreamRead::CountFits(stream, count, CornerFlowFace::PointBytes, MostPoints)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < count; ++i) {
        qint32 x = 0, y = 0;
        stream >> x >> y;
        m_Points << QPoint(x, y);
    }
    qint8 size = 0, direction = 0, speed = 0;
    stream >> size >> m_FirstHorizontal >> direction >> speed >> m_RunBit >> m_DirectionBit >> m_Pace.speedRegister
        >> Checked(m_MarkBrush) >> Checked(m_PipeBrush) >> Checked(m_BorderColour) >> m_NoBorder;
    // The byte is read signed and turned back here: size 200 arrives as -56 and becomes 200 again.
    m_BlockSize = quint8(size);
    m_DirectionMode = quint8(direction);
    m_Pace.speedMode = quint8(speed);
    // the legs are cut into blocks of this size: none cannot be drawn
    if (m_BlockSize == 0 && stream.status() == QDataStream::Ok)
        WarnOnce(lcScreens(), QStringLiteral("a corner flow block has block size 0: it is not shown"));
}

FlowPace::Way LampFnc_CornerFlowBlock::Way() const
{
    switch (m_DirectionMode) {
    case 1: return FlowPace::TowardStart;
    case 2: return FlowPace::ByBit(m_DirectionBit, FlowPace::TowardEnd);
    case 3: return FlowPace::ByBit(m_DirectionBit, FlowPace::TowardStart);
    default: return FlowPace::TowardEnd;
    }
}

// With period 5 and count 2, three refreshes bring the count to 5 and the fourth moves the blocks:
// 5 - 2 + 1 = 4.
int LampFnc_CornerFlowBlock::TicksToNextMove() const
{
    // the refresh that finds the count at the period steps the blocks on
    return qMax(1, m_Pace.Period() - int(m_Counter) + 1);
}

void LampFnc_CornerFlowBlock::SkipTicks(int ticks)
{
    // Stopping at the period leaves the move itself to the next Refresh, so a long skip does not
    // jump over it.
    m_Counter = quint16(qBound(0, int(m_Counter) + ticks, m_Pace.Period()));
}

bool LampFnc_CornerFlowBlock::Refresh()
{
    m_Running = false;
    if (!DataRead<bool>(m_RunBit.address, m_RunBit.sendCode, m_RunBit.attribute)) {
        m_Counter = 0;
        return false;
    }
    const int period = m_Pace.Period();
    if (period == 0) {
        m_Counter = 0;
        return false;
    }
    m_Running = true;
    if (m_Counter < period) {
        ++m_Counter;
        return false;
    }
    m_Counter = 0;
    m_Phase = FlowPace::Stepped(m_Phase, Way());
    return true;
}

QList<LampFnc_CornerFlowBlock::Placed> LampFnc_CornerFlowBlock::Blocks() const
{
    QList<Placed> blocks;
    if (m_Points.size() < 2 || m_BlockSize == 0)
        return blocks;
    const int size = m_BlockSize;
    // k is the number of the last block drawn, wrapping as a 16-bit count
    quint16 k = m_Phase;
    const auto mark = [](quint16 number) { return quint8(number) % 3 == 0; };
    QPoint at = m_Points.first();
    bool horizontal = m_FirstHorizontal;
    for (int p = 1; p < m_Points.size(); ++p) {
        const QPoint& to = m_Points.at(p);
        // Only the coordinate along the leg counts, measured from where the earlier blocks ended:
        // with size 10 a leg from 0 to 25 places blocks at 0 and 10 and stops at 20, and the next
        // leg on this axis starts from 20.
        const qint16 d = qint16(horizontal ? to.x() - at.x() : to.y() - at.y());
        const int m = std::abs(int(d)) / size;
        const int step = d < 0 ? -size : size;
        for (int j = 0; j < m; ++j) {
            blocks << Placed{at, mark(quint16(k + 1 + j))};
            if (horizontal)
                at.rx() += step;
            else
                at.ry() += step;
        }
        k = quint16(k + m);
        horizontal = !horizontal;
    }
    // The legs place a block before each step, so the end of the path still lacks one.
    blocks << Placed{at, mark(quint16(k + 1))};
    return blocks;
}

void LampFnc_CornerFlowBlock::Draw(QPainter* painter, QRectF)
{
    painter->setRenderHint(QPainter::Antialiasing);
    for (const Placed& block : Blocks())
        DrawBlock(painter, block.corner, block.mark);
}

void LampFnc_CornerFlowBlock::DrawBlock(QPainter* painter, QPoint corner, bool mark) const
{
    painter->setBrush(mark ? m_MarkBrush : m_PipeBrush);
    if (m_NoBorder)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(QBrush(m_BorderColour), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(QRect(corner, QSize(m_BlockSize, m_BlockSize)));
}
