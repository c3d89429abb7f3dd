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

#include <QCoreApplication>

namespace SettingsAddressWalk {

// A piece of a setting's text after its lead; the search words a few
// pieces its own way.
QString Piece(const AddressWalk& walk, const char* source)
{
    return walk.RoleText("AddrListDlg", source);
}

// The text a setting's name begins with. The search and the project's list
// name a setting in full, after "位置: 工程管理器-", with a literal of its own
// (the English wording of the full names is not the short name's), the
// search in its own words where it has them; the table shows the short name
// beside the range "工程管理器". `listFull` differs from `full` only where the
// list words it otherwise.
QString Lead(const AddressWalk& walk, const char* full, const char* shortText, const char* listFull = nullptr)
{
    switch (walk.walker) {
    case AddressWalk::Search:
        return walk.RoleText("AddrListDlg", full);
    case AddressWalk::List:
        return QCoreApplication::translate("AddrListDlg", listFull ? listFull : full);
    default:
        return QCoreApplication::translate("AddrListDlg", shortText);
    }
}

// A walk of one kind: the collection and the project's list (for the
// build's check of what the panel writes) get the uses, the others only the
// record and whether it is in use; every address goes with the text that
// names its setting.
class Walker
{
public:
    Walker(const AddressWalk& walk, const ObjectType::AddressVisitor& visit)
        : m_Walk(walk)
        , m_Visit(visit)
    {
    }

    bool Collecting() const { return m_Walk.walker == AddressWalk::Collection; }
    QString Lead(const char* full, const char* shortText, const char* listFull = nullptr) const
    {
        return SettingsAddressWalk::Lead(m_Walk, full, shortText, listFull);
    }
    QString Piece(const char* source) const { return SettingsAddressWalk::Piece(m_Walk, source); }
    bool TargetAtLeast(int version) const { return m_Walk.TargetAtLeast(version); }

