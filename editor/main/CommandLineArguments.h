#pragma once
#include <QStringList>

// The editor's command line as text, the program path first. Each argument
// is decoded as the file system names files, so that a project path with
// Chinese characters names the file it was typed for.
namespace CommandLineArguments {

QStringList FromArgv(int argc, char* argv[]);

} // namespace CommandLineArguments
