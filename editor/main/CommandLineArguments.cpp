#include "CommandLineArguments.h"

#include <QFile>

namespace CommandLineArguments {

QStringList FromArgv(int argc, char* argv[])
{
    // Not the GBK of stored files: the shell hands over the bytes of the
    // file name, in the machine's own encoding.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

} // namespace CommandLineArguments
