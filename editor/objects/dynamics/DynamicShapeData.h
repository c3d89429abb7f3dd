#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"
#include "StcAddr.h"

#include <QColor>
#include <QPoint>
#include <QRect>

class QDataStream;
struct RecordContext;

// What the dynamic circle and the dynamic rectangle share: the registers
// that move and size them, the outline and fill switches, the display
// condition and the show-and-hide flashing. The panel shows both as one
// dynamic-shape object (kind 3), whose record they write together.
struct DynamicShapeData
{
    DynamicShapeData();

    quint8 dataType = 0;          // EnumDataType of the controlling values
    StcAddr monitorAddr;          // the first of them; the others follow it
    bool fillShown = true;
    bool borderShown = true;
    qint8 lineWidth = 1;          // outline width in pixels
    ObjectConditions conditions;  // the display condition alone
    FaceFlashing flashing;        // 0 none, 1 the shape is shown and hidden

    enum Slot { MonitorSlot, FlashingSlot };
};

// The kind-3 record of the panel up to the fill colour: what the shape
// itself computes, the rest from the shared data.
struct DynamicShapePanel
{
    QRect geometry;
    bool wideValues = false;      // signed 32-bit values rather than 16-bit
    qint8 shapeMode = 0;          // bit 0 shape, bits 1-2 control kind, bits 4-5 fixed corner
    QPoint reference;             // the centre or the fixed corner
    QColor border;                // colours with their alpha as the panel draws them
    QColor fill;

    static constexpr qint8 Kind = 3;

    // Marker, kind and the fields up to the fill colour. The corner block
    // (its flag and what follows) is the shape's own.
    void Write(QDataStream& s, const DynamicShapeData& data, const StcRegTriple& monitor,
               const StcRegTriple& flashingBit, const RecordContext& context) const;
    // `colour` with the transparency as alpha when `shown`, else clear.
    static QColor PanelColour(QColor colour, int transparency, bool shown);
};

namespace DynamicShapeRows {

// The monitor address (a read of the shape's `Data::Values` consecutive
// values; its dialog field `Data::MonitorField`), the display bit and the
// flashing bit.
template<typename Data>
const AddressTable<Data>& Addresses()
{
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    static const AddressTable<Data> table = {
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
             [](Data& d) -> StcAddr& { return d.monitorAddr; }, true,
             [](const Data& d) { return PanelRead{d.dataType, 10}; }, nullptr,
             [](const Data&) { return true; }, DynamicShapeData::MonitorSlot, Data::MonitorField,
             Data::MonitorFieldName,
             [](const Data& d, const AddressWalk&) {
                 return QList<AddressUse>{
                     AddressUse{AddressUse::Read, quint8(Data::Values * Utility::GetRegCount(d.dataType)), false}};
             },
             false,
             [](const Data& d) { return QList<ushort>{d.dataType, ushort(Data::Values)}; }},
         DisplayCondition<Data>()},
        FlashingBit<Data, DynamicShapeData, &DynamicShapeData::flashing>(
            QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), DynamicShapeData::FlashingSlot),
    };
    return table;
}

} // namespace DynamicShapeRows
