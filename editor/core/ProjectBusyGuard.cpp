/*
 * Counts the living guards and, while there is one, filters the application's events to swallow
 * user input for the main window and docks. The outermost guard installs the filter and the last
 * to go removes it, so nested guards share one blocker. Guards made with Held are counted a second
 * time for HoldsInput; the filter itself treats both kinds alike.
 */
#include "ProjectBusyGuard.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>

namespace ProjectBusyGuardInput {
// Drops the user's input to the main window and its docks.
class InputBlocker : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsUserInput(event->type()) || !watched->isWidgetType())
            return false;
        // A docked widget belongs to the main window and a floating dock is its own window, so
        // both types are tested. A dialog is its own window too, even as a child of the main one,
        // and passes.
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<QMainWindow*>(window) && !qobject_cast<QDockWidget*>(window))
            return false;
        // A shortcut fires only when nobody claims its key first.
        event->accept();
        // Swallowing the event is not enough: Qt closes the window if the close event comes back
        // accepted.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }

    static bool IsUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

InputBlocker* s_Blocker = nullptr;
} // namespace ProjectBusyGuardInput

// GUI thread only, like every command that checks it.
int ProjectBusyGuard::s_Depth = 0;
int ProjectBusyGuard::s_HeldDepth = 0;

ProjectBusyGuard::ProjectBusyGuard(Input input)
    : m_Input(input)
{
    if (m_Input == Input::Held)
        ++s_HeldDepth;
    // Without an application object the guard only counts.
    if (s_Depth++ == 0 && qApp) {
        ProjectBusyGuardInput::s_Blocker = new ProjectBusyGuardInput::InputBlocker;
        qApp->installEventFilter(ProjectBusyGuardInput::s_Blocker);
    }
}

ProjectBusyGuard::~ProjectBusyGuard()
{
    if (m_Input == Input::Held)
        --s_HeldDepth;
    if (--s_Depth == 0) {
        delete ProjectBusyGuardInput::s_Blocker;  // also removes the filter
        ProjectBusyGuardInput::s_Blocker = nullptr;
    }
}

bool ProjectBusyGuard::IsBusy()
{
    return s_Depth > 0;
}

bool ProjectBusyGuard::HoldsInput()
{
    return s_HeldDepth > 0;
}
