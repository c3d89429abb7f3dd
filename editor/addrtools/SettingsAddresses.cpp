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

QString Text(const char* source)
{
    return QCoreApplication::translate("AddrListDlg", source);
}

// A walk of one kind: the collection gets the uses, the others only the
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
    bool Searching() const { return m_Walk.walker == AddressWalk::Search; }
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
        if (Collecting())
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

void VisitClockSync(ClockSync& sync, Walker& w)
{
    w.Write(sync.writeTime, sync.writeAddr, 7, Text(QT_TRANSLATE_NOOP("AddrListDlg", "时间同步-写入地址")));
    w.Trigger(sync.writeTime && sync.writeMode.triggerMode, sync.writeMode.triggerAddr, sync.writeMode.autoReset,
              Text(QT_TRANSLATE_NOOP("AddrListDlg", "时间同步-写入方式-位触发地址")));
    w.Read(sync.readTime, sync.readAddr, 7, Text(QT_TRANSLATE_NOOP("AddrListDlg", "时间同步-读取地址")));
    w.Trigger(sync.readTime && sync.readMode.triggerMode, sync.readMode.triggerAddr, sync.readMode.autoReset,
              Text(QT_TRANSLATE_NOOP("AddrListDlg", "时间同步-读取方式-位触发地址")));
}

void VisitHisdata(HisdataSampleSet& set, Walker& w)
{
    for (int g = 0; g < set.groups.size(); ++g) {
        StcHisdataSample& group = set.groups[g];
        const QString place = Text(QT_TRANSLATE_NOOP("AddrListDlg", "历史数据-")) + Position(g) + QLatin1Char(':') + group.name;
        w.Trigger(group.sampleMode == 1, group.triggerAddr, group.autoReset, place + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-采样方式-触发位地址")));
        w.Write(group.inform, group.informAddr, 1, place + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-采满动作-通知位地址")));
        for (StcHisdataItem& item : group.items)
            w.Read(true, item.addr, Words(item.dataType), place + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-数据项-")) + item.names[0] + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-数据地址")));
    }
}

void VisitStatus(HMIStatus& status, Walker& w)
{
    w.Write(status.enCurFrameID, status.addrCurFrameID, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "下写状态-当前画面序号")));
    w.Write(status.enCurRecipeID, status.addrCurRecipeID, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "下写状态-当前配方序号")));
    w.Write(status.enCurUserGrade, status.addrCurUserGrade, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "下写状态-当前用户等级")));
    w.Write(status.enCurLang, status.addrCurLang, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "下写状态-当前语言")));
}

void VisitPlcControl(PLCControl& control, Walker& w)
{
    w.Read(control.ctrlChangeRecipe, control.addrChangeRecipe, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "受控状态-更改配方")));
    w.Read(control.ctrlWriteRecipe, control.addrWriteRecipe, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "受控状态-写入配方")));
    w.Read(control.ctrlCurGrade, control.addrCtrlCurGrade, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "受控状态-当前用户等级")));
    for (int n = 0; n < control.wordSwFrameList.size(); ++n) {
        StcWordSwFrame& entry = control.wordSwFrameList[n];
        w.Trigger(control.wordSwFrame, entry.addr, entry.autoReset,
                  Text(QT_TRANSLATE_NOOP("AddrListDlg", "受控状态-字控制画面切换-")) + QString::number(n + 1));
    }
    for (int n = 0; n < control.bitSwFrameList.size(); ++n) {
        StcBitSwFrame& entry = control.bitSwFrameList[n];
        w.Trigger(control.bitSwFrame, entry.addr, entry.autoReset,
                  Text(QT_TRANSLATE_NOOP("AddrListDlg", "受控状态-位控制画面切换-")) + QString::number(n + 1));
    }
}

