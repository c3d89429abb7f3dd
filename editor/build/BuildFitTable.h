#pragma once
#include <QSettings>
#include <QString>

// The installed build-fitting table MakeFit.ini: for each kind of panel file
// and panel version, whether the build writes the file for that version or
// takes the previous version's file, which is the same.
class BuildFitTable
{
public:
    // The table installed beside the editor (an application-folder copy
    // first).
    BuildFitTable();

    // Whether `kind` ("CommData", "HMIConfig", "FrameData", ...) is written
    // for panel version `version`: the key kind/version holds 1. Any other
    // value, and a missing key, take the previous version's file.
    bool Generates(const QString& kind, int version) const;

private:
    QSettings m_Table;
};
