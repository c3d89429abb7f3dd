#include "AddressCheck.h"

#include "CommConnect.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HConnect.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MacroData.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "RecipeDataSet.h"
#include "SettingsAddresses.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QCoreApplication>

namespace AddressCheckRules {

// The address number in the register's radix; a bit address of the form
// word.bit counts by its word, as its whole decimal number.
bool AddressNumber(const StcAddr& addr, int radix, quint32& number)
{
    bool ok = false;
    const bool decimalWithPoint = addr.connection == 0 ? !addr.wordFlag : addr.addrText.contains(QLatin1Char('.'));
    if (decimalWithPoint) {
        const float value = addr.addrText.toFloat(&ok);
        number = quint32(qint64(value));
    } else {
        number = addr.addrText.toUInt(&ok, radix);
    }
    return ok;
}

// "画面-001:Main": a screen, its number in at least three digits.
QString ScreenPlace(const QString& prefix, const Frame& screen)
{
    return prefix + QStringLiteral("%1:").arg(screen.Number(), 3, 10, QLatin1Char('0')) + screen.Name();
}

// "画面-001:Main-位按钮0003": an object of a screen, its number in at
// least four digits; the role text follows.
QString ObjectPlace(const QString& screenPlace, const QGraphicsItem* item)
{
    const auto* object = dynamic_cast<const GraphicsItem*>(item);
    return screenPlace + QLatin1Char('-') + ObjectTypeRegistry::DisplayName(item->type())
        + QStringLiteral("%1").arg(object ? quint16(object->GetControlNo()) : 0, 4, 10, QLatin1Char('0'));
}

} // namespace AddressCheckRules

QStringList AddressCheck::Problems(const HMI& hmi, const StcAddr& addr, int words)
{
    using AddressCheckRules::AddressNumber;
    if (addr.addrText.isEmpty() || addr.regName.isEmpty())
        return {QCoreApplication::translate("AddrListDlg", " 格式有误")};
    const QList<HConnect*>& connects = hmi.commConnect->connects;
    if (addr.connection >= connects.size() || !connects.at(addr.connection)->enabled)
        return {QCoreApplication::translate("AddrListDlg", " 连接未启用")};
    QStringList problems;
    for (const StcRegType& reg : connects.at(addr.connection)->regTypes) {
        if (reg.name != addr.regName)
            continue;
        quint32 number = 0;
        if (!AddressNumber(addr, reg.radix, number))
            problems << QCoreApplication::translate("AddrListDlg", " 格式有误");
        else if (number < reg.minimum || quint64(number) + quint64(qMax(1, words)) - 1 > reg.maximum)
            problems << QCoreApplication::translate("AddrListDlg", " 地址范围超限");
    }
    return problems;
}

bool AddressCheck::CheckAllAddr(HMI& hmi)
{
    bool passed = true;
    const auto report = [&](const QString& place, const StcAddr& addr, int words) {
        for (const QString& problem : Problems(hmi, addr, words)) {
            Utility::ShowMessage(QCoreApplication::translate("AddrListDlg", "错误: ") + place + problem, 2);
            ++g_BuildErrorCount;
            passed = false;
        }
    };
    // the addresses in use, each after the place given and its role text,
    // with every register the panel reads or writes from it on
    const auto checker = [&report](const QString& place) -> ObjectType::AddressVisitor {
        return [&report, place](bool inUse, StcAddr* addr, const QString& role, int, const AddressUses& uses) {
            int words = 1;
            for (const AddressUse& use : uses.uses)
                words = qMax(words, int(use.words));
            if (inUse && addr)
                report(place + role, *addr, words);
        };
    };
    const AddressWalk walk(AddressWalk::List);
    SettingsAddresses::Visit(hmi, walk, checker(QCoreApplication::translate("AddrListDlg", "位置: 工程管理器-")));

    const FrameEditForm* form = hmi.editForm;
    if (!form)
        return passed;
    const auto checkScreen = [&](const QString& prefix, Frame& screen) {
        const QString screenPlace = AddressCheckRules::ScreenPlace(prefix, screen);
        if (MacroData* macros = screen.GetMacroData())
            SettingsAddresses::VisitMacros(*macros, false, walk, checker(screenPlace + QLatin1Char('-')));
        for (QGraphicsItem* item : screen.items(Qt::AscendingOrder)) {
            const ObjectType* type = ObjectTypeRegistry::Find(item->type());
            if (type && type->addressRoles)
                type->addressRoles(item, walk, checker(AddressCheckRules::ObjectPlace(screenPlace, item)));
        }
    };
    for (Frame* frame : form->frameList)
        checkScreen(QCoreApplication::translate("AddrListDlg", "画面-"), *frame);
    for (PopupForm* window : form->popupList)
        checkScreen(QCoreApplication::translate("AddrListDlg", "窗口-"), *window);
    return passed;
}

int AddressCheck::CheckDataBindings(HMI& hmi)
{
    const FrameEditForm* form = hmi.editForm;
    if (!form)
        return 0;
    int code = 0;
    const int groups = hmi.hisdataSampleSet ? hmi.hisdataSampleSet->groups.size() : 0;
    const int recipes = hmi.recipeDataSet ? hmi.recipeDataSet->recipes.size() : 0;
    const auto checkScreen = [&](const QString& prefix, Frame& screen) {
        const QString screenPlace = AddressCheckRules::ScreenPlace(prefix, screen);
        for (QGraphicsItem* item : screen.items(Qt::AscendingOrder)) {
            const ObjectType* type = ObjectTypeRegistry::Find(item->type());
            if (!type || !type->dataBinding)
                continue;
            const ObjectType::DataBinding binding = type->dataBinding(item);
            const bool history = binding.kind == ObjectType::DataBinding::HistoryGroup;
            const int count = history ? groups : recipes;
            if (binding.kind == ObjectType::DataBinding::None || (binding.index >= 0 && binding.index < count))
                continue;
            const QString missing = history ? QCoreApplication::translate("AddrListDlg", " 的历史数据组%1不存在")
                                            : QCoreApplication::translate("AddrListDlg", " 的配方%1不存在");
            Utility::ShowMessage(QCoreApplication::translate("AddrListDlg", "错误: ")
                                     + AddressCheckRules::ObjectPlace(screenPlace, item)
                                     + missing.arg(binding.index, 2, 10, QLatin1Char('0')),
                                 2);
            ++g_BuildErrorCount;
            if (code == 0)
                code = history ? 27 : 29;
        }
    };
    for (Frame* frame : form->frameList)
        checkScreen(QCoreApplication::translate("AddrListDlg", "画面-"), *frame);
    for (PopupForm* window : form->popupList)
        checkScreen(QCoreApplication::translate("AddrListDlg", "窗口-"), *window);
    return code;
}