// The watch addresses reach the panel from version 109 on; a collection
// for it stops at watch lists that break their limit.
bool VisitAlarms(AlarmItemTable& table, Walker& w)
{
    const bool watched = !w.Collecting() || w.TargetAtLeast(109);
    for (int n = 0; n < table.alarms.size(); ++n) {
        StcAlarmItem& alarm = table.alarms[n];
        const QString number = QString::number(n + 1);
        w.Read(true, alarm.addr, Words(alarm.dataType), Text(QT_TRANSLATE_NOOP("AddrListDlg", "报警-")) + number);
        const int watches = alarm.watchAddr.size();
        if (w.Collecting() && watched
            && (watches > StcAlarmItem::MaxWatch || alarm.watchDataType.size() != watches))
            return false;
        // the search names a watch address after its alarm with a dash, the
        // address list without one
        const QString alarmPlace = w.Searching() ? Text(QT_TRANSLATE_NOOP("AddrListDlg", "报警-")) + number : Text(QT_TRANSLATE_NOOP("AddrListDlg", "报警")) + number;
        for (int j = 0; j < watches; ++j) {
            const int dataType = j < alarm.watchDataType.size() ? alarm.watchDataType.at(j) : 0;
            w.Read(watched, alarm.watchAddr[j], Words(dataType), alarmPlace + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-监视地址")) + QString::number(j + 1));
        }
    }
    return true;
}

// The recipe components reach the panel through its recipe file: the
// collection leaves them out, and the address list does not edit them.
void VisitRecipes(RecipeDataSet& set, Walker& w)
{
    for (int r = 0; r < set.recipes.size(); ++r) {
        StcRecipe& recipe = set.recipes[r];
        const QString place = Text(QT_TRANSLATE_NOOP("AddrListDlg", "配方-")) + Position(r) + QLatin1Char(':') + recipe.name + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-配方成分-"));
        for (StcRecipePart& part : recipe.parts)
            w.Visit(!w.Collecting(), part.dataAddr, {}, place + part.names[0] + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-读写地址")), 1);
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
    if (hmi.logVarTable) {
        for (int i = 0; i < hmi.logVarTable->variables.size(); ++i)
            w.Read(true, hmi.logVarTable->variables[i].addr, 1, Text(QT_TRANSLATE_NOOP("AddrListDlg", "日志变量表-")) + QString::number(i));
    }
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
    using SettingsAddressWalk::Text;
    struct Kind
    {
        QList<StcMacro>* list;
        const char* screenText;
        const char* globalText;
    };
    const Kind kinds[] = {
        {&macros.initMacros, QT_TRANSLATE_NOOP("AddrListDlg", "宏指令-初始化-"),
         QT_TRANSLATE_NOOP("AddrListDlg", "全局宏指令-初始化-")},
        {&macros.closeMacros, QT_TRANSLATE_NOOP("AddrListDlg", "宏指令-关闭-"),
         QT_TRANSLATE_NOOP("AddrListDlg", "全局宏指令-关闭-")},
        {&macros.timerMacros, QT_TRANSLATE_NOOP("AddrListDlg", "宏指令-定时-"),
         QT_TRANSLATE_NOOP("AddrListDlg", "全局宏指令-定时-")},
        {&macros.bitTriggerMacros, QT_TRANSLATE_NOOP("AddrListDlg", "宏指令-位触发-"),
         QT_TRANSLATE_NOOP("AddrListDlg", "全局宏指令-位触发-")},
    };
    for (const Kind& kind : kinds) {
        const QString kindText = Text(global ? kind.globalText : kind.screenText);
        for (int i = 0; i < kind.list->size(); ++i)
            VisitMacro((*kind.list)[i], kindText + QString::number(i), walk, visit);
    }
    if (!global)
        return;
    // the user-defined protocols are named by their macro's name
    for (StcMacro& macro : macros.protocolMacros)
        VisitMacro(macro, Text(QT_TRANSLATE_NOOP("AddrListDlg", "全局宏指令-自定义协议-")) + macro.name, walk, visit);
}

void SettingsAddresses::VisitMacro(StcMacro& macro, const QString& place, const AddressWalk& walk,
                                   const ObjectType::AddressVisitor& visit)
{
    using namespace SettingsAddressWalk;
    Walker w(walk, visit);
    // only a bit-trigger macro uses its trigger address; the other kinds keep
    // an empty one, which the build's address check must not refuse
    w.Trigger(macro.kind == StcMacro::BitTrigger, macro.triggerAddr, false, place + Text(QT_TRANSLATE_NOOP("AddrListDlg", "-触发地址")));
    for (int j = 0; j < macro.vars.size(); ++j) {
        StcMacroVar& var = macro.vars[j];
        const int words = Words(var.dataType);
        QList<AddressUse> uses;
        if (var.access == 0 || var.access == 2)
            uses << AddressUse{AddressUse::Read, quint8(words), false};
        if (var.access == 1 || var.access == 2)
            uses << AddressUse{AddressUse::Write, quint8(words), false};
        w.Visit(true, var.addr, uses,
                place + walk.RoleText("AddrListDlg", QT_TRANSLATE_NOOP("AddrListDlg", "-地址变量")) + QString::number(j));
    }
}
