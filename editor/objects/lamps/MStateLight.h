#pragma once
#include "common/ObjectClass.h"
#include "lamps/MultiStateData.h"

// The stored properties of a multi-state lamp, with their defaults.
struct MStateLightData : MultiStateData
{
    MStateLightData();
};

class MStateLightDlg;

// The multi-state lamp: shows the state that the value of one word of the
// panel's memory or of a PLC selects, each state with its own face.
class MStateLight : public ObjectClass<MStateLight, MStateLightData>
{
public:
    enum { Type = ObjectTypeNumber::MStateLight };
    using Dialog = MStateLightDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { ReadSlot, FlashingSlot };

    explicit MStateLight(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<MStateLightData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<MStateLight>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint16(qBound(0, wanted, StateCount() - 1)); }
};
