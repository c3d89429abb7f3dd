#pragma once
#include "RecordContext.h"

#include <QList>
#include <QString>
#include <functional>

class AddressCollection;
class Frame;
class HMI;

// One panel version's pass of the build: the parameter folder
// RunTime/ParamNewV<n> with the communication file, the five parameter
// files and one file per frame, pop-up window and system window, every one
// written for this version. None is taken from the previous version's
// folder: where the PLC image of the communication file changes (flashing
// bits from V107 on, alarm watch addresses from V109 on) a taken file would
// keep the previous version's image places, and a file that would be the
// same is written the same.
class RunTimeVersionPass
{
public:
    // `addresses` is the build's one collection of PLC addresses: the
    // communication file of a pass places them there, and the panel records
    // of the pass take their places from it.
    RunTimeVersionPass(HMI& hmi, int version, AddressCollection& addresses);

    // 0, or the code of the first file that failed.
    int Run();

private:
    // Writes a file with `write`; `code` when it fails.
    static int Make(int code, const std::function<bool()>& write);
    // The screens of one list: `code` for a macro error, the screen's own
    // code for a file that fails. `macroKind` names a screen in a macro
    // error line; empty: the list's macros are not checked.
    int MakeScreens(const QList<Frame*>& screens, const QString& filePrefix, const QString& macroKind, int code);

    bool MakeComData();

    HMI& m_HMI;
    AddressCollection& m_Addresses;
    const int m_Version;
    const RecordContext m_Context;
    const QString m_Dir;
};
