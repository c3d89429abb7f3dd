#pragma once
// What the meter and the sector diagram share of their addresses and their
// panel records: one register shown over a value range, the display
// condition and the flashing bit; a record that begins with the lamp head,
// the face code, the value kind, the flashing group (from V107 on), the
// value's register and the two ends of the range.
#include "common/AddressTable.h"
#include "common/PanelRecord.h"
#include "RecordContext.h"
#include "UtilityHMI.h"

#include <QDataStream>

namespace DialRecord {

enum Slot { ReadSlot, FlashingSlot };

// The address table of a dial's data: `readAddr` of `dataType` (a BCD one
// in the BCD base, by which the panel decodes it and the range), the
// display condition, the flashing bit. A dial that cannot reach its
// register shows nothing: its addresses are strict.
template<typename Data>
const AddressTable<Data>& Addresses()
{
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    static const AddressTable<Data> table = {
        Strict<Data>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"), [](Data& d) -> StcAddr& { return d.readAddr; },
                          true, [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                          [](const Data&) { return true; }, ReadSlot, "editReadAddr",
                          QT_TRANSLATE_NOOP("AddressRoles", "监视地址")},
                      DisplayCondition<Data>()}),
        Strict(FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot)),
    };
    return table;
}

// The record up to the range's ends, for the face `faceCode`.
template<typename Object>
void WriteHead(QDataStream& s, const Object& object, qint8 faceCode, const RecordContext& context)
{
    const auto& addresses = Object::Addresses();
    PanelRecord::WriteLampHead(s, object, object.conditions, context);
    s << faceCode << qint8(UtilityHMI::DataTypeToValueType(object.dataType));
    if (context.TargetAtLeast(107))
        s << qint8(object.flashing.mode) << object.flashing.bitUsed
          << addresses.PanelForm(object, FlashingSlot, context);
    s << addresses.PanelForm(object, ReadSlot, context);
    PanelRecord::WriteValueText(s, object.dataType, object.rangeMinValue, object.ObjectName(),
                                QT_TRANSLATE_NOOP("PanelRecord", "最小值"), context);
    PanelRecord::WriteValueText(s, object.dataType, object.rangeMaxValue, object.ObjectName(),
                                QT_TRANSLATE_NOOP("PanelRecord", "最大值"), context);
}

} // namespace DialRecord
