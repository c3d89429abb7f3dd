// The text builders of the macro library source "macro.cpp".
#include "DataTypes.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MacroData.h"
#include "PanelFormat.h"
#include "PopupForm.h"
#include "StcMacro.h"
#include "StcMacroVar.h"
#include "Utility.h"

#include <QStringList>

namespace UtilityMacroSource {
// The register functions of each data type a macro variable can have.
struct Accessors
{
    quint8 dataType;
    const char* reader;
    const char* writer;
    const char* value;   // the C type the register functions pass
};
const Accessors AccessorTable[] = {
    {DataType_UInt16, "(*pRu16)", "(*pWu16)", "unsigned short"},
    {DataType_Bcd16, "(*pRu16)", "(*pWu16)", "unsigned short"},
    {DataType_UInt32, "(*pRu32)", "(*pWu32)", "unsigned int"},
    {DataType_Bcd32, "(*pRu32)", "(*pWu32)", "unsigned int"},
    {DataType_Int16, "(*pRi16)", "(*pWi16)", "short"},
    {DataType_Int32, "(*pRi32)", "(*pWi32)", "int"},
    {DataType_Float, "(*pRf32)", "(*pWf32)", "float"},
    {DataType_Bool, "(*pRbool)", "(*pWbool)", "bool"},
};

const Accessors* AccessorsOf(quint8 dataType)
{
    for (const Accessors& row : AccessorTable) {
        if (row.dataType == dataType)
            return &row;
    }
    return nullptr;
}

// A register of a PLC: the macro may read it only after the first polling round.
bool IsPlcAddr(const StcAddr& addr)
{
    return addr.connection >= 1 && addr.connection <= 3;
}

bool Reads(const StcMacroVar& var)
{
    return var.access == 0 || var.access == 2;
}

bool Writes(const StcMacroVar& var)
{
    return var.access == 1 || var.access == 2;
}

bool ReadsPlc(const StcMacro& macro)
{
    for (const StcMacroVar& var : macro.vars) {
        if (Reads(var) && IsPlcAddr(var.addr))
            return true;
    }
    return false;
}

QString ClassName(const StcMacro& macro, const QString& setPrefix)
{
    return QStringLiteral("Macro_") + setPrefix + QLatin1Char('_') + macro.name + QLatin1Char('_')
           + QString::number(macro.number);
}

QString ObjectName(const StcMacro& macro, const QString& setPrefix)
{
    return QStringLiteral("macro_") + setPrefix + QLatin1Char('_') + macro.name + QLatin1Char('_')
           + QString::number(macro.number);
}

// A user-defined protocol reaches the runtime's port functions through the
// library's pointers.
QString WithPortFunctions(QString body)
{
    body.replace(QLatin1String("PutChars"), QLatin1String("(*pputs)"));
    body.replace(QLatin1String("GetChars"), QLatin1String("(*pgets)"));
    body.replace(QLatin1String("ClearBuffer"), QLatin1String("(*pclear)"));
    body.replace(QLatin1String("SLEEP"), QLatin1String("(*psleep)"));
    return body;
}

// The name of the copy a run keeps of what it read into its position-th
// variable; positions keep it apart from the user's names, even from two
// variables of one name.
QString ReadCopyName(int position)
{
    return QStringLiteral("VorlexRead") + QString::number(position);
}

// Every run starts from the declared values, loads the read variables from
// their registers, runs the user's code and stores the write variables.
// A variable that is both read and written is stored only when the run
// changed it: its register may have changed on the device since it was
// read, or it may never have been delivered and hold the image's 0, and
// storing what was read would put that over the device's value.
QString FramedBody(const StcMacro& macro, bool userProtocol)
{
    QString declarations;
    QString body;
    Utility::SplitMacroText(macro.source, declarations, body);
    QString text = declarations;
    for (int i = 0; i < macro.vars.size(); ++i) {
        const StcMacroVar& var = macro.vars[i];
        if (!Reads(var))
            continue;
        const QString read = Utility::MakeVarReadCode(var);
        text += read;
        if (Writes(var) && !read.isEmpty())
            text += QLatin1String(AccessorsOf(var.dataType)->value) + QLatin1Char(' ') + ReadCopyName(i)
                    + QStringLiteral(" = ") + var.name + QStringLiteral(";\n");
    }
    text += userProtocol ? WithPortFunctions(body) : body;
    for (int i = 0; i < macro.vars.size(); ++i) {
        const StcMacroVar& var = macro.vars[i];
        if (!Writes(var))
            continue;
        const QString write = Utility::MakeVarWriteCode(var);
        // compared as the register takes it, so a change the register
        // cannot hold is no change
        if (Reads(var) && !write.isEmpty()) {
            const QString now = QStringLiteral("(") + QLatin1String(AccessorsOf(var.dataType)->value)
                                + QStringLiteral(")(") + var.name + QStringLiteral(")");
            const QString read = ReadCopyName(i);
            // a float that holds no number (NaN) is unequal to itself: one
            // that held none and still does is unchanged
            if (var.dataType == DataType_Float)
                text += QStringLiteral("if(!(") + now + QStringLiteral(" == ") + read + QStringLiteral(" || (") + now
                        + QStringLiteral(" != ") + now + QStringLiteral(" && ") + read + QStringLiteral(" != ") + read
                        + QStringLiteral(")))\n");
            else
                text += QStringLiteral("if(") + now + QStringLiteral(" != ") + read + QStringLiteral(")\n");
        }
        text += write;
    }
    return text;
}

// The macro sets of the frames or of the pop-up windows, by list position.
QList<const MacroData*> ScreenSets(bool popups)
{
    QList<const MacroData*> sets;
    if (!g_HMI || !g_HMI->editForm)
        return sets;
    if (popups) {
        for (const PopupForm* popup : g_HMI->editForm->popupList)
            sets << popup->GetMacroData();
    } else {
        for (const Frame* frame : g_HMI->editForm->frameList)
            sets << frame->GetMacroData();
    }
    return sets;
}

QString ScreenPrefix(bool popups, int position)
{
    return (popups ? QStringLiteral("ppform_") : QStringLiteral("frame_")) + QString::number(position);
}

const char* const GlobalPrefix = "global_1000";
const char* const DefaultEnd = "default:\nbreak;\n}\nbreak;\n";

// One call per macro of the list: "UserMacro::<object>.IsRun(...);\n".
QString CallLines(const QList<StcMacro>& macros, const QString& setPrefix, const QString& arguments)
{
    QString text;
    for (const StcMacro& macro : macros)
        text += QStringLiteral("UserMacro::") + ObjectName(macro, setPrefix) + QStringLiteral(".IsRun(") + arguments
                + QStringLiteral(");\n");
    return text;
}

// A set's cyclic macros numbered from 0: the bit-trigger macros, then the timers.
QString CyclicCases(const MacroData& set, const QString& setPrefix)
{
    QString text;
    int number = 0;
    for (const QList<StcMacro>* list : {&set.bitTriggerMacros, &set.timerMacros}) {
        for (const StcMacro& macro : *list) {
            text += QStringLiteral("case %1:\n").arg(number++) + QStringLiteral("UserMacro::")
                    + ObjectName(macro, setPrefix) + QStringLiteral(".IsRun(TempTime,TempFlag);\nbreak;\n");
        }
    }
    return text;
}

// "switch(Num){" with one case per screen of the list holding the calls of
// its init (close: false) or close macros.
QString ScreenSwitchCases(bool popups, bool close)
{
    QString text = QStringLiteral("switch(Num){\n");
    const QList<const MacroData*> sets = ScreenSets(popups);
    for (int i = 0; i < sets.size(); ++i) {
        text += QStringLiteral("case %1:\n").arg(i);
        text += CallLines(close ? sets[i]->closeMacros : sets[i]->initMacros, ScreenPrefix(popups, i), QString());
        text += QStringLiteral("break;\n");
    }
    return text + QLatin1String(DefaultEnd);
}
} // namespace UtilityMacroSource

