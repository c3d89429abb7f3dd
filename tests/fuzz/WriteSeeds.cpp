// Writes the seed inputs of every fuzz target of one program, made by the
// program's own writers, into <folder>/<target>/; with --list, prints the
// target names only.
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    FuzzTargets::Prepare(argc, argv);
    const QString arg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (arg == QLatin1String("--list")) {
        for (const FuzzTarget& target : FuzzTargets::All())
            std::printf("%s\n", qPrintable(target.name));
        return 0;
    }
    if (arg.isEmpty()) {
        std::fprintf(stderr, "usage: %s <folder> | --list\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const FuzzTarget& target : FuzzTargets::All()) {
        const QDir dir(arg + QLatin1Char('/') + target.name);
        QDir().mkpath(dir.path());
        const QMap<QString, QByteArray> seeds = target.seeds();
        for (auto it = seeds.begin(); it != seeds.end(); ++it) {
            QFile file(dir.filePath(it.key()));
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
