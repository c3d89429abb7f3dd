#pragma once
#include <QList>
#include <QStringList>

// The editor's global initialisation: folders, settings files, the version
// table and the process-wide tables, then the main window.
class StartUp
{
public:
    // Installs what the areas below the main window ask of it and of the
    // areas above them: the output window, the main window as parent of
    // message boxes, the shown language and state, the frames' host, the
    // project's screens and the object families. Each is reached when first
    // used, so the main window and the output window are still made when
    // they are first needed. The first thing the editor does; the tests'
    // programs do the same.
    static void InstallServices();
    // Everything before the main window exists: folders (this editor's own
    // work folder included), Config.ini, Tools.ini, the version table, the
    // font and panel-model tables. Returns false when the application folder
    // or a work folder cannot be made.
    static bool InitGlobals();
    // The application's look: the embedded style sheet and the interface
    // font ("Times New Roman", 13 pixels). Tests that check what fits on a
    // form use it too, since every size depends on it.
    static void ApplyAppearance();
    // The per-user store and the recent-project list read from it.
    static void InitUserSettings();
    // Loads and installs Qt's and the editor's translators of the interface
    // language ("English", anything else Chinese) and picks the help file of
    // that language. A translation that does not load leaves the source texts.
    static void InstallTranslators(const QString& language);
    // Writes the interface language to Config.ini and the common tools to
    // Tools.ini (closing the editor).
    static void SaveSettings();
    // The panel models [model, width, height, inches].
    static QList<QStringList> PanelModelTable();
    // Config.ini in the writable application folder, created from the
    // installed defaults when missing.
    static QString ConfigIniPath();

private:
    static void ReadConfig();
    static void ReadCommonTools();
};
