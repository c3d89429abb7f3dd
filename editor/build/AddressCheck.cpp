#include "AddressCheck.h"

#include "AddressConversion.h"
#include "AreaMap.h"
#include "CommConnect.h"
#include "CommDevice.h"
#include "EditorGlobals.h"
#include "ExtendCommParam.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HConnect.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MacroData.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "ProjectAddressList.h"
#include "ProjectAddressWalk.h"
#include "RecipeDataSet.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QCoreApplication>

namespace AddressCheckRules {

QString Line(const char* source)
{
    return QCoreApplication::translate("AddrListDlg", source);
}

// The bits a register of `kind` has after the point of an address: a bit
// of a byte has 8, every other register that takes a point 16.
uint BitsAfterPoint(quint8 kind)
{
    return kind == 3 ? 8 : 16;
}

// The register kinds of a word and of a double word (CD of the FX, VD of
// the S7-200).
constexpr quint8 WordKind = 2;
constexpr quint8 DoubleWordKind = 4;

// Whether the register's numbers are byte addresses: the S7-200's word
// and double-word areas but its timers' and counters' values, which are
// counted in elements.
bool NumbersBytes(const HConnect& connection, const StcRegType& reg)
{
    const CommDevice* device = CommDevice::Find(connection.firm, connection.model);
    return device && device->builder == CommDevice::S7Blocks && (reg.kind == WordKind || reg.kind == DoubleWordKind)
           && reg.name != QLatin1String("TW") && reg.name != QLatin1String("CW");
}

// Whether the register's numbers are byte numbers halved into the device's
// words (the HollySys LM and LE, the ZHENGHANG A5): a value of several
// words reaches two numbers further for each word, from the even number
// of its first word on.
bool HalvesBytes(const HConnect& connection, const StcRegType& reg)
{
    const CommDevice* device = CommDevice::Find(connection.firm, connection.model);
    return device && device->areas && (reg.kind == WordKind || reg.kind == DoubleWordKind)
           && device->areas->HalvesByteNumbers(reg.name);
}

// How many of the register's numbers, from its own on, a value of `words`
// words reaches, counting its own: the first of them is the last the table
// lets it start at. A byte-addressed area's table names the last address
// of one element (two bytes a word, four a double word), and the panel
// keeps the value in 2 x words bytes from its address on; elsewhere a
// double-word register holds two of the words, any other one.
quint64 Span(const StcRegType& reg, int words, bool bytes)
{
    const quint64 value = quint64(qMax(1, words));
    if (bytes) {
        const quint64 element = reg.kind == DoubleWordKind ? 4 : 2;
        return qMax(2 * value, element) - element + 1;
    }
    return reg.kind == DoubleWordKind ? (value + 1) / 2 : value;
}

// Whether the bit number after the point (if any) is one the register has.
bool BitNumberFits(const QString& text, quint8 kind)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    bool ok = false;
    const uint bit = text.mid(point + 1).toUInt(&ok, 10);
    return ok && bit < BitsAfterPoint(kind);
}

// "画面-001:Main"
QString ScreenPlace(const QString& prefix, const Frame& screen)
{
    return ProjectAddressWalk::ScreenPlace(prefix, screen);
}

// "画面-001:Main-位按钮0003"
QString ObjectPlace(const QString& screenPlace, const QGraphicsItem* item)
{
    return screenPlace + QLatin1Char('-') + ProjectAddressWalk::ObjectPlace(item);
}

} // namespace AddressCheckRules

bool AddressCheck::AddressNumber(const StcAddr& addr, int radix, quint32& number)
{
    bool ok = false;
    const bool decimalWithPoint = addr.connection == 0 ? !addr.wordFlag : addr.addrText.contains(QLatin1Char('.'));
    if (!decimalWithPoint) {
        number = addr.addrText.toUInt(&ok, radix);
        return ok;
    }
    // read in single precision, truncated toward zero into 64 bits, of
    // which the low 32 bits count as the number: "-1.0" is 4294967295
    const float value = addr.addrText.toFloat(&ok);
    if (!ok || !qIsFinite(value) || value >= 9.2e18f || value <= -9.2e18f)
        return false;
    const qint64 whole = qint64(value);
    number = quint32(quint64(whole) & 0xFFFFFFFFu);
    return true;
}

QStringList AddressCheck::Problems(const HMI& hmi, const StcAddr& addr, int words, bool written)
{
    using AddressCheckRules::Line;
    if (addr.addrText.isEmpty() || addr.regName.isEmpty())
        return {Line(QT_TRANSLATE_NOOP("AddrListDlg", " 格式有误"))};
    const QList<HConnect*>& connects = hmi.commConnect->connects;
    if (addr.connection >= connects.size() || !connects.at(addr.connection)->enabled)
        return {Line(QT_TRANSLATE_NOOP("AddrListDlg", " 连接未启用"))};
    const HConnect& connection = *connects.at(addr.connection);
    // A station's communication control bit is the panel's own, whatever
    // the device: there is one, "0", for each station of a multi-station
    // connection.
    if (addr.regName == QLatin1String("Ctrl")) {
        if (!connection.extendParam || !connection.extendParam->multiStation)
            return {Line(QT_TRANSLATE_NOOP("AddrListDlg", " 设备无此寄存器"))};
        if (addr.addrText != QLatin1String("0"))
            return {Line(QT_TRANSLATE_NOOP("AddrListDlg", " 格式有误"))};
        return {};
    }
    QStringList problems;
    bool known = false;
    for (const StcRegType& reg : connection.regTypes) {
        if (reg.name != addr.regName)
            continue;
        known = true;
        quint32 number = 0;
        const bool halved = AddressCheckRules::HalvesBytes(connection, reg);
        const quint64 span =
            AddressCheckRules::Span(reg, words, halved || AddressCheckRules::NumbersBytes(connection, reg));
        if (!AddressNumber(addr, reg.radix, number))
            problems << Line(QT_TRANSLATE_NOOP("AddrListDlg", " 格式有误"));
        else if (number < reg.minimum || quint64(halved ? number & ~1u : number) + span - 1 > reg.maximum
                 || !AddressCheckRules::BitNumberFits(addr.addrText, reg.kind))
            problems << Line(QT_TRANSLATE_NOOP("AddrListDlg", " 地址范围超限"));
    }
    // a register the device does not have (its model was changed since) is
    // no address the panel could reach
    if (!known)
        problems << Line(QT_TRANSLATE_NOOP("AddrListDlg", " 设备无此寄存器"));
    // the panel would refuse each write there, and the object would do
    // nothing
    else if (written && problems.isEmpty() && AddressConversion::IsReadOnly(*hmi.commConnect, addr))
        problems << Line(QT_TRANSLATE_NOOP("AddrListDlg", " 只读寄存器不能写入"));
    return problems;
}

QString AddressCheck::Title()
{
    return HMI::tr("检查地址合法性...");
}

bool AddressCheck::CheckAllAddr(HMI& hmi)
{
    QList<StcAddrItem> list;
    ProjectAddressList::GetAllAddr(hmi, list);
    bool passed = true;
    for (const StcAddrItem& item : qAsConst(list)) {
        for (const QString& problem : Problems(hmi, *item.address, item.words, item.written)) {
            Utility::ShowMessage(AddressCheckRules::Line(QT_TRANSLATE_NOOP("AddrListDlg", "错误: ")) + item.location + problem, 2);
            ++g_BuildErrorCount;
            passed = false;
        }
    }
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
            if (binding.kind == ObjectType::DataBinding::None || !binding.required
                || (binding.index >= 0 && binding.index < count))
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
