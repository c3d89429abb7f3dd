#pragma once
#include "common/ObjectClass.h"
#include "lamps/MultiStateData.h"

// The stored properties of a graphics move, with their defaults: three
// states of a multi-state face whose watched word HW0 selects the state,
// and the move: the word after it moves the object along X over the whole
// panel width.
struct GraphicsMoveData : MultiStateData
{
    GraphicsMoveData();

    static constexpr int MinStates = 1;
    static constexpr int MaxStates = 32;

    enum MoveStyle : quint8 {
        AlongX = 0,
        AlongY = 1,
        XAndY = 2,
        ProportionalX = 3,
        ProportionalY = 4,
        ReversedX = 5,
        ReversedY = 6,
    };

    quint8 moveStyle = AlongX;
    qint16 xUpper = 800;      // the panel's width and height by default
    qint16 xLower = 0;
    qint16 yUpper = 480;
    qint16 yLower = 0;
    qint16 ratioUpper = 100;  // the values that map onto the coordinate limits in the proportional styles
    qint16 ratioLower = 0;

    bool MovesAlongY() const { return moveStyle == AlongY || moveStyle == ProportionalY || moveStyle == ReversedY; }
    bool Proportional() const { return moveStyle >= ProportionalX && moveStyle <= ReversedY; }
    // Registers of one value: 1 for 16-bit types (BCD ones too), 2 for
    // 32-bit ones.
    int ValueWidth() const;
};

class GraphicsMoveDlg;

// The graphics move: a multi-state face whose watched word selects the
// state and whose following words move it on the panel, along X or Y
// (directly or in proportion) or along both.
class GraphicsMove : public ObjectClass<GraphicsMove, GraphicsMoveData>
{
public:
    enum { Type = ObjectTypeNumber::GraphicsMove };
    using Dialog = GraphicsMoveDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { ReadSlot, FlashingSlot };
    static constexpr qint8 Kind = 4;

    explicit GraphicsMove(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<GraphicsMoveData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<GraphicsMove>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 4: the multi-state face and the one-axis or X-Y move.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }

    // The panel's mode byte of a one-axis move style (bit 2 along X, bits
    // 0-1 direct, proportional or reversed).
    static qint8 PanelMode(quint8 moveStyle);
};
