#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "GraphicsRectItem.h"
#include "shapes/FlowControls.h"

#include <QBrush>
#include <QColor>

// The stored properties of the flow block besides the flow-block
// background colour, which is the item's own brush (red).
struct FlowBlockData : FlowControls
{
    QBrush flowForeground = QBrush(Qt::white, Qt::SolidPattern);  // second colour of the flow-block cells
    QBrush pipeForeground = QBrush(Qt::white, Qt::SolidPattern);  // second colour of the pipe cells
    QBrush pipeBackground = QBrush(Qt::white, Qt::SolidPattern);  // first colour of the pipe cells
    QColor borderColor = Qt::black;
    quint8 fillStyle = 1;        // Utility::GetBrush's fill code 0..25, for every cell
    bool vertical = false;       // cells stacked, the flow runs up or down
    bool towardEnd = false;      // the flow runs right or down; false: left or up
    quint8 blockCount = 2;       // flow blocks, three cells each: 1..30 in the dialog
    bool noBorder = false;
    ObjectConditions conditions; // the display condition alone
    FaceFlashing flashing;       // 0 none, 1 shown and hidden

    // The most flow blocks a record may hold: the panel gets the cell count in one byte.
    static constexpr int MostBlocks = 85;
    int CellCount() const { return 3 * blockCount; }
};

class FlowBlockDlg;

// The flow block: a straight pipe of 3n equal cells, two of every three
// in the flow-block colours and every third in the pipe colours. On the
// panel the pattern moves one cell at a time while the trigger bit is on;
// the editor shows it standing, as the panel does before its first step.
class FlowBlock : public ObjectClass<FlowBlock, FlowBlockData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::FlowBlock };
    using Dialog = FlowBlockDlg;
    enum Slot { FlashingSlot = 1 };

    explicit FlowBlock(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<FlowBlockData>& Addresses();
    static const RecordLayout<FlowBlock>& Record();

    // Cell i of the local rect, from the left or the top.
    QRectF Cell(int i) const;
    // In the editor's picture cell i is a pipe cell when i mod 3 = 2.
    static bool IsPipeCell(int i) { return i % 3 == 2; }
    // The panel's layout and direction byte: 16 for a vertical pipe, plus
    // 1 right/down, 2 left/up, or with the direction bit 4 when the chosen
    // direction equals the bit's valid state, else 3.
    qint8 DirectionCode() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 0 with the flow block face (code 15).
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
