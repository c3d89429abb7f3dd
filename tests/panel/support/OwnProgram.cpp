#include "OwnProgram.h"

#include "TestDefinitions.h"

void OwnProgram::Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    // the emulator's command line, its words joined by "|"
    const QStringList emulator = QStringLiteral(QN_TEST_EMULATOR).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (emulator.isEmpty())
        process.start(program, arguments);
    else
        process.start(emulator.first(), emulator.mid(1) + QStringList{program} + arguments);
}