    void Read(bool inUse, StcAddr& addr, int words, const QString& place)
    {
        Visit(inUse, addr, {Use(AddressUse::Read, words)}, place);
    }
    void Write(bool inUse, StcAddr& addr, int words, const QString& place)
    {
        Visit(inUse, addr, {Use(AddressUse::Write, words)}, place);
    }
    // A bit the panel polls and, with `reset`, resets after acting on it.
    void Trigger(bool inUse, StcAddr& addr, bool reset, const QString& place)
    {
        QList<AddressUse> uses{Use(AddressUse::Read, 1)};
        if (reset)
            uses << Use(AddressUse::Write, 1);
        Visit(inUse, addr, uses, place);
    }
    void Visit(bool inUse, StcAddr& addr, const QList<AddressUse>& uses, const QString& place, int readOnly = 0)
    {
        AddressUses described;
        if (Collecting() || m_Walk.walker == AddressWalk::List)
            described.uses = uses;
        m_Visit(inUse, &addr, place, readOnly, described);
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

// A group's or a recipe's position, at least two digits.
QString Position(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

// QT_TRANSLATE_NOOP in the context of the list, whose words the search
// takes where it has none of its own.
#define SETTING(text) QT_TRANSLATE_NOOP("AddrListDlg", text)

void VisitClockSync(ClockSync& sync, Walker& w)
{
    w.Write(sync.writeTime, sync.writeAddr, 7,
            w.Lead(SETTING("位置: 工程管理器-时间同步-写入地址"), SETTING("时间同步-写入地址")));
    w.Trigger(sync.writeTime && sync.writeMode.triggerMode, sync.writeMode.triggerAddr, sync.writeMode.autoReset,
              w.Lead(SETTING("位置: 工程管理器-时间同步-写入方式-位触发地址"), SETTING("时间同步-写入方式-位触发地址")));
    w.Read(sync.readTime, sync.readAddr, 7,
           w.Lead(SETTING("位置: 工程管理器-时间同步-读取地址"), SETTING("时间同步-读取地址")));
    w.Trigger(sync.readTime && sync.readMode.triggerMode, sync.readMode.triggerAddr, sync.readMode.autoReset,
              w.Lead(SETTING("位置: 工程管理器-时间同步-读取方式-位触发地址"), SETTING("时间同步-读取方式-位触发地址")));
}

void VisitHisdata(HisdataSampleSet& set, Walker& w)
{
    const QString lead = w.Lead(SETTING("位置: 工程管理器-历史数据-"), SETTING("历史数据-"));
    for (int g = 0; g < set.groups.size(); ++g) {
        StcHisdataSample& group = set.groups[g];
        const QString place = lead + Position(g) + QLatin1Char(':') + group.name;
        w.Trigger(group.sampleMode == 1, group.triggerAddr, group.autoReset, place + w.Piece(SETTING("-采样方式-触发位地址")));
        w.Write(group.inform, group.informAddr, 1, place + w.Piece(SETTING("-采满动作-通知位地址")));
        for (StcHisdataItem& item : group.items)
            w.Read(true, item.addr, Words(item.dataType),
                   place + w.Piece(SETTING("-数据项-")) + item.names[0] + w.Piece(SETTING("-数据地址")));
    }
}

void VisitStatus(HMIStatus& status, Walker& w)
{
    w.Write(status.enCurFrameID, status.addrCurFrameID, 1,
            w.Lead(SETTING("位置: 工程管理器-下写状态-当前画面序号"), SETTING("下写状态-当前画面序号")));
    w.Write(status.enCurRecipeID, status.addrCurRecipeID, 1,
            w.Lead(SETTING("位置: 工程管理器-下写状态-当前配方序号"), SETTING("下写状态-当前配方序号")));
    w.Write(status.enCurUserGrade, status.addrCurUserGrade, 1,
            w.Lead(SETTING("位置: 工程管理器-下写状态-当前用户等级"), SETTING("下写状态-当前用户等级")));
    w.Write(status.enCurLang, status.addrCurLang, 1,
            w.Lead(SETTING("位置: 工程管理器-下写状态-当前语言"), SETTING("下写状态-当前语言")));
}

void VisitPlcControl(PLCControl& control, Walker& w)
{
    w.Read(control.ctrlChangeRecipe, control.addrChangeRecipe, 1,
           w.Lead(SETTING("位置: 工程管理器-受控状态-更改配方"), SETTING("受控状态-更改配方")));
    w.Read(control.ctrlWriteRecipe, control.addrWriteRecipe, 1,
           w.Lead(SETTING("位置: 工程管理器-受控状态-写入配方"), SETTING("受控状态-写入配方")));
    w.Read(control.ctrlCurGrade, control.addrCtrlCurGrade, 1,
           w.Lead(SETTING("位置: 工程管理器-受控状态-当前用户等级"), SETTING("受控状态-当前用户等级")));
    const QString wordLead = w.Lead(SETTING("位置: 工程管理器-受控状态-字控制画面切换-"), SETTING("受控状态-字控制画面切换-"));
    for (int n = 0; n < control.wordSwFrameList.size(); ++n) {
        StcWordSwFrame& entry = control.wordSwFrameList[n];
        w.Trigger(control.wordSwFrame, entry.addr, entry.autoReset, wordLead + QString::number(n + 1));
    }
    const QString bitLead = w.Lead(SETTING("位置: 工程管理器-受控状态-位控制画面切换-"), SETTING("受控状态-位控制画面切换-"));
    for (int n = 0; n < control.bitSwFrameList.size(); ++n) {
        StcBitSwFrame& entry = control.bitSwFrameList[n];
        w.Trigger(control.bitSwFrame, entry.addr, entry.autoReset, bitLead + QString::number(n + 1));
    }
}

void VisitLogVars(LogVarTable& table, Walker& w)
{
    const QString lead = w.Lead(SETTING("位置: 工程管理器-日志变量表-"), SETTING("日志变量表-"));
    for (int i = 0; i < table.variables.size(); ++i)
        w.Read(true, table.variables[i].addr, 1, lead + QString::number(i));
}

// The watch addresses reach the panel from version 109 on; a collection
// for it stops at watch lists that break their limit.
bool VisitAlarms(AlarmItemTable& table, Walker& w)
{
    const bool watched = !w.Collecting() || w.TargetAtLeast(109);
    const QString alarmLead = w.Lead(SETTING("位置: 工程管理器-报警-"), SETTING("报警-"));
    // the search names a watch address after its alarm with a dash, the
    // project's list and the table without one
    const QString watchLead = w.Lead(SETTING("位置: 工程管理器-报警-"), SETTING("报警"), SETTING("位置: 工程管理器-报警"));
    for (int n = 0; n < table.alarms.size(); ++n) {
        StcAlarmItem& alarm = table.alarms[n];
        const QString number = QString::number(n + 1);
        w.Read(true, alarm.addr, Words(alarm.dataType), alarmLead + number);
        const int watches = alarm.watchAddr.size();
        if (w.Collecting() && watched
            && (watches > StcAlarmItem::MaxWatch || alarm.watchDataType.size() != watches))
            return false;
        for (int j = 0; j < watches; ++j) {
            const int dataType = j < alarm.watchDataType.size() ? alarm.watchDataType.at(j) : 0;
            w.Read(watched, alarm.watchAddr[j], Words(dataType),
                   watchLead + number + w.Piece(SETTING("-监视地址")) + QString::number(j + 1));
        }
    }
    return true;
}

// The recipe components reach the panel through its recipe file: the
// collection leaves them out, and the address list does not edit them.
void VisitRecipes(RecipeDataSet& set, Walker& w)
{
    const QString lead = w.Lead(SETTING("位置: 工程管理器-配方-"), SETTING("配方-"));
    for (int r = 0; r < set.recipes.size(); ++r) {
        StcRecipe& recipe = set.recipes[r];
        const QString place = lead + Position(r) + QLatin1Char(':') + recipe.name + w.Piece(SETTING("-配方成分-"));
        for (StcRecipePart& part : recipe.parts)
            w.Visit(!w.Collecting(), part.dataAddr, {}, place + part.names[0] + w.Piece(SETTING("-读写地址")), 1);
    }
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
    if (hmi.logVarTable)
        VisitLogVars(*hmi.logVarTable, w);
    if (hmi.alarmItemTable && !VisitAlarms(*hmi.alarmItemTable, w))
        return false;
    if (hmi.recipeDataSet)
        VisitRecipes(*hmi.recipeDataSet, w);
    if (hmi.macroData)
        VisitMacros(*hmi.macroData, true, walk, visit);
    return true;
}

void SettingsAddresses::VisitMacros(MacroData& macros, bool global, const AddressWalk& walk,
                                    const ObjectType::AddressVisitor& visit)
{
    using SettingsAddressWalk::Lead;
    struct Kind
    {
        QList<StcMacro>* list;
        const char* screenText;
        const char* globalFull;
        const char* globalText;
    };
    const Kind kinds[] = {
        {&macros.initMacros, SETTING("宏指令-初始化-"), SETTING("位置: 工程管理器-全局宏指令-初始化-"),
         SETTING("全局宏指令-初始化-")},
        {&macros.closeMacros, SETTING("宏指令-关闭-"), SETTING("位置: 工程管理器-全局宏指令-关闭-"),
         SETTING("全局宏指令-关闭-")},
        {&macros.timerMacros, SETTING("宏指令-定时-"), SETTING("位置: 工程管理器-全局宏指令-定时-"),
         SETTING("全局宏指令-定时-")},
        {&macros.bitTriggerMacros, SETTING("宏指令-位触发-"), SETTING("位置: 工程管理器-全局宏指令-位触发-"),
         SETTING("全局宏指令-位触发-")},
    };
    for (const Kind& kind : kinds) {
        // a screen's macros follow the screen's own place
        const QString kindText = global ? Lead(walk, kind.globalFull, kind.globalText)
                                        : QCoreApplication::translate("AddrListDlg", kind.screenText);
        for (int i = 0; i < kind.list->size(); ++i)
            VisitMacro((*kind.list)[i], kindText + QString::number(i), walk, visit);
    }
    if (!global)
        return;
    // the user-defined protocols are named by their macro's name
    const QString protocolLead =
        Lead(walk, SETTING("位置: 工程管理器-全局宏指令-自定义协议-"), SETTING("全局宏指令-自定义协议-"));
    for (StcMacro& macro : macros.protocolMacros)
        VisitMacro(macro, protocolLead + macro.name, walk, visit);
}

void SettingsAddresses::VisitMacro(StcMacro& macro, const QString& place, const AddressWalk& walk,
                                   const ObjectType::AddressVisitor& visit)
{
    using namespace SettingsAddressWalk;
    Walker w(walk, visit);
    // only a bit-trigger macro uses its trigger address; the other kinds keep
    // an empty one, which the build's address check must not refuse
    w.Trigger(macro.kind == StcMacro::BitTrigger, macro.triggerAddr, false, place + Piece(walk, SETTING("-触发地址")));
    for (int j = 0; j < macro.vars.size(); ++j) {
        StcMacroVar& var = macro.vars[j];
        const int words = Words(var.dataType);
        QList<AddressUse> uses;
        if (var.access == 0 || var.access == 2)
            uses << AddressUse{AddressUse::Read, quint8(words), false};
        if (var.access == 1 || var.access == 2)
            uses << AddressUse{AddressUse::Write, quint8(words), false};
        w.Visit(true, var.addr, uses,
                place + Piece(walk, SETTING("-地址变量")) + QString::number(j));
    }
}