void Utility::SplitMacroText(const QString& source, QString& declarations, QString& body)
{
    declarations.clear();
    body.clear();
    const QStringList lines = source.split(QLatin1Char('\n'));
    const int macroLine = lines.indexOf(QStringLiteral("void macro()"));
    // line 0 is the template's title, the line before "void macro()" its blank line
    for (int i = 1; i <= macroLine - 2; ++i)
        declarations += lines[i] + QLatin1Char('\n');
    const int codeStart = lines.indexOf(QStringLiteral("\t//Add macro code here"));
    const int codeEnd = lines.indexOf(QStringLiteral("}\t//end of macro"));
    if (codeEnd < 0)
        return;
    for (int i = codeStart + 1; i < codeEnd; ++i)
        body += lines[i] + QLatin1Char('\n');
}

QString Utility::MakeVarReadCode(StcMacroVar var)
{
    const UtilityMacroSource::Accessors* accessors = UtilityMacroSource::AccessorsOf(var.dataType);
    if (!accessors)
        return QString();
    return var.name + QStringLiteral(" = ") + QLatin1String(accessors->reader) + QLatin1Char('(')
           + GetMacroVarArgs(var) + QStringLiteral(");\n");
}

QString Utility::MakeVarWriteCode(StcMacroVar var)
{
    const UtilityMacroSource::Accessors* accessors = UtilityMacroSource::AccessorsOf(var.dataType);
    if (!accessors)
        return QString();
    return QLatin1String(accessors->writer) + QLatin1Char('(') + GetMacroVarArgs(var) + QStringLiteral(", ")
           + var.name + QStringLiteral(");\n");
}

