#pragma once
// A small runtime folder of QNPanel for the whole-program tests, below a
// temporary root that stands for the panel's file system: the project's
// parameter, communication and screen files, the version file and the
// macro library. The screen files and RecipeParam come from the editor's
// own writers; the other files, whose writers the editor does not have
// yet, are written field by field from their layouts (PanelFiles).
#include "PanelFiles.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class HMI;

class RuntimeFolder
{
public:
    // What the project holds.
    struct Project : PanelFiles::Project
    {
        // frame 0 carries a bit button (100, 100, 80 x 40) that sets bit 0
        // of local word 0
        bool bitButtonOnStartFrame = true;
        // and a function button (300, 100, 80 x 40) that switches the
        // backlight off
        bool backlightButton = false;
        QString version = QStringLiteral("V109");
    };

    explicit RuntimeFolder(HMI* root);

    // Writes the whole folder; false (with a test failure) when a writer failed.
    bool Write(const Project& project);

    // The environment of a QNPanel process on this folder: the path settings,
    // the recording command runner and the serial device of COM1.
    QProcessEnvironment Environment(const QString& com1Device = QString()) const;

    QString Root() const { return m_Dir.path(); }
    QString ProjectFile(const QString& name) const;
    QString VersionFile() const;
    QString LibraryFile() const;
    QString ParamErrorFile() const;
    QString CommandLog() const;

private:
    bool WriteScreens(const Project& project);

    QTemporaryDir m_Dir;
    HMI* m_Root;
};
