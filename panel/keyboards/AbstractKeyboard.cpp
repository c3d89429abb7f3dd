#include "AbstractKeyboard.h"

#include <QApplication>
#include <QKeyEvent>

void AbstractKeyboard::onKeyPressed(int TempKey, QString TempValue)
{
    // The keyboard's own focus widget, whether or not the window system made
    // its window the active one: the focus of another window is no place
    // for its keys.
    QWidget* focus = focusWidget();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, TempKey, Qt::NoModifier, TempValue, false, 1);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, TempKey, Qt::NoModifier, TempValue, false, 1);
    QApplication::sendEvent(focus, &release);
}
