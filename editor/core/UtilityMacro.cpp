#include "AppPaths.h"
#include "EditorGlobals.h"
#include "LocalCodec.h"
#include "ProcessRunner.h"
#include "UiService.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

namespace UtilityMacro {
const int CompileTimeoutMs = 30000;
const char* const Compiler = "g++";

// Warnings are for the user at the screen; a worker thread only reports.
void Warn(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        UiService::Warning(nullptr, Utility::tr("警告"), text);
}

// The compiler's messages up to the first NUL byte, in the encoding it was
// started with (the machine's locale, not the panel's code page).
QString DecodeOutput(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}
} // namespace UtilityMacro

bool Utility::CheckMacroSyntax(const QString& source, QString& result)
{
    const QString sourcePath = g_MacroDir + "/tempMacro.c";
    QFile file(sourcePath);
    if (g_MacroDir.isEmpty() || !QDir().mkpath(g_MacroDir)
        || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        result = tr("不能保存宏指令文件 : \n%1").arg(file.errorString());
        UtilityMacro::Warn(result);
        return false;
    }
    // CR line ends keep the compiler's line numbers equal to the editor's.
    QString text = source;
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    const QByteArray bytes = LocalCodec()->fromUnicode(text);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        result = tr("不能保存宏指令文件 : \n%1").arg(file.errorString());
        file.close();
        UtilityMacro::Warn(result);
        return false;
    }
    file.close();

    // The file is compiled as given, so that the compiler's messages name it
    // by this path; the macro header comes first.
    const QStringList arguments = {QStringLiteral("-fsyntax-only"), QStringLiteral("-include"),
                                   AppPaths::InstalledFile(QStringLiteral("Macro/macroinclude.h")), sourcePath};
    const ProcessResult run = ProcessRunner::Instance()->Run(QString::fromLatin1(UtilityMacro::Compiler), arguments,
                                                             UtilityMacro::CompileTimeoutMs, g_MacroDir);
    // A compiler that cannot start or does not finish has not shown the
    // macro to be sound.
    if (!run.started) {
        result = tr("语法错误!\n") + tr("不能启动宏指令编译器 : %1\n").arg(QString::fromLatin1(UtilityMacro::Compiler));
        return false;
    }
    const QString errors = UtilityMacro::DecodeOutput(run.standardError);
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
