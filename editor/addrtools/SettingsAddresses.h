#pragma once
#include "AddressWalk.h"
#include "ObjectTypeRegistry.h"

class HMI;
class MacroData;
struct StcMacro;

// The address records of the project settings and of the macros, walked
// like an object's addresses (ObjectType::AddressVisitor): whether each is
// in use, the text that names its setting and, for the build's address
// collection, how the panel
// uses it. Recipe components are handed on read-only: the address list does
// not edit them.
//
// A setting's text is its short name ("时间同步-写入地址", context
// "AddrListDlg") for the table and the collection, and its full name, a
// literal of its own, for the search (in its own words, context
// "AddrFindDlg", where it has them) and the project's list ("位置: 工程管理器-时间同步-写入地址"). A screen's macros are
// named by their short name, after the screen's place.
class SettingsAddresses
{
public:
    SettingsAddresses() = delete;

    // The settings in this order: clock synchronisation, history-data
    // sampling, status words, PLC control with its frame switches, log
    // variables, alarms with their watch addresses, the recipe components
    // (which the panel reaches through its recipe file and the collection
    // leaves out), the global macros. False, before the alarm's watch
    // addresses, for an alarm of a collection for panel version 109 on
    // whose watch lists break their limit (more than 8, or not one data
    // type per address).
    static bool Visit(HMI& hmi, const AddressWalk& walk, const ObjectType::AddressVisitor& visit);
    // The macros of `macros`: initialisation, close, timer and bit-trigger
    // lists, named "宏指令-初始化-0"...; the global set (`global`) names
    // them "全局宏指令-初始化-0"... and adds its user-protocol list, named
    // by each macro's name.
    static void VisitMacros(MacroData& macros, bool global, const AddressWalk& walk,
                            const ObjectType::AddressVisitor& visit);
    // The trigger bit of a bit-triggered macro ("-触发地址"), then each
    // variable as its read/write property says ("-地址变量" and its
    // position), after `place`.
    static void VisitMacro(StcMacro& macro, const QString& place, const AddressWalk& walk,
                           const ObjectType::AddressVisitor& visit);
};
