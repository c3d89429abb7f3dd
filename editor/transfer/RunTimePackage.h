#pragma once
// The runtime package sent to a panel: a zip of the build output folder's
// runtime folder, every entry beginning with "RunTime/". The build leaves one
// parameter folder per panel version ("ParamNewV102" to "ParamNewV109"); a
// panel reads its own under the name its firmware expects. The build output
// is read, never changed, so that one build serves any number of panels.
#include "ProjectZip.h"

#include <QString>

class RunTimePackage
{
public:
    RunTimePackage() = delete;

    // The package for one panel firmware version ("V102" ... "V109", the
    // first four characters of the version the panel names): only that
    // version's parameter folder, as "RunTime/ParamNew" for V103 and with its
    // files directly in "RunTime" for V102; every other "ParamNew*" folder is
    // left out (a version the build made no folder for leaves all out).
    static bool MakeForVersion(const QString& makeDir, const QString& zipPath, const QString& version,
                               const ProjectZip::Progress& progress = ProjectZip::Progress());

    // The package for a panel of any version (the USB stick): the V103
    // folder as "RunTime/ParamNew", the V102 files directly in "RunTime", the
    // folders of V104 and later as they are.
    static bool MakeForAllVersions(const QString& makeDir, const QString& zipPath,
                                   const ProjectZip::Progress& progress = ProjectZip::Progress());

    // The entry name a path of the build output folder gets in the package
    // for `version` (empty: for every version); empty when it is left out.
    static QString EntryName(const QString& relativePath, bool isDir, const QString& version);
};
