// The macro library build: the emulator's library with the system's
// compiler, the panel's with the ARM cross compiler.
#include "AppPaths.h"
#include "EditorGlobals.h"
#include "MacroTools.h"
#include "ProcessRunner.h"
#include "Utility.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace UtilityMacroLib {
struct Target
{
    QString compiler;
    QString library;   // in the macro folder
};

// Compiles the macro.cpp beside `library` into a shared library next to it
// and only then puts it in the library's place, so that a failed build
// leaves the last good library. False with the reason in `result`.
bool Compile(const Target& target, QString& result)
{
    const QFileInfo library(target.library);
    const QString folder = library.absolutePath();
    const QString partial = target.library + QStringLiteral(".part");
    const QString headers = QFileInfo(AppPaths::InstalledFile(QStringLiteral("Macro/macro.h"))).absolutePath();
    const QStringList arguments = {QStringLiteral("-shared"), QStringLiteral("-fPIC"), QStringLiteral("-O2"),
                                   QStringLiteral("-I"),      headers,                QStringLiteral("-o"),
                                   partial,                   folder + QStringLiteral("/macro.cpp")};
    const ProcessResult run =
        ProcessRunner::Instance()->Run(target.compiler, arguments, MacroTools::CompileTimeoutMs, folder);
    result += MacroTools::DecodeOutput(run.standardError);
    // the compiler's exit status judges the build, not the words it prints
    bool built = run.started && run.finished && run.exitCode == 0;
    if (!run.started)
        result += Utility::tr("不能启动宏指令编译器 : %1\n").arg(target.compiler);
    else if (!run.finished)
        result += Utility::tr("宏指令库编译超过 30 秒，已中止。\n");
    if (built && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target.library).constData())
                     != 0) {
        result += Utility::tr("不能写入宏指令库 %1\n").arg(target.library);
        built = false;
    }
    if (!built) {
        QFile::remove(partial);
        result += Utility::tr("宏指令库 %1 编译失败!\n").arg(library.dir().dirName() + QLatin1Char('/') + library.fileName());
    }
    return built;
}
} // namespace UtilityMacroLib

QString Utility::HostMacroLibPath()
{
#ifdef Q_OS_WIN
    return g_MacroDir + QStringLiteral("/X86Output/libMacro.dll");
#else
    return g_MacroDir + QStringLiteral("/X86Output/libMacro.so");
#endif
}

QString Utility::PanelMacroLibPath()
{
    return g_MacroDir + QStringLiteral("/A8Output/libMacro.so");
}

bool Utility::BuildMacroLib(QString& result)
{
    using namespace UtilityMacroLib;
    result.clear();
    if (g_MacroDir.isEmpty())
        return false;
    // the emulator's library first; a failed one stops the build
    return Compile({MacroTools::HostCompiler(), HostMacroLibPath()}, result)
           && Compile({MacroTools::ArmCompiler(), PanelMacroLibPath()}, result);
}
