#pragma once
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The panel versions whose PLC image puts a macro's register elsewhere than
// the one macro library names it (the newest version's image). The build
// keeps them in a file of the build folder beside the runtime folder, so it
// is never sent to a panel and goes with the next build; a download to a
// panel of such a version is refused, as its macros would read and write
// other registers of the device.
class MacroPlaceVersions
{
    Q_DECLARE_TR_FUNCTIONS(MacroPlaceVersions)

public:
    MacroPlaceVersions() = delete;

    // Keeps `versions` ("V107", ...) for the build folder `makeDir`; an
    // empty list keeps none. Empty, or why the file cannot be written.
    static QString Store(const QString& makeDir, const QStringList& versions);
    // The versions the last build in `makeDir` kept.
    static QStringList Stored(const QString& makeDir);

    // Why the build in `makeDir` must not go to a panel of `version`
    // ("V102" ... "V109"); empty when it may. An empty `version` stands for
    // a package that serves a panel of any version: refused when any
    // version was kept.
    static QString Refusal(const QString& makeDir, const QString& version);

    // The file the versions are kept in.
    static QString FilePath(const QString& makeDir);
};