QString Utility::MakeMacroClass(StcMacro macro, const QString& setPrefix)
{
    using namespace UtilityMacroSource;
    const QString name = ClassName(macro, setPrefix);
    // A screen change runs all of a screen's init or close macros in one
    // call; the mark tells the runtime that this macro's run starts, so
    // that what an earlier one read does not hold this one's writes back.
    const QString mark = QString::number(PanelFormat::MacroRunMark);
    return QStringLiteral("class ") + name + QStringLiteral("\n{\npublic:\n") + name + QStringLiteral("(){}\n~") + name
           + QStringLiteral("(){}\nvoid IsRun(){\n(*pRbool)(") + mark + QStringLiteral(", ") + mark
           + QStringLiteral(", ") + mark + QStringLiteral(");\n") + FramedBody(macro, false) + QStringLiteral("}\n}")
           + ObjectName(macro, setPrefix) + QStringLiteral(";\n");
}

QString Utility::MakeTimeMacroClass(StcMacro macro, const QString& setPrefix)
{
    using namespace UtilityMacroSource;
    const QString name = ClassName(macro, setPrefix);
    // A macro reading a PLC waits for the first polling round.
    const bool waitsForPlc = ReadsPlc(macro);
    QString text = QStringLiteral("class ") + name + QStringLiteral("\n{\npublic:\n") + name
                   + QStringLiteral("()\n{\nVorlexTimeBak = 0;\n}\n~") + name
                   + QStringLiteral("(){}\n\nvoid IsRun(unsigned short Time, bool Flag){\n");
    if (waitsForPlc)
        text += QStringLiteral("if(Flag == true){\n");
    // the difference is taken in 16 bits, so the rhythm survives the tick count's wrap
    text += QStringLiteral("unsigned short TempVorlexAx = Time - VorlexTimeBak;\nif(TempVorlexAx >= ")
            + QString::number(quint32(macro.interval)) + QStringLiteral("){\nVorlexTimeBak = Time;\n");
    text += FramedBody(macro, false);
    text += QStringLiteral("}\n");
    if (waitsForPlc)
        text += QStringLiteral("}\n");
    text += QStringLiteral("}\n");
    return text + QStringLiteral("private:\nunsigned short VorlexTimeBak;\n}") + ObjectName(macro, setPrefix)
           + QStringLiteral(";\n");
}

QString Utility::MakeBitTriggerMacroClass(StcMacro macro, const QString& setPrefix)
{
    using namespace UtilityMacroSource;
    // The opening and inner opening of each trigger condition.
    struct Condition
    {
        const char* opening;
        const char* inner;
    };
    static const Condition Conditions[] = {
        {"if(TempVorlexNewType){\n", ""},                                // 0 bit on
        {"if(!TempVorlexNewType){\n", ""},                               // 1 bit off
        {"if(VorlexTypeBak != TempVorlexNewType){\n", "if(TempVorlexNewType){\n"},   // 2 rising edge
        {"if(VorlexTypeBak != TempVorlexNewType){\n", "if(!TempVorlexNewType){\n"},  // 3 falling edge
        {"if(VorlexTypeBak != TempVorlexNewType){\n", ""},               // 4 either edge
    };
    const int code = macro.triggerCondition >= 0 && macro.triggerCondition <= 4 ? macro.triggerCondition : 0;
    const Condition& condition = Conditions[code];

    StcMacroVar trigger;
    trigger.dataType = DataType_Bool;
    trigger.addr = macro.triggerAddr;
    trigger.regTriple = macro.regTriple;
    const bool waitsForPlc = IsPlcAddr(macro.triggerAddr) || ReadsPlc(macro);

    const QString name = ClassName(macro, setPrefix);
    QString text = QStringLiteral("class ") + name + QStringLiteral("\n{\npublic:\n") + name
                   + QStringLiteral("()\n{\nVorlexTypeBak = false;\n}\n~") + name
                   + QStringLiteral("(){}\n\nvoid IsRun(unsigned short Time, bool Flag){\n");
    if (waitsForPlc)
        text += QStringLiteral("if(Flag == true){\n");
    text += QStringLiteral("bool TempVorlexNewType = (*pRbool)(") + GetMacroVarArgs(trigger) + QStringLiteral(");\n");
    text += QLatin1String(condition.opening) + QStringLiteral("VorlexTypeBak = TempVorlexNewType;\n")
            + QLatin1String(condition.inner);
    text += FramedBody(macro, false);
    text += QStringLiteral("}\n");
    if (waitsForPlc)
        text += QStringLiteral("}\n");
    text += QStringLiteral("}\n");
    if (*condition.inner)
        text += QStringLiteral("}\n");
    return text + QStringLiteral("private:\nbool VorlexTypeBak;\n}") + ObjectName(macro, setPrefix)
           + QStringLiteral(";\n");
}

