#pragma once
#include "ProjectBuilder.h"

#include <QString>

class HMI;

// The build of the panel's runtime folder (HMI::BuildRunTime), in the GUI
// thread: it checks the addresses and the global macros, puts the boot
// logos and the pictures in place, writes the font library, waits for the
// database-size probes, writes one parameter folder per panel version from
// the first to the newest (RunTimeVersionPass), checks the database sizes
// and ends with the macro library, the version file and the keyboard
// resources. Each step shows its text in the output window first and
// drives the progress bar; the first failure ends the build with its code.
class RunTimeBuild : public ProjectBuilder
{
public:
    int BuildRunTime(HMI& hmi) override;
    bool ProbeRecipeParam(const HMI& hmi, const QList<StcRecipe>& recipes, QByteArray& bytes) override;

    // The runtime folder below the build folder.
    static QString RunTimeDir();
    // Writes the macro library's source from the project's macro sets,
    // builds both libraries and puts the panel's into the runtime folder;
    // 23 when the source cannot be written or a library fails to build.
    static int BuildMacroLibrary(HMI& hmi);

private:
    static int MakeFolders();
    static int CheckAddresses(HMI& hmi);
    static int CheckGlobalMacros(HMI& hmi);
    static int PutBootLogos(HMI& hmi);
    static int WriteFontLibrary();
    static int WaitForProbes(HMI& hmi);
    static int WriteVersionPasses(HMI& hmi);
    static int WriteVersionFile();
    static void CopyKeyboardResources();
};
