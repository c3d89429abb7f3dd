#pragma once
// The host window's side of the keyboard mailbox, run on its 100 ms tick:
// builds the requested system dialog or keyboard as a child of the current
// frame page, so that a frame change deletes it, centres it on the page and
// shows it. A system dialog is served first; while one is open only an
// ASCII keyboard (the login's password entry) is built over it.
#include <functional>

class QWidget;

class KeyboardHost
{
public:
    // announce tells the page that a keyboard or dialog opens: after a
    // dialog is shown, before a keyboard is shown. Returns what was built,
    // or null.
    static QWidget* Serve(QWidget* page, const std::function<void()>& announce);
};
