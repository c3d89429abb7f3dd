#include "MyApplication.h"

#include "PublicFnc.h"
#include "WinControl.h"

#include <QEvent>

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool MyApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        g_WinControl.ClearScreenCount();
        if (g_PublicFnc.GetBacklight()) {
            PublicFnc::RestoreBacklight();
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}
