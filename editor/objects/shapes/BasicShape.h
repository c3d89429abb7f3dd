#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "shapes/BasicShapeData.h"
#include "shapes/StaticShapeRecord.h"

#include <QPainter>

// What the basic shapes answer alike (`Data` holds at least the flashing
// and the display condition): the display condition and the flashing bit
// as their only addresses, painting through the class's own
// routine (`Self::PaintShape(QPainter*) const`), and the panel record, a
// picture of that routine's drawing. The editor always shows the shape
// steadily; the condition and the flashing act on the panel only.
template<typename Self, typename Base, typename Data = BasicShapeData>
class BasicShape : public ObjectClass<Self, Data, Base>
{
public:
    using ObjectClass<Self, Data, Base>::ObjectClass;

    // Where the panel record takes the form of its flashing bit.
    enum Slot { FlashingSlot };
    // A shape without a display condition (the regular polygon) says so:
    // its dialog offers no display tab, and the panel always shows it.
    static constexpr bool ShownAlways = false;

    static const AddressTable<Data>& Addresses()
    {
        using namespace AddressRows;
        // a shape the panel always shows has no display condition to list
        static const AddressTable<Data> table =
            Self::ShownAlways
                ? AddressTable<Data>({FlashingBit<Data, &Data::flashing>(
                      QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot)})
                : AddressTable<Data>({{DisplayCondition<Data>()},
                                      FlashingBit<Data, &Data::flashing>(
                                          QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot)});
        return table;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->save();
        Own().PaintShape(painter);
        painter->restore();
    }

    int CompileToPanel(QDataStream& s, const RecordContext& context) const override
    {
        StaticShapeRecord::Write(
            s, *this, [this](QPainter* painter) { Own().PaintShape(painter); }, this->conditions, this->flashing,
            Addresses().PanelForm(*this, FlashingSlot, context), context);
        return 0;
    }

private:
    const Self& Own() const { return static_cast<const Self&>(*this); }
};
