#pragma once
#include "AddressWalk.h"
#include "ObjectTypeRegistry.h"

class HMI;
class MacroData;
struct StcMacro;

// The address records of the project settings and of the macros, walked
// like an object's addresses (ObjectType::AddressVisitor): whether each is
// in use and, for the build's address collection, how the panel uses it.
// The settings' role texts belong to the address list, which shows them;
// here they are empty.
class SettingsAddresses
{
public:
    SettingsAddresses() = delete;

    // The settings in the collection's order: clock synchronisation,
    // history-data sampling, status words, PLC control with its frame
    // switches, log variables, alarms with their watch addresses, the
    // global macros; then the recipe components, which the panel reaches
    // through its recipe file and the collection leaves out. False, before
    // the alarm's watch addresses, for an alarm of a collection for panel
    // version 109 on whose watch lists break their limit (more than 8, or
    // not one data type per address).
    static bool Visit(HMI& hmi, const AddressWalk& walk, const ObjectType::AddressVisitor& visit);
    // The macros of `macros`: initialisation, close, timer and bit-trigger
    // lists, and the user-protocol list when `withProtocols`.
    static void VisitMacros(MacroData& macros, bool withProtocols, const AddressWalk& walk,
                            const ObjectType::AddressVisitor& visit);
    // The trigger bit of a bit-triggered macro, then each variable as its
    // read/write property says.
    static void VisitMacro(StcMacro& macro, const AddressWalk& walk, const ObjectType::AddressVisitor& visit);
};
