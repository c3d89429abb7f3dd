#include "NewButtonFnc.h"

#include "ButtonFnc_MultiFnc.h"
#include "ConditionRecord.h"
#include "PanelLog.h"
#include "bit/BitConstFnc.h"
#include "bit/ButtonFnc_BitSwitch.h"
#include "bit/MomentaryBitFnc.h"
#include "keyboard/ButtonFnc_ASCInput.h"
#include "keyboard/ButtonFnc_NumbyInput.h"
#include "screen/ButtonFnc_CloseSysDialog.h"
#include "screen/ButtonFnc_Frame.h"
#include "screen/ButtonFnc_OpenSysDialog.h"
#include "screen/ButtonFnc_SetLanguage.h"
#include "screen/ButtonFnc_UnUserLogin.h"
#include "screen/DialogFnc.h"
#include "screen/SysKeyFnc.h"
#include "state/ButtonFnc_RadioBtn.h"
#include "state/ButtonFnc_Step.h"
#include "system/ButtonFnc_AckAlarm.h"
#include "system/ButtonFnc_ClearHsAlarm.h"
#include "system/ButtonFnc_ClearHsData.h"
#include "system/ButtonFnc_ExportCSVRecipe.h"
#include "system/ButtonFnc_ImportCSVRecipe.h"
#include "system/ButtonFnc_OffBacklight.h"
#include "system/ButtonFnc_RecipeOrd.h"
#include "system/ButtonFnc_Restart.h"
#include "system/ButtonFnc_SaveData.h"
#include "system/ButtonFnc_SaveParam.h"
#include "system/ButtonFnc_SpcDataFnc.h"
#include "system/ButtonFnc_TsCalibrate.h"
#include "value/ButtonFnc_Const.h"
#include "value/LoopStepFnc.h"
#include "value/RangeStepFnc.h"

#include <QMap>
#include <array>

