#pragma once
// What the main window shows of the open project, for the areas below it:
// the project language and the object state chosen in the HMI tool bar, the
// title naming the project, the busy indicator, and the undo stack on which the
// frames' edits are recorded. The editor's start-up installs the main
// window's; until then language and state 0 are shown and nothing else is.
#include <QString>
#include <QStringList>

class QUndoStack;

class ShownState
{
public:
    virtual ~ShownState() = default;

    // The project language the frames show: its index among the languages
    // in use, -1 while none is chosen.
    virtual int LanguageIndex();
    // The state to show for an object with `count` states: the chosen one,
    // the last when it is too large, 0 when the count is 0.
    virtual int StateIndex(int count);
    // The project languages in use changed: the selectors list these and
    // show the first.
    virtual void ShowLanguages(const QStringList& names);
    // The window title, which names the open project.
    virtual void ShowTitle(const QString& title);
    // Background work of the project runs (true) or has ended.
    virtual void ShowBusy(bool on);
    virtual QUndoStack* UndoStack();

    static ShownState* Instance();
    // Installs the main window's (null: none); the caller keeps ownership.
    static void SetInstance(ShownState* state);
};
