#pragma once
#include "RecordContext.h"

#include <QList>
#include <QString>
#include <functional>

class AddressCollection;
class BuildFitTable;
class Frame;
class HMI;

// One panel version's pass of the build: the parameter folder
// RunTime/ParamNewV<n> with the communication file, the five parameter
// files and one file per frame, pop-up window and system window. Each kind
// of file is written for this version, or taken from the previous
// version's folder, as the build-fitting table says.
class RunTimeVersionPass
{
public:
    // `addresses` is the build's one collection of PLC addresses: the
    // communication file of a pass places them there, and the panel records
    // of the pass take their places from it (a pass that copies the
    // previous communication file keeps the previous places).
    RunTimeVersionPass(HMI& hmi, const BuildFitTable& fitting, int version, AddressCollection& addresses);

    // 0, or the code of the first file that failed.
    int Run();

private:
    // Writes the file of `kind` with `write`, or copies `name` from the
    // previous version's folder; `code` when either fails.
    int Make(const QString& kind, const QString& name, int code, const std::function<bool()>& write);
    // The screens of one list: `code` for a macro error, the screen's own
    // code for a file that fails. `macroKind` names a screen in a macro
    // error line; empty: the list's macros are not checked.
    int MakeScreens(const QString& kind, const QList<Frame*>& screens, const QString& filePrefix,
                    const QString& macroKind, int code);
    // Copies the previous version's file. A file the previous version does
    // not have is not copied and not missed; one that cannot be copied is
    // reported.
    bool CopyPrevious(const QString& name) const;

    bool MakeComData();

    HMI& m_HMI;
    AddressCollection& m_Addresses;
    const BuildFitTable& m_Fitting;
    const int m_Version;
    const RecordContext m_Context;
    const QString m_Dir;
    const QString m_PreviousDir;
};
