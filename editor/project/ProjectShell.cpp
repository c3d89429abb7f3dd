/*
 * Defines the hooks as empty std::function objects and wraps three of them in calls that test for
 * emptiness first. The others have no wrapper, so code calling them directly must make that test:
 * invoking an empty std::function throws std::bad_function_call.
 */
#include "ProjectShell.h"

std::function<bool()> ProjectShell::savePrj;
std::function<void(int)> ProjectShell::setProgress;
std::function<void(bool)> ProjectShell::setMenusEnabled;
std::function<void()> ProjectShell::updateRecentPrjMenu;
std::function<void()> ProjectShell::refreshSelectors;
std::function<void(bool)> ProjectShell::showProjectDocks;
std::function<void(bool)> ProjectShell::fillProjectTree;
std::function<bool()> ProjectShell::runNewPrjWizard;
std::function<bool()> ProjectShell::runOpenEncryptPrjDlg;
std::function<void(int, int)> ProjectShell::setPosSizeRanges;

void ProjectShell::SetProgress(int value)
{
    if (setProgress)
        setProgress(value);
}

void ProjectShell::SetMenusEnabled(bool on)
{
    if (setMenusEnabled)
        setMenusEnabled(on);
}

void ProjectShell::UpdateRecentPrjMenu()
{
    if (updateRecentPrjMenu)
        updateRecentPrjMenu();
}
