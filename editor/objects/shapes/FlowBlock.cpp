/*
 * Draws a straight pipe as a row or column of equal cells and describes its data in two forms:
 * Record lists the fields of the stored object, and CompileToPanel writes the byte sequence the
 * panel receives. Painting and compiling both take the number of cells from CellCount, and both
 * forms depend on the order in which their fields are listed. Addresses supplies the table from
 * which CompileToPanel fetches each address by its slot.
 */
#include "shapes/FlowBlock.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>
#include <QPainter>

namespace FlowBlockRecord {

// The flow block face of the panel's lamp.
constexpr qint8 FaceCode = 15;

} // namespace FlowBlockRecord

FlowBlock::FlowBlock(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_Brush = QBrush(QColor(255, 0, 0), Qt::SolidPattern);
}

const AddressTable<FlowBlockData>& FlowBlock::Addresses()
{
    using Data = FlowBlockData;
    using namespace AddressRows;
    // Built on the first call and shared by all flow blocks. The flow rows carry slots 10 to 12
    // and the flashing bit slot 1; CompileToPanel asks for them by these numbers, so row and
    // caller must agree.
    static const AddressTable<Data> table = {
        FlowControls::Rows<Data>(),
        {DisplayCondition<Data>()},
        FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot),
    };
    return table;
}

const RecordLayout<FlowBlock>& FlowBlock::Record()
{
    using Layout = RecordLayout<FlowBlock>;
    // The order of the entries is the stored order. Moving or dropping one shifts every field
    // behind it, and records already saved would be misread. The flashing block is tied to a
    // record version with Since.
    static const Layout layout = {
        ObjectRecord::HeadRecord<FlowBlock>(),
        Layout::Value(&FlowBlock::m_Brush),
        Layout::Value(&FlowBlock::flowForeground),
        Layout::Value(&FlowBlock::pipeForeground),
        Layout::Value(&FlowBlock::pipeBackground),
        Layout::Value(&FlowBlock::borderColor),
        Layout::Value(&FlowBlock::fillStyle),
        Layout::Value(&FlowBlock::readAddr),
        Layout::Value(&FlowBlock::vertical),
        Layout::Value(&FlowBlock::towardEnd),
        Layout::Value(&FlowBlock::directionBit),
        Layout::Value(&FlowBlock::blockCount),
        // a pipe of no cells cannot be drawn, and the panel gets the cell
        // count in one byte
        Layout::Custom(nullptr,
                       [](QDataStream& s, FlowBlock& d, const RecordContext&) {
                           // This entry must follow blockCount, whose value it tests. 85 blocks
                           // make 3 * 85 = 255 cells, the largest unsigned byte; 86 would make
                           // 258. Zero would have Cell divide by zero.
                           if (d.blockCount >= 1 && d.blockCount <= FlowBlockData::MostBlocks)
                               return true;
                           // The stream is marked as well, so code that looks only at its status
                           // also sees the record as corrupt.
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&FlowBlock::noBorder),
        Layout::Value(&FlowBlock::dynamicSpeed),
        Layout::Value(&FlowBlock::fixedSpeed),
        Layout::Value(&FlowBlock::speedAddr),
        Layout::Block(ObjectConditions::DisplayRecord(), &FlowBlock::conditions),
        Layout::Block(FaceFlashing::Record(), &FlowBlock::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

QRectF FlowBlock::Cell(int i) const
{
    const QRectF r = GetLocalRect();
    // Each edge is computed from i directly, so rounding does not add up along the pipe. With two
    // blocks n is 6: in a horizontal pipe 120 wide, cell 2 starts 40 from the left and is 20 wide.
    const double n = CellCount();
    if (vertical)
        return QRectF(r.x(), r.y() + i * r.height() / n, r.width(), r.height() / n);
    return QRectF(r.x() + i * r.width() / n, r.y(), r.width() / n, r.height());
}

qint8 FlowBlock::DirectionCode() const
{
    const qint8 layout = vertical ? 16 : 0;
    if (!directionBit.enable)
        return qint8(layout + (towardEnd ? 1 : 2));
    // Equality counts for two false values too: flow toward the start with a bit valid at 0 gives
    // 4, just as flow toward the end with a bit valid at 1. For a vertical pipe that becomes 16 +
    // 4 = 20.
    return qint8(layout + (towardEnd == directionBit.activeState ? 4 : 3));
}

void FlowBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    if (noBorder)
        painter->setPen(Qt::NoPen);
    else
        painter->setPen(QPen(QBrush(borderColor), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i < CellCount(); ++i) {
        const bool pipe = IsPipeCell(i);
        QBrush brush = pipe ? pipeBackground : m_Brush;
        const QColor second = (pipe ? pipeForeground : flowForeground).color();
        const QRectF cell = Cell(i);
        // The fill is worked out from the cell's own rectangle, so a pattern or gradient starts
        // anew in each cell instead of running over the whole pipe.
        painter->setBrush(Utility::GetBrush(cell.x(), cell.y(), cell.width(), cell.height(), brush, second, fillStyle));
        painter->drawRect(cell);
    }
    // Undoes the cells' pen and brush before the address label is painted.
    painter->restore();
    AddrLabel::Paint(painter, GetLocalRect(), readAddr, fillStyle != 0);
}

int FlowBlock::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<FlowBlockData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    // Above 42 blocks the count no longer fits a signed byte, but its bits survive the cast: 43
    // blocks give 129, written as the byte 0x81.
    s << FlowBlockRecord::FaceCode << qint8(CellCount()) << DirectionCode();
    FlowControls::CompileRun<FlowBlockData>(s, *this, addresses, context);
    // The pipe's pair goes before the flow cells' pair, the reverse of Record. Of each second
    // colour only the QColor is sent, while the first colours go as whole brushes.
    s << pipeForeground.color() << pipeBackground << flowForeground.color() << m_Brush;
    // without a border the panel gets it transparent; the object keeps its colour
    QColor border = borderColor;
    if (noBorder)
        border.setAlpha(0);
    s << border << qint8(fillStyle) << noBorder;
    // These fields come last, so a target below 107 can go without them and no other field moves.
    if (context.TargetAtLeast(107))
        s << qint8(flashing.mode) << flashing.bitUsed << addresses.PanelForm(*this, FlashingSlot, context);
    return 0;
}
