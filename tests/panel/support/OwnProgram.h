#pragma once
// Starts one of this build's own programs (a peer, the receiver, a test
// program again as its child) as a process. A build for the panel's
// processor makes ARM programs, which this PC runs only under the emulator
// that the build names (binfmt may not be set up): it then goes in front.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace OwnProgram {

void Start(QProcess& process, const QString& program, const QStringList& arguments);
// The command line Start runs: the emulator's words, if any, then program and arguments.
QStringList Command(const QString& program, const QStringList& arguments);

} // namespace OwnProgram
