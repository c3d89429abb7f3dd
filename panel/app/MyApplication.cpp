#include "MyApplication.h"

#include "PublicFnc.h"
#include "UserRight.h"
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
        g_UserRight.ClearExitTimeCount();
        if (g_PublicFnc.GetBacklight()) {
            PublicFnc::RestoreBacklight();
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}
