#pragma once
// What the macro tools share around their compiler runs: the time limit,
// the warning box and the reading of the compiler's messages.
#include <QByteArray>
#include <QString>

class MacroTools
{
public:
    MacroTools() = delete;

    // The longest a compiler run may take before it is ended.
    static constexpr int CompileTimeoutMs = 30000;
    // The system's compiler, which checks macros and builds the emulator's
    // library, and the cross compiler of the panel's library.
    static QString HostCompiler() { return QStringLiteral("g++"); }
    static QString ArmCompiler() { return QStringLiteral("arm-linux-gnueabihf-g++"); }

    // A warning box titled "警告" for the user at the screen; a worker
    // thread only reports through its result.
    static void Warn(const QString& text);
    // The compiler's messages up to the first NUL byte, in the encoding it
    // was started with (the machine's locale, not the panel's code page).
    static QString DecodeOutput(const QByteArray& bytes);
};
