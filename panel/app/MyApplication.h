#pragma once
// The runtime's application object. Every touch restarts the screen-saver
// idle time; the touch that wakes a backlight switched off by a button
// only brings the light back and operates nothing.
#include <QApplication>

class MyApplication : public QApplication
{
    Q_OBJECT
public:
    MyApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
