#pragma once
#include "DialogKit.h"

#include <QString>

class QDialog;

// What every panel settings dialog does alike, besides what every dialog
// does (DialogKit: it deletes itself when closed, keeps its size, captions
// its buttons, refuses with a warning box): it opens its help page and
// marks the panel configuration changed when it is accepted.
class SettingsDialogKit : public DialogKit
{
public:
    SettingsDialogKit() = delete;

    // "SystemSetting/<page>.htm" of the current help file.
    static void ShowHelp(const QString& page, QDialog* dialog);
    // Every accepted settings dialog marks the panel configuration changed,
    // also when nothing changed.
    static void MarkChanged();
};
