#include "AppPaths.h"
#include "EditorGlobals.h"
#include "LocalCodec.h"
#include "MacroTools.h"
#include "ProcessRunner.h"
#include "Utility.h"

#include <QDir>
#include <QFile>

bool Utility::CheckMacroSyntax(const QString& source, QString& result)
{
    const QString sourcePath = g_MacroDir + "/tempMacro.c";
    QFile file(sourcePath);
    if (g_MacroDir.isEmpty() || !QDir().mkpath(g_MacroDir)
        || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        result = tr("不能保存宏指令文件 : \n%1").arg(file.errorString());
        MacroTools::Warn(result);
        return false;
    }
    // CR line ends keep the compiler's line numbers equal to the editor's.
    QString text = source;
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    const QByteArray bytes = LocalCodec()->fromUnicode(text);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        result = tr("不能保存宏指令文件 : \n%1").arg(file.errorString());
        file.close();
        MacroTools::Warn(result);
        return false;
    }
    file.close();

    // The file is compiled as given, so that the compiler's messages name it
    // by this path; the macro header comes first.
    const QStringList arguments = {QStringLiteral("-fsyntax-only"), QStringLiteral("-include"),
                                   AppPaths::InstalledFile(QStringLiteral("Macro/macroinclude.h")), sourcePath};
    const ProcessResult run = ProcessRunner::Instance()->Run(MacroTools::HostCompiler(), arguments,
                                                             MacroTools::CompileTimeoutMs, g_MacroDir);
    // A compiler that cannot start or does not finish has not shown the
    // macro to be sound.
    if (!run.started) {
        result = tr("语法错误!\n") + tr("不能启动宏指令编译器 : %1\n").arg(MacroTools::HostCompiler());
        return false;
    }
    const QString errors = MacroTools::DecodeOutput(run.standardError);
    if (!run.finished) {
        result = tr("语法错误!\n") + errors + tr("宏指令语法检查超过 30 秒，已中止。\n");
        return false;
    }
    if (errors.isEmpty() && run.exitCode == 0) {
        result = tr("语法正确!\n");
        return true;
    }
    result = tr("语法错误!\n") + errors;
    return false;
}
