// The macro library source "macro.cpp".
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "LocalCodec.h"
#include "MacroData.h"
#include "MacroTools.h"
#include "PopupForm.h"
#include "SafeCommit.h"
#include "Utility.h"

#include <QDir>
#include <QSaveFile>

namespace HMIMacroSource {
// Has to come first: it defines the function pointers that the two SetFncPtr functions below fill
// in, and it opens the namespace UserMacro, which SourceText() closes after the last macro class.
const char* const Head =
    "#include \"macro.h\"\n\n"
    "PRBool pRbool;\nPRU16  pRu16;\nPRI16  pRi16;\nPRU32  pRu32;\nPRI32  pRi32;\nPRF32  pRf32;\n"
    "PWBool pWbool;\nPWU16  pWu16;\nPWI16  pWi16;\nPWU32  pWu32;\nPWI32  pWi32;\nPWF32  pWf32;\n"
    "PPUTS pputs;\nPGETS pgets;\nPCLEAR pclear;\nPSLEEP psleep;\n"
    "namespace UserMacro\n{\n";

// Each parameter is stored in the pointer from Head that has a p before its name, so rbool goes to
// pRbool; the two texts must be changed together.
const char* const FixedFunctions =
    "MyMacro::MyMacro()\n{\n}\n\nMyMacro::~MyMacro()\n{\n}\n\n"
    "void MyMacro::SetFncPtr(PRBool rbool,PRU16 ru16,PRI16 ri16,PRU32 ru32,PRI32 ri32,PRF32 rf32,\n"
    "PWBool wbool,PWU16 wu16,PWI16 wi16,PWU32 wu32,PWI32 wi32,PWF32 wf32){\n"
    "pRbool = rbool;\npRu16 = ru16;\npRi16 = ri16;\npRu32 = ru32;\npRi32 = ri32;\npRf32 = rf32;\n"
    "pWbool = wbool;\npWu16 = wu16;\npWi16 = wi16;\npWu32 = wu32;\npWi32 = wi32;\npWf32 = wf32;\n}\n\n";

const char* const ProtocolPointers =
    "void UserDefineProtocol::SetFncPtr(PPUTS putchars, PGETS getchars, PCLEAR clearbuffer, PSLEEP sleep)\n{\n"
    "pputs = putchars;\npgets = getchars;\npclear = clearbuffer;\npsleep = sleep;\n}\n";

// The classes of one set: init and close macros run once, then the timers
// and the bit triggers. User-defined protocols are functions of their own.
QString SetClasses(const MacroData& set, const QString& prefix)
{
    QString text;
    // Init and close macros share one generator, init first; timers and bit triggers each have
    // their own.
    for (const QList<StcMacro>* list : {&set.initMacros, &set.closeMacros}) {
        for (const StcMacro& macro : *list)
            text += Utility::MakeMacroClass(macro, prefix);
    }
    for (const StcMacro& macro : set.timerMacros)
        text += Utility::MakeTimeMacroClass(macro, prefix);
    for (const StcMacro& macro : set.bitTriggerMacros)
        text += Utility::MakeBitTriggerMacroClass(macro, prefix);
    return text;
}

QString SourceText(const HMI& hmi)
{
    QString text = QLatin1String(Head);
    text += SetClasses(*hmi.macroData, QStringLiteral("global_1000"));
    // Without an edit form only the global set is written.
    if (hmi.editForm) {
        // The prefix carries the list position, so the third frame's classes are made with frame_2
        // and the third popup's with ppform_2; reordering the lists changes them.
        for (int i = 0; i < hmi.editForm->frameList.size(); ++i)
            text += SetClasses(*hmi.editForm->frameList[i]->GetMacroData(), QStringLiteral("frame_%1").arg(i));
        for (int i = 0; i < hmi.editForm->popupList.size(); ++i)
            text += SetClasses(*hmi.editForm->popupList[i]->GetMacroData(), QStringLiteral("ppform_%1").arg(i));
    }
    // Ends the namespace opened in Head; everything added after this stands outside it.
    text += QStringLiteral("}\n\n");
    text += QLatin1String(FixedFunctions);
    text += Utility::MakeMacroLenFunc() + QLatin1Char('\n');
    text += Utility::MakeSwitchMacroCode() + QLatin1Char('\n');
    text += Utility::MakeRunMacroCode() + QLatin1Char('\n');
    text += QLatin1String(ProtocolPointers);
    text += Utility::MakeUserProtocolCode() + QLatin1Char('\n');
    return text;
}
} // namespace HMIMacroSource

bool HMI::WriteMacroSource(QString& errorText)
{
    // the panel reads the texts of its registers in its own code page
    const QByteArray bytes = LocalCodec()->fromUnicode(HMIMacroSource::SourceText(*this));
    // Both folders get the same bytes in turn. The first failure ends the run, so if the second
    // folder fails, the first already holds the new source.
    for (const char* folder : {"/X86Output", "/A8Output"}) {
        const QString dir = g_MacroDir + QLatin1String(folder);
        QSaveFile file(dir + QStringLiteral("/macro.cpp"));
        // The tests stop at the first failure: an empty base folder is caught before mkpath could
        // create a folder at the root, and the commit happens only once all bytes are written.
        if (g_MacroDir.isEmpty() || !QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly | QIODevice::Text)
            || file.write(bytes) != bytes.size() || !SafeCommit::Commit(file)) {
            errorText = Utility::tr("不能写入宏指令文件 : \n%1").arg(file.errorString());
            MacroTools::Warn(errorText);
            return false;
        }
    }
    return true;
}
