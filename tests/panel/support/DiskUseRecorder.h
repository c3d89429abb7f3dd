#pragma once
// A command recorder that answers "df" with the database's file system
// (/usr/HMI/DataBase) used to `used` per cent, for the stores that make
// room on a nearly full disk.
#include "CommandRecorder.h"

class DiskUseRecorder : public CommandRecorder
{
public:
    int used = 37;

    ProcessResult Run(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QString& workingDir) override
    {
        ProcessResult result = CommandRecorder::Run(program, arguments, timeoutMs, workingDir);
        if (program == QLatin1String("df"))
            result.standardOutput =
                QStringLiteral("/dev/root 7.1G 2.5G 4.3G %1% /usr/HMI/DataBase\n").arg(used).toLatin1();
        return result;
    }
};
