#pragma once
#include <QString>

class QAction;
class QListWidgetItem;
class QObject;

// Whether a command of the editor can act yet, decided in one place from
// what exists: a menu or tool-bar action acts when its window has the slot
// that the action is connected to by name (on_<name>_triggered() or
// <name>_triggered()); an object-creation action or a palette entry acts when
// its shape kind's type has a constructor in the object-type registry. A
// command that cannot act is shown disabled, its tooltip and status tip
// saying so, and nothing enables it; it becomes available by itself once its
// slot or type exists.
class CommandAvailability
{
public:
    CommandAvailability() = delete;

    // Whether objects of shape kind `kind` (1..57) can be made and edited.
    static bool KindBuilt(int kind);
    // Whether `action` of `window` can act (see above).
    static bool ActionActs(const QAction* action, const QObject* window);
    // The text of a command that is not available yet, in the interface
    // language.
    static QString NotAvailableText();
    // Shows a palette entry (toolbox, common controls) whose item type is
    // its shape kind with `caption`: its tooltip is the caption; an entry of
    // a kind that cannot be made yet is greyed, cannot be chosen and its
    // tooltip says so below the caption.
    static void ShowPaletteEntry(QListWidgetItem* entry, const QString& caption);
    // Disables `action` and lets its tooltip and status tip say that it is
    // not available yet; its own texts are kept for ClearMark.
    static void MarkNotAvailable(QAction* action);
    // Gives a marked action its own tooltip and status tip back (a tooltip
    // that only repeated the action's text follows the text again); the
    // enabled state is left to the caller. Unmarked actions stay as they
    // are. Whether the action was marked.
    static bool ClearMark(QAction* action);
};
