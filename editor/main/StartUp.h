#pragma once
#include <QStringList>

// The editor's global initialisation: folders, settings files, the version
// table and the process-wide tables, then the main window.
class StartUp
{
public:
    // Everything before the main window exists; returns false when the
    // application folder cannot be prepared.
    static bool InitGlobals();
    // The panel models [model, width, height, inches].
    static QList<QStringList> PanelModelTable();
    // Config.ini in the writable application folder, created from the
    // installed defaults when missing.
    static QString ConfigIniPath();
};
