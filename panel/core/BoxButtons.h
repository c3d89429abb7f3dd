#pragma once
// The texts of the panel's message-box buttons. The runtime loads no Qt
// translation, so Qt's standard buttons would read English on a Chinese
// panel; every box names its standard buttons here, in the language of the
// box's own texts.
#include <QMessageBox>

class BoxButtons
{
public:
    // Names the box's standard Ok, Cancel, Yes and No buttons; buttons the
    // box added with texts of its own keep them.
    static void Name(QMessageBox* box, bool english);
    // In the panel's language at this moment.
    static void Name(QMessageBox* box);
    // A modal box over parent with named buttons; the button pressed, or
    // Cancel when the box was closed without one.
    static QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons, bool english);
    // The panel's language at this moment.
    static bool English();
};
