#pragma once
// What the project-file operations ask of the main window, its docks and
// the dialogs that subsystem owns. The main window wires these when it is
// built; an unset hook does nothing (or, where it answers, answers "no").
#include <QString>
#include <functional>

class ProjectShell
{
public:
    ProjectShell() = delete;

    // MainWindow::SavePrj: saves to the current path or asks for one;
    // whether the project was saved.
    static std::function<bool()> savePrj;
    // MainWindow::SetProgress (0 busy start, 1..99 value, 100 done).
    static std::function<void(int)> setProgress;
    // MainWindow::SetMenusEnabled: menu bar and tool bars during a build.
    static std::function<void(bool)> setMenusEnabled;
    // MainWindow::UpdateRecentPrjMenu.
    static std::function<void()> updateRecentPrjMenu;
    // MainWindow::cbCurrentStatusTextChanged(0) and cbCurrentLangTextChanged(0)
    // after a project was opened.
    static std::function<void()> refreshSelectors;
    // Shows (true) or hides the object toolbox and common-tools docks.
    static std::function<void(bool)> showProjectDocks;
    // PrjManagerForm::LoadTree (true) or PrjManagerForm::ClearTree (false).
    static std::function<void(bool)> fillProjectTree;
    // Runs NewPrjWizard modally; whether it was accepted.
    static std::function<bool()> runNewPrjWizard;
    // Runs OpenEncryptPrjDlg modally; whether the password was accepted.
    // Unset: a password-protected project is not opened.
    static std::function<bool()> runOpenEncryptPrjDlg;
    // Limits of the status bar's x, y, width and height fields to the panel.
    static std::function<void(int width, int height)> setPosSizeRanges;

    // Calls that do nothing when the hook is unset.
    static void SetProgress(int value);
    static void SetMenusEnabled(bool on);
    static void UpdateRecentPrjMenu();
};