QString Utility::MakeMacroLenFunc()
{
    using namespace UtilityMacroSource;
    const auto cyclicCount = [](const MacroData& set) {
        return QString::number(set.bitTriggerMacros.size() + set.timerMacros.size());
    };
    QString text = QStringLiteral("unsigned short MyMacro::MacroLen(unsigned char Type, unsigned short Num)\n{\n"
                                  "unsigned short TempLen = 0;\nswitch(Type){\ncase 0:\nTempLen = ");
    text += (g_HMI && g_HMI->macroData ? cyclicCount(*g_HMI->macroData) : QStringLiteral("0"))
            + QStringLiteral(";\nbreak;\n");
    for (const bool popups : {false, true}) {
        text += QStringLiteral("case %1:\nswitch (Num){\n").arg(popups ? 2 : 1);
        const QList<const MacroData*> sets = ScreenSets(popups);
        for (int i = 0; i < sets.size(); ++i)
            text += QStringLiteral("case %1:\nTempLen = ").arg(i) + cyclicCount(*sets[i]) + QStringLiteral(";\nbreak;\n");
        text += QLatin1String(DefaultEnd);
    }
    return text + QStringLiteral("default:\nbreak;\n}\nreturn TempLen;\n}\n");
}

QString Utility::MakeSwitchMacroCode()
{
    using namespace UtilityMacroSource;
    QString text = QStringLiteral("void MyMacro::SwitchMacro(unsigned char Type, unsigned short Num)\n{\n"
                                  "switch(Type){\ncase 0:\n");
    if (g_HMI && g_HMI->macroData)
        text += CallLines(g_HMI->macroData->initMacros, QLatin1String(GlobalPrefix), QString());
    text += QStringLiteral("break;\n");
    text += QStringLiteral("case 1:\n") + ScreenSwitchCases(false, false);
    text += QStringLiteral("case 2:\n") + ScreenSwitchCases(false, true);
    text += QStringLiteral("case 3:\n") + ScreenSwitchCases(true, false);
    text += QStringLiteral("case 4:\n") + ScreenSwitchCases(true, true);
    return text + QStringLiteral("default:\nbreak;\n}\n}\n");
}

QString Utility::MakeRunMacroCode()
{
    using namespace UtilityMacroSource;
    QString text = QStringLiteral("void MyMacro::RunMacro(unsigned char Type,unsigned short PageNum,"
                                  "unsigned short MacroNum,unsigned short TempTime,bool TempFlag)\n{\n"
                                  "switch(Type){\ncase 0:\nswitch(MacroNum){\n");
    if (g_HMI && g_HMI->macroData)
        text += CyclicCases(*g_HMI->macroData, QLatin1String(GlobalPrefix));
    text += QLatin1String(DefaultEnd);
    for (const bool popups : {false, true}) {
        text += QStringLiteral("case %1:\nswitch(PageNum){\n").arg(popups ? 2 : 1);
        const QList<const MacroData*> sets = ScreenSets(popups);
        for (int i = 0; i < sets.size(); ++i) {
            text += QStringLiteral("case %1:\nswitch(MacroNum){\n").arg(i) + CyclicCases(*sets[i], ScreenPrefix(popups, i))
                    + QLatin1String(DefaultEnd);
        }
        text += QLatin1String(DefaultEnd);
    }
    return text + QStringLiteral("default:\nbreak;\n}\n}\n");
}

QString Utility::MakeUserProtocolCode()
{
    using namespace UtilityMacroSource;
    QString text;
    if (g_HMI && g_HMI->macroData) {
        for (const StcMacro& macro : g_HMI->macroData->protocolMacros) {
            text += QStringLiteral("void UserDefineProtocol::RunProtocl") + macro.name + QStringLiteral("()\n{\n")
                    + FramedBody(macro, true) + QStringLiteral("}\n");
        }
    }
    // the runtime calls both ports' functions
    for (const QString port : {QStringLiteral("COM1"), QStringLiteral("COM2")}) {
        if (!text.contains(QStringLiteral("RunProtocl") + port))
            text += QStringLiteral("void UserDefineProtocol::RunProtocl") + port + QStringLiteral("()\n{\n}\n");
    }
    return text;
}
