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
    QList<AddressUse> uses = AlwaysRead(1);
    if (autoReset)
        uses << AddressUse{AddressUse::Write, 1, true};
    return uses;
}

// The read and clear trigger bits of a trend buffer, in use while switched on.
template<typename Data>
QList<AddressRow<Data>> Triggers()
{
    using Row = AddressRow<Data>;
    return {
        Row{QT_TRANSLATE_NOOP("AddressRoles", "-读取触发位"), [](Data& d) -> StcAddr& { return d.readAddr; }, false,
            [](const Data&) { return AddressRows::BitRead(); },
            [](const Data& d, const AddressWalk&) { return d.readTrigger; }, nullptr, -1, "", "",
            [](const Data& d, const AddressWalk&) { return TriggerUses(d.readAutoReset); }},
        Row{QT_TRANSLATE_NOOP("AddressRoles", "-清除触发位"), [](Data& d) -> StcAddr& { return d.clearAddr; }, false,
            [](const Data&) { return AddressRows::BitRead(); },
            [](const Data& d, const AddressWalk&) { return d.clearTrigger; }, nullptr, -1, "", "",
            [](const Data& d, const AddressWalk&) { return TriggerUses(d.clearAutoReset); }},
    };
}

// "-曲线<n><suffix>": a chart's curve-numbered role, from curve 1.
inline QString CurveRole(int index, const char* suffix)
{
    return QCoreApplication::translate("AddressRoles", "-曲线") + QString::number(index + 1)
           + QCoreApplication::translate("AddressRoles", suffix);
}

// Which register of a trend buffer's curves a row stands for.
enum class CurveRegister { Value, XYX, XYY };

// One register per curve of a trend buffer, read as the curve's data type,
// in use for the curves in use.
template<typename Data, CurveRegister which>
AddressListRow<Data> CurveRegisters(int slot)
{
    AddressListRow<Data> row{QT_TRANSLATE_NOOP("AddressRoles", "-曲线"),
                             QT_TRANSLATE_NOOP("AddressRoles", "读取地址"),
                             [](const Data&) { return int(StcTrendBuffer::MaxCurves); },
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
    row.roleOf = [](const Data&, int i) {
        switch (which) {
        case CurveRegister::XYX:
            return CurveRole(i, QT_TRANSLATE_NOOP("AddressRoles", " X轴读取地址"));
        case CurveRegister::XYY:
            return CurveRole(i, QT_TRANSLATE_NOOP("AddressRoles", " Y轴读取地址"));
        default:
            return CurveRole(i, QT_TRANSLATE_NOOP("AddressRoles", "读取地址"));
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
    AddressListRow<Data> row{QT_TRANSLATE_NOOP("AddressRoles", "-曲线"),
                             QT_TRANSLATE_NOOP("AddressRoles", "游标线写入地址"),
                             [](const Data&) { return int(ChartCursor::Curves); },
                             [](Data& d, int i) -> StcAddr& { return d.cursorWriteAddr[i]; },
                             [](const Data& d, int i, const AddressWalk&) { return d.enCursorX && i < d.CursorCurves(); },
                             slot};
    row.roleOf = [](const Data&, int i) { return CurveRole(i, QT_TRANSLATE_NOOP("AddressRoles", "游标线写入地址")); };
    row.readOf = [](const Data& d, int i) { return PanelRead{d.cursorDataType[i], 10}; };
    row.usesOf = [](const Data& d, int i, const AddressWalk&) {
        return AddressRows::Write(quint8(Utility::GetRegCount(d.cursorDataType[i])));
    };
    return row;
}

} // namespace ChartAddressRows
