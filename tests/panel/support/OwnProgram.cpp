/*
 * Joins the emulator's words, the program and its arguments into one list, then starts the first
 * word with the rest as arguments; without emulator words the program itself comes first.
 */
#include "OwnProgram.h"

#include "TestDefinitions.h"

QStringList OwnProgram::Command(const QString& program, const QStringList& arguments)
{
    // the emulator's command line, its words joined by "|"
    return QStringLiteral(QN_TEST_EMULATOR).split(QLatin1Char('|'), Qt::SkipEmptyParts) + QStringList{program}
        + arguments;
}

void OwnProgram::Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    const QStringList command = Command(program, arguments);
    process.start(command.first(), command.mid(1));
}
