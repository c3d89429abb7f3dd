#pragma once
#include "common/AddressTable.h"
#include "StcAddr.h"
#include "StcCtrlBit.h"

#include <QCoreApplication>
#include <QDataStream>

// What makes a pipe of the flow blocks run: the trigger bit (the flow
// moves only while it is 1), a direction control bit, and a fixed speed
// or one read from a register. Both flow blocks keep it as a base of
// their data; their address tables and panel records take it from here.
struct FlowControls
{
    FlowControls();

    StcAddr readAddr;        // the trigger bit
    StcCtrlBit directionBit; // when enabled, a bit chooses the direction
    bool dynamicSpeed = false;
    quint8 fixedSpeed = 1;   // 0 low, 1 middle, 2 high
    StcAddr speedAddr;       // the speed register (a word), while the speed is dynamic

    // The panel's speed code: 0 from the register, else 1 low, 2 middle, 3 high.
    qint8 SpeedCode() const { return dynamicSpeed ? 0 : qint8(fixedSpeed + 1); }

    // Where a panel record takes the three addresses.
    enum Slot { RunSlot = 10, DirectionSlot, SpeedSlot };

    // The three addresses, each edited by the dialog's field of that name.
    template<typename Data>
    static QList<AddressRow<Data>> Rows()
    {
        using Row = AddressRow<Data>;
        using namespace AddressRows;
        return {
            Row{QT_TRANSLATE_NOOP("AddressRoles", "-触发地址"), [](Data& d) -> StcAddr& { return d.readAddr; },
                false, [](const Data&) { return BitRead(); }, nullptr, nullptr, RunSlot, "editReadAddr",
                QT_TRANSLATE_NOOP("AddressRoles", "触发地址")},
            Row{QT_TRANSLATE_NOOP("AddressRoles", "-触控地址"),
                [](Data& d) -> StcAddr& { return d.directionBit.address; }, false,
                [](const Data&) { return BitRead(); },
                [](const Data& d, const AddressWalk&) { return d.directionBit.enable; }, nullptr, DirectionSlot,
                "editTouchCtrlAddr", QT_TRANSLATE_NOOP("AddressRoles", "流动方向触控地址")},
            Row{QT_TRANSLATE_NOOP("AddressRoles", "-动态流动速度"), [](Data& d) -> StcAddr& { return d.speedAddr; },
                true, [](const Data&) { return WordRead(DataType_UInt16); },
                [](const Data& d, const AddressWalk&) { return d.dynamicSpeed; }, nullptr, SpeedSlot,
                "editFlowSpeedDynamic", QT_TRANSLATE_NOOP("AddressRoles", "动态流动速度地址")},
        };
    }

    // The speed code, then the trigger bit, the direction bit (zeros when
    // it is off) and the speed register (zeros for a fixed speed).
    template<typename Data>
    static void CompileRun(QDataStream& s, const Data& d, const AddressTable<Data>& addresses,
                           const RecordContext& context)
    {
        s << d.SpeedCode() << addresses.PanelForm(d, RunSlot, context);
        s << (d.directionBit.enable ? addresses.PanelForm(d, DirectionSlot, context) : StcRegTriple());
        s << (d.dynamicSpeed ? addresses.PanelForm(d, SpeedSlot, context) : StcRegTriple());
    }
};
