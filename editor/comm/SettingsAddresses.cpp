#include "SettingsAddresses.h"

#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "HMI.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "PLCControl.h"
#include "RecipeDataSet.h"
#include "Utility.h"

namespace SettingsAddressWalk {

// A walk of one kind: the collection gets the uses, the others only the
// record and whether it is in use.
class Walker
{
public:
    Walker(const AddressWalk& walk, const ObjectType::AddressVisitor& visit)
        : m_Walk(walk)
        , m_Visit(visit)
    {
    }

    bool Collecting() const { return m_Walk.walker == AddressWalk::Collection; }
    bool TargetAtLeast(int version) const { return m_Walk.TargetAtLeast(version); }

    void Read(bool inUse, StcAddr& addr, int words) { Visit(inUse, addr, {Use(AddressUse::Read, words)}); }
    void Write(bool inUse, StcAddr& addr, int words) { Visit(inUse, addr, {Use(AddressUse::Write, words)}); }
    // A bit the panel polls and, with `reset`, resets after acting on it.
    void Trigger(bool inUse, StcAddr& addr, bool reset)
    {
        QList<AddressUse> uses{Use(AddressUse::Read, 1)};
        if (reset)
            uses << Use(AddressUse::Write, 1);
        Visit(inUse, addr, uses);
    }
    void Visit(bool inUse, StcAddr& addr, const QList<AddressUse>& uses)
    {
        AddressUses described;
        if (Collecting())
            described.uses = uses;
        m_Visit(inUse, &addr, QString(), 0, described);
    }

private:
    static AddressUse Use(quint8 access, int words) { return AddressUse{access, quint8(words), false}; }

    const AddressWalk& m_Walk;
    const ObjectType::AddressVisitor& m_Visit;
};

int Words(int dataType)
{
    return Utility::GetRegCount(quint8(dataType));
}

void VisitClockSync(ClockSync& sync, Walker& w)
{
    w.Write(sync.writeTime, sync.writeAddr, 7);
    w.Trigger(sync.writeTime && sync.writeMode.triggerMode, sync.writeMode.triggerAddr, sync.writeMode.autoReset);
    w.Read(sync.readTime, sync.readAddr, 7);
    w.Trigger(sync.readTime && sync.readMode.triggerMode, sync.readMode.triggerAddr, sync.readMode.autoReset);
}

void VisitHisdata(HisdataSampleSet& set, Walker& w)
{
    for (StcHisdataSample& group : set.groups) {
        w.Trigger(group.sampleMode == 1, group.triggerAddr, group.autoReset);
        w.Write(group.inform, group.informAddr, 1);
        for (StcHisdataItem& item : group.items)
            w.Read(true, item.addr, Words(item.dataType));
    }
}

void VisitStatus(HMIStatus& status, Walker& w)
{
    w.Write(status.enCurFrameID, status.addrCurFrameID, 1);
    w.Write(status.enCurRecipeID, status.addrCurRecipeID, 1);
    w.Write(status.enCurUserGrade, status.addrCurUserGrade, 1);
    w.Write(status.enCurLang, status.addrCurLang, 1);
}

void VisitPlcControl(PLCControl& control, Walker& w)
{
    w.Read(control.ctrlChangeRecipe, control.addrChangeRecipe, 1);
    w.Read(control.ctrlWriteRecipe, control.addrWriteRecipe, 1);
    w.Read(control.ctrlCurGrade, control.addrCtrlCurGrade, 1);
    for (StcWordSwFrame& entry : control.wordSwFrameList)
        w.Trigger(control.wordSwFrame, entry.addr, entry.autoReset);
    for (StcBitSwFrame& entry : control.bitSwFrameList)
        w.Trigger(control.bitSwFrame, entry.addr, entry.autoReset);
}

// The watch addresses reach the panel from version 109 on; a collection
// for it stops at watch lists that break their limit.
bool VisitAlarms(AlarmItemTable& table, Walker& w)
{
    const bool watched = !w.Collecting() || w.TargetAtLeast(109);
    for (StcAlarmItem& alarm : table.alarms) {
        w.Read(true, alarm.addr, Words(alarm.dataType));
        const int watches = alarm.watchAddr.size();
        if (w.Collecting() && watched
            && (watches > StcAlarmItem::MaxWatch || alarm.watchDataType.size() != watches))
            return false;
        for (int j = 0; j < watches; ++j) {
            const int dataType = j < alarm.watchDataType.size() ? alarm.watchDataType.at(j) : 0;
            w.Read(watched, alarm.watchAddr[j], Words(dataType));
        }
    }
    return true;
}

} // namespace SettingsAddressWalk

bool SettingsAddresses::Visit(HMI& hmi, const AddressWalk& walk, const ObjectType::AddressVisitor& visit)
{
    using namespace SettingsAddressWalk;
    Walker w(walk, visit);
    if (hmi.clockSync)
        VisitClockSync(*hmi.clockSync, w);
    if (hmi.hisdataSampleSet)
        VisitHisdata(*hmi.hisdataSampleSet, w);
    if (hmi.hmiStatus)
        VisitStatus(*hmi.hmiStatus, w);
    if (hmi.plcControl)
        VisitPlcControl(*hmi.plcControl, w);
    if (hmi.logVarTable) {
        for (StcLogVarItem& variable : hmi.logVarTable->variables)
            w.Read(true, variable.addr, 1);
    }
    if (hmi.alarmItemTable && !VisitAlarms(*hmi.alarmItemTable, w))
        return false;
    if (hmi.macroData)
        VisitMacros(*hmi.macroData, true, walk, visit);
    if (hmi.recipeDataSet) {
        for (StcRecipe& recipe : hmi.recipeDataSet->recipes) {
            for (StcRecipePart& part : recipe.parts)
                w.Visit(!w.Collecting(), part.dataAddr, {});
        }
    }
    return true;
}

void SettingsAddresses::VisitMacros(MacroData& macros, bool withProtocols, const AddressWalk& walk,
                                    const ObjectType::AddressVisitor& visit)
{
    for (QList<StcMacro>* list : {&macros.initMacros, &macros.closeMacros, &macros.timerMacros,
                                  &macros.bitTriggerMacros, &macros.protocolMacros}) {
        if (list == &macros.protocolMacros && !withProtocols)
            break;
        for (StcMacro& macro : *list)
            VisitMacro(macro, walk, visit);
    }
}

void SettingsAddresses::VisitMacro(StcMacro& macro, const AddressWalk& walk, const ObjectType::AddressVisitor& visit)
{
    using namespace SettingsAddressWalk;
    Walker w(walk, visit);
    // only a bit-trigger macro uses its trigger address; the other kinds keep
    // an empty one, which the build's address check must not refuse
    w.Trigger(macro.kind == StcMacro::BitTrigger, macro.triggerAddr, false);
    for (StcMacroVar& var : macro.vars) {
        const int words = Words(var.dataType);
        QList<AddressUse> uses;
        if (var.access == 0 || var.access == 2)
            uses << AddressUse{AddressUse::Read, quint8(words), false};
        if (var.access == 1 || var.access == 2)
            uses << AddressUse{AddressUse::Write, quint8(words), false};
        w.Visit(true, var.addr, uses);
    }
}
