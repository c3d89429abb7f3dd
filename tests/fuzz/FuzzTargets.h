#pragma once
// The fuzz targets of one program: every reader of outside bytes as an entry
// that takes any bytes at all, and the inputs the program's own writers make
// for it. The libFuzzer programs (FuzzMain.cpp, clang builds), the seed
// writer (WriteSeeds.cpp) and the replay test (tst_fuzzreplay.cpp) all run
// the same entries. The editor and the panel each have their own list: their
// libraries never link into one program.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

struct FuzzTarget
{
    QString name;
    // Reads the bytes as the program reads them from outside (a file, the
    // clipboard, a serial line, a socket). True when the reader took them,
    // false when it refused them with its message. It must never crash,
    // hang, or keep anything of the input once it returns.
    std::function<bool(const QByteArray& bytes)> read;
    // Inputs made by the program's own writers, by file name.
    std::function<QMap<QString, QByteArray>()> seeds;
};

namespace FuzzTargets {

// Makes the process ready for the targets: the application object (kept
// when one exists already), folders, services. Call once, first.
void Prepare(int& argc, char** argv);

// Every target of the program, in a fixed order.
const QList<FuzzTarget>& All();

// The target of that name, or null.
const FuzzTarget* Find(const QString& name);

} // namespace FuzzTargets
