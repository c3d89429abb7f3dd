#pragma once
#include <QWidget>

// A widget that counts the presses that reach it (those an object above it
// let through).
class PressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