namespace NewButtonFncTable {

using Maker = BaseButtonFnc* (*)(QDataStream&);
// Value types 0 to 4: unsigned short, short, unsigned int, int, float.
using TypedMakers = std::array<Maker, 5>;

template<typename F>
BaseButtonFnc* Make(QDataStream& stream)
{
    return new F(stream);
}

struct Row
{
    const char* className;
    // A family without a value-type byte uses entry 0; in the others a
    // null entry refuses the value type.
    bool typed;
    TypedMakers makers;
};

template<template<typename> class F>
Row AllTypes(const char* className)
{
    return Row{className, true, {Make<F<unsigned short>>, Make<F<short>>, Make<F<unsigned int>>, Make<F<int>>,
                                 Make<F<float>>}};
}

// The state functions take the two unsigned types only.
template<template<typename> class F>
Row UnsignedTypes(const char* className)
{
    return Row{className, true, {Make<F<unsigned short>>, nullptr, Make<F<unsigned int>>, nullptr, nullptr}};
}

Row Plain(const char* className, Maker maker)
{
    return Row{className, false, {maker, nullptr, nullptr, nullptr, nullptr}};
}

const QMap<quint8, Row>& Rows()
{
    static const QMap<quint8, Row> rows{
        {0, Plain("ButtonFnc_BitSet", Make<ButtonFnc_BitSet>)},
        {1, Plain("ButtonFnc_BitReset", Make<ButtonFnc_BitReset>)},
        {2, Plain("ButtonFnc_BitSwitch", Make<ButtonFnc_BitSwitch>)},
        {3, Plain("ButtonFnc_BitPressON", Make<ButtonFnc_BitPressON>)},
        {4, Plain("ButtonFnc_BitPressOFF", Make<ButtonFnc_BitPressOFF>)},
        {5, AllTypes<ButtonFnc_Const>("ButtonFnc_Const")},
        {6, AllTypes<ButtonFnc_ADD>("ButtonFnc_ADD")},
        {7, AllTypes<ButtonFnc_Dec>("ButtonFnc_Dec")},
        {8, AllTypes<ButtonFnc_LoopADD>("ButtonFnc_LoopADD")},
        {9, AllTypes<ButtonFnc_LoopDec>("ButtonFnc_LoopDec")},
        {10, Plain("ButtonFnc_NumbyInput", Make<ButtonFnc_NumbyInput>)},
        {11, Plain("ButtonFnc_ASCInput", Make<ButtonFnc_ASCInput>)},
        {15, Plain("ButtonFnc_MultiFnc", Make<ButtonFnc_MultiFnc>)},
        {20, Plain("ButtonFnc_Frame", Make<ButtonFnc_Frame>)},
        {21, Plain("ButtonFnc_OpenDialog", Make<ButtonFnc_OpenDialog>)},
        {22, Plain("ButtonFnc_CloseDialog", Make<ButtonFnc_CloseDialog>)},
        {23, Plain("ButtonFnc_UserLogin", Make<ButtonFnc_UserLogin>)},
        {24, Plain("ButtonFnc_UnUserLogin", Make<ButtonFnc_UnUserLogin>)},
        {25, Plain("ButtonFnc_SetDateTime", Make<ButtonFnc_SetDateTime>)},
        {27, Plain("ButtonFnc_RecipeOrd", Make<ButtonFnc_RecipeOrd>)},
        {28, Plain("ButtonFnc_SetLanguage", Make<ButtonFnc_SetLanguage>)},
        {29, Plain("ButtonFnc_ClearHsData", Make<ButtonFnc_ClearHsData>)},
        {30, Plain("ButtonFnc_ClearHsAlarm", Make<ButtonFnc_ClearHsAlarm>)},
        {31, Plain("ButtonFnc_TsCalibrate", Make<ButtonFnc_TsCalibrate>)},
        {32, Plain("ButtonFnc_SaveData", Make<ButtonFnc_SaveData>)},
        {33, Plain("ButtonFnc_SaveParam", Make<ButtonFnc_SaveParam>)},
        {34, Plain("ButtonFnc_Restart", Make<ButtonFnc_Restart>)},
        {35, Plain("ButtonFnc_SpcDataFnc", Make<ButtonFnc_SpcDataFnc>)},
        {36, Plain("ButtonFnc_OffBacklight", Make<ButtonFnc_OffBacklight>)},
        {37, UnsignedTypes<ButtonFnc_Step>("ButtonFnc_Step")},
        {38, Plain("ButtonFnc_AckAlarm", Make<ButtonFnc_AckAlarm>)},
        {39, Plain("ButtonFnc_OpenSysDialog", Make<ButtonFnc_OpenSysDialog>)},
        {40, Plain("ButtonFnc_CloseSysDialog", Make<ButtonFnc_CloseSysDialog>)},
        {42, UnsignedTypes<ButtonFnc_RadioBtn>("ButtonFnc_RadioBtn")},
        {43, Plain("ButtonFnc_ImportCSVRecipe", Make<ButtonFnc_ImportCSVRecipe>)},
        {44, Plain("ButtonFnc_ExportCSVRecipe", Make<ButtonFnc_ExportCSVRecipe>)},
    };
    return rows;
}

BaseButtonFnc* MakeFunction(QDataStream& stream, quint8 code)
{
    const auto row = Rows().constFind(code);
    if (row == Rows().constEnd()) {
        WarnOnce(lcScreens(), QStringLiteral("button function code %1 is unknown: the button has no function and the rest of "
                                  "its record cannot be read")
                       .arg(code));
        return nullptr;
    }
    int valueType = 0;
    if (row->typed) {
        qint8 type = -1;
        stream >> type;
        if (stream.status() != QDataStream::Ok)
            return nullptr;
        valueType = quint8(type);
        if (valueType >= int(row->makers.size()) || !row->makers[size_t(valueType)]) {
            WarnOnce(lcScreens(), QStringLiteral("value type %1 of button function %2 (%3) is unknown: the button has no "
                                      "function and the rest of its record cannot be read")
                           .arg(valueType)
                           .arg(code)
                           .arg(QLatin1String(row->className)));
            return nullptr;
        }
    }
    return row->makers[size_t(valueType)](stream);
}

} // namespace NewButtonFncTable

bool NewButtonFnc(QDataStream& stream, BaseButtonFnc*& fnc)
{
    return ReadConditionRecord(stream, fnc, [&stream](qint8 code) {
        return NewButtonFncTable::MakeFunction(stream, quint8(code));
    });
}
