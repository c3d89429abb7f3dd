#include "MacroLibrary.h"

#include "Utility.h"

#include <QFile>
#include <dlfcn.h>

namespace MacroLibrarySymbols {
// The library's member functions by their C++ (Itanium ABI) names.
const char* const MacroConstructor = "_ZN7MyMacroC1Ev";
const char* const MacroDestructor = "_ZN7MyMacroD1Ev";
const char* const MacroSetFncPtr =
    "_ZN7MyMacro9SetFncPtrEPFbtttEPFttttEPFstttEPFjtttEPFitttEPFftttEPFvtttbEPFvttttEPFvtttsEPFvtttjEPFvtttiEPFvtttfE";
const char* const MacroLen = "_ZN7MyMacro8MacroLenEht";
const char* const RunMacro = "_ZN7MyMacro8RunMacroEhtttb";
const char* const SwitchMacro = "_ZN7MyMacro11SwitchMacroEht";
const char* const ProtocolSetFncPtr = "_ZN18UserDefineProtocol9SetFncPtrEPFiiPciEPFiiS0_EPFviEPFvmE";
const char* const RunProtocolCom1 = "_ZN18UserDefineProtocol14RunProtoclCOM1Ev";
const char* const RunProtocolCom2 = "_ZN18UserDefineProtocol14RunProtoclCOM2Ev";
} // namespace MacroLibrarySymbols

MacroLibrary::MacroLibrary(const QString& path)
{
    m_Handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_Handle) {
        const char* error = dlerror();
        m_Error = error ? QString::fromLocal8Bit(error) : QStringLiteral("cannot load %1").arg(path);
        return;
    }
    using namespace MacroLibrarySymbols;
    Resolve(m_Macro.construct, MacroConstructor);
    Resolve(m_Macro.destruct, MacroDestructor);
    Resolve(m_Macro.setFncPtr, MacroSetFncPtr);
    Resolve(m_Macro.macroLen, MacroLen);
    Resolve(m_Macro.runMacro, RunMacro);
    Resolve(m_Macro.switchMacro, SwitchMacro);
    Resolve(m_Protocol.setFncPtr, ProtocolSetFncPtr);
    Resolve(m_Protocol.runCom1, RunProtocolCom1);
    Resolve(m_Protocol.runCom2, RunProtocolCom2);
}

MacroLibrary::~MacroLibrary()
{
    if (m_Handle)
        dlclose(m_Handle);
}

template<typename F>
void MacroLibrary::Resolve(F& function, const char* symbol)
{
    void* address = dlsym(m_Handle, symbol);
    if (!address) {
        if (m_Error.isEmpty())
            m_Error = QStringLiteral("the macro library has no %1").arg(QLatin1String(symbol));
        return;
    }
    function = reinterpret_cast<F>(address);
}

QString MacroLibrary::DefaultPath()
{
    return Utility::s_HMIPath + QStringLiteral("/RunTime/libMacro.so");
}
