// Writes a picture file in the stored form of the system picture library, so
// the build and the tests can make library files.
#include "PictureScramble.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: qn_picscramble <picture> <stored file>\n";
        return 2;
    }

    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args.at(1) << ": " << in.errorString() << "\n";
        return 1;
    }
    const QByteArray stored = PictureScramble::Scramble(in.readAll());
    if (stored.isEmpty()) {
        err << args.at(1) << " is too small to be a picture\n";
        return 1;
    }

    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(stored) != stored.size() || !out.commit()) {
        err << "cannot write " << args.at(2) << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}
