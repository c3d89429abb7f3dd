#pragma once
// Address rows that the charts share: the sampling triggers and the curve
// registers of the two trend charts, whose buffers the panel samples
// whatever screen is shown (so the registers are polled always), and the
// cursor registers of the trend and history charts, which the panel
// writes.
#include "charts/ChartCursor.h"
#include "common/AddressTable.h"
#include "StcTrendBuffer.h"
#include "Utility.h"

namespace ChartAddressRows {

// A register the panel polls whatever screen is shown, `words` words.
inline QList<AddressUse> AlwaysRead(quint8 words)
{
    return {AddressUse{AddressUse::Read, words, true}};
}

// A trigger bit: polled always, and written back when it resets itself.
inline QList<AddressUse> TriggerUses(bool autoReset)
{
    return AddressRows::ReadAndReset(autoReset, true);
}

// The read and clear trigger bits of a trend buffer, in use while switched
// on, under the roles the chart gives them.
template<typename Data>
QList<AddressRow<Data>> Triggers(const char* readRole = QT_TRANSLATE_NOOP("AddressRoles", "-读取触发位"),
                                 const char* clearRole = QT_TRANSLATE_NOOP("AddressRoles", "-清除触发位"))
{
    using Row = AddressRow<Data>;
    return {
        Row{readRole, [](Data& d) -> StcAddr& { return d.readAddr; }, false,
            [](const Data&) { return AddressRows::BitRead(); },
            [](const Data& d, const AddressWalk&) { return d.readTrigger; }, nullptr, -1, "", "",
            [](const Data& d, const AddressWalk&) { return TriggerUses(d.readAutoReset); }},
        Row{clearRole, [](Data& d) -> StcAddr& { return d.clearAddr; }, false,
            [](const Data&) { return AddressRows::BitRead(); },
            [](const Data& d, const AddressWalk&) { return d.clearTrigger; }, nullptr, -1, "", "",
            [](const Data& d, const AddressWalk&) { return TriggerUses(d.clearAutoReset); }},
    };
}

// A chart's curve-numbered role ("-曲线%1 读取地址"), from curve 1.
inline QString CurveRole(int index, const char* role)
{
    return QCoreApplication::translate("AddressRoles", role).arg(index + 1);
}

// The roles of a curve's registers, the number of the curve filled in.
constexpr const char* ValueRole = QT_TRANSLATE_NOOP("AddressRoles", "-曲线%1 读取地址");
constexpr const char* XRole = QT_TRANSLATE_NOOP("AddressRoles", "-曲线%1 X轴读取地址");
constexpr const char* YRole = QT_TRANSLATE_NOOP("AddressRoles", "-曲线%1 Y轴读取地址");

// Which register of a trend buffer's curves a row stands for.
enum class CurveRegister { Value, XYX, XYY };

// One register per curve of a trend buffer, read as the curve's data type,
// in use for the curves in use.
template<typename Data, CurveRegister which>
AddressListRow<Data> CurveRegisters(int slot)
{
    AddressListRow<Data> row{"", "", [](const Data&) { return int(StcTrendBuffer::MaxCurves); },
                             [](Data& d, int i) -> StcAddr& {
                                 return which == CurveRegister::XYX ? d.curves[i].xAddr : d.curves[i].valueAddr;
                             },
                             // the XY trend charts' curves are tables of their own in the
                             // communication file, which its own scan collects
                             [](const Data& d, int i, const AddressWalk& walk) {
                                 return i < d.curveCount
                                        && (which == CurveRegister::Value || walk.walker != AddressWalk::Collection);
                             },
                             slot};
    // The project's address list names a trend curve's register without
    // its number.
    row.roleOf = [](const Data&, int i, const AddressWalk& walk) {
        switch (which) {
        case CurveRegister::XYX:
            return CurveRole(i, XRole);
        case CurveRegister::XYY:
            return CurveRole(i, YRole);
        default:
            return walk.walker == AddressWalk::List ? QCoreApplication::translate("AddressRoles", "-读取地址")
                                                    : CurveRole(i, ValueRole);
        }
    };
    row.readOf = [](const Data& d, int i) { return AddressRows::WordRead(d.curves[i].dataType); };
    row.usesOf = [](const Data& d, int i, const AddressWalk&) {
        return AlwaysRead(quint8(Utility::GetRegCount(d.curves[i].dataType)));
    };
    return row;
}

// The cursor register of each curve (ChartCursor), written as the value's
// data type in base 10, in use for the curves in use (Data::CursorCurves)
// while the cursor is on.
template<typename Data>
AddressListRow<Data> CursorRegisters(int slot)
{
    AddressListRow<Data> row{QT_TRANSLATE_NOOP("AddressRoles", "-游标线-写入地址"), "",
                             [](const Data&) { return int(ChartCursor::Curves); },
                             [](Data& d, int i) -> StcAddr& { return d.cursorWriteAddr[i]; },
                             [](const Data& d, int i, const AddressWalk&) { return d.enCursorX && i < d.CursorCurves(); },
                             slot};
    // one role for every curve's cursor register; the chart derives them
    // from its curves, so the address list does not edit them
    row.roleOf = [](const Data&, int, const AddressWalk& walk) {
        return walk.RoleText("AddressRoles", "-游标线-写入地址");
    };
    row.readOnlyInTable = true;
    row.readOf = [](const Data& d, int i) { return PanelRead{d.cursorDataType[i], 10}; };
    row.usesOf = [](const Data& d, int i, const AddressWalk&) {
        return AddressRows::Write(quint8(Utility::GetRegCount(d.cursorDataType[i])));
    };
    return row;
}

} // namespace ChartAddressRows
