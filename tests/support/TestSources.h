#pragma once
#include <QString>

// A file below the tests' source folder (e.g. "fixtures/panel/x.bin"). The
// folder's path is compiled into the test support only, so that the test
// files' compile lines stay the same in every build folder.
QString TestSourcePath(const QString& relative);
