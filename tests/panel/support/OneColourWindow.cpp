/*
 * Changes the window's own palette copy and turns on automatic filling, which child widgets need
 * to paint their background.
 */
#include "OneColourWindow.h"

#include <QPalette>
#include <QWidget>

void OneColourWindow::Set(QWidget& window, const QColor& colour, const QSize& size)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(size);
}
