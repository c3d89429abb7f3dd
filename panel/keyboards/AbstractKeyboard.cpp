#include "AbstractKeyboard.h"

#include <QApplication>
#include <QKeyEvent>

void AbstractKeyboard::onKeyPressed(int TempKey, QString TempValue)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    QKeyEvent press(QEvent::KeyPress, TempKey, Qt::NoModifier, TempValue, false, 1);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, TempKey, Qt::NoModifier, TempValue, false, 1);
    QApplication::sendEvent(focus, &release);
}
